/*
 * Carries out CAST and CONVERT on plain values. convertTo sends date targets to toDate and every
 * other target to toNumber. A text source is first read as a number or a date. The result then has
 * to fit the target's range, precision or scale, or the call gives nothing. textOf and
 * convertToText turn a value into text, using TypeHint for what SQLite does not store. Inputs that
 * SQL Server would read in a way of its own are refused instead of being guessed.
 */
#include "platform/db/tsql/conversions.h"

#include <QRegularExpression>
#include <cmath>

#include "platform/db/tsql/date_styles.h"
#include "platform/db/tsql/number_text.h"

namespace zur::tsql {

namespace {

using Type = Target::Type;

// The value as a T-SQL literal, for refusals.
QString literalOf(const Value& value) {
    switch (value.type) {
        case Value::Type::Null:
            return QStringLiteral("NULL");
        case Value::Type::Integer:
            return QString::number(value.integer);
        case Value::Type::Real:
            return floatText(value.real);
        case Value::Type::Text:
            // Quotes inside the text are doubled, so O'Neil becomes 'O''Neil'.
            return u'\'' + QString(value.text).replace(u'\'', QStringLiteral("''")) + u'\'';
    }
    return {};
}

// Target::name gives the type's spelling in the message, for example "CAST('' AS INT)".
[[noreturn]] void refuseCast(const Value& value, const QString& type) {
    refuseValue(QStringLiteral("CAST(%1 AS %2)").arg(literalOf(value), type));
}

bool isDateShaped(const QString& text) {
    return readDateTimeText(text).has_value();
}

// A number written in a text (a whole number as an integer while it fits one); refuses shapes
// SQL Server reads in ways of its own (an empty text, an exponent where the type takes none),
// fails on anything else that is not a number.
std::optional<Value> numberInText(const QString& text, const Value& value, const Target& target) {
    // A whole number with an optional sign; "+12" matches, "1.0" does not.
    static const QRegularExpression whole(QStringLiteral(R"(^[+-]?\d+$)"));
    static const QRegularExpression point(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)$)"));
    static const QRegularExpression exponent(
        QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)[eE][+-]?\d+$)"));
    static const QRegularExpression numberish(QStringLiteral(R"(^[-+.\deE$,]+$)"));
    const QString t = text.trimmed();
    const bool integerType = target.type == Type::Int || target.type == Type::BigInt ||
                             target.type == Type::SmallInt || target.type == Type::TinyInt;
    // An empty text gives nothing for DECIMAL, but is refused for every other type further down.
    if (t.isEmpty() && target.type == Type::Decimal)
        return std::nullopt;
    bool fits = false;
    const qint64 integer = t.toLongLong(&fits);
    // Stays an integer only while it fits in 64 bits. A longer run of digits falls to the next
    // test and becomes a double.
    if (whole.match(t).hasMatch() && fits)
        return Value::of(integer);
    // A point is taken only for non-integer targets, and an exponent only for FLOAT. So "1.5" as
    // INT and "1e3" as DECIMAL miss here, match numberish and are refused.
    if (whole.match(t).hasMatch() || (!integerType && point.match(t).hasMatch()) ||
        (target.type == Type::Float && exponent.match(t).hasMatch())) {
        return Value::of(t.toDouble());
    }
    // Shapes that look like numbers (such as "$1,000"), empty texts and dates are refused. Any
    // other text, such as "abc", fails and gives nothing.
    if (t.isEmpty() || numberish.match(t).hasMatch() || isDateShaped(t))
        refuseCast(value, target.name());
    return std::nullopt;
}

// `number` is used when `isInteger` is false; `integer` is used otherwise. The default range 0 to
// 255 is TINYINT's.
std::optional<Value> toInteger(double number, bool isInteger, qint64 integer, const Target& t) {
    const double whole = std::trunc(number);
    qint64 low = 0, high = 255;
    switch (t.type) {
        case Type::Int:
            low = -2147483648LL, high = 2147483647LL;
            break;
        case Type::SmallInt:
            low = -32768, high = 32767;
            break;
        case Type::BigInt:
            if (isInteger)
                return Value::of(integer);
            // The bound is 2^63. Because the test is "less than", the cast to qint64 below always
            // fits, and NaN fails it.
            if (!(whole >= -9.2233720368547758e18 && whole < 9.2233720368547758e18))
                return std::nullopt;
            return Value::of(qint64(whole));
        default:
            break;
    }
    // An integer is compared exactly, through double. A real is cut toward zero first, so 255.9
    // into TINYINT gives 255, and -0.5 gives 0.
    const double v = isInteger ? double(integer) : whole;
    if (!(v >= double(low) && v <= double(high)))
        return std::nullopt;
    return Value::of(qint64(v));
}

