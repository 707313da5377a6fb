#pragma once
// CAST and CONVERT with SQL Server's meaning, and the text a value becomes wherever SQL Server
// converts it to a character type (the string functions, CONCAT).

#include <QString>
#include <optional>

#include "platform/db/tsql/sql_value.h"

namespace zur::tsql {

// What the translation knows of a value's type that SQLite does not keep: dates are texts there
// and decimals are floats. Written into translated statements as "t", "d", "m" or "n<scale>".
struct TypeHint {
    enum class Kind { None, Text, Date, Decimal, Money };
    Kind kind = Kind::None;
    int scale = 0;  // Decimal: the digits after the point

    static TypeHint read(QStringView written);
    QString written() const;
};

// The text SQL Server converts a (not null) value to; `style` as CONVERT's, -1 for none. A date
// is written in the style (CAST's default without one); a text alone counts as a date when the
// hint says so, or when a style is given and the text holds a date. Refuses what it cannot write
// as SQL Server does (floats in the scientific styles 1 to 3).
QString textOf(const Value& value, TypeHint hint = {}, int style = -1);

// The character types CAST and CONVERT convert to.
struct TextTarget {
    bool unicode = false;  // NCHAR, NVARCHAR
    bool fixed = false;    // CHAR, NCHAR: padded with blanks to the length
    int length = 30;       // -1 for MAX
};

// CAST(value AS <text type>): the text cut to the length; a number too long for it gives "*"
// (an integer into CHAR or VARCHAR) or fails. Nothing when the conversion fails.
std::optional<QString> convertToText(const Value& value, const TextTarget& target,
                                     TypeHint hint = {}, int style = -1);

// The other types CAST and CONVERT convert to.
struct Target {
    enum class Type {
        Int,
        BigInt,
        SmallInt,
        TinyInt,
        Float,
        Decimal,
        Money,
        Date,
        DateTime,
        SmallDateTime
    };
    Type type = Type::Int;
    int precision = 18;  // Decimal
    int scale = 0;       // Decimal

    QString name() const;  // as T-SQL writes the type: "DECIMAL(10,2)"
};

// CAST(value AS <type>); nothing when SQL Server's conversion fails or overflows (TRY_CAST then
// gives NULL). Dates come back as texts: the stored form, yyyy-mm-dd for DATE. Refuses texts the
// embedded database cannot read as SQL Server would (an empty text as a number, a text in a
// shape of its own as a date) and dates converted to numbers.
std::optional<Value> convertTo(const Value& value, const Target& target, TypeHint hint = {},
                               int style = -1);

}  // namespace zur::tsql
