/*
 * Compiles a LIKE pattern into a list of elements and matches case-folded values against it. The
 * constructor folds the pattern and the escape, parses them, and keeps the literal run of a
 * pattern made of literals framed by % for a plain substring search. matches and matchesUtf8 fold
 * the value and pass it to matchesFolded. matchesFolded walks the elements and the value,
 * backtracking to the latest %. likeMatches builds a pattern for a single use.
 */
#include "platform/db/tsql/like_pattern.h"

#include "platform/db/tsql/case_fold.h"

#include <QVector>

namespace zur::tsql {

// AnyRun never matches a single character, because matchesFolded deals with it before calling
// this.
bool LikePattern::Element::matches(QChar c) const {
    switch (kind) {
        case Kind::One:
            return true;
        case Kind::Literal:
            return chars.front() == c;
        case Kind::Set: {
            // A set holds when the character is a member or lies within any inclusive range, and
            // negation flips that result.
            bool in = chars.contains(c);
            for (const auto& [from, to] : ranges)
                in = in || (c >= from && c <= to);
            return in != negated;
        }
        case Kind::AnyRun:
            return false;
    }
    return false;
}

namespace {

using Element = LikePattern::Element;

// Reads "[...]" starting at `open`; returns the index after ']' or -1 when there is none.
qsizetype readSet(const QString& p, qsizetype open, Element& e) {
    // The search for ']' starts two places past '[', so a ']' right after it is a member: '[]a]'
    // is the set of ']' and 'a'.
    const qsizetype close = p.indexOf(u']', open + 2);
    if (close < 0)
        return -1;
    e.kind = Element::Kind::Set;
    qsizetype i = open + 1;
    // '^' negates only when something follows it, so '[^]' is the set holding '^'. A dash between
    // two characters makes a range, while '[a-]' keeps 'a' and '-' as plain members.
    if (p[i] == u'^' && i + 1 < close) {
        e.negated = true;
        ++i;
    }
    for (; i < close; ++i) {
        if (i + 2 < close && p[i + 1] == u'-') {
            e.ranges.append({p[i], p[i + 2]});
            i += 2;
        } else {
            e.chars += p[i];
        }
    }
    return close + 1;
}

QVector<Element> parse(const QString& p, QChar escape) {
    QVector<Element> out;
    for (qsizetype i = 0; i < p.size();) {
        Element e;
        const QChar c = p[i];
        qsizetype afterSet = -1;
        // An escape as the last character has nothing to escape and falls through to the other
        // cases.
        if (!escape.isNull() && c == escape && i + 1 < p.size()) {
            e.chars = p[i + 1];
            i += 2;
        } else if (c == u'%') {
            e.kind = Element::Kind::AnyRun;
            ++i;
        } else if (c == u'_') {
            e.kind = Element::Kind::One;
            ++i;
        } else if (c == u'[' && (afterSet = readSet(p, i, e)) > 0) {
            i = afterSet;
        } else {
            e.chars = c;
            ++i;
        }
        out.append(e);
    }
    return out;
}

}  // namespace

LikePattern::LikePattern(const QString& pattern, QChar escape)
    : elements_(parse(pattern.toCaseFolded(), escape.toCaseFolded())) {
    const auto anyRun = [](const Element& e) { return e.kind == Element::Kind::AnyRun; };
    if (elements_.size() < 3 || !anyRun(elements_.front()) || !anyRun(elements_.back()))
        return;
    std::u16string inner;
    // Any wildcard between the framing % signs keeps the general matcher: '%abc%' searches for
    // 'abc', while '%a_c%' and '%%' do not.
    for (qsizetype i = 1; i + 1 < elements_.size(); ++i) {
        if (elements_[i].kind != Element::Kind::Literal)
            return;
        inner += elements_[i].chars.front().unicode();
    }
    inner_ = std::move(inner);
}

bool likeMatches(const QString& pattern, const QString& value, QChar escape) {
    return LikePattern(pattern, escape).matches(value);
}

bool LikePattern::matches(const QString& value) const {
    const QString folded = value.toCaseFolded();
    return matchesFolded(
        std::u16string_view(reinterpret_cast<const char16_t*>(folded.utf16()), folded.size()));
}

bool LikePattern::matchesUtf8(std::string_view value) const {
    // The buffer is reused across calls on the same thread. A value foldUtf8 cannot handle is
    // matched through the QString path.
    thread_local std::u16string folded;
    if (!foldUtf8(value, folded)) {
        return matches(QString::fromUtf8(value.data(), qsizetype(value.size())));
    }
    return matchesFolded(folded);
}

bool LikePattern::matchesFolded(std::u16string_view s) const {
    if (inner_)
        return s.find(*inner_) != std::u16string_view::npos;
    const QVector<Element>& p = elements_;
    qsizetype pi = 0, si = 0, starP = -1, starS = 0;
    // Only the latest % is retried, taking one more character on each mismatch. 'a%c' against
    // 'abc' matches 'a' and records % at value index 1. It then fails 'c' against 'b', retries
    // with % taking 'b', and matches 'c'.
    while (si < qsizetype(s.size())) {
        if (pi < p.size() && p[pi].kind == Element::Kind::AnyRun) {
            starP = pi++;
            starS = si;
        } else if (pi < p.size() && p[pi].matches(QChar(s[si]))) {
            ++pi;
            ++si;
        } else if (starP >= 0) {
            pi = starP + 1;
            si = ++starS;
        } else {
            return false;
        }
    }
    // Trailing % signs match the empty rest, so an empty pattern matches only an empty value.
    while (pi < p.size() && p[pi].kind == Element::Kind::AnyRun)
        ++pi;
    return pi == p.size();
}

}  // namespace zur::tsql
