// Moving over the records: navigation, locate, lookup, filter and sort.

#include "platform/db/dataset/dataset_impl.h"
#include "platform/db/dataset/field_values.h"

#include <algorithm>

namespace zur::db {

namespace {

// Null matches only null. With no options values compare by compareValues and strings must also be
// equal as text; with options both sides are compared as text, PartialKey as a prefix, so wanted
// "ab" matches "abc".
bool matches(const QVariant& wanted, const QVariant& value, LocateOptions options) {
    if (wanted.isNull() || value.isNull()) {
        return wanted.isNull() && value.isNull();
    }
    if (options == LocateOptions{}) {
        return compareValues(wanted, value) == 0 &&
               (wanted.typeId() != QMetaType::QString || wanted.toString() == value.toString());
    }
    const Qt::CaseSensitivity sensitivity =
        options.testFlag(LocateOption::CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const QString text = value.toString();
    return options.testFlag(LocateOption::PartialKey)
               ? text.startsWith(wanted.toString(), sensitivity)
               : text.compare(wanted.toString(), sensitivity) == 0;
}

}  // namespace

// Ends a pending edit first and gives up if that fails. An Abort from beforeScroll leaves the
// position unchanged; scrolled is emitted only for a real change, afterScroll otherwise always.
void DataSet::moveTo(int position) {
    if (!isOpen() || !checkBrowseMode()) {
        return;
    }
    try {
        fire(beforeScroll);
        const bool moved = position != current_;
        current_ = position;
        if (moved) {
            emit scrolled();
        }
        fire(afterScroll);
    } catch (const Abort&) {
    }
}

void DataSet::first() {
    moveTo(view_.empty() ? -1 : 0);
    bof_ = true;
    eof_ = view_.empty();
}

void DataSet::last() {
    // Reads every record first so the move reaches the true last one, not the last read so far.
    fetchAll();
    moveTo(int(view_.size()) - 1);
    eof_ = true;
    bof_ = view_.empty();
}

void DataSet::next() {
    // At the end of the records read so far, more are fetched before deciding that the end is
    // reached.
    if (current_ + 1 >= recordCount()) {
        fetchMore();
    }
    if (current_ + 1 < recordCount()) {
        moveTo(current_ + 1);
        bof_ = eof_ = false;
    } else {
        // The end is reached whether or not a handler keeps a pending edit open.
        (void)checkBrowseMode();
        eof_ = true;
    }
}

void DataSet::prior() {
    if (current_ > 0) {
        moveTo(current_ - 1);
        bof_ = eof_ = false;
    } else {
        // The end is reached whether or not a handler keeps a pending edit open.
        (void)checkBrowseMode();
        bof_ = true;
    }
}

void DataSet::setRecNo(int recNo) {
    // recNo is one-based; records are fetched until it is in range or none remain, and numbers
    // outside 1..recordCount leave the position alone.
    while (recNo > recordCount() && canFetchMore()) {
        fetchMore();
    }
    if (recNo >= 1 && recNo <= recordCount()) {
        moveTo(recNo - 1);
        bof_ = eof_ = false;
    }
}

bool DataSet::locate(const QString& fieldName, const QVariant& value, LocateOptions options) {
    return locate(QStringList{fieldName}, QVariantList{value}, options);
}

bool DataSet::locate(const QStringList& fieldNames, const QVariantList& values,
                     LocateOptions options) {
    if (!isOpen() || !checkBrowseMode()) {
        return false;
    }
    // The whole set is read so the search covers every record; the first match in view order wins.
    fetchAll();
    QVector<int> indexes;
    QVariantList wanted;
    for (int i = 0; i < fieldNames.size(); ++i) {
        const Field& field = fieldByName(fieldNames[i]);
        indexes.append(field.index());
        try {
            // Without options the value is converted to the field's type; with options it is kept
            // as given and compared as text. A value missing from values is taken as null.
            wanted.append(options == LocateOptions{} ? field.convert(values.value(i))
                                                     : values.value(i));
        } catch (const FieldError&) {
            return false;  // no record can hold a value the field cannot take
        }
    }
    for (int row = 0; row < recordCount(); ++row) {
        bool all = true;
        for (int i = 0; i < indexes.size() && all; ++i) {
            all = matches(wanted[i], valueAt(row, indexes[i]), options);
        }
        if (all) {
            moveTo(row);
            bof_ = eof_ = false;
            return true;
        }
    }
    return false;
}

QVariant DataSet::lookup(const QString& keyField, const QVariant& key, const QString& resultField) {
    if (!key.isNull()) {
        openDeferred();  // a list kept off the opener's path opens at its first lookup
    }
    if (!isOpen() || key.isNull()) {
        return {};
    }
    fetchAll();
    const int keyIndex = fieldByName(keyField).index();
    const int resultIndex = fieldByName(resultField).index();
    // One index per key field, keyed by its lower-cased name and built on first use from the shown
    // records; it is reused until leaveEditing, or readMore appending to an unfiltered, unsorted
    // view, clears it.
    QHash<QString, int>& index = d_->lookupIndex[keyField.toLower()];
    if (index.isEmpty()) {
        // Backwards, so that of equal keys the first record wins.
        for (auto it = view_.rbegin(); it != view_.rend(); ++it) {
            index.insert(valueKey(valueOf(d_->rows[std::size_t(*it)], keyIndex)), *it);
        }
    }
    const auto found = index.constFind(valueKey(key));
    return found == index.constEnd() ? QVariant()
                                     : valueOf(d_->rows[std::size_t(found.value())], resultIndex);
}

void DataSet::rebuildView() {
    // Filter terms count only while filtering is on; field names are resolved to indexes once,
    // before the row loop.
    QVector<QPair<int, FilterTerm>> terms;
    if (filtered_) {
        for (const FilterTerm& term : d_->filterTerms) {
            terms.append({fieldByName(term.field).index(), term});
        }
    }
    QVector<QPair<int, bool>> keys;
    for (const SortKey& key : d_->sortKeys) {
        keys.append({fieldByName(key.field).index(), key.descending});
    }
    view_.clear();
    view_.reserve(d_->rows.size());
    for (int row = 0; row < int(d_->rows.size()); ++row) {
        Row& record = d_->rows[std::size_t(row)];
        if (record.deleted) {
            continue;
        }
        const bool shown = std::all_of(terms.begin(), terms.end(), [&](const auto& term) {
            const QVariant value = valueOf(record, term.first);
            return passes(term.second, value, compareValues(value, term.second.value));
        });
        if (shown) {
            view_.push_back(row);
        }
    }
    if (keys.isEmpty()) {
        return;
    }
    // Sort values are read once per shown row, indexed by row number, so the comparator does not
    // fill values again on every comparison.
    std::vector<QVector<QVariant>> sortValues(d_->rows.size());
    for (int row : view_) {
        for (const auto& key : keys) {
            sortValues[std::size_t(row)].append(valueOf(d_->rows[std::size_t(row)], key.first));
        }
    }
    // stable_sort keeps read order among equal keys; a descending key flips the test, so the row
    // with the greater value sorts first.
    std::stable_sort(view_.begin(), view_.end(), [&](int a, int b) {
        for (int i = 0; i < keys.size(); ++i) {
            const int order =
                compareValues(sortValues[std::size_t(a)][i], sortValues[std::size_t(b)][i]);
            if (order != 0) {
                return keys[i].second ? order > 0 : order < 0;
            }
        }
        return false;
    });
}

// Re-applies filter and sort, staying on the same record when it is still shown.
void DataSet::refreshView() {
    if (!isOpen()) {
        return;
    }
    // A pending edit that a handler keeps open stays on its record, which is kept below.
    (void)checkBrowseMode();
    // The record is remembered by its row in rows, since its view position may change.
    const int kept = current_ >= 0 ? sourceRow(current_) : -1;
    rebuildView();
    const auto found = std::find(view_.begin(), view_.end(), kept);
    const int position =
        found != view_.end() ? int(found - view_.begin()) : (view_.empty() ? -1 : 0);
    // Moved also when the record is no longer shown, even if the position number stays the same: a
    // record at position 0 hidden by a filter leaves the set at position 0 and still fires
    // afterScroll.
    const bool moved = position != current_ || found == view_.end();
    current_ = position;
    bof_ = current_ <= 0;
    eof_ = view_.empty();
    rowsReset();
    emit scrolled();
    if (moved) {
        try {
            fire(afterScroll);
        } catch (const Abort&) {
        }
    }
}

void DataSet::setFilter(const QString& text) {
    // The text is parsed and kept even while filtering is off; it takes effect when setFiltered
    // turns filtering on.
    d_->filterTerms = parseFilter(text);
    filter_ = text;
    if (filtered_) {
        refreshView();
    }
}

void DataSet::setFiltered(bool on) {
    if (filtered_ != on) {
        filtered_ = on;
        refreshView();
    }
}

void DataSet::setSort(const QString& text) {
    if (isOpen()) {
        // Every record is read first so the sort orders all of them.
        fetchAll();
    }
    d_->sortKeys = parseSort(text);
    sort_ = text;
    refreshView();
}

}  // namespace zur::db
