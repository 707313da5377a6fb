// The walk over the function calls of a statement and the shapes most calls take: a SQLite
// function of the same meaning, a registered function whose arguments are placed by kind, and
// the date part functions.

#include "platform/db/tsql/column_kinds.h"
#include "platform/db/tsql/date_math.h"
#include "platform/db/tsql/date_styles.h"
#include "platform/db/tsql/function_rewriter.h"
#include "platform/db/tsql/rules.h"
#include "platform/db/tsql/token_edit.h"

namespace zur::tsql {

namespace {

using T = Token::Type;

// A word before a name that makes a bracket after the name a list of a table's columns.
bool namesTableBefore(const Token& before) {
    return before.isWord("INTO") || before.isWord("INSERT") || before.isWord("TABLE") ||
           before.isWord("REFERENCES") || before.isWord("VIEW");
}

// The date parts each function takes ("w" is the weekday only where the function lists it).
bool takesDatePart(const QString& function, DatePart part, bool w) {
    if (function == u"DATEDIFF")
        return !w && part != DatePart::Weekday && part != DatePart::IsoWeek;
    if (function == u"DATEADD")
        return part != DatePart::IsoWeek;
    return !w || function == u"DATENAME";
}

}  // namespace

Token newToken(Token::Type type, const QString& text, const QString& space) {
    Token t;
    t.type = type;
    t.text = text;
    t.space = space;
    return t;
}

// Builds a fresh output list from one pass over the whole input; the input list itself is left
// unchanged.
Tokens FunctionRewriter::run() {
    Tokens out;
    range(0, int(in_.size()), out);
    return out;
}

// Copies the tokens in [begin, end) to out, rewriting each function call and dropping the call's
// original tokens. A name of a column whose kind is Date is checked for + or - beside it. For
// o.created the check starts at created, walks back over the dot to o, and then looks on both
// sides of o.created. CURRENT_TIMESTAMP becomes getdate() with its leading space kept.
void FunctionRewriter::range(int begin, int end, Tokens& out) const {
    for (int i = begin; i < end; ++i) {
        if (isCall(i)) {
            // call returns the index just past the closing bracket; one less lets the loop's
            // increment land there.
            i = call(i, out) - 1;
            continue;
        }
        const Token& t = in_[i];
        if (isName(t) && columnKind(t.name()) == ValueKind::Date && !in_[i + 1].is(T::Dot)) {
            int first = i;
            while (first >= 2 && in_[first - 1].is(T::Dot) && isName(in_[first - 2]))
                first -= 2;
            refuseDateArithmetic(first, i);
        }
        if (t.isWord("CURRENT_TIMESTAMP")) {
            out << newToken(T::Word, QStringLiteral("getdate"), t.space)
                << newToken(T::LParen, QStringLiteral("("), QString())
                << newToken(T::RParen, QStringLiteral(")"), QString());
        } else if (t.isWord("CURRENT_DATE") || t.isWord("CURRENT_TIME")) {
            refuseConstruct(t.text);
        } else {
            out.append(t);
        }
    }
}

// A function word followed by an opening bracket, except OVER and except a table name that a word
// such as INTO puts before a column list. LEFT and RIGHT pass as function words, so LEFT(x, 2) is
// a call.
bool FunctionRewriter::isCall(int at) const {
    return isFunctionWord(in_[at]) && at + 1 < in_.size() && in_[at + 1].is(T::LParen) &&
           !in_[at].isWord("OVER") && !(at > 0 && namesTableBefore(in_[at - 1]));
}

int FunctionRewriter::call(int at, Tokens& out) const {
    // The fields are info, the name's index, the open and close bracket indices, and the arguments
    // filled below. An unknown function is refused before anything else is read.
    Call c{findFunction(in_[at].name()), at, at + 1, matchingParen(in_, at + 1), {}};
    if (c.info == nullptr)
        refuseConstruct(in_[at].name());
    c.arguments = splitArguments(c.open, c.close);
    // Special shapes check their own argument counts.
    if (c.info->shape != FunctionInfo::Shape::Special)
        checkArgumentCount(c);
    switch (c.info->shape) {
        case FunctionInfo::Shape::Same:
            same(c, out);
            break;
        case FunctionInfo::Shape::Plain:
            plain(c, out);
            break;
        case FunctionInfo::Shape::DatePart:
            datePart(c, out);
            break;
        case FunctionInfo::Shape::Special:
            special(c, out);
            break;
    }
    // A call whose result is a date gets the same + and - check as a date column, over the span
    // from its name to its closing bracket.
    if (isDateCall(c))
        refuseDateArithmetic(at, c.close);
    return c.close + 1;
}

// Each argument is a half-open span [begin, end). Nested brackets are jumped whole, so their
// commas do not split. For f ( a , g ( b , c ) ) at indices 0 to 10, the spans are {2,3} and
// {4,10}. f() gives no arguments, and f(a,) fails at the empty second one.
QVector<FunctionRewriter::Argument> FunctionRewriter::splitArguments(int open, int close) const {
    QVector<Argument> args;
    if (close == open + 1)
        return args;
    int begin = open + 1;
    for (int i = begin; i <= close; ++i) {
        if (in_[i].is(T::LParen)) {
            i = matchingParen(in_, i);
        } else if (in_[i].is(T::Comma) || i == close) {
            if (i == begin)
                failAt(in_, i, QStringLiteral("empty argument"));
            args.append({begin, i});
            begin = i + 1;
        }
    }
    return args;
}

// A negative mostArguments means there is no upper limit. A wrong count refuses the whole call
// text.
void FunctionRewriter::checkArgumentCount(const Call& c) const {
    const int count = int(c.arguments.size());
    if (count < c.info->leastArguments ||
        (c.info->mostArguments >= 0 && count > c.info->mostArguments))
        refuse(c);
}

// Runs range over the argument, so calls nested inside it are rewritten too.
Tokens FunctionRewriter::translated(const Argument& a) const {
    Tokens out;
    range(a.begin, a.end, out);
    return out;
}

// places holds one letter per argument, and its last letter repeats for any later arguments. With
// "td" and three arguments the slots are t, d, d. Empty places means every argument is translated
// plainly.
Tokens FunctionRewriter::slotArgument(const Call& c, int index) const {
    const QByteArray places(c.info->places);
    const char slot = places.isEmpty() ? '*' : places.at(qMin<qsizetype>(index, places.size() - 1));
    const Argument& a = c.arguments[index];
    if (slot == 't')
        return textArgument(c, a);
    if (slot == 'd')
        return dateArgument(a);
    return translated(a);
}

// A text argument: a date, a decimal or money value is converted with what the statement tells
// of its type; a literal stays as written (no rule reads it as a date).
Tokens FunctionRewriter::textArgument(const Call& c, const Argument& a) const {
    // The type is judged on the original tokens, not the translated ones.
    const OperandType type = operandType(in_, a.begin, a.end);
    Tokens out = translated(a);
    // The hint tells zur_text how to render the value: "d" for a date, "n" plus the scale for a
    // decimal (scale 2 gives "n2"), "m" for money.
    QString hint;
    if (type.kind == OperandType::Kind::Date)
        hint = QStringLiteral("d");
    else if (type.kind == OperandType::Kind::Decimal)
        hint = QStringLiteral("n%1").arg(type.scale);
    else if (type.kind == OperandType::Kind::Money)
        hint = QStringLiteral("m");
    else if (type.kind == OperandType::Kind::Unknown && mentionsDecimal(in_, a.begin, a.end))
        refuse(c);  // a decimal of a scale the statement does not tell
    // Marking a lone text literal asWritten makes rewriteDateLiterals skip it.
    if (type.kind == OperandType::Kind::Text && out.size() == 1 && out[0].is(T::String))
        out[0].asWritten = true;
    if (hint.isEmpty())
        return out;
    // The result is zur_text(argument, 'hint'). The argument's leading space moves to zur_text and
    // is cleared on the argument.
    Tokens wrapped{newToken(T::Word, QStringLiteral("zur_text"), out.value(0).space),
                   newToken(T::LParen, QStringLiteral("("), QString())};
    out[0].space.clear();
    wrapped << out << newToken(T::Comma, QStringLiteral(","), QString())
            << newToken(T::String, quoteString(hint))
            << newToken(T::RParen, QStringLiteral(")"), QString());
    return wrapped;
}

// Only an argument that is one string literal is touched. It is marked asWritten so that
// rewriteDateLiterals leaves it alone. When datetime is set and the text reads as a date, it is
// rewritten as a full date and time through datetimePrecision and dateTimeText.
Tokens FunctionRewriter::dateArgument(const Argument& a, bool datetime) const {
    Tokens out = translated(a);
    if (out.size() == 1 && out[0].is(T::String)) {
        std::optional<DateTime> d = readDateTimeText(out[0].stringValue());
        if (d && datetime) {
            d->dateOnly = false;
            out[0].text = quoteString(dateTimeText(datetimePrecision(*d)));
        }
        out[0].asWritten = true;
    }
    return out;
}

// The new name keeps the original name's space and position, and the brackets keep the spaces of
// the originals. Commas are new, and each argument after the first that starts with no space gets
// one, so a and b become name(a, b).
void FunctionRewriter::writeCall(Tokens& out, const Call& c, const QString& name,
                                 const QVector<Tokens>& args) const {
    out << newToken(T::Word, name, in_[c.at].space);
    out.last().position = in_[c.at].position;
    out << newToken(T::LParen, QStringLiteral("("), in_[c.open].space);
    for (int i = 0; i < args.size(); ++i) {
        if (i > 0)
            out << newToken(T::Comma, QStringLiteral(","), QString());
        Tokens arg = args[i];
        if (!arg.isEmpty() && arg[0].space.isEmpty() && i > 0)
            arg[0].space = QStringLiteral(" ");
        out << arg;
    }
    out << newToken(T::RParen, QStringLiteral(")"), in_[c.close].space);
}

// Each argument is placed by its slot letter, and the call is written under the target name.
void FunctionRewriter::plain(const Call& c, Tokens& out) const {
    QVector<Tokens> args;
    for (int i = 0; i < c.arguments.size(); ++i)
        args << slotArgument(c, i);
    writeCall(out, c, QLatin1String(c.info->target), args);
}

// The original name and bracket tokens are kept, so spacing is unchanged. The name is renamed only
// when a target is set, and the arguments are translated in place.
void FunctionRewriter::same(const Call& c, Tokens& out) const {
    Token name = in_[c.at];
    if (c.info->target)
        name.text = QLatin1String(c.info->target);
    out << name << in_[c.open];
    range(c.open + 1, c.close, out);
    out << in_[c.close];
}

// DATEADD(part, ...), DATEDIFF, DATEPART, DATENAME: the part becomes its full name in quotes;
// DATEPART of the year, month or day is the function of that name, as the program writes it.
void FunctionRewriter::datePart(const Call& c, Tokens& out) const {
    const Argument& first = c.arguments[0];
    const Token& word = in_[first.begin];
    const QString function = QLatin1String(c.info->name);
    // A bare W stands for the weekday without going through datePartOf, so takesDatePart can tell
    // it from a spelled weekday.
    const bool w = word.isWord("W");
    const std::optional<DatePart> part = w ? DatePart::Weekday : datePartOf(word.text);
    // Refused unless the first argument is a single word naming a part this function takes. The
    // message shows the function name and the part as written.
    if (first.end != first.begin + 1 || !word.is(T::Word) || !part ||
        !takesDatePart(function, *part, w))
        refuseConstruct(
            QStringLiteral("%1(%2, …)").arg(in_[c.at].text, text(first.begin, first.end - 1)));
    const bool yearMonthDay =
        *part == DatePart::Year || *part == DatePart::Month || *part == DatePart::Day;
    if (function == u"DATEPART" && yearMonthDay) {
        out << newToken(T::Word, datePartName(*part), in_[c.at].space)
            << newToken(T::LParen, QStringLiteral("("), in_[c.open].space);
        out << dateArgument(c.arguments[1]) << in_[c.close];
        return;
    }
    // Otherwise the part becomes a quoted first argument that keeps the word's space.
    QVector<Tokens> args{{newToken(T::String, quoteString(datePartName(*part)), word.space)}};
    const QByteArray places(c.info->places);  // of the arguments after the part
    for (int i = 1; i < c.arguments.size(); ++i) {
        // Here places starts at the second argument: places[0] describes arguments[1].
        const char slot = places.at(qMin<qsizetype>(i - 1, places.size() - 1));
        // Only DATEADD asks dateArgument for the full date-and-time form of a literal.
        args << (slot == 'd' ? dateArgument(c.arguments[i], function == u"DATEADD")
                             : translated(c.arguments[i]));
    }
    writeCall(out, c, QLatin1String(c.info->target), args);
}

// Looks at the token just before first and just after last. The message starts one token earlier
// when there is one, so for x + o.d it reads from x through d.
void FunctionRewriter::refuseDateArithmetic(int first, int last) const {
    const auto additive = [](const Token& t) { return t.isOperator("+") || t.isOperator("-"); };
    if (first > 0 && additive(in_[first - 1]))
        refuseConstruct(text(first - 1 > 0 ? first - 2 : first - 1, last));
    if (last + 1 < in_.size() && additive(in_[last + 1]))
        refuseConstruct(text(first, last + 2));
}

// A call counts as a date when its result kind is Date. A CAST or CONVERT counts when the operand
// type of the whole call is Date. Any other function does not count.
bool FunctionRewriter::isDateCall(const Call& c) const {
    if (c.info->result == ValueKind::Date)
        return true;
    const QString name = QLatin1String(c.info->name);
    return name.contains(QLatin1String("CAST")) || name.contains(QLatin1String("CONVERT"))
               ? operandType(in_, c.at, c.close + 1).kind == OperandType::Kind::Date
               : false;
}

// end is inclusive here, while tokensText takes an exclusive end.
QString FunctionRewriter::text(int begin, int end) const {
    return tokensText(in_, begin, end + 1);
}

void FunctionRewriter::refuse(const Call& c) const {
    refuseConstruct(text(c.at, c.close));
}

void rewriteFunctions(Tokens& tokens) {
    tokens = FunctionRewriter(tokens).run();
}

}  // namespace zur::tsql
