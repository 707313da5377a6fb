#pragma once
// The program's one database connection. It speaks T-SQL: on the embedded SQLite database the
// statements are translated and EXEC calls the procedures registered in C++; over ODBC they go
// to SQL Server unchanged.

#include "platform/db/cursor.h"
#include "platform/db/db_error.h"
#include "platform/db/result_set.h"
#include "platform/db/row_reader.h"

#include <functional>
#include <memory>
#include <optional>

namespace zur::db {

class Backend;
class SqliteBackend;
struct SqliteStatement;

class Connection {
  public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void setConnectionString(const QString& text);
    const QString& connectionString() const { return connectionString_; }

    // Opens with the connection string; throws DbError with the database's text.
    void open();
    void close();
    bool isOpen() const { return backend_ != nullptr; }

    // Runs one T-SQL statement. A statement with a result gives its rows; any other gives
    // `rowsAffected`. Throws DbError.
    ResultSet query(const QString& sql, const Params& params = {});
    // Runs one T-SQL statement that the program runs again and again (per keystroke, per row
    // move) and hands each row to `row`, its columns read on demand from the engine's row:
    // translated and prepared once, no row copied. Throws DbError.
    void eachRow(const QString& sql, const Params& params, const RowCallback& row);
    // The value of `column` in the first row of such a statement; null when it has no row.
    QVariant firstValue(const QString& sql, const Params& params = {}, int column = 0);
    // Opens one T-SQL statement for reading its rows a part at a time; on the embedded database
    // the rows come from a connection of their own that sees the database as it is at the
    // first read, so that a list kept open holds back no later statement of this connection.
    // Throws DbError.
    std::unique_ptr<Cursor> openCursor(const QString& sql, const Params& params = {});
    // Runs a statement whose result is not needed; returns the rows affected (or -1).
    qint64 execute(const QString& sql, const Params& params = {});
    // The key of the last row inserted on this connection.
    QVariant lastInsertId();

    // Runs a script of the engine's own language (schema of the embedded database).
    void runNativeScript(const QString& sql);
    // Runs one statement of the engine's own language and gives its rows (the embedded
    // database's maintenance).
    ResultSet queryNative(const QString& sql);

    void beginTransaction();
    void commit();
    void rollback();

    // Called with every statement (and "BEGIN", "COMMIT") before it runs; what it throws ends the
    // statement as a failure would. Tests inject failures and stops here.
    using StatementHook = std::function<void(const QString& sql)>;
    void setStatementHook(StatementHook hook) { hook_ = std::move(hook); }

  private:
    Backend& backend();
    // The T-SQL statement as the engine takes it: the statement to run, or the result of a
    // procedure or no-op it stood for.
    struct Prepared {
        QString sql;
        std::optional<ResultSet> result;
    };
    Prepared translated(const QString& sql);
    // On the embedded database: the statement of `sql` prepared once and kept under its T-SQL
    // text; nullptr on the other engines and for what is not one statement (EXEC, a no-op).
    const SqliteStatement* kept(const QString& sql);

    QString connectionString_;
    std::unique_ptr<Backend> backend_;
    SqliteBackend* embedded_ = nullptr;  // backend_ when it is the embedded database
    bool translate_ = false;
    StatementHook hook_;
};

// Rolls back unless committed: statements that must stand or fall together.
class Transaction {
  public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

  private:
    Connection& connection_;
    bool done_ = false;
};

}  // namespace zur::db
