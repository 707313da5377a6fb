#pragma once
// What the translation knows of the columns of the database by their names: SQLite keeps no type
// the rules could ask for, and T-SQL gives '+' and the conversions a meaning by the operands'
// types.

#include <QString>

namespace zur::tsql {

enum class ValueKind { Unknown, Text, Number, Date };

// The kind of the column `name` (without brackets, any letter case); Unknown for a name that is
// no column of the database, or whose type varies between tables.
ValueKind columnKind(const QString& name);

// True for the columns that hold whole numbers wherever they occur: the order number p104 and
// the keys (id_...). A view shows p104 as the text of a number, never longer than eleven
// characters.
bool holdsWholeNumbers(const QString& name);

}  // namespace zur::tsql
