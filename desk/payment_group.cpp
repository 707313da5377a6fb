// The payment group's own steps and the tuition page's faculty key.

#include "data/dm_smeta.h"
#include "desk/desk_controls.h"
#include "desk/desk_kit.h"
#include "platform/ui/db_lookup_combo_box.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zur::desk {

// Returns 0 when the faculty list has no key.
int TuitionPage::facultyId() const {
    return Faculty_Lookup->keyValue().toInt();
}

// Every control of the group is disabled. The date goes back to today while the kind, amount and
// order number are emptied. Osnovanie_RichEdit is only disabled, so its text stays.
void PaymentGroup::reset_payment_group() {
    Vid_Oplaty_ComboBox->setEnabled(false);
    Vid_Oplaty_ComboBox->clear();
    Oplata_Edit->setEnabled(false);
    Oplata_Edit->clear();
    DateTimePicker->setEnabled(false);
    DateTimePicker->setDate(QDate::currentDate());
    Order_Edit->setEnabled(false);
    Order_Edit->clear();
    Osnovanie_RichEdit->setEnabled(false);
}

void PaymentGroup::proposePaymentKind() {
    Vid_Oplaty_ComboBox->setKeyValue(data::dm().ADOT_V_Opl->value(QStringLiteral("id_v_opl")));
}

// Only the kind, the amount and the order number are required; the date and the basis are not
// checked here.
bool PaymentGroup::filled() const {
    return Vid_Oplaty_ComboBox->hasValue() && !Oplata_Edit->text().isEmpty() &&
           !Order_Edit->text().isEmpty();
}

// A number typed in Order_Edit2 overrides Order_Edit on the document.
QString PaymentGroup::documentOrderNo() const {
    const QString additional = Order_Edit2->text();
    return additional.isEmpty() ? Order_Edit->text() : additional;
}

// Also disables the note and the add button, so the next registration starts only after the page
// enables them again.
void PaymentGroup::clearAfterRegistration() {
    reset_payment_group();
    Order_Edit2->clear();
    Primechanie_RichEdit->setEnabled(false);
    AddBtn->setEnabled(false);
}

}  // namespace zur::desk
