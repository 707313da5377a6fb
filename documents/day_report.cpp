/*
 * Builds the day report of one cash desk. Two parameterised statements load the day's Payment and
 * Expense rows, and each row becomes a DayOrder. summarize_day then sorts one direction, adds up
 * its lines in tyiyn by kind, purpose and account, and checks the numbering. load_day_report puts
 * both directions together with the desk name and the officials, and it reads the last till count
 * only when cash_book_missing() reports nothing. kind_totals lines up the kind totals of both
 * directions for the printed table.
 */
#include "documents/day_report.h"

#include "documents/cash_book.h"
#include "documents/money.h"
#include "documents/order_inputs.h"
#include "platform/db/connection.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace zur::documents {

namespace {

// The orders of `table` ("Payment" or "Expense", its key `key`) of a cash desk and day, in the
// order they were stored; `annulled` is the expression of the annulled flag.
QString ordersStatement(const QString& table, const QString& key, const QString& annulled) {
    // %1 is the table, %2 the annulled expression and %3 the key that orders rows sharing a p104.
    // Receipts pass the constant "0", so a receipt is never annulled. The day is the half-open
    // range from the start of the day to the start of the next day. The outer joins keep orders
    // that have no service or person, and their empty columns become empty text.
    return QStringLiteral(
               "SELECT o.p104, o.p104_1, o.p103, o.p102, %2 AS annulled, o.id_v_opl, v.p105, "
               "u.uslugi, "
               "u.proc1, "
               "u.proc2, sh.shet, sh.n_shet, sh.shet2, sh.n_shet2, s.s_fio AS student, "
               "t.t_fio AS teacher, o.dopol, ab.ab_fio AS applicant, l.s_fio AS listener "
               "FROM %1 o "
               "LEFT OUTER JOIN v_opl v ON v.id_v_opl = o.id_v_opl "
               "LEFT OUTER JOIN uslugi u ON u.id_uslug = o.id_uslug "
               "LEFT OUTER JOIN shet sh ON sh.id_shet = u.id_shet "
               "LEFT OUTER JOIN s_fio s ON s.id_student = o.id_student "
               "LEFT OUTER JOIN t_fio t ON t.id_teacher = o.id_teacher "
               "LEFT OUTER JOIN ab_fio ab ON ab.id_student = o.id_abiturient "
               "LEFT OUTER JOIN s_fio l ON l.id_student = o.id_slushatel "
               "WHERE o.id_kassa = :kassa AND o.p103 >= :dayStart AND o.p103 < :dayEnd "
               "ORDER BY o.p104, o.%3")
        .arg(table, annulled, key);
}

// "1110 (Расчётный счёт университета)".
QString accountName(const QString& number, const QString& name) {
    // With an empty name only the number is returned, for example "1110". Otherwise the result is
    // "1110 (name)".
    return name.isEmpty() ? number : number + QStringLiteral(" (") + name + QLatin1Char(')');
}

QVector<DayOrder> loadOrders(db::Connection& connection, const QString& statement,
                             qlonglong cashDesk, const QDate& day) {
    const db::ResultSet result =
        connection.query(statement, {{QStringLiteral("kassa"), cashDesk},
                                     {QStringLiteral("dayStart"), day.startOfDay()},
                                     {QStringLiteral("dayEnd"), day.addDays(1).startOfDay()}});
    QVector<DayOrder> orders;
    for (int row = 0; row < result.rows.size(); ++row) {
        const auto text = [&](const char* column) {
            // Every text column is trimmed, so a blank p104_1 or payer column counts as empty
            // below.
            return result.value(row, QString::fromLatin1(column)).toString().trimmed();
        };
        const auto number = [&](const char* column) {
            return result.value(row, QString::fromLatin1(column)).toDouble();
        };
        DayOrder order;
        order.number = result.value(row, QStringLiteral("p104")).toLongLong();
        // The printed number is p104_1 when it is non-blank, and p104 as text otherwise.
        order.printed = text("p104_1").isEmpty() ? text("p104") : text("p104_1");
        order.person = payer_text(
            {text("student"), text("teacher"), text("dopol"), text("applicant"), text("listener")});
        order.purpose = text("uslugi");
        order.kind = text("p105");
        order.kindId = result.value(row, QStringLiteral("id_v_opl")).toLongLong();
        order.amount = round_money(number("p102"));
        order.annulled = result.value(row, QStringLiteral("annulled")).toBool();
        order.percent1 = number("proc1");
        order.percent2 = number("proc2");
        order.account1 = accountName(text("shet"), text("n_shet"));
        order.account2 = accountName(text("shet2"), text("n_shet2"));
        order.shet1 = text("shet");
        order.shet2 = text("shet2");
        orders.append(order);
    }
    return orders;
}

qint64 cents(double amount) {
    // Rounds to whole tyiyn. For example, 0.1·100 = 10.000000000000002 gives 10.
    return std::llround(amount * 100.0);
}

// Sums kept in tyiyn under names, in the order the names first come.
class Sums {
  public:
    // The first add of a name appends a slot with 0 and records its index. Later adds accumulate
    // into that slot. Each amount is rounded to tyiyn before it is added, so a total equals the
    // sum of its rounded lines. For example, A 1.10, B 2, A 0.20 gives [A 1.30, B 2.00].
    void add(const QString& name, double amount) {
        auto found = index_.constFind(name);
        if (found == index_.constEnd()) {
            found = index_.insert(name, int(names_.size()));
            names_.append(name);
            cents_.append(0);
        }
        cents_[*found] += cents(amount);
    }
    QVector<DayTotal> totals() const {
        QVector<DayTotal> out;
        for (int i = 0; i < names_.size(); ++i) {
            out.append({names_[i], double(cents_[i]) / 100.0});
        }
        return out;
    }

