#pragma once
// Comparison of UTF-8 texts as SQL Server's case-insensitive Cyrillic collation does it: letters
// compare without regard to case (Unicode case folding as QString::toCaseFolded does it),
// trailing blanks do not count. Works on the stored bytes without building strings, so that
// sorting and indexing many rows stays cheap.

#include <string>
#include <string_view>

namespace zur::tsql {

// Negative, zero or positive as `left` sorts before, equal to or after `right`. The order is
// that of the UTF-16 code units of the folded texts.
int compareFolded(std::string_view left, std::string_view right);

// Puts the UTF-16 units of the folding of the UTF-8 `text` into `out` (emptied first, its
// storage kept); false for malformed UTF-8.
bool foldUtf8(std::string_view text, std::u16string& out);

}  // namespace zur::tsql
