/*
 * Two lazily built indexes over rows read through callbacks. PrefixSearch compares texts with case
 * ignored. When the rows already come in that order it binary-searches them in place; otherwise it
 * sorts the row numbers once into order_ and builds the segment tree least_, so that the earliest
 * list row among the matching sorted positions is found in a few steps. KeyIndex keeps
 * whole-number keys as sorted pairs for binary search and hashes every other key by db::valueKey.
 * Its first find after a reset scans the rows instead of building the index. Both keep what their
 * callbacks returned until the next reset.
 */
#include "platform/ui/list_index.h"

#include "platform/db/dataset/field_values.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zur::ui {

namespace {

// The first position in [from, to) at which `holds` stops holding; `holds` must hold for a
// leading run of positions only.
template <typename Holds>
int partitionPoint(int from, int to, Holds holds) {
    // For example, from 0 to 5 with `holds` true at 0, 1 and 2: middle 2 holds, so from = 3;
    // middle 4 fails, so to = 4; middle 3 fails, so to = 3; the result is 3.
    while (from < to) {
        const int middle = from + (to - from) / 2;
        if (holds(middle)) {
            from = middle + 1;
        } else {
            to = middle;
        }
    }
    return from;
}

int compareText(const QString& a, const QString& b) {
    // Neighbours in a list share long beginnings (a surname, a name): what is equal to the
    // letter needs no folding of case. A pair of surrogates is compared whole.
    const qsizetype shorter = std::min(a.size(), b.size());
    // The common beginning is found by exact comparison; if it ends between the two halves of a
    // surrogate pair, it steps back so the pair is compared whole.
    qsizetype same = std::mismatch(a.begin(), a.begin() + shorter, b.begin()).first - a.begin();
    if (same > 0 && a.at(same - 1).isHighSurrogate()) {
        --same;
    }
    // The exactly equal beginning cannot decide the order, so only the tails are compared. For
    // "ab" against "aC": same = 1, then "b" against "C" with case ignored gives a negative result.
    return QStringView(a).sliced(same).compare(QStringView(b).sliced(same), Qt::CaseInsensitive);
}

// The key as a whole number when it is one (a whole-valued number or a text of digits).
std::optional<qint64> wholeKey(const QVariant& key) {
    // Integer variant types convert directly. Any other type counts as whole only when
    // db::valueKey gives 'n' followed by text that parses as a 64-bit integer.
    switch (key.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UInt:
        case QMetaType::UShort:
            return key.toLongLong();
        default:
            break;
    }
    const QString hashKey = db::valueKey(key);
    bool whole = false;
    const qint64 number =
        hashKey.startsWith(u'n') ? QStringView(hashKey).mid(1).toLongLong(&whole) : 0;
    return whole ? std::optional<qint64>(number) : std::nullopt;
}

}  // namespace

// Clearing order_ and least_ drops the previous rows' sorting, and prepared_ = false makes the
// next find build it again.
void PrefixSearch::reset(int rows, TextAt textAt) {
    rows_ = rows;
    textAt_ = std::move(textAt);
    prepared_ = false;
    order_.clear();
    least_.clear();
}

QString PrefixSearch::textAtPosition(int position) const {
    // With order_ empty the list is in order and a position is a row; otherwise the sorted
    // position maps to its row.
    return textAt_(order_.empty() ? position : order_[std::size_t(position)]);
}

void PrefixSearch::prepare() {
    if (prepared_) {
        return;
    }
    prepared_ = true;
    // The first pass stops at the first row that sorts before the one above it. Reaching the end
    // means the list is already in order, and order_ stays empty.
    QString previous = rows_ > 0 ? textAt_(0) : QString();
    int row = 1;
    for (; row < rows_; ++row) {
        QString text = textAt_(row);
        if (compareText(previous, text) > 0) {
            break;
        }
        previous = std::move(text);
    }
    if (row >= rows_) {
        return;  // in order: searched in place
    }
    // Each text is read once into `texts`, so the sort does not call textAt_ (and its formatting)
    // for every comparison.
    std::vector<QString> texts(static_cast<std::size_t>(rows_));
    order_.resize(std::size_t(rows_));
    for (int r = 0; r < rows_; ++r) {
        texts[std::size_t(r)] = textAt_(r);
        order_[std::size_t(r)] = r;
    }
    // The stable sort keeps rows with equal texts in row order.
    std::stable_sort(order_.begin(), order_.end(), [&texts](int a, int b) {
        return compareText(texts[std::size_t(a)], texts[std::size_t(b)]) < 0;
    });
    // The leaves, at rows_ to 2 * rows_ - 1, hold order_, and node n holds the least of nodes 2n
    // and 2n + 1; node 0 is unused. With 3 rows, leaves 3, 4 and 5 feed node 2 = min(4, 5) and
    // node 1 = min(2, 3).
    least_.assign(2 * std::size_t(rows_), 0);
    std::copy(order_.begin(), order_.end(), least_.begin() + rows_);
    for (std::size_t node = std::size_t(rows_) - 1; node > 0; --node) {
        least_[node] = std::min(least_[2 * node], least_[2 * node + 1]);
    }
}

