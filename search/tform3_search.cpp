// The criteria and the searches of the order search window, sorting by title and the tab switch.

#include "data/dm_smeta.h"
#include "data/session_context.h"
#include "platform/ui/db_date_edit.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid_eh.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "platform/ui/db_memo.h"
#include "search/tform3.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace zur::search {

namespace {

// The user id of the session, passed into every statement builder.
int userId() {
    return data::SessionContext::instance().current_user_id;
}

QString caption_of(Criterion criterion) {
    switch (criterion) {
        case Criterion::OrderNumber:
            return QStringLiteral("Поиск по ордеру...");
        case Criterion::Name:
            return QStringLiteral("Поиск по ФИО...");
        case Criterion::Speciality:
            return QStringLiteral("Поиск по специальности...");
        case Criterion::Purpose:
            return QStringLiteral("Поиск по целевому назначению...");
        case Criterion::Date:
            return QStringLiteral("Поиск по дате...");
    }
    // Reached only for a value outside the five criteria, which gets an empty title.
    return {};
}

void enable(std::initializer_list<QWidget*> controls, bool on) {
    for (QWidget* control : controls) {
        control->setEnabled(on);
    }
}

}  // namespace

// Sets up the chosen criterion: checks its radio button, resets the sort keys, enables only that
// criterion's controls, clears both lookup boxes, sets the window title and moves the focus.
void TForm3::RadioButtonClick(Criterion criterion) {
    const CriterionControls chosen = others.of(criterion);
    const bool byKey = criterion == Criterion::Speciality || criterion == Criterion::Purpose;
    // The speciality and purpose criteria whose radio button is not checked fall back to the order
    // number criterion. The recursion stops there, since that criterion is not keyed.
    if (byKey && !chosen.radio->isChecked()) {
        RadioButtonClick(Criterion::OrderNumber);
        return;
    }
    chosen.radio->setChecked(true);
    // The receipt sort is always reset. The expense sort is reset only for the order number and
    // name criteria.
    receipts_sort_key = 0;
    if (criterion == Criterion::OrderNumber || criterion == Criterion::Name) {
        expenses_sort_key = 0;
    }
    const bool names = criterion == Criterion::Name;
    enable({others.LabeledEdit1}, criterion == Criterion::OrderNumber);
    enable({others.CheckBox1, others.CheckBox2, others.CheckBox3}, names);
    // A name edit is enabled only under the name criterion and only while its own check box is
    // checked.
    others.LabeledEdit2->setEnabled(names && others.CheckBox1->isChecked());
    others.LabeledEdit3->setEnabled(names && others.CheckBox2->isChecked());
    others.LabeledEdit4->setEnabled(names && others.CheckBox3->isChecked());
    enable({others.DBLookupComboboxEh1}, criterion == Criterion::Speciality);
    // The purpose list is opened when first needed, before its box is enabled.
    if (criterion == Criterion::Purpose && !data::dm().ADOT_Uslugi_2->isOpen()) {
        data::dm().ADOT_Uslugi_2->open();
    }
    enable({others.DBLookupComboboxEh2}, criterion == Criterion::Purpose);
    enable({others.DateTimePicker1}, criterion == Criterion::Date);
    // Every lookup box starts empty: a disabled one, and the chosen criterion's own (an empty
    // key runs no search).
    for (ui::DBLookupComboboxEh* box : {others.DBLookupComboboxEh1, others.DBLookupComboboxEh2}) {
        box->clear();
    }
    // The name criterion focuses the first name part that takes part, none when none does.
    QWidget* focus = !names                          ? chosen.control
                     : others.CheckBox1->isChecked() ? others.LabeledEdit2
                     : others.CheckBox2->isChecked() ? others.LabeledEdit3
                     : others.CheckBox3->isChecked() ? others.LabeledEdit4
                                                     : nullptr;
    setWindowTitle(caption_of(criterion));
    if (focus != nullptr) {
        focus->setFocus();
    }
}

// Follows the check boxes alone. Under other criteria the check boxes are disabled, so they cannot
// be clicked.
void TForm3::CheckBoxNameClick() {
    others.LabeledEdit2->setEnabled(others.CheckBox1->isChecked());
    others.LabeledEdit3->setEnabled(others.CheckBox2->isChecked());
    others.LabeledEdit4->setEnabled(others.CheckBox3->isChecked());
}

// Sets only the order number; the criterion keeps OrderSearch's default.
void TForm3::order_number_search() {
    OrderSearch search;
    search.orderNumber = others.LabeledEdit1->text();
    runOrderSearch(search);
}

// A disabled edit leaves its name part empty in the search.
void TForm3::name_search() {
    OrderSearch search;
    search.criterion = Criterion::Name;
    if (others.LabeledEdit2->isEnabled()) {
        search.names.surname = others.LabeledEdit2->text();
    }
    if (others.LabeledEdit3->isEnabled()) {
        search.names.firstName = others.LabeledEdit3->text();
    }
    if (others.LabeledEdit4->isEnabled()) {
        search.names.patronymic = others.LabeledEdit4->text();
    }
    runOrderSearch(search);
}

