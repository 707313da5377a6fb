// Correction and deletion of the found records: the payer panels, the payment panel, apply,
// the question before leaving an edit, the key guard of terminal payments and Ctrl+Delete.

#include "data/dm_smeta.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid_eh.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/dialogs.h"
#include "search/tform3.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

namespace zur::search {

using ui::Button;

namespace {

// The id_v_opl value that currentIsTerminalPayment takes as a terminal payment.
const int kTerminalPayment = 5;
// GroupBox6's heights with CheckBox4 ticked or unticked.
const int kPanelOpen = 219;
const int kPanelShut = 23;

}  // namespace

// The other rows' boxes are unticked first, and their toggled handlers disable the rows' controls.
// If the list cannot enter edit, the method stops there and no column is cleared. Otherwise the
// other three payer columns are emptied, so at most one kind of payer stays set on the record.
void TForm3::payerChosen(bool onReceipts, Payer payer) {
    const std::array<PayerRow, 4> rows = onReceipts ? receiptPayers.rows() : expensePayers.rows();
    for (const PayerRow& row : rows) {
        if (row.payer != payer) {
            row.box->setChecked(false);
        }
    }
    db::DataSet& list = onReceipts ? receipts() : expenses();
    if (!list.edit()) {
        return;
    }
    for (const PayerRow& row : rows) {
        if (row.payer != payer) {
            list.fieldByName(QString::fromLatin1(payer_column(row.payer))).clear();
        }
    }
}

void TForm3::SavBtnClick() {
    // The open tab decides which list is posted: TabSheet1 posts the receipts, any other tab the
    // expenses.
    db::DataSet& list =
        lists.PageControl1->currentWidget() == lists.TabSheet1 ? receipts() : expenses();
    try {
        (void)list.post();  // a rule that refused the post has told the cashier why
    } catch (const db::DbError&) {
        // A change whose log was refused went back with it: show the record as stored.
        if (list.isOpen() && !list.isEditing()) {
            // The row number is kept, so the requery shows the stored record in the same place.
            // The error is then rethrown so the guard shows it.
            const int row = list.recNo();
            list.requery();
            list.setRecNo(row);
        }
        throw;
    }
    // Only the receipt payer boxes are unticked, and this also runs when a rule refused the post.
    for (const PayerRow& row : receiptPayers.rows()) {
        row.box->setChecked(false);
    }
}

// Runs only while an unsaved edit is reported. "No" cancels the receipts list only, even when the
// edit was on the expenses.
void TForm3::offer_to_apply() {
    if (!panel.SavBtn->isEnabled()) {
        return;
    }
    const Button answer =
        ui::message(QStringLiteral("Были сделаны изменения...\rВы хотите сохранить их?"),
                    ui::kNotice, ui::Icon::Question, Button::Yes | Button::No);
    if (answer == Button::Yes) {
        SavBtnClick();
    } else {
        (void)receipts().cancel();
    }
}

void TForm3::CheckBox4Click() {
    // With no open receipts, the box is reset and the panel keeps its height.
    if (!receipts().isOpen()) {
        paymentPanel.CheckBox4->setChecked(false);
        return;
    }
    paymentPanel.GroupBox6->setFixedHeight(paymentPanel.CheckBox4->isChecked() ? kPanelOpen
                                                                               : kPanelShut);
}

void TForm3::CheckBox5Click() {
    const bool editable = paymentPanel.CheckBox5->isChecked();
    paymentPanel.Order_Edit->setReadOnly(!editable);
    // The edit's background takes the button colour while it is read-only, so a locked order
    // number looks locked.
    QPalette palette = paymentPanel.Order_Edit->palette();
    palette.setColor(QPalette::Base,
                     this->palette().color(editable ? QPalette::Base : QPalette::Button));
    paymentPanel.Order_Edit->setPalette(palette);
}

bool TForm3::currentIsTerminalPayment() const {
    const db::DataSet& list = receipts();
    if (!list.isOpen() || list.isEmpty()) {
        return false;
    }
    const QVariant kind = list.value(QStringLiteral("id_v_opl"));
    // A receipt with no payment kind is never taken for a terminal payment.
    return !kind.isNull() && kind.toLongLong() == kTerminalPayment;
}

bool TForm3::gridKeyDown(ui::DBGridEh*, int key, Qt::KeyboardModifiers modifiers) {
    // The guard reads the current receipt whatever grid sent the key. On a terminal payment every
    // key, arrows included, is consumed with the message.
    if (currentIsTerminalPayment()) {
        ui::message(QStringLiteral("Нельзя удалить оплату по терминалу."),
                    QStringLiteral("Уведомление!!!"), ui::Icon::Information, Button::Ok);
        return true;
    }
    lists.DBGridEh1->setReadOnly(false);
    // Only Ctrl+Delete with no other modifier deletes; Ctrl+Shift+Delete, for example, goes on to
    // the grid.
    if (key != Qt::Key_Delete || modifiers != Qt::ControlModifier) {
        return false;
    }
    if (ui::message(QStringLiteral("Вы действительно хотите удалить даную запись?"),
                    QStringLiteral("Удаление записи"), ui::Icon::Question,
                    Button::Yes | Button::No) != Button::Yes) {
        return true;
    }
    deleteCurrent();
    return true;
}

void TForm3::deleteCurrent() {
    const bool onReceipts = lists.PageControl1->currentWidget() == lists.TabSheet1;
    db::DataSet& list = onReceipts ? receipts() : expenses();
    if (!list.isOpen() || list.isEmpty()) {
        return;
    }
    // The tab chooses the table and key, e.g. "Delete From Payment Where id_payment=42" for
    // receipt 42.
    const QString table = onReceipts ? QStringLiteral("Payment") : QStringLiteral("Expense");
    const QString key = onReceipts ? QStringLiteral("id_payment") : QStringLiteral("id_expense");
    ui::DBGridEh* grid = onReceipts ? lists.DBGridEh1 : lists.DBGridEh3;
    const int row = list.recNo();
    grid->setUpdatesEnabled(false);
    bool deleted = false;
    try {
        // A rule that refuses the deletion (a payment with refunds or transfers) has said why.
        deleted = update_history->deleteRecord(
            list,
            QStringLiteral("Delete From %1 Where %2=").arg(table, key) +
                QString::number(list.fieldByName(key).asInteger()),
            table, key);
    } catch (const db::DbError& error) {
        // A database error is shown here and not rethrown, so the grid's key handler still reports
        // the key as consumed.
        ui::message(error.message(), QStringLiteral("Ошибка"), ui::Icon::Error, Button::Ok);
    }
    if (!deleted) {
        grid->setUpdatesEnabled(true);
        return;
    }
    // After the reopen, the old row number is clamped to the new count: deleting row 7 of 7 leaves
    // 6 rows, so row 6 becomes current.
    list.close();
    list.open();
    grid->clearSelection();
    if (!list.isEmpty()) {
        list.setRecNo(std::min(row, list.recordCount()));
    }
    grid->setUpdatesEnabled(true);
}

}  // namespace zur::search
