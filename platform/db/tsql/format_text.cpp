/*
 * Implements FORMAT for dates and numbers with en-US patterns in the .NET style. A one-letter date
 * format is expanded into a custom pattern by standardDatePattern. Every custom date pattern is
 * walked by customDate, which hands runs of field letters to dateField and copies quoted, escaped
 * and other characters. Numbers take either a standard letter with optional digits or a custom
 * pattern that readNumberPattern splits into prefix, integer, fraction and suffix for
 * customNumber. Unsupported pieces are refused through refuseFormat, while an unknown standard
 * letter, an unclosed quote or more than seven f give nothing.
 */
#include "platform/db/tsql/format_text.h"

#include <QRegularExpression>
#include <cmath>

#include "platform/db/tsql/date_math.h"
#include "platform/db/tsql/number_text.h"

namespace zur::tsql {

namespace {

[[noreturn]] void refuseFormat(const QString& format) {
    refuseValue(QStringLiteral("FORMAT(…, '%1')").arg(format));
}

QString padded(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QChar(u'0'));
}

// The en-US pattern of a standard date format; empty for a letter that is none.
QString standardDatePattern(QChar letter, const QString& format) {
    switch (letter.unicode()) {
        case u'd':
            return QStringLiteral("M/d/yyyy");
        case u'D':
            return QStringLiteral("dddd, MMMM d, yyyy");
        case u'f':
            return QStringLiteral("dddd, MMMM d, yyyy h:mm tt");
        case u'F':
            return QStringLiteral("dddd, MMMM d, yyyy h:mm:ss tt");
        case u'g':
            return QStringLiteral("M/d/yyyy h:mm tt");
        case u'G':
            return QStringLiteral("M/d/yyyy h:mm:ss tt");
        case u'm':
        case u'M':
            return QStringLiteral("MMMM d");
        case u's':
            // customDate copies quoted pieces as they stand, so these separators stay literal.
            return QStringLiteral("yyyy'-'MM'-'dd'T'HH':'mm':'ss");
        case u't':
            return QStringLiteral("h:mm tt");
        case u'T':
            return QStringLiteral("h:mm:ss tt");
        case u'u':
            return QStringLiteral("yyyy'-'MM'-'dd HH':'mm':'ss'Z'");
        case u'y':
        case u'Y':
            return QStringLiteral("MMMM yyyy");
        case u'o':
        case u'O':
        case u'r':
        case u'R':
        case u'U':
            refuseFormat(format);
        default:
            return {};
    }
}

// One letter of a custom date format repeated `run` times.
QString dateField(QChar letter, int run, const DateTime& v, const QString& format) {
    const int hour12 = v.time.hour() % 12 == 0 ? 12 : v.time.hour() % 12;
    // Hour, minute and second fields never exceed two digits, so "hhh" writes like "hh".
    const int width = qMin(run, 2);
    switch (letter.unicode()) {
        case u'd':
            // "d" writes 5, "dd" 05, "ddd" the abbreviated weekday name, and four or more the full
            // name; M works the same with month names.
            return run <= 2 ? padded(v.date.day(), run) : weekdayName(v.date.dayOfWeek(), run == 3);
        case u'M':
            return run <= 2 ? padded(v.date.month(), run) : monthName(v.date.month(), run == 3);
        case u'y':
            // "y" drops the century without padding (2006 gives "6"), "yy" gives "06", and three
            // or more pad the whole year to the run, so "yyyyy" gives "02006".
            return run <= 2 ? padded(v.date.year() % 100, run) : padded(v.date.year(), run);
        case u'h':
            return padded(hour12, width);
        case u'H':
            return padded(v.time.hour(), width);
        case u'm':
            return padded(v.time.minute(), width);
        case u's':
            return padded(v.time.second(), width);
        case u'f':
            // Milliseconds are scaled to seven digits and cut to the run: 123 ms gives "1230000",
            // so "ff" writes "12".
            return padded(v.time.msec() * 10000, 7).left(run);
        case u't':
            // "t" writes only "A" or "P".
            return (v.time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM")).left(width);
        default:
            refuseFormat(format);
    }
}

std::optional<QString> customDate(const QString& pattern, const DateTime& v,
                                  const QString& format) {
    static const QString fields = QStringLiteral("dMyhHmsft");
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        qsizetype run = 1;
        // A field's meaning depends on how often its letter repeats, so the whole run is counted
        // first.
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        if (fields.contains(c)) {
            if (c == u'f' && run > 7)
                return std::nullopt;
            out += dateField(c, int(run), v, format);
            i += run;
        } else if (c == u'\'' || c == u'"') {
            // Text between matching quotes is copied without interpretation; a quote with no
            // closing match gives nothing.
            const qsizetype close = pattern.indexOf(c, i + 1);
            if (close < 0)
                return std::nullopt;
            out += pattern.mid(i + 1, close - i - 1);
            i = close + 1;
        } else if (c == u'\\' || c == u'%') {
            // A trailing backslash or % gives nothing.
            if (i + 1 >= pattern.size())
                return std::nullopt;
            if (c == u'\\')
                out += pattern[i + 1];
            i += c == u'\\' ? 2 : 1;
        } else if (c == u'g' || c == u'K' || c == u'z' || c == u'F') {
            refuseFormat(format);
        } else {
            // Any other character, such as '/', ':' or a space, is copied as it is.
            out += c;
            ++i;
        }
    }
    return out;
}

// A custom numeric format: [literals] integer placeholders [. fraction placeholders] [literals].
struct NumberPattern {
    QString prefix, suffix;
    QString integer;  // placeholders and literals between them
    QString fraction;
    bool grouping = false;
};

std::optional<NumberPattern> readNumberPattern(const QString& format) {
    static const QRegularExpression shape(
        QStringLiteral(R"(^([^0#.,]*)([0#][0#,]*|)(?:\.([0#]*))?([^0#.,]*)$)"));
    static const QRegularExpression literalsBetween(QStringLiteral(R"(^[0#][^.]*[0#]$)"));
    // Percent, sections, quoting, escapes, per-mille and exponents are refused before any parsing.
    if (format.contains(u'%') || format.contains(u';') || format.contains(u'\'') ||
        format.contains(u'"') || format.contains(u'\\') || format.contains(u'‰') ||
        format.contains(QRegularExpression(QStringLiteral("[eE][0+-]"))))
        refuseFormat(format);
    QRegularExpressionMatch m = shape.match(format);
    NumberPattern p;
    if (m.hasMatch()) {
        p.prefix = m.captured(1);
        p.integer = m.captured(2);
        p.fraction = m.captured(3);
        p.suffix = m.captured(4);
        if (p.integer.endsWith(u','))
            refuseFormat(format);  // a comma before the point divides by a thousand
        // A comma's position is dropped once grouping is on, so "#,##0" and "##,#0" group alike.
        p.grouping = p.integer.contains(u',');
        p.integer.remove(u',');
        return p;
    }
    // Literals between the placeholders of the integer part ("###-##-####"), no grouping.
    static const QRegularExpression spread(
        QStringLiteral(R"(^([^0#.,]*)([0#][^.,]*[0#])(?:\.([0#]*))?([^0#.,]*)$)"));
    m = spread.match(format);
    if (!m.hasMatch())
        refuseFormat(format);
    p.prefix = m.captured(1);
    p.integer = m.captured(2);
    p.fraction = m.captured(3);
    p.suffix = m.captured(4);
    return p;
}

QString customNumber(double value, const NumberPattern& p) {
    const int fractionPlaces = int(p.fraction.size());
    // Only the magnitude is written here; the sign is added at the end.
    const QString fixed = fixedText(std::fabs(value), fractionPlaces);
    QString whole = fixed.section(u'.', 0, 0);
    QString fraction = fixed.section(u'.', 1);
    // Trailing zeros are trimmed down to the last '0' placeholder of the fraction: with ".0#",
    // 1.50 gives "1.5" and 1.00 gives "1.0".
    const qsizetype leastFraction = p.fraction.lastIndexOf(u'0') + 1;
    while (fraction.size() > leastFraction && fraction.endsWith(u'0'))
        fraction.chop(1);
    // A zero integer part is cleared so that '#' placeholders show nothing: "#.00" writes 0.5 as
    // ".50".
    if (whole == u"0")
        whole.clear();
    const QStringView places = p.integer;
    qsizetype placeholders = 0, firstZero = -1;
    for (const QChar c : places) {
        if (c == u'0' && firstZero < 0)
            firstZero = placeholders;
        if (c == u'0' || c == u'#')
            ++placeholders;
    }
    // Digits are zero-padded to the number of placeholders from the first '0' onward: with "#00",
    // 7 becomes "07" and 0 becomes "00".
    if (firstZero >= 0 && whole.size() < placeholders - firstZero)
        whole = whole.rightJustified(placeholders - firstZero, u'0');
    QString integer;
    if (p.grouping) {
        integer = groupedDigits(whole);
    } else {
        qsizetype next = whole.size();
        qsizetype seen = 0;
        // Placeholders are filled from the right, one digit each, and the leftmost takes all
        // remaining digits; literals stay where they stand. With "###-##-####", 123456789 gives
        // "123-45-6789" and 1234567891 gives "1234-56-7891".
        for (qsizetype i = places.size() - 1; i >= 0; --i) {
            if (places[i] != u'0' && places[i] != u'#') {
                integer.prepend(places[i]);
                continue;
            }
            ++seen;
            const qsizetype take = seen == placeholders ? next : qMin<qsizetype>(next, 1);
            integer.prepend(whole.mid(next - take, take));
            next -= take;
        }
    }
    // A value whose shown digits are all zero gets no minus sign: -0.001 with "0.00" writes
    // "0.00".
    const bool negative =
        value < 0 && (whole.count(u'0') != whole.size() || fraction.count(u'0') != fraction.size());
    // The minus sign goes before the prefix.
    return (negative ? QStringLiteral("-") : QString()) + p.prefix + integer +
           (fraction.isEmpty() ? QString() : u'.' + fraction) + p.suffix;
}

}  // namespace

