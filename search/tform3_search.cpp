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

using Criterion = OrderSearch::Criterion;

namespace {

int userId() {
    return data::SessionContext::instance().current_user_id;
}

void enable(std::initializer_list<QWidget*> controls, bool on) {
    for (QWidget* control : controls) {
        control->setEnabled(on);
    }
}

}  // namespace

void TForm3::RadioButtonClick(QRadioButton* button) {
    if ((button == RadioButton3 || button == RadioButton4) && !button->isChecked()) {
        RadioButtonClick(RadioButton1);
        return;
    }
    button->setChecked(true);
    receipts_sort_key = 0;
    if (button == RadioButton1 || button == RadioButton2) {
        expenses_sort_key = 0;
    }
    const bool names = button == RadioButton2;
    enable({LabeledEdit1}, button == RadioButton1);
    enable({CheckBox1, CheckBox2, CheckBox3}, names);
    LabeledEdit2->setEnabled(names && CheckBox1->isChecked());
    LabeledEdit3->setEnabled(names && CheckBox2->isChecked());
    LabeledEdit4->setEnabled(names && CheckBox3->isChecked());
    enable({DBLookupComboboxEh1}, button == RadioButton3);
    if (button == RadioButton4 && !data::dm().ADOT_Uslugi_2->isOpen()) {
        data::dm().ADOT_Uslugi_2->open();
    }
    enable({DBLookupComboboxEh2}, button == RadioButton4);
    enable({DateTimePicker1}, button == RadioButton5);
    // Every lookup box starts empty: a disabled one, and the chosen criterion's own (an empty
    // key runs no search).
    for (ui::DBLookupComboboxEh* box : {DBLookupComboboxEh1, DBLookupComboboxEh2}) {
        box->clear();
    }
    QWidget* focus = LabeledEdit1;
    if (names) {
        focus = CheckBox1->isChecked()   ? LabeledEdit2
                : CheckBox2->isChecked() ? LabeledEdit3
                : CheckBox3->isChecked() ? LabeledEdit4
                                         : nullptr;
    } else if (button == RadioButton3) {
        focus = DBLookupComboboxEh1;
    } else if (button == RadioButton4) {
        focus = DBLookupComboboxEh2;
    } else if (button == RadioButton5) {
        focus = DateTimePicker1;
    }
    const QString caption = button == RadioButton1 ? QStringLiteral("Поиск по ордеру...")
                            : names                ? QStringLiteral("Поиск по ФИО...")
                            : button == RadioButton3 ? QStringLiteral("Поиск по специальности...")
                            : button == RadioButton4
                                ? QStringLiteral("Поиск по целевому назначению...")
                                : QStringLiteral("Поиск по дате...");
    setWindowTitle(caption);
    if (focus != nullptr) {
        focus->setFocus();
    }
}

void TForm3::CheckBoxNameClick() {
    LabeledEdit2->setEnabled(CheckBox1->isChecked());
    LabeledEdit3->setEnabled(CheckBox2->isChecked());
    LabeledEdit4->setEnabled(CheckBox3->isChecked());
}

void TForm3::order_number_search() {
    OrderSearch search;
    search.orderNumber = LabeledEdit1->text();
    runOrderSearch(search);
}

void TForm3::name_search() {
    OrderSearch search;
    search.criterion = Criterion::Name;
    if (LabeledEdit2->isEnabled()) {
        search.names.surname = LabeledEdit2->text();
    }
    if (LabeledEdit3->isEnabled()) {
        search.names.firstName = LabeledEdit3->text();
    }
    if (LabeledEdit4->isEnabled()) {
        search.names.patronymic = LabeledEdit4->text();
    }
    runOrderSearch(search);
}

void TForm3::speciality_search() {
    if (!DBLookupComboboxEh1->hasValue()) {
        return;
    }
    OrderSearch search;
    search.criterion = Criterion::Speciality;
    search.key = DBLookupComboboxEh1->keyValue();
    runOrderSearch(search);
}

void TForm3::purpose_search() {
    if (!DBLookupComboboxEh2->hasValue()) {
        return;
    }
    OrderSearch search;
    search.criterion = Criterion::Purpose;
    search.key = DBLookupComboboxEh2->keyValue();
    runOrderSearch(search);
}

void TForm3::date_search() {
    OrderSearch search;
    search.criterion = Criterion::Date;
    search.date = DateTimePicker1->date();
    runOrderSearch(search);
}

void TForm3::runOrderSearch(const OrderSearch& search) {
    const QStringList receiptLines =
        receiptsStatement(search, userId(), {receipts_sort_key, receipts_sort_direction});
    if (receiptLines.isEmpty()) {
        // No name part to compare: nothing is found.
        receipts().close();
        expenses().close();
        return;
    }
    showResults(receiptLines,
                expensesStatement(search, userId(), {expenses_sort_key, expenses_sort_direction}));
}

void TForm3::showResults(const QStringList& receiptLines, const QStringList& expenseLines) {
    receipts().close();
    receipts().setSql(receiptLines);
    receipts().open();
    DBGridEh1->setEnabled(true);
    expenses().close();
    expenses().setSql(expenseLines);
    expenses().open();
    DBGridEh3->setEnabled(true);
}

