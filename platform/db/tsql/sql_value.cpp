/*
 * Builds Values of each non-null type, setting only the field of that type. It also wraps a
 * message as a FunctionError and forms the refusal text that refuseValue throws from database
 * functions and refuseConstruct throws during translation.
 */
#include "platform/db/tsql/sql_value.h"

namespace zur::tsql {

Value Value::of(qint64 integer) {
    Value v;
    v.type = Type::Integer;
    v.integer = integer;
    return v;
}

Value Value::of(double real) {
    Value v;
    v.type = Type::Real;
    v.real = real;
    return v;
}

Value Value::of(const QString& text) {
    Value v;
    v.type = Type::Text;
    v.text = text;
    return v;
}

FunctionError::FunctionError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString refusalMessage(const QString& construct) {
    return QStringLiteral("Конструкция T-SQL «%1» не поддерживается встроенной базой")
        .arg(construct);
}

void refuseValue(const QString& construct) {
    throw FunctionError(refusalMessage(construct));
}

}  // namespace zur::tsql
