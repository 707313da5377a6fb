#pragma once
// The statements a connection keeps prepared, found by the text the program gives them in (the
// T-SQL before translation), so that a statement run per keystroke or per row move costs one
// look-up. The program hands the same string every time (a literal or a static), so the text's
// storage finds it before its value is hashed.

#include <QHash>
#include <QString>
#include <array>

namespace zur::db {

struct SqliteStatement;

class KeptStatements {
  public:
    // The statement kept for `text`, or nullptr.
    const SqliteStatement* find(const QString& text);
    void add(const QString& text, const SqliteStatement& statement);
    void clear();

  private:
    // A string found lately, kept by its storage: a copy shares the storage, which Qt keeps
    // alive and unchanged while a copy exists (a write goes to a copy of its own), so the same
    // storage and length is the same text.
    struct Recent {
        QString text;
        const SqliteStatement* statement = nullptr;
    };
    static constexpr std::size_t kRecent = 64;
    Recent& recentSlot(const QString& text);

    std::array<Recent, kRecent> recent_;
    QHash<QString, const SqliteStatement*> byText_;
};

}  // namespace zur::db
