/*
 * Registers an income-page payment. IncomeRegistration::run checks the form, takes the shared
 * payment start, inserts one Payment row under a claimed order number, builds and previews the
 * receipt order, then resets the page. It follows the path of the expense registration but has no
 * return mode, refund check or identity document. The page, payment group, data module and session
 * are held by reference, so the object must not outlive them. The checked payer button is read
 * again in each step and must not change between them.
 */
#include "desk/income_registration.h"

#include "data/dm_smeta.h"
#include "data/session_context.h"
#include "desk/desk_controls.h"
#include "desk/order_number_claim.h"
#include "desk/other_registration.h"
#include "desk/payment_prelude.h"
#include "documents/order_inputs.h"
#include "documents/receipt_order.h"
#include "platform/db/dataset/record_insert.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "platform/ui/dialogs.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zur::desk {

namespace {

// Gives db::insert_record the layout of Payment: TOP(0) fetches no rows. Every column that
// storePayment fills is named here.
const QStringList kIncomeColumns{
    QStringLiteral("SELECT TOP(0) id_kassa, id_payment,id_teacher, dopol, id_faculty, id_student, "
                   "id_slushatel,id_a_year, id_uslug, osnovanie, primech,id_v_opl,P102,P104, "
                   "p104_1,P103,id_oplata,ZUR_User, ZUR_Update FROM Payment")};

// Marks the record as one of the income page (not a tuition payment).
const QVariant kIncomeRecord = QStringLiteral("2");

}  // namespace

IncomeRegistration::IncomeRegistration(IncomePage& page, PaymentGroup& payment, data::TDM_Smeta& dm,
                                       const data::SessionContext& session)
    : page_(page), payment_(payment), dm_(dm), session_(session) {}

void IncomeRegistration::run() {
    if (!formComplete()) {
        return;
    }
    // Nothing is stored without a start. Because of the short-circuit, storePayment runs only once
    // a start exists, and its total comes from that start's split.
    const std::optional<PaymentStart> start = payment_prelude(payment_, dm_);
    if (!start || !storePayment(start->split.total)) {
        return;
    }
    const documents::TOplataRec receipt = receiptRecord(start->document);
    payment_.AddBtn->setEnabled(false);
    showReceipt(receipt);
    reset();
}

bool IncomeRegistration::formComplete() const {
    // RadioButton4 stands for a listener. With no button among teacher, free text and listener
    // checked, the student list must have a value.
    const bool payer = page_.Teacher_RBtn->isChecked()   ? page_.Teacher_Lookup->hasValue()
                       : page_.Dopol_RBtn->isChecked()   ? !page_.Dopol_edit->text().isEmpty()
                       : page_.RadioButton4->isChecked() ? page_.Slushatel_Lookup->hasValue()
                                                         : page_.Student_2_Lookup->hasValue();
    return check_form({page_.Faculty_2_Lookup->hasValue(), page_.Usluga_Lookup->hasValue(), payer,
                       payment_.filled()});
}

bool IncomeRegistration::storePayment(double total) {
    // A value a column cannot take leaves the column empty, except the additional number and the
    // order number (checked before).
    const auto quiet = [](const char* column, const QVariant& value) {
        return db::ColumnValue{QString::fromLatin1(column), value, true};
    };
    QVector<db::ColumnValue> values;
    if (page_.Student_RBtn->isChecked()) {
        values += quiet("id_student", page_.Student_2_Lookup->keyValue());
    } else if (page_.Teacher_RBtn->isChecked()) {
        values += quiet("id_teacher", page_.Teacher_Lookup->keyValue());
    } else if (page_.Dopol_RBtn->isChecked()) {
        values += quiet("dopol", page_.Dopol_edit->text());
    } else {
        // The listener list stands at the chosen listener.
        values += quiet("id_slushatel", dm_.ADOQ_slushatel2->value(QStringLiteral("id_student")));
    }
    values += {quiet("id_kassa", session_.cash_desk_id),
               quiet("id_faculty", page_.Faculty_2_Lookup->keyValue()),
               quiet("osnovanie", payment_.Osnovanie_RichEdit->toPlainText()),
               quiet("primech", payment_.Primechanie_RichEdit->toPlainText()),
               quiet("id_uslug", page_.Usluga_Lookup->keyValue()),
               quiet("id_v_opl", payment_.Vid_Oplaty_ComboBox->keyValue()),
               quiet("P102", total),
               {QStringLiteral("P104_1"), payment_.Order_Edit2->text()},
               quiet("P103", payment_.DateTimePicker->dateTime()),
               quiet("id_oplata", kIncomeRecord),
               quiet("ZUR_User", session_.current_login),
               quiet("ZUR_Update", QDate::currentDate())};
    // The lambda runs with the claimed order number, which only then can fill P104. A failed
    // insert returns false and stores nothing.
    return store_under_order_number(dm_, payment_, session_.cash_desk_id, 1, [&](qint64 number) {
        values += {QStringLiteral("P104"), number};
        return db::insert_record(*dm_.ADOQ_Exec, kIncomeColumns, values,
                                 QStringLiteral("id_payment"))
            .has_value();
    });
}