void TForm3::speciality_search() {
    // Without a chosen key there is no search, and both lists keep what they show.
    if (!others.DBLookupComboboxEh1->hasValue()) {
        return;
    }
    OrderSearch search;
    search.criterion = Criterion::Speciality;
    search.key = others.DBLookupComboboxEh1->keyValue();
    runOrderSearch(search);
}

void TForm3::purpose_search() {
    if (!others.DBLookupComboboxEh2->hasValue()) {
        return;
    }
    OrderSearch search;
    search.criterion = Criterion::Purpose;
    search.key = others.DBLookupComboboxEh2->keyValue();
    runOrderSearch(search);
}

void TForm3::date_search() {
    OrderSearch search;
    search.criterion = Criterion::Date;
    search.date = others.DateTimePicker1->date();
    runOrderSearch(search);
}

namespace {

// The students' receipts the search finds, up to the many that make the names lead. A failure
// here only leaves the usual statement, whose opening reports it.
int studentReceiptsFound(const OrderSearch& search) {
    try {
        return data::dm().ADOCon.firstValue(studentReceiptsSample(search)).toInt();
    } catch (const db::DbError&) {
        return 1;
    }
}

// The count query runs only when countsStudentReceipts asks for it for this sort; otherwise 1 is
// passed.
QStringList receiptLinesOf(const OrderSearch& search, SortState sort) {
    const int students = countsStudentReceipts(search, sort) ? studentReceiptsFound(search) : 1;
    return receiptsStatementFor(search, userId(), sort, students);
}

}  // namespace

// An empty receipts statement closes both lists and builds no expenses statement. Otherwise both
// statements go to showResults.
void TForm3::runOrderSearch(const OrderSearch& search) {
    const QStringList receiptLines =
        receiptLinesOf(search, {receipts_sort_key, receipts_sort_direction});
    if (receiptLines.isEmpty()) {
        // No name part to compare: nothing is found.
        receipts().close();
        expenses().close();
        return;
    }
    showResults(receiptLines,
                expensesStatement(search, userId(), {expenses_sort_key, expenses_sort_direction}));
}

// Each list is closed before its statement is replaced, then reopened, and its grid is enabled.
void TForm3::showResults(const QStringList& receiptLines, const QStringList& expenseLines) {
    receipts().close();
    receipts().setSql(receiptLines);
    receipts().open();
    lists.DBGridEh1->setEnabled(true);
    expenses().close();
    expenses().setSql(expenseLines);
    expenses().open();
    lists.DBGridEh3->setEnabled(true);
}

// The receipts follow the current receipt sort. The expenses statement takes no sort state.
void TForm3::applicant_search(bool byName) {
    ApplicantSearch search{byName, applicants.Ab_Student_FIO_Edt->text(),
                           applicants.DateTimePicker2->date()};
    showResults(applicantReceiptsStatementFor(search, userId(),
                                              {receipts_sort_key, receipts_sort_direction}),
                applicantExpensesStatement(search, userId()));
}

// Each list gets a single statement and no sort state.
void TForm3::listener_search(bool byName) {
    ApplicantSearch search{byName, listeners.Edit1->text(), listeners.DateTimePicker3->date()};
    showResults({listenerReceiptsStatement(search)}, {listenerExpensesStatement(search)});
}

void TForm3::search_by(Criterion criterion) {
    switch (criterion) {
        case Criterion::OrderNumber:
            order_number_search();
            break;
        case Criterion::Name:
            name_search();
            break;
        case Criterion::Speciality:
            speciality_search();
            break;
        case Criterion::Purpose:
            purpose_search();
            break;
        case Criterion::Date:
            date_search();
            break;
    }
}

// Walks from the focused widget up through its parents to the window. The first widget that
// searchedBy maps to a criterion picks the search; with the focus outside any criterion control,
// nothing happens.
void TForm3::SpeedButton3Click() {
    // The focus may sit inside the criterion's control (the edit of a lookup box).
    for (const QObject* focused = QApplication::focusWidget();
         focused != nullptr && focused != this; focused = focused->parent()) {
        if (const std::optional<Criterion> criterion = others.searchedBy(focused)) {
            search_by(*criterion);
            return;
        }
    }
}

// With neither radio button checked, no search runs.
void TForm3::SpeedButton1Click() {
    if (applicants.RadioButton6->isChecked()) {
        applicant_search(true);
    } else if (applicants.RadioButton7->isChecked()) {
        applicant_search(false);
    }
}

void TForm3::SpeedButton4Click() {
    if (listeners.RadioButton9->isChecked()) {
        listener_search(true);
    } else if (listeners.RadioButton10->isChecked()) {
        listener_search(false);
    }
}

