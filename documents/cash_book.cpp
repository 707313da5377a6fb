/*
 * Reads the cash book's figures from the database, all in tyiyn. A day's opening balance is the
 * latest stored balance on or before that day, plus the cash receipts and less the cash expenses
 * from the balance's day up to that day. The day's book takes the day report and keeps only orders
 * whose payment kind is listed in CashKind. It also checks that the cash-book tables exist and
 * replaces the one row a table keeps per cash desk and day.
 */
#include "documents/cash_book.h"

#include "documents/money.h"
#include "platform/db/connection.h"

#include <QSet>
#include <QStringList>

namespace zur::documents {

namespace {

// The tables cash_book_missing probes; each one that fails the probe is named in its message.
const QStringList kTables{QStringLiteral("CashKind"),        QStringLiteral("CashOpening"),
                          QStringLiteral("CashCount"),       QStringLiteral("CashBookDay"),
                          QStringLiteral("CashDayReceipts"), QStringLiteral("CashDayExpenses")};

// The cash of the days of `table` (CashDayReceipts or CashDayExpenses) of a cash desk from
// `from` up to (not including) `to`, in tyiyn.
qint64 cashSum(db::Connection& connection, const QString& table, qlonglong cashDesk,
               const QDate& from, const QDate& to) {
    // The range is half-open, so orders dated `to` are left out; this is how opening_balance stops
    // before the day's own orders.
    const db::ResultSet result = connection.query(
        QStringLiteral("SELECT SUM(t.tyiyn) AS total FROM %1 t "
                       "INNER JOIN CashKind c ON c.id_v_opl = t.id_v_opl "
                       "WHERE t.id_kassa = :kassa AND t.ondate >= :from AND t.ondate < :to")
            .arg(table),
        {{QStringLiteral("kassa"), cashDesk},
         {QStringLiteral("from"), from},
         {QStringLiteral("to"), to}});
    return result.first(QStringLiteral("total")).toLongLong();
}

// The corresponding account of an order: the purpose's account, or both accounts of a split
// purpose with their parts as the order prints them.
QString accountOf(const DayOrder& order) {
    // When the second part comes to 0 tyiyn, only the first account is printed, with no parts.
    const AmountSplit split = split_stored_amount(order.amount, order.percent1, order.percent2);
    if (to_tyiyn(split.sum2) == 0) {
        return order.shet1;
    }
    return QStringLiteral("%1: %2\n%3: %4")
        .arg(order.shet1, tyiyn_text(to_tyiyn(split.sum1)), order.shet2,
             tyiyn_text(to_tyiyn(split.sum2)));
}

// The ids of the payment kinds that move cash; orders of any other kind stay out of the book.
QSet<qlonglong> cashKinds(db::Connection& connection) {
    QSet<qlonglong> kinds;
    for (const QVector<QVariant>& row :
         connection.query(QStringLiteral("SELECT id_v_opl FROM CashKind")).rows) {
        kinds.insert(row.value(0).toLongLong());
    }
    return kinds;
}

}  // namespace

QString cash_book_missing(db::Connection& connection) {
    QStringList missing;
    for (const QString& table : kTables) {
        // TOP(0) returns no rows, so only a missing table makes this fail. Every table is probed,
        // so one message lists all that are missing.
        try {
            (void)connection.query(QStringLiteral("SELECT TOP(0) * FROM %1").arg(table));
        } catch (const db::DbError&) {
            missing.append(table);
        }
    }
    if (missing.isEmpty()) {
        return {};
    }
    return QStringLiteral(
               "В базе нет таблиц кассовой книги: %1.\nДобавьте их: в базу SQL Server — "
               "сценарием sql/cash_book.sql (установлен в share/zur-kassa/sql), во "
               "встроенную базу — командой zur-db add-cash-book <файл базы>.")
        .arg(missing.join(QStringLiteral(", ")));
}

qint64 opening_balance(db::Connection& connection, qlonglong cashDesk, const QDate& day) {
    const db::ResultSet set = connection.query(
        QStringLiteral("SELECT TOP 1 ondate, amount FROM CashOpening "
                       "WHERE id_kassa = :kassa AND ondate <= :day ORDER BY ondate DESC"),
        {{QStringLiteral("kassa"), cashDesk}, {QStringLiteral("day"), day}});
    // With no stored balance, counting starts at 1900-01-01 from 0. Example: 500.00 stored on 1
    // March and `day` 5 March gives 50000 tyiyn plus the cash receipts of 1–4 March less their
    // cash expenses.
    const QDate from =
        set.rows.isEmpty() ? QDate(1900, 1, 1) : set.first(QStringLiteral("ondate")).toDate();
    const qint64 start =
        set.rows.isEmpty() ? 0 : to_tyiyn(set.first(QStringLiteral("amount")).toDouble());
    return start + cashSum(connection, QStringLiteral("CashDayReceipts"), cashDesk, from, day) -
           cashSum(connection, QStringLiteral("CashDayExpenses"), cashDesk, from, day);
}

CashBookDay load_cash_book_day(db::Connection& connection, qlonglong cashDesk, const QDate& day) {
    const DayReport report = load_day_report(connection, cashDesk, day);
    const QSet<qlonglong> cash = cashKinds(connection);
    CashBookDay book;
    book.day = day;
    book.cashDeskName = report.cashDeskName;
    book.officials = report.officials;
    book.opening = opening_balance(connection, cashDesk, day);
    // Each receipt of a cash kind becomes an entry, adds to the day's receipts and is counted for
    // the closing sentence.
    for (const DayOrder& order : report.receipts.orders) {
        if (cash.contains(order.kindId)) {
            const qint64 amount = to_tyiyn(order.amount);
            book.entries.append({order.printed, order.person, accountOf(order), amount, 0});
            book.receipts += amount;
            ++book.receiptOrders;
        }
    }
    for (const DayOrder& order : report.expenses.orders) {
        if (!cash.contains(order.kindId)) {
            continue;
        }
        // An annulled cash expense is listed apart; it is added to neither the expenses nor the
        // expense order count.
        if (order.annulled) {
            book.annulled.append(order);
            continue;
        }
        const qint64 amount = to_tyiyn(order.amount);
        book.entries.append({order.printed, order.person, accountOf(order), 0, amount});
        book.expenses += amount;
        ++book.expenseOrders;
    }
    book.count = report.count;
    return book;
}

void set_opening_balance(db::Connection& connection, qlonglong cashDesk, const QDate& day,
                         double amount) {
    // The amount goes through round_money before it is stored, so what is kept is the rounded
    // amount.
    replace_day_value(connection, QStringLiteral("CashOpening"), QStringLiteral("amount"), cashDesk,
                      day, round_money(amount));
}

void replace_day_value(db::Connection& connection, const QString& table, const QString& column,
                       qlonglong cashDesk, const QDate& day, const QVariant& value) {
    const db::Params key{{QStringLiteral("kassa"), cashDesk}, {QStringLiteral("day"), day}};
    // The delete runs before the insert, so a repeated call for the same day replaces its row
    // instead of adding a second. The commit comes only after both statements.
    db::Transaction transaction(connection);
    connection.execute(
        QStringLiteral("DELETE FROM %1 WHERE id_kassa = :kassa AND ondate = :day").arg(table), key);
    connection.execute(QStringLiteral("INSERT INTO %1 (id_kassa, ondate, %2) "
                                      "VALUES (:kassa, :day, :value)")
                           .arg(table, column),
                       key + db::Params{{QStringLiteral("value"), value}});
    transaction.commit();
}

}  // namespace zur::documents
