// "Печать": the cash order of the found record printed again, filled from the stored record as
// zur-print fills it.

#include "data/dm_smeta.h"
#include "documents/expense_order.h"
#include "documents/passport_dialog.h"
#include "documents/receipt_order.h"
#include "documents/stored_document.h"
#include "platform/db/dataset/dataset.h"
#include "platform/ui/dialogs.h"
#include "search/tform3.h"

#include <QTabWidget>

namespace zur::search {

namespace {

// The key of the current record of `list`; nothing when the list is closed or empty.
std::optional<qlonglong> currentKey(const db::DataSet& list, const QString& keyField) {
    if (!list.isOpen() || list.isEmpty() || list.value(keyField).isNull()) {
        return std::nullopt;
    }
    return list.value(keyField).toLongLong();
}

}  // namespace

void TForm3::PrintBtnClick() {
    const bool onReceipts = lists.PageControl1->currentWidget() == lists.TabSheet1;
    const auto key = onReceipts ? currentKey(receipts(), QStringLiteral("id_payment"))
                                : currentKey(expenses(), QStringLiteral("id_expense"));
    if (!key) {
        return;
    }
    if (onReceipts) {
        printReceipt(*key);
    } else {
        printExpense(*key);
    }
}

void TForm3::printReceipt(qlonglong id) {
    const auto stored = documents::load_stored_receipt(data::dm().ADOCon, id);
    if (!stored) {
        return;  // deleted meanwhile
    }
    ui::Dialogs::instance().printPreview(documents::receipt_form(*stored));
}

void TForm3::printExpense(qlonglong id) {
    const auto stored = documents::load_stored_expense(data::dm().ADOCon, id);
    if (!stored) {
        return;  // deleted meanwhile
    }
    documents::TForm9 order = documents::expense_form(*stored);
    // The cashier checks the recipient's passport line first.
    documents::TForm18 dialog(data::dm().ADOCon, stored->recipient, this);
    dialog.lookUp();
    ui::Dialogs::instance().runModal(dialog);
    order.setIdentityDocument(dialog.text());
    ui::Dialogs::instance().printPreview(order);
}

}  // namespace zur::search