int PrefixSearch::leastRow(int from, int to) const {
    int least = rows_;
    // Half-open [from, to) over positions: a low bound that is a right child is taken alone and
    // stepped past, a high bound that is a right edge takes its left neighbour, and then both rise
    // one level. The start value rows_ exceeds every row and comes back only for an empty range,
    // which find never asks for.
    for (std::size_t low = std::size_t(from + rows_), high = std::size_t(to + rows_); low < high;
         low /= 2, high /= 2) {
        if (low & 1) {
            least = std::min(least, least_[low++]);
        }
        if (high & 1) {
            least = std::min(least, least_[--high]);
        }
    }
    return least;
}

int PrefixSearch::find(const QString& prefix) {
    prepare();
    // The rows beginning with `prefix` follow at once the rows that sort before it.
    const int first = partitionPoint(
        0, rows_, [&](int at) { return compareText(textAtPosition(at), prefix) < 0; });
    const int end = partitionPoint(first, rows_, [&](int at) {
        return textAtPosition(at).startsWith(prefix, Qt::CaseInsensitive);
    });
    if (first == end) {
        return -1;
    }
    // In place, the first matching position is the earliest row. Sorted, the matching run is
    // ordered by text, so the earliest row is found by leastRow.
    return order_.empty() ? first : leastRow(first, end);
}

void KeyIndex::reset(int rows, KeyAt keyAt) {
    rows_ = rows;
    keyAt_ = std::move(keyAt);
    prepared_ = false;
    scanned_ = false;
    whole_.clear();
    others_.clear();
}

// Uses the same rule as the index: whole keys meet only whole keys, by value, and other keys meet
// by equal valueKey. Null rows are skipped and the first match wins.
int KeyIndex::scan(const QVariant& key) const {
    const std::optional<qint64> whole = wholeKey(key);
    const QString hashKey = whole ? QString() : db::valueKey(key);
    for (int row = 0; row < rows_; ++row) {
        const QVariant candidate = keyAt_(row);
        if (candidate.isNull()) {
            continue;
        }
        const std::optional<qint64> candidateWhole = wholeKey(candidate);
        if (whole ? candidateWhole == whole
                  : !candidateWhole && db::valueKey(candidate) == hashKey) {
            return row;
        }
    }
    return -1;
}

void KeyIndex::prepare() {
    if (prepared_) {
        return;
    }
    prepared_ = true;
    whole_.reserve(std::size_t(rows_));
    for (int row = 0; row < rows_; ++row) {
        const QVariant key = keyAt_(row);
        if (key.isNull()) {
            continue;
        }
        if (const std::optional<qint64> whole = wholeKey(key)) {
            whole_.emplace_back(*whole, row);
        } else {
            const QString hashKey = db::valueKey(key);
            if (!others_.contains(hashKey)) {  // equal keys: the first row
                others_.insert(hashKey, row);
            }
        }
    }
    // Pairs sort by number and then by row, so the first row of equal numbers comes first.
    std::sort(whole_.begin(), whole_.end());
}

int KeyIndex::find(const QVariant& key) {
    if (key.isNull()) {
        return -1;
    }
    // A null key returns before this point, so it does not use up the single scan. The first real
    // search after a reset scans, and the next one builds the index.
    if (!prepared_ && !scanned_) {
        scanned_ = true;
        return scan(key);
    }
    prepare();
    if (const std::optional<qint64> whole = wholeKey(key)) {
        // Rows are never negative, so the pair (*whole, -1) sorts before every pair of that
        // number, and lower_bound lands on its first row.
        const auto at = std::lower_bound(whole_.begin(), whole_.end(), std::make_pair(*whole, -1));
        return at != whole_.end() && at->first == *whole ? at->second : -1;
    }
    return others_.value(db::valueKey(key), -1);
}

}  // namespace zur::ui
