// Statements that are not queries: SET DATEFORMAT and EXEC of a stored procedure.

#include "platform/db/tsql/date_text.h"
#include "platform/db/tsql/rules.h"
#include "platform/db/tsql/token_edit.h"
#include "platform/db/tsql/translator.h"

namespace zur::tsql {

namespace {

using T = Token::Type;

// Fails at pos unless only a statement terminator follows, so a SET DATEFORMAT DMY with more text
// after it is not passed as a no-op.
void expectStatementEnd(const Tokens& tokens, int pos) {
    if (!onlyTerminatorFrom(tokens, pos))
        failAt(tokens, pos, QStringLiteral("unexpected text after the statement"));
}

// A literal argument: 'text', N'text', a number with an optional sign, or NULL. A day-month-year
// date text is passed in the stored date form.
QVariant argumentValue(const Tokens& tokens, int& pos) {
    // Advances pos past the argument it reads, so readExec goes on at the comma after it.
    const Token& t = tokens.at(pos);
    if (t.is(T::String)) {
        ++pos;
        const QString text = t.stringValue();
        // A text that does not read as a valid day-month-year date is passed as written.
        const auto date = readDayMonthYear(text);
        return date && date->valid ? storedDateText(date->value) : text;
    }
    if (t.isWord("NULL")) {
        ++pos;
        return QVariant();
    }
    // A leading '+' or '-' is skipped, but only a minus reaches the value: +5 gives 5 and -5 gives
    // -5.
    QString sign;
    if (t.isOperator("-") || t.isOperator("+")) {
        sign = t.text;
        ++pos;
    }
    const Token& n = tokens.at(pos);
    if (!n.is(T::Number))
        failAt(tokens, pos, QStringLiteral("unsupported procedure argument"));
    ++pos;
    const QString text = (sign == "-" ? sign : QString()) + n.text;
    bool ok = false;
    // "-12" fits a qlonglong and is passed as a whole number; "1.5" does not, so it becomes the
    // double 1.5.
    const qlonglong whole = text.toLongLong(&ok);
    if (ok)
        return whole;
    return text.toDouble();
}

void readExec(const Tokens& tokens, Translation& out) {
    // Token 0 is EXEC or EXECUTE; the procedure name must follow at once.
    int pos = 1;
    if (!isName(tokens.at(pos)))
        failAt(tokens, pos, QStringLiteral("expected a procedure name"));
    out.kind = Translation::Kind::Exec;
    out.procedure = tokens[pos].name();
    ++pos;
    while (!onlyTerminatorFrom(tokens, pos)) {
        // Each argument after the first needs a comma before it.
        if (!out.arguments.isEmpty()) {
            if (!tokens[pos].is(T::Comma))
                failAt(tokens, pos, QStringLiteral("expected ','"));
            ++pos;
        }
        ExecArgument argument;
        // A named argument @name = value keeps its name without the '@'.
        if (tokens.at(pos).is(T::Variable)) {
            argument.name = tokens[pos].text.mid(1);
            if (!tokens.at(pos + 1).isOperator("="))
                failAt(tokens, pos + 1, QStringLiteral("expected '='"));
            pos += 2;
        }
        argument.value = argumentValue(tokens, pos);
        out.arguments.append(argument);
    }
}

void readSet(const Tokens& tokens, Translation& out) {
    // Only SET DATEFORMAT DMY is accepted; any other SET is refused, showing its first three
    // tokens.
    if (!tokens.at(1).isWord("DATEFORMAT") || !tokens.at(2).isWord("DMY"))
        refuseConstruct(tokensText(tokens, 0, 3));
    expectStatementEnd(tokens, 3);
    out.kind = Translation::Kind::NoOp;
}

}  // namespace

// The readers throw on a shape they do not know, so true means the statement was read in full.
bool translateCommand(const Tokens& tokens, Translation& out) {
    const Token& first = tokens.first();
    if (first.isWord("SET")) {
        readSet(tokens, out);
        return true;
    }
    if (first.isWord("EXEC") || first.isWord("EXECUTE")) {
        readExec(tokens, out);
        return true;
    }
    return false;
}

}  // namespace zur::tsql
