#pragma once
// The function calls of a statement written out for SQLite, arguments first: every name followed
// by a bracket must be a function of the catalogue, or the statement is refused. Reads the
// statement as written and builds a new token list, so that the calls nested in arguments are
// translated by the same walk.

#include <QVector>

#include "platform/db/tsql/function_catalogue.h"
#include "platform/db/tsql/operand_type.h"
#include "platform/db/tsql/tokenizer.h"

namespace zur::tsql {

class FunctionRewriter {
  public:
    explicit FunctionRewriter(const Tokens& in) : in_(in) {}
    Tokens run();

  private:
    struct Argument {
        int begin;
        int end;
    };
    struct Call {
        const FunctionInfo* info;
        int at;     // the name
        int open;   // its bracket
        int close;  // the closing bracket
        QVector<Argument> arguments;
    };

    // Appends the translation of in_[begin, end) to `out`.
    void range(int begin, int end, Tokens& out) const;
    bool isCall(int at) const;
    // Translates the call at `at`; returns the index after its closing bracket.
    int call(int at, Tokens& out) const;
    QVector<Argument> splitArguments(int open, int close) const;
    // Refuses a call with fewer or more arguments than its function takes.
    void checkArgumentCount(const Call& c) const;

    Tokens translated(const Argument& a) const;
    // An argument in the place of a text, a date or a number (slot letter).
    Tokens slotArgument(const Call& c, int index) const;
    Tokens textArgument(const Call& c, const Argument& a) const;
    // A date argument; a literal stays as written, or (`datetime`, as DATEADD reads it) is
    // written as the datetime it converts to.
    Tokens dateArgument(const Argument& a, bool datetime = false) const;

    // name(arguments...) with each argument's own tokens; inserted ones get a blank before.
    void writeCall(Tokens& out, const Call& c, const QString& name,
                   const QVector<Tokens>& args) const;
    void plain(const Call& c, Tokens& out) const;
    void same(const Call& c, Tokens& out) const;
    void datePart(const Call& c, Tokens& out) const;
    void special(const Call& c, Tokens& out) const;
    void conditional(const Call& c, Tokens& out) const;
    void trim(const Call& c, Tokens& out) const;
    void dataLength(const Call& c, Tokens& out) const;
    void withScale(const Call& c, Tokens& out) const;  // ROUND, POWER
    void format(const Call& c, Tokens& out) const;
    void choose(const Call& c, Tokens& out) const;
    void castCall(const Call& c, Tokens& out) const;
    void convertCall(const Call& c, Tokens& out) const;
    void conversion(const Call& c, const TypeName& type, const Argument& value, int style,
                    Tokens& out) const;

    // T-SQL adds days to a date with '+' and '-'; SQLite would add to the year it reads from
    // the date's text. Refuses a date operand in[first, last] with either beside it.
    void refuseDateArithmetic(int first, int last) const;
    bool isDateCall(const Call& c) const;

    // The call (or the tokens [begin, end]) as written, for a refusal.
    QString text(int begin, int end) const;
    [[noreturn]] void refuse(const Call& c) const;

    const Tokens& in_;
};

// Tokens the rewriting inserts.
Token newToken(Token::Type type, const QString& text, const QString& space = QStringLiteral(" "));

}  // namespace zur::tsql
