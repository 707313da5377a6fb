/*
 * Reads date texts in the shapes the tsql code accepts and writes the stored and display forms.
 * readDateTimeText tries, in order, the ISO and yyyymmdd shapes with an optional clock, a time
 * alone, and last the day-month-year shape of readDayMonthYear. It builds each value through
 * dateTimeOf, so a date or time that does not exist yields nothing. readStoredDate checks the
 * bytes of exactly the stored form, and dateFromDays turns a day count from 1 January 1900 into a
 * date and time.
 */
#include "platform/db/tsql/date_text.h"

#include <QRegularExpression>
#include <cmath>

namespace zur::tsql {

std::optional<DayMonthYear> readDayMonthYear(const QString& text) {
    static const QRegularExpression shape(
        QStringLiteral(R"(^(\d{1,2})\.(\d{1,2})\.(\d{4})(?: (\d{1,2}):(\d{2})(?::(\d{2}))?)?$)"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // QDate takes year, month and day, the reverse of the text's order; a missing seconds capture
    // reads as 0.
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    DayMonthYear out;
    // A text of the right shape naming a day that does not exist, such as "31.02.2024", still
    // returns a value, with valid false and value left default.
    out.valid = date.isValid() && time.isValid();
    if (out.valid)
        out.value = QDateTime(date, time);
    return out;
}

namespace {

// Milliseconds of the fraction digits after a decimal point ("5" is 500, "1234567" is 123).
int milliseconds(const QString& fraction) {
    // Extra digits are cut, not rounded: "1239" is 123.
    return fraction.isEmpty() ? 0 : (fraction + QStringLiteral("00")).left(3).toInt();
}

std::optional<DateTime> dateTimeOf(int year, int month, int day, const QStringList& clock,
                                   bool dateOnly) {
    const QDate date(year, month, day);
    // Clock entries absent from the list come back from value() as empty strings and so as 0,
    // which makes a date alone midnight.
    const QTime time(clock.value(0).toInt(), clock.value(1).toInt(), clock.value(2).toInt(),
                     milliseconds(clock.value(3)));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return DateTime{date, time, dateOnly};
}

// " hh:mm[:ss[.fffffff]]" or "Thh:mm..." after a date; the captures of kClock.
const QString kClock = QStringLiteral(R"((?:[ T](\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d+))?)?)?)");

}  // namespace

std::optional<DateTime> readDateTimeText(const QString& text) {
    // kClock adds captures 4 to 7 after the three date captures, which is why the loop passes 4 to
    // 7 as the clock.
    static const QRegularExpression iso(QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2}))") + kClock +
                                        u'$');
    static const QRegularExpression compact(QStringLiteral(R"(^(\d{4})(\d{2})(\d{2}))") + kClock +
                                            u'$');
    static const QRegularExpression clockAlone(
        QStringLiteral(R"(^(\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d+))?)?$)"));
    const QString trimmed = text.trimmed();
    for (const QRegularExpression* shape : {&iso, &compact}) {
        const QRegularExpressionMatch m = shape->match(trimmed);
        if (m.hasMatch()) {
            // Only a date with no clock at all (capture 4 empty) is marked dateOnly; "2024-03-05
            // 00:00" is not.
            return dateTimeOf(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                              {m.captured(4), m.captured(5), m.captured(6), m.captured(7)},
                              m.captured(4).isEmpty());
        }
    }
    const QRegularExpressionMatch m = clockAlone.match(trimmed);
    if (m.hasMatch()) {
        return dateTimeOf(1900, 1, 1, {m.captured(1), m.captured(2), m.captured(3), m.captured(4)},
                          false);
    }
    // The day-month-year shape reads no fraction of a second, so "05.03.2024 14:40:11.5" gives
    // nothing.
    const auto dmy = readDayMonthYear(trimmed);
    // An impossible day-month-year date (valid false) gives nothing here, like any other
    // unreadable text.
    if (dmy && dmy->valid)
        return DateTime{dmy->value.date(), dmy->value.time(), false};
    return std::nullopt;
}

namespace {

// The number the digits text[from, from + count) write.
int digitsAt(std::string_view text, size_t from, size_t count) {
    int value = 0;
    for (size_t i = from; i < from + count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

}  // namespace

std::optional<QDate> readStoredDate(std::string_view utf8) {
    constexpr std::string_view kDateShape = "0000-00-00";
    constexpr std::string_view kDateTimeShape = "0000-00-00 00:00:00";
    if (utf8.size() != kDateShape.size() && utf8.size() != kDateTimeShape.size())
        return std::nullopt;
    for (size_t i = 0; i < utf8.size(); ++i) {  // digits where the shape has 0, else its separator
        const bool digit = utf8[i] >= '0' && utf8[i] <= '9';
        // For a 10-byte text the loop only reaches the date prefix of kDateTimeShape, which equals
        // kDateShape.
        if (digit != (kDateTimeShape[i] == '0') || (!digit && utf8[i] != kDateTimeShape[i]))
            return std::nullopt;
    }
    const int year = digitsAt(utf8, 0, 4);
    const int month = digitsAt(utf8, 5, 2);
    const int day = digitsAt(utf8, 8, 2);
    if (!QDate::isValid(year, month, day))
        return std::nullopt;
    // The time is only checked, not returned: "2024-03-05 24:00:00" gives nothing because QTime
    // rejects hour 24.
    if (utf8.size() == kDateTimeShape.size() &&
        !QTime::isValid(digitsAt(utf8, 11, 2), digitsAt(utf8, 14, 2), digitsAt(utf8, 17, 2)))
        return std::nullopt;
    return QDate(year, month, day);
}

std::optional<DateTime> dateFromDays(double days) {
    if (!std::isfinite(days) || std::fabs(days) > 3e6)
        return std::nullopt;
    // floor keeps the fraction nonnegative for negative counts: -0.25 gives whole -1 and 18:00,
    // that is 31 December 1899 at 18:00.
    const double whole = std::floor(days);
    // Rounding may reach a whole 86400000 ms: 0.9999999999 does, and the division below carries it
    // into 2 January 1900 while the remainder leaves midnight.
    const qint64 msecs = std::llround((days - whole) * 86400000.0);
    DateTime d;
    d.date = QDate(1900, 1, 1).addDays(qint64(whole) + msecs / 86400000);
    d.time = QTime::fromMSecsSinceStartOfDay(int(msecs % 86400000));
    return d;
}

QString storedDateText(const QDateTime& value) {
    return value.toString(QLatin1String(kStoredDateFormat));
}

QString dateTimeText(const DateTime& value) {
    if (value.dateOnly)
        return value.date.toString(QStringLiteral("yyyy-MM-dd"));
    const QString text = value.date.toString(QStringLiteral("yyyy-MM-dd ")) +
                         value.time.toString(QStringLiteral("hh:mm:ss"));
    // Milliseconds are written only when nonzero.
    return value.time.msec() == 0 ? text : text + value.time.toString(QStringLiteral(".zzz"));
}

}  // namespace zur::tsql
