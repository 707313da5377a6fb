/*
 * Checks order numbers: the number text must parse to a whole number from 1 to kMaxOrderNumber,
 * and a series counts the rows of Payment or Expense with that cash desk and number whose date
 * falls in the calendar year of the series, leaving out one key.
 */
#include "data/order_number_series.h"

#include "platform/db/connection.h"

namespace zur::data {

std::optional<qint64> read_order_number(const QString& text) {
    bool ok = false;
    // Leading and trailing spaces are dropped first, so " 42 " reads as 42; "4.5", "0" and empty
    // text give nothing.
    const qint64 number = text.trimmed().toLongLong(&ok);
    if (!ok || number < 1 || number > kMaxOrderNumber) {
        return std::nullopt;
    }
    return number;
}

bool OrderNumberSeries::taken(qint64 number, qint64 except) const {
    const bool receipts = direction != 0;
    // The year is taken as the half-open span from 1 January to the next 1 January, so a record
    // timed late on the last day of the year still counts.
    const QDate first(date.year(), 1, 1);
    const db::ResultSet found = connection.query(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id_kassa = :kassa AND p104 = :number "
                       "AND p103 >= :first AND p103 < :next AND %2 <> :except")
            .arg(receipts ? QStringLiteral("Payment") : QStringLiteral("Expense"),
                 receipts ? QStringLiteral("id_payment") : QStringLiteral("id_expense")),
        {{QStringLiteral("kassa"), cashDesk},
         {QStringLiteral("number"), number},
         {QStringLiteral("first"), first.startOfDay()},
         {QStringLiteral("next"), first.addYears(1).startOfDay()},
         {QStringLiteral("except"), except}});
    // An empty result counts as free.
    return !found.rows.isEmpty() && found.rows[0][0].toLongLong() > 0;
}

}  // namespace zur::data
