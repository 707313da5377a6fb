#include "platform/db/sqlite_statistics.h"

#include "platform/db/db_error.h"

#include <sqlite3.h>
#include <QByteArray>
#include <QHash>
#include <QList>

namespace zur::db {

namespace {

// Tables smaller than this are read whole whatever the plan; their growth alone never calls
// for new statistics.
constexpr qint64 kSmallTable = 1000;
// Growth beyond this factor of the recorded size makes the statistics stale.
constexpr qint64 kGrowthFactor = 2;
// Rows sampled per index when the statistics are taken again (SQLite's recommended bound).
constexpr const char* kAnalyze = "PRAGMA analysis_limit = 400; ANALYZE;";

[[noreturn]] void fail(sqlite3* db) {
    throw DbError(QString::fromUtf8(sqlite3_errmsg(db)));
}

// Runs `sql` and hands each row to `onRow`. A statement that cannot be prepared is skipped
// when `optional` (a table without rowid), else an error.
template <typename OnRow>
bool eachRow(sqlite3* db, const QByteArray& sql, OnRow onRow, bool optional = false) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        if (optional) {
            return false;
        }
        fail(db);
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        onRow(stmt);
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        fail(db);
    }
    return true;
}

QByteArray columnText(sqlite3_stmt* stmt, int column) {
    return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)));
}

// The row count each table had when the statistics were taken (the first figure of its rows in
// sqlite_stat1); empty when they never were.
QHash<QByteArray, qint64> recordedSizes(sqlite3* db) {
    QHash<QByteArray, qint64> sizes;
    bool present = false;
    eachRow(db, "SELECT 1 FROM sqlite_schema WHERE name = 'sqlite_stat1'",
            [&](sqlite3_stmt*) { present = true; });
    if (present) {
        eachRow(db, "SELECT tbl, stat FROM sqlite_stat1", [&](sqlite3_stmt* stmt) {
            const qint64 rows = columnText(stmt, 1).split(' ').value(0).toLongLong();
            qint64& size = sizes[columnText(stmt, 0).toLower()];
            size = qMax(size, rows);
        });
    }
    return sizes;
}

QList<QByteArray> tables(sqlite3* db) {
    QList<QByteArray> names;
    eachRow(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
            [&](sqlite3_stmt* stmt) { names.append(columnText(stmt, 0)); });
    return names;
}

// The table's size by its highest row id: one index step, close to the row count for tables
// that are mostly appended to.
qint64 estimatedSize(sqlite3* db, const QByteArray& table) {
    QByteArray quoted = table;
    quoted.replace('"', "\"\"");
    qint64 size = 0;
    eachRow(
        db, "SELECT max(rowid) FROM \"" + quoted + '"',
        [&](sqlite3_stmt* stmt) { size = sqlite3_column_int64(stmt, 0); }, true);
    return size;
}

bool isStale(sqlite3* db) {
    const QHash<QByteArray, qint64> recorded = recordedSizes(db);
    for (const QByteArray& table : tables(db)) {
        const qint64 size = estimatedSize(db, table);
        if (size < kSmallTable) {
            continue;
        }
        const auto known = recorded.constFind(table.toLower());
        if (known == recorded.constEnd() || size > kGrowthFactor * qMax<qint64>(*known, 1)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void refreshStaleStatistics(sqlite3* db) {
    if (isStale(db) && sqlite3_exec(db, kAnalyze, nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail(db);
    }
}

}  // namespace zur::db
