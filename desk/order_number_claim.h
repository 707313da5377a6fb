#pragma once
// The order number a registration stores. Several desks of one cash desk draw numbers from one
// series (cash desk, direction, calendar year), so a drawn number may be taken by another desk
// before this one stores its record: the number is claimed inside the write transaction of the
// insert. A number the desk drew and that was taken meanwhile is drawn again; a number the
// cashier typed that is taken is refused. The record is stored under the number claimed, which
// the payment group then shows and the document prints.

#include "data/order_number_series.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace zur::data {
class TDM_Smeta;
}

namespace zur::desk {

struct PaymentGroup;

// %1 the number drawn, %2 the number stored.
inline const QString kOrderNumberRedrawn = QStringLiteral(
    "Номер ордера %1 тем временем получила другая запись этой кассы. Запись сохранена под "
    "номером %2.");

// %1 "приходных" or "расходных", %2 the year.
inline const QString kOrderSeriesFull = QStringLiteral(
    "Номера %1 ордеров этой кассы за %2 год исчерпаны: номер 2147483647 уже выдан, а больших "
    "номеров не бывает.\nЧтобы продолжить, исправьте ошибочно введённый номер 2147483647 в окне "
    "«Поиск по ордеру...» (флажок у поля «№ Ордера») — тогда номера снова пойдут по порядку; "
    "или введите в поле «№ Ордера» свободный номер меньше.");
// The message that the series of `direction` (1: receipts, 0: expenses) in `year` is full.
QString order_series_full(int direction, int year);

// The number after the highest one used that GetNum answered (null: none used yet).
qint64 number_after(const QVariant& highest);

// "EXEC GetNum '<date>', <user>, <direction>, <kind>" for the logged-in user.
QString get_num_statement(const QString& date, int direction, const QString& kind);

// Stores a record of `direction` (1: Payment, 0: Expense) under the order number of `payment`:
// in one write transaction the number is claimed, `store` inserts every row of the record with
// it (false: a rule refused, nothing is kept) and the transaction commits. Then Order_Edit shows
// the number stored; a number drawn again is announced. A typed number that is taken, or no
// number left in range, is refused with a message and nothing is stored. Returns whether the
// record was stored. Throws db::DbError (nothing stored).
[[nodiscard]] bool store_under_order_number(data::TDM_Smeta& dm, PaymentGroup& payment,
                                            qint64 cashDesk, int direction,
                                            const std::function<bool(qint64 number)>& store);

}  // namespace zur::desk
