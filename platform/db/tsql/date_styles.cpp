/*
 * Writes and reads dates in CONVERT's numbered styles, and rounds times to the precision of
 * datetime and smalldatetime. dateStyleText first tries the date-only styles through
 * dateOnlyStyle; an empty result sends it on to the styles that write a time. readDateStyle hands
 * the ISO-like and time styles to readDateTimeText. It reads the other styles with one regular
 * expression per base style from kInputShapes, followed by an optional clock. A style number of
 * 100 or more is the same base style with a four-digit year.
 */
#include "platform/db/tsql/date_styles.h"

#include <QRegularExpression>

#include "platform/db/tsql/date_math.h"
#include "platform/db/tsql/sql_value.h"

namespace zur::tsql {

namespace {

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
}

QString yearText(int year, bool century) {
    // Without the century only the last two digits are kept, so 2026 gives "26" and 2005 gives
    // "05"; with it the year is zero-padded to four digits.
    return century ? QStringLiteral("%1").arg(year, 4, 10, QChar(u'0')) : twoDigits(year % 100);
}

// "Jan  5 2026 12:00AM": month, day and hour padded with blanks.
QString defaultStyle(const DateTime& v) {
    // Midnight and noon both show as 12, so 00:05 is "12:05AM" and 13:40 is " 1:40PM", the hour
    // blank-padded to two places.
    const int hour = v.time.hour() % 12 == 0 ? 12 : v.time.hour() % 12;
    return QStringLiteral("%1 %2 %3 %4:%5%6")
        .arg(monthName(v.date.month(), true))
        .arg(v.date.day(), 2)
        .arg(yearText(v.date.year(), true))
        .arg(hour, 2)
        .arg(twoDigits(v.time.minute()))
        .arg(v.time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString clock(const DateTime& v) {
    return v.time.toString(QStringLiteral("hh:mm:ss"));
}

// The date styles: the base style (without century) and whether the style writes the century.
QString dateOnlyStyle(const DateTime& v, int base, bool century) {
    const QString y = yearText(v.date.year(), century);
    const QString m = twoDigits(v.date.month());
    const QString d = twoDigits(v.date.day());
    // Any base not listed gives an empty text, which dateStyleText takes as the sign to try the
    // styles that write a time.
    switch (base) {
        case 1:
            return m + u'/' + d + u'/' + y;
        case 2:
            return y + u'.' + m + u'.' + d;
        case 3:
            return d + u'/' + m + u'/' + y;
        case 4:
            return d + u'.' + m + u'.' + y;
        case 5:
            return d + u'-' + m + u'-' + y;
        case 6:
            return d + u' ' + monthName(v.date.month(), true) + u' ' + y;
        case 7:
            return monthName(v.date.month(), true) + u' ' + d + QStringLiteral(", ") + y;
        case 10:
            return m + u'-' + d + u'-' + y;
        case 11:
            return y + u'/' + m + u'/' + d;
        case 12:
            // No separators: 5 March 2026 gives "260305", or "20260305" with the century.
            return y + m + d;
        default:
            return {};
    }
}

// Day, month and year capture numbers of the shape of each style that `readDateStyle` reads.
struct InputShape {
    int base;
    const char* pattern;  // the date part; the time may follow
    int day, month, year;
};

// Capture numbers count only within the date pattern; the clock appended by readDateStyle adds
// captures 4 to 7. Styles 1 and 3 share a pattern and differ only in which capture is the day, so
// "03/05/2026" is 5 March in style 1 and 3 May in style 3.
constexpr InputShape kInputShapes[] = {
    {1, R"((\d{1,2})/(\d{1,2})/(\d{2}|\d{4}))", 2, 1, 3},
    {2, R"((\d{2}|\d{4})\.(\d{1,2})\.(\d{1,2}))", 3, 2, 1},
    {3, R"((\d{1,2})/(\d{1,2})/(\d{2}|\d{4}))", 1, 2, 3},
    {4, R"((\d{1,2})\.(\d{1,2})\.(\d{2}|\d{4}))", 1, 2, 3},
    {5, R"((\d{1,2})-(\d{1,2})-(\d{2}|\d{4}))", 1, 2, 3},
    {10, R"((\d{1,2})-(\d{1,2})-(\d{2}|\d{4}))", 2, 1, 3},
    {11, R"((\d{2}|\d{4})/(\d{1,2})/(\d{1,2}))", 3, 2, 1},
    {12, R"((\d{2}|\d{4})(\d{2})(\d{2}))", 3, 2, 1},
};

int fullYear(const QString& digits) {
    const int year = digits.toInt();
    if (digits.size() > 2)
        return year;
    // Only the digit count decides: "49" gives 2049, "50" gives 1950, and "1949" stays as written.
    return year < 50 ? 2000 + year : 1900 + year;
}

}  // namespace

bool isDateStyle(int style) {
    static const QList<int> styles = {0,   100, 1,   101, 2,   102, 3,  103, 4,  104, 5,
                                      105, 6,   106, 7,   107, 8,   24, 108, 10, 110, 11,
                                      111, 12,  112, 20,  120, 21,  25, 121, 23, 126};
    return styles.contains(style);
}

QString dateStyleText(const DateTime& value, int style) {
    if (style < 0)
        return value.dateOnly ? value.date.toString(QStringLiteral("yyyy-MM-dd"))
                              : defaultStyle(value);
    const bool century = style >= 100;
    // For example 103 is base 3 with a four-digit year ("dd/mm/yyyy"), while 3 writes "dd/mm/yy".
    const int base = century ? style - 100 : style;
    const QString date = dateOnlyStyle(value, base, century);
    if (!date.isEmpty())
        return date;
    // Style 23 has no base form in dateOnlyStyle yet writes a date alone, so it is taken before
    // date-only values are refused.
    if (style == 23)
        return value.date.toString(QStringLiteral("yyyy-MM-dd"));
    // Every style past this point writes a time, so a value of type date is refused here.
    if (value.dateOnly)
        refuseValue(QStringLiteral("CONVERT(…, %1) даты без времени").arg(style));
    const QString iso = value.date.toString(QStringLiteral("yyyy-MM-dd"));
    switch (style) {
        case 0:
        case 100:
            return defaultStyle(value);
        case 8:
        case 24:
        case 108:
            return clock(value);
        case 20:
        case 120:
            return iso + u' ' + clock(value);
        case 21:
        case 25:
        case 121:
            // Styles 21, 25 and 121 always write three fraction digits (".000" on a whole second);
            // 126 adds them only when they are nonzero.
            return iso + u' ' + clock(value) + value.time.toString(QStringLiteral(".zzz"));
        case 126:
            return iso + u'T' + clock(value) +
                   (value.time.msec() ? value.time.toString(QStringLiteral(".zzz")) : QString());
        default:
            refuseValue(QStringLiteral("CONVERT(…, %1)").arg(style));
    }
}

std::optional<DateTime> readDateStyle(const QString& text, int style) {
    const int base = style >= 100 ? style - 100 : style;
    // base == 8 covers 8 and 108; these styles' texts are the ISO, compact or time-alone forms
    // that readDateTimeText reads, so no style shape is checked for them.
    if (base == 8 || style == 24 || style == 20 || style == 21 || style == 25 || style == 23 ||
        style == 126) {
        return readDateTimeText(text);  // ISO shapes and a time alone
    }
    static const QString clockPart =
        QStringLiteral(R"((?: (\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,3})\d*)?)?)?$)");
    for (const InputShape& shape : kInputShapes) {
        if (shape.base != base)
            continue;
        // Only the first entry with this base is tried, because a mismatch returns nothing at
        // once; bases with no entry (0, 6, 7) end at the final nullopt.
        const QRegularExpression re(u'^' + QLatin1String(shape.pattern) + clockPart);
        const QRegularExpressionMatch m = re.match(text.trimmed());
        if (!m.hasMatch())
            return std::nullopt;
        // Without a clock, captures 4 to 6 are empty and toInt reads them as 0, so a date alone
        // gives midnight.
        const QDate date(fullYear(m.captured(shape.year)), m.captured(shape.month).toInt(),
                         m.captured(shape.day).toInt());
        const QString ms = m.captured(7);
        const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(),
                         ms.isEmpty() ? 0 : (ms + QStringLiteral("00")).left(3).toInt());
        if (!date.isValid() || !time.isValid())
            return std::nullopt;
        return DateTime{date, time, false};
    }
    return std::nullopt;
}

DateTime datetimePrecision(const DateTime& value) {
    DateTime out = value;
    // Rounds to the nearest 1/300 s tick and back to whole milliseconds: 12:00:00.005 gives
    // 12960002 ticks and 43200007 ms, that is .007.
    const qint64 ticks = (qint64(value.time.msecsSinceStartOfDay()) * 3 + 5) / 10;  // 1/300 s
    const qint64 msecs = (ticks * 10 + 1) / 3;
    // Rounding can reach a full day: 23:59:59.999 gives 25920000 ticks and 86400000 ms, which
    // becomes midnight of the next date.
    if (msecs >= 86400000) {
        out.date = out.date.addDays(1);
        out.time = QTime(0, 0);
    } else {
        out.time = QTime::fromMSecsSinceStartOfDay(int(msecs));
    }
    return out;
}

DateTime smalldatetimePrecision(const DateTime& value) {
    DateTime out = value;
    // Milliseconds past the whole minute; 29999 (29.999 s) is the first value rounded up.
    const int seconds = value.time.second() * 1000 + value.time.msec();
    out.time = QTime(value.time.hour(), value.time.minute());
    if (seconds >= 29999) {
        const qint64 minutes = out.time.msecsSinceStartOfDay() / 60000 + 1;
        // 23:59:30 rounds to minute 1440, which is carried into the next date's midnight.
        if (minutes == 24 * 60) {
            out.date = out.date.addDays(1);
            out.time = QTime(0, 0);
        } else {
            out.time = QTime(int(minutes / 60), int(minutes % 60));
        }
    }
    return out;
}

}  // namespace zur::tsql
