#pragma once
// Numbers written as SQL Server writes them. Rounding reads a double at 15 significant digits
// (as the server's .NET formatting does), so that 123.9995 rounds as the decimal it was typed as,
// and rounds half away from zero.

#include <QString>

namespace zur::tsql {

// `value` rounded (or, with `truncate`, cut) to `decimals` places; a negative count rounds to
// the left of the point. The text has max(decimals, 0) decimals and no grouping: "-1234.50".
QString fixedText(double value, int decimals, bool truncate = false);

// The number `fixedText` writes.
double roundedValue(double value, int decimals, bool truncate = false);

// The digits before the point of `fixedText(value, 0)` without the sign ("0" counts one).
int integerDigits(double value);

// A float converted to text with the default style 0: at most six significant digits, in
// scientific notation ("1.9e+006") from a million up and below 0.0001.
QString floatText(double value);

// Digits grouped by three with `separator`: "1234567" -> "1,234,567" (no sign, no point).
QString groupedDigits(const QString& digits, QChar separator = u',');

}  // namespace zur::tsql