documents::TOplataRec IncomeRegistration::receiptRecord(documents::TOplataRec rec) const {
    rec.order_no = payment_.documentOrderNo();
    // The basis and the remark are kept in separate fields of the receipt, unlike the expense
    // order.
    rec.basis = payment_.Osnovanie_RichEdit->toPlainText();
    rec.note = payment_.Primechanie_RichEdit->toPlainText();
    if (page_.Student_RBtn->isChecked()) {
        rec.payer_name = name_before_parenthesis(page_.Student_2_Lookup->currentText());
    } else if (page_.Teacher_RBtn->isChecked()) {
        rec.payer_name = dm_.ADOT_Teacher->value(QStringLiteral("t_fio")).toString();
    } else if (page_.Dopol_RBtn->isChecked()) {
        rec.payer_name = page_.Dopol_edit->text();
    } else {
        rec.payer_name = dm_.ADOQ_slushatel2->value(QStringLiteral("s_fio")).toString();
    }
    return rec;
}

void IncomeRegistration::showReceipt(const documents::TOplataRec& record) {
    // The faculty's document name comes from the Faculty row of the chosen key.
    const db::ResultSet faculty = dm_.ADOCon.query(
        QStringLiteral("SELECT TOP(1) Faculty.[p23-2] FROM Faculty WHERE Faculty.id_faculty = ") +
        QString::number(page_.Faculty_2_Lookup->keyValue().toLongLong()));
    documents::ReceiptInputs inputs;
    inputs.faculty_doc_name = faculty.first(QStringLiteral("p23-2")).toString();
    // Whether the institution is hidden is decided from the current row of ADOQ_Faculty.
    inputs.rs_opl = documents::faculty_hides_institution(
        dm_.ADOCon, dm_.ADOQ_Faculty->value(QStringLiteral("id_faculty")).toLongLong());
    inputs.officials = documents::load_officials(dm_.ADOCon, session_.cash_desk_id);
    documents::TForm4 receipt(record, inputs);
    // The faculty name is bound to the receipt before the preview.
    receipt.bindFaculty(inputs.faculty_doc_name);
    ui::Dialogs::instance().printPreview(receipt);
}

void IncomeRegistration::reset() {
    // The faculty, purpose, student, teacher and listener lists are emptied.
    for (ui::DBLookupComboBox* list : std::initializer_list<ui::DBLookupComboBox*>{
             page_.Faculty_2_Lookup, page_.Usluga_Lookup, page_.Student_2_Lookup,
             page_.Teacher_Lookup, page_.Slushatel_Lookup}) {
        list->clear();
    }
    // Selecting the student button runs its step, which opens the student list: select first,
    // then close the lists, so that the page is back at its start.
    page_.Student_RBtn->setChecked(true);
    page_.Usluga_Lookup->setEnabled(false);
    page_.Student_2_Lookup->setEnabled(false);
    page_.Dopol_edit->clear();
    for (QRadioButton* button :
         {page_.Student_RBtn, page_.Teacher_RBtn, page_.Dopol_RBtn, page_.RadioButton4}) {
        button->setEnabled(false);
    }
    payment_.clearAfterRegistration();
    // Focus returns to the faculty list only when it can take it.
    if (page_.Faculty_2_Lookup->isEnabled() && page_.Faculty_2_Lookup->isVisible()) {
        page_.Faculty_2_Lookup->setFocus();
    }
}

}  // namespace zur::desk
