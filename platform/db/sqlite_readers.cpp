/*
 * Keeps read-only connections to the same file and lends one to each cursor for its whole life.
 * SqliteCursor takes a connection when built, prepares and binds on it, steps through it in
 * fetch(), and hands it back on the last row, on an error or when destroyed. count() borrows
 * another connection to run the query wrapped in count(*), with a progress handler that stops it
 * once cancelled. take() reuses an idle connection or opens one configured like a reading desk;
 * giveBack() keeps at most kKeptIdle and closes the rest.
 */
#include "platform/db/sqlite_readers.h"

#include "platform/db/sqlite_backend.h"
#include "platform/db/sqlite_faults.h"
#include "platform/db/sqlite_statement.h"
#include "platform/db/tsql/sqlite_functions.h"

#include <sqlite3.h>

namespace zur::db {

namespace {

class SqliteCursor : public Cursor {
  public:
    // readers_ is declared before db_, so it is already set when take() runs.
    SqliteCursor(std::shared_ptr<SqliteReaders> readers, const QString& sql, const Params& params)
        : readers_(std::move(readers)), db_(readers_->take()), sql_(sql), params_(params) {
        try {
            statement_ = prepareStatement(db_, sql, false);
            bindParams(db_, statement_, params);
        } catch (...) {
            // Returns the borrowed connection before rethrowing; the destructor does not run for a
            // constructor that throws.
            release();
            throw;
        }
        columns_ = statement_.columns;
    }
    ~SqliteCursor() override { release(); }

    bool fetch(int count, QVector<QVector<QVariant>>& rows) override {
        // Rows are appended to the caller's vector. Once release() clears stmt, further calls add
        // nothing and return false.
        for (; statement_.stmt != nullptr && count > 0; --count) {
            const int rc = sqlite3_step(statement_.stmt);
            if (rc == SQLITE_ROW) {
                rows.append(readRow(statement_));
                ++read_;
            } else if (rc == SQLITE_DONE) {
                release();
            } else {
                // The error is read before release(), which finalizes the statement and hands the
                // connection to other users.
                const DbError error = sqliteError(db_);
                release();
                throw error;
            }
        }
        return statement_.stmt != nullptr;
    }

    // After the last row the total is known exactly; otherwise the counter recounts on a
    // connection of its own.
    Counter totalCounter() override {
        if (statement_.stmt == nullptr) {
            return [rows = read_](const std::atomic<bool>&) { return rows; };
        }
        return
            [readers = readers_, sql = sql_, params = params_](const std::atomic<bool>& cancelled) {
                return readers->count(sql, params, cancelled);
            };
    }

  private:
    // Ends the statement, and with it the snapshot; the connection goes back to the others.
    void release() {
        // Makes release() idempotent, since fetch(), the constructor and the destructor may each
        // call it.
        if (db_ == nullptr) {
            return;
        }
        sqlite3_finalize(statement_.stmt);
        statement_.stmt = nullptr;
        readers_->giveBack(db_);
        db_ = nullptr;
    }

    std::shared_ptr<SqliteReaders> readers_;
    sqlite3* db_;
    QString sql_;
    Params params_;
    SqliteStatement statement_;
    qint64 read_ = 0;
};

}  // namespace

namespace {

// A nonzero return makes the running step stop with SQLITE_INTERRUPT.
int stopWhenCancelled(void* cancelled) {
    return static_cast<const std::atomic<bool>*>(cancelled)->load() ? 1 : 0;
}

}  // namespace

qint64 SqliteReaders::count(const QString& sql, const Params& params,
                            const std::atomic<bool>& cancelled) {
    sqlite3* db = take();
    SqliteStatement count{};
    qint64 rows = -1;
    try {
        // The query becomes a subquery, so its own ORDER BY or LIMIT shapes the rows counted.
        count = prepareStatement(db, QStringLiteral("SELECT count(*) FROM (%1)").arg(sql), false);
        bindParams(db, count, params);
        // The flag is checked every 10000 engine instructions.
        sqlite3_progress_handler(db, 10000, stopWhenCancelled,
                                 const_cast<std::atomic<bool>*>(&cancelled));
        const int rc = sqlite3_step(count.stmt);
        // Removed before the connection goes back, so its next user is not interrupted by this
        // flag.
        sqlite3_progress_handler(db, 0, nullptr, nullptr);
        if (rc == SQLITE_ROW) {
            rows = sqlite3_column_int64(count.stmt, 0);
        } else if (rc != SQLITE_INTERRUPT) {
            throw sqliteError(db);
        }
    } catch (...) {
        sqlite3_finalize(count.stmt);
        giveBack(db);
        throw;
    }
    sqlite3_finalize(count.stmt);
    giveBack(db);
    return rows;
}

// Only idle connections are closed here. Every cursor and counter holds a share of the pool, so
// none of them outlives it.
SqliteReaders::~SqliteReaders() {
    for (sqlite3* db : idle_) {
        sqlite3_close(db);
    }
}

std::unique_ptr<Cursor> SqliteReaders::open(const QString& sql, const Params& params) {
    // shared_from_this requires the pool to be owned by a shared_ptr, as the backend's readers_
    // is.
    return std::make_unique<SqliteCursor>(shared_from_this(), sql, params);
}

sqlite3* SqliteReaders::take() {
    {
        // The lock covers only the idle list; opening a new connection happens outside it.
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!idle_.empty()) {
            sqlite3* db = idle_.back();
            idle_.pop_back();
            return db;
        }
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path_.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA temp_store = MEMORY; PRAGMA mmap_size = 268435456", nullptr,
                     nullptr, nullptr) != SQLITE_OK ||
        tsql::registerFunctions(db) != SQLITE_OK) {
        // The engine usually hands back a connection object even when opening fails, so the error
        // is read from it before closing.
        const DbError error = sqliteError(db);
        sqlite3_close(db);
        throw error;
    }
    sqlite3_busy_timeout(db, SqliteBackend::kBusyWaitMs);
    return db;
}

void SqliteReaders::giveBack(sqlite3* db) {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Beyond kKeptIdle, a returned connection is closed rather than kept.
    if (idle_.size() < kKeptIdle) {
        idle_.push_back(db);
    } else {
        sqlite3_close(db);
    }
}

}  // namespace zur::db