std::optional<Value> toNumber(const Value& value, const Target& t, TypeHint hint) {
    // A text known to be a date is never read as a number.
    if (value.type == Value::Type::Text && hint.kind == TypeHint::Kind::Date)
        refuseCast(value, t.name());
    Value read = value;
    if (value.type == Value::Type::Text) {
        const std::optional<Value> number = numberInText(value.text, value, t);
        if (!number)
            return std::nullopt;
        read = *number;
    }
    const bool isInteger = read.type == Value::Type::Integer;
    double number = read.number();
    // Infinities and NaN, from the text or from the value itself, fail for every numeric target.
    if (!std::isfinite(number))
        return std::nullopt;
    switch (t.type) {
        case Type::Float:
            return Value::of(number);
        case Type::Decimal: {
            // Counts the digits before the point against precision minus scale. For DECIMAL(5,2)
            // three whole digits fit, so "1234" fails, and a lone "0" counts as no digits.
            const QString text = fixedText(std::fabs(number), t.scale);
            const QString whole = text.section(u'.', 0, 0);
            if ((whole == u"0" ? 0 : whole.size()) > t.precision - t.scale)
                return std::nullopt;
            return Value::of(fixedText(number, t.scale).toDouble());
        }
        case Type::Money:
            // Outside MONEY's range the conversion fails; inside it, the value is rounded to four
            // places.
            if (std::fabs(number) > 922337203685477.5807)
                return std::nullopt;
            return Value::of(roundedValue(number, 4));
        default:
            // The value is rounded first, so the truncation in toInteger does not cut a money
            // amount.
            if (!isInteger && hint.kind == TypeHint::Kind::Money)
                number = roundedValue(number, 0);  // money to an integer rounds
            return toInteger(number, isInteger, read.integer, t);
    }
}

// Numbers are taken as a day count, except that DATE refuses them. Texts are read in the given
// style, or the general way when there is none. A style of 0 or 100 also counts as none.
std::optional<Value> toDate(const Value& value, const Target& t, int style) {
    DateTime d;
    if (value.isNumber()) {
        if (t.type == Type::Date)
            throw FunctionError(QStringLiteral("Явное преобразование числа в DATE не допускается"));
        const auto days = dateFromDays(value.number());
        if (!days)
            return std::nullopt;
        d = *days;
    } else {
        const auto read = style >= 0 && style != 0 && style != 100
                              ? readDateStyle(value.text, style)
                              : readDateTimeText(value.text);
        // An unreadable text with no digit, or with a character no date uses, fails quietly, so
        // "hello" gives nothing. Anything else unreadable, such as "31.13.2020", is refused.
        if (!read) {
            // SQL Server reads dates of digits, separators, English month names and AM/PM:
            // a text without digits or with other characters is surely none.
            static const QRegularExpression dateish(QStringLiteral(R"(^[0-9A-Za-z .,/:+\-]*$)"));
            static const QRegularExpression digit(QStringLiteral(R"(\d)"));
            if (!digit.match(value.text).hasMatch() || !dateish.match(value.text).hasMatch())
                return std::nullopt;
            refuseCast(value, t.name());
        }
        d = *read;
    }
    d.dateOnly = t.type == Type::Date;
    QDate low(1, 1, 1), high(9999, 12, 31);
    // Precision is adjusted before the range check, so a value that rounds past a bound fails.
    // DATETIME starts at 1753-01-01; SMALLDATETIME runs from 1900-01-01 to 2079-06-06.
    if (t.type == Type::DateTime) {
        d = datetimePrecision(d);
        low = QDate(1753, 1, 1);
    } else if (t.type == Type::SmallDateTime) {
        d = smalldatetimePrecision(d);
        low = QDate(1900, 1, 1);
        high = QDate(2079, 6, 6);
    }
    if (!d.date.isValid() || d.date < low || d.date > high)
        return std::nullopt;
    return Value::of(dateTimeText(d));
}

}  // namespace

// The inverse of written. "n2" gives Decimal with scale 2, a bare "n" gives scale 0, and an
// unknown spelling gives None.
TypeHint TypeHint::read(QStringView written) {
    TypeHint h;
    if (written == u"t")
        h.kind = Kind::Text;
    else if (written == u"d")
        h.kind = Kind::Date;
    else if (written == u"m")
        h.kind = Kind::Money;
    else if (written.startsWith(u'n')) {
        h.kind = Kind::Decimal;
        h.scale = written.mid(1).toInt();
    }
    return h;
}

