#pragma once
// "Сверка кассы": the notes and coins of the som the cashier counts in the till at the end of a
// day, against the closing balance of the cash book. A difference is recorded as it is, an
// excess ("Излишек") or a shortage ("Недостача"); a day counted again keeps its earlier counts,
// and the last one stands. Sums are in tyiyn.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <optional>

namespace zur::db {
class Connection;
}

namespace zur::documents {

struct Denomination {
    qint64 tyiyn;    // the value of one piece
    QString name;    // "5000 сом", "50 тыйын"
    QString column;  // its column in CashCount
};

// The notes 5000 to 20 сом, the coins 10 to 1 сом, the coins of 50 and 10 tyiyn, in this order.
const QVector<Denomination>& denominations();

struct CashCount {
    QVector<int> pieces;  // how many of each denomination, in the order of denominations()
    qint64 counted = 0;   // the sum of the pieces
    qint64 expected = 0;  // the closing balance of the book when the till was counted
    QString login;
    QDateTime countedAt;

    qint64 difference() const { return counted - expected; }
};

// The sum of `pieces` counted in the order of denominations().
qint64 counted_sum(const QVector<int>& pieces);

// "Излишек 150,00", "Недостача 20,00" or "Расхождения нет".
QString difference_text(qint64 difference);

// "Сверка кассы (kassir, 15.01.2030 18:05): пересчитано 1000,00, остаток по книге 1020,00.
// Недостача 20,00.", or "Сверка кассы не проводилась."
QString count_text(const std::optional<CashCount>& count);

// "12345,67": an amount in tyiyn as the documents show it.
QString tyiyn_text(qint64 tyiyn);

// An amount in tyiyn, rounded as the documents round it.
qint64 to_tyiyn(double amount);

// Stores a count of the till of cash desk `cashDesk` for `day`. Throws db::DbError.
void save_cash_count(db::Connection& connection, qlonglong cashDesk, const QDate& day,
                     const CashCount& count);

// The last count of the day; none when the till was not counted. Throws db::DbError.
std::optional<CashCount> last_cash_count(db::Connection& connection, qlonglong cashDesk,
                                         const QDate& day);

}  // namespace zur::documents
