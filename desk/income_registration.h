#pragma once
// "Произвести оплату" on the income page: money other than tuition taken from a student, an
// employee, a listener or a payer typed in by hand, for any purpose of the cash desk. The form
// is checked, the shared start begins the document record, one row goes into Payment, the cash
// receipt order is previewed and the page starts again from the faculty list.
//
// Database errors go through (db::DbError). A failing insert stores nothing and leaves the page
// as it was; a failure after it (the faculty's name, the officials, the document) keeps the
// payment and leaves the page unreset.

#include "documents/document_record.h"

namespace zur::data {
class TDM_Smeta;
struct SessionContext;
}  // namespace zur::data

namespace zur::desk {

struct IncomePage;
struct PaymentGroup;

class IncomeRegistration {
  public:
    IncomeRegistration(IncomePage& page, PaymentGroup& payment, data::TDM_Smeta& dm,
                       const data::SessionContext& session);

    void run();

  private:
    bool formComplete() const;
    // False when a rule of the data module refused the record (nothing is stored).
    [[nodiscard]] bool storePayment(double total);
    // `rec` (the shared start's) completed with the order number, the basis, the note and the
    // payer.
    documents::TOplataRec receiptRecord(documents::TOplataRec rec) const;
    void showReceipt(const documents::TOplataRec& record);
    void reset();

    IncomePage& page_;
    PaymentGroup& payment_;
    data::TDM_Smeta& dm_;
    const data::SessionContext& session_;
};

}  // namespace zur::desk
