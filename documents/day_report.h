#pragma once
// The cashier's report of a day: every receipt and expense order the cash desk issued that day,
// totals by payment kind, purpose and account, and the check of the numbering. Amounts come from
// the stored numbers and are added up in tyiyn, so every total is the sum of its lines.

#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

#include "documents/cash_count.h"
#include "documents/form_kit.h"

namespace zur::db {
class Connection;
}

namespace zur::documents {

// One stored order of the day.
struct DayOrder {
    qlonglong number = 0;  // p104, the number the desk draws; 0 when none is stored
    QString printed;       // the number the order prints: p104_1 when given, else p104
    QString person;        // the payer of a receipt, the recipient of an expense
    QString purpose;
    QString kind;          // the payment kind
    qlonglong kindId = 0;  // id_v_opl
    double amount = 0;
    bool annulled = false;  // an annulled expense: listed, left out of every total
    double percent1 = 0;    // the purpose's percentages and accounts, for the split
    double percent2 = 0;
    QString account1;  // "1110 (Расчётный счёт университета)"
    QString account2;
    QString shet1;  // the accounts' numbers alone, as the order prints them
    QString shet2;
};

struct DayTotal {
    QString name;
    double amount = 0;
};

// The orders of one direction with their totals and numbering findings.
struct DayDirection {
    QVector<DayOrder> orders;  // in number order
    double total = 0;
    QVector<DayTotal> byKind;     // in the order kinds first occur
    QVector<DayTotal> byPurpose;  // the same
    QVector<DayTotal> byAccount;  // each order's amount split between its purpose's accounts
    // Numbers missing between the day's first and last, as ranges first..last.
    QVector<QPair<qlonglong, qlonglong>> missing;
    QVector<QPair<qlonglong, int>> repeated;  // numbers used more than once, how often
};

struct DayReport {
    QDate day;
    QString cashDeskName;
    Officials officials;
    DayDirection receipts;
    DayDirection expenses;
    std::optional<CashCount> count;  // the last count of the till; none on a database without it

    bool empty() const { return receipts.orders.isEmpty() && expenses.orders.isEmpty(); }
};

// The totals of one payment kind in both directions; a direction without the kind has none.
struct DayKindTotals {
    QString kind;
    std::optional<double> receipts;
    std::optional<double> expenses;
};

// The kinds of both directions, the receipts' kinds first, each once.
QVector<DayKindTotals> kind_totals(const DayReport& report);

// Orders `orders` sorted by number, totals and findings worked out.
DayDirection summarize_day(QVector<DayOrder> orders);

// The report of cash desk `cashDesk` for `day`. Throws db::DbError.
DayReport load_day_report(db::Connection& connection, qlonglong cashDesk, const QDate& day);

// How a payer is named, as a person writes it: the name and what the payer is ("Рахманов Мирлан
// Русланович, студент"); a typed-in payer as typed.
struct PayerColumns {
    QString student, teacher, dopol, applicant, listener;
};
QString payer_text(const PayerColumns& payer);

}  // namespace zur::documents
