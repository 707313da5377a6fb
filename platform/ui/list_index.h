#pragma once
// Indexes over the rows of a lookup list, built after each re-read (when the program is idle, or
// at their first use), so that a search over a long list takes a few steps, not a pass over
// every row.

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace zur::ui {

// Typed search: the first row (in the list's order) whose text begins with a prefix, letter
// case ignored (Cyrillic too). A list already in that order, as a statement sorting by the
// shown text gives it, is searched in place; any other is sorted once.
class PrefixSearch {
  public:
    using TextAt = std::function<QString(int row)>;

    void reset(int rows, TextAt textAt);
    // Checks the list's order (and sorts it when out of order); `find` does it when not done.
    void prepare();
    // -1 when no row's text begins so.
    int find(const QString& prefix);

  private:
    QString textAtPosition(int position) const;
    int leastRow(int from, int to) const;

    int rows_ = 0;
    TextAt textAt_;
    bool prepared_ = false;
    std::vector<int> order_;  // rows by text, then by row; empty while the list is in order
    std::vector<int> least_;  // the least row of each range of `order_` (a segment tree)
};

// The row of a key; equal keys give the first row, and numbers of any type meet (5, 5.0 and
// "5" are one key). A search before the index is prepared passes over the rows once, which
// costs less than indexing them; the next one prepares it.
class KeyIndex {
  public:
    using KeyAt = std::function<QVariant(int row)>;

    void reset(int rows, KeyAt keyAt);
    // Indexes the keys; `find` does it when not done.
    void prepare();
    // -1 when no row holds `key`.
    int find(const QVariant& key);

  private:
    int scan(const QVariant& key) const;

    int rows_ = 0;
    KeyAt keyAt_;
    bool prepared_ = false;
    bool scanned_ = false;  // a search passed over the rows since the last reset
    std::vector<std::pair<qint64, int>> whole_;  // whole-number keys with their rows, sorted
    QHash<QString, int> others_;                 // any other key, by its hash key
};

}  // namespace zur::ui
