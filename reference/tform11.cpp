/*
 * Edits, one faculty at a time, which specialities are visible. Each pick in the faculty lookup
 * reopens the data module's speciality data set with that faculty as its parameter, and the grid
 * shows the speciality read-only. Because the data set outlives the window, destruction settles an
 * unposted edit and closes it.
 */
#include "reference/tform11.h"

#include "data/dm_smeta.h"
#include "platform/notice/notices.h"
#include "platform/ui/db_grid_eh.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/guard.h"
#include "reference/grid_editor.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zur::reference {

using ui::GridColumn;
using B = ui::DBNavigator::Button;

namespace {

constexpr int kVisibleColumnWidth = 83;

}  // namespace

TForm11::TForm11(QWidget* parent) : QDialog(parent) {
    place_window(*this, QStringLiteral("Видимость специальностей"), 670, 445);
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(QStringLiteral("Факультет или структурное подразделение:"), this);
    caption->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Faculty_Lookup = new ui::DBLookupComboBox(this);
    Faculty_Lookup->setListSource(data::dm().DS_faculty);
    Faculty_Lookup->setListField(QStringLiteral("p23-1"));
    Faculty_Lookup->setKeyField(QStringLiteral("id_faculty"));
    Faculty_Lookup->setDropDownRows(14);
    Faculty_Lookup->setNullValueKey(QKeySequence(QStringLiteral("Ctrl+N")));
    layout->addWidget(caption);
    layout->addWidget(Faculty_Lookup);
    const GridEditor editor =
        add_grid_editor(*this, *layout, data::dm().ADOQ_SpecialVisible,
                        {GridColumn::of(QStringLiteral("p25_2"), QStringLiteral("Специальность"))
                             .readOnlyColumn()
                             .fill(),
                         GridColumn::of(QStringLiteral("visible"), QStringLiteral("Видим"))
                             .startWidth(kVisibleColumnWidth)},
                        {B::Post, B::Cancel});
    DBGridEh1 = editor.grid;
    DBNavigator1 = editor.navigator;
    ui::connect_guarded(Faculty_Lookup, &ui::DBLookupComboBox::picked, this,
                        &TForm11::Faculty_LookupClick);
}

TForm11::~TForm11() {
    FormDestroy();
}

void TForm11::Faculty_LookupClick() {
    db::DataSet& specialities = *data::dm().ADOQ_SpecialVisible;
    // Closed first, so a cleared faculty leaves an empty grid instead of the previous faculty's
    // rows; the parameter is set only while the data set is closed.
    specialities.close();
    if (!Faculty_Lookup->hasValue()) {
        return;
    }
    specialities.setParam(QStringLiteral("id_faculty"), Faculty_Lookup->keyValue());
    specialities.open();
}

void TForm11::FormDestroy() {
    db::DataSet& specialities = *data::dm().ADOQ_SpecialVisible;
    try {
        // Only an edit in progress is settled. When checkBrowseMode returns false, the cashier is
        // told the change was not saved, and a DbError adds the database's message.
        if (specialities.isEditing() && !specialities.checkBrowseMode()) {
            ui::message(kNotSaved);
        }
    } catch (const db::DbError& error) {
        ui::show_error(kNotSaved + error.message());
    }
    // Closed in every case after any message, so the module's data set is not left open on this
    // window's faculty.
    specialities.close();
}

}  // namespace zur::reference
