/*
 * Lays out a 900×385 window with one grid over the data module's ADOT_Shet and a navigator for
 * moving, inserting, deleting, editing, posting and cancelling.
 */
#include "reference/tform7.h"

#include "data/dm_smeta.h"
#include "reference/grid_editor.h"

#include <QVBoxLayout>

namespace zur::reference {

using ui::GridColumn;
using B = ui::DBNavigator::Button;

TForm7::TForm7(QWidget* parent) : QDialog(parent) {
    place_window(*this, QStringLiteral("Счёт"), 900, 385);
    auto* layout = new QVBoxLayout(this);
    const GridEditor editor = add_grid_editor(
        *this, *layout, data::dm().ADOT_Shet,
        {GridColumn::of(QStringLiteral("shet"), QStringLiteral("Счёт 1")),
         GridColumn::of(QStringLiteral("n_shet"), QStringLiteral("Наименование счёта 1")).fill(),
         GridColumn::of(QStringLiteral("shet2"), QStringLiteral("Счёт 2")),
         GridColumn::of(QStringLiteral("n_shet2"), QStringLiteral("Наименование счёта 2"))},
        {B::First, B::Prior, B::Next, B::Last, B::Insert, B::Delete, B::Edit, B::Post, B::Cancel});
    // The grid and navigator remain children of the window; these members only keep pointers to
    // them for other code.
    DBGridEh1 = editor.grid;
    DBNavigator1 = editor.navigator;
}

}  // namespace zur::reference
