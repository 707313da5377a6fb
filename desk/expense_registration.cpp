/*
 * Registers an expense from the expense page. ExpenseRegistration::run checks the form, takes the
 * shared payment start, writes one Expense row under a claimed order number, then builds and
 * previews the expense cash order and resets the page. The page, payment group, data module and
 * session are held by reference, so the object must not outlive them. formComplete, storeExpense,
 * orderRecord and setIdentityDocument each read the checked radio button again, so the page must
 * not change between them. enterReturnMode and leaveReturnMode keep return_mode, return_payment_id
 * and the return panel in step.
 */
#include "desk/expense_registration.h"

#include "data/dm_smeta.h"
#include "data/session_context.h"
#include "desk/desk_controls.h"
#include "desk/name_search.h"
#include "desk/order_number_claim.h"
#include "desk/other_registration.h"
#include "desk/payment_prelude.h"
#include "desk/refund_limit.h"
#include "documents/expense_order.h"
#include "documents/order_inputs.h"
#include "documents/passport_dialog.h"
#include "platform/db/dataset/record_insert.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "platform/ui/dialogs.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zur::desk {

namespace {

// Gives db::insert_record the layout of Expense: TOP(0) fetches no rows. Every column that
// storeExpense fills is named here.
const QStringList kExpenseColumns{QStringLiteral(
    "SELECT TOP(0) id_kassa, id_a_year, id_expense,id_teacher, id_abiturient, dopol, id_payment, "
    "id_faculty, id_student,id_a_year, id_uslug, osnovanie, primech, id_slushatel "
    ",id_group_slushatel, id_v_opl,P102,P104, p104_1,P103, Onul, ZUR_User, ZUR_Update FROM "
    "Expense")};

// The applicant as the list shows it, without the code appended as " - [ code ]"; a hyphen in
// the name itself stays.
QString applicant_name(const QString& shown) {
    // Example: "A - B - [ 12 ]" ends with " ]" and its last " - [ " starts after "A - B", so the
    // result is "A - B". A text without the closing " ]" comes back whole.
    static const QString codeStart = QStringLiteral(" - [ ");
    const int code = shown.lastIndexOf(codeStart);
    return code >= 0 && shown.endsWith(QStringLiteral(" ]")) ? shown.left(code) : shown;
}

}  // namespace

// Only stores the references. Nothing is read until run.
ExpenseRegistration::ExpenseRegistration(ExpensePage& page, PaymentGroup& payment,
                                         data::TDM_Smeta& dm, const data::SessionContext& session)
    : page_(page), payment_(payment), dm_(dm), session_(session) {}

void ExpenseRegistration::run() {
    if (!formComplete()) {
        return;
    }
    // An empty start means nothing is stored. Because of the short-circuit, storeExpense runs only
    // once a start exists, and its total comes from that start's split.
    const std::optional<PaymentStart> start = payment_prelude(payment_, dm_);
    if (!start || !storeExpense(start->split.total)) {
        return;
    }
    // The order record is built only after the row is stored, from the document part of the same
    // start.
    const documents::TOplataRec order = orderRecord(start->document);
    payment_.AddBtn->setEnabled(false);
    showOrder(order);
    reset_expense_page(page_, payment_);
}

// The recipient field that must be filled follows the checked button. Teacher, free text,
// applicant and listener are tested in turn, and any other state counts as a student.
bool ExpenseRegistration::formComplete() const {
    const bool recipient =
        page_.Expense_Teacher_RBtn->isChecked()      ? page_.Expense_TeacherComboBox->hasValue()
        : page_.Expense_Dopol_RBtn->isChecked()      ? !page_.Expense_DopolEdit->text().isEmpty()
        : page_.Expense_Abiturient_RBtn->isChecked() ? page_.Expense_AbiturientComboBox->hasValue()
        : page_.Expense_slushatel_RBtn->isChecked()  ? page_.Expense_SlushatelComboBox->hasValue()
                                                     : page_.Expense_StudentComboBox->hasValue();
    // The cash desk year list and the purpose must have a value, the recipient check must hold and
    // the payment group must report itself filled. check_form decides on these four.
    return check_form({page_.DBLookupComboBox1->hasValue(),
                       page_.Expense_CellNaznachenie_ComboBox->hasValue(), recipient,
                       payment_.filled()});
}

QString ExpenseRegistration::refundRefusal(double total) const {
    if (!page_.return_mode) {
        return {};
    }
    // When refund_left gives no value, nothing is there to measure against, so no refusal is made.
    const std::optional<double> left = refund_left(dm_.ADOCon, page_.return_payment_id);
    // Half a tyiyn of slack absorbs double rounding. With 100.00 left, a total of 100.004 passes
    // and 100.01 is refused.
    if (!left || total <= *left + 0.005) {  // both in whole tyiyns
        return {};
    }
    // Some money still left (e.g. 30.00) gives the too-large message naming that amount. A left of
    // zero or below gives the already-refunded message.
    return *left > 0 ? kRefundTooLarge.arg(amount_field_text(*left)) : kAlreadyRefunded;
}

