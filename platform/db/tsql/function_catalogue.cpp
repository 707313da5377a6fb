/*
 * Lists the T-SQL functions the translation accepts. Each entry gives the function's argument
 * bounds, how its call is written out, the SQLite function it becomes, the kind of value it gives
 * and the kind expected in each argument place. Two indexes over this one table are built on first
 * use: findFunction looks a call up by its T-SQL name, and translatedKind looks up what an already
 * translated call gives by its SQLite name. translatedKind also covers the zur_to_ and zur_try_to_
 * conversion functions, which the table itself does not list.
 */
#include "platform/db/tsql/function_catalogue.h"

#include <QHash>

namespace zur::tsql {

namespace {

using S = FunctionInfo::Shape;
using K = ValueKind;

// The fields are, in order: name, least and most arguments, shape, target, result kind and places.
// For example, LEFT takes exactly 2 arguments, is Plain, becomes zur_left and gives text; with
// places "tn" its first argument is a text and its second a number. CONCAT's single "t" is
// repeated for all of its up to 254 arguments. Entries with a nullptr target, such as COUNT or
// GETDATE, keep their own name.
constexpr FunctionInfo kCatalogue[] = {
    // Aggregates, NULL handling and ranking: SQLite's own have the same meaning.
    {"COUNT", 1, 1, S::Same, nullptr, K::Number, ""},
    {"COUNT_BIG", 1, 1, S::Same, "count", K::Number, ""},
    {"SUM", 1, 1, S::Same, nullptr, K::Number, ""},
    {"MIN", 1, 1, S::Same, nullptr, K::Unknown, ""},
    {"MAX", 1, 1, S::Same, nullptr, K::Unknown, ""},
    {"AVG", 1, 1, S::Plain, "zur_avg", K::Number, "*"},
    {"COALESCE", 2, -1, S::Same, nullptr, K::Unknown, ""},
    {"NULLIF", 2, 2, S::Same, nullptr, K::Unknown, ""},
    {"ISNULL", 2, 2, S::Same, "ifnull", K::Unknown, ""},
    {"ROW_NUMBER", 0, 0, S::Same, nullptr, K::Number, ""},
    {"RANK", 0, 0, S::Same, nullptr, K::Number, ""},
    {"DENSE_RANK", 0, 0, S::Same, nullptr, K::Number, ""},
    {"IIF", 3, 3, S::Special, nullptr, K::Unknown, ""},
    {"CHOOSE", 2, -1, S::Special, "zur_choose", K::Unknown, "n*"},
    {"NEWID", 0, 0, S::Plain, "zur_newid", K::Text, ""},
    // Strings.
    {"LEN", 1, 1, S::Plain, "zur_len", K::Number, "t"},
    {"DATALENGTH", 1, 1, S::Special, "zur_datalength", K::Number, ""},
    {"LEFT", 2, 2, S::Plain, "zur_left", K::Text, "tn"},
    {"RIGHT", 2, 2, S::Plain, "zur_right", K::Text, "tn"},
    {"SUBSTRING", 3, 3, S::Plain, "zur_substring", K::Text, "tnn"},
    {"CHARINDEX", 2, 3, S::Plain, "zur_charindex", K::Number, "ttn"},
    {"PATINDEX", 2, 2, S::Plain, "zur_patindex", K::Number, "tt"},
    {"STUFF", 4, 4, S::Plain, "zur_stuff", K::Text, "tnnt"},
    {"REPLICATE", 2, 2, S::Plain, "zur_replicate", K::Text, "tn"},
    {"SPACE", 1, 1, S::Plain, "zur_space", K::Text, "n"},
    {"REVERSE", 1, 1, S::Plain, "zur_reverse", K::Text, "t"},
    {"REPLACE", 3, 3, S::Plain, "zur_replace", K::Text, "t"},
    {"UPPER", 1, 1, S::Plain, "zur_upper", K::Text, "t"},
    {"LOWER", 1, 1, S::Plain, "zur_lower", K::Text, "t"},
    {"LTRIM", 1, 2, S::Plain, "zur_ltrim", K::Text, "t"},
    {"RTRIM", 1, 2, S::Plain, "zur_rtrim", K::Text, "t"},
    {"TRIM", 1, 1, S::Special, "zur_trim", K::Text, "t"},
    {"CONCAT", 2, 254, S::Plain, "zur_concat", K::Text, "t"},
    {"CONCAT_WS", 3, 254, S::Plain, "zur_concat_ws", K::Text, "t"},
    {"STR", 1, 3, S::Plain, "zur_str", K::Text, "n"},
    {"UNICODE", 1, 1, S::Plain, "zur_unicode", K::Number, "t"},
    {"NCHAR", 1, 1, S::Plain, "zur_nchar", K::Text, "n"},
    {"ASCII", 1, 1, S::Plain, "zur_ascii", K::Number, "t"},
    {"CHAR", 1, 1, S::Plain, "zur_char", K::Text, "n"},
    {"FORMAT", 2, 3, S::Special, "zur_format", K::Text, ""},
    // Numbers.
    {"ABS", 1, 1, S::Plain, "zur_abs", K::Number, "n"},
    {"CEILING", 1, 1, S::Plain, "zur_ceiling", K::Number, "n"},
    {"FLOOR", 1, 1, S::Plain, "zur_floor", K::Number, "n"},
    {"SIGN", 1, 1, S::Plain, "zur_sign", K::Number, "n"},
    {"SQRT", 1, 1, S::Plain, "zur_sqrt", K::Number, "n"},
    {"SQUARE", 1, 1, S::Plain, "zur_square", K::Number, "n"},
    {"EXP", 1, 1, S::Plain, "zur_exp", K::Number, "n"},
    {"LOG", 1, 2, S::Plain, "zur_log", K::Number, "n"},
    {"LOG10", 1, 1, S::Plain, "zur_log10", K::Number, "n"},
    {"PI", 0, 0, S::Plain, "zur_pi", K::Number, ""},
    {"ROUND", 2, 3, S::Special, "zur_round", K::Number, "n"},
    {"POWER", 2, 2, S::Special, "zur_power", K::Number, "n"},
    // Dates.
    {"GETDATE", 0, 0, S::Same, nullptr, K::Date, ""},
    {"SYSDATETIME", 0, 0, S::Plain, "zur_sysdatetime", K::Date, ""},
    {"GETUTCDATE", 0, 0, S::Plain, "zur_getutcdate", K::Date, ""},
    {"SYSUTCDATETIME", 0, 0, S::Plain, "zur_sysutcdatetime", K::Date, ""},
    {"YEAR", 1, 1, S::Same, nullptr, K::Number, ""},
    {"MONTH", 1, 1, S::Same, nullptr, K::Number, ""},
    {"DAY", 1, 1, S::Same, nullptr, K::Number, ""},
    {"DATEADD", 3, 3, S::DatePart, "zur_dateadd", K::Date, "nd"},
    {"DATEDIFF", 3, 3, S::DatePart, "zur_datediff", K::Number, "d"},
    {"DATEPART", 2, 2, S::DatePart, "zur_datepart", K::Number, "d"},
    {"DATENAME", 2, 2, S::DatePart, "zur_datename", K::Text, "d"},
    {"EOMONTH", 1, 2, S::Plain, "zur_eomonth", K::Date, "dn"},
    {"DATEFROMPARTS", 3, 3, S::Plain, "zur_datefromparts", K::Date, "n"},
    // Conversions.
    {"CAST", 1, 1, S::Special, nullptr, K::Unknown, ""},
    {"TRY_CAST", 1, 1, S::Special, nullptr, K::Unknown, ""},
    {"CONVERT", 2, 3, S::Special, nullptr, K::Unknown, ""},
    {"TRY_CONVERT", 2, 3, S::Special, nullptr, K::Unknown, ""},
};

}  // namespace

// The function-local static is built once, on the first call. Its keys are the upper-case names of
// the table, and the query is upper-cased too, so 'left' finds LEFT. A missing name gives the
// default nullptr.
const FunctionInfo* findFunction(const QString& name) {
    static const QHash<QString, const FunctionInfo*> byName = [] {
        QHash<QString, const FunctionInfo*> out;
        for (const FunctionInfo& f : kCatalogue)
            out.insert(QLatin1String(f.name), &f);
        return out;
    }();
    return byName.value(name.toUpper());
}

// Entries are keyed by the lower-case target, or by the name where there is no target, so both
// COUNT and COUNT_BIG land on 'count'. A later insert of the same key replaces the earlier one, so
// the last such entry decides the kind.
ValueKind translatedKind(const QString& name) {
    static const QHash<QString, ValueKind> byTarget = [] {
        QHash<QString, ValueKind> out;
        for (const FunctionInfo& f : kCatalogue)
            out.insert(QString::fromLatin1(f.target ? f.target : f.name).toLower(), f.result);
        // The conversions: zur_to_<type> and zur_try_to_<type>.
        const auto conversions = [&out](std::initializer_list<const char*> types, ValueKind kind) {
            for (const char* type : types) {
                for (const char* prefix : {"zur_to_", "zur_try_to_"})
                    out.insert(QLatin1String(prefix) + QLatin1String(type), kind);
            }
        };
        conversions({"char", "varchar", "nchar", "nvarchar"}, ValueKind::Text);
        conversions({"int", "bigint", "smallint", "tinyint", "float", "decimal", "money"},
                    ValueKind::Number);
        conversions({"date", "datetime", "smalldatetime"}, ValueKind::Date);
        out.insert(QStringLiteral("zur_text"), ValueKind::Text);
        return out;
    }();
    // The lookup is by lower case, and a name not in the index gives Unknown.
    return byTarget.value(name.toLower(), ValueKind::Unknown);
}

}  // namespace zur::tsql
