#pragma once
// LIKE as SQL Server's case-insensitive Cyrillic collation does it: letters match without
// regard to case (Unicode case folding).

#include <QString>
#include <QVector>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zur::tsql {

// A pattern read once and matched against many values (the rows of one statement): % any run,
// _ one character, [abc] [a-z] [^abc] one of a set; `escape` (when not null) makes the next
// pattern character literal. Case-insensitive.
class LikePattern {
  public:
    explicit LikePattern(const QString& pattern, QChar escape = QChar());
    bool matches(const QString& value) const;
    // The same for a UTF-8 value, folded without building a string.
    bool matchesUtf8(std::string_view value) const;

    // One place of the pattern.
    struct Element {
        enum class Kind { AnyRun, One, Set, Literal };
        Kind kind = Kind::Literal;
        QString chars;                            // Literal: the character; Set: single members
        QVector<std::pair<QChar, QChar>> ranges;  // Set: a-z ranges
        bool negated = false;

        bool matches(QChar c) const;
    };

  private:
    bool matchesFolded(std::u16string_view folded) const;

    QVector<Element> elements_;
    // "%text%" with no other wildcard, the most common pattern: the folded text to look for.
    std::optional<std::u16string> inner_;
};

// `value` LIKE `pattern`, the pattern read for this one value.
bool likeMatches(const QString& pattern, const QString& value, QChar escape = QChar());

}  // namespace zur::tsql
