/*
 * Does T-SQL date arithmetic on DateTime values: part names, DATEADD, DATEDIFF, DATEPART, DATENAME
 * and EOMONTH. Dates are handled as Julian day numbers, and times as milliseconds counted from
 * that day's start. Each result that could leave years 1 to 9999 is checked. In weeks and weekdays
 * Sunday comes first, as in SQL Server's default, while ISO weeks come from QDate.
 */
#include "platform/db/tsql/date_math.h"

#include <array>

namespace zur::tsql {

namespace {

struct Spelling {
    const char* text;
    DatePart part;
};

// Searched in order for the first spelling equal to the input, ignoring case.
constexpr Spelling kSpellings[] = {
    {"year", DatePart::Year},
    {"yy", DatePart::Year},
    {"yyyy", DatePart::Year},
    {"quarter", DatePart::Quarter},
    {"qq", DatePart::Quarter},
    {"q", DatePart::Quarter},
    {"month", DatePart::Month},
    {"mm", DatePart::Month},
    {"m", DatePart::Month},
    {"dayofyear", DatePart::DayOfYear},
    {"dy", DatePart::DayOfYear},
    {"y", DatePart::DayOfYear},
    {"day", DatePart::Day},
    {"dd", DatePart::Day},
    {"d", DatePart::Day},
    {"week", DatePart::Week},
    {"wk", DatePart::Week},
    {"ww", DatePart::Week},
    {"weekday", DatePart::Weekday},
    {"dw", DatePart::Weekday},
    {"hour", DatePart::Hour},
    {"hh", DatePart::Hour},
    {"minute", DatePart::Minute},
    {"mi", DatePart::Minute},
    {"n", DatePart::Minute},
    {"second", DatePart::Second},
    {"ss", DatePart::Second},
    {"s", DatePart::Second},
    {"iso_week", DatePart::IsoWeek},
    {"isowk", DatePart::IsoWeek},
    {"isoww", DatePart::IsoWeek},
};

// Indexed by the DatePart's underlying value, so this order must follow the enum's order.
constexpr std::array<const char*, 11> kNames = {"year",   "quarter", "month",   "dayofyear",
                                                "day",    "week",    "weekday", "hour",
                                                "minute", "second",  "iso_week"};

constexpr qint64 kMsecsPerDay = 86400000;

// Milliseconds from the start of the Julian day count: hours, minutes and seconds added this
// way need no time zone.
qint64 msecsOf(const DateTime& d) {
    return d.date.toJulianDay() * kMsecsPerDay + d.time.msecsSinceStartOfDay();
}

std::optional<DateTime> fromMsecs(qint64 msecs) {
    // Rounds toward negative infinity so the time of day is never negative. For -1 ms the day is
    // -1 and the time 86399999 ms, one millisecond before midnight.
    const qint64 day = msecs >= 0 ? msecs / kMsecsPerDay : -((-msecs - 1) / kMsecsPerDay) - 1;
    DateTime out;
    out.date = QDate::fromJulianDay(day);
    out.time = QTime::fromMSecsSinceStartOfDay(int(msecs - day * kMsecsPerDay));
    if (!out.date.isValid() || out.date.year() < 1 || out.date.year() > 9999)
        return std::nullopt;
    return out;
}

std::optional<DateTime> addMonths(const DateTime& d, qint64 months) {
    const qint64 total = qint64(d.date.year()) * 12 + (d.date.month() - 1) + months;
    // A total below 12 would be year 0. Months are counted from year 0, so 2021-03 gives
    // 2021*12+2.
    if (total < 12 || total >= 10000 * 12)
        return std::nullopt;
    const int year = int(total / 12);
    const int month = int(total % 12) + 1;
    // The day is clamped to the new month's length, so January 31 plus one month gives February
    // 28, or February 29 in a leap year.
    const int day = qMin(d.date.day(), QDate(year, month, 1).daysInMonth());
    DateTime out = d;
    out.date = QDate(year, month, day);
    return out;
}

std::optional<DateTime> addDays(const DateTime& d, qint64 days) {
    const qint64 day = d.date.toJulianDay() + days;
    const QDate date = QDate::fromJulianDay(day);
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return std::nullopt;
    DateTime out = d;
    out.date = date;
    return out;
}

// The Julian day of the Sunday that starts the week of `date`.
qint64 sundayOf(QDate date) {
    // QDate numbers Monday 1 to Sunday 7; taking it modulo 7 makes Sunday 0, so a Sunday gives its
    // own day.
    return date.toJulianDay() - date.dayOfWeek() % 7;
}

}  // namespace

std::optional<DatePart> datePartOf(QStringView spelling) {
    for (const Spelling& s : kSpellings) {
        if (spelling.compare(QLatin1String(s.text), Qt::CaseInsensitive) == 0)
            return s.part;
    }
    return std::nullopt;
}

QString datePartName(DatePart part) {
    return QLatin1String(kNames[size_t(part)]);
}

// Day, day of year and weekday all add days. ISO_WEEK has no addition and gives nothing.
std::optional<DateTime> dateAdd(DatePart part, qint64 number, const DateTime& date) {
    switch (part) {
        case DatePart::Year:
            return addMonths(date, number * 12);
        case DatePart::Quarter:
            return addMonths(date, number * 3);
        case DatePart::Month:
            return addMonths(date, number);
        case DatePart::DayOfYear:
        case DatePart::Day:
        case DatePart::Weekday:
            return addDays(date, number);
        case DatePart::Week:
            return addDays(date, number * 7);
        case DatePart::Hour:
            return fromMsecs(msecsOf(date) + number * 3600000);
        case DatePart::Minute:
            return fromMsecs(msecsOf(date) + number * 60000);
        case DatePart::Second:
            return fromMsecs(msecsOf(date) + number * 1000);
        case DatePart::IsoWeek:
            break;
    }
    return std::nullopt;
}

// Counts the boundaries crossed, not the time that passed: 2020-12-31 23:59 to 2021-01-01 00:00
// gives 1 year, 1 day and 1 hour. Hours, minutes and seconds build on each other, each one adding
// only its own field's difference.
qint64 dateDiff(DatePart part, const DateTime& start, const DateTime& end) {
    const QDate a = start.date;
    const QDate b = end.date;
    const qint64 days = b.toJulianDay() - a.toJulianDay();
    const qint64 hours = days * 24 + (end.time.hour() - start.time.hour());
    const qint64 minutes = hours * 60 + (end.time.minute() - start.time.minute());
    switch (part) {
        case DatePart::Year:
            return b.year() - a.year();
        case DatePart::Quarter:
            return (qint64(b.year()) * 4 + (b.month() - 1) / 3) -
                   (qint64(a.year()) * 4 + (a.month() - 1) / 3);
        case DatePart::Month:
            return (qint64(b.year()) * 12 + b.month()) - (qint64(a.year()) * 12 + a.month());
        case DatePart::Week:
            // Both dates are moved back to their Sundays, so the result counts the Sundays passed.
            return (sundayOf(b) - sundayOf(a)) / 7;
        case DatePart::Hour:
            return hours;
        case DatePart::Minute:
            return minutes;
        case DatePart::Second:
            return minutes * 60 + (end.time.second() - start.time.second());
        default:
            // Day, day of year, weekday and ISO week all give the difference in days.
            return days;
    }
}

int datePart(DatePart part, const DateTime& date) {
    const QDate d = date.date;
    switch (part) {
        case DatePart::Year:
            return d.year();
        case DatePart::Quarter:
            return (d.month() - 1) / 3 + 1;
        case DatePart::Month:
            return d.month();
        case DatePart::DayOfYear:
            return d.dayOfYear();
        case DatePart::Day:
            return d.day();
        case DatePart::Week:
            // Moves the day of the year by the weekday of January 1, counting Sunday as 0. If
            // January 1 is a Saturday (6), it is week 1, and Sunday January 2 gives (1+6)/7+1 = 2.
            return (d.dayOfYear() - 1 + QDate(d.year(), 1, 1).dayOfWeek() % 7) / 7 + 1;
        case DatePart::Weekday:
            // Sunday gives 1, Monday 2 and Saturday 7.
            return d.dayOfWeek() % 7 + 1;
        case DatePart::Hour:
            return date.time.hour();
        case DatePart::Minute:
            return date.time.minute();
        case DatePart::Second:
            return date.time.second();
        case DatePart::IsoWeek:
            return d.weekNumber();
    }
    return 0;
}

// Months and weekdays are named in English; every other part is given as its number.
QString dateName(DatePart part, const DateTime& date) {
    if (part == DatePart::Month)
        return monthName(date.date.month());
    if (part == DatePart::Weekday)
        return weekdayName(date.date.dayOfWeek());
    return QString::number(datePart(part, date));
}

QDate endOfMonth(QDate date, qint64 monthsToAdd) {
    // Starting from the first of the month keeps addMonths from clamping the day. A result outside
    // years 1 to 9999 gives an invalid QDate.
    const auto first = addMonths(DateTime{QDate(date.year(), date.month(), 1)}, monthsToAdd);
    if (!first)
        return {};
    return QDate(first->date.year(), first->date.month(), first->date.daysInMonth());
}

QString monthName(int month, bool abbreviated) {
    static const char* const names[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
    // `month` must be in 1 to 12; the short form is the first three letters, such as "Jan".
    const QString name = QLatin1String(names[month - 1]);
    return abbreviated ? name.left(3) : name;
}

QString weekdayName(int isoDayOfWeek, bool abbreviated) {
    static const char* const names[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                        "Friday", "Saturday", "Sunday"};
    // Takes QDate's numbering of the weekday, Monday 1 to Sunday 7, not the Sunday-first value
    // that datePart gives.
    const QString name = QLatin1String(names[isoDayOfWeek - 1]);
    return abbreviated ? name.left(3) : name;
}

}  // namespace zur::tsql