  private:
    // index_ maps a name to its position in the parallel names_ and cents_.
    QHash<QString, int> index_;
    QStringList names_;
    QVector<qint64> cents_;
};

// Numbers ≤ 0 are skipped. After sorting, each run of equal numbers counts as a repeat when it is
// longer than one. A jump of more than one to the next distinct number records the gap between
// them. For example, 3, 3, 5, 8 gives repeated (3, 2) and missing (4, 4) and (6, 7). Findings are
// appended, so this is called once per direction.
void checkNumbering(DayDirection& direction) {
    QVector<qlonglong> numbers;
    for (const DayOrder& order : direction.orders) {
        if (order.number > 0) {
            numbers.append(order.number);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    for (int i = 0; i < numbers.size();) {
        int times = 1;
        while (i + times < numbers.size() && numbers[i + times] == numbers[i]) {
            ++times;
        }
        if (times > 1) {
            direction.repeated.append({numbers[i], times});
        }
        if (i + times < numbers.size() && numbers[i + times] > numbers[i] + 1) {
            direction.missing.append({numbers[i] + 1, numbers[i + times] - 1});
        }
        i += times;
    }
}

}  // namespace

// The first non-empty name is taken in the order student, teacher, applicant, listener. dopol is
// used only when all four are empty, and it is returned as stored, even when empty.
QString payer_text(const PayerColumns& payer) {
    for (const auto& [name, what] : {std::pair{payer.student, QStringLiteral("студент")},
                                     std::pair{payer.teacher, QStringLiteral("сотрудник")},
                                     std::pair{payer.applicant, QStringLiteral("абитуриент")},
                                     std::pair{payer.listener, QStringLiteral("слушатель")}}) {
        if (!name.isEmpty()) {
            return name + QStringLiteral(", ") + what;
        }
    }
    return payer.dopol;
}

// Receipt kinds are added first and keep their order. Kinds found only in the expenses are
// appended after them. The member pointer sets either optional, so a kind missing from a direction
// keeps that optional empty.
QVector<DayKindTotals> kind_totals(const DayReport& report) {
    QVector<DayKindTotals> totals;
    const auto add = [&totals](const QVector<DayTotal>& byKind, auto member) {
        for (const DayTotal& total : byKind) {
            auto known = std::find_if(totals.begin(), totals.end(), [&](const DayKindTotals& row) {
                return row.kind == total.name;
            });
            if (known == totals.end()) {
                // The iterator returned by insert points at the new row, so the assignment below
                // writes to it.
                known = totals.insert(totals.end(), DayKindTotals{total.name, {}, {}});
            }
            (*known).*member = total.amount;
        }
    };
    add(report.receipts.byKind, &DayKindTotals::receipts);
    add(report.expenses.byKind, &DayKindTotals::expenses);
    return totals;
}

DayDirection summarize_day(QVector<DayOrder> orders) {
    // A stable sort by p104, then by printed text. Orders without a number (0) come first, and
    // equal keys keep the order the statement gave.
    std::stable_sort(orders.begin(), orders.end(), [](const DayOrder& a, const DayOrder& b) {
        if (a.number != b.number) {
            return a.number < b.number;
        }
        return a.printed < b.printed;
    });
    DayDirection direction;
    direction.orders = orders;
    Sums kinds;
    Sums purposes;
    Sums accounts;
    qint64 total = 0;
    for (const DayOrder& order : orders) {
        // Annulled orders stay in direction.orders for listing but are left out of every total.
        if (order.annulled) {
            continue;
        }
        total += cents(order.amount);
        kinds.add(order.kind, order.amount);
        purposes.add(order.purpose, order.amount);
        // The amount is split between the purpose's two accounts. The second share is added only
        // when it is non-zero in tyiyn, so a purpose with a single account gets no extra row.
        const AmountSplit split = split_stored_amount(order.amount, order.percent1, order.percent2);
        accounts.add(order.account1, split.sum1);
        if (cents(split.sum2) != 0) {
            accounts.add(order.account2, split.sum2);
        }
    }
    direction.total = double(total) / 100.0;
    direction.byKind = kinds.totals();
    direction.byPurpose = purposes.totals();
    direction.byAccount = accounts.totals();
    checkNumbering(direction);
    return direction;
}

DayReport load_day_report(db::Connection& connection, qlonglong cashDesk, const QDate& day) {
    DayReport report;
    report.day = day;
    const db::ResultSet desk =
        connection.query(QStringLiteral("SELECT TOP 1 name FROM Kassa WHERE id_kassa = :kassa"),
                         {{QStringLiteral("kassa"), cashDesk}});
    // The desk name is empty when no Kassa row matches.
    report.cashDeskName = desk.rows.isEmpty() ? QString() : desk.rows[0][0].toString();
    report.officials = load_officials(connection, cashDesk);
    report.receipts =
        summarize_day(loadOrders(connection,
                                 ordersStatement(QStringLiteral("Payment"),
                                                 QStringLiteral("id_payment"), QStringLiteral("0")),
                                 cashDesk, day));
    report.expenses = summarize_day(
        loadOrders(connection,
                   ordersStatement(QStringLiteral("Expense"), QStringLiteral("id_expense"),
                                   QStringLiteral("o.Onul")),
                   cashDesk, day));
    // The till count is read only when cash_book_missing() returns an empty list. Otherwise count
    // stays empty and CashCount is not queried.
    if (cash_book_missing(connection).isEmpty()) {
        report.count = last_cash_count(connection, cashDesk, day);
    }
    return report;
}

}  // namespace zur::documents
