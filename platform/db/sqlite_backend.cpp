#include "platform/db/sqlite_backend.h"

#include "platform/db/db_error.h"
#include "platform/db/sqlite_faults.h"
#include "platform/db/sqlite_readers.h"
#include "platform/db/sqlite_statistics.h"
#include "platform/db/tsql/sqlite_functions.h"

#include <sqlite3.h>
#include <QFileInfo>

namespace zur::db {

namespace {

// Resets a statement on every way out of a run, so that it can be reused. Its parameters stay
// bound: every run binds each of them before the first step.
struct StatementReset {
    sqlite3_stmt* stmt;
    ~StatementReset() { sqlite3_reset(stmt); }
};

}  // namespace

SqliteBackend::SqliteBackend(const QString& path, Mode mode)
    : readers_(std::make_shared<SqliteReaders>(path)) {
    // Allocation statistics cost a global lock per allocation, which string-heavy statements
    // feel; nothing reads them. Takes effect only before the library's first use.
    static const int noMemoryStatistics = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    Q_UNUSED(noMemoryStatistics);
    if (mode != Mode::Create && !QFileInfo::exists(path)) {
        throw DbError(Fault::FileMissing, path);
    }
    const bool readOnly = mode == Mode::ReadOnly;
    const int flags = readOnly
                          ? SQLITE_OPEN_READONLY
                          : SQLITE_OPEN_READWRITE | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr) != SQLITE_OK) {
        const DbError error =
            sqliteError(sqlite3_errcode(db_),
                        QString::fromUtf8(sqlite3_errmsg(db_)) + QStringLiteral(": ") + path);
        sqlite3_close(db_);
        db_ = nullptr;
        throw error;
    }
    // A desk that finds the database busy waits this long for the other desk's write.
    sqlite3_busy_timeout(db_, kBusyWaitMs);
    // Sorting and DISTINCT over long lists in memory rather than in temporary files; the file
    // read through a memory map, so that scanning a long table (a name search) does not copy
    // every page out of the system's cache again. Several desks share the file: readers never
    // wait for a writer (WAL), and a commit is on the disk before the desk goes on (full sync).
    // A reader changes nothing: not the journal mode, not the statistics.
    if (sqlite3_exec(db_,
                     readOnly ? "PRAGMA temp_store = MEMORY; PRAGMA mmap_size = 268435456"
                              : "PRAGMA temp_store = MEMORY; PRAGMA mmap_size = 268435456; "
                                "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL",
                     nullptr, nullptr, nullptr) != SQLITE_OK ||
        tsql::registerFunctions(db_) != SQLITE_OK) {
        const DbError error = sqliteError(db_);
        sqlite3_close(db_);
        db_ = nullptr;
        throw error;
    }
    if (!readOnly) {
        refreshStaleStatistics(db_);
    }
}

SqliteBackend::~SqliteBackend() {
    forgetStatements();
    sqlite3_close(db_);
}

void SqliteBackend::forgetStatements() {
    kept_.clear();
    for (const auto& [sql, prepared] : statements_) {
        sqlite3_finalize(prepared.stmt);
    }
    statements_.clear();
}

void SqliteBackend::fail() const {
    throw sqliteError(db_);
}

const SqliteStatement& SqliteBackend::prepare(const QString& sql) {
    const auto cached = statements_.find(sql);
    if (cached != statements_.end()) {
        return cached->second;
    }
    return statements_.emplace(sql, prepareStatement(db_, sql, true)).first->second;
}

const SqliteStatement& SqliteBackend::keep(const QString& key, const QString& sql) {
    const SqliteStatement& prepared = prepare(sql);
    kept_.add(key, prepared);
    return prepared;
}

ResultSet SqliteBackend::run(const QString& sql, const Params& params) {
    return run(prepare(sql), params);
}

ResultSet SqliteBackend::run(const SqliteStatement& prepared, const Params& params) {
    sqlite3_stmt* stmt = prepared.stmt;
    StatementReset reset{stmt};
    bindParams(db_, prepared, params);
    ResultSet result;
    result.columns = prepared.columns;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        result.rows.append(readRow(prepared));
    }
    if (rc != SQLITE_DONE) {
        fail();
    }
    if (prepared.columns.isEmpty()) {
        result.rowsAffected = sqlite3_changes64(db_);
    }
    return result;
}

void SqliteBackend::eachRow(const SqliteStatement& prepared, const Params& params,
                            const RowCallback& row) {
    StatementReset reset{prepared.stmt};
    bindParams(db_, prepared, params);
    const SqliteRow reader(prepared);
    int rc;
    while ((rc = sqlite3_step(prepared.stmt)) == SQLITE_ROW) {
        if (!row(reader)) {
            return;
        }
    }
    if (rc != SQLITE_DONE) {
        fail();
    }
}

std::unique_ptr<Cursor> SqliteBackend::openCursor(const QString& sql, const Params& params) {
    if (inTransaction()) {
        // Another connection would not see what this transaction has written so far.
        return cursorOver(run(sql, params));
    }
    return readers_->open(sql, params);
}

void SqliteBackend::runScript(const QString& sql) {
    // A script may change the schema that kept statements describe.
    forgetStatements();
    execute(sql);
}

void SqliteBackend::execute(const QString& sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(error);
        sqlite3_free(error);
        throw sqliteError(rc, message);
    }
}

QVariant SqliteBackend::lastInsertId() {
    return qlonglong(sqlite3_last_insert_rowid(db_));
}

void SqliteBackend::begin() {
    // Every transaction of the program writes: taking the write lock first makes a busy
    // database wait (the busy timeout) instead of failing at the first write after a read.
    execute(QStringLiteral("BEGIN IMMEDIATE"));
}
void SqliteBackend::commit() {
    execute(QStringLiteral("COMMIT"));
}
void SqliteBackend::rollback() {
    execute(QStringLiteral("ROLLBACK"));
}
bool SqliteBackend::inTransaction() const {
    return sqlite3_get_autocommit(db_) == 0;
}

}  // namespace zur::db
