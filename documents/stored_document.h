#pragma once
// The document record of a stored receipt or expense, for printing its cash order again: the
// record's own amount, purpose, payer and cash desk.

#include <QString>
#include <optional>

#include "documents/expense_order.h"
#include "documents/passport_line.h"
#include "documents/receipt_order.h"

namespace zur::db {
class Connection;
}

namespace zur::documents {

// What a receipt of a stored payment prints.
struct StoredReceipt {
    TOplataRec document;
    ReceiptInputs inputs;
};

// What an expense order of a stored expense prints.
struct StoredExpense {
    TOplataRec document;
    ExpenseInputs inputs;
    QString cash_desk_name;  // for the "Касса:" line
    Recipient recipient;     // whose identity document the order names
    QString passport;        // the recipient's identity document line
};

// The receipt of the payment `id`; nothing when there is no such payment. Throws db::DbError.
std::optional<StoredReceipt> load_stored_receipt(db::Connection& connection, qlonglong id);

// The expense order of the expense `id`; nothing when there is no such expense. Throws
// db::DbError.
std::optional<StoredExpense> load_stored_expense(db::Connection& connection, qlonglong id);

// The receipt of a stored payment as it prints, its faculty named.
TForm4 receipt_form(const StoredReceipt& stored);

// The expense order of a stored expense as it prints, with its cash desk line and the recipient's
// identity document as stored.
TForm9 expense_form(const StoredExpense& stored);

}  // namespace zur::documents
