#pragma once
// An SQLite database in memory with the functions of the T-SQL dialect registered, for the tests
// that run translated statements.

#include <QStringList>
#include <QVariantList>

struct sqlite3;

namespace zur::tsql::test {

class MemoryDatabase {
  public:
    MemoryDatabase();
    ~MemoryDatabase();
    MemoryDatabase(const MemoryDatabase&) = delete;
    MemoryDatabase& operator=(const MemoryDatabase&) = delete;
    sqlite3* handle() const { return db_; }

    // Runs `sql`; returns the rows as "a|b|c" texts (NULL written as NULL) or the error text
    // prefixed by "error: ".
    QStringList rows(const QString& sql, const QVariantList& binds = {}) const;

    // The first column of the first row of `sql` as the function table writes answers: a text
    // quoted ('it''s'), a number, NULL, or "error: " and the error.
    QString answer(const QString& sql) const;

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace zur::tsql::test
