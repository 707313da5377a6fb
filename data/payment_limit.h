#pragma once
// Money leaves a payment once: its refunds that are not annulled and its real and virtual
// transfers together never exceed it. Every road that adds or changes any of them (a return, a
// transfer added or changed, a correction of a payment's or a refund's amount, a deletion) asks
// here inside the write transaction that stores its change, after the write lock is taken: two
// desks can then never pass the limit together, whichever roads they take.
//
// Each check answers with the Russian message that refuses the change, or an empty text when
// the change stays within the payment. Amounts are compared to the tyiyn. Throws db::DbError.

#include <QString>
#include <optional>

namespace zur::db {
class Connection;
}

namespace zur::data {

// The money of one payment as stored now.
struct PaymentMoney {
    double amount = 0;       // the payment itself (p102)
    double refunded = 0;     // its refunds that are not annulled
    double transferred = 0;  // its real and virtual transfers
    // What may still leave it.
    double left() const;
    // "Оплата 15000,00 сом: возвращено 0,00 сом, перенесено 2000,00 сом, остаток 13000,00 сом."
    QString describe() const;
};

// A refund or a transfer whose stored amount a change replaces: its amount is left out of the
// sums, since the change puts a new one in its place. Zero: none.
struct Replacing {
    qint64 refund = 0;           // Expense.id_expense
    qint64 realTransfer = 0;     // PaymentTransfer.id_PaymentTransfer
    qint64 virtualTransfer = 0;  // PaymentTransfer_Virtual.id_PaymentTransfer
};

// %1 what may still be refunded.
inline const QString kRefundTooLarge =
    QStringLiteral("Сумма возврата больше остатка оплаты: вернуть можно не больше %1.");
inline const QString kNothingToRefund =
    QStringLiteral("Эта оплата уже возвращена или перенесена полностью: вернуть из неё нечего.");
inline const QString kRefundedPaymentGone =
    QStringLiteral("Оплата, которую возвращают, удалена другим пользователем: возврат не записан.");
// Followed by the payment's amount and " сом".
inline const QString kOverTransfer = QStringLiteral(
    "Переводимая сумма превышает исходную сумму денег! Общая сумма оплаты составляет ");
inline const QString kTransferredPaymentGone =
    QStringLiteral("Оплата, которую переносят, удалена другим пользователем: перенос не записан.");
// %1 what has left the payment.
inline const QString kPaymentBelowOutflow = QStringLiteral(
    "Сумма оплаты не может быть меньше того, что из неё уже возвращено и перенесено (%1).");
// %1 what refers to the payment.
inline const QString kPaymentReferenced =
    QStringLiteral("Эту оплату нельзя удалить: по ней записаны %1. Сначала удалите их.");

// The payment's money, the record `replacing` names left out; nothing when there is no such
// payment.
std::optional<PaymentMoney> read_payment_money(db::Connection& connection, qint64 payment,
                                               const Replacing& replacing = {});

// A refund of `amount` from `payment` (a correction names the refund it changes).
QString refund_refusal(db::Connection& connection, qint64 payment, double amount,
                       qint64 replacingRefund = 0);
// A transfer of `amount` from `payment` (a change names the transfer it replaces).
QString transfer_refusal(db::Connection& connection, qint64 payment, double amount,
                         const Replacing& replacing = {});
// The payment's own amount corrected to `amount`. A payment that no longer exists passes: the
// correction then finds nothing to write.
QString payment_amount_refusal(db::Connection& connection, qint64 payment, double amount);
// Deleting the payment: refused while refunds (annulled ones too) or transfers refer to it,
// each named.
QString payment_deletion_refusal(db::Connection& connection, qint64 payment);

}  // namespace zur::data
