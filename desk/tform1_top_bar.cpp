// The top bar: the order search, the barcode switch and the barcode scan that drives the tuition
// cascade, the reference windows with the filter and sort of the purpose list around them, and
// the day report, the cash book and the count of the till.

#include "data/dm_smeta.h"
#include "data/session_context.h"
#include "desk/barcode.h"
#include "desk/cash_count_window.h"
#include "desk/day_report_dialog.h"
#include "desk/desk_kit.h"
#include "desk/tform1.h"
#include "documents/cash_book_document.h"
#include "documents/day_report_document.h"
#include "documents/day_report_sheets.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid_export.h"
#include "reference/tform11.h"
#include "reference/tform7.h"
#include "reference/tuslugi_form.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace zur::desk {

namespace {

// True when the statement returns at least one row. The callers' statements use TOP 1.
bool exists(const QString& statement) {
    return !data::dm().ADOCon.query(statement).rows.isEmpty();
}

// Looks the id up in the rows the list already holds. A null result means the id is not there.
bool inList(db::DataSet& list, const char* key, int id) {
    return !list.lookup(QString::fromLatin1(key), id, QString::fromLatin1(key)).isNull();
}

// The first piece of `code` that names nothing the cascade would list; nothing when all do.
std::optional<Barcode::Piece> missingPiece(const Barcode& code) {
    using P = Barcode::Piece;
    // The checks follow the cascade order, so the piece reported is the first one the cashier
    // would miss.
    if (!inList(*data::dm().ADOQ_Faculty, "id_faculty", code[P::Faculty])) {
        return P::Faculty;
    }
    if (!inList(*data::dm().ADOT_a_year, "id_a_year", code[P::Year])) {
        return P::Year;
    }
    // Speciality, group and student are checked by query, because their lists depend on earlier
    // choices. Only visible specialities of the faculty count.
    if (!exists(QStringLiteral("SELECT TOP 1 id_speciality FROM specialityRR WHERE visible = 1 "
                               "AND id_faculty = %1 AND id_speciality = %2")
                    .arg(code[P::Faculty])
                    .arg(code[P::Speciality]))) {
        return P::Speciality;
    }
    if (!inList(*data::dm().ADOT_Rate, "id_rate", code[P::Course])) {
        return P::Course;
    }
    // The group must exist for that course, year and speciality together.
    if (!exists(QStringLiteral("SELECT TOP 1 id_group FROM Groups_payment WHERE id_rate = %1 AND "
                               "id_a_year = %2 AND id_speciality = %3 AND id_group = %4")
                    .arg(code[P::Course])
                    .arg(code[P::Year])
                    .arg(code[P::Speciality])
                    .arg(code[P::Group]))) {
        return P::Group;
    }
    // The student must be recorded in the group on that course.
    if (!exists(QStringLiteral("SELECT TOP 1 id_student FROM movement_t WHERE id_rate = %1 AND "
                               "id_group = %2 AND id_student = %3")
                    .arg(code[P::Course])
                    .arg(code[P::Group])
                    .arg(code[P::Student]))) {
        return P::Student;
    }
    return std::nullopt;
}

// Puts `key` into `list` (enabled) as the cashier's choice.
void choose(ui::DBLookupComboBox* list, int key) {
    list->setEnabled(true);
    list->setKeyValue(key);
}

}  // namespace

// Shares the path of the menu action, so both run the same search.
void TForm1::SpeedButton1Click() {
    top.Find_M->trigger();
}

// The tuition page is shown first. When no search is set, nothing more happens.
void TForm1::Find_MClick() {
    frame.PageControl1->setCurrentIndex(kTuitionPage);
    if (orderSearch) {
        orderSearch();
    }
}

void TForm1::CheckBox1Click() {
    top.Edit2->setEnabled(top.CheckBox1->isChecked());
    focus_if_possible(top.Edit2);
}

void TForm1::Label20DblClick() {
    top.CheckBox1->toggle();  // runs CheckBox1Click
}

