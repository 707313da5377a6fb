#pragma once
// Connections of the embedded database that only read, for cursors: each cursor reads on a
// connection no other statement uses meanwhile, so that it sees the database as it was at its
// first row until it is done, and its snapshot holds back no statement of the program's own
// connection (which would otherwise go on seeing that old snapshot).

#include "platform/db/cursor.h"

#include <QString>
#include <memory>
#include <mutex>
#include <vector>

struct sqlite3;

namespace zur::db {

class SqliteReaders : public std::enable_shared_from_this<SqliteReaders> {
  public:
    explicit SqliteReaders(QString path) : path_(std::move(path)) {}
    ~SqliteReaders();
    SqliteReaders(const SqliteReaders&) = delete;
    SqliteReaders& operator=(const SqliteReaders&) = delete;

    // A cursor over `sql` (the engine's own language). Throws DbError.
    std::unique_ptr<Cursor> open(const QString& sql, const Params& params);
    // The number of rows of `sql`, counted on an idle connection; -1 when `cancelled` turned
    // true meanwhile. Any thread may count. Throws DbError.
    qint64 count(const QString& sql, const Params& params, const std::atomic<bool>& cancelled);

    // An idle connection, opened when none is; and one given back after use. Any thread may
    // take one; a connection is used by one thread at a time.
    sqlite3* take();
    void giveBack(sqlite3* db);

  private:
    // Idle connections kept open for the next cursors.
    static constexpr std::size_t kKeptIdle = 3;

    QString path_;
    std::mutex mutex_;  // guards idle_
    std::vector<sqlite3*> idle_;
};

}  // namespace zur::db
