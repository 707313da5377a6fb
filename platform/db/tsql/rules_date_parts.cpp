// The person lists write a birth date as its day, month and year converted to text one by one
// and joined by dots. Translated part by part, that is six function calls and four joins on
// every row of the list of every student; one registered function gives the same text.

#include "platform/db/tsql/rules.h"
#include "platform/db/tsql/token_edit.h"

#include <array>

namespace zur::tsql {

namespace {

using T = Token::Type;

// The translated conversion of one part: zur_to_varchar(<part>(<date>), <length>). Gives the
// index after it and sets [dateBegin, dateEnd) to the date's tokens; -1 when the tokens at
// `at` are not that.
int partToText(const Tokens& t, int at, const char* part, const char* length, int& dateBegin,
               int& dateEnd) {
    if (at + 3 >= t.size() || !t[at].isWord("ZUR_TO_VARCHAR") || !t[at + 1].is(T::LParen) ||
        !t[at + 2].isWord(part) || !t[at + 3].is(T::LParen)) {
        return -1;
    }
    const int close = matchingParen(t, at + 3);
    if (close + 3 >= t.size() || !t[close + 1].is(T::Comma) || !t[close + 2].is(T::Number) ||
        t[close + 2].text != QLatin1String(length) || !t[close + 3].is(T::RParen)) {
        return -1;
    }
    dateBegin = at + 4;
    dateEnd = close;
    return close + 4;
}

bool sameTokens(const Tokens& t, int begin, int end, int otherBegin, int otherEnd) {
    if (end - begin != otherEnd - otherBegin) {
        return false;
    }
    for (int i = 0; i < end - begin; ++i) {
        if (t[begin + i].type != t[otherBegin + i].type ||
            t[begin + i].text != t[otherBegin + i].text) {
            return false;
        }
    }
    return true;
}

// `||` '.' `||` at `at`; the index after it, or -1.
int dotJoin(const Tokens& t, int at) {
    if (at + 2 < t.size() && t[at].isOperator("||") && t[at + 1].is(T::String) &&
        t[at + 1].stringValue() == u"." && t[at + 2].isOperator("||")) {
        return at + 3;
    }
    return -1;
}

// The end of the day-month-year chain of one date beginning at `at`, or -1; `dateBegin` and
// `dateEnd` give the date's tokens.
int dayMonthYearChain(const Tokens& t, int at, int& dateBegin, int& dateEnd) {
    struct Part {
        const char* name;
        const char* length;
    };
    constexpr std::array<Part, 3> kParts{{{"DAY", "2"}, {"MONTH", "2"}, {"YEAR", "4"}}};
    int next = at;
    for (std::size_t p = 0; p < kParts.size(); ++p) {
        if (p > 0 && (next = dotJoin(t, next)) < 0) {
            return -1;
        }
        int begin = 0;
        int end = 0;
        next = partToText(t, next, kParts[p].name, kParts[p].length, begin, end);
        if (next < 0 || (p > 0 && !sameTokens(t, begin, end, dateBegin, dateEnd))) {
            return -1;
        }
        dateBegin = begin;
        dateEnd = end;
    }
    return next;
}

// '||' binds tighter than every operator but the unary ones and COLLATE: a chain beside one of
// those is left as it is.
bool standsAlone(const Tokens& t, int begin, int end) {
    const bool unaryBefore =
        begin > 0 && (t[begin - 1].isOperator("-") || t[begin - 1].isOperator("+") ||
                      t[begin - 1].isOperator("~"));
    return !unaryBefore && !t[end].isWord("COLLATE");
}

}  // namespace

void joinDateParts(Tokens& tokens) {
    for (int i = 0; i < tokens.size(); ++i) {
        int dateBegin = 0;
        int dateEnd = 0;
        const int end = dayMonthYearChain(tokens, i, dateBegin, dateEnd);
        if (end < 0 || !standsAlone(tokens, i, end)) {
            continue;
        }
        Tokens call;
        Token name = tokens[i];
        name.text = QStringLiteral("zur_day_month_year");
        call << name << tokens[i + 1] << tokens.mid(dateBegin, dateEnd - dateBegin)
             << tokens[dateEnd];
        tokens.remove(i, end - i);
        for (int k = 0; k < call.size(); ++k) {
            tokens.insert(i + k, call[k]);
        }
        i += int(call.size()) - 1;
    }
}

}  // namespace zur::tsql
