/*
 * Shared helpers for the rewriting rules that read and edit a token list. They stop translation
 * with a located error or a refusal, find a bracket's partner, tell names from keywords, render a
 * span as short text, and erase or insert tokens while keeping spacing and positions.
 */
#include "platform/db/tsql/token_edit.h"

#include <QSet>

#include "platform/db/tsql/sql_value.h"
#include "platform/db/tsql/translator.h"

namespace zur::tsql {

// The message reads as the reason, then near and the token text or end of statement, then at
// position and the token's position.
void failAt(const Tokens& tokens, int index, const QString& reason) {
    const Token& t = tokens.at(index);
    const QString what = t.is(Token::Type::End) ? QStringLiteral("end of statement")
                                                : QStringLiteral("'%1'").arg(t.text);
    throw TranslateError(
        QStringLiteral("%1 near %2 at position %3").arg(reason, what).arg(t.position));
}

// Searches forward from an opening bracket and backward from a closing one. For ( a ( b ) ) from
// index 0, depth goes 1, 2, 1, 0 and returns 5. An unbalanced list fails at index.
int matchingParen(const Tokens& tokens, int index) {
    const bool forward = tokens.at(index).is(Token::Type::LParen);
    const int step = forward ? 1 : -1;
    int depth = 0;
    for (int i = index; i >= 0 && i < tokens.size(); i += step) {
        if (tokens[i].is(Token::Type::LParen))
            depth += step;
        if (tokens[i].is(Token::Type::RParen))
            depth -= step;
        if (depth == 0)
            return i;
    }
    failAt(tokens, index, QStringLiteral("unbalanced bracket"));
}

bool isKeyword(const Token& token) {
    static const QSet<QString> words = {
        "ADD",    "ALL",    "AND",     "ANY",       "AS",       "ASC",   "BETWEEN", "BY",
        "CASE",   "CROSS",  "DELETE",  "DESC",      "DISTINCT", "ELSE",  "END",     "ESCAPE",
        "EXCEPT", "EXEC",   "EXECUTE", "EXISTS",    "FROM",     "FULL",  "GROUP",   "HAVING",
        "IN",     "INNER",  "INSERT",  "INTERSECT", "INTO",     "IS",    "JOIN",    "LEFT",
        "LIKE",   "NOT",    "NULL",    "ON",        "OR",       "ORDER", "OUTER",   "PERCENT",
        "RIGHT",  "SELECT", "SET",     "THEN",      "TOP",      "UNION", "UPDATE",  "VALUES",
        "WHEN",   "WHERE",  "WITH",    "LIMIT"};
    // Matched case-insensitively through toUpper.
    return token.is(Token::Type::Word) && words.contains(token.text.toUpper());
}

bool isName(const Token& token) {
    return token.is(Token::Type::Quoted) || (token.is(Token::Type::Word) && !isKeyword(token));
}

// LEFT and RIGHT are keywords but also name functions.
bool isFunctionWord(const Token& token) {
    return isName(token) || token.isWord("LEFT") || token.isWord("RIGHT");
}

void refuseConstruct(const QString& construct) {
    throw TranslateError(refusalMessage(construct));
}

// end is exclusive and the first token's space is dropped. Whitespace is collapsed, and text over
// 80 characters is cut to 79 plus an ellipsis.
QString tokensText(const Tokens& tokens, int begin, int end) {
    QString out;
    for (int i = begin; i < end && i < tokens.size(); ++i)
        out += (i == begin ? QString() : tokens[i].space) + tokens[i].text;
    out = out.simplified();
    return out.size() > 80 ? out.left(79) + u'…' : out;
}

// The token that moves into index inherits the first erased token's space when it has none of its
// own, so erasing dbo. from FROM dbo.t keeps t spaced.
void eraseTokens(Tokens& tokens, int index, int count) {
    const QString space = tokens[index].space;
    tokens.remove(index, count);
    if (tokens[index].space.isEmpty())
        tokens[index].space = space;
}

// The new token takes the position of the token it pushes right.
void insertToken(Tokens& tokens, int index, Token::Type type, const QString& text,
                 const QString& space) {
    Token t;
    t.type = type;
    t.text = text;
    t.space = space;
    t.position = tokens.at(index).position;
    tokens.insert(index, t);
}

// True when only semicolons and the End token remain from the index from on.
bool onlyTerminatorFrom(const Tokens& tokens, int from) {
    for (int i = from; i < tokens.size(); ++i) {
        if (!tokens[i].is(Token::Type::Semicolon) && !tokens[i].is(Token::Type::End))
            return false;
    }
    return true;
}

}  // namespace zur::tsql
