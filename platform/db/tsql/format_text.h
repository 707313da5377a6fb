#pragma once
// FORMAT as SQL Server runs it through .NET, with the en-US culture of a us_english session:
// the standard date formats (d D f F g G m M s t T u y Y) and the custom ones (dd.MM.yyyy,
// HH:mm, MMMM...), the standard numeric formats N, F and D and custom ones built of 0, #, one
// point, grouping commas and literal characters.

#include <QString>
#include <optional>

#include "platform/db/tsql/date_text.h"
#include "platform/db/tsql/sql_value.h"

namespace zur::tsql {

// Nothing where .NET rejects the format (FORMAT then gives NULL). Refuses (FunctionError) the
// formats the embedded database does not write.
std::optional<QString> formatDateTime(const DateTime& value, const QString& format);
std::optional<QString> formatNumber(const Value& number, const QString& format);

}  // namespace zur::tsql
