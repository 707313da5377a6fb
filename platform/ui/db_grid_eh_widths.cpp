// The widths of a data grid's columns: starting widths, the column that fills, the widths the
// user chooses and their keeping between runs.

#include "platform/ui/db_grid_eh.h"
#include "platform/ui/grid_header.h"
#include "platform/ui/workstation_settings.h"

#include <QAction>

namespace zur::ui {

namespace {

// The rows a fit measures (Qt's own default): the first ones, so that a long list costs no more
// than a short one.
constexpr int kFittedRows = 1000;

// With the key "TForm3/DBGridEh1" the settings entry is "grids/TForm3/DBGridEh1".
QString settingsKey(const QString& widthsKey) {
    return QStringLiteral("grids/") + widthsKey;
}

}  // namespace

void DBGridEh::connectWidths() {
    // Fitting measures at most kFittedRows rows per column.
    header_->setResizeContentsPrecision(kFittedRows);
    connect(&model_, &QAbstractItemModel::modelReset, this, &DBGridEh::startWidths);
    // The old width is dropped; only the new one is recorded.
    connect(header_, &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { columnResized(column, width); });
    // Widths are saved only when the header reports a user resize, not on every sectionResized.
    connect(header_, &GridHeader::userResized, this, &DBGridEh::saveWidths);
    auto* defaults = new QAction(kDefaultWidths, header_);
    connect(defaults, &QAction::triggered, this, &DBGridEh::restoreStartingWidths);
    header_->addAction(defaults);
    // The header's actions make up its context menu, so the reset action is offered there.
    header_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void DBGridEh::setWidthsKey(const QString& key) {
    widthsKey_ = key;
    // Stored widths are read before startWidths, so a chosen width takes the place of a column's
    // starting width.
    chosen_ = storedWidths();
    startWidths();
}

void DBGridEh::restoreStartingWidths() {
    // fill keeps the list's length, so each column just loses its chosen width.
    chosen_.fill(0);
    if (!widthsKey_.isEmpty()) {
        workstation_settings().remove(settingsKey(widthsKey_));
    }
    startWidths();
}

// Measured once the grid is shown, in the font and style it is shown with.
void DBGridEh::startWidths() {
    // A hidden grid only marks the widths as pending; showEvent applies them once it is shown.
    widthsPending_ = !isVisible();
    if (!widthsPending_) {
        applyStartingWidths();
    }
}

void DBGridEh::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    if (widthsPending_) {
        startWidths();
    }
}

void DBGridEh::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    fillSpace();
}

int DBGridEh::startingWidth(int column) const {
    const int given = model_.column(column).width;
    const int fitted =
        given > 0 ? given : qMax(sizeHintForColumn(column), header_->titleWidth(column));
    return qMax(fitted, header_->minimumWidth(column));
}

void DBGridEh::applyStartingWidths() {
    const int count = model_.columnCount();
    // A stored list whose length differs from the column count is dropped whole, because its
    // widths cannot be matched to columns.
    if (chosen_.size() != count) {
        chosen_ = QList<int>(count, 0);
    }
    // sizing_ keeps columnResized and fillSpace from reacting to each of these resizes.
    sizing_ = true;
    fillMinimum_ = 0;
    for (int column = 0; column < count; ++column) {
        const int width = chosen_.at(column) > 0 ? chosen_.at(column) : startingWidth(column);
        header_->resizeSection(column, width);
        // The filling column never shrinks below the widest starting width among the filling
        // columns the user has not sized.
        if (model_.column(column).fills && chosen_.at(column) == 0) {
            fillMinimum_ = qMax(fillMinimum_, width);
        }
    }
    sizing_ = false;
    fillSpace();
}

void DBGridEh::fillSpace() {
    if (widthsPending_ || sizing_) {
        return;
    }
    int fill = -1;
    int others = 0;
    for (int column = 0; column < model_.columnCount(); ++column) {
        if (isColumnHidden(column)) {
            continue;
        }
        const bool chosen = column < chosen_.size() && chosen_.at(column) > 0;
        // Only the first visible filling column without a chosen width fills. Any other column,
        // filling or not, counts toward the width already taken.
        if (fill < 0 && model_.column(column).fills && !chosen) {
            fill = column;
        } else {
            others += columnWidth(column);
        }
    }
    if (fill < 0) {
        return;
    }
    // With a viewport of 600 and 450 taken, the filling column gets 150. With 550 taken it stays
    // at fillMinimum_ (say 120), and the grid scrolls sideways.
    const int width = qMax(fillMinimum_, viewport()->width() - others);
    if (width != columnWidth(fill)) {
        sizing_ = true;
        header_->resizeSection(fill, width);
        sizing_ = false;
    }
}

void DBGridEh::columnResized(int column, int width) {
    if (sizing_) {
        return;
    }
    // Only user resizes are recorded, and only for columns that chosen_ covers.
    if (header_->isUserAction() && column < chosen_.size()) {
        const int minimum = header_->minimumWidth(column);
        // A drag below the minimum snaps back to the minimum, and the minimum is what gets
        // recorded.
        if (width < minimum) {
            sizing_ = true;
            header_->resizeSection(column, minimum);
            sizing_ = false;
            width = minimum;
        }
        chosen_[column] = width;
    }
    // After any resize, the filling column takes whatever width the others leave.
    fillSpace();
}

QList<int> DBGridEh::storedWidths() const {
    QList<int> widths;
    if (widthsKey_.isEmpty()) {
        return widths;
    }
    const QStringList stored = workstation_settings().value(settingsKey(widthsKey_)).toStringList();
    for (const QString& width : stored) {
        // A text that is not a number reads as 0, and a negative value is raised to 0. Either way
        // the column has no chosen width.
        widths.append(qMax(0, width.toInt()));
    }
    return widths;
}

void DBGridEh::saveWidths() const {
    if (widthsKey_.isEmpty()) {
        return;
    }
    QStringList widths;
    // One entry is written per column, zeros included, so that positions line up when the list is
    // read back.
    for (const int width : chosen_) {
        widths.append(QString::number(width));
    }
    workstation_settings().setValue(settingsKey(widthsKey_), widths);
}

}  // namespace zur::ui
