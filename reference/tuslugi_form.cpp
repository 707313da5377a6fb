/*
 * Lays out a 952×403 window with one grid over the data module's ADOT_Uslugi_2 and a navigator
 * with the full set of moving and editing buttons.
 */
#include "reference/tuslugi_form.h"

#include "data/dm_smeta.h"
#include "reference/grid_editor.h"

#include <QVBoxLayout>

namespace zur::reference {

using ui::GridColumn;
using B = ui::DBNavigator::Button;

TUslugi_Form::TUslugi_Form(QWidget* parent) : QDialog(parent) {
    place_window(*this, QStringLiteral("Целевые назначения"), 952, 403);
    auto* layout = new QVBoxLayout(this);
    const GridEditor editor = add_grid_editor(
        *this, *layout, data::dm().ADOT_Uslugi_2,
        {GridColumn::of(QStringLiteral("uslugi"), QStringLiteral("Целевое назначение")).fill(),
         GridColumn::of(QStringLiteral("proc1"), QStringLiteral("Процент 1")),
         // A drop-down of the desk's account rows; choosing one sets id_shet.
         GridColumn::of(QStringLiteral("Shet"), QStringLiteral("Счёт 1")),
         GridColumn::of(QStringLiteral("proc2"), QStringLiteral("Процент 2")),
         GridColumn::of(QStringLiteral("Shet2__"), QStringLiteral("Счёт 2")).readOnlyColumn(),
         GridColumn::of(QStringLiteral("is_visible"), QStringLiteral("Показывать"))},
        {B::First, B::Prior, B::Next, B::Last, B::Insert, B::Delete, B::Edit, B::Post, B::Cancel});
    // The window keeps the grid and navigator that add_grid_editor created and parented to it.
    DBGridEh1 = editor.grid;
    DBNavigator1 = editor.navigator;
}

}  // namespace zur::reference
