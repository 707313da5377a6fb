// column LIKE 'prefix%' -> the same with the range of texts the prefix begins, so that an index
// on the column finds them instead of a pass over every row.

#include "platform/db/tsql/rules.h"
#include "platform/db/tsql/sqlite_functions.h"
#include "platform/db/tsql/token_edit.h"

namespace zur::tsql {

namespace {

using T = Token::Type;

// The prefix of a pattern that is a plain text followed by one %, else empty.
QString plainPrefix(const Token& pattern) {
    if (!pattern.is(T::String))
        return {};
    const QString text = pattern.stringValue();
    if (text.size() < 2 || !text.endsWith(u'%'))
        return {};
    const QString prefix = text.chopped(1);
    for (const QChar c : prefix) {
        if (c == u'%' || c == u'_' || c == u'[')
            return {};
    }
    return prefix;
}

// Where a condition may begin: what comes before `column LIKE` when the column is compared as a
// whole (not a part of a longer expression).
bool opensCondition(const Token& t) {
    return t.is(T::LParen) || t.isWord("AND") || t.isWord("OR") || t.isWord("WHERE") ||
           t.isWord("ON") || t.isWord("WHEN") || t.isWord("NOT") || t.isWord("HAVING");
}

// The first token of the column reference (name or alias.name) that ends at `last`, or -1.
int columnStart(const Tokens& tokens, int last) {
    if (last < 1 || !isName(tokens[last]))
        return -1;
    int start = last;
    if (last >= 3 && tokens[last - 1].is(T::Dot) && isName(tokens[last - 2]))
        start = last - 2;
    return opensCondition(tokens[start - 1]) ? start : -1;
}

// Nothing that binds tighter than the comparison follows the pattern.
bool endsCondition(const Token& t) {
    return !t.is(T::Operator) && !t.isWord("ESCAPE") && !t.isWord("COLLATE") && !t.is(T::Dot);
}

void appendColumn(Tokens& out, const Tokens& tokens, int start, int end) {
    for (int k = start; k < end; ++k) {
        Token t = tokens[k];
        if (k == start)
            t.space = QStringLiteral(" ");
        out.append(t);
    }
}

Token token(T type, const QString& text, const QString& space = QStringLiteral(" ")) {
    Token t;
    t.type = type;
    t.text = text;
    t.space = space;
    return t;
}

// "(column LIKE 'p%' AND column COLLATE ZUR_CI >= 'p' AND column COLLATE ZUR_CI < 'p\uFFFF')":
// under the program's collation (case folded, in the order of UTF-16 units) a text that begins
// with the prefix lies in that range; the LIKE stays, the range only lets an index serve it.
Tokens withRange(const Tokens& tokens, int start, int like, const QString& prefix) {
    Tokens out;
    out.append(token(T::LParen, QStringLiteral("("), tokens[start].space));
    appendColumn(out, tokens, start, like + 2);
    out[1].space.clear();
    const QString collation = QString::fromLatin1(kCollation);
    const QString bounds[2][2] = {{QStringLiteral(">="), prefix},
                                  {QStringLiteral("<"), prefix + QChar(0xFFFF)}};
    for (const auto& [op, bound] : bounds) {
        out.append(token(T::Word, QStringLiteral("AND")));
        appendColumn(out, tokens, start, like);
        out.append(token(T::Word, QStringLiteral("COLLATE")));
        out.append(token(T::Word, collation));
        out.append(token(T::Operator, op));
        out.append(token(T::String, quoteString(bound)));
    }
    out.append(token(T::RParen, QStringLiteral(")"), QString()));
    return out;
}

}  // namespace

void addPrefixRanges(Tokens& tokens) {
    for (int i = 1; i + 2 < tokens.size(); ++i) {
        if (!tokens[i].isWord("LIKE"))
            continue;
        const QString prefix = plainPrefix(tokens[i + 1]);
        const int start = columnStart(tokens, i - 1);
        if (prefix.isEmpty() || start < 0 || !endsCondition(tokens[i + 2]))
            continue;
        const Tokens replacement = withRange(tokens, start, i, prefix);
        tokens = tokens.mid(0, start) + replacement + tokens.mid(i + 2);
        i = start + int(replacement.size()) - 1;
    }
}

}  // namespace zur::tsql
