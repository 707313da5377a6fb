#pragma once
// The start every registration of the desk shares (tuition, other income, expense): the amount
// is read, the recent order numbers are emptied, and the document record is begun with the
// institution, the date, the purpose's details and the split of the amount between the
// purpose's two accounts.

#include <QString>
#include <optional>

#include "documents/document_record.h"

namespace zur::data {
class TDM_Smeta;
}

namespace zur::desk {

struct PaymentGroup;

// The name of the amount field in the messages that refuse what was typed into it.
inline const QString kAmountField = QStringLiteral("Оплата");

// The message shown when a cashier without terminal rights registers the terminal payment kind.
inline const QString kTerminalNotAllowed =
    QStringLiteral("Вы не можете проводить оплату по терминалу: у вас нет на это прав.");
// The message shown for an amount of nothing (0, 0,00).
inline const QString kAmountZero =
    QStringLiteral("Сумма оплаты равна нулю: введите сумму больше нуля.");

// What the cashier typed and how it splits between the purpose's accounts; `split.total` is
// what a registration stores. `document` is the record the registration's cash order prints,
// begun: the registration adds the order number, the payer, the basis and the note.
struct PaymentStart {
    double typed = 0;
    documents::AmountSplit split;
    documents::TOplataRec document;
};

// Runs the shared start for the payment group `payment`: reads the amount of Oplata_Edit (when it
// is not an amount the reader's message naming kAmountField, when it is zero the message
// kAmountZero is shown, nothing is changed and nothing is returned); refuses in the same way an
// order number that is not a whole number within the column's range (kOrderNumberInvalid) and the
// terminal payment kind for a cashier without terminal rights (kTerminalNotAllowed); closes the
// recent-number lists ADOQ_Order1 and ADOQ_Order2; begins the document with `institution_name` from
// the institution of the faculty at which ADOQ_Faculty stands; `pay_date` from the date picker;
// `percent1`, `percent2`, `account1`, `account2`, `account2_name`, `purpose_name` from the purpose
// row at which ADOT_Uslugi_2 stands; `sum1`, `sum2`, `total_sum` from the split
// (documents::split_between_accounts). Throws db::DbError.
std::optional<PaymentStart> payment_prelude(PaymentGroup& payment, data::TDM_Smeta& dm);

}  // namespace zur::desk
