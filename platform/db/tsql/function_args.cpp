/*
 * Bridges SQLite function calls and the dialect's Value: valueOf reads one sqlite3_value, Args
 * reads every argument of a call once, and the setResult overloads and setError give back a value,
 * a text or an error message. integerOf and dateOf convert one argument as T-SQL does and throw
 * FunctionError when they cannot, which guarded in the header turns into the statement's error.
 */
#include "platform/db/tsql/function_args.h"

#include <sqlite3.h>

#include <QRegularExpression>
#include <cmath>

#include "platform/db/tsql/conversions.h"

namespace zur::tsql {

// Every type other than integer, float and NULL, blobs included, is read as UTF-8 text.
// sqlite3_value_text is called before sqlite3_value_bytes so that the byte count is that of the
// text form.
Value valueOf(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            return Value::of(qint64(sqlite3_value_int64(value)));
        case SQLITE_FLOAT:
            return Value::of(sqlite3_value_double(value));
        case SQLITE_NULL:
            return {};
        default: {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
            return Value::of(QString::fromUtf8(bytes, sqlite3_value_bytes(value)));
        }
    }
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is freed on return.
void setResult(sqlite3_context* context, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void setResult(sqlite3_context* context, const Value& value) {
    switch (value.type) {
        case Value::Type::Null:
            return sqlite3_result_null(context);
        case Value::Type::Integer:
            return sqlite3_result_int64(context, value.integer);
        case Value::Type::Real:
            return sqlite3_result_double(context, value.real);
        case Value::Type::Text:
            return setResult(context, value.text);
    }
}

void setError(sqlite3_context* context, const QString& message) {
    const QByteArray utf8 = message.toUtf8();
    sqlite3_result_error(context, utf8.constData(), int(utf8.size()));
}

Args::Args(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        values_.append(valueOf(argv[i]));
}

// The loop stops at the real argument count, so a count larger than size() checks only the
// arguments that exist. A count of 0 gives false.
bool Args::anyNull(int count) const {
    for (int i = 0; i < count && i < size(); ++i) {
        if (values_[i].isNull())
            return true;
    }
    return false;
}

QString Args::text(int i) const {
    return textOf(values_[i]);
}

qint64 integerOf(const Value& value, const char* function) {
    static const QRegularExpression whole(QStringLiteral(R"(^\s*[+-]?\d+\s*$)"));
    if (value.type == Value::Type::Integer)
        return value.integer;
    if (value.type == Value::Type::Real && std::isfinite(value.real) &&
        std::fabs(value.real) < 9.2e18)
        return qint64(std::trunc(value.real));
    if (value.type == Value::Type::Text && whole.match(value.text).hasMatch())
        return value.text.trimmed().toLongLong();
    const QString shown = value.type == Value::Type::Text ? value.text
                          : value.isNull()                ? QStringLiteral("NULL")
                                                          : QString::number(value.real);
    throw FunctionError(
        QStringLiteral("%1: «%2» не целое число").arg(QLatin1String(function), shown));
}

std::optional<DateTime> dateOf(const Value& value) {
    if (value.isNull())
        return std::nullopt;
    if (value.isNumber()) {
        if (const auto d = dateFromDays(value.number()))
            return d;
    } else if (const auto read = readDateTimeText(value.text)) {
        return read;
    }
    throw FunctionError(
        QStringLiteral("Не удалось преобразовать «%1» в дату")
            .arg(value.type == Value::Type::Text ? value.text : QString::number(value.number())));
}

}  // namespace zur::tsql
