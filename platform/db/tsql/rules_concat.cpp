// '+' joins texts in T-SQL and adds numbers; SQLite's '+' always adds. Each chain of operands
// joined by '+' is read operand by operand and its kind decided from what the operands are.
// T-SQL adds days to a date with '+' and '-', where SQLite would add to the year it reads from
// the date's text: a date beside either is refused.

#include "platform/db/tsql/column_kinds.h"
#include "platform/db/tsql/function_catalogue.h"
#include "platform/db/tsql/rules.h"
#include "platform/db/tsql/token_edit.h"
#include "platform/db/tsql/translator.h"

namespace zur::tsql {

namespace {

using T = Token::Type;

// Null adds nothing to a chain. Mixed means texts and numbers both appear, and Date wins over
// every other kind.
enum class Kind { Null, Number, Text, Unknown, Mixed, Date };

// For example, Text with Number gives Mixed and Text with Unknown gives Text. Number with Unknown
// gives Unknown, and Date with Mixed gives Date.
Kind combine(Kind a, Kind b) {
    if (a == Kind::Null)
        return b;
    if (b == Kind::Null || a == b)
        return a;
    if (a == Kind::Date || b == Kind::Date)
        return Kind::Date;
    if (a == Kind::Mixed || b == Kind::Mixed)
        return Kind::Mixed;
    if ((a == Kind::Text && b == Kind::Number) || (a == Kind::Number && b == Kind::Text))
        return Kind::Mixed;
    if (a == Kind::Text || b == Kind::Text)
        return Kind::Text;
    return Kind::Unknown;
}

Kind kindOf(ValueKind kind) {
    switch (kind) {
        case ValueKind::Text:
            return Kind::Text;
        case ValueKind::Number:
            return Kind::Number;
        case ValueKind::Date:
            return Kind::Date;
        case ValueKind::Unknown:
            break;
    }
    return Kind::Unknown;
}

// '||' counts as additive, so operands already joined by '||' are read as part of the same chain
// as a '+'.
bool isAdditive(const Token& t) {
    return t.isOperator("+") || t.isOperator("-") || t.isOperator("||");
}
bool isMultiplicative(const Token& t) {
    return t.isOperator("*") || t.isOperator("/") || t.isOperator("%");
}

// A token after which a binary operator may follow.
bool endsOperand(const Token& t) {
    // A word that is not a keyword is taken as a name. A '+' after '(' or ',' is therefore unary
    // and never starts a chain.
    return t.is(T::String) || t.is(T::Number) || t.is(T::Param) || t.is(T::Variable) ||
           t.is(T::Quoted) || t.is(T::RParen) || t.isWord("END") || t.isWord("NULL") ||
           (t.is(T::Word) && !isKeyword(t));
}

class Chains {
  public:
    explicit Chains(Tokens& tokens) : t_(tokens) {}

    // When a text chain is rewritten, its later pluses have already become '||', so run() does not
    // read that chain again. A number chain keeps its pluses, and each of them reads the chain
    // again with the same result.
    void run() {
        for (int i = 0; i < t_.size(); ++i) {
            if (t_[i].isOperator("+") && i > 0 && endsOperand(t_[i - 1]))
                rewriteChainAt(i);
            else if (t_[i].isOperator("-") && i > 0 && endsOperand(t_[i - 1]))
                refuseDateAround(i);
        }
    }

  private:
    // end is one past the chain's last token, and operators holds the top-level '+', '-' and '||'
    // that join its terms.
    struct Chain {
        int end = 0;
        QVector<int> operators;
        Kind kind = Kind::Null;
    };

