/*
 * Wraps an SQLite database in memory with the dialect's functions registered, and turns statement
 * results into text the tests compare. rows() gives every row as its cells joined by bars, while
 * answer() gives only the first cell of the first row, written as the function table writes
 * answers. The constructor opens a new empty database and the destructor closes it, so each
 * instance starts with no tables. Neither method throws: failures come back as text beginning
 * "error: ".
 */
#include "tests/platform/db/tsql/memory_database.h"

#include <sqlite3.h>

#include "platform/db/tsql/sqlite_functions.h"
#include "platform/db/tsql/tokenizer.h"

namespace zur::tsql::test {

namespace {

// Floats keep 15 significant digits, so 0.1 is written 0.1 and not as its binary expansion; text
// and anything else goes through quoteString.
QString cellAnswer(sqlite3_stmt* st) {
    switch (sqlite3_column_type(st, 0)) {
        case SQLITE_NULL:
            return QStringLiteral("NULL");
        case SQLITE_INTEGER:
            return QString::number(sqlite3_column_int64(st, 0));
        case SQLITE_FLOAT:
            return QString::number(sqlite3_column_double(st, 0), 'g', 15);
        default:
            return quoteString(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
    }
}

}  // namespace

MemoryDatabase::MemoryDatabase() {
    sqlite3_open(":memory:", &db_);
    registerFunctions(db_);
}

MemoryDatabase::~MemoryDatabase() {
    sqlite3_close(db_);
}

QStringList MemoryDatabase::rows(const QString& sql, const QVariantList& binds) const {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        return {"error: " + QString::fromUtf8(sqlite3_errmsg(db_))};
    for (int i = 0; i < binds.size(); ++i) {
        const QByteArray text = binds[i].toString().toUtf8();
        sqlite3_bind_text(st, i + 1, text.constData(), -1, SQLITE_TRANSIENT);
    }
    QStringList out;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QStringList cells;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            cells.append(text ? QString::fromUtf8(text) : QStringLiteral("NULL"));
        }
        out.append(cells.join(u'|'));
    }
    // A step error keeps the rows read so far and adds the error text as the last entry.
    if (rc != SQLITE_DONE)
        out.append("error: " + QString::fromUtf8(sqlite3_errmsg(db_)));
    sqlite3_finalize(st);
    return out;
}

QString MemoryDatabase::answer(const QString& sql) const {
    sqlite3_stmt* st = nullptr;
    QString out;
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        out = "error: " + QString::fromUtf8(sqlite3_errmsg(db_));
    else if (sqlite3_step(st) == SQLITE_ROW)
        out = cellAnswer(st);
    else
        out = "error: " + QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_finalize(st);
    return out;
}

}  // namespace zur::tsql::test