// Maps the clicked column index to a receipt sort key. For example, column 6 (p104_1) gives key 9,
// while column 1 (Group) maps to -1 and keeps the previous key. The search still reruns with the
// new direction marker.
void TForm3::DBGridEh1TitleBtnClick(int column, int marker) {
    // By column index: FIO, -, Speciality, -, -, p104, p104_1, v_opl, p102, p103, Year.
    static const int keys[] = {1, -1, 2, -1, -1, 3, 9, 4, 5, 6, 7};
    if (column >= 0 && column < int(std::size(keys)) && keys[column] >= 0) {
        receipts_sort_key = keys[column];
    }
    rerun_current_search(marker);
}

// Only the FIO column sorts expenses, using key 1. Clicks on any other column are ignored, without
// a rerun.
void TForm3::DBGridEh3TitleBtnClick(int column, int marker) {
    if (column != 0) {
        return;
    }
    expenses_sort_key = 1;
    rerun_current_search(marker);
}

// The marker becomes the direction of the list shown under PageControl1. Then the search of the
// current criteria tab reruns: the chosen criterion on "Остальные" and the checked radio on
// "Абитуриент". The listener tab reruns nothing.
void TForm3::rerun_current_search(int marker) {
    (lists.PageControl1->currentWidget() == lists.TabSheet1 ? receipts_sort_direction
                                                            : expenses_sort_direction) = marker;
    const QWidget* tab = panel.PageControl2->currentWidget();
    if (tab == panel.TabSheet2) {
        search_by(others.chosen());
    } else if (tab == panel.TabSheet4) {
        if (applicants.RadioButton6->isChecked()) {
            applicant_search(true);
        } else if (applicants.RadioButton7->isChecked()) {
            applicant_search(false);
        }
    }
}

// Both lists are closed, and the receipts grid gets back Group, Speciality and Rate (columns 1 to
// 3), its payer panel and the Group field in column 1. Then the new tab adjusts this: applicants
// hide Group and switch to the receipts list, while listeners show Group_slushatel in column 1,
// hide Speciality and Rate, and hide the payer panel.
void TForm3::PageControl2Change() {
    receipts().close();
    expenses().close();
    for (int column : {1, 2, 3}) {
        lists.DBGridEh1->setColumnHidden(column, false);
    }
    lists.DBGridEh3->setColumnHidden(2, false);
    receiptPayers.Panel2->setVisible(true);
    lists.DBGridEh1->gridModel().setColumnField(1, QStringLiteral("Group"));
    if (panel.PageControl2->currentWidget() == panel.TabSheet4) {
        lists.DBGridEh1->setColumnHidden(1, true);
        lists.PageControl1->setCurrentWidget(lists.TabSheet1);
        applicants.Ab_Student_FIO_Edt->setFocus();
    } else if (panel.PageControl2->currentWidget() == panel.TabSheet5) {
        lists.DBGridEh1->gridModel().setColumnField(1, QStringLiteral("Group_slushatel"));
        receiptPayers.Panel2->setVisible(false);
        lists.DBGridEh1->setColumnHidden(2, true);
        lists.DBGridEh1->setColumnHidden(3, true);
    }
}

// Return works only on the receipts list. The payment panel, including the note, is bound to the
// shown list, the note becomes visible and the basis shrinks to 76 pixels.
void TForm3::PageControl1Change() {
    const bool onReceipts = lists.PageControl1->currentWidget() == lists.TabSheet1;
    others.ReturnBtn->setEnabled(onReceipts);
    rebindPaymentPanel(onReceipts ? data::dm().DS_Payment : data::dm().DS_Expense);
    paymentPanel.Memo1->setVisible(true);
    paymentPanel.Osnovanie->setFixedHeight(76);
}

// Binds the six payment controls to the same fields of whichever source is passed. The callers
// pass DS_Payment or DS_Expense.
void TForm3::rebindPaymentPanel(db::DataSource* records) {
    paymentPanel.Vid_Oplaty_ComboBox->setDataSource(records);
    paymentPanel.Vid_Oplaty_ComboBox->setDataField(QStringLiteral("id_v_opl"));
    paymentPanel.Oplata_Edit->setDataSource(records);
    paymentPanel.Oplata_Edit->setDataField(QStringLiteral("p102"));
    paymentPanel.DBDateTimeEdit->setDataSource(records);
    paymentPanel.DBDateTimeEdit->setDataField(QStringLiteral("p103"));
    paymentPanel.Order_Edit->setDataSource(records);
    paymentPanel.Order_Edit->setDataField(QStringLiteral("p104"));
    paymentPanel.Osnovanie->setDataSource(records);
    paymentPanel.Osnovanie->setDataField(QStringLiteral("osnovanie"));
    paymentPanel.Memo1->setDataSource(records);
    paymentPanel.Memo1->setDataField(QStringLiteral("Primech"));
}

}  // namespace zur::search