bool ExpenseRegistration::storeExpense(double total) {
    QVector<db::ColumnValue> values;
    // Exactly one recipient column is filled, chosen by the checked button in the same order as
    // orderRecord uses.
    if (page_.Expense_Student_RBtn->isChecked()) {
        values += {QStringLiteral("id_student"), page_.Expense_StudentComboBox->keyValue()};
    } else if (page_.Expense_Teacher_RBtn->isChecked()) {
        values += {QStringLiteral("id_teacher"), page_.Expense_TeacherComboBox->keyValue()};
    } else if (page_.Expense_Dopol_RBtn->isChecked()) {
        values += {QStringLiteral("dopol"), page_.Expense_DopolEdit->text()};
    } else if (page_.Expense_Abiturient_RBtn->isChecked()) {
        values += {QStringLiteral("id_abiturient"), page_.Expense_AbiturientComboBox->keyValue()};
    } else {
        // The listener list stands at the chosen listener.
        db::DataSet& listeners = *dm_.ADOQ_slushatel2;
        // A listener is stored by the id_student field of the listener dataset's current row,
        // together with that row's group.
        values += {{QStringLiteral("id_slushatel"), listeners.value(QStringLiteral("id_student"))},
                   {QStringLiteral("id_group_slushatel"),
                    listeners.value(QStringLiteral("id_group_slushatel"))}};
    }
    values += {
        {QStringLiteral("Onul"), false},
        {QStringLiteral("id_a_year"), page_.DBLookupComboBox1->keyValue()},
        {QStringLiteral("id_kassa"), session_.cash_desk_id},
        // The faculty is chosen only where the cash desk serves several (setting 40).
        {QStringLiteral("id_faculty"),
         page_.Label24->isHidden() ? QVariant() : page_.DBLookupComboBox4->keyValue()},
        {QStringLiteral("osnovanie"), payment_.Osnovanie_RichEdit->toPlainText()},
        {QStringLiteral("primech"), payment_.Primechanie_RichEdit->toPlainText()},
        {QStringLiteral("id_uslug"), page_.Expense_CellNaznachenie_ComboBox->keyValue()},
        {QStringLiteral("id_v_opl"), payment_.Vid_Oplaty_ComboBox->keyValue()},
        {QStringLiteral("P102"), total},
        {QStringLiteral("P104_1"), payment_.Order_Edit2->text()},
        {QStringLiteral("P103"), payment_.DateTimePicker->dateTime()},
    };
    // Only a return links the expense to the refunded payment. Outside return mode id_payment is
    // left out.
    if (page_.return_mode) {
        values += {QStringLiteral("id_payment"), page_.return_payment_id};
    }
    values += {{QStringLiteral("ZUR_User"), session_.current_login},
               {QStringLiteral("ZUR_Update"), QDate::currentDate()}};
    // The refund is measured against what is left inside the write transaction of its insert:
    // two desks returning one payment at once cannot both pass.
    QString refusal;
    // The lambda runs with the claimed order number. Its false return stores nothing, and the
    // refusal text is carried out through the captured string.
    const bool stored =
        store_under_order_number(dm_, payment_, session_.cash_desk_id, 0, [&](qint64 number) {
            refusal = refundRefusal(total);
            if (!refusal.isEmpty()) {
                return false;
            }
            // P104 can be appended only here, because the number is not known before the claim.
            values += {QStringLiteral("P104"), number};
            return db::insert_record(*dm_.ADOQ_Exec, kExpenseColumns, values,
                                     QStringLiteral("id_expense"))
                .has_value();
        });
    // The message is shown after the claim returns, so no dialog waits inside the write
    // transaction.
    if (!refusal.isEmpty()) {
        ui::message(refusal);
    }
    if (!stored) {
        return false;
    }
    // The return is recorded: the window leaves return mode only now, so that a refused
    // expense can be registered again as the same return.
    page_.leaveReturnMode();
    return true;
}

documents::TOplataRec ExpenseRegistration::orderRecord(documents::TOplataRec rec) const {
    rec.order_no = payment_.documentOrderNo();
    // The basis and the remark share one field, split by a carriage return. The note is cleared,
    // so the remark appears only once on the order.
    rec.basis = payment_.Osnovanie_RichEdit->toPlainText() + QLatin1Char('\r') +
                payment_.Primechanie_RichEdit->toPlainText();
    rec.note.clear();
    if (page_.Expense_Student_RBtn->isChecked()) {
        rec.payer_name = name_before_parenthesis(page_.Expense_StudentComboBox->currentText());
    } else if (page_.Expense_Teacher_RBtn->isChecked()) {
        // Teacher and listener names come from the current rows of their datasets, not from the
        // list text.
        rec.payer_name = dm_.ADOT_Teacher->value(QStringLiteral("t_fio")).toString();
    } else if (page_.Expense_Dopol_RBtn->isChecked()) {
        rec.payer_name = page_.Expense_DopolEdit->text();
    } else if (page_.Expense_Abiturient_RBtn->isChecked()) {
        rec.payer_name = applicant_name(page_.Expense_AbiturientComboBox->currentText());
    } else {
        rec.payer_name = dm_.ADOQ_slushatel2->value(QStringLiteral("s_fio")).toString();
    }
    return rec;
}