    void rewriteChainAt(int plus) {
        const Chain c = readChain(chainStart(plus - 1));
        // Reading forward must pass this plus at the top level. Otherwise the backward and forward
        // reads disagree on where the operands lie.
        if (!c.operators.contains(plus))
            failAt(t_, plus, QStringLiteral("cannot read the operands of"));
        bool minus = false;
        for (int op : c.operators)
            minus = minus || t_[op].isOperator("-");
        if (c.kind == Kind::Date)
            refuseConstruct(tokensText(t_, chainStart(plus - 1), c.end));
        // A text chain that holds a minus is refused with the mixing message, since '-' does not
        // join texts. Number and Null chains keep their '+'.
        if (c.kind == Kind::Text && !minus) {
            for (int op : c.operators)
                t_[op].text = QStringLiteral("||");
        } else if (c.kind == Kind::Mixed || c.kind == Kind::Text) {
            failAt(t_, plus, QStringLiteral("'+' mixes texts and numbers"));
        } else if (c.kind == Kind::Unknown) {
            // Whether '+' joins texts or adds numbers, the operands do not tell.
            refuseConstruct(tokensText(t_, chainStart(plus - 1), c.end));
        }
    }

    // A date on either side of a minus. The operands are only looked at: one that cannot be
    // read leaves the minus as it is.
    void refuseDateAround(int minus) const {
        // A failure to read either side is caught and leaves the minus alone. right reads only the
        // first factor after the minus: in a - b * c it is b.
        int start = 0, end = minus + 1;
        Kind left = Kind::Unknown, right = Kind::Unknown;
        try {
            start = primaryStart(minus - 1);
            int pos = start;
            left = primary(pos);
            right = primary(end);
        } catch (const TranslateError&) {
            return;
        }
        if (left == Kind::Date || right == Kind::Date)
            refuseConstruct(tokensText(t_, start, end));
    }

    // --- reading backwards from the last token of an operand to the start of its chain
    int primaryStart(int last) const {
        const Token& t = t_.at(last);
        if (t.is(T::RParen)) {
            // A name before the bracket makes it a call, so f(x) starts at f rather than at '('.
            const int open = matchingParen(t_, last);
            return open > 0 && isName(t_[open - 1]) ? open - 1 : open;
        }
        if (t.isWord("END")) {
            // Reads backwards and counts END against CASE, so a nested CASE ... END inside the
            // operand is skipped.
            int depth = 0;
            for (int i = last; i >= 0; --i) {
                if (t_[i].isWord("END"))
                    ++depth;
                if (t_[i].isWord("CASE") && --depth == 0)
                    return i;
            }
            failAt(t_, last, QStringLiteral("END without CASE"));
        }
        if (!endsOperand(t))
            failAt(t_, last, QStringLiteral("unexpected operand"));
        int start = last;
        // A dotted name a.b.c starts at a.
        while (start >= 2 && t_[start - 1].is(T::Dot) && isName(t_[start - 2]))
            start -= 2;
        return start;
    }

    int chainStart(int last) const {
        int start = primaryStart(last);
        // Walks back over any additive or multiplicative operator that has an operand before it.
        // In 2 * x + 'a', the chain starts at 2.
        while (start >= 2 && (isAdditive(t_[start - 1]) || isMultiplicative(t_[start - 1])) &&
               endsOperand(t_[start - 2]))
            start = primaryStart(start - 2);
        return start;
    }

    // --- reading forwards
    Chain readChain(int start) const {
        Chain c;
        int pos = start;
        c.kind = term(pos);
        // Products are read inside term, so only additive operators are recorded. A '||' makes the
        // chain a text even when its operands are Unknown.
        while (isAdditive(t_.at(pos))) {
            c.operators.append(pos);
            if (t_[pos].isOperator("||"))
                c.kind = combine(c.kind, Kind::Text);
            ++pos;
            c.kind = combine(c.kind, term(pos));
        }
        c.end = pos;
        return c;
    }

    Kind term(int& pos) const {
        Kind k = primary(pos);
        bool product = false;
        while (isMultiplicative(t_.at(pos))) {
            ++pos;
            primary(pos);
            product = true;
        }
        // Any product is a number, whatever its factors are: 'a' * 2 counts as Number.
        return product ? Kind::Number : k;
    }

