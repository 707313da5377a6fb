/*
 * Holds the helpers that procedure bodies share: single-value queries, integer settings from
 * VuzDefaults, one-row results, and the parsing of date and integer arguments. It also defines
 * WriteScope, which groups a procedure's statements in a transaction of its own or in a savepoint
 * inside the caller's transaction.
 */
#include "embedded/procedure_support.h"

#include "platform/db/db_error.h"
#include "platform/db/sql_values.h"

namespace zur::embedded {

QVariant scalar(db::ProcedureContext& context, const QString& sql, const db::Params& params) {
    const db::ResultSet result = context.run(sql, params);
    return result.rows.isEmpty() ? QVariant() : result.rows.first().value(0);
}

// A missing row and a null value both give the fallback.
int setting(db::ProcedureContext& context, int id, int fallback) {
    const QVariant value = scalar(
        context, QStringLiteral("SELECT id_field FROM VuzDefaults WHERE id_vuz_defaults = :id"),
        {{QStringLiteral("id"), id}});
    return value.isNull() ? fallback : value.toInt();
}

db::ResultSet oneRow(const QStringList& columns, const QVector<QVariant>& values) {
    db::ResultSet result;
    for (const QString& name : columns) {
        result.columns.append({name, QString()});
    }
    result.rows.append(values);
    return result;
}

// Tries three forms in turn: the first ten characters as dd.MM.yyyy ("05.03.2016 10:00"), then the
// first word as d.M.yyyy ("5.3.2016"), then the stored form.
QDate dateArgument(const QVariant& value) {
    const QString text = value.toString().trimmed();
    QDate date = QDate::fromString(text.left(10), QStringLiteral("dd.MM.yyyy"));
    if (!date.isValid()) {
        date = QDate::fromString(text.section(u' ', 0, 0), QStringLiteral("d.M.yyyy"));
    }
    if (!date.isValid()) {
        date = db::parseStoredDateTime(text).date();
    }
    if (!date.isValid()) {
        throw db::DbError(QStringLiteral("Неверная дата: '%1'").arg(text));
    }
    return date;
}

qlonglong integerArgument(const db::ProcedureArgs& args, int position, const QString& name) {
    const QVariant value = args.get(position, name);
    bool ok = false;
    // The text is trimmed first, so " 42 " gives 42, while "4.5" and an empty text fail the
    // conversion.
    const qlonglong number = value.toString().trimmed().toLongLong(&ok);
    if (value.isNull() || !ok) {
        throw db::DbError(QStringLiteral("Параметр @%1: ожидается целое число, получено '%2'")
                              .arg(name, value.toString()));
    }
    return number;
}

WriteScope::WriteScope(db::ProcedureContext& context)
    : context_(context), own_(!context.inTransaction()) {
    if (own_) {
        context_.begin();
    } else {
        context_.run(QStringLiteral("SAVEPOINT zur_procedure"));
    }
}

WriteScope::~WriteScope() {
    if (released_) {
        return;
    }
    // With a savepoint, the destructor rolls back to it and then releases it, so the caller's
    // transaction goes on without this procedure's statements. A DbError here is swallowed rather
    // than thrown out of the destructor.
    try {
        if (own_) {
            context_.rollback();
            return;
        }
        context_.run(QStringLiteral("ROLLBACK TO zur_procedure"));
        context_.run(QStringLiteral("RELEASE zur_procedure"));
    } catch (const db::DbError&) {
        // The engine already undid the statements; nothing more to roll back.
    }
}

void WriteScope::release() {
    if (own_) {
        context_.commit();
    } else {
        context_.run(QStringLiteral("RELEASE zur_procedure"));
    }
    released_ = true;
}

}  // namespace zur::embedded
