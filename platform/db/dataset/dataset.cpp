/*
 * Core of DataSet: statement and parameters, field definitions, closing, state, and reading or
 * assigning field values. Reads go through currentRow, which chooses between the row being
 * calculated, the edit buffer and the current shown record. valueOf then resolves data fields
 * directly, calculated fields by calling onCalcFields once per row, and lookup fields by asking
 * another data set. Assignments land in the edit buffer and mark it for recalculation.
 */
#include "platform/db/dataset/dataset.h"

#include "platform/db/connection.h"
#include "platform/db/dataset/dataset_impl.h"
#include "platform/db/dataset/field_values.h"
#include "platform/db/dataset/statement_scan.h"

namespace zur::db {

namespace {

// Leading markers are stripped repeatedly and the rest is lower-cased, so ":@Id", "@ID" and "id"
// share one entry.
QString paramKey(QString name) {
    while (name.startsWith(u':') || name.startsWith(u'@')) {
        name.remove(0, 1);
    }
    return name.toLower();
}

}  // namespace

DataSet::DataSet(Connection* connection, QObject* parent)
    : QObject(parent), connection_(connection), d_(std::make_unique<Impl>()) {}

DataSet::~DataSet() {
    d_->ahead = {};  // its reading refers to this data set
}

// Only the statement is replaced. params_ is untouched, so values of names that reappear still
// apply.
void DataSet::setSql(const QStringList& lines) {
    close();
    sql_ = lines;
}

void DataSet::setTableName(const QString& table) {
    setSql(QStringLiteral("SELECT * FROM [%1]").arg(table));
}

void DataSet::setUpdateTable(const QString& table, const QStringList& keyFields) {
    updateTable_ = table;
    keyFields_ = keyFields;
}

QString DataSet::updateTable() const {
    return resolvedTable();
}

QStringList DataSet::keyFields() const {
    return resolvedKeys();
}

QStringList DataSet::paramNames() const {
    return statementParams(sqlText());
}

void DataSet::setParam(const QString& name, const QVariant& value) {
    params_.insert(paramKey(name), value);
}

QVariant DataSet::param(const QString& name) const {
    return params_.value(paramKey(name));
}

// Values follow the order of the statement's parameters. A name that was never set gets a null
// QVariant from QHash::value.
Params DataSet::boundParams() const {
    Params result;
    for (const QString& name : paramNames()) {
        result.append({name, param(name)});
    }
    return result;
}

// The first addField drops the fields made from a result and switches to persistent fields. Each
// field's index is its position in fields_.
Field& DataSet::addField(const FieldDef& def) {
    if (isOpen()) {
        throw DbError(QStringLiteral("%1: поля задаются до открытия").arg(objectName()));
    }
    if (!persistentFields_) {
        fields_.clear();
        persistentFields_ = true;
    }
    fields_.push_back(std::make_unique<Field>(*this, def, int(fields_.size())));
    DataSet* source = def.lookupDataSet;
    // Each source data set is connected once, however many lookup fields use it. A change in the
    // source re-emits rowsChanged here, but only while this set is open.
    if (def.kind == FieldKind::Lookup && source != nullptr && !d_->lookupSources.contains(source)) {
        d_->lookupSources.insert(source);
        const auto follow = [this] {
            if (isOpen()) {
                emit rowsChanged();
            }
        };
        connect(source, &DataSet::rowsChanged, this, follow);
        connect(source, &DataSet::recordChanged, this, follow);
    }
    return *fields_.back();
}

void DataSet::clearFields() {
    close();
    fields_.clear();
    persistentFields_ = false;
}

Field* DataSet::findField(const QString& name) const {
    for (const auto& field : fields_) {
        if (field->name().compare(name, Qt::CaseInsensitive) == 0) {
            return field.get();
        }
    }
    return nullptr;
}

Field& DataSet::fieldByName(const QString& name) const {
    Field* field = findField(name);
    if (field == nullptr) {
        throw DbError(QStringLiteral("%1: поле '%2' не найдено").arg(objectName(), name));
    }
    return *field;
}

void DataSet::close() {
    // The deferral mark and the read-ahead are dropped even when the set is already closed.
    openDeferred_ = false;
    d_->ahead = {};
    if (!isOpen()) {
        return;
    }
    try {
        fire(beforeClose);
    } catch (const Abort&) {
        return;
    }
    d_->rows.clear();
    d_->cursor.reset();
    d_->editRow = -1;
    view_.clear();
    current_ = -1;
    bof_ = eof_ = true;
    modified_ = false;
    if (!persistentFields_) {
        fields_.clear();
    }
    setState(DataSetState::Inactive);
    emit closed();
    // rowsReset also clears the lookup index built over the old rows.
    rowsReset();
    try {
        // An Abort from afterClose is swallowed because the set is already closed.
        fire(afterClose);
    } catch (const Abort&) {
    }
}

void DataSet::requery() {
    // The statement runs again whatever a handler decides about a pending edit.
    (void)checkBrowseMode();
    close();
    open();
}

void DataSet::reopen(const QStringList& lines) {
    // clearFields closes as well; the explicit close only comes first. The next open builds fields
    // from the new result.
    close();
    clearFields();
    setSql(lines);
    open();
}

bool DataSet::isEditing() const {
    return state_ == DataSetState::Edit || state_ == DataSetState::Insert;
}

void DataSet::setState(DataSetState state) {
    if (state_ != state) {
        state_ = state;
        emit stateChanged();
    }
}

void DataSet::fire(const Event& event) {
    if (event) {
        event(*this);
    }
}

void DataSet::rowsReset() {
    d_->lookupIndex.clear();
    emit rowsChanged();
}

// Maps a shown position to an index into the read rows. at() throws std::out_of_range for a
// position outside the view.
int DataSet::sourceRow(int row) const {
    return view_.at(std::size_t(row));
}

// The row being calculated comes first, so that inside onCalcFields every field reads that row and
// not the current one.
DataSet::Row* DataSet::currentRow() const {
    if (d_->calcRow != nullptr) {
        return d_->calcRow;
    }
    if (isEditing()) {
        return &d_->buffer;
    }
    return current_ >= 0 ? &d_->rows[std::size_t(sourceRow(current_))] : nullptr;
}

QVariant DataSet::valueOf(Row& row, int fieldIndex) const {
    const Field& field = *fields_.at(std::size_t(fieldIndex));
    switch (field.kind()) {
        case FieldKind::Data:
            return row.values.value(fieldIndex);
        case FieldKind::Calculated:
            ensureCalculated(row);
            return row.values.value(fieldIndex);
        case FieldKind::Lookup: {
            const FieldDef& def = field.def();
            const Field* key = findField(def.keyField);
            if (key == nullptr || def.lookupDataSet == nullptr) {
                return {};
            }
            // The key is read through valueOf, so it may itself be a calculated field. A null key
            // gives null without asking the source.
            const QVariant keyValue = valueOf(row, key->index());
            if (keyValue.isNull()) {
                return {};
            }
            return def.lookupDataSet->lookup(def.lookupKeyField, keyValue, def.lookupResultField);
        }
    }
    return {};
}

void DataSet::ensureCalculated(Row& row) const {
    if (row.calculated || !onCalcFields) {
        return;
    }
    // The flag is set before the handler runs, so a calculated field read inside it does not
    // trigger the handler again. The previous calcRow is restored even when the handler throws,
    // which keeps nested calculation of another row correct.
    row.calculated = true;
    Row* previous = d_->calcRow;
    d_->calcRow = &row;
    try {
        onCalcFields(const_cast<DataSet&>(*this));
    } catch (...) {
        d_->calcRow = previous;
        throw;
    }
    d_->calcRow = previous;
}

QVariant DataSet::currentValue(int fieldIndex) const {
    Row* row = currentRow();
    return row == nullptr ? QVariant() : valueOf(*row, fieldIndex);
}

QVariant DataSet::oldValueOf(int fieldIndex) const {
    // A new record has no old values. In Edit, d_->old holds the record as it was before editing.
    if (state_ == DataSetState::Insert) {
        return {};
    }
    if (state_ == DataSetState::Edit && d_->calcRow == nullptr) {
        return valueOf(d_->old, fieldIndex);
    }
    return currentValue(fieldIndex);
}

void DataSet::assign(int fieldIndex, const QVariant& value) {
    Field& field = *fields_.at(std::size_t(fieldIndex));
    // Inside onCalcFields, setting a calculated field writes into the row being calculated,
    // growing its values as needed, and needs no edit state.
    if (d_->calcRow != nullptr && field.kind() == FieldKind::Calculated) {
        d_->calcRow->values.resize(fieldCount());
        d_->calcRow->values[fieldIndex] = field.convert(value);
        return;
    }
    if (!isEditing()) {
        throw DbError(QStringLiteral("%1: набор данных не в режиме редактирования или вставки")
                          .arg(objectName()));
    }
    if (field.kind() == FieldKind::Lookup) {
        const FieldDef& def = field.def();
        // Assigning a lookup field looks up the shown value in reverse and stores the found key in
        // the key field. A null value, or a missing source, clears the key.
        const QVariant key =
            value.isNull() || def.lookupDataSet == nullptr
                ? QVariant()
                : def.lookupDataSet->lookup(def.lookupResultField, value, def.lookupKeyField);
        fieldByName(def.keyField).setValue(key);
        return;
    }
    if (field.isReadOnly() || field.kind() == FieldKind::Calculated) {
        throw DbError(QStringLiteral("Поле '%1' не может быть изменено").arg(field.name()));
    }
    d_->buffer.values[fieldIndex] = field.convert(value);
    // Clearing the flag makes calculated fields recompute from the changed buffer on the next
    // read.
    d_->buffer.calculated = false;
    modified_ = true;
    emit fieldChanged(&field);
    emit recordChanged(current_);
}

QVariant DataSet::valueAt(int row, int fieldIndex) const {
    // For the current record while editing, grids show the unposted buffer, not the stored row.
    if (row == current_ && isEditing()) {
        return valueOf(d_->buffer, fieldIndex);
    }
    return valueOf(d_->rows[std::size_t(sourceRow(row))], fieldIndex);
}

QString DataSet::textAt(int row, int fieldIndex) const {
    return field(fieldIndex).format(valueAt(row, fieldIndex));
}

}  // namespace zur::db