// Only Enter acts. On an unreadable or unknown code the text stays in the field for correction,
// and only a completed scan clears it.
void TForm1::Edit2KeyPress(QChar key) {
    if (key != u'\r') {
        return;
    }
    const QString text = top.Edit2->text();
    const std::optional<Barcode> code = read_barcode(text);
    if (!code) {
        ui::message(kBarcodeUnreadable.arg(text));
        return;
    }
    // Every piece is checked before any list is touched, so a bad code changes nothing.
    if (const std::optional<Barcode::Piece> missing = missingPiece(*code)) {
        ui::message(kBarcodeUnknown.arg(text, piece_name(*missing)).arg((*code)[*missing]));
        return;
    }
    using P = Barcode::Piece;
    // Each choice is followed by its handler, which fills the next list before that list's key is
    // set. This order must be kept.
    choose(tuition.Faculty_Lookup, (*code)[P::Faculty]);
    Faculty_LookupClick();
    choose(tuition.Year_Lookup, (*code)[P::Year]);
    Year_LookupClick();
    choose(tuition.Speciality_Lookup, (*code)[P::Speciality]);
    // The speciality id is stored before the handler, which runs after the key is set.
    tuition.selected_speciality_id = (*code)[P::Speciality];
    Speciality_LookupClick();
    choose(tuition.Rate_ComboBox, (*code)[P::Course]);
    Rate_ComboBoxClick();
    choose(tuition.Group_ComboBox, (*code)[P::Group]);
    Group_ComboBoxClick();
    // The change of the student's shown text runs the student step.
    choose(tuition.Student_Lookup, (*code)[P::Student]);
    tuition.Uslug_DBLookupComboBox->setEnabled(true);
    focus_if_possible(tuition.Uslug_DBLookupComboBox);
    // The popup opens only while the window is shown.
    if (isVisible()) {
        tuition.Uslug_DBLookupComboBox->showPopup();
    }
    top.Edit2->clear();
}

void TForm1::Celi__BtnClick() {
    db::DataSet& purposes = *data::dm().ADOT_Uslugi_2;
    purposes.setFiltered(false);  // the window lists the hidden purposes too
    {
        reference::TUslugi_Form window(this);
        ui::Dialogs::instance().runModal(window);
    }
    // The window is destroyed at the end of the inner block, before the filter comes back.
    purposes.setFiltered(true);
}

void TForm1::SpeedButton2Click() {
    db::DataSet& purposes = *data::dm().ADOT_Uslugi_2;
    reference::TForm7 window(this);
    // The list is sorted by Shet only while the window is open, then returns to Uslugi.
    purposes.setSort(QStringLiteral("Shet"));
    ui::Dialogs::instance().runModal(window);
    purposes.setSort(QStringLiteral("Uslugi"));
}

void TForm1::SpeedButton3Click() {
    reference::TForm11 window(this);
    ui::Dialogs::instance().runModal(window);
}

void TForm1::DayReportBtnClick() {
    DayReportDialog dialog(serverDate(), this);
    // Accepted gives a print preview, kExport saves a workbook, and any other result cancels. The
    // report is loaded once for either path.
    const int chosen = ui::Dialogs::instance().runModal(dialog);
    if (chosen != QDialog::Accepted && chosen != DayReportDialog::kExport) {
        return;
    }
    const documents::DayReport report = documents::load_day_report(
        data::dm().ADOCon, session().cash_desk_id, dialog.DateEdit->date());
    if (chosen == DayReportDialog::kExport) {
        (void)ui::save_xlsx(documents::day_report_sheets(report),
                            documents::day_report_title(report));
        return;
    }
    ui::Dialogs::instance().printPreview(
        documents::day_report_document(report, QDateTime::currentDateTime()));
}

namespace {

// False, with what is missing said in the error box, on a database without the cash book.
bool hasCashBook() {
    // An empty text means the cash book is present.
    const QString missing = documents::cash_book_missing(data::dm().ADOCon);
    if (!missing.isEmpty()) {
        ui::show_error(missing);
    }
    return missing.isEmpty();
}

}  // namespace

void TForm1::CashBookBtnClick() {
    if (!hasCashBook()) {
        return;
    }
    DayReportDialog dialog(serverDate(), this);
    dialog.setWindowTitle(QStringLiteral("Кассовая книга"));
    // The cash book has no export: only Accepted prints.
    dialog.ExportButton->hide();
    if (ui::Dialogs::instance().runModal(dialog) != QDialog::Accepted) {
        return;
    }
    ui::Dialogs::instance().printPreview(documents::print_cash_book(
        data::dm().ADOCon, session().cash_desk_id, dialog.DateEdit->date()));
}

void TForm1::CashCountBtnClick() {
    // The till count needs the cash book, just like the printed book.
    if (!hasCashBook()) {
        return;
    }
    CashCountWindow window(session().cash_desk_id, session().current_login, serverDate(), this);
    ui::Dialogs::instance().runModal(window);
}

}  // namespace zur::desk