QString TypeHint::written() const {
    switch (kind) {
        case Kind::Text:
            return QStringLiteral("t");
        case Kind::Date:
            return QStringLiteral("d");
        case Kind::Money:
            return QStringLiteral("m");
        case Kind::Decimal:
            return QStringLiteral("n%1").arg(scale);
        case Kind::None:
            break;
    }
    return {};
}

// NULL gives an empty text. Money uses two decimals in general and four in styles 2 and 126. Style
// 1 groups the whole part and puts the sign before it.
QString textOf(const Value& value, TypeHint hint, int style) {
    switch (value.type) {
        case Value::Type::Null:
            return {};
        case Value::Type::Integer:
        case Value::Type::Real:
            if (hint.kind == TypeHint::Kind::Decimal)
                return fixedText(value.number(), hint.scale);
            if (hint.kind == TypeHint::Kind::Money) {
                if (style != 1)
                    return fixedText(value.number(), style == 2 || style == 126 ? 4 : 2);
                const QString digits = fixedText(std::fabs(value.number()), 2);
                const qsizetype point = digits.indexOf(u'.');
                return (value.number() < 0 ? QStringLiteral("-") : QString()) +
                       groupedDigits(digits.left(point)) + digits.mid(point);
            }
            if (value.type == Value::Type::Integer)
                return QString::number(value.integer);
            if (style == 1 || style == 2 || style == 3 || style == 126 || style == 128 ||
                style == 129)
                refuseValue(QStringLiteral("CONVERT(…, %1) числа с плавающей точкой").arg(style));
            return floatText(value.real);
        case Value::Type::Text:
            break;
    }
    // A text is read as a date only under a Date hint, or with no hint and a style given. An
    // unreadable text is returned unchanged.
    if (hint.kind == TypeHint::Kind::Date || (hint.kind == TypeHint::Kind::None && style >= 0)) {
        if (const auto date = readDateTimeText(value.text))
            return dateStyleText(*date, style);
    }
    return value.text;
}

std::optional<QString> convertToText(const Value& value, const TextTarget& target, TypeHint hint,
                                     int style) {
    QString text = textOf(value, hint, style);
    if (target.length >= 0 && text.size() > target.length) {
        const bool number = value.isNumber();
        const bool integer = value.type == Value::Type::Integer &&
                             hint.kind != TypeHint::Kind::Decimal &&
                             hint.kind != TypeHint::Kind::Money;
        // An integer too long for the target becomes "*" in CHAR and VARCHAR and fails in NCHAR
        // and NVARCHAR: 123456 into CHAR(3) gives "*". Other numbers fail, and texts are cut.
        if (integer && !target.unicode)
            text = QStringLiteral("*");
        else if (number)
            return std::nullopt;
        else
            text.truncate(target.length);
    }
    // Padding comes after cutting, so a fixed type always gives exactly `length` characters. MAX
    // (-1) is neither cut nor padded.
    if (target.fixed && target.length > text.size())
        text += QString(target.length - text.size(), u' ');
    return text;
}

QString Target::name() const {
    switch (type) {
        case Type::Int:
            return QStringLiteral("INT");
        case Type::BigInt:
            return QStringLiteral("BIGINT");
        case Type::SmallInt:
            return QStringLiteral("SMALLINT");
        case Type::TinyInt:
            return QStringLiteral("TINYINT");
        case Type::Float:
            return QStringLiteral("FLOAT");
        case Type::Decimal:
            return QStringLiteral("DECIMAL(%1,%2)").arg(precision).arg(scale);
        case Type::Money:
            return QStringLiteral("MONEY");
        case Type::Date:
            return QStringLiteral("DATE");
        case Type::DateTime:
            return QStringLiteral("DATETIME");
        case Type::SmallDateTime:
            return QStringLiteral("SMALLDATETIME");
    }
    return {};
}

std::optional<Value> convertTo(const Value& value, const Target& target, TypeHint hint, int style) {
    // NULL converts to NULL whatever the target.
    if (value.isNull())
        return value;
    switch (target.type) {
        case Type::Date:
        case Type::DateTime:
        case Type::SmallDateTime:
            return toDate(value, target, style);
        default:
            return toNumber(value, target, hint);
    }
}

}  // namespace zur::tsql
