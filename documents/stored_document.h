#pragma once
// Filling the shared document record from a stored receipt or expense, for printing its cash
// order again: the record's own amount, purpose, payer and cash desk.

#include <QString>
#include <optional>

#include "documents/expense_order.h"
#include "documents/passport_line.h"
#include "documents/receipt_order.h"

namespace zur::db {
class Connection;
}

namespace zur::documents {

// What an expense order needs besides `document_data`.
struct StoredExpense {
    ExpenseInputs inputs;
    QString cash_desk_name;  // for the "Касса:" line
    Recipient recipient;     // whose identity document the order names
    QString passport;        // the recipient's identity document line
};

// Fills `document_data` from the payment `id` and returns the receipt's inputs; nothing when
// there is no such payment. Throws db::DbError.
std::optional<ReceiptInputs> load_stored_receipt(db::Connection& connection, qlonglong id);

// Fills `document_data` from the expense `id` and returns the expense order's inputs; nothing
// when there is no such expense. Throws db::DbError.
std::optional<StoredExpense> load_stored_expense(db::Connection& connection, qlonglong id);

}  // namespace zur::documents
