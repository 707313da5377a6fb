#pragma once
// The type of an operand as far as its text tells: a literal, a column of the database, a
// conversion or a function of known result. SQLite keeps dates as texts and decimals as floats,
// so the translation passes what it learns here to the functions that convert values to text.

#include "platform/db/tsql/tokenizer.h"

namespace zur::tsql {

struct OperandType {
    enum class Kind { Unknown, Null, Text, Integer, Float, Decimal, Money, Date };
    Kind kind = Kind::Unknown;
    int precision = 0;  // Decimal
    int scale = 0;      // Decimal
};

// The type of the operand tokens[begin, end).
OperandType operandType(const Tokens& tokens, int begin, int end);

// The type a T-SQL type name (at `at`, with its bracketed length) converts to; Unknown for a
// type the translation does not convert to. `next` is set after the type.
struct TypeName {
    QString name;        // upper case; NUMERIC is DECIMAL
    int length = 30;     // character types: -1 for MAX, 30 when not written
    int precision = 18;  // DECIMAL
    int scale = 0;       // DECIMAL
    bool known = false;
};
TypeName readTypeName(const Tokens& tokens, int at, int& next);

// The kind of operand a value of that type is.
OperandType typeOperand(const TypeName& type);

// True when tokens[begin, end) write a decimal literal or name a decimal or money type.
bool mentionsDecimal(const Tokens& tokens, int begin, int end);

}  // namespace zur::tsql
