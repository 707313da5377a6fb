/*
 * Turns what a grid shows into a worksheet and writes worksheets to an Excel file. grid_sheet
 * takes the visible columns in their on-screen order, titles them from the model's header and
 * converts each stored field value to a typed cell. save_xlsx asks the dialog service for a path,
 * writes the file and reports a failed write. add_export_entry puts an export action into the
 * grid's context menu and into its title row's menu.
 */
#include "platform/ui/grid_export.h"

#include "platform/ui/db_grid_eh.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/save_place.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>

namespace zur::ui {

namespace {

sheet::Cell cellOf(const db::Field& field, const QVariant& value) {
    using T = db::FieldType;
    // A null value becomes an empty cell whatever the field's type; blob fields become empty cells
    // too.
    if (value.isNull()) {
        return {};
    }
    switch (field.type()) {
        case T::Integer:
        case T::AutoInc:
        case T::SmallInt:
            return sheet::Cell::integer(value.toLongLong());
        case T::Float:
            return sheet::Cell::money(value.toDouble());
        case T::Boolean:
            return sheet::Cell::boolean(value.toBool());
        case T::Date:
            return sheet::Cell::date(value.toDate());
        case T::DateTime:
            return sheet::Cell::dateTime(value.toDateTime());
        case T::String:
        case T::WideString:
            return sheet::Cell::text(value.toString());
        case T::Blob:
            break;
    }
    return {};
}

QString columnTitle(const DataSetModel& model, int column) {
    const QString group =
        model.headerData(column, Qt::Horizontal, DataSetModel::GroupTitleRole).toString();
    const QString own =
        model.headerData(column, Qt::Horizontal, DataSetModel::OwnTitleRole).toString();
    if (group.isEmpty() || own.isEmpty()) {
        // When one part is missing the other stands alone; with both, as with group
        // "Корректировка" and own title "№ приказа", the title reads "Корректировка: № приказа".
        return group + own;
    }
    return group + QStringLiteral(": ") + own;
}

}  // namespace

sheet::Worksheet grid_sheet(const DBGridEh& grid, const QString& title) {
    const DataSetModel& model = grid.gridModel();
    QVector<int> shown;  // model columns in the order the grid shows them
    for (int visual = 0; visual < model.columnCount(); ++visual) {
        // The loop runs over visual positions and maps each one to its model column, so columns
        // the user dragged keep their new place in the sheet.
        const int column = grid.horizontalHeader()->logicalIndex(visual);
        if (!grid.isColumnHidden(column)) {
            shown.append(column);
        }
    }
    sheet::Worksheet worksheet;
    worksheet.name = title;
    worksheet.titleLines = {title};
    for (const int column : shown) {
        worksheet.columns.append(columnTitle(model, column));
    }
    const db::DataSet* dataSet = model.dataSet();
    // Each model row is read from the data set row of the same number by the field's index, so a
    // cell holds the stored value rather than the text the grid displays.
    for (int row = 0; row < model.rowCount(); ++row) {
        sheet::Row cells;
        for (const int column : shown) {
            const db::Field* field = model.fieldOf(column);
            // A column with no field still takes its place, as an empty cell, so each row stays
            // aligned with the titles.
            cells.append(field ? cellOf(*field, dataSet->valueAt(row, field->index()))
                               : sheet::Cell());
        }
        worksheet.rows.append(cells);
    }
    return worksheet;
}

bool save_xlsx(const QVector<sheet::Worksheet>& sheets, const QString& title) {
    const QString path = Dialogs::instance().chooseSaveFile(
        QStringLiteral("Сохранить в Excel"), proposed_path(title, QStringLiteral("xlsx")),
        QStringLiteral("Книга Excel (*.xlsx)"));
    // An empty path means a cancel, or a service that shows no windows; nothing is written and
    // nothing is reported.
    if (path.isEmpty()) {
        return false;
    }
    if (!sheet::write_xlsx(path, sheets)) {
        show_error(QStringLiteral("Не удалось записать файл:\n") + QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

bool export_grid(const DBGridEh& grid, const QString& title) {
    return save_xlsx({grid_sheet(grid, title)}, title);
}

void add_export_entry(DBGridEh& grid, std::function<QString()> title) {
    auto* action = new QAction(kExportToExcel, &grid);
    QObject::connect(action, &QAction::triggered, &grid,
                     [&grid, title = std::move(title)] { (void)export_grid(grid, title()); });
    grid.addAction(action);
    // ActionsContextMenu makes the grid's actions its right-click menu.
    grid.setContextMenuPolicy(Qt::ActionsContextMenu);
    // Also beside "Ширина столбцов по умолчанию" in the title row's menu.
    grid.horizontalHeader()->addAction(action);
}

}  // namespace zur::ui
