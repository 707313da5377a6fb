/*
 * Presents an open data set as a flat table: rows are the records read so far, and columns are
 * GridColumn entries that name fields. The data set's signals drive the model. Opening, closing,
 * state and row changes reset or repaint it, a fetched block is appended as inserted rows, and a
 * changed record repaints its row. Cells are read from the data set by row, except for the record
 * being edited, which is read from its live fields. setData moves to the record, enters edit state
 * and assigns, showing database errors in the error box.
 */
#include "platform/ui/dataset_model.h"

#include "platform/ui/data_link.h"
#include "platform/ui/guard.h"

#include <QFont>

namespace zur::ui {

namespace {

bool isNumber(db::FieldType type) {
    using T = db::FieldType;
    return type == T::Integer || type == T::AutoInc || type == T::Float || type == T::SmallInt;
}

}  // namespace

DataSetModel::DataSetModel(QObject* parent) : QAbstractTableModel(parent) {}

void DataSetModel::setDataSource(db::DataSource* source) {
    beginResetModel();
    dataSet_ = source ? source->dataSet() : nullptr;
    connectDataSet();
    // rows_ is the count the view was last told. Every later change goes through a reset, an
    // insert or dataChanged so that the two stay equal.
    rows_ = dataSet_ && dataSet_->isOpen() ? dataSet_->recordCount() : 0;
    endResetModel();
}

void DataSetModel::connectDataSet() {
    for (const auto& connection : connections_) {
        disconnect(connection);
    }
    connections_.clear();
    if (!dataSet_) {
        return;
    }
    using DS = db::DataSet;
    for (auto signal : {&DS::opened, &DS::closed, &DS::rowsChanged, &DS::stateChanged}) {
        connections_ << connect(dataSet_, signal, this, &DataSetModel::refresh);
    }
    connections_ << connect(dataSet_, &DS::recordChanged, this, &DataSetModel::refreshRow);
    connections_ << connect(dataSet_, &DS::rowsFetched, this, &DataSetModel::rowsFetched);
    // fieldChanged carries no row, so the current record's row is repainted.
    connections_ << connect(dataSet_, &DS::fieldChanged, this,
                            [this] { refreshRow(dataSet_->recNo() - 1); });
}

void DataSetModel::refresh() {
    const int rows = dataSet_ && dataSet_->isOpen() ? dataSet_->recordCount() : 0;
    // A changed count, or an empty set, resets the whole model. An unchanged count only repaints
    // every cell, which keeps the view's selection and scroll position.
    if (rows != rows_ || rows == 0) {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    } else {
        emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
    }
}

void DataSetModel::refreshRow(int row) {
    if (row >= 0 && row < rows_ && !columns_.isEmpty()) {
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
}

void DataSetModel::rowsFetched(int first, int last) {
    // Blocks are expected in order. A block starting at rows_ is appended: with rows_ at 100, rows
    // 100 to 199 make rows_ 200. A block anywhere else rebuilds the model through refresh().
    if (first != rows_) {
        refresh();
        return;
    }
    beginInsertRows({}, first, last);
    rows_ = last + 1;
    endInsertRows();
}

bool DataSetModel::canFetchMore(const QModelIndex& parent) const {
    // Only the top level has rows to fetch.
    return !parent.isValid() && dataSet_ && dataSet_->canFetchMore();
}

void DataSetModel::fetchMore(const QModelIndex& parent) {
    if (canFetchMore(parent)) {
        // From the view's scrolling: a database error is shown, the rows read so far stay.
        run_guarded([this] { dataSet_->fetchMore(); });
    }
}

void DataSetModel::setColumns(const QList<GridColumn>& columns) {
    beginResetModel();
    columns_ = columns;
    endResetModel();
}

int DataSetModel::addColumn(const GridColumn& column) {
    const int at = int(columns_.size());
    beginInsertColumns({}, at, at);
    columns_ << column;
    endInsertColumns();
    return at;
}

void DataSetModel::setColumnField(int index, const QString& fieldName) {
    // index must be a valid column.
    columns_[index].fieldName = fieldName;
    emit headerDataChanged(Qt::Horizontal, index, index);
    if (rows_ > 0) {
        emit dataChanged(this->index(0, index), this->index(rows_ - 1, index));
    }
}

db::Field* DataSetModel::fieldOf(int column) const {
    if (!dataSet_ || !dataSet_->isOpen() || column < 0 || column >= columns_.size()) {
        return nullptr;
    }
    return dataSet_->findField(columns_.at(column).fieldName);
}

void DataSetModel::setCellStyler(CellStyler styler) {
    styler_ = std::move(styler);
    refresh();
}

CellStyle DataSetModel::cellStyle(int row, int column, bool selected) const {
    return styler_ ? styler_(row, column, selected) : CellStyle{};
}

void DataSetModel::clickTitle(int column) {
    if (column < 0 || column >= columns_.size() || !columns_.at(column).titleButton) {
        return;
    }
    const SortMarker next =
        columns_.at(column).marker == SortMarker::Down ? SortMarker::Up : SortMarker::Down;
    for (int other = 0; other < columns_.size(); ++other) {
        columns_[other].marker = other == column ? next : SortMarker::None;
    }
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    emit titleButtonClicked(column, next);
}

void DataSetModel::setSortMarker(int column, SortMarker marker) {
    columns_[column].marker = marker;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int DataSetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int DataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

bool DataSetModel::isCurrentEdited(int row) const {
    // Rows count from 0 and recNo() from 1.
    return dataSet_->isEditing() && row == dataSet_->recNo() - 1;
}

// The stored value of a row; for a lookup field the key it looks up.
QVariant DataSetModel::valueAt(int row, const db::Field& field) const {
    const db::Field& source =
        field.kind() == db::FieldKind::Lookup ? dataSet_->fieldByName(field.def().keyField) : field;
    // The edited record is read from its fields, so values assigned but not yet posted show in the
    // grid.
    return isCurrentEdited(row) ? source.value() : dataSet_->valueAt(row, source.index());
}

QString DataSetModel::textAt(int row, const db::Field& field) const {
    return isCurrentEdited(row) ? field.text() : dataSet_->textAt(row, field.index());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    db::Field* field = index.isValid() && index.row() < rows_ ? fieldOf(index.column()) : nullptr;
    if (!field) {
        return {};
    }
    const bool boolean = field->type() == db::FieldType::Boolean;
    switch (role) {
        case Qt::DisplayRole:
            // A boolean field shows only its check box, with no text.
            return boolean ? QVariant() : QVariant(textAt(index.row(), *field));
        case Qt::EditRole:
            return valueAt(index.row(), *field);
        case Qt::CheckStateRole:
            if (!boolean) {
                return {};
            }
            return valueAt(index.row(), *field).toBool() ? Qt::Checked : Qt::Unchecked;
        case Qt::TextAlignmentRole: {
            // A column's own alignment wins. Otherwise numbers go right and everything else left,
            // always centred vertically.
            const Qt::Alignment own = columns_.at(index.column()).alignment;
            if (own) {
                return QVariant::fromValue(own | Qt::AlignVCenter);
            }
            const Qt::Alignment side = isNumber(field->type()) ? Qt::AlignRight : Qt::AlignLeft;
            return QVariant::fromValue(side | Qt::AlignVCenter);
        }
        case Qt::BackgroundRole:
        case Qt::ForegroundRole: {
            // The styler is always asked with selected false here.
            const CellStyle style = cellStyle(index.row(), index.column(), false);
            const QColor& colour = role == Qt::BackgroundRole ? style.background : style.foreground;
            return colour.isValid() ? QVariant(colour) : QVariant();
        }
        case Qt::FontRole: {
            if (!cellStyle(index.row(), index.column(), false).bold) {
                return {};
            }
            QFont font;
            font.setBold(true);
            return font;
        }
        default:
            return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_.size()) {
        return {};
    }
    const GridColumn& column = columns_.at(section);
    QString own = column.ownTitle();
    // A column without a title shows the field's display label, or the field name when no field is
    // found, for example while the set is closed.
    if (column.title.isEmpty()) {
        const db::Field* field = fieldOf(section);
        own = field ? field->displayLabel() : column.fieldName;
    }
    const QString group = column.groupTitle();
    switch (role) {
        case Qt::DisplayRole:
            // The group title, when set, goes on its own line above the column title.
            return group.isEmpty() ? own : group + QLatin1Char('\n') + own;
        case GroupTitleRole:
            return group;
        case OwnTitleRole:
            return own;
        case SortMarkerRole:
            return int(column.marker);
        default:
            return {};
    }
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const db::Field* field = fieldOf(index.column());
    // A read-only model, a missing field, a read-only field or a read-only column each leave the
    // cell only selectable.
    if (readOnly_ || !field || field->isReadOnly() || columns_.at(index.column()).readOnly) {
        return flags;
    }
    return flags |
           (field->type() == db::FieldType::Boolean ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool DataSetModel::assign(int row, db::Field& field, const QVariant& value) {
    // Row r of the model is record r + 1 of the data set.
    if (dataSet_->recNo() != row + 1) {
        dataSet_->setRecNo(row + 1);  // posts the edit of the record left
        if (dataSet_->recNo() != row + 1) {
            return false;  // the post was refused (or the list read again): nothing typed lands
        }
    }
    if (!dataSet_->isEditing() && !dataSet_->edit()) {
        return false;  // refused by the data set's rules
    }
    db::Field& target =
        field.kind() == db::FieldKind::Lookup ? dataSet_->fieldByName(field.def().keyField) : field;
    target.setValue(value);
    return true;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    db::Field* field = index.isValid() ? fieldOf(index.column()) : nullptr;
    // flags() gates every edit, so a read-only column refuses setData whatever calls it.
    if (!field || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) {
        return false;
    }
    QVariant stored = value;
    if (role == Qt::CheckStateRole) {
        // A check box sends Qt::Checked or Qt::Unchecked, which is stored as true or false.
        stored = value.toInt() == Qt::Checked;
    } else if (role != Qt::EditRole) {
        return false;
    }
    try {
        if (!assign(index.row(), *field, stored)) {
            return false;
        }
    } catch (const db::DbError& error) {
        reportError(error);
        return false;
    }
    // The row is repainted so the view shows the value as stored.
    refreshRow(index.row());
    return true;
}

}  // namespace zur::ui