std::optional<QString> formatDateTime(const DateTime& value, const QString& format) {
    // A one-letter format is a standard one; an unknown letter gives nothing instead of being read
    // as a custom field.
    if (format.size() == 1) {
        const QString pattern = standardDatePattern(format.front(), format);
        if (pattern.isEmpty())
            return std::nullopt;
        return customDate(pattern, value, format);
    }
    return customDate(format, value, format);
}

std::optional<QString> formatNumber(const Value& number, const QString& format) {
    // A letter with up to two digits, in either case: "n2" is read as "N2".
    static const QRegularExpression standard(QStringLiteral(R"(^([A-Za-z])(\d{0,2})$)"));
    const QRegularExpressionMatch m = standard.match(format);
    if (m.hasMatch()) {
        const QChar letter = m.captured(1).front().toUpper();
        const bool precise = !m.captured(2).isEmpty();
        const int digits = m.captured(2).toInt();
        const double v = number.number();
        const QString sign = v < 0 ? QStringLiteral("-") : QString();
        if (letter == u'D') {
            // D takes only integer values; any other value gives nothing.
            if (number.type != Value::Type::Integer)
                return std::nullopt;
            // The digit count zero-pads the magnitude, with the sign in front: -42 with "D5" gives
            // "-00042".
            return sign + QString::number(std::llabs(number.integer)).rightJustified(digits, u'0');
        }
        if (letter == u'N' || letter == u'F') {
            // Without digits, N and F keep two decimals; "N0" keeps none.
            const QString fixed = fixedText(v, precise ? digits : 2);
            if (letter == u'F')
                return fixed;
            const QString magnitude = fixed.startsWith(u'-') ? fixed.mid(1) : fixed;
            // Only the digits before the point are grouped; the sign and the fraction are put back
            // around them.
            const qsizetype point = magnitude.indexOf(u'.');
            return (fixed.startsWith(u'-') ? QStringLiteral("-") : QString()) +
                   groupedDigits(magnitude.left(point < 0 ? magnitude.size() : point)) +
                   (point < 0 ? QString() : magnitude.mid(point));
        }
        // These standard letters are refused; any other letter gives nothing.
        if (QStringLiteral("CEGPRX").contains(letter))
            refuseFormat(format);
        return std::nullopt;
    }
    const std::optional<NumberPattern> pattern = readNumberPattern(format);
    // readNumberPattern refuses a format instead of returning nothing, so the optional is always
    // set here.
    return customNumber(number.number(), *pattern);
}

}  // namespace zur::tsql
