#pragma once
// An expense row appended through the order search window's expenses grid (the down arrow on its
// last row). The desk registers expenses on its own page; a row the grid appends is stored only
// when it names everything such an expense names, and it belongs to the cashier's cash desk.

#include <QString>
#include <QStringList>

namespace zur::db {
class Connection;
class DataSet;
}  // namespace zur::db

namespace zur::data {

// The fields of the new expense `record` left empty, by the names the cashier knows them by (the
// grid's titles, "Получатель" for the payer panel above it); empty when the row is complete.
QStringList missing_expense_fields(const db::DataSet& record);

// The notice that refuses a new expense whose `missing` fields are empty.
QString incomplete_expense_notice(const QStringList& missing);

// Before the new expense `record` is posted: refused with the notice (db::Abort) when a field is
// missing; otherwise marked not annulled, as the desk stores an expense.
void check_appended_expense(db::DataSet& record);

// After the new expense `expense` was inserted: it belongs to the cash desk `cashDesk`, which the
// grid's list does not select. Throws db::DbError.
void assign_cash_desk(db::Connection& connection, qint64 expense, int cashDesk);

}  // namespace zur::data
