/*
 * Reads one payment's amount and what has left it (refunds not annulled, plus real and virtual
 * transfers) in a single statement, optionally leaving out the one record a change replaces, and
 * turns those sums into refusal texts for refunds, transfers, amount corrections and deletions.
 * Every limit comparison goes through tyiyns(), and an empty text means the change is allowed. A
 * missing payment row gives no PaymentMoney, and each caller decides what that means.
 */
#include "data/payment_limit.h"

#include "platform/db/connection.h"
#include "platform/db/dataset/field_values.h"

#include <QStringList>

namespace zur::data {

namespace {

// The amounts compared in whole tyiyns: sums of doubles differ in their last bits.
qint64 tyiyns(double amount) {
    // qRound64 rounds to the nearest tyiyn, so 0.1 + 0.2 and 0.3 both give 30.
    return qRound64(amount * 100);
}

// The amount is formatted with two decimals and followed by the currency word, as used in every
// message below.
QString som(double amount) {
    return db::formatFieldValue(amount, db::FieldType::Float, QStringLiteral("0.00")) +
           QStringLiteral(" сом");
}

// One statement, so that the sums are read at one moment; the two transfer tables apart, since
// the embedded database cannot tell whether '+' between two subqueries joins texts or adds.
const QString kMoneyOfPayment = QStringLiteral(
    "SELECT p.p102, ISNULL((SELECT SUM(e.p102) FROM Expense e WHERE e.id_payment = "
    "p.id_payment AND ISNULL(e.Onul, 0) = 0 AND e.id_expense <> :refund), 0), "
    "ISNULL((SELECT SUM(t.p102NewSpec) FROM PaymentTransfer t WHERE t.id_payment = p.id_payment "
    "AND t.id_PaymentTransfer <> :realTransfer), 0), ISNULL((SELECT SUM(v.p102NewSpec) FROM "
    "PaymentTransfer_Virtual v WHERE v.id_payment = p.id_payment AND v.id_PaymentTransfer <> "
    ":virtualTransfer), 0) FROM Payment p WHERE p.id_payment = :payment");

}  // namespace

double PaymentMoney::left() const {
    // The subtraction is done in tyiyns and only then divided back, so 15000 paid, 0 refunded and
    // 2000 transferred gives 1300000 tyiyns, that is 13000.00; the result is negative when what
    // left exceeds the payment.
    return double(tyiyns(amount) - tyiyns(refunded) - tyiyns(transferred)) / 100;
}

QString PaymentMoney::describe() const {
    return QStringLiteral("Оплата %1: возвращено %2, перенесено %3, остаток %4.")
        .arg(som(amount), som(refunded), som(transferred), som(left()));
}

std::optional<PaymentMoney> read_payment_money(db::Connection& connection, qint64 payment,
                                               const Replacing& replacing) {
    const db::ResultSet result = connection.query(
        kMoneyOfPayment, {{QStringLiteral("payment"), payment},
                          {QStringLiteral("refund"), replacing.refund},
                          {QStringLiteral("realTransfer"), replacing.realTransfer},
                          {QStringLiteral("virtualTransfer"), replacing.virtualTransfer}});
    if (result.rows.isEmpty()) {
        return std::nullopt;
    }
    const QVector<QVariant>& row = result.rows.first();
    // The two transfer sums come back as separate columns and are added here. A missing column
    // reads as an empty QVariant and so as 0.
    return PaymentMoney{row.value(0).toDouble(), row.value(1).toDouble(),
                        row.value(2).toDouble() + row.value(3).toDouble()};
}

QString refund_refusal(db::Connection& connection, qint64 payment, double amount,
                       qint64 replacingRefund) {
    const std::optional<PaymentMoney> money =
        read_payment_money(connection, payment, {replacingRefund, 0, 0});
    if (!money) {
        return kRefundedPaymentGone;
    }
    // Equality passes: with 13000 left, a refund of exactly 13000 gives an empty text, while one a
    // tyiyn more is refused.
    if (tyiyns(amount) <= tyiyns(money->left())) {
        return {};
    }
    // When nothing or less than nothing is left, the message says there is nothing to refund
    // instead of naming a negative maximum; the breakdown follows on a new line either way.
    return (money->left() > 0 ? kRefundTooLarge.arg(som(money->left())) : kNothingToRefund) +
           u'\n' + money->describe();
}

QString transfer_refusal(db::Connection& connection, qint64 payment, double amount,
                         const Replacing& replacing) {
    const std::optional<PaymentMoney> money = read_payment_money(connection, payment, replacing);
    if (!money) {
        return kTransferredPaymentGone;
    }
    if (tyiyns(amount) <= tyiyns(money->left())) {
        return {};
    }
    // Unlike a refund refusal, this message names the payment's whole amount, not what is left of
    // it.
    QString refusal = kOverTransfer +
                      db::formatFieldValue(money->amount, db::FieldType::Float, {}) +
                      QStringLiteral(" сом");
    // The breakdown is added only when something has already left the payment.
    if (tyiyns(money->refunded) + tyiyns(money->transferred) > 0) {
        refusal += u'\n' + money->describe();
    }
    return refusal;
}

QString payment_amount_refusal(db::Connection& connection, qint64 payment, double amount) {
    const std::optional<PaymentMoney> money = read_payment_money(connection, payment);
    // The corrected amount must cover what already left: with 2000 transferred and nothing
    // refunded, 2000.00 passes and 1999.99 is refused. A payment that is gone passes here.
    if (!money || tyiyns(amount) >= tyiyns(money->refunded) + tyiyns(money->transferred)) {
        return {};
    }
    return kPaymentBelowOutflow.arg(som(money->refunded + money->transferred)) + u'\n' +
           money->describe();
}

QString payment_deletion_refusal(db::Connection& connection, qint64 payment) {
    const db::Params key{{QStringLiteral("payment"), payment}};
    QStringList referring;
    // Every refund is listed, annulled ones too with a mark, in order of date and then key.
    for (const QVector<QVariant>& refund :
         connection
             .query(QStringLiteral("SELECT p104, p103, p102, ISNULL(Onul, 0) FROM Expense WHERE "
                                   "id_payment = :payment ORDER BY p103, id_expense"),
                    key)
             .rows) {
        referring.append(
            QStringLiteral("возврат № %1 от %2 на %3%4")
                .arg(refund.value(0).toString(),
                     refund.value(1).toDateTime().toString(QStringLiteral("dd.MM.yyyy")),
                     som(refund.value(2).toDouble()),
                     refund.value(3).toBool() ? QStringLiteral(" (аннулирован)") : QString()));
    }
    // Real transfers are listed before virtual ones. The table name comes only from this fixed
    // pair before it is put into the statement.
    for (const auto& [table, kind] :
         {std::pair{"PaymentTransfer", "перенос"},
          std::pair{"PaymentTransfer_Virtual", "виртуальный перенос"}}) {
        for (const QVector<QVariant>& transfer :
             connection
                 .query(QStringLiteral("SELECT t.p102NewSpec, y.p32 FROM %1 t LEFT JOIN a_year y "
                                       "ON y.id_a_year = t.id_NewYear WHERE t.id_payment = "
                                       ":payment ORDER BY t.id_PaymentTransfer")
                            .arg(QString::fromLatin1(table)),
                        key)
                 .rows) {
            referring.append(QStringLiteral("%1 %2 на %3 уч. год")
                                 .arg(QString::fromUtf8(kind), som(transfer.value(0).toDouble()),
                                      transfer.value(1).toString()));
        }
    }
    // An empty list means nothing refers to the payment and the deletion may go ahead.
    return referring.isEmpty() ? QString()
                               : kPaymentReferenced.arg(referring.join(QStringLiteral("; ")));
}

}  // namespace zur::data
