#include "platform/db/odbc_backend.h"

#include "platform/db/db_error.h"
#include "platform/db/sql_values.h"
#include "platform/db/tsql/translator.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace zur::db {

namespace {

QString errorText(const QSqlError& error) {
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.trimmed();
}

// SQL Server's failures that the desk names in its own words, by the server's (or the
// driver's) error number and, for a server not reached, by the drivers' words.
Fault faultOf(const QSqlError& error, const QString& text) {
    static const QHash<QString, Fault> byNumber{
        {QStringLiteral("1205"), Fault::Busy},            // chosen as deadlock victim
        {QStringLiteral("1222"), Fault::Busy},            // the lock wait ran out
        {QStringLiteral("208"), Fault::NotDeskDatabase},  // invalid object name
        {QStringLiteral("3906"), Fault::ReadOnly},
        {QStringLiteral("20009"), Fault::Unreachable},    // FreeTDS: unable to connect
        {QStringLiteral("53"), Fault::Unreachable},       // named pipes: no server
        {QStringLiteral("10060"), Fault::Unreachable},    // TCP: timed out
        {QStringLiteral("10061"), Fault::Unreachable},    // TCP: refused
        {QStringLiteral("11001"), Fault::Unreachable},    // no such host
        {QStringLiteral("18456"), Fault::LoginRefused},   // login failed for the user
        {QStringLiteral("IM002"), Fault::DriverMissing},  // no such data source or driver
    };
    const Fault known = byNumber.value(error.nativeErrorCode().trimmed(), Fault::None);
    if (known != Fault::None) {
        return known;
    }
    for (const char* words :
         {"Unable to connect", "Login timeout expired", "TCP Provider",
          "Communication link failure", "was not found or was not accessible"}) {
        if (text.contains(QLatin1String(words), Qt::CaseInsensitive)) {
            return Fault::Unreachable;
        }
    }
    // unixODBC: a driver named in the connection string that is not installed.
    for (const char* words : {"Can't open lib", "Data source name not found"}) {
        if (text.contains(QLatin1String(words), Qt::CaseInsensitive)) {
            return Fault::DriverMissing;
        }
    }
    if (text.contains(QLatin1String("Login failed"), Qt::CaseInsensitive)) {
        return Fault::LoginRefused;
    }
    return Fault::None;
}

DbError odbcError(const QSqlError& error) {
    const QString text = errorText(error);
    return DbError(faultOf(error, text), text);
}

QVariant readValue(const QVariant& value) {
    if (value.isNull()) {
        return {};
    }
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::Bool:
            return value.toLongLong();
        case QMetaType::Float:
            return value.toDouble();
        case QMetaType::QDate:
            return value.toDate().startOfDay();
        default:
            return value;
    }
}

}  // namespace

OdbcBackend::OdbcBackend(const QString& odbcConnectionString, bool sqliteDialect)
    : name_(QStringLiteral("zur-odbc-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      sqliteDialect_(sqliteDialect) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
    db.setDatabaseName(odbcConnectionString);
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=15"));
    if (!db.open()) {
        const QSqlError error = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
        throw odbcError(error);
    }
}

OdbcBackend::~OdbcBackend() {
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

ResultSet OdbcBackend::run(const QString& sql, const Params& params) {
    const tsql::PositionalStatement positional = tsql::positionalize(sql, sqliteDialect_);
    QSqlQuery query(QSqlDatabase::database(name_, false));
    query.setForwardOnly(true);
    if (!query.prepare(positional.sql)) {
        throw odbcError(query.lastError());
    }
    for (const QString& name : positional.names) {
        const QVariant* value = findParam(params, name);
        if (value == nullptr) {
            throw DbError(QStringLiteral("Параметр %1 не задан").arg(name));
        }
        query.addBindValue(storedValue(*value));
    }
    if (!query.exec()) {
        throw odbcError(query.lastError());
    }
    ResultSet result;
    if (!query.isSelect()) {
        result.rowsAffected = query.numRowsAffected();
        return result;
    }
    const QSqlRecord record = query.record();
    for (int c = 0; c < record.count(); ++c) {
        result.columns.append(
            {record.fieldName(c), QString::fromLatin1(record.field(c).metaType().name())});
    }
    while (query.next()) {
        QVector<QVariant> row(record.count());
        for (int c = 0; c < record.count(); ++c) {
            row[c] = readValue(query.value(c));
        }
        result.rows.append(std::move(row));
    }
    return result;
}

void OdbcBackend::runScript(const QString& sql) {
    run(sql, {});
}

QVariant OdbcBackend::lastInsertId() {
    const ResultSet result =
        run(sqliteDialect_ ? QStringLiteral("SELECT last_insert_rowid()")
                           : QStringLiteral("SELECT CAST(@@IDENTITY AS BIGINT)"),
            {});
    return result.rows.isEmpty() ? QVariant() : result.rows.first().value(0);
}

void OdbcBackend::begin() {
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    // SQL Server: what a transaction reads stays as read until it ends (key-range locks), so
    // two desks that both found an order number free cannot both store it: one waits or is
    // rolled back as a deadlock victim.
    if (!sqliteDialect_) {
        run(QStringLiteral("SET TRANSACTION ISOLATION LEVEL SERIALIZABLE"), {});
    }
    if (!db.transaction()) {
        throw odbcError(db.lastError());
    }
    inTransaction_ = true;
}

void OdbcBackend::commit() {
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (!db.commit()) {
        throw odbcError(db.lastError());
    }
    endTransaction();
}

void OdbcBackend::rollback() {
    QSqlDatabase::database(name_, false).rollback();
    endTransaction();
}

bool OdbcBackend::inTransaction() const {
    return inTransaction_;
}

void OdbcBackend::endTransaction() {
    inTransaction_ = false;
    if (!sqliteDialect_) {
        run(QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ COMMITTED"), {});
    }
}

}  // namespace zur::db
