#pragma once
// What is left of a payment to refund: its amount less the refunds stored against it
// (Expense.id_payment) that are not annulled.

#include <QString>
#include <optional>

namespace zur::db {
class Connection;
}

namespace zur::desk {

inline const QString kAlreadyRefunded =
    QStringLiteral("Эта оплата уже возвращена полностью: повторный возврат невозможен.");
inline const QString kRefundTooLarge =
    QStringLiteral("Сумма возврата больше остатка оплаты: вернуть можно не больше %1.");

// Nothing when there is no such payment (deleted meanwhile). Throws db::DbError.
std::optional<double> refund_left(db::Connection& connection, qlonglong paymentId);

}  // namespace zur::desk