void TForm3::applicant_search(bool byName) {
    ApplicantSearch search{byName, Ab_Student_FIO_Edt->text(), DateTimePicker2->date()};
    showResults(
        applicantReceiptsStatement(search, userId(), {receipts_sort_key, receipts_sort_direction}),
        applicantExpensesStatement(search, userId()));
}

void TForm3::listener_search(bool byName) {
    ApplicantSearch search{byName, Edit1->text(), DateTimePicker3->date()};
    showResults({listenerReceiptsStatement(search)}, {listenerExpensesStatement(search)});
}

void TForm3::SpeedButton3Click() {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || qobject_cast<QGroupBox*>(focused->parentWidget()) == nullptr) {
        return;
    }
    if (focused == LabeledEdit1) {
        order_number_search();
    } else if (focused == LabeledEdit2 || focused == LabeledEdit3 || focused == LabeledEdit4) {
        name_search();
    } else if (focused == DateTimePicker1) {
        date_search();
    } else if (focused == DBLookupComboboxEh1) {
        speciality_search();
    } else if (focused == DBLookupComboboxEh2) {
        purpose_search();
    }
}

void TForm3::SpeedButton1Click() {
    if (RadioButton6->isChecked()) {
        applicant_search(true);
    } else if (RadioButton7->isChecked()) {
        applicant_search(false);
    }
}

void TForm3::SpeedButton4Click() {
    if (RadioButton9->isChecked()) {
        listener_search(true);
    } else if (RadioButton10->isChecked()) {
        listener_search(false);
    }
}

void TForm3::DBGridEh1TitleBtnClick(int column, int marker) {
    // By column index: FIO, -, Speciality, -, -, p104, p104_1, v_opl, p102, p103, Year.
    static const int keys[] = {1, -1, 2, -1, -1, 3, 9, 4, 5, 6, 7};
    if (column >= 0 && column < int(std::size(keys)) && keys[column] >= 0) {
        receipts_sort_key = keys[column];
    }
    rerun_current_search(marker);
}

void TForm3::DBGridEh3TitleBtnClick(int column, int marker) {
    if (column != 0) {
        return;
    }
    expenses_sort_key = 1;
    rerun_current_search(marker);
}

void TForm3::rerun_current_search(int marker) {
    (PageControl1->currentWidget() == TabSheet1 ? receipts_sort_direction
                                                : expenses_sort_direction) = marker;
    const QWidget* tab = PageControl2->currentWidget();
    if (tab == TabSheet2) {
        if (RadioButton1->isChecked()) {
            order_number_search();
        } else if (RadioButton3->isChecked()) {
            speciality_search();
        } else if (RadioButton4->isChecked()) {
            purpose_search();
        } else if (RadioButton5->isChecked()) {
            date_search();
        } else if (RadioButton2->isChecked()) {
            name_search();
        }
    } else if (tab == TabSheet4) {
        if (RadioButton6->isChecked()) {
            applicant_search(true);
        } else if (RadioButton7->isChecked()) {
            applicant_search(false);
        }
    }
}

void TForm3::PageControl2Change() {
    receipts().close();
    expenses().close();
    for (int column : {1, 2, 3}) {
        DBGridEh1->setColumnHidden(column, false);
    }
    DBGridEh3->setColumnHidden(2, false);
    Panel2->setVisible(true);
    DBGridEh1->gridModel().setColumnField(1, QStringLiteral("Group"));
    if (PageControl2->currentWidget() == TabSheet4) {
        DBGridEh1->setColumnHidden(1, true);
        PageControl1->setCurrentWidget(TabSheet1);
        Ab_Student_FIO_Edt->setFocus();
    } else if (PageControl2->currentWidget() == TabSheet5) {
        DBGridEh1->gridModel().setColumnField(1, QStringLiteral("Group_slushatel"));
        Panel2->setVisible(false);
        DBGridEh1->setColumnHidden(2, true);
        DBGridEh1->setColumnHidden(3, true);
    }
}

void TForm3::PageControl1Change() {
    const bool onReceipts = PageControl1->currentWidget() == TabSheet1;
    ReturnBtn->setEnabled(onReceipts);
    rebindPaymentPanel(onReceipts ? data::dm().DS_Payment : data::dm().DS_Expense);
    Memo1->setVisible(true);
    Osnovanie->setFixedHeight(76);
}

void TForm3::rebindPaymentPanel(db::DataSource* records) {
    Vid_Oplaty_ComboBox->setDataSource(records);
    Vid_Oplaty_ComboBox->setDataField(QStringLiteral("id_v_opl"));
    Oplata_Edit->setDataSource(records);
    Oplata_Edit->setDataField(QStringLiteral("p102"));
    DBDateTimeEdit->setDataSource(records);
    DBDateTimeEdit->setDataField(QStringLiteral("p103"));
    Order_Edit->setDataSource(records);
    Order_Edit->setDataField(QStringLiteral("p104"));
    Osnovanie->setDataSource(records);
    Osnovanie->setDataField(QStringLiteral("osnovanie"));
    Memo1->setDataSource(records);
    Memo1->setDataField(QStringLiteral("Primech"));
}

}  // namespace zur::search
