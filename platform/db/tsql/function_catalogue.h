#pragma once
// The T-SQL functions the translation knows, with the SQLite function each becomes. A name
// followed by a bracket that is not here is refused: passed on, SQLite would run a function of
// its own under that name, or none.

#include <QString>

#include "platform/db/tsql/column_kinds.h"

namespace zur::tsql {

struct FunctionInfo {
    // How the call is written out.
    enum class Shape {
        Same,      // a function of SQLite (or registered under the name) of the same meaning
        Plain,     // a registered function; the arguments by their `places`
        DatePart,  // a date part first, then the arguments by their `places`
        Special,   // a shape of its own (CAST, CONVERT, IIF, TRIM, ROUND...)
    };
    const char* name;  // T-SQL, upper case
    int leastArguments;
    int mostArguments;  // -1: no limit
    Shape shape;
    const char* target;  // the SQLite function; nullptr: the name as written
    ValueKind result;
    // One letter an argument, the last repeated: t text (converted as SQL Server converts it),
    // d date, n number, any other letter as written.
    const char* places;
};

// The function of that T-SQL name (any letter case); nullptr for one the translation does not know.
const FunctionInfo* findFunction(const QString& name);

// What the translated call `name(...)` gives, for the rule of '+'.
ValueKind translatedKind(const QString& name);

}  // namespace zur::tsql
