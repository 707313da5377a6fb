/*
 * Chooses the backend from the connection string on open. An embedded database always translates
 * T-SQL; over ODBC, T-SQL is translated only when dialect=sqlite. Each statement passes the hook
 * first. On the embedded engine it then takes a prepared statement kept under its T-SQL text.
 * Otherwise translation decides: a no-op gives an empty result, EXEC calls a registered C++
 * procedure over the same backend, and any other statement runs translated. Transaction pairs
 * begin with commit and rolls back in its destructor when commit was never reached.
 */
#include "platform/db/connection.h"

#include "platform/db/connection_string.h"
#include "platform/db/odbc_backend.h"
#include "platform/db/procedures.h"
#include "platform/db/sqlite_backend.h"
#include "platform/db/tsql/translator.h"

namespace zur::db {

namespace {

const QString kDefaultOdbcDriver = QStringLiteral("ODBC Driver 18 for SQL Server");

// A non-empty ZUR_ODBC_DRIVER replaces the default driver name. When it is unset or empty, the
// default is used.
QString odbcDriver() {
    const QString fromEnvironment = qEnvironmentVariable("ZUR_ODBC_DRIVER");
    return fromEnvironment.isEmpty() ? kDefaultOdbcDriver : fromEnvironment;
}

// Only "1" and "true" in any letter case count. "yes" or "on" reads as false.
bool isYes(const QString& value) {
    return value == u"1" || value.compare(u"true", Qt::CaseInsensitive) == 0;
}

}  // namespace

Connection::Connection() = default;
Connection::~Connection() = default;

void Connection::setConnectionString(const QString& text) {
    connectionString_ = text;
}

// Closing first makes a second open() drop the previous backend. Create is checked before
// ReadOnly, so Create=1;ReadOnly=1 creates.
void Connection::open() {
    close();
    const ConnectionString options(connectionString_);
    if (options.isEmbedded()) {
        const SqliteBackend::Mode mode =
            isYes(options.value(QStringLiteral("Create")))     ? SqliteBackend::Mode::Create
            : isYes(options.value(QStringLiteral("ReadOnly"))) ? SqliteBackend::Mode::ReadOnly
                                                               : SqliteBackend::Mode::ReadWrite;
        auto embedded = std::make_unique<SqliteBackend>(options.embeddedPath(), mode);
        // embedded_ does not own the backend: it aliases backend_ and is cleared together with it
        // in close(). On the ODBC path it stays null, so kept() is skipped there.
        embedded_ = embedded.get();
        backend_ = std::move(embedded);
        translate_ = true;
        return;
    }
    translate_ =
        options.value(QStringLiteral("dialect")).compare(u"sqlite", Qt::CaseInsensitive) == 0;
    backend_ = std::make_unique<OdbcBackend>(options.odbcString(odbcDriver()), translate_);
}

void Connection::close() {
    embedded_ = nullptr;
    backend_.reset();
}

// Every engine call goes through this, so using a closed connection throws DbError instead of
// dereferencing null.
Backend& Connection::backend() {
    if (!backend_) {
        throw DbError(QStringLiteral("Соединение с базой данных закрыто"));
    }
    return *backend_;
}

// For example, "EXEC GetNum ..." on the embedded engine: kept() translates it, sees kind Exec and
// returns nullptr. translated() then runs the procedure, and its ResultSet is returned without
// touching the backend.
ResultSet Connection::query(const QString& sql, const Params& params) {
    if (hook_) {
        hook_(sql);
    }
    if (const SqliteStatement* statement = kept(sql)) {
        return embedded_->run(*statement, params);
    }
    Prepared prepared = translated(sql);
    if (prepared.result) {
        return std::move(*prepared.result);
    }
    return backend().run(prepared.sql, params);
}

void Connection::eachRow(const QString& sql, const Params& params, const RowCallback& row) {
    if (hook_) {
        hook_(sql);
    }
    if (const SqliteStatement* statement = kept(sql)) {
        embedded_->eachRow(*statement, params, row);
        return;
    }
    Prepared prepared = translated(sql);
    if (prepared.result) {
        // A procedure or no-op result is already in memory, so its rows are replayed through
        // ReadRow. A callback that returns false stops the replay, as it does for the backend.
        for (const QVector<QVariant>& values : std::as_const(prepared.result->rows)) {
            if (!row(ReadRow(prepared.result->columns, values))) {
                return;
            }
        }
        return;
    }
    backend().eachRow(prepared.sql, params, row);
}

QVariant Connection::firstValue(const QString& sql, const Params& params, int column) {
    QVariant value;
    // The callback returns false after the first row, so no further row is read. With no row,
    // value stays a null QVariant.
    eachRow(sql, params, [&value, column](const RowReader& row) {
        value = row.value(column);
        return false;
    });
    return value;
}

std::unique_ptr<Cursor> Connection::openCursor(const QString& sql, const Params& params) {
    if (hook_) {
        hook_(sql);
    }
    // Cursors do not use the kept statements. A procedure's or no-op's rows are wrapped in an
    // in-memory cursor instead.
    Prepared prepared = translated(sql);
    if (prepared.result) {
        return cursorOver(std::move(*prepared.result));
    }
    return backend().openCursor(prepared.sql, params);
}

namespace {

// Only the error type changes: TranslateError becomes DbError with the same message, so callers
// catch one type.
const tsql::Translation& translationOf(const QString& sql) {
    try {
        return tsql::translateCached(sql);
    } catch (const tsql::TranslateError& error) {
        throw DbError(error.message());
    }
}

}  // namespace

// A first lookup by T-SQL text avoids translating again. Only translations of kind Statement are
// prepared and kept; EXEC and no-ops return nullptr and take the translated() path on every call.
const SqliteStatement* Connection::kept(const QString& sql) {
    if (embedded_ == nullptr) {
        return nullptr;
    }
    if (const SqliteStatement* statement = embedded_->kept(sql)) {
        return statement;
    }
    const tsql::Translation& translated = translationOf(sql);
    if (translated.kind != tsql::Translation::Kind::Statement) {
        return nullptr;
    }
    return &embedded_->keep(sql, translated.sql);
}

Connection::Prepared Connection::translated(const QString& sql) {
    // backend() is called before the translate check, so a closed connection throws even for
    // statements passed through untranslated.
    Backend& engine = backend();
    if (!translate_) {
        return {sql, std::nullopt};
    }
    const tsql::Translation* translation = &translationOf(sql);
    switch (translation->kind) {
        case tsql::Translation::Kind::NoOp:
            return {{}, ResultSet{}};
        case tsql::Translation::Kind::Exec: {
            const Procedure* procedure = findProcedure(translation->procedure);
            if (procedure == nullptr) {
                throw DbError(QStringLiteral("Could not find stored procedure '%1'.")
                                  .arg(translation->procedure));
            }
            // The procedure runs on the same backend as the caller, so it joins any transaction
            // that is open there.
            ProcedureContext context(engine);
            return {{}, (*procedure)(context, ProcedureArgs(translation->arguments))};
        }
        case tsql::Translation::Kind::Statement:
            break;
    }
    return {translation->sql, std::nullopt};
}

// Routed through query(), so the hook, translation and procedures all apply. A no-op or a
// procedure gives the rowsAffected of its ResultSet.
qint64 Connection::execute(const QString& sql, const Params& params) {
    return query(sql, params).rowsAffected;
}

QVariant Connection::lastInsertId() {
    return backend().lastInsertId();
}

// Native scripts and statements bypass both the hook and translation and go straight to the
// engine.
void Connection::runNativeScript(const QString& sql) {
    backend().runScript(sql);
}

ResultSet Connection::queryNative(const QString& sql) {
    return backend().run(sql, {});
}

void Connection::beginTransaction() {
    if (hook_) {
        hook_(QStringLiteral("BEGIN"));
    }
    backend().begin();
}
void Connection::commit() {
    if (hook_) {
        hook_(QStringLiteral("COMMIT"));
    }
    backend().commit();
}
// Unlike begin and commit, rollback is not passed to the hook.
void Connection::rollback() {
    backend().rollback();
}

Transaction::Transaction(Connection& connection) : connection_(connection) {
    connection_.beginTransaction();
}

Transaction::~Transaction() {
    // The rollback is skipped after a commit, and also once the connection is closed, because
    // backend() would throw.
    if (!done_ && connection_.isOpen()) {
        try {
            connection_.rollback();
        } catch (const DbError&) {
            // The statement that failed may already have ended the transaction.
        }
    }
}

// done_ is set only after commit returns. If commit throws, the destructor still rolls back.
void Transaction::commit() {
    connection_.commit();
    done_ = true;
}

}  // namespace zur::db
