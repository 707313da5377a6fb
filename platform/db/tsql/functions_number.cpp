// The mathematical and logical functions of T-SQL as SQLite functions, and AVG, which keeps
// the integer type of whole-number columns as SQL Server does. A result SQL Server refuses (the
// root of a negative number) is an error here too, never NULL.

#include <sqlite3.h>

#include <QUuid>
#include <algorithm>
#include <cmath>

#include "platform/db/tsql/conversions.h"
#include "platform/db/tsql/function_args.h"
#include "platform/db/tsql/number_text.h"

namespace zur::tsql {

namespace {

// An argument of a function taking floats: a number, or a text SQL Server reads as one.
Value numeric(const Args& a, int i) {
    if (a[i].isNumber())
        return a[i];
    const std::optional<Value> number = convertTo(a[i], Target{Target::Type::Float});
    if (!number)
        throw FunctionError(QStringLiteral("Не удалось преобразовать «%1» в число").arg(a.text(i)));
    return *number;
}

Value checkedFloat(double result) {
    if (!std::isfinite(result))
        throw FunctionError(QStringLiteral("Недопустимая операция с плавающей точкой"));
    return Value::of(result);
}

// ROUND(x, length [, function [, precision, scale]]): the precision and scale of a decimal
// literal x, when the translation passes them, make a result too long for them an overflow.
Value round(const Args& a) {
    const Value x = numeric(a, 0);
    const qint64 length = a.integer(1, "ROUND");
    const bool truncate = a.size() > 2 && !a[2].isNull() && a.integer(2, "ROUND") != 0;
    if (x.type == Value::Type::Integer) {
        if (length >= 0)
            return x;
        return Value::of(
            qint64(roundedValue(double(x.integer), int(qMax<qint64>(length, -20)), truncate)));
    }
    const double result = roundedValue(x.real, int(std::clamp<qint64>(length, -20, 20)), truncate);
    if (a.size() > 4 && integerDigits(result) > a.integer(3, "ROUND") - a.integer(4, "ROUND") &&
        result != 0)
        throw FunctionError(QStringLiteral("Арифметическое переполнение в ROUND"));
    return Value::of(result);
}

template <double (*F)(double)>
Value wholeOf(const Args& a) {
    const Value x = numeric(a, 0);
    return x.type == Value::Type::Integer ? x : Value::of(F(x.real));
}

Value sign(const Args& a) {
    const Value x = numeric(a, 0);
    const int s = (x.number() > 0) - (x.number() < 0);
    return x.type == Value::Type::Integer ? Value::of(qint64(s)) : Value::of(double(s));
}

Value absolute(const Args& a) {
    const Value x = numeric(a, 0);
    return x.type == Value::Type::Integer ? Value::of(qint64(std::llabs(x.integer)))
                                          : Value::of(std::fabs(x.real));
}

Value squareRoot(const Args& a) {
    const double x = numeric(a, 0).number();
    return checkedFloat(x < 0 ? NAN : std::sqrt(x));
}

Value square(const Args& a) {
    const double x = numeric(a, 0).number();
    return checkedFloat(x * x);
}

Value exponential(const Args& a) {
    return checkedFloat(std::exp(numeric(a, 0).number()));
}

// LOG(x [, base]) and LOG10(x).
template <bool Ten>
Value logarithm(const Args& a) {
    const double x = numeric(a, 0).number();
    if (x <= 0)
        return checkedFloat(NAN);
    if (Ten)
        return checkedFloat(std::log10(x));
    if (a.size() < 2)
        return checkedFloat(std::log(x));
    const double base = numeric(a, 1).number();
    return checkedFloat(base <= 0 || base == 1 ? NAN : std::log(x) / std::log(base));
}

// POWER(x, y [, scale]) keeps the type of x: an integer, or a decimal of the scale the translation
// passes. Where rounding and cutting to that type differ, SQL Server's choice is not written
// down: refused.
Value power(const Args& a) {
    const Value x = numeric(a, 0);
    const double result = std::pow(x.number(), numeric(a, 1).number());
    const bool decimal = a.size() > 2 && !a[2].isNull();
    if (x.type != Value::Type::Integer && !decimal)
        return checkedFloat(result);
    checkedFloat(result);
    const int scale = decimal ? int(a.integer(2, "POWER")) : 0;
    const double rounded = roundedValue(result, scale);
    if (rounded != roundedValue(result, scale, true))
        refuseValue(QStringLiteral("POWER(%1, %2)").arg(a.text(0), a.text(1)));
    return decimal ? Value::of(rounded) : Value::of(qint64(rounded));
}

Value pi(const Args&) {
    return Value::of(M_PI);
}

Value choose(const Args& a) {
    const qint64 index = a.integer(0, "CHOOSE");
    return index >= 1 && index < a.size() ? a[int(index)] : Value();
}

Value newId(const Args&) {
    return Value::of(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
}

// AVG: the sum of whole numbers divided as whole numbers (the fraction cut), as SQL Server
// averages an integer column. SQLite hands the state over zeroed.
struct Average {
    long double sum;
    qint64 integerSum;
    qint64 count;
    bool fractions;  // a value that is not a whole number was seen
};

void averageStep(sqlite3_context* context, int, sqlite3_value** argv) {
    const int type = sqlite3_value_numeric_type(argv[0]);
    if (type == SQLITE_NULL)
        return;
    auto* avg = static_cast<Average*>(sqlite3_aggregate_context(context, sizeof(Average)));
    if (avg == nullptr)
        return sqlite3_result_error_nomem(context);
    if (type == SQLITE_INTEGER)
        avg->integerSum += sqlite3_value_int64(argv[0]);
    else
        avg->fractions = true;
    avg->sum += sqlite3_value_double(argv[0]);
    ++avg->count;
}

void averageFinal(sqlite3_context* context) {
    const auto* avg = static_cast<Average*>(sqlite3_aggregate_context(context, 0));
    if (avg == nullptr || avg->count == 0)
        return sqlite3_result_null(context);
    if (!avg->fractions)
        return sqlite3_result_int64(context, avg->integerSum / avg->count);
    sqlite3_result_double(context, double(avg->sum / avg->count));
}

constexpr FunctionEntry kNumberFunctions[] = {
    {"zur_round", -1, true, call<round, 2>},
    {"zur_floor", 1, true, call<wholeOf<std::floor>, 1>},
    {"zur_ceiling", 1, true, call<wholeOf<std::ceil>, 1>},
    {"zur_sign", 1, true, call<sign, 1>},
    {"zur_abs", 1, true, call<absolute, 1>},
    {"zur_sqrt", 1, true, call<squareRoot, 1>},
    {"zur_square", 1, true, call<square, 1>},
    {"zur_exp", 1, true, call<exponential, 1>},
    {"zur_log", -1, true, call<logarithm<false>, 2>},
    {"zur_log10", 1, true, call<logarithm<true>, 1>},
    {"zur_power", -1, true, call<power, 2>},
    {"zur_pi", 0, true, call<pi, 0>},
    {"zur_choose", -1, true, call<choose, 1>},
    {"zur_newid", 0, false, call<newId, 0>},
    {"zur_avg", 1, true, nullptr, nullptr, averageStep, averageFinal},
};

}  // namespace

std::span<const FunctionEntry> numberFunctions() {
    return kNumberFunctions;
}

}  // namespace zur::tsql
