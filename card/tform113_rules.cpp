// The special payment dialog's rules: opening on the card's contract line, group and course,
// the two modes, the amount limits, save, removal and closing.

#include "card/tform113.h"

#include "card/card_controls.h"
#include "data/dm_smeta.h"
#include "platform/notice/notices.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/guard.h"

#include <QPushButton>
#include <QRadioButton>

namespace zur::card {

namespace {

const QString kAmount = QStringLiteral("percent_privilege");
const QString kKind = QStringLiteral("priv_var");
const QString kComment = QStringLiteral("privilege_coment");

}  // namespace

void TForm113::FormCreate() {
    const db::DataSet& lines = *data::dm().ADOQ_Payment1V;
    const bool onLine = lines.isOpen() && !lines.isEmpty();
    DBLookupComboBox2->setKeyValue(onLine ? lines.value(QStringLiteral("id_group")) : QVariant());
    DBLookupComboBox2Click();
    if (onLine && DBLookupComboBox1->isEnabled()) {
        DBLookupComboBox1->setKeyValue(lines.value(QStringLiteral("id_rate")));
        DBLookupComboBox1Click();
    }
    BitBtn1->setEnabled(false);
}

void TForm113::DBLookupComboBox2Click() {
    const bool chosen = DBLookupComboBox2->hasValue();
    DBLookupComboBox1->setEnabled(chosen);
    DBLookupComboBox1->clear();
    db::DataSet& rows = movement();
    rows.close();
    if (!chosen) {
        return;  // no group, so no movement row to work on
    }
    rows.setParam(QStringLiteral("id_group"), DBLookupComboBox2->keyValue());
    rows.setParam(QStringLiteral("id_student"),
                  data::dm().ADOQ_Lookup->value(QStringLiteral("id_student")));
    rows.open();
    // Showing the first course may have put a row without terms into percent mode: that is
    // no change of the cashier's, and a move to another course would write it.
    dropPendingEdit();
    BitBtn1->setEnabled(false);
}

void TForm113::DBLookupComboBox1Click() {
    db::DataSet& rows = movement();
    if (!rows.isOpen()) {
        return;
    }
    if (DBLookupComboBox1->hasValue()) {
        (void)rows.locate(QStringLiteral("id_rate"), DBLookupComboBox1->keyValue());
    }
    const QVariant kind = rows.isEmpty() ? QVariant() : rows.value(kKind);
    if (kind.isNull()) {
        RadioButton1->setChecked(true);
        RadioButton1Click();
    } else if (kind.toBool()) {
        check(RadioButton2, &TForm113::RadioButton2Click);
    } else {
        check(RadioButton1, &TForm113::RadioButton1Click);
    }
    BitBtn1->setEnabled(false);
}

void TForm113::DBLookupComboBox1Enter() {
    if (BitBtn1->isEnabled()) {
        BitBtn1Click();
        if (BitBtn1->isEnabled()) {
            DBMemo1->setFocus();  // not saved: the course stays until the cashier adds a comment
        }
        return;
    }
    // Only the automatic percent mode of a row without terms can be pending: choosing another
    // course must not write it.
    dropPendingEdit();
}

void TForm113::RadioButton1Click() {
    BitBtn1->setEnabled(true);
    if (!hasRow() || !editRow()) {
        return;
    }
    movement().fieldByName(kKind).setValue(false);
    DBEdit1Exit();
}

void TForm113::RadioButton2Click() {
    if (!hasRow()) {
        return;
    }
    BitBtn1->setEnabled(true);
    if (editRow()) {
        movement().fieldByName(kKind).setValue(true);
    }
}

void TForm113::DBEdit1Change() {
    BitBtn1->setEnabled(true);
    if (hasRow() && movement().value(kKind).isNull()) {
        check(RadioButton1, &TForm113::RadioButton1Click);
        if (movement().value(kKind).isNull()) {
            RadioButton1Click();  // the percent button was already checked for another row
        }
    }
}

void TForm113::DBEdit1Exit() {
    if (!hasRow()) {
        return;
    }
    db::Field& amount = movement().fieldByName(kAmount);
    const qint64 limited = limited_privilege(amount.asInteger(), RadioButton1->isChecked());
    if (amount.isNull() || limited != amount.asInteger()) {
        if (editRow()) {
            amount.setValue(limited);
        }
    }
}

void TForm113::DBMemo1Change() {
    BitBtn1->setEnabled(true);
}

void TForm113::BitBtn1Click() {
    if (!acceptTypedAmount() || !DBEdit1->updateRecord() || !DBMemo1->updateRecord()) {
        return;
    }
    DBEdit1Exit();
    if (DBMemo1->toPlainText().remove(QLatin1Char(' ')).isEmpty()) {
        ui::message(kCommentMissing, ui::kNotice, ui::Icon::Warning, ui::Button::Ok);
        return;
    }
    if (hasRow() && editRow() && movement().post()) {
        BitBtn1->setEnabled(false);
    }
}

void TForm113::SpeedButton1Click() {
    if (!hasRow()) {
        return;  // no group chosen: nothing to clear
    }
    check(RadioButton1, &TForm113::RadioButton1Click);
    if (!editRow()) {
        return;
    }
    db::DataSet& rows = movement();
    rows.fieldByName(kAmount).setValue(0);
    rows.fieldByName(kKind).setValue(QVariant());
    rows.fieldByName(kComment).setValue(QString());
    if (rows.post()) {
        BitBtn1->setEnabled(false);
    }
}

void TForm113::FormClose() {
    dropPendingEdit();
}

void TForm113::dropPendingEdit() {
    if (movement().isEditing()) {
        (void)movement().cancel();  // a handler refusing the cancel has said why
    }
}

void TForm113::done(int result) {
    ui::run_guarded([this] { FormClose(); });
    QDialog::done(result);
}

}  // namespace zur::card
