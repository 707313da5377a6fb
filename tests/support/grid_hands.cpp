/*
 * Drives and inspects a DBGridEh's title row with simulated mouse events and the header's own
 * actions. A border is found from the header's section geometry: the last pixel of a column's
 * title, at half the header's height. Its coordinates are in the viewport, so they follow
 * horizontal scrolling.
 */
#include "tests/support/grid_hands.h"

#include "platform/ui/db_grid_eh.h"

#include <QAction>
#include <QHeaderView>
#include <QTest>

namespace zur::test {

namespace {

// The border of `column` in the title row's viewport.
QPoint borderOf(const ui::DBGridEh& grid, int column) {
    const QHeaderView* header = grid.horizontalHeader();
    return {header->sectionViewportPosition(column) + header->sectionSize(column) - 1,
            header->height() / 2};
}

}  // namespace

int needed_width(const ui::DBGridEh& grid, const QString& text) {
    // Adds the focus frame margin plus one pixel on each side. For example, text 100 px wide with
    // a margin of 2 needs 100 + 2 * 3 = 106.
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    return grid.fontMetrics().horizontalAdvance(text) + 2 * margin;
}

bool shows_whole(const ui::DBGridEh& grid, int column, const QString& text) {
    // A hidden column shows nothing, whatever width it still keeps.
    return !grid.isColumnHidden(column) && grid.columnWidth(column) >= needed_width(grid, text);
}

void drag_border(ui::DBGridEh& grid, int column, int dx) {
    QWidget* titles = grid.horizontalHeader()->viewport();
    const QPoint from = borderOf(grid, column);
    QTest::mousePress(titles, Qt::LeftButton, {}, from);
    // Moving halfway and then the full distance lets the header see movement with the button held
    // before the release.
    QTest::mouseMove(titles, from + QPoint(dx / 2, 0));
    QTest::mouseMove(titles, from + QPoint(dx, 0));
    QTest::mouseRelease(titles, Qt::LeftButton, {}, from + QPoint(dx, 0));
}

void double_click_border(ui::DBGridEh& grid, int column) {
    QTest::mouseDClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                       borderOf(grid, column));
}

QAction* title_menu_entry(const ui::DBGridEh& grid, const QString& text) {
    // Returns the first of the header's actions whose text matches exactly; case and accelerator
    // marks count.
    for (QAction* action : grid.horizontalHeader()->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

}  // namespace zur::test
