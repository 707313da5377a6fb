/*
 * Registers one tuition payment taken on the tuition page, for a student, an applicant or a
 * listener depending on the sub-page fixed at construction. run checks the form and the
 * applicant's status, then takes the shared opening step (`start_`), checks a student's contract
 * and may offer to carry an overpayment to the next year (`transfer_`). The payment row, any
 * transfer row and an applicant's admission update are written inside one order-number claim.
 * After that it shows the receipt, enrols an applicant using keys captured before the form is
 * reset, and clears the page.
 */
#include "desk/tuition_payment.h"

#include "data/dm_smeta.h"
#include "data/session_context.h"
#include "desk/desk_controls.h"
#include "desk/desk_kit.h"
#include "desk/order_number_claim.h"
#include "desk/payment_prelude.h"
#include "desk/tform19.h"
#include "documents/order_inputs.h"
#include "documents/receipt_order.h"
#include "platform/db/dataset/record_insert.h"
#include "platform/db/sql_text.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "platform/ui/dialogs.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

namespace zur::desk {

namespace {

using db::DataSet;

// Both statements select no rows: they only give insert_record the table and columns to write.
const QString kTuitionColumns = QStringLiteral(
    "SELECT TOP(0) id_kassa, id_payment, id_uslug, id_faculty, id_student, id_abiturient,"
    "id_a_year, id_speciality, osnovanie,id_slushatel,id_group_slushatel,id_v_opl,P102,P104, "
    "P104_1,P103,id_oplata,id_group, id_rate, p102NewSpec, id_newSpecP102, id_newYear, "
    "id_newRate, ZUR_User, ZUR_Update,id_newGroup FROM Payment");
const QString kTransferColumns = QStringLiteral(
    "SELECT TOP(0) [id_PaymentTransfer] ,[id_payment] ,[id_NewYear] ,[id_newRate] ,[id_newGroup] "
    ",[p102NewSpec] ,[id_newSpecP102] FROM [ZUR].[dbo].[PaymentTransfer]");

// A column of the row at which `set` stands; empty when the list is closed or has no rows.
QString rowText(DataSet* set, const char* field) {
    if (!set->isOpen() || set->isEmpty()) {
        return {};
    }
    return set->value(QString::fromLatin1(field)).toString();
}

// A null key becomes SQL NULL so the statement stays well formed; "id_student = NULL" then matches
// no row.
QString number(const QVariant& key) {
    return key.isNull() ? QStringLiteral("NULL") : key.toString();
}

}  // namespace

// The sub-page is read once here, so a sub-page change after construction does not alter which
// lists are checked or which columns are written.
TuitionPayment::TuitionPayment(TuitionPage& page, PaymentGroup& payment, data::TDM_Smeta& dm,
                               const data::SessionContext& session)
    : page_(page),
      payment_(payment),
      dm_(dm),
      session_(session),
      subPage_(page.PageControl2->currentIndex()) {}

// The checks that need no database write come first. `transfer_` is cleared on every run so an
// earlier offer is not stored again.
bool TuitionPayment::run() {
    if (!formComplete()) {
        ui::message(kFormIncomplete);
        return false;
    }
    if (subPage_ == kApplicantSubPage && applicantEnrolled()) {
        ui::message(kAlreadyEnrolled);
        return false;
    }
    const std::optional<PaymentStart> start = payment_prelude(payment_, dm_);
    if (!start) {
        return false;
    }
    start_ = *start;
    transfer_ = Transfer{};
    if (subPage_ == kStudentSubPage && !checkContract()) {
        return false;
    }
    if (!storePayment()) {
        return false;
    }
    const documents::TOplataRec receipt = receiptRecord();
    // Captured before reset() clears the lists, since enrolApplicant runs after the receipt.
    applicant_ = page_.Ab_Student_Lookup->keyValue();
    applicantSpeciality_ = page_.Ab_Speciality_Lookup->keyValue();
    year_ = page_.Year_Lookup->keyValue();
    showReceipt(receipt);
    if (subPage_ == kApplicantSubPage) {
        enrolApplicant();
    }
    reset();
    return true;
}

// Any sub-page index other than student or applicant is treated as the listener sub-page. The
// purpose and payment-kind lists are required on every sub-page.
bool TuitionPayment::formComplete() const {
    std::vector<ui::DBLookupComboBox*> lists{page_.Faculty_Lookup, page_.Year_Lookup};
    switch (subPage_) {
        case kStudentSubPage:
            lists.insert(lists.end(), {page_.Speciality_Lookup, page_.Rate_ComboBox,
                                       page_.Group_ComboBox, page_.Student_Lookup});
            break;
        case kApplicantSubPage:
            lists.insert(lists.end(), {page_.Ab_Speciality_Lookup, page_.Ab_Student_Lookup});
            break;
        default:
            lists.insert(lists.end(), {page_.DBLookupComboBox2, page_.DBLookupComboBox3});
            break;
    }
    lists.insert(lists.end(), {page_.Uslug_DBLookupComboBox, payment_.Vid_Oplaty_ComboBox});
    // A typed name that begins no name is shown but picks nobody: it does not count as filled.
    const bool listsShown =
        std::none_of(lists.begin(), lists.end(), [](ui::DBLookupComboBox* list) {
            return list->currentText().isEmpty() || !list->hasValue();
        });
    return listsShown && !payment_.Oplata_Edit->text().isEmpty() &&
           !payment_.Order_Edit->text().isEmpty();
}

bool TuitionPayment::applicantEnrolled() {
    return dm_.ADOCon
        .query(QStringLiteral("SELECT TOP 1 isStudent FROM Ab_Fio WHERE id_student = ") +
               number(page_.Ab_Student_Lookup->keyValue()))
        .first(QStringLiteral("isStudent"))
        .toBool();
}

// Returns false only when the speciality cannot be found. Every other outcome lets the payment go
// on, with or without a transfer offer.
bool TuitionPayment::checkContract() {
    if (!dm_.ADOT_Pay_Educ->isOpen()) {
        dm_.ADOT_Pay_Educ->open();
    }
    const db::ResultSet contract = dm_.ADOCon.query(
        QStringLiteral("SELECT TOP 1 p106, sum_opl FROM Payment1V WHERE id_student=") +
        number(page_.Student_Lookup->keyValue()) + QStringLiteral(" AND id_rate = ") +
        number(page_.Rate_ComboBox->keyValue()) + QStringLiteral(" and id_group = ") +
        number(page_.Group_ComboBox->keyValue()));
    // A student with no contract row pays without any check.
    if (contract.rows.isEmpty()) {
        return true;
    }
    const double price = contract.rows[0][0].toDouble();
    const double paid = contract.rows[0][1].toDouble();
    const double total = start_.split.total;
    // Compared in whole cents to avoid floating-point noise. Example: price 10000, paid 9000,
    // total 1500 gives 1000000 < 1050000, so the check goes on. A purpose missing from
    // ADOT_Pay_Educ also passes.
    if (std::round(price * 100) >= std::round((paid + total) * 100) ||
        !dm_.ADOT_Pay_Educ->locate(QStringLiteral("id_uslug"),
                                   page_.Uslug_DBLookupComboBox->keyValue())) {
        return true;
    }
    if (!dm_.ADOQ_Speciality->locate(QStringLiteral("id_speciality"),
                                     page_.Speciality_Lookup->keyValue())) {
        ui::message(kUnknownError, QStringLiteral("Ошибка"), ui::Icon::Error);
        return false;
    }
    // On the speciality's last course there is no next course to carry money to, so only a notice
    // is shown and the payment proceeds.
    if (dm_.ADOQ_Speciality->value(QStringLiteral("max_rate_id")).toInt() ==
        page_.Rate_ComboBox->keyValue().toInt()) {
        ui::message(kLastCourse);
        return true;
    }
    offerTransfer(price, paid);
    return true;
}

// Example: contract 10000, paid 9000, typed 1500, stored total 1500 gives rest 1000 and over 500.
// If only 300 is stored, over is 300.
void TuitionPayment::offerTransfer(double contract, double paid) {
    // What the course still lacks, never below nothing: a course already paid beyond its
    // contract carries the whole payment, and never more than the payment stores.
    const double rest = documents::round_money(std::max(contract - paid, 0.0));
    const double over = std::min(start_.typed - rest, start_.split.total);
    if (std::round(over * 100) <= 0) {
        return;
    }
    const QString overText = documents::money_text(over);

    // The next year is the row whose u_god is one more than that of ADOT_a_year's current row.
    // When there is none, the dialog opens with no year chosen.
    const int nextStart = dm_.ADOT_a_year->value(QStringLiteral("u_god")).toInt() + 1;
    const db::ResultSet next = dm_.ADOCon.query(
        QStringLiteral("SELECT TOP 1 id_a_year FROM a_year WHERE u_god = %1").arg(nextStart));

    TForm19 dialog(page_.TabSheet1);
    dialog.Edit1->setText(overText);
    dialog.Year_Lookup->setKeyValue(next.rows.isEmpty() ? QVariant() : next.rows[0][0]);
    // Declining leaves `transfer_.amount` at 0, so no transfer row is written and the receipt
    // announces none.
    if (ui::Dialogs::instance().runModal(dialog) != QDialog::Accepted) {
        return;
    }
    transfer_.amount = documents::round_money(over);
    transfer_.year = dialog.Year_Lookup->keyValue();
    transfer_.announced = {overText + QStringLiteral(" сом"), dialog.Year_Lookup->currentText()};
    // Course 0 is stored when the group has no row for the chosen year.
    const db::ResultSet course =
        dm_.ADOCon.query(QStringLiteral("SELECT TOP 1 id_rate FROM g_r_y WHERE id_a_year = ") +
                         number(transfer_.year) + QStringLiteral(" and id_group = ") +
                         number(page_.Group_ComboBox->keyValue()));
    transfer_.course = course.rows.isEmpty() ? 0 : course.rows[0][0].toInt();
}

// The columns common to all sub-pages come first, then those of the sub-page. An applicant is
// always stored on course 1. P104 is added only inside the claim, once the number is known.
bool TuitionPayment::storePayment() {
    QVector<db::ColumnValue> values{
        {QStringLiteral("P102"), start_.split.total},
        {QStringLiteral("id_kassa"), session_.cash_desk_id},
        {QStringLiteral("osnovanie"), payment_.Osnovanie_RichEdit->toPlainText()},
        {QStringLiteral("id_faculty"), page_.Faculty_Lookup->keyValue()},
        {QStringLiteral("id_a_year"), page_.Year_Lookup->keyValue()},
        {QStringLiteral("id_uslug"), page_.Uslug_DBLookupComboBox->keyValue()},
        {QStringLiteral("id_v_opl"), payment_.Vid_Oplaty_ComboBox->keyValue()},
        {QStringLiteral("P104_1"), payment_.Order_Edit2->text()},
        {QStringLiteral("P103"), payment_.DateTimePicker->dateTime()},
        {QStringLiteral("id_oplata"), 1},
        {QStringLiteral("ZUR_User"), session_.current_login},
        {QStringLiteral("ZUR_Update"), QDate::currentDate().startOfDay()},
    };
    switch (subPage_) {
        case kStudentSubPage:
            values += {{QStringLiteral("id_student"), page_.Student_Lookup->keyValue()},
                       {QStringLiteral("id_speciality"), page_.Speciality_Lookup->keyValue()},
                       {QStringLiteral("id_group"), page_.Group_ComboBox->keyValue()},
                       {QStringLiteral("id_rate"), page_.Rate_ComboBox->keyValue()}};
            break;
        case kApplicantSubPage:
            values += {{QStringLiteral("id_abiturient"), page_.Ab_Student_Lookup->keyValue()},
                       {QStringLiteral("id_speciality"), page_.Ab_Speciality_Lookup->keyValue()},
                       {QStringLiteral("id_rate"), 1}};
            break;
        default:
            values += {{QStringLiteral("id_slushatel"), page_.DBLookupComboBox2->keyValue()},
                       {QStringLiteral("id_group_slushatel"), page_.DBLookupComboBox3->keyValue()}};
            break;
    }
    // The payment, the part of it carried to another year and an applicant's admission record
    // stand or fall together.
    return store_under_order_number(dm_, payment_, session_.cash_desk_id, 1, [&](qint64 number) {
        values += {QStringLiteral("P104"), number};
        const std::optional<QVariant> id = db::insert_record(*dm_.ADOQ_Exec, {kTuitionColumns},
                                                             values, QStringLiteral("id_payment"));
        // A failed payment insert or transfer insert returns false to the claim, so nothing of
        // this payment is kept.
        if (!id || !storeTransfer(*id)) {
            return false;
        }
        if (subPage_ == kApplicantSubPage) {
            updateAdmissionRecord();
        }
        return true;
    });
}

// The transfer row carries the new payment's id together with the same speciality and group, and
// the course found for the target year.
bool TuitionPayment::storeTransfer(const QVariant& payment) {
    if (transfer_.amount == 0) {
        return true;
    }
    const QVector<db::ColumnValue> transfer{
        {QStringLiteral("p102NewSpec"), transfer_.amount},
        {QStringLiteral("id_newYear"), transfer_.year},
        {QStringLiteral("id_newRate"), transfer_.course},
        {QStringLiteral("id_newSpecP102"), page_.Speciality_Lookup->keyValue()},
        {QStringLiteral("id_newGroup"), page_.Group_ComboBox->keyValue()},
        {QStringLiteral("id_payment"), payment},
    };
    return db::insert_record(*dm_.ADOQ_temp, {kTransferColumns}, transfer,
                             QStringLiteral("id_PaymentTransfer"))
        .has_value();
}

// The purpose counts as tuition when any Def_Uslug row of this cash desk has f1 equal to it. The
// loop stops at the first match. Only then is the admission also confirmed and dated.
void TuitionPayment::updateAdmissionRecord() {
    DataSet& defaults = *dm_.ADOQ_uslug_tx;
    defaults.reopen(QStringLiteral("SELECT * FROM [ZUR].[dbo].[Def_Uslug] WHERE id_kassa=%1")
                        .arg(session_.cash_desk_id));
    const int purpose = page_.Uslug_DBLookupComboBox->keyValue().toInt();
    bool tuitionPurpose = false;
    for (defaults.first(); !defaults.eof() && !tuitionPurpose; defaults.next()) {
        const db::Field& f1 = defaults.fieldByName(QStringLiteral("f1"));
        tuitionPurpose = !f1.isNull() && f1.asInteger() == purpose;
    }
    // Halves go to the even neighbour.
    const qint64 rounded = qint64(std::nearbyint(start_.split.total));
    const QString date =
        payment_.DateTimePicker->dateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    QString sql = QStringLiteral(
                      "UPDATE ReceptInfo SET Payment_fr_kass = %1, "
                      "DatePayment_fr_kass = '%2' ")
                      .arg(rounded)
                      .arg(date);
    if (tuitionPurpose) {
        sql += QStringLiteral(", confirm_date_for_reccept = 1 , pay = 1 , DateResept = '%1' ")
                   .arg(date);
    }
    sql += QStringLiteral("WHERE IDStudent = ") + number(page_.Ab_Student_Lookup->keyValue());
    dm_.ADOCon.execute(sql);
}

// The payer name and note come from the rows the data sets stand at when this runs, which is after
// storing and before reset(). The transfer line is added only when a transfer was accepted.
documents::TOplataRec TuitionPayment::receiptRecord() const {
    documents::TOplataRec rec = start_.document;
    const QString year = rowText(dm_.ADOT_a_year, "p32");
    switch (subPage_) {
        case kStudentSubPage:
            rec.payer_name = rowText(dm_.ADOQ_Grid1, "Normal_s_Fio");
            rec.note = rowText(dm_.ADOT_Rate, "p22") + QStringLiteral(" гр.") +
                       rowText(dm_.ADOQ_Groups, "p20") + QStringLiteral(" за ") + year +
                       QStringLiteral(" уч. год. \r") + page_.Speciality_Lookup->currentText();
            break;
        case kApplicantSubPage:
            rec.payer_name = rowText(dm_.ADOQ_Abiturient, "ab_fio");
            rec.note = QStringLiteral("На 1 курс за ") + year + QStringLiteral(" уч. год. \r") +
                       page_.Ab_Speciality_Lookup->currentText();
            break;
        default:
            rec.payer_name = rowText(dm_.ADOQ_slushatel, "s_fio");
            rec.note = QStringLiteral("На курсы в группе ") +
                       db::sqlString(rowText(dm_.ADOQ_group_slushatel, "name_full"));
            break;
    }
    rec.order_no = payment_.documentOrderNo();
    rec.basis = payment_.Osnovanie_RichEdit->toPlainText();
    if (transfer_.amount != 0) {
        rec.next_year_transfer = transfer_.announced;
    }
    return rec;
}

// The faculty's document name is read by the lookup's key, while rs_opl uses the current row of
// ADOQ_Faculty.
void TuitionPayment::showReceipt(const documents::TOplataRec& record) {
    const db::ResultSet faculty = dm_.ADOCon.query(
        QStringLiteral("SELECT TOP(1) Faculty.[p23-2] FROM Faculty WHERE Faculty.id_faculty = ") +
        number(page_.Faculty_Lookup->keyValue()));
    payment_.AddBtn->setEnabled(false);
    documents::ReceiptInputs inputs;
    inputs.faculty_doc_name = faculty.first(QStringLiteral("p23-2")).toString();
    inputs.officials = documents::load_officials(dm_.ADOCon, session_.cash_desk_id);
    inputs.group_name = rowText(dm_.ADOQ_Groups, "p20");
    inputs.speciality_text = page_.Speciality_Lookup->currentText();
    inputs.rs_opl = documents::faculty_hides_institution(
        dm_.ADOCon, dm_.ADOQ_Faculty->value(QStringLiteral("id_faculty")).toLongLong());
    documents::TForm4 receipt(record, inputs);
    if (receipt.hasFacultyLabels()) {
        receipt.bindFaculty(inputs.faculty_doc_name);
    }
    ui::Dialogs::instance().printPreview(receipt);
}

// Uses the keys captured in run, because the lists are cleared afterwards by reset().
void TuitionPayment::enrolApplicant() {
    dm_.ADOCon.execute(QStringLiteral("EXEC  DoAutoRecepted  @id_abiturient = ") +
                       number(applicant_) + QStringLiteral(",@id_speciality = ") +
                       number(applicantSpeciality_) + QStringLiteral(",@id_rate = 1") +
                       QStringLiteral(",@id_a_year = ") + number(year_));
}

// Faculty_Lookup is cleared but stays enabled, so the next payment starts from the faculty.
// Rate_ComboBox and the purpose list are disabled but keep their values.
void TuitionPayment::reset() {
    const std::initializer_list<ui::DBLookupComboBox*> cleared{
        page_.Speciality_Lookup, page_.Ab_Speciality_Lookup, page_.Group_ComboBox,
        page_.Student_Lookup,    page_.Ab_Student_Lookup,    page_.DBLookupComboBox2,
        page_.DBLookupComboBox3, page_.Year_Lookup};
    for (ui::DBLookupComboBox* list : cleared) {
        list->clear();
    }
    for (QWidget* control : std::initializer_list<QWidget*>{
             page_.Year_Lookup, page_.Speciality_Lookup, page_.Ab_Speciality_Lookup,
             page_.Rate_ComboBox, page_.Group_ComboBox, page_.Uslug_DBLookupComboBox,
             page_.Student_Lookup, page_.Ab_Student_Lookup, page_.DBLookupComboBox2,
             page_.DBLookupComboBox3}) {
        control->setEnabled(false);
    }
    payment_.reset_payment_group();  // also disables and clears the payment kind
    payment_.Order_Edit2->clear();

    page_.Faculty_Lookup->clear();
}

}  // namespace zur::desk
