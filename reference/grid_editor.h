#pragma once
// What the reference windows share: a grid editor over one data set with its navigator below,
// the grid in the 13-pixel "Courier New" font with "Экспорт в Excel" in its context menu (under
// the window's caption), and the window centred on the desktop.

#include "platform/ui/db_navigator.h"
#include "platform/ui/grid_column.h"

#include <QList>

class QBoxLayout;
class QDialog;

namespace zur::db {
class DataSet;
}

namespace zur::ui {
class DBGridEh;
}

namespace zur::reference {

struct GridEditor {
    ui::DBGridEh* grid = nullptr;
    ui::DBNavigator* navigator = nullptr;
};

// Adds to `layout` of `window` a grid over `dataSet` with `columns` and a navigator with
// `buttons` below it. The widths the cashier gives the columns are kept under the window's
// class name.
GridEditor add_grid_editor(QDialog& window, QBoxLayout& layout, db::DataSet* dataSet,
                           const QList<ui::GridColumn>& columns,
                           const QList<ui::DBNavigator::Button>& buttons);

// Gives `window` its caption and size and centres it on the desktop.
void place_window(QDialog& window, const QString& caption, int width, int height);

}  // namespace zur::reference
