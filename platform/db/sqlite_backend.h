#pragma once

#include "platform/db/backend.h"

#include "platform/db/kept_statements.h"
#include "platform/db/sqlite_statement.h"

#include <memory>
#include <unordered_map>

namespace zur::db {

class SqliteReaders;

// The embedded database: one SQLite file, prepared statements kept per statement text.
class SqliteBackend : public Backend {
  public:
    // How the file is opened: read and written (a missing file is an error, or created with
    // Create), or only read (nothing of the file, its journal or its statistics is written).
    enum class Mode { ReadWrite, Create, ReadOnly };

    SqliteBackend(const QString& path, Mode mode);
    ~SqliteBackend() override;
    SqliteBackend(const SqliteBackend&) = delete;
    SqliteBackend& operator=(const SqliteBackend&) = delete;

    ResultSet run(const QString& sql, const Params& params) override;
    using Backend::eachRow;
    // The statement kept for `key` (the caller's own text of it, the T-SQL before translation),
    // or nullptr before its first use and after a script changed the schema.
    const SqliteStatement* kept(const QString& key) { return kept_.find(key); }
    // Prepares `sql` (or takes the statement already prepared for it) and keeps it for `key`.
    const SqliteStatement& keep(const QString& key, const QString& sql);
    // run() and eachRow() of a statement kept, valid until runScript(); eachRow() reads the
    // columns from the engine's row as they are asked for.
    ResultSet run(const SqliteStatement& prepared, const Params& params);
    void eachRow(const SqliteStatement& prepared, const Params& params, const RowCallback& row);
    // Reads on a connection of its own (one of a few kept open), which holds the snapshot of
    // the database it first read until the last row is read or the cursor goes.
    std::unique_ptr<Cursor> openCursor(const QString& sql, const Params& params) override;
    void runScript(const QString& sql) override;
    QVariant lastInsertId() override;
    void begin() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;

    // How long a statement waits for another desk's write before it fails as busy.
    static constexpr int kBusyWaitMs = 5000;

  private:
    const SqliteStatement& prepare(const QString& sql);
    void forgetStatements();
    void execute(const QString& sql);  // statements without parameters or result
    [[noreturn]] void fail() const;

    sqlite3* db_ = nullptr;
    // By the engine's text; a statement stays where it is until forgotten.
    std::unordered_map<QString, SqliteStatement> statements_;
    KeptStatements kept_;
    std::shared_ptr<SqliteReaders> readers_;
};

}  // namespace zur::db
