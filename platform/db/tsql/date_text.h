#pragma once
// Date texts: the one stored form "yyyy-MM-dd hh:mm:ss" and the day-month-year form that
// statements and users write ("5.3.2024", "05.03.2024 14:40:11").

#include <QDateTime>
#include <optional>
#include <string_view>

namespace zur::tsql {

inline constexpr const char* kStoredDateFormat = "yyyy-MM-dd hh:mm:ss";

// Reads a day-month-year text, optionally followed by " hh:mm" or " hh:mm:ss". Returns nothing
// for any other shape; `valid` tells whether the calendar date exists.
struct DayMonthYear {
    QDateTime value;
    bool valid = false;
};
std::optional<DayMonthYear> readDayMonthYear(const QString& text);

// A date and time as the date functions see it. A value of type date (the functions that give
// a date alone) is written without its time.
struct DateTime {
    QDate date;
    QTime time = QTime(0, 0);
    bool dateOnly = false;
};

// Reads the stored form (also date-only, with a 'T' or with fractions of a second, kept to the
// millisecond), yyyymmdd with an optional time, the day-month-year form, or a time alone (on
// 1 January 1900, as SQL Server reads it). Nothing for any other text or a date that does not
// exist.
std::optional<DateTime> readDateTimeText(const QString& text);

// The date and time `days` days after 1 January 1900 (a fraction is the time of day), as SQL
// Server reads a number as a datetime; nothing far outside the years 1 to 9999.
std::optional<DateTime> dateFromDays(double days);

// The calendar date of a text exactly in the stored form, date-only or with hh:mm:ss, read
// straight from its UTF-8 bytes; nothing for any other text (readDateTimeText reads the others).
std::optional<QDate> readStoredDate(std::string_view utf8);

QString storedDateText(const QDateTime& value);

// "yyyy-MM-dd" for a date alone, else the stored form with ".zzz" when there are milliseconds.
QString dateTimeText(const DateTime& value);

}  // namespace zur::tsql
