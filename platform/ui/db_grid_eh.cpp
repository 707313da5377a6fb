/*
 * Keeps the grid's current row and the data set's current record in step in both directions.
 * followDataSet moves the current index to the record whenever the model resets or the data set
 * scrolls, and currentChanged moves the data set when the user picks another row. The following_
 * flag stops the first direction from setting off the second. Grid-started operations go through
 * run, which reports a DbError and returns false. Keys go first to onKeyDown, then to the data set
 * keys, then to the table view.
 */
#include "platform/ui/db_grid_eh.h"

#include "platform/ui/data_link.h"
#include "platform/ui/grid_delegate.h"
#include "platform/ui/grid_header.h"

#include <QKeyEvent>

namespace zur::ui {

// model_ is declared before delegate_ and header_, so it is already built when the delegate is
// given it.
DBGridEh::DBGridEh(QWidget* parent)
    : QTableView(parent), delegate_(new GridDelegate(model_, this)), header_(new GridHeader(this)) {
    setHorizontalHeader(header_);
    setModel(&model_);
    setItemDelegate(delegate_);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The model flips the sort markers and emits titleButtonClicked, which the next line passes on
    // as the grid's own signal.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, &model_, &DataSetModel::clickTitle);
    connect(&model_, &DataSetModel::titleButtonClicked, this, &DBGridEh::titleButtonClicked);
    connect(&model_, &QAbstractItemModel::modelReset, this, &DBGridEh::followDataSet);
    connectWidths();
}

void DBGridEh::setDataSource(db::DataSource* source) {
    // Drops the scroll link to the previous data set, so that only the new one moves the current
    // row.
    disconnect(scrolled_);
    model_.setDataSource(source);
    if (db::DataSet* dataSet = model_.dataSet()) {
        scrolled_ = connect(dataSet, &db::DataSet::scrolled, this, &DBGridEh::followDataSet);
    }
    followDataSet();
}

void DBGridEh::setReadOnly(bool on) {
    model_.setReadOnly(on);
    setEditTriggers(on ? NoEditTriggers
                       : EditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed));
}

void DBGridEh::followDataSet() {
    const db::DataSet* dataSet = model_.dataSet();
    // recNo counts from 1 and rows from 0: record 3 is row 2. A missing or closed data set gives
    // -1, and nothing moves.
    const int row = dataSet && dataSet->isOpen() ? dataSet->recNo() - 1 : -1;
    if (row < 0 || row == currentIndex().row()) {
        return;
    }
    following_ = true;
    // Keeps the current column, or takes column 0 when there is no current index yet (column -1).
    setCurrentIndex(model_.index(row, qMax(currentIndex().column(), 0)));
    following_ = false;
}

void DBGridEh::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    db::DataSet* dataSet = model_.dataSet();
    // Skips moves made by followDataSet, moves within the same row, and rows that are already the
    // current record.
    if (following_ || !dataSet || !current.isValid() || current.row() == previous.row() ||
        current.row() == dataSet->recNo() - 1) {
        return;
    }
    // Moving to another record posts the edit of the one left; a refused post keeps it.
    if (!run([&](db::DataSet& data) { data.setRecNo(current.row() + 1); })) {
        // Puts the current index back on the record that the data set stayed on.
        followDataSet();
    }
}

bool DBGridEh::run(const std::function<void(db::DataSet&)>& operation) {
    try {
        operation(*model_.dataSet());
        return true;
    } catch (const db::DbError& error) {
        reportError(error);
        return false;
    }
}

// The keys' operations: one that an event handler aborts leaves the data set as it was, which
// is all the grid needs, so their results are not looked at.
bool DBGridEh::handleDataSetKey(QKeyEvent& event) {
    db::DataSet* dataSet = model_.dataSet();
    // While a cell editor is open, these keys belong to the editor.
    if (!dataSet || !dataSet->isOpen() || state() == EditingState) {
        return false;
    }
    // The keypad flag alone still counts as plain, so keypad Enter posts the record.
    const bool plain =
        event.modifiers() == Qt::NoModifier || event.modifiers() == Qt::KeypadModifier;
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (plain && dataSet->isEditing()) {
                run([](db::DataSet& data) { (void)data.post(); });
                return true;
            }
            return false;
        case Qt::Key_Escape:
            if (dataSet->isEditing()) {
                run([](db::DataSet& data) { (void)data.cancel(); });
                return true;
            }
            return false;
        case Qt::Key_Insert:
            if (plain && allowInsert_ && !isReadOnly()) {
                run([](db::DataSet& data) { (void)data.insert(); });
                return true;
            }
            return false;
        case Qt::Key_Down:
            if (plain && allowInsert_ && !isReadOnly() && !dataSet->isEditing() &&
                (dataSet->isEmpty() || dataSet->recNo() == dataSet->recordCount())) {
                run([](db::DataSet& data) { (void)data.append(); });
                return true;
            }
            return false;
        default:
            return false;
    }
}

void DBGridEh::keyPressEvent(QKeyEvent* event) {
    // A true result from the handler stops the key here, before the data set keys and the table
    // view see it.
    if (onKeyDown && onKeyDown(*event)) {
        event->accept();
        return;
    }
    if (handleDataSetKey(*event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace zur::ui
