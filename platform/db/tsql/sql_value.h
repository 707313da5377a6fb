#pragma once
// A value as the functions of the embedded database receive and return it, the error such a
// function raises, and the refusal the translation and the functions share.

#include <QString>
#include <stdexcept>

namespace zur::tsql {

struct Value {
    enum class Type { Null, Integer, Real, Text };
    Type type = Type::Null;
    qint64 integer = 0;
    double real = 0;
    QString text;

    bool isNull() const { return type == Type::Null; }
    bool isNumber() const { return type == Type::Integer || type == Type::Real; }
    double number() const { return type == Type::Integer ? double(integer) : real; }
    static Value of(qint64 integer);
    static Value of(double real);
    static Value of(const QString& text);
};

// The error of a function: the statement stops with `message`.
class FunctionError : public std::runtime_error {
  public:
    explicit FunctionError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

// "Конструкция T-SQL «construct» не поддерживается встроенной базой": what the embedded database
// says rather than answer otherwise than SQL Server would.
QString refusalMessage(const QString& construct);

// Throws the refusal of `construct` as a FunctionError.
[[noreturn]] void refuseValue(const QString& construct);

}  // namespace zur::tsql
