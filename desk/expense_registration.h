#pragma once
// "Произвести возврат" on the expense page: money paid out to a student, an employee, an
// applicant, a listener or a recipient typed in by hand; in return mode, the refund of a found
// payment, which the expense records. The form is checked, the shared start begins the document
// record, one row goes into Expense, the expense cash order gets its cash desk or faculty header
// and, for a student, an employee or an applicant, the recipient's identity document, it is
// previewed and the page starts again from the cash desk list.
//
// Database errors go through (db::DbError). A failing insert stores nothing and leaves the page
// as it was, return mode included; a failure after it keeps the expense and leaves the page
// unreset.

#include <QString>

#include "documents/document_record.h"

namespace zur::data {
class TDM_Smeta;
struct SessionContext;
}  // namespace zur::data

namespace zur::documents {
class TForm9;
}

namespace zur::desk {

struct ExpensePage;
struct PaymentGroup;

// The expense page back at its start, as after a registration: the cash desk, year, purpose and
// recipient emptied and closed, the payment group emptied and closed.
void reset_expense_page(ExpensePage& page, PaymentGroup& payment);

class ExpenseRegistration {
  public:
    ExpenseRegistration(ExpensePage& page, PaymentGroup& payment, data::TDM_Smeta& dm,
                        const data::SessionContext& session);

    void run();

  private:
    bool formComplete() const;
    // Outside return mode nothing; in it, the message that refuses `total` when it is more than
    // what is left of the returned payment.
    QString refundRefusal(double total) const;
    // False when the refund is more than what is left or a rule of the data module refused the
    // record (nothing is stored).
    [[nodiscard]] bool storeExpense(double total);
    // `rec` (the shared start's) completed with the order number, the basis with the remark and
    // the recipient.
    documents::TOplataRec orderRecord(documents::TOplataRec rec) const;
    void showOrder(const documents::TOplataRec& record);
    void setHeader(documents::TForm9& order);
    void setIdentityDocument(documents::TForm9& order);

    ExpensePage& page_;
    PaymentGroup& payment_;
    data::TDM_Smeta& dm_;
    const data::SessionContext& session_;
};

}  // namespace zur::desk
