/*
 * Opens every registration. The amount, the order number and the payment kind are checked in that
 * order, and each refusal returns before anything is touched. Only after all checks pass are the
 * recent-number lists closed and the record filled from the rows at which ADOQ_Faculty and
 * ADOT_Uslugi_2 stand.
 */
#include "desk/payment_prelude.h"

#include "data/dm_smeta.h"
#include "desk/desk_controls.h"
#include "desk/order_number_claim.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/dialogs.h"

#include <QDateTimeEdit>
#include <QLineEdit>

namespace zur::desk {

namespace {

QString field_text(db::DataSet& set, const char* name) {
    return set.fieldByName(QString::fromLatin1(name)).asString();
}

// A null percentage reads as 0, so the split always receives a number.
double field_number(db::DataSet& set, const char* name) {
    const db::Field& field = set.fieldByName(QString::fromLatin1(name));
    return field.isNull() ? 0.0 : field.asFloat();
}

// An empty faculty key is written as NULL, which keeps the statement valid. It matches no row, and
// no row gives an empty institution name.
QString institution_of(data::TDM_Smeta& dm) {
    const QString faculty = dm.ADOQ_Faculty->value(QStringLiteral("id_faculty")).toString();
    const db::ResultSet result = dm.ADOCon.query(
        QStringLiteral("SELECT TOP(1) Vuz.v2 FROM Vuz, Faculty WHERE Faculty.id_vuz = Vuz.id_vuz "
                       "AND Faculty.id_faculty = ") +
        (faculty.isEmpty() ? QStringLiteral("NULL") : faculty));
    return result.rows.isEmpty() ? QString() : result.rows[0][0].toString();
}

}  // namespace

std::optional<PaymentStart> payment_prelude(PaymentGroup& payment, data::TDM_Smeta& dm) {
    const documents::TypedAmount typed =
        documents::read_amount(payment.Oplata_Edit->text(), kAmountField);
    if (!typed.refusal.isEmpty()) {
        ui::message(typed.refusal);
        return std::nullopt;
    }
    // An amount that rounds to zero is refused even when the typed value is slightly above 0.
    if (documents::round_money(typed.value) <= 0) {
        ui::message(kAmountZero);
        return std::nullopt;
    }
    if (!data::read_order_number(payment.Order_Edit->text())) {
        ui::message(data::kOrderNumberInvalid);
        return std::nullopt;
    }
    const QVariant kind = payment.Vid_Oplaty_ComboBox->keyValue();
    // A payment kind with no value skips the terminal check.
    if (!kind.isNull() && kind.toLongLong() == data::TDM_Smeta::kTerminalPayment &&
        !dm.userCanTerminal()) {
        ui::message(kTerminalNotAllowed);
        return std::nullopt;
    }
    dm.ADOQ_Order1->close();
    dm.ADOQ_Order2->close();

    documents::TOplataRec rec;
    rec.institution_name = institution_of(dm);
    rec.pay_date = payment.DateTimePicker->dateTime();
    db::DataSet& purpose = *dm.ADOT_Uslugi_2;
    rec.percent1 = field_number(purpose, "proc1");
    rec.percent2 = field_number(purpose, "proc2");
    rec.account1 = field_text(purpose, "Shet1");
    rec.account2 = field_text(purpose, "Shet2");
    rec.account2_name = field_text(purpose, "n_Shet2");
    rec.purpose_name = field_text(purpose, "uslugi");

    const documents::AmountSplit split =
        documents::split_between_accounts(typed.value, rec.percent1, rec.percent2);
    rec.sum1 = split.sum1;
    rec.sum2 = split.sum2;
    rec.total_sum = split.total;
    return PaymentStart{typed.value, split, rec};
}

}  // namespace zur::desk
