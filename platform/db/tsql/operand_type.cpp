/*
 * Works out the SQL Server type of an expression from its tokens without evaluating it.
 * operandType strips enclosing brackets and a sign, then types a literal, a call or a dotted
 * column name. callType reads the target type of CAST and CONVERT with readTypeName, and looks
 * other functions up in the catalogue. typeOperand maps a parsed type name to an operand kind, and
 * an empty OperandType stands for a type that cannot be told. mentionsDecimal separately scans for
 * decimal literals and decimal or money type words.
 */
#include "platform/db/tsql/operand_type.h"

#include "platform/db/tsql/function_catalogue.h"
#include "platform/db/tsql/token_edit.h"

namespace zur::tsql {

namespace {

using T = Token::Type;
using OperandKind = OperandType::Kind;

OperandType numberLiteral(const Token& t) {
    // Any exponent makes the literal a float, whether or not it has a point.
    if (t.text.contains(u'e', Qt::CaseInsensitive))
        return {OperandKind::Float};
    const qsizetype point = t.text.indexOf(u'.');
    if (point < 0)
        return {OperandKind::Integer};
    const int scale = int(t.text.size() - point - 1);
    QString digits = t.text;
    digits.remove(u'.');
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    // Precision counts the digits without leading zeros but never falls below the scale: '123.45'
    // is decimal(5,2), and '0.05' keeps digit '5' and becomes decimal(2,2).
    return {OperandKind::Decimal, int(qMax<qsizetype>(digits.size(), scale)), scale};
}

OperandType ofValueKind(ValueKind kind) {
    switch (kind) {
        case ValueKind::Text:
            return {OperandKind::Text};
        case ValueKind::Date:
            return {OperandKind::Date};
        default:
            return {};
    }
}

// The top-level AS of CAST(x AS type) between the brackets open and close.
int castAs(const Tokens& tokens, int open, int close) {
    for (int i = open + 1; i < close; ++i) {
        // Nested brackets are jumped over, so the AS of an inner CAST is not taken for the outer
        // one.
        if (tokens[i].is(T::LParen))
            i = matchingParen(tokens, i);
        else if (tokens[i].isWord("AS"))
            return i;
    }
    return -1;
}

OperandType callType(const Tokens& tokens, int at, int close) {
    const QString name = tokens[at].name().toUpper();
    int next = 0;
    if (name == u"CAST" || name == u"TRY_CAST") {
        const int as = castAs(tokens, at + 1, close);
        return as < 0 ? OperandType{} : typeOperand(readTypeName(tokens, as + 1, next));
    }
    if (name == u"CONVERT" || name == u"TRY_CONVERT")
        return typeOperand(readTypeName(tokens, at + 2, next));
    const FunctionInfo* f = findFunction(name);
    // Other functions take their result kind from the catalogue; kinds other than text and date
    // stay unknown.
    return f ? ofValueKind(f->result) : OperandType{};
}

}  // namespace

OperandType operandType(const Tokens& tokens, int begin, int end) {
    // Brackets are stripped only while the first one closes at the last token, so '(a) + (b)'
    // keeps its form.
    while (end - begin >= 2 && tokens[begin].is(T::LParen) &&
           matchingParen(tokens, begin) == end - 1) {
        ++begin;
        --end;
    }
    // A sign is dropped only in front of a lone number, so '-1.5' types as a decimal literal.
    if (end - begin == 2 && (tokens[begin].isOperator("-") || tokens[begin].isOperator("+")) &&
        tokens[begin + 1].is(T::Number))
        ++begin;
    if (end - begin == 1) {
        const Token& t = tokens[begin];
        if (t.is(T::String))
            return {OperandKind::Text};
        if (t.is(T::Number))
            return numberLiteral(t);
        if (t.isWord("NULL"))
            return {OperandKind::Null};
    }
    if (end - begin >= 3 && isFunctionWord(tokens[begin]) && tokens[begin + 1].is(T::LParen) &&
        matchingParen(tokens, begin + 1) == end - 1)
        return callType(tokens, begin, end - 1);
    int last = begin;
    // Walks name.name.name chains; only the last part is looked up as a column.
    while (last + 2 < end && tokens[last + 1].is(T::Dot) && isName(tokens[last + 2]))
        last += 2;
    if (last == end - 1 && isName(tokens[last]))
        return ofValueKind(columnKind(tokens[last].name()));
    return {};
}

TypeName readTypeName(const Tokens& tokens, int at, int& next) {
    TypeName type;
    next = at + 1;
    // next already points past the name, so a caller reading on also steps over a non-word.
    if (!tokens.at(at).is(T::Word))
        return type;
    type.name = tokens[at].text.toUpper();
    if (type.name == u"NUMERIC")
        type.name = QStringLiteral("DECIMAL");
    const bool text = type.name == u"CHAR" || type.name == u"VARCHAR" || type.name == u"NCHAR" ||
                      type.name == u"NVARCHAR";
    const bool plain = type.name == u"INT" || type.name == u"BIGINT" || type.name == u"SMALLINT" ||
                       type.name == u"TINYINT" || type.name == u"FLOAT" || type.name == u"MONEY" ||
                       type.name == u"DATE" || type.name == u"DATETIME" ||
                       type.name == u"SMALLDATETIME";
    if (!tokens.at(next).is(T::LParen)) {
        // Without brackets, only the listed types and DECIMAL count as known.
        type.known = text || plain || type.name == u"DECIMAL";
        return type;
    }
    const int close = matchingParen(tokens, next);
    const int first = next + 1;
    next = close + 1;
    // Lengths run to 4000 for the N types and to 8000 for the others; MAX is stored as length -1.
    const int limit = type.name.startsWith(u'N') ? 4000 : 8000;
    if (text && close == first + 1 && tokens[first].isWord("MAX")) {
        type.length = -1;
        type.known = true;
    } else if (text && close == first + 1 && tokens[first].is(T::Number)) {
        type.length = tokens[first].text.toInt();
        type.known = type.length >= 1 && type.length <= limit;
    } else if (type.name == u"DECIMAL" && tokens[first].is(T::Number) &&
               (close == first + 1 || (close == first + 3 && tokens[first + 1].is(T::Comma) &&
                                       tokens[first + 2].is(T::Number)))) {
        type.precision = tokens[first].text.toInt();
        type.scale = close == first + 1 ? 0 : tokens[first + 2].text.toInt();
        // Precision must lie in 1..38 and the scale may not exceed it. Any other bracketed form,
        // such as INT(5), leaves known untouched.
        type.known = type.precision >= 1 && type.precision <= 38 && type.scale <= type.precision;
    }
    return type;
}

OperandType typeOperand(const TypeName& type) {
    if (!type.known)
        return {};
    // Only known names get here, so the CHAR ending covers the four text types and 'DATE' covers
    // the three date types. The fallthrough is left with the four integer types.
    if (type.name.endsWith(u"CHAR"))
        return {OperandKind::Text};
    if (type.name == u"DECIMAL")
        return {OperandKind::Decimal, type.precision, type.scale};
    if (type.name == u"MONEY")
        return {OperandKind::Money};
    if (type.name == u"FLOAT")
        return {OperandKind::Float};
    if (type.name.contains(u"DATE"))
        return {OperandKind::Date};
    return {OperandKind::Integer};
}

bool mentionsDecimal(const Tokens& tokens, int begin, int end) {
    for (int i = begin; i < end; ++i) {
        const Token& t = tokens[i];
        // A decimal anywhere in the range counts, including inside calls.
        if (t.is(T::Number) && numberLiteral(t).kind == OperandKind::Decimal)
            return true;
        if (t.isWord("DECIMAL") || t.isWord("NUMERIC") || t.isWord("MONEY") ||
            t.isWord("SMALLMONEY"))
            return true;
    }
    return false;
}

}  // namespace zur::tsql
