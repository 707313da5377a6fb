// The transfer change dialog: opens on the current transfer record and writes it back when the
// new amount, with the payment's refunds and its other transfers of both tables, stays within
// the payment.

#include "card/tform23.h"

#include "card/card_controls.h"
#include "card/transfer_rules.h"
#include "data/dm_smeta.h"
#include "data/payment_limit.h"
#include "platform/db/db_error.h"
#include "platform/notice/notices.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/guard.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace zur::card {

namespace {

constexpr QSize kTransferSize(429, 263);

// The dialog always works on the row current in ADOQ_PayTransfer, as TForm22 left it when it was
// double-clicked.
db::DataSet& transfer() {
    return *data::dm().ADOQ_PayTransfer;
}

}  // namespace

// FormCreate runs last, after every box exists, because it fills them from the record.
TForm23::TForm23(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kCaption);
    resize(kTransferSize);
    setStyleSheet(QStringLiteral("QLabel { font-weight: bold; font-family: Verdana; }"));
    data::TDM_Smeta& dm = data::dm();
    auto* layout = new QFormLayout(this);
    DBLookupComboBox1 = lookup_box(this, dm.DS_adot_a_year2, "id_a_year", "p32");
    DBLookupComboBox2 = lookup_box(this, new db::DataSource(dm.ADOT_Rate, this), "id_rate", "p22");
    DBLookupComboBox3 = lookup_box(this, dm.DS_p102NewSpec, "id_speciality", "p25_2");
    DBLookupComboBox3->setDropDownWidth(kSpecialityDropDown);
    DBLookupComboBox4 =
        lookup_box(this, new db::DataSource(dm.ADOQ_Group2, this), "id_group", "p20");
    // The "0" is replaced by FormCreate with the record's stored amount.
    Edit1 = new QLineEdit(QStringLiteral("0"), this);
    layout->addRow(QStringLiteral("Учебный год:"), DBLookupComboBox1);
    layout->addRow(QStringLiteral("Курс:"), DBLookupComboBox2);
    layout->addRow(QStringLiteral("Специальность:"), DBLookupComboBox3);
    layout->addRow(QStringLiteral("Группа:"), DBLookupComboBox4);
    layout->addRow(QStringLiteral("Сумма:"), Edit1);
    Button1 = new QPushButton(QStringLiteral("ОК"), this);
    Button2 = new QPushButton(QStringLiteral("Отмена"), this);
    Button1->setAutoDefault(false);
    layout->addRow(Button1, Button2);
    ui::connect_guarded(DBLookupComboBox3, &ui::DBLookupComboBox::picked, this,
                        &TForm23::DBLookupComboBox3Click);
    ui::connect_guarded(Button1, &QPushButton::clicked, this, &TForm23::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    ui::run_guarded([this] { FormCreate(); });
}

void TForm23::FormCreate() {
    const db::DataSet& record = transfer();
    DBLookupComboBox1->setKeyValue(record.value(QStringLiteral("id_NewYear")));
    DBLookupComboBox2->setKeyValue(record.value(QStringLiteral("id_newRate")));
    DBLookupComboBox3->setKeyValue(record.value(QStringLiteral("id_newSpecP102")));
    Edit1->setText(record.fieldByName(QStringLiteral("p102NewSpec")).asString());
    // Groups are loaded for the stored speciality before the stored group key is set.
    // DBLookupComboBox3Click keeps the same order.
    load_groups_of(record.value(QStringLiteral("id_newSpecP102")).toInt());
    DBLookupComboBox4->setKeyValue(record.value(QStringLiteral("id_newGroup")));
}

void TForm23::DBLookupComboBox3Click() {
    // The chosen group is kept across the reload, so changing the speciality does not clear the
    // group pick.
    const QVariant group = DBLookupComboBox4->keyValue();
    load_groups_of(DBLookupComboBox3->keyValue().toInt());
    DBLookupComboBox4->setKeyValue(group);
}

void TForm23::Button1Click() {
    // As in TForm22::BitBtn1Click, an amount that cannot be read, or any box without a value, ends
    // the click silently and the dialog stays open.
    const std::optional<double> amount = typed_transfer(Edit1->text());
    if (!amount) {
        return;
    }
    for (const ui::DBLookupComboBox* box :
         {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3, DBLookupComboBox4}) {
        if (!box->hasValue()) {
            return;
        }
    }
    db::DataSet& record = transfer();
    // The record's own stored amount is replaced; the payment's refunds and its other transfers
    // (both tables) stay.
    const qint64 key = record.value(QStringLiteral("id_PaymentTransfer")).toLongLong();
    // The update table was set by TForm22::ActivateTransferPayment from virtual_mode. It is
    // compared without regard to case to choose which field of Replacing gets the key.
    const bool isVirtual =
        record.updateTable().compare(u"PaymentTransfer_Virtual", Qt::CaseInsensitive) == 0;
    data::Replacing replacing;
    (isVirtual ? replacing.virtualTransfer : replacing.realTransfer) = key;
    // The record is written only from inside this callback, which store_within_payment runs. A
    // failed edit() or post() makes the callback return false.
    const bool stored = store_within_payment(
        record.value(QStringLiteral("id_payment")).toLongLong(), *amount, replacing, [&] {
            if (!record.edit()) {
                return false;
            }
            record.fieldByName(QStringLiteral("id_NewYear"))
                .setValue(DBLookupComboBox1->keyValue());
            record.fieldByName(QStringLiteral("id_newRate"))
                .setValue(DBLookupComboBox2->keyValue());
            record.fieldByName(QStringLiteral("id_newSpecP102"))
                .setValue(DBLookupComboBox3->keyValue());
            record.fieldByName(QStringLiteral("p102NewSpec")).setValue(*amount);
            record.fieldByName(QStringLiteral("id_newGroup"))
                .setValue(DBLookupComboBox4->keyValue());
            return record.post();
        });
    // The dialog closes only when the change was stored; otherwise it stays open with the typed
    // values for another try.
    if (stored) {
        accept();
    }
}

}  // namespace zur::card
