/*
 * Links a control to one named field. connectDataSet wires the data set's signals to changed()
 * each time a source is set, and field() looks the field up by name on every call. Writes run
 * edit() and then setValue. typing_ and starting_ track whether typed text still waits to be
 * assigned.
 */
#include "platform/ui/data_link.h"

#include "platform/ui/dialogs.h"

namespace zur::ui {

DataLink::DataLink(QObject* parent) : QObject(parent) {}

void DataLink::setDataSource(db::DataSource* source) {
    source_ = source;
    connectDataSet();
    emit changed();
}

void DataLink::setFieldName(const QString& name) {
    fieldName_ = name;
    emit changed();
}

void DataLink::connectDataSet() {
    // Old connections are cut first, so a new source leaves no signal from the previous data set.
    for (const auto& connection : connections_) {
        disconnect(connection);
    }
    connections_.clear();
    dataSet_ = source_ ? source_->dataSet() : nullptr;
    if (!dataSet_) {
        return;
    }
    using DS = db::DataSet;
    for (auto signal :
         {&DS::opened, &DS::closed, &DS::stateChanged, &DS::scrolled, &DS::rowsChanged}) {
        connections_ << connect(dataSet_, signal, this, &DataLink::changed);
    }
    // recNo() counts from 1 and row from 0, so only a change to the current record re-shows the
    // field.
    connections_ << connect(dataSet_, &DS::recordChanged, this, [this](int row) {
        if (dataSet_ && row == dataSet_->recNo() - 1) {
            emit changed();
        }
    });
    connections_ << connect(dataSet_, &DS::fieldChanged, this, &DataLink::changed);
}

db::DataSet* DataLink::dataSet() const {
    return dataSet_;
}

db::Field* DataLink::field() const {
    if (!dataSet_ || !dataSet_->isOpen() || fieldName_.isEmpty()) {
        return nullptr;
    }
    return dataSet_->findField(fieldName_);
}

QVariant DataLink::value() const {
    db::Field* f = field();
    // A recNo() of 0 means there is no current record, so nothing is shown.
    return f && dataSet_->recNo() > 0 ? f->value() : QVariant();
}

QString DataLink::text() const {
    db::Field* f = field();
    return f && dataSet_->recNo() > 0 ? f->text() : QString();
}

bool DataLink::isReadOnly() const {
    db::Field* f = field();
    return !f || f->isReadOnly();
}

bool DataLink::edit() {
    if (!field() || dataSet_->recNo() == 0) {
        return false;
    }
    // An edit already under way is joined, not started again.
    return dataSet_->isEditing() || dataSet_->edit();
}

bool DataLink::write(const QVariant& value) {
    if (isReadOnly() || !edit()) {
        return false;
    }
    field()->setValue(value);
    return true;
}

bool DataLink::writeOrReport(const QVariant& value) {
    try {
        return write(value);
    } catch (const db::DbError& error) {
        reportError(error);
        return false;
    }
}

bool DataLink::startTyping() {
    typing_ = true;
    // starting_ is set before edit(), so a commitTyped() reached while edit() runs is ignored.
    // typing_ then ends up as the outcome of edit().
    starting_ = true;
    bool editing = false;
    try {
        editing = edit();
    } catch (const db::DbError& error) {
        reportError(error);
    }
    starting_ = false;
    typing_ = editing;
    return editing;
}

bool DataLink::commitTyped(const QString& text) {
    if (!typing_ || starting_) {
        return true;
    }
    typing_ = false;
    // typing_ stays true only when the write was refused or threw, so the typed text is kept.
    typing_ = !writeOrReport(text.isEmpty() ? QVariant() : QVariant(text));
    return !typing_;
}

bool DataLink::keepsTyping() {
    const db::DataSet* set = dataSet();
    // Typing lasts only while the data set is still editing; after that the flag is dropped and
    // the field is shown again.
    if (typing_ && set && set->isEditing()) {
        return true;
    }
    typing_ = false;
    return false;
}

}  // namespace zur::ui
