// The refund of a found payment: the expense page filled from the payment, in return mode.

#include "data/dm_smeta.h"
#include "data/session_context.h"
#include "desk/desk_kit.h"
#include "desk/expense_registration.h"
#include "desk/name_search.h"
#include "desk/refund_limit.h"
#include "desk/tform1.h"
#include "platform/db/dataset/dataset.h"
#include "platform/notice/notices.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace zur::desk {

bool TForm1::startReturn(const data::ReturnRequest& request) {
    // A payment deleted meanwhile is proposed as the list shows it.
    const double left = refund_left(data::dm().ADOCon, request.payment_id).value_or(request.amount);
    // A payment with nothing left, for example 500 paid and 500 already refunded, is refused
    // before return mode is entered.
    if (left <= 0) {
        ui::message(kAlreadyRefunded, kNotice);
        return false;
    }
    expense.return_mode = true;
    const QString payer = QStringLiteral(
                              "SELECT TOP 1 id_student, id_teacher, dopol, id_abiturient FROM "
                              "payment where id_payment = ") +
                          QString::number(request.payment_id);
    // QTabWidget signals only an actual change, so on the expense page the layout handler is
    // called directly.
    if (frame.PageControl1->currentIndex() == kExpensePage) {
        PageControl1Change();
    } else {
        frame.PageControl1->setCurrentIndex(kExpensePage);  // runs PageControl1Change
    }
    expense.Expense_FacultyComboBox->setKeyValue(session().cash_desk_id);
    // The cash desk is set first because the applicant branch lists applicants through the faculty
    // list.
    chooseReturnRecipient(data::dm().ADOCon.query(payer));
    expense.Expense_CellNaznachenie_ComboBox->setKeyValue(session().refund_purpose_id);
    expense.Expense_CellNaznachenie_ComboBox->setEnabled(true);
    // The amount proposed is what is left to refund, not necessarily the original payment.
    payment.Oplata_Edit->setText(amount_field_text(left));
    payment.DateTimePicker->setDateTime(QDateTime::currentDateTime());
    // The date is set to now first, so the number is drawn for today. Drawing does nothing if an
    // order number is already typed or no payment kind is chosen.
    draw_order_number();
    if (!request.note.isEmpty()) {
        payment.Primechanie_RichEdit->setPlainText(request.note);
    }
    payment.Osnovanie_RichEdit->setFocus();
    expense.DBLookupComboBox1->setKeyValue(request.year_id);
    // The year list is left disabled when the request's year is not among its keys.
    expense.DBLookupComboBox1->setEnabled(expense.DBLookupComboBox1->hasValue());
    expense.enterReturnMode(int(request.payment_id), request.order_no, request.pay_date);
    return true;
}

// Outside return mode the page is left untouched.
void TForm1::CancelReturn_BtnClick() {
    if (!expense.return_mode) {
        return;
    }
    expense.leaveReturnMode();
    reset_expense_page(expense, payment);
    payment.Osnovanie_RichEdit->clear();
    payment.Primechanie_RichEdit->clear();
}

// Only the first row is read, and an empty value counts as absent. Applicant beats student,
// student beats teacher, and teacher beats the free-text name. With none present, no recipient is
// chosen.
void TForm1::chooseReturnRecipient(const db::ResultSet& payer) {
    QVariantMap columns;
    for (const char* column : {"id_abiturient", "id_student", "id_teacher", "dopol"}) {
        const QString name = QString::fromLatin1(column);
        columns.insert(name, payer.first(name));
    }
    const auto has = [&columns](const char* column) {
        return !columns.value(QString::fromLatin1(column)).toString().isEmpty();
    };
    // The purpose handler runs first, then the button is checked and the key is put into its list.
    const auto choose = [this, &columns](QRadioButton* button, ui::DBLookupComboBox* list,
                                         const char* column) {
        Expense_CellNaznachenie_ComboBoxClick();
        button->setChecked(true);
        list->setKeyValue(columns.value(QString::fromLatin1(column)));
        list->setEnabled(true);
    };
    if (has("id_abiturient")) {
        Expense_FacultyComboBoxClick();  // lists the cash desk's applicants
        choose(expense.Expense_Abiturient_RBtn, expense.Expense_AbiturientComboBox,
               "id_abiturient");
    } else if (has("id_student")) {
        choose(expense.Expense_Student_RBtn, expense.Expense_StudentComboBox, "id_student");
    } else if (has("id_teacher")) {
        choose(expense.Expense_Teacher_RBtn, expense.Expense_TeacherComboBox, "id_teacher");
    } else if (has("dopol")) {
        Expense_CellNaznachenie_ComboBoxClick();
        expense.Expense_Dopol_RBtn->setChecked(true);
        expense.Expense_DopolEdit->setText(columns.value(QStringLiteral("dopol")).toString());
        expense.Expense_DopolEdit->setEnabled(true);
        payerChosen(true);  // the payment kind is proposed as for a chosen person
    }
}

}  // namespace zur::desk
