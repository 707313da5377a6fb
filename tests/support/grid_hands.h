#pragma once
// A cashier's hands and eyes on a data grid: whether a cell shows a text whole, a drag or a
// double click on a column's border in the title row, an entry of the title row's menu.

#include <QString>

class QAction;

namespace zur::ui {
class DBGridEh;
}

namespace zur::test {

// The width a cell of `grid` needs to show `text` whole: the text in the grid's font and the
// margins the style keeps around a cell's text.
int needed_width(const ui::DBGridEh& grid, const QString& text);

// Whether the cells of `column` show `text` whole.
bool shows_whole(const ui::DBGridEh& grid, int column, const QString& text);

// Drags the right border of `column` by `dx` pixels with the mouse.
void drag_border(ui::DBGridEh& grid, int column, int dx);

// Double-clicks the right border of `column`.
void double_click_border(ui::DBGridEh& grid, int column);

// The entry `text` of the title row's context menu; null when there is none.
QAction* title_menu_entry(const ui::DBGridEh& grid, const QString& text);

}  // namespace zur::test
