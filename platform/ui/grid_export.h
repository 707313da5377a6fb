#pragma once
// "Экспорт в Excel": a data grid, or any table the program shows, written as an XLSX file where
// the user chooses. A window wires it to a button or to the grid's context menu:
//     ui::export_grid(*DBGridEh1, QStringLiteral("Поиск ордеров"));
//     ui::add_export_entry(*DBGridEh1, [] { return QStringLiteral("Поиск ордеров"); });

#include "platform/sheet/sheet.h"

#include <functional>

namespace zur::ui {

class DBGridEh;

inline const QString kExportToExcel = QStringLiteral("Экспорт в Excel");

// The grid as a worksheet named `title`: `title` above the table, the columns the grid shows in
// the order it shows them, each titled as in the grid (a group title joined to the column's own:
// "Корректировка: дата"), and every row the grid has, each value as its field holds it: whole
// numbers and amounts (two decimals) as numbers, dates as dates, flags as TRUE/FALSE, looked-up
// values as their text.
sheet::Worksheet grid_sheet(const DBGridEh& grid, const QString& title);

// Asks through the dialogs service where to save, proposing `title`.xlsx in the documents
// folder, and writes `sheets` there. A file that cannot be written is said in the error box.
// False when cancelled or not written.
[[nodiscard]] bool save_xlsx(const QVector<sheet::Worksheet>& sheets, const QString& title);

// The grid saved as a spreadsheet of one worksheet (grid_sheet, save_xlsx).
[[nodiscard]] bool export_grid(const DBGridEh& grid, const QString& title);

// Gives the grid the context-menu entry "Экспорт в Excel" (in the cells' menu and the title
// row's), which exports it under the title `title` gives at that moment.
void add_export_entry(DBGridEh& grid, std::function<QString()> title);

}  // namespace zur::ui
