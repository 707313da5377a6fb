#pragma once
// "Произвести оплату" on the tuition page: a student, an applicant or a listener pays. The form
// is checked, an enrolled applicant is refused, the amount is split between the purpose's two
// accounts, a student's tuition fee is compared with the course's contract (an overpayment on a
// course that is not the last may go to another academic year), the payment, its transfer and an
// applicant's admission record are stored together, the receipt is previewed, an applicant is
// enrolled and the window is cleared for the next payer.
//
// Database errors go through (db::DbError): before the payment is stored nothing is; when the
// payment, its transfer and an applicant's admission record cannot all be stored none is and the
// window stays as it was; a failure after that (receipt, enrolment) keeps the payment and leaves
// the window unreset.

#include <QDateTime>
#include <QString>
#include <QVariant>

#include "desk/payment_prelude.h"

namespace zur::data {
class TDM_Smeta;
struct SessionContext;
}  // namespace zur::data

namespace zur::desk {

struct PaymentGroup;
struct TuitionPage;

class TuitionPayment {
  public:
    TuitionPayment(TuitionPage& page, PaymentGroup& payment, data::TDM_Smeta& dm,
                   const data::SessionContext& session);

    // True when the payment was stored and the page was cleared for the next payer.
    [[nodiscard]] bool run();

    // Messages of the registration.
    static inline const QString kAlreadyEnrolled = QStringLiteral(
        "Данный абитуриент уже зачислен в группу!\rВы должны производить оплату "
        "для него на вкладке \"Студент\".");
    static inline const QString kUnknownError = QStringLiteral("Неопределённая ошибка.");
    static inline const QString kLastCourse = QStringLiteral(
        "Студент учится на последнем курсе!\rВведённая оплата привышает стоемость "
        "курса.");

  private:
    // Where the part beyond the contract goes; amount 0: nowhere.
    struct Transfer {
        double amount = 0;
        QVariant year;
        int course = 0;
        documents::NextYearTransfer announced;  // what the receipt says of it
    };

    bool formComplete() const;
    bool applicantEnrolled();
    // False when the registration must stop (the speciality is not in its list).
    bool checkContract();
    void offerTransfer(double contract, double paid);
    // The payment with its transfer and an applicant's admission record, in one transaction
    // under the order number claimed. False when a rule of the data module refused a row or
    // the order number was refused (nothing is stored).
    [[nodiscard]] bool storePayment();
    [[nodiscard]] bool storeTransfer(const QVariant& payment);
    void updateAdmissionRecord();
    // The receipt's record: the start's, with the payer, the note, the order number, the basis
    // and the carried amount.
    documents::TOplataRec receiptRecord() const;
    void showReceipt(const documents::TOplataRec& record);
    void enrolApplicant();
    void reset();

    TuitionPage& page_;
    PaymentGroup& payment_;
    data::TDM_Smeta& dm_;
    const data::SessionContext& session_;
    int subPage_;
    PaymentStart start_;
    Transfer transfer_;
    // Taken before the receipt is shown, for the enrolment.
    QVariant applicant_;
    QVariant applicantSpeciality_;
    QVariant year_;
};

}  // namespace zur::desk
