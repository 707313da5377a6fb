/*
 * Serves a list data set's rows to a lookup control as a list model: the display text from the
 * list field and the key (KeyRole) from the key field. Setting the source or either field, and the
 * data set opening, closing, changing rows or changing a record, all reset the model through
 * reload. reload re-reads the field positions and row count, resets both indexes over callbacks
 * into the data set, and schedules their preparation for when the program is idle. Searches first
 * make a deferred data set open its rows.
 */
#include "platform/ui/lookup_list.h"

#include "platform/ui/data_link.h"

#include <QTimer>

namespace zur::ui {

LookupList::LookupList(QObject* parent) : QAbstractListModel(parent) {}

void LookupList::setListSource(db::DataSource* source) {
    source_ = source;
    connectDataSet();
    reload();
}

void LookupList::setListField(const QString& name) {
    listField_ = name;
    reload();
}

void LookupList::setKeyField(const QString& name) {
    keyField_ = name;
    reload();
}

void LookupList::connectDataSet() {
    // The old connections are dropped first, so after a change of source the old data set no
    // longer triggers reloads.
    for (const auto& connection : connections_) {
        disconnect(connection);
    }
    connections_.clear();
    dataSet_ = source_ ? source_->dataSet() : nullptr;
    if (!dataSet_) {
        return;
    }
    using DS = db::DataSet;
    for (auto signal : {&DS::opened, &DS::closed, &DS::rowsChanged}) {
        connections_ << connect(dataSet_, signal, this, &LookupList::reload);
    }
    connections_ << connect(dataSet_, &DS::recordChanged, this, &LookupList::reload);
}

void LookupList::reload() {
    beginResetModel();
    const bool open = dataSet_ && dataSet_->isOpen();
    const db::Field* text = open ? dataSet_->findField(listField_) : nullptr;
    const db::Field* key = open ? dataSet_->findField(keyField_) : nullptr;
    textIndex_ = text ? text->index() : -1;
    keyIndex_ = key ? key->index() : -1;
    // Rows exist only when both fields are found; a closed data set or a missing field leaves the
    // model and both indexes empty.
    rows_ = text && key ? dataSet_->recordCount() : 0;
    plainText_ = text && (text->type() == db::FieldType::String ||
                          text->type() == db::FieldType::WideString);
    // The callbacks read the data set at call time, so they see whatever rows it holds when an
    // index asks.
    keys_.reset(rows_, [this](int row) { return keyAt(row); });
    texts_.reset(rows_, [this](int row) { return searchTextAt(row); });
    endResetModel();
    prepareWhenIdle();
    emit reloaded();
}

void LookupList::prepareWhenIdle() {
    // preparing_ keeps several reloads in one pass of the event loop from queueing several timers.
    // The timer runs after the pending events and is bound to this object; it prepares whatever
    // the latest reload has reset.
    if (rows_ == 0 || preparing_) {
        return;
    }
    preparing_ = true;
    QTimer::singleShot(0, this, [this] {
        preparing_ = false;
        keys_.prepare();
        texts_.prepare();
    });
}

QString LookupList::textAt(int row) const {
    return dataSet_->textAt(row, textIndex_);
}

QVariant LookupList::keyAt(int row) const {
    return dataSet_->valueAt(row, keyIndex_);
}

QString LookupList::searchTextAt(int row) const {
    // Texts are their own display text: the stored value spares the formatting.
    return plainText_ ? dataSet_->valueAt(row, textIndex_).toString() : textAt(row);
}

int LookupList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant LookupList::data(const QModelIndex& index, int role) const {
    // Rows at or beyond rows_ give no data.
    if (!index.isValid() || index.row() >= rows_) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return textAt(index.row());
        case KeyRole:
            return keyAt(index.row());
        default:
            return {};
    }
}

int LookupList::rowOfKey(const QVariant& key) const {
    if (key.isNull()) {
        return -1;
    }
    // A null key returns before the data set is opened.
    needRows();
    return keys_.find(key);
}

int LookupList::findPrefix(const QString& prefix) const {
    needRows();
    return texts_.find(prefix);
}

void LookupList::needRows() const {
    onDeferredList(&db::DataSet::openDeferred);
}

void LookupList::readRowsAhead() const {
    onDeferredList(&db::DataSet::readDeferredAhead);
}

// Does nothing unless the data set's opening was deferred. A DbError is shown through reportError
// and not rethrown, so the calling search still runs.
void LookupList::onDeferredList(void (db::DataSet::*step)()) const {
    if (dataSet_ && dataSet_->isOpenDeferred()) {
        try {
            (dataSet_->*step)();
        } catch (const db::DbError& error) {
            reportError(error);
        }
    }
}

void LookupList::moveListTo(int row) {
    // setRecNo counts records from 1, so row r is record r + 1. Out-of-range rows are ignored, and
    // the record is set only when it would change.
    if (dataSet_ && row >= 0 && row < dataSet_->recordCount() && dataSet_->recNo() != row + 1) {
        dataSet_->setRecNo(row + 1);
    }
}

}  // namespace zur::ui
