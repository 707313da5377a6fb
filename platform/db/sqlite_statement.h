#pragma once
// A prepared statement of the embedded engine with the description of its result, and the
// steps every statement takes: preparing one statement of a text, binding named parameters,
// reading a row into values.

#include "platform/db/result_set.h"
#include "platform/db/row_reader.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zur::db {

struct SqliteStatement {
    sqlite3_stmt* stmt = nullptr;
    QVector<Column> columns;
    QVector<bool> dateColumns;        // declared as a date or time: read as QDateTime
    QVector<QString> parameterNames;  // by position; empty for a nameless `?`
};

// Prepares the one statement of `sql` on `db` (a second statement in the text is an error);
// `persistent` for a statement kept for reuse. Throws DbError.
SqliteStatement prepareStatement(sqlite3* db, const QString& sql, bool persistent);
// Binds `params` by name; a parameter of the statement that `params` lacks is an error. Throws
// DbError.
void bindParams(sqlite3* db, const SqliteStatement& statement, const Params& params);
// The values of the row the statement stands on.
QVector<QVariant> readRow(const SqliteStatement& statement);

// The row the statement stands on, its columns read as they are asked for.
class SqliteRow : public RowReader {
  public:
    explicit SqliteRow(const SqliteStatement& statement) : statement_(statement) {}
    int columnCount() const override { return int(statement_.columns.size()); }
    QVariant value(int column) const override;
    QString text(int column) const override;
    double number(int column) const override;

  private:
    const SqliteStatement& statement_;
};

}  // namespace zur::db