void ExpenseRegistration::showOrder(const documents::TOplataRec& record) {
    documents::ExpenseInputs inputs;
    inputs.officials = documents::load_officials(dm_.ADOCon, session_.cash_desk_id);
    // The identity dialog runs before the preview, so the order already carries the document line
    // when it is shown.
    documents::TForm9 order(record, inputs);
    setHeader(order);
    setIdentityDocument(order);
    ui::Dialogs::instance().printPreview(order);
}

void ExpenseRegistration::setHeader(documents::TForm9& order) {
    db::Connection& connection = dm_.ADOCon;
    const db::ResultSet setting = connection.query(
        QStringLiteral(" SELECT  id_vuz_defaults, id_field  FROM         VuzDefaults  WHERE     "
                       "(id_vuz_defaults = 40)"));
    // A VuzDefaults row 40 with id_field 1 puts the faculty into the header. Any other value, or
    // no row, uses the cash desk name.
    if (setting.first(QStringLiteral("id_field")).toInt() == 1) {
        db::DataSet& faculties = *dm_.ADOQ_facExpence;
        // When the faculty dataset is closed or empty, the header gets an empty faculty name.
        order.showFacultyHeader(faculties.isOpen() && !faculties.isEmpty()
                                    ? faculties.value(QStringLiteral("nameFac")).toString()
                                    : QString());
        return;
    }
    // The cash desk name is read under the column that TForm9 names.
    order.showCashDesk(
        connection
            .query(QStringLiteral("SELECT TOP(1) Kassa.[name] FROM Kassa WHERE Kassa.id_kassa = ") +
                   QString::number(session_.cash_desk_id))
            .first(documents::TForm9::cashDeskColumn())
            .toString());
}

void ExpenseRegistration::setIdentityDocument(documents::TForm9& order) {
    using Kind = documents::Recipient::Kind;
    documents::Recipient recipient;
    if (page_.Expense_Teacher_RBtn->isChecked()) {
        recipient = {Kind::Staff, page_.Expense_TeacherComboBox->keyValue().toLongLong()};
    } else if (page_.Expense_Student_RBtn->isChecked()) {
        recipient = {Kind::Student, page_.Expense_StudentComboBox->keyValue().toLongLong()};
    } else if (page_.Expense_Abiturient_RBtn->isChecked()) {
        recipient = {Kind::Applicant, page_.Expense_AbiturientComboBox->keyValue().toLongLong()};
    } else {
        return;  // a free-text or listener recipient has no identity line
    }
    // The dialog looks up the recipient's identity document before being shown modally on the
    // expense tab.
    documents::TForm18 dialog(dm_.ADOCon, recipient, page_.TabSheet3);
    dialog.lookUp();
    ui::Dialogs::instance().runModal(dialog);
    // Whatever text the dialog holds after it closes becomes the identity line.
    order.setIdentityDocument(dialog.text());
}

void reset_expense_page(ExpensePage& page, PaymentGroup& payment) {
    // The cash desk, faculty, purpose, student and teacher lists are emptied.
    for (ui::DBLookupComboBox* list : std::initializer_list<ui::DBLookupComboBox*>{
             page.DBLookupComboBox4, page.Expense_FacultyComboBox,
             page.Expense_CellNaznachenie_ComboBox, page.Expense_StudentComboBox,
             page.Expense_TeacherComboBox}) {
        list->clear();
    }
    // Selecting the student button runs its step, which opens the student list: select first,
    // then close the lists, so that the page is back at its start.
    page.Expense_Student_RBtn->setChecked(true);
    page.Expense_CellNaznachenie_ComboBox->setEnabled(false);
    page.Expense_StudentComboBox->setEnabled(false);
    page.Expense_DopolEdit->clear();
    for (QRadioButton* button :
         {page.Expense_Student_RBtn, page.Expense_Teacher_RBtn, page.Expense_Dopol_RBtn}) {
        button->setEnabled(false);
    }
    // Focus goes back to the cash desk list only when it can take it.
    if (page.Expense_FacultyComboBox->isEnabled() && page.Expense_FacultyComboBox->isVisible()) {
        page.Expense_FacultyComboBox->setFocus();
    }
    payment.clearAfterRegistration();
    // The year list is emptied and closed last, after the payment group.
    page.DBLookupComboBox1->clear();
    page.DBLookupComboBox1->setEnabled(false);
}

void ExpensePage::enterReturnMode(int paymentId, const QString& orderNo, const QDateTime& payDate) {
    // The flag and the id are read by refundRefusal and storeExpense. The label shows the order
    // number and the payment date as day.month.year.
    return_mode = true;
    return_payment_id = paymentId;
    Return_Label->setText(QStringLiteral("Возврат оплаты по ордеру № %1 от %2")
                              .arg(orderNo, payDate.toString(QStringLiteral("dd.MM.yyyy"))));
    Return_Panel->show();
}

void ExpensePage::leaveReturnMode() {
    return_mode = false;
    // Zero marks no payment being returned.
    return_payment_id = 0;
    Return_Panel->hide();
}

}  // namespace zur::desk
