// SELECT TOP n -> LIMIT n at the end of the same SELECT.

#include "platform/db/tsql/rules.h"
#include "platform/db/tsql/token_edit.h"

namespace zur::tsql {

namespace {

using T = Token::Type;

bool isSetOperator(const Token& t) {
    return t.isWord("UNION") || t.isWord("EXCEPT") || t.isWord("INTERSECT");
}

// Index of the token that ends the SELECT starting at `select`: the bracket that encloses it,
// a UNION at its own level, a semicolon or the end.
int selectEnd(const Tokens& tokens, int select) {
    // at() lets the trailing End token stop the loop. Bracketed groups are jumped so that an inner
    // bracket does not end the SELECT.
    for (int i = select + 1;; ++i) {
        const Token& t = tokens.at(i);
        if (t.is(T::LParen))
            i = matchingParen(tokens, i);
        else if (t.is(T::RParen) || t.is(T::Semicolon) || t.is(T::End) || isSetOperator(t))
            return i;
    }
}

// True for a SELECT right after UNION, EXCEPT or INTERSECT, with or without ALL.
bool startsCompoundMember(const Tokens& tokens, int select) {
    if (select == 0)
        return false;
    const Token& before = tokens[select - 1];
    return isSetOperator(before) ||
           (before.isWord("ALL") && select > 1 && isSetOperator(tokens[select - 2]));
}

struct TopClause {
    int length = 0;  // tokens from TOP to its count (and PERCENT) inclusive
    QString count;
    bool percent = false;
};

// Accepts TOP n or TOP (n), then an optional PERCENT, and refuses WITH TIES. TOP (5) gives length
// 4, and TOP 5 PERCENT gives length 3. The count must parse as an unsigned whole number, and only
// 100 PERCENT is accepted.
TopClause readTop(const Tokens& tokens, int top) {
    TopClause c;
    int k = top + 1;
    if (tokens.at(k).is(T::LParen)) {
        if (!tokens.at(k + 1).is(T::Number) || !tokens.at(k + 2).is(T::RParen))
            failAt(tokens, k + 1, QStringLiteral("TOP takes a number"));
        c.count = tokens[k + 1].text;
        k += 3;
    } else if (tokens.at(k).is(T::Number)) {
        c.count = tokens[k].text;
        k += 1;
    } else {
        failAt(tokens, k, QStringLiteral("TOP takes a number"));
    }
    if (tokens.at(k).isWord("PERCENT")) {
        c.percent = true;
        ++k;
    }
    if (tokens.at(k).isWord("WITH"))
        refuseConstruct(QStringLiteral("TOP … WITH TIES"));
    c.length = k - top;
    bool integral = false;
    c.count.toULongLong(&integral);
    if (!integral)
        failAt(tokens, top + 1, QStringLiteral("TOP takes a whole number"));
    if (c.percent && c.count != "100")
        refuseConstruct(QStringLiteral("TOP %1 PERCENT").arg(c.count));
    return c;
}

// The TOP clause may follow DISTINCT or ALL. It is erased, and TOP 100 PERCENT needs nothing more.
// Otherwise SELECT TOP 5 a FROM t; becomes SELECT a FROM t LIMIT 5;. This is refused when the
// SELECT is part of a UNION, EXCEPT or INTERSECT.
void rewriteOne(Tokens& tokens, int select) {
    int top = select + 1;
    if (tokens.at(top).isWord("DISTINCT") || tokens.at(top).isWord("ALL"))
        ++top;
    if (!tokens.at(top).isWord("TOP"))
        return;
    const TopClause clause = readTop(tokens, top);
    eraseTokens(tokens, top, clause.length);
    if (clause.percent)
        return;
    const int end = selectEnd(tokens, select);
    if (isSetOperator(tokens[end]) || startsCompoundMember(tokens, select))
        refuseConstruct(QStringLiteral("TOP … UNION"));
    insertToken(tokens, end, T::Word, QStringLiteral("LIMIT"));
    insertToken(tokens, end + 1, T::Number, clause.count);
}

}  // namespace

void rewriteTop(Tokens& tokens) {
    for (int i = 0; i < tokens.size(); ++i) {
        if (tokens[i].isWord("SELECT"))
            rewriteOne(tokens, i);
    }
    // Any TOP still present, for example one not right after SELECT, is refused.
    for (int i = 0; i < tokens.size(); ++i) {
        if (tokens[i].isWord("TOP"))
            refuseConstruct(tokensText(tokens, qMax(i - 1, 0), i + 1));
    }
}

}  // namespace zur::tsql
