/*
 * Turns one T-SQL statement into the target SQL: tokenize, require a single statement and drop
 * schema prefixes, then let translateCommand answer it whole or run the rewriting rules in a fixed
 * order and join the tokens back. translateCached keeps results by exact text, and positionalize
 * swaps named parameters for question marks.
 */
#include "platform/db/tsql/translator.h"

#include <QHash>

#include "platform/db/tsql/rules.h"
#include "platform/db/tsql/token_edit.h"
#include "platform/db/tsql/tokenizer.h"

namespace zur::tsql {

TranslateError::TranslateError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

namespace {

void expectOneStatement(const Tokens& tokens) {
    if (tokens.first().is(Token::Type::End))
        failAt(tokens, 0, QStringLiteral("empty statement"));
    for (int i = 0; i < tokens.size(); ++i) {
        // A semicolon followed by anything but semicolons fails at the token after it: "a; b"
        // fails at b, while "a;;" passes.
        if (tokens[i].is(Token::Type::Semicolon) && !onlyTerminatorFrom(tokens, i))
            failAt(tokens, i + 1, QStringLiteral("only one statement at a time"));
    }
}

}  // namespace

Translation translate(const QString& tsql) {
    Tokens tokens = tokenize(tsql);
    expectOneStatement(tokens);
    dropSchemaPrefixes(tokens);
    Translation out;
    // A handled command returns here, so none of the rewriting rules below touch it.
    if (translateCommand(tokens, out))
        return out;
    rewriteFunctions(tokens);  // before N'..' loses its N: DATALENGTH counts by it
    dropNationalPrefixes(tokens);
    rewriteParameters(tokens);
    rewriteDateLiterals(tokens);
    rewriteTop(tokens);
    bracketNestedJoins(tokens);
    addPrefixRanges(tokens);
    rewriteConcatenation(tokens);
    joinDateParts(tokens);
    out.sql = join(tokens);
    return out;
}

const Translation& translateCached(const QString& tsql) {
    static QHash<QString, Translation> cache;
    auto it = cache.constFind(tsql);
    // When translate throws, nothing is inserted, so the same text fails again on every call.
    if (it == cache.constEnd())
        it = cache.insert(tsql, translate(tsql));
    return *it;
}

PositionalStatement positionalize(const QString& sql, bool variablesAreParameters) {
    Tokens tokens = tokenize(sql);
    PositionalStatement out;
    for (Token& t : tokens) {
        const bool variable = variablesAreParameters && t.is(Token::Type::Variable) &&
                              !t.text.startsWith(QLatin1String("@@"));
        if (variable) {
            out.names.append(t.text.mid(1));
        } else if (t.is(Token::Type::Param)) {
            // ":@id" and ":id" both give "id"; @@ variables stay as written, and a name used twice
            // is listed twice.
            out.names.append(t.text.mid(t.text.startsWith(QLatin1String(":@")) ? 2 : 1));
        } else {
            continue;
        }
        t.text = QStringLiteral("?");
    }
    out.sql = join(tokens);
    return out;
}

}  // namespace zur::tsql
