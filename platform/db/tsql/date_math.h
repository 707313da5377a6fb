#pragma once
// Date arithmetic with SQL Server's meaning (us_english, DATEFIRST 7): DATEADD keeps a day that
// the target month lacks at that month's end, DATEDIFF counts the boundaries crossed rather than
// the time elapsed, weeks start on Sunday and 1 January is always in week 1.

#include <QString>
#include <optional>

#include "platform/db/tsql/date_text.h"

namespace zur::tsql {

enum class DatePart {
    Year,
    Quarter,
    Month,
    DayOfYear,
    Day,
    Week,
    Weekday,
    Hour,
    Minute,
    Second,
    IsoWeek,
};

// The part a T-SQL spelling names: the full name or an abbreviation ("dd", "mi", "isowk"), any
// letter case. The one-letter "w" (weekday) is left to the caller, since not every function
// takes it.
std::optional<DatePart> datePartOf(QStringView spelling);

// The full name, as the translated statements pass it to the functions.
QString datePartName(DatePart part);

// DATEADD; nothing when the result leaves the years 1 to 9999. Adding hours, minutes or
// seconds to a date alone gives a date and time.
std::optional<DateTime> dateAdd(DatePart part, qint64 number, const DateTime& date);

// DATEDIFF: the boundaries of `part` crossed from `start` to `end` (negative backwards).
qint64 dateDiff(DatePart part, const DateTime& start, const DateTime& end);

// DATEPART and DATENAME.
int datePart(DatePart part, const DateTime& date);
QString dateName(DatePart part, const DateTime& date);

// EOMONTH: the last day of the month `monthsToAdd` months after the month of `date`; an
// invalid date outside the years 1 to 9999.
QDate endOfMonth(QDate date, qint64 monthsToAdd);

// English month names as us_english writes them ("January"; `abbreviated`: "Jan").
QString monthName(int month, bool abbreviated = false);
QString weekdayName(int isoDayOfWeek, bool abbreviated = false);

}  // namespace zur::tsql
