// Rules that rewrite single tokens or short fixed runs of tokens.

#include "platform/db/tsql/date_text.h"
#include "platform/db/tsql/rules.h"
#include "platform/db/tsql/token_edit.h"

namespace zur::tsql {

namespace {

using T = Token::Type;

// Word or quoted name, compared case-insensitively through name().
bool isNamed(const Token& t, const char* name) {
    return (t.is(T::Word) || t.is(T::Quoted)) &&
           t.name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

const Token* previousToken(const Tokens& tokens, int i) {
    return i > 0 ? &tokens[i - 1] : nullptr;
}

}  // namespace

// zur.dbo.x becomes x. A zur. not followed by dbo. fails. After zur. is erased, the same index is
// tested again for dbo. A dbo. that comes after another dot, as in other.dbo.x, fails.
void dropSchemaPrefixes(Tokens& tokens) {
    for (int i = 0; i + 1 < tokens.size(); ++i) {
        if (isNamed(tokens[i], "zur") && tokens[i + 1].is(T::Dot)) {
            if (!(isNamed(tokens.at(i + 2), "dbo") && tokens.at(i + 3).is(T::Dot)))
                failAt(tokens, i, QStringLiteral("unsupported name prefix"));
            eraseTokens(tokens, i, 2);
        }
        if (isNamed(tokens[i], "dbo") && tokens[i + 1].is(T::Dot)) {
            const Token* before = previousToken(tokens, i);
            if (before && before->is(T::Dot))
                failAt(tokens, i, QStringLiteral("unsupported name prefix"));
            eraseTokens(tokens, i, 2);
        }
    }
}

// Any string not opening with a quote loses its first character, so N'x' becomes 'x'.
void dropNationalPrefixes(Tokens& tokens) {
    for (Token& t : tokens) {
        if (t.is(T::String) && !t.text.startsWith(u'\''))
            t.text.remove(0, 1);
    }
}

void rewriteParameters(Tokens& tokens) {
    for (Token& t : tokens) {
        // :@p becomes @p.
        if (t.is(T::Param) && t.text.startsWith(QLatin1String(":@")))
            t.text.remove(0, 1);
    }
}

// Literals marked asWritten and LIKE patterns are skipped. Text read as day, month and year is
// rewritten in the stored form, and an impossible date fails the statement.
void rewriteDateLiterals(Tokens& tokens) {
    for (int i = 0; i < tokens.size(); ++i) {
        if (!tokens[i].is(T::String) || tokens[i].asWritten)
            continue;
        const Token* before = previousToken(tokens, i);
        if (before && before->isWord("LIKE"))
            continue;
        const auto date = readDayMonthYear(tokens[i].stringValue());
        if (!date)
            continue;
        if (!date->valid)
            failAt(tokens, i, QStringLiteral("invalid date"));
        tokens[i].text = quoteString(storedDateText(date->value));
    }
}

}  // namespace zur::tsql
