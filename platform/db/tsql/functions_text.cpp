// The string functions of T-SQL as SQLite functions. Their arguments are converted to text as
// SQL Server converts them; searching and replacing ignore letter case, as the server's
// case-insensitive collation does.

#include <algorithm>

#include "platform/db/tsql/conversions.h"
#include "platform/db/tsql/format_text.h"
#include "platform/db/tsql/function_args.h"
#include "platform/db/tsql/like_pattern.h"
#include "platform/db/tsql/number_text.h"
#include "platform/text/cp1251.h"

namespace zur::tsql {

namespace {

// Longest result the functions that repeat text give: what an NVARCHAR holds (SQL Server cuts
// longer results to the length of the argument's type, which the embedded database does not know).
constexpr qsizetype kLongestRepeat = 4000;

// Raised for a negative length given to LEFT, RIGHT or SUBSTRING, whereas STUFF and REPLICATE
// answer a negative length with NULL.
[[noreturn]] void badLength(const char* function) {
    throw FunctionError(QStringLiteral("Недопустимая длина в %1: отрицательное число")
                            .arg(QLatin1String(function)));
}

// Only trailing blanks are dropped before counting, so LEN('ab  ') is 2 and LEN('  ab') is 4.
Value len(const Args& a) {
    QString t = a.text(0);
    while (t.endsWith(u' '))
        t.chop(1);
    return Value::of(qint64(t.size()));
}

Value dataLength(const Args& a) {
    return Value::of(qint64(a.text(0).size() * a.integer(1, "DATALENGTH")));
}

Value left(const Args& a) {
    const qint64 n = a.integer(1, "LEFT");
    if (n < 0)
        badLength("LEFT");
    return Value::of(a.text(0).left(n));
}

Value right(const Args& a) {
    const qint64 n = a.integer(1, "RIGHT");
    if (n < 0)
        badLength("RIGHT");
    return Value::of(a.text(0).right(n));
}

Value substring(const Args& a) {
    qint64 start = a.integer(1, "SUBSTRING");
    qint64 length = a.integer(2, "SUBSTRING");
    if (length < 0)
        badLength("SUBSTRING");
    // A start before 1 eats into the length: SUBSTRING('abc', -1, 3) keeps 3 + (-1 - 1) = 1
    // character from position 1, giving 'a'.
    if (start < 1) {
        length += start - 1;
        start = 1;
    }
    // QString::mid clips a range running past the end, so no upper check is needed.
    return Value::of(length <= 0 ? QString() : a.text(0).mid(start - 1, length));
}

Value charIndex(const Args& a) {
    const QString find = a.text(0);
    const QString in = a.text(1);
    qint64 start = a.size() > 2 ? a.integer(2, "CHARINDEX") : 1;
    // An empty search text or a start past the end gives 0, and a start below 1 counts as 1. The
    // 0-based index plus one maps Qt's not-found -1 to 0.
    if (find.isEmpty() || start > in.size())
        return Value::of(qint64(0));
    return Value::of(qint64(in.indexOf(find, qMax<qint64>(start, 1) - 1, Qt::CaseInsensitive) + 1));
}

Value patIndex(const Args& a) {
    const QString pattern = a.text(0);
    const QString in = a.text(1);
    // The whole value must match the pattern before any start position is looked for.
    if (!likeMatches(pattern, in))
        return Value::of(qint64(0));
    qsizetype first = 0;
    while (first < pattern.size() && pattern[first] == u'%')
        ++first;
    // With no leading %, a full match can only begin at the first character.
    if (first == 0)
        return Value::of(qint64(1));
    // A pattern made only of % signs is refused instead of being given a position.
    if (first == pattern.size())
        refuseValue(QStringLiteral("PATINDEX('%1', …)").arg(pattern));
    const LikePattern rest(pattern.mid(first));
    // Gives the first position whose remainder matches the pattern after its leading % signs:
    // '%ab%' in 'xxab' tries 'xxab', then 'xab', then 'ab', giving 3.
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (rest.matches(in.mid(i)))
            return Value::of(qint64(i + 1));
    }
    return Value::of(qint64(0));
}

Value stuff(const Args& a) {
    const QString in = a.text(0);
    const qint64 start = a.integer(1, "STUFF");
    const qint64 length = a.integer(2, "STUFF");
    // A start outside 1..length or a negative length gives NULL. A NULL replacement deletes the
    // range, so STUFF('abcdef', 2, 3, 'X') gives 'aXef' and STUFF('abcdef', 2, 3, NULL) gives
    // 'aef'.
    if (start <= 0 || start > in.size() || length < 0)
        return {};
    const QString with = a[3].isNull() ? QString() : a.text(3);
    return Value::of(in.left(start - 1) + with + in.mid(start - 1 + length));
}

Value repeated(const QString& text, qint64 count, const QString& construct) {
    if (count < 0)
        return {};
    // The limit is checked by division, so the product never has to be formed. A three-character
    // text allows counts up to 1333 (3999 characters) and refuses 1334. An empty text stays empty
    // for any count that is not negative, and a negative count gives NULL.
    if (!text.isEmpty() && count > kLongestRepeat / text.size())
        refuseValue(construct);
    return Value::of(text.isEmpty() ? text : text.repeated(count));
}

Value replicate(const Args& a) {
    const qint64 n = a.integer(1, "REPLICATE");
    return repeated(a.text(0), n, QStringLiteral("REPLICATE(…, %1)").arg(n));
}

Value space(const Args& a) {
    const qint64 n = a.integer(0, "SPACE");
    return repeated(QStringLiteral(" "), n, QStringLiteral("SPACE(%1)").arg(n));
}

Value reverse(const Args& a) {
    QString t = a.text(0);
    std::reverse(t.begin(), t.end());
    return Value::of(t);
}

Value replace(const Args& a) {
    const QString find = a.text(1);
    QString in = a.text(0);
    return Value::of(find.isEmpty() ? in : in.replace(find, a.text(2), Qt::CaseInsensitive));
}

Value upper(const Args& a) {
    return Value::of(a.text(0).toUpper());
}

Value lower(const Args& a) {
    return Value::of(a.text(0).toLower());
}

// LTRIM, RTRIM and TRIM: blanks, or the characters of the second argument, off either end.
template <bool Leading, bool Trailing>
Value trimmed(const Args& a) {
    // Without a second argument only spaces are cut. Otherwise every character of the second text
    // is cut, in any order, so trimming 'x.ab.x' with '.x' gives 'ab'.
    const QString set = a.size() > 1 ? a.text(1) : QStringLiteral(" ");
    const QString t = a.text(0);
    qsizetype begin = 0, end = t.size();
    while (Leading && begin < end && set.contains(t[begin]))
        ++begin;
    // The trailing loop stops at begin, so a text made only of cut characters gives an empty
    // result.
    while (Trailing && end > begin && set.contains(t[end - 1]))
        --end;
    return Value::of(t.mid(begin, end - begin));
}

Value concat(const Args& a) {
    QString out;
    for (int i = 0; i < a.size(); ++i)
        out += a.text(i);
    return Value::of(out);
}

Value concatWs(const Args& a) {
    QStringList parts;
    // NULL arguments are skipped so that no doubled separator appears; the first argument is the
    // separator.
    for (int i = 1; i < a.size(); ++i) {
        if (!a[i].isNull())
            parts.append(a.text(i));
    }
    return Value::of(parts.join(a.text(0)));
}

Value str(const Args& a) {
    const auto number = convertTo(a[0], Target{Target::Type::Float});
    if (!number)
        throw FunctionError(QStringLiteral("STR: «%1» не число").arg(a.text(0)));
    // Length defaults to 10 and decimals to 0. Decimals above 16 become 16, while a length outside
    // 1..8000 or a negative decimal count is refused.
    const qint64 length = a.size() > 1 ? a.integer(1, "STR") : 10;
    const qint64 decimals = qMin<qint64>(a.size() > 2 ? a.integer(2, "STR") : 0, 16);
    if (length <= 0 || length > 8000 || decimals < 0)
        refuseValue(QStringLiteral("STR(…, %1, %2)").arg(length).arg(decimals));
    const double x = number->real;
    QString text = fixedText(x, int(decimals));
    // A text too long for the length first gives up decimals: STR(123.456, 5, 2) writes '123.46',
    // six characters, so it is rewritten with 5 - 3 - 1 = 1 decimal as '123.5'.
    if (text.size() > length) {
        const qsizetype whole = fixedText(x, 0).size();
        text = whole + 1 < length ? fixedText(x, int(length - whole - 1)) : fixedText(x, 0);
    }
    // If even the whole part does not fit, the field is filled with asterisks: STR(123456, 3)
    // gives '***'.
    if (text.size() > length)
        text = QString(length, u'*');
    return Value::of(text.rightJustified(length));
}

Value unicode(const Args& a) {
    const QString t = a.text(0);
    return t.isEmpty() ? Value() : Value::of(qint64(t.front().unicode()));
}

Value nchar(const Args& a) {
    const qint64 n = a.integer(0, "NCHAR");
    // Codes outside one UTF-16 unit give NULL, and a lone surrogate half is refused.
    if (n < 0 || n > 0xFFFF)
        return {};
    if (QChar::isSurrogate(char32_t(n)))
        refuseValue(QStringLiteral("NCHAR(%1)").arg(n));
    return Value::of(QString(QChar(char16_t(n))));
}

Value ascii(const Args& a) {
    const QString t = a.text(0);
    if (t.isEmpty())
        return {};
    // The first character is encoded to Windows-1251 and its byte is read unsigned, so Cyrillic
    // letters give codes above 127.
    return Value::of(qint64(quint8(text::toCp1251(QStringView(t).left(1)).at(0))));
}

Value charOf(const Args& a) {
    const qint64 n = a.integer(0, "CHAR");
    // Codes outside 0..255 give NULL; the byte is decoded as Windows-1251, the reverse of ASCII.
    if (n < 0 || n > 255)
        return {};
    return Value::of(text::fromCp1251(QByteArray(1, char(n))));
}

// FORMAT(value, format, culture, hint): a number, or a date (the hint tells a date from a text,
// which FORMAT does not take); en-US is the one culture.
Value format(const Args& a) {
    // A culture that is NULL or is not en-US (in any letter case) is refused rather than
    // formatted.
    if (a.size() > 2 && (a[2].isNull() || a.text(2).compare(u"en-US", Qt::CaseInsensitive) != 0))
        refuseValue(QStringLiteral("FORMAT(…, '%1', '%2')").arg(a.text(1), a.text(2)));
    std::optional<QString> out;
    if (a[0].isNumber()) {
        out = formatNumber(a[0], a.text(1));
    } else {
        const std::optional<DateTime> date = readDateTimeText(a[0].text);
        // A value that reads as a date is still refused when the fourth argument marks it as text.
        if (!date || (a.size() > 3 && TypeHint::read(a.text(3)).kind == TypeHint::Kind::Text))
            throw FunctionError(QStringLiteral("FORMAT: «%1» не дата и не число").arg(a.text(0)));
        out = formatDateTime(*date, a.text(1));
    }
    // When the formatter returns nothing, the result is NULL.
    return out ? Value::of(*out) : Value();
}

// The text SQL Server converts its argument to, with what the translation knows of its type.
Value textWithHint(const Args& a) {
    return Value::of(textOf(a[0], TypeHint::read(a.text(1))));
}

constexpr FunctionEntry kFunctions[] = {
    {"zur_len", 1, true, call<len, 1>},
    {"zur_datalength", 2, true, call<dataLength, 1>},
    {"zur_left", 2, true, call<left, 2>},
    {"zur_right", 2, true, call<right, 2>},
    {"zur_substring", 3, true, call<substring, 3>},
    {"zur_charindex", -1, true, call<charIndex, 3>},
    {"zur_patindex", 2, true, call<patIndex, 2>},
    {"zur_stuff", 4, true, call<stuff, 3>},
    {"zur_replicate", 2, true, call<replicate, 2>},
    {"zur_space", 1, true, call<space, 1>},
    {"zur_reverse", 1, true, call<reverse, 1>},
    {"zur_replace", 3, true, call<replace, 3>},
    {"zur_upper", 1, true, call<upper, 1>},
    {"zur_lower", 1, true, call<lower, 1>},
    {"zur_ltrim", -1, true, call<trimmed<true, false>, 2>},
    {"zur_rtrim", -1, true, call<trimmed<false, true>, 2>},
    {"zur_trim", -1, true, call<trimmed<true, true>, 2>},
    {"zur_concat", -1, true, call<concat, 0>},
    {"zur_concat_ws", -1, true, call<concatWs, 1>},
    {"zur_str", -1, true, call<str, 3>},
    {"zur_unicode", 1, true, call<unicode, 1>},
    {"zur_nchar", 1, true, call<nchar, 1>},
    {"zur_ascii", 1, true, call<ascii, 1>},
    {"zur_char", 1, true, call<charOf, 1>},
    {"zur_text", 2, true, call<textWithHint, 1>},
    {"zur_format", -1, false, call<format, 2>},
};

}  // namespace

// The array is constexpr with static storage, so the span stays valid for the life of the program.
std::span<const FunctionEntry> textFunctions() {
    return kFunctions;
}

}  // namespace zur::tsql
