/*
 * Computes, in one statement, what is left of a payment to refund. ISNULL turns "no refunds" into
 * 0 and counts a refund with a null Onul as not annulled.
 */
#include "desk/refund_limit.h"

#include "documents/money.h"
#include "platform/db/connection.h"

namespace zur::desk {

std::optional<double> refund_left(db::Connection& connection, qlonglong paymentId) {
    const db::ResultSet result = connection.query(
        QStringLiteral("SELECT p.p102 - ISNULL((SELECT SUM(e.p102) FROM Expense e WHERE "
                       "e.id_payment = p.id_payment AND ISNULL(e.Onul, 0) = 0), 0) FROM Payment p "
                       "WHERE p.id_payment = %1")
            .arg(paymentId));
    if (result.rows.isEmpty()) {
        return std::nullopt;
    }
    // Rounded to money. Example: a payment of 1000 with stored refunds of 300 and 200 and an
    // annulled 100 leaves 500.
    return documents::round_money(result.rows.first().value(0).toDouble());
}

}  // namespace zur::desk
