// CAST, CONVERT, TRY_CAST and TRY_CONVERT as SQLite functions, one per target type:
//   zur_to_nvarchar(value, length [, style [, hint]])    (also char, varchar, nchar; length -1:
//   MAX) zur_to_decimal(value, precision, scale [, style [, hint]]) zur_to_int(value [, style [,
//   hint]])                 (and the other types)
// with zur_try_to_... giving NULL where the conversion fails. The hint is what the translation
// knows of the value's type (see TypeHint).

#include <sqlite3.h>

#include <cstdio>

#include "platform/db/tsql/conversions.h"
#include "platform/db/tsql/function_args.h"

namespace zur::tsql {

namespace {

// Describes one conversion target. The text flag selects the character-type path, where unicode
// and fixed go into TextTarget and type is never read, so the character entries carry Int without
// using it. tryOnly makes a failed conversion give NULL instead of an error.
struct CastTarget {
    const char* name;  // as T-SQL writes the type
    bool text;
    bool unicode;
    bool fixed;
    Target::Type type;
    bool tryOnly;
};

// The optional arguments from `first` on: style (NULL or absent: none) and hint.
struct Options {
    // -1 stands for no style, both when the argument is absent and when it is NULL.
    int style = -1;
    TypeHint hint;
};

// `first` is the index of the style argument: 2 for a character type after value and length, 3 for
// DECIMAL after precision and scale, and 1 for the other types. The hint, when present, follows
// it.
Options optionsFrom(const Args& a, int first) {
    Options o;
    if (a.size() > first && !a[first].isNull())
        o.style = int(a.integer(first, "CONVERT"));
    if (a.size() > first + 1)
        o.hint = TypeHint::read(a.text(first + 1));
    return o;
}

QString shown(const Args& a) {
    return a[0].isNull() ? QStringLiteral("NULL") : a.text(0);
}

// An integer into a character type long enough for it, as the program's statements convert order
// numbers on every row of a search: written straight from its digits.
bool quickText(sqlite3_context* context, const CastTarget& target, int argc, sqlite3_value** argv) {
    // Only a character target called with exactly a value and a length (no style or hint) and an
    // integer value takes this path. Anything else returns false and goes through convert's
    // general path.
    if (!target.text || argc != 2 || sqlite3_value_type(argv[0]) != SQLITE_INTEGER)
        return false;
    // 24 bytes hold the 20 characters of the smallest 64-bit integer plus the terminating NUL.
    char digits[24];
    const int size = std::snprintf(digits, sizeof digits, "%lld",
                                   static_cast<long long>(sqlite3_value_int64(argv[0])));
    const sqlite3_int64 length = sqlite3_value_int64(argv[1]);
    // A negative length (MAX) sets no upper bound. For example, 12345 into VARCHAR(10) is written
    // as '12345'. Into VARCHAR(3) the 5 digits exceed the length, and into CHAR(10) they fall
    // short of a fixed length, so both cases return false and leave the general conversion to
    // decide.
    if ((length >= 0 && size > length) || (target.fixed && size < length))
        return false;
    sqlite3_result_text(context, digits, size, SQLITE_TRANSIENT);
    return true;
}

void convert(sqlite3_context* context, int argc, sqlite3_value** argv) {
    // The target arrives as the data pointer of its FunctionEntry.
    const auto* target = static_cast<const CastTarget*>(sqlite3_user_data(context));
    // This is tried before guarded and before Args, so the common integer case builds no Value at
    // all.
    if (quickText(context, *target, argc, argv))
        return;
    guarded(context, [&] {
        const Args a(argc, argv);
        // A NULL value converts to NULL for every target, whatever the other arguments are.
        if (a[0].isNull())
            return sqlite3_result_null(context);
        std::optional<Value> result;
        QString type = QLatin1String(target->name);
        if (target->text) {
            const qint64 length = a.integer(1, "CAST");
            const Options o = optionsFrom(a, 2);
            const std::optional<QString> text = convertToText(
                a[0], TextTarget{target->unicode, target->fixed, int(length)}, o.hint, o.style);
            if (text)
                result = Value::of(*text);
            // Builds the type name for a failure message, such as NVARCHAR(MAX) for length -1 or
            // VARCHAR(10).
            type += length < 0 ? QStringLiteral("(MAX)") : QStringLiteral("(%1)").arg(length);
        } else {
            Target t{target->type};
            int first = 1;
            // Only DECIMAL reads precision and scale, from arguments 1 and 2, which moves the
            // options to index 3.
            if (t.type == Target::Type::Decimal) {
                t.precision = int(a.integer(1, "CAST"));
                t.scale = int(a.integer(2, "CAST"));
                first = 3;
            }
            const Options o = optionsFrom(a, first);
            result = convertTo(a[0], t, o.hint, o.style);
            type = t.name();
        }
        // No result means the conversion failed. The TRY_ variants give NULL, and the others
        // throw, which guarded turns into the statement's error.
        if (result)
            return setResult(context, *result);
        if (target->tryOnly)
            return sqlite3_result_null(context);
        throw FunctionError(
            QStringLiteral("Не удалось преобразовать «%1» в %2").arg(shown(a), type));
    });
}

using Type = Target::Type;

// Each type twice: CAST and CONVERT, then TRY_CAST and TRY_CONVERT.
constexpr CastTarget kTargets[] = {
    {"CHAR", true, false, true, Type::Int, false},
    {"CHAR", true, false, true, Type::Int, true},
    {"VARCHAR", true, false, false, Type::Int, false},
    {"VARCHAR", true, false, false, Type::Int, true},
    {"NCHAR", true, true, true, Type::Int, false},
    {"NCHAR", true, true, true, Type::Int, true},
    {"NVARCHAR", true, true, false, Type::Int, false},
    {"NVARCHAR", true, true, false, Type::Int, true},
    {"INT", false, false, false, Type::Int, false},
    {"INT", false, false, false, Type::Int, true},
    {"BIGINT", false, false, false, Type::BigInt, false},
    {"BIGINT", false, false, false, Type::BigInt, true},
    {"SMALLINT", false, false, false, Type::SmallInt, false},
    {"SMALLINT", false, false, false, Type::SmallInt, true},
    {"TINYINT", false, false, false, Type::TinyInt, false},
    {"TINYINT", false, false, false, Type::TinyInt, true},
    {"FLOAT", false, false, false, Type::Float, false},
    {"FLOAT", false, false, false, Type::Float, true},
    {"DECIMAL", false, false, false, Type::Decimal, false},
    {"DECIMAL", false, false, false, Type::Decimal, true},
    {"MONEY", false, false, false, Type::Money, false},
    {"MONEY", false, false, false, Type::Money, true},
    {"DATE", false, false, false, Type::Date, false},
    {"DATE", false, false, false, Type::Date, true},
    {"DATETIME", false, false, false, Type::DateTime, false},
    {"DATETIME", false, false, false, Type::DateTime, true},
    {"SMALLDATETIME", false, false, false, Type::SmallDateTime, false},
    {"SMALLDATETIME", false, false, false, Type::SmallDateTime, true},
};

// Each name points at the kTargets entry of the same index, so the two arrays must stay in step:
// even indices fail with an error and odd ones give NULL. The argument count is -1 because length,
// precision, scale, style and hint vary by type.
constexpr FunctionEntry kConversionFunctions[] = {
    {"zur_to_char", -1, true, convert, &kTargets[0]},
    {"zur_try_to_char", -1, true, convert, &kTargets[1]},
    {"zur_to_varchar", -1, true, convert, &kTargets[2]},
    {"zur_try_to_varchar", -1, true, convert, &kTargets[3]},
    {"zur_to_nchar", -1, true, convert, &kTargets[4]},
    {"zur_try_to_nchar", -1, true, convert, &kTargets[5]},
    {"zur_to_nvarchar", -1, true, convert, &kTargets[6]},
    {"zur_try_to_nvarchar", -1, true, convert, &kTargets[7]},
    {"zur_to_int", -1, true, convert, &kTargets[8]},
    {"zur_try_to_int", -1, true, convert, &kTargets[9]},
    {"zur_to_bigint", -1, true, convert, &kTargets[10]},
    {"zur_try_to_bigint", -1, true, convert, &kTargets[11]},
    {"zur_to_smallint", -1, true, convert, &kTargets[12]},
    {"zur_try_to_smallint", -1, true, convert, &kTargets[13]},
    {"zur_to_tinyint", -1, true, convert, &kTargets[14]},
    {"zur_try_to_tinyint", -1, true, convert, &kTargets[15]},
    {"zur_to_float", -1, true, convert, &kTargets[16]},
    {"zur_try_to_float", -1, true, convert, &kTargets[17]},
    {"zur_to_decimal", -1, true, convert, &kTargets[18]},
    {"zur_try_to_decimal", -1, true, convert, &kTargets[19]},
    {"zur_to_money", -1, true, convert, &kTargets[20]},
    {"zur_try_to_money", -1, true, convert, &kTargets[21]},
    {"zur_to_date", -1, true, convert, &kTargets[22]},
    {"zur_try_to_date", -1, true, convert, &kTargets[23]},
    {"zur_to_datetime", -1, true, convert, &kTargets[24]},
    {"zur_try_to_datetime", -1, true, convert, &kTargets[25]},
    {"zur_to_smalldatetime", -1, true, convert, &kTargets[26]},
    {"zur_try_to_smalldatetime", -1, true, convert, &kTargets[27]},
};

}  // namespace

// The span covers the whole static array, which lives as long as the program.
std::span<const FunctionEntry> conversionFunctions() {
    return kConversionFunctions;
}

}  // namespace zur::tsql