    Kind primary(int& pos) const {
        // Unary signs before an operand are skipped.
        while (t_.at(pos).isOperator("-") || t_.at(pos).isOperator("+"))
            ++pos;
        const Token& t = t_.at(pos);
        if (t.is(T::String))
            return ++pos, Kind::Text;
        if (t.is(T::Number))
            return ++pos, Kind::Number;
        if (t.isWord("NULL"))
            return ++pos, Kind::Null;
        if (t.is(T::Param) || t.is(T::Variable))
            return ++pos, Kind::Unknown;
        if (t.isWord("CASE"))
            return caseKind(pos);
        if (t.is(T::LParen)) {
            const int close = matchingParen(t_, pos);
            // A bracketed subquery gives Unknown. Any other bracketed expression keeps its kind
            // only when it reads as exactly one chain.
            const Kind k =
                t_[pos + 1].isWord("SELECT") ? Kind::Unknown : expression(pos + 1, close);
            pos = close + 1;
            return k;
        }
        if (isName(t) && t_.at(pos + 1).is(T::LParen))
            return callKind(pos);
        if (!isName(t))
            failAt(t_, pos, QStringLiteral("unexpected operand"));
        // The column kind is looked up by the last part of a dotted name.
        while (t_.at(pos + 1).is(T::Dot) && isName(t_.at(pos + 2)))
            pos += 2;
        return kindOf(columnKind(t_[pos++].name()));
    }

    // Kind of the tokens [begin, end) when they form one chain, else Unknown.
    Kind expression(int begin, int end) const {
        if (begin >= end)
            return Kind::Unknown;
        const Chain c = readChain(begin);
        return c.end == end ? c.kind : Kind::Unknown;
    }

    Kind callKind(int& pos) const {
        const QString name = t_[pos].name().toUpper();
        const int open = pos + 1;
        const int close = matchingParen(t_, open);
        pos = close + 1;
        // The kind of IFNULL or COALESCE is all its arguments combined, so COALESCE(NULL, 'x') is
        // Text. Any other call gives the result kind of its translated name.
        if (name == "IFNULL" || name == "COALESCE") {
            Kind k = Kind::Null;
            int begin = open + 1;
            // The loop runs to close itself, so the last argument is combined there even though no
            // comma follows it.
            for (int i = begin; i <= close; ++i) {
                if (t_[i].is(T::LParen)) {
                    i = matchingParen(t_, i);
                } else if (t_[i].is(T::Comma) || i == close) {
                    k = combine(k, expression(begin, i));
                    begin = i + 1;
                }
            }
            return k;
        }
        return kindOf(translatedKind(name));
    }

    // CASE ... END: the kinds of its THEN and ELSE branches together.
    Kind caseKind(int& pos) const {
        // Only the THEN and ELSE branches count; the WHEN conditions are not read. Bracketed
        // tokens are skipped whole, and depth tracks a CASE nested without brackets.
        Kind k = Kind::Null;
        int depth = 0;
        int branch = -1;
        for (int i = pos;; ++i) {
            const Token& t = t_.at(i);
            // Reaching the list's End token means CASE was never closed.
            if (t.is(T::End))
                failAt(t_, pos, QStringLiteral("CASE without END"));
            if (t.is(T::LParen)) {
                i = matchingParen(t_, i);
                continue;
            }
            if (t.isWord("CASE"))
                ++depth;
            const bool closing = t.isWord("END") && depth == 1;
            // A branch runs up to the next WHEN, ELSE or closing END of the same CASE.
            if (depth == 1 && branch >= 0 && (t.isWord("WHEN") || t.isWord("ELSE") || closing)) {
                k = combine(k, expression(branch, i));
                branch = -1;
            }
            if (depth == 1 && (t.isWord("THEN") || t.isWord("ELSE")))
                branch = i + 1;
            if (t.isWord("END") && --depth == 0) {
                pos = i + 1;
                return k;
            }
        }
    }

    Tokens& t_;
};

}  // namespace

void rewriteConcatenation(Tokens& tokens) {
    Chains(tokens).run();
}

}  // namespace zur::tsql
