#pragma once
// Order numbers: a cash desk numbers its receipts and its expenses, each in a series of its own
// that starts again every calendar year. The number column takes whole numbers from 1 up to
// kMaxOrderNumber, and a number is used once in its series.

#include <QDate>
#include <QString>
#include <optional>

namespace zur::db {
class Connection;
}

namespace zur::data {

constexpr qint64 kMaxOrderNumber = 2147483647;

inline const QString kOrderNumberInvalid =
    QStringLiteral("В поле «№ Ордера» должно быть целое число от 1 до 2147483647.");
// %1 the number, %2 the year.
inline const QString kOrderNumberTaken = QStringLiteral(
    "Ордер № %1 за %2 год в этой кассе уже есть. Введите в поле «№ Ордера» другой номер.");

// The number `text` names when it is a whole number within the column's range.
std::optional<qint64> read_order_number(const QString& text);

// One series: the records of a cash desk and a direction (1: Payment, 0: Expense) in the
// calendar year of `date`.
struct OrderNumberSeries {
    db::Connection& connection;
    qint64 cashDesk;
    int direction;
    QDate date;

    // Whether a record of the series other than the one keyed `except` has `number`.
    // Throws db::DbError.
    bool taken(qint64 number, qint64 except = 0) const;
};

}  // namespace zur::data
