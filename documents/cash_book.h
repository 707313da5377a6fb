#pragma once
// The cash book of a cash desk, a sheet a day (the paper form КО-4): the day's cash receipt and
// expense orders with their corresponding accounts, the balance at the start of the day carried
// from the day before, the day's totals, the balance at the end of the day and the last count of
// the till. Only the payment kinds that move cash in the till (CashKind) enter it; the day
// report keeps every kind. Amounts are in tyiyn, so that the closing balance is exactly the
// opening balance plus the receipts less the expenses.

#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

#include "documents/cash_count.h"
#include "documents/day_report.h"

namespace zur::db {
class Connection;
}

namespace zur::documents {

// One order of the book.
struct CashBookEntry {
    QString printed;     // the order's number as printed
    QString person;      // "От кого получено или кому выдано"
    QString account;     // the purpose's account; a split purpose both, each with its part
    qint64 receipt = 0;  // tyiyn
    qint64 expense = 0;
};

struct CashBookDay {
    QDate day;
    QString cashDeskName;
    Officials officials;
    qint64 opening = 0;
    QVector<CashBookEntry> entries;  // the receipts in number order, then the expenses
    QVector<DayOrder> annulled;      // annulled cash expenses: listed, left out of every sum
    int receiptOrders = 0;
    int expenseOrders = 0;
    qint64 receipts = 0;
    qint64 expenses = 0;
    std::optional<CashCount> count;  // the last count of the till that day
    int firstSheet = 1;              // "Лист N" of the day's first sheet

    qint64 closing() const { return opening + receipts - expenses; }
};

// What the database lacks for the cash book, and how to add it; empty when it has it all.
QString cash_book_missing(db::Connection& connection);

// The cash in the till of cash desk `cashDesk` at the start of `day`: the latest opening
// balance set on or before that day, with the cash orders from its day up to `day` added (none
// set: from the first order). Throws db::DbError.
qint64 opening_balance(db::Connection& connection, qlonglong cashDesk, const QDate& day);

// The day's book without its sheet number (cash_book_document.h numbers the sheets). Throws
// db::DbError.
CashBookDay load_cash_book_day(db::Connection& connection, qlonglong cashDesk, const QDate& day);

// Sets the cash in the till of cash desk `cashDesk` at the start of `day` (replacing one set
// for that day before). Throws db::DbError.
void set_opening_balance(db::Connection& connection, qlonglong cashDesk, const QDate& day,
                         double amount);

// Replaces the row of `table` (CashOpening, CashBookDay) of a cash desk and day by one holding
// `value` in `column`, in one transaction. Throws db::DbError.
void replace_day_value(db::Connection& connection, const QString& table, const QString& column,
                       qlonglong cashDesk, const QDate& day, const QVariant& value);

}  // namespace zur::documents
