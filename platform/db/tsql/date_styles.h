#pragma once
// The date and time styles of CONVERT, and the precision of the datetime types.

#include <QString>
#include <optional>

#include "platform/db/tsql/date_text.h"

namespace zur::tsql {

// The styles written and read: 0/100 (what CAST writes for a date and time), 1-7 and 101-107,
// 8/24/108, 10-12 and 110-112, 20/120, 21/25/121, 23 and 126.
bool isDateStyle(int style);

// `value` written in `style`; -1 is CAST's default (style 0, or yyyy-mm-dd for a date alone).
// A date alone in a style that writes a time is refused.
QString dateStyleText(const DateTime& value, int style);

// `text` read in the shape of `style` (CONVERT to a date type), optionally followed by a time;
// nothing when it is not in that shape. Two-digit years 50-99 are 1950-1999, 00-49 2000-2049.
std::optional<DateTime> readDateStyle(const QString& text, int style);

// A datetime keeps the time to 1/300 of a second, a smalldatetime to the minute (30 seconds
// round up); the date part stays.
DateTime datetimePrecision(const DateTime& value);
DateTime smalldatetimePrecision(const DateTime& value);

}  // namespace zur::tsql
