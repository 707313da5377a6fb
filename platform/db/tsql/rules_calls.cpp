// The calls with shapes of their own: CAST and CONVERT (and their TRY_ forms), IIF, TRIM with
// FROM, DATALENGTH, and the functions whose result keeps a decimal's scale (ROUND, POWER).

#include "platform/db/tsql/column_kinds.h"
#include "platform/db/tsql/date_styles.h"
#include "platform/db/tsql/function_rewriter.h"
#include "platform/db/tsql/token_edit.h"

namespace zur::tsql {

namespace {

using T = Token::Type;
using OperandKind = OperandType::Kind;

// The top-level word `word` between the brackets open and close; -1 when there is none.
int topLevelWord(const Tokens& tokens, int open, int close, const char* word) {
    for (int i = open + 1; i < close; ++i) {
        if (tokens[i].is(T::LParen))
            i = matchingParen(tokens, i);
        else if (tokens[i].isWord(word))
            return i;
    }
    return -1;
}

Token number(int value) {
    return newToken(T::Number, QString::number(value));
}

Token literal(const QString& text) {
    return newToken(T::String, quoteString(text));
}

// What the conversions are told of a value's type ("" when the runtime types tell enough).
QString hintOf(const OperandType& type) {
    switch (type.kind) {
        case OperandKind::Text:
            return QStringLiteral("t");
        case OperandKind::Date:
            return QStringLiteral("d");
        case OperandKind::Decimal:
            return QStringLiteral("n%1").arg(type.scale);
        case OperandKind::Money:
            return QStringLiteral("m");
        default:
            return {};
    }
}

}  // namespace

void FunctionRewriter::special(const Call& c, Tokens& out) const {
    const QString name = QLatin1String(c.info->name);
    if (name == u"CAST" || name == u"TRY_CAST")
        return castCall(c, out);
    if (name == u"CONVERT" || name == u"TRY_CONVERT")
        return convertCall(c, out);
    if (name == u"TRIM")
        return trim(c, out);
    checkArgumentCount(c);
    if (name == u"IIF")
        return conditional(c, out);
    if (name == u"DATALENGTH")
        return dataLength(c, out);
    if (name == u"FORMAT")
        return format(c, out);
    if (name == u"CHOOSE")
        return choose(c, out);
    withScale(c, out);
}

// IIF(condition, a, b) -> CASE WHEN condition THEN a ELSE b END. Two NULL literals give no
// type to the result: SQL Server refuses them.
void FunctionRewriter::conditional(const Call& c, Tokens& out) const {
    if (operandType(in_, c.arguments[1].begin, c.arguments[1].end).kind == OperandKind::Null &&
        operandType(in_, c.arguments[2].begin, c.arguments[2].end).kind == OperandKind::Null)
        refuse(c);
    const char* const words[] = {"WHEN", "THEN", "ELSE"};
    out << newToken(T::Word, QStringLiteral("CASE"), in_[c.at].space);
    for (int i = 0; i < 3; ++i) {
        Tokens arg = translated(c.arguments[i]);
        arg[0].space = QStringLiteral(" ");
        out << newToken(T::Word, QLatin1String(words[i])) << arg;
    }
    out << newToken(T::Word, QStringLiteral("END"));
}

// TRIM([LEADING | TRAILING | BOTH] [characters FROM] x): LTRIM, RTRIM or TRIM of x with the
// characters as second argument.
void FunctionRewriter::trim(const Call& c, Tokens& out) const {
    const Token& first = in_[c.open + 1];
    const bool leading = first.isWord("LEADING");
    const bool trailing = first.isWord("TRAILING");
    const int begin = leading || trailing || first.isWord("BOTH") ? c.open + 2 : c.open + 1;
    const int from = topLevelWord(in_, begin - 1, c.close, "FROM");
    if (c.arguments.size() != 1 || begin >= c.close || from == begin || from == c.close - 1)
        refuse(c);
    Call reordered = c;
    if (leading || trailing)
        reordered.info = findFunction(leading ? QStringLiteral("LTRIM") : QStringLiteral("RTRIM"));
    reordered.arguments = {{from < 0 ? begin : from + 1, c.close}};
    if (from >= 0)
        reordered.arguments.append({begin, from});
    Tokens call;
    plain(reordered, call);
    call[2].space = in_[begin].space;
    out << call;
}

// DATALENGTH counts bytes: one a character of a single-byte text, two of a Unicode one. The
// type is told by a literal (N'...') or a conversion; of other values it is refused.
void FunctionRewriter::dataLength(const Call& c, Tokens& out) const {
    const Argument& a = c.arguments[0];
    const Token& first = in_[a.begin];
    int width = 0;
    if (a.end == a.begin + 1 && first.is(T::String))
        width = first.text.startsWith(u'\'') ? 1 : 2;
    else if (a.end == a.begin + 1 && first.isWord("NULL"))
        width = 1;
    else if (operandType(in_, a.begin, a.end).kind == OperandKind::Text && first.is(T::Word) &&
             in_[a.begin + 1].is(T::LParen)) {
        const bool convert = first.isWord("CONVERT") || first.isWord("TRY_CONVERT");
        const int as = topLevelWord(in_, a.begin + 1, a.end - 1, "AS");
        int next = 0;
        const TypeName type = readTypeName(in_, convert ? a.begin + 2 : as + 1, next);
        width = type.name.startsWith(u'N') ? 2 : 1;
    }
    if (width == 0)
        refuse(c);
    writeCall(out, c, QLatin1String(c.info->target), {translated(a), {number(width)}});
}

// ROUND(x, length [, function]) and POWER(x, y) keep the type of x: a decimal literal or
// conversion passes its precision and scale.
void FunctionRewriter::withScale(const Call& c, Tokens& out) const {
    const OperandType type = operandType(in_, c.arguments[0].begin, c.arguments[0].end);
    QVector<Tokens> args;
    for (const Argument& a : c.arguments)
        args << translated(a);
    const bool round = QLatin1String(c.info->name) == u"ROUND";
    if (type.kind == OperandKind::Decimal && round) {
        if (args.size() == 2)
            args << Tokens{number(0)};
        args << Tokens{number(type.precision)} << Tokens{number(type.scale)};
    } else if ((type.kind == OperandKind::Decimal || type.kind == OperandKind::Money) && !round) {
        args << Tokens{number(type.kind == OperandKind::Money ? 4 : type.scale)};
    } else if (type.kind == OperandKind::Unknown &&
               mentionsDecimal(in_, c.arguments[0].begin, c.arguments[0].end)) {
        refuse(c);
    }
    writeCall(out, c, QLatin1String(c.info->target), args);
}

// FORMAT(value, format [, culture]): the value's type tells a date from a text.
void FunctionRewriter::format(const Call& c, Tokens& out) const {
    const QString hint = hintOf(operandType(in_, c.arguments[0].begin, c.arguments[0].end)).left(1);
    QVector<Tokens> args;
    for (const Argument& a : c.arguments)
        args << translated(a);
    if (hint == u"d" || hint == u"t") {
        if (args.size() == 2)
            args << Tokens{literal(QStringLiteral("en-US"))};
        args << Tokens{literal(hint)};
    }
    writeCall(out, c, QLatin1String(c.info->target), args);
}

// CHOOSE(index, values...): SQL Server converts the values to the type of highest precedence;
// texts among numbers would fail there, so a mix of text and number literals is refused.
void FunctionRewriter::choose(const Call& c, Tokens& out) const {
    bool text = false, numeric = false;
    for (int i = 1; i < c.arguments.size(); ++i) {
        const OperandKind kind = operandType(in_, c.arguments[i].begin, c.arguments[i].end).kind;
        text = text || kind == OperandKind::Text;
        numeric = numeric || kind == OperandKind::Integer || kind == OperandKind::Decimal ||
                  kind == OperandKind::Float;
    }
    if (text && numeric)
        refuse(c);
    plain(c, out);
}

// CAST(value AS type). SQLite's own CAST writes the digits of a whole number as SQL Server does:
// a column of whole numbers into a varying text wide enough for any int stays as written, which
// lets the expression indexes of the embedded schema serve the order number search.
void FunctionRewriter::castCall(const Call& c, Tokens& out) const {
    const int as = topLevelWord(in_, c.open, c.close, "AS");
    if (as <= c.open + 1)
        refuse(c);
    int next = 0;
    const TypeName type = readTypeName(in_, as + 1, next);
    if (!type.known || next != c.close)
        refuseConstruct(
            QStringLiteral("%1(… AS %2)").arg(in_[c.at].text, text(as + 1, c.close - 1)));
    int last = c.open + 1;
    while (last + 2 < as && in_[last + 1].is(T::Dot) && isName(in_[last + 2]))
        last += 2;
    const bool wide = type.length >= 11;  // "-2147483648"
    if (in_[c.at].isWord("CAST") && type.name.contains(u"VARCHAR") && wide && last == as - 1 &&
        isName(in_[last]) && holdsWholeNumbers(in_[last].name())) {
        for (int i = c.at; i <= c.close; ++i)
            out << in_[i];
        return;
    }
    conversion(c, type, {c.open + 1, as}, -1, out);
}

// CONVERT(type, value [, style])
void FunctionRewriter::convertCall(const Call& c, Tokens& out) const {
    int next = 0;
    const TypeName type = readTypeName(in_, c.open + 1, next);
    if (!type.known || !in_[next].is(T::Comma))
        refuseConstruct(
            QStringLiteral("%1(%2, …)").arg(in_[c.at].text, text(c.open + 1, next - 1)));
    const QVector<Argument> rest = splitArguments(next, c.close);
    if (rest.isEmpty() || rest.size() > 2)
        refuse(c);
    int style = -1;
    if (rest.size() == 2 && rest[1].end == rest[1].begin + 1 && in_[rest[1].begin].isWord("NULL")) {
        // A NULL style gives NULL; the value is still read, to refuse what it cannot translate.
        translated(rest[0]);
        out << newToken(T::Word, QStringLiteral("NULL"), in_[c.at].space);
        return;
    }
    if (rest.size() == 2) {
        const Argument& s = rest[1];
        bool ok = false;
        style = s.end == s.begin + 1 ? in_[s.begin].text.toInt(&ok) : -1;
        if (!ok || !in_[s.begin].is(T::Number) || !isDateStyle(style))
            refuseConstruct(
                QStringLiteral("%1(…, %2)").arg(in_[c.at].text, text(s.begin, s.end - 1)));
    }
    conversion(c, type, rest[0], style, out);
}

// zur_[try_]to_<type>(value [, length | precision, scale] [, style [, hint]])
void FunctionRewriter::conversion(const Call& c, const TypeName& type, const Argument& value,
                                  int style, Tokens& out) const {
    const bool text = type.name.endsWith(u"CHAR");
    const bool date = type.name.contains(u"DATE");
    const OperandType operand = operandType(in_, value.begin, value.end);
    QString hint = hintOf(operand);
    if (text && operand.kind == OperandKind::Unknown &&
        mentionsDecimal(in_, value.begin, value.end))
        refuse(c);  // a decimal of a scale the statement does not tell
    // A text tells only how a style applies to it; a date or a decimal is no hint to a date.
    if (date || (hint == u"t" && (!text || style < 0)) || (!text && hint.startsWith(u'n')))
        hint.clear();
    QVector<Tokens> args{translated(value)};
    args[0][0].space = in_[c.open + 1].space;
    if (args[0].size() == 1 && args[0][0].is(T::String))
        args[0][0].asWritten = true;
    if (text)
        args << Tokens{number(type.length)};
    if (type.name == u"DECIMAL")
        args << Tokens{number(type.precision)} << Tokens{number(type.scale)};
    if (style >= 0 || !hint.isEmpty())
        args << Tokens{style >= 0 ? number(style) : newToken(T::Word, QStringLiteral("NULL"))};
    if (!hint.isEmpty())
        args << Tokens{literal(hint)};
    const bool tryForm = in_[c.at].name().startsWith(QLatin1String("TRY_"), Qt::CaseInsensitive);
    writeCall(out, c,
              QStringLiteral("zur_%1to_%2")
                  .arg(tryForm ? QStringLiteral("try_") : QString(), type.name.toLower()),
              args);
}

}  // namespace zur::tsql
