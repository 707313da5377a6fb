/*
 * Keeps the till count in tyiyn: the table of denominations fixes the order of the pieces, and the
 * same order gives the CashCount columns that the count is saved to and read back from. A count is
 * written as a new row with its sums in som, and it is read back as the row with the highest
 * id_cash_count for the desk and day, with the sums turned into tyiyn again. The text helpers
 * build the lines that the printed day report shows.
 */
#include "documents/cash_count.h"

#include "documents/money.h"
#include "platform/db/connection.h"

#include <QStringList>
#include <cmath>

namespace zur::documents {

namespace {

// The piece columns in the order of denominations(). Both the INSERT and the SELECT use this list,
// so pieces[i] always belongs to columns[i].
QStringList pieceColumns() {
    QStringList columns;
    for (const Denomination& denomination : denominations()) {
        columns.append(denomination.column);
    }
    return columns;
}

}  // namespace

const QVector<Denomination>& denominations() {
    // The list is built once, on the first call, as a function-local static. The notes get columns
    // "n<som>" and the som coins get "c<som>". Values are in tyiyn, so 5000 сом is 500000.
    static const QVector<Denomination> all = [] {
        QVector<Denomination> list;
        for (int som : {5000, 2000, 1000, 500, 200, 100, 50, 20}) {
            list.append(
                {som * 100LL, QStringLiteral("%1 сом").arg(som), QStringLiteral("n%1").arg(som)});
        }
        for (int som : {10, 5, 3, 1}) {
            list.append(
                {som * 100LL, QStringLiteral("%1 сом").arg(som), QStringLiteral("c%1").arg(som)});
        }
        // Tyiyn coins already hold their value in tyiyn and are not multiplied by 100.
        for (int tyiyn : {50, 10}) {
            list.append({qint64(tyiyn), QStringLiteral("%1 тыйын").arg(tyiyn),
                         QStringLiteral("t%1").arg(tyiyn)});
        }
        return list;
    }();
    return all;
}

qint64 counted_sum(const QVector<int>& pieces) {
    qint64 sum = 0;
    // The loop stops at the shorter of the two lists. Extra counts are ignored, and denominations
    // with no count add nothing. The int count is widened to qint64 by the multiplication. For
    // example, {2, 0, 1} gives 2·500000 + 1·100000 = 1100000.
    for (int i = 0; i < pieces.size() && i < denominations().size(); ++i) {
        sum += pieces[i] * denominations()[i].tyiyn;
    }
    return sum;
}

// llround takes the product to the nearest integer, so a value such as 0.29·100 = 28.999… becomes
// 29 and is not truncated to 28.
qint64 to_tyiyn(double amount) {
    return std::llround(round_money(amount) * 100.0);
}

// The amount is shown through money_text, with its surrounding whitespace removed.
QString tyiyn_text(qint64 tyiyn) {
    return money_text(double(tyiyn) / 100.0).trimmed();
}

// The sign is counted minus expected. For example, counted 100000 and expected 102000 give −2000,
// which reads "Недостача" followed by the absolute value, 2000 tyiyn, shown through tyiyn_text.
QString difference_text(qint64 difference) {
    if (difference == 0) {
        return QStringLiteral("Расхождения нет");
    }
    return (difference > 0 ? QStringLiteral("Излишек ") : QStringLiteral("Недостача ")) +
           tyiyn_text(std::llabs(difference));
}

QString count_text(const std::optional<CashCount>& count) {
    if (!count) {
        return QStringLiteral("Сверка кассы не проводилась.");
    }
    return QStringLiteral("Сверка кассы (%1, %2): пересчитано %3, остаток по книге %4. %5.")
        .arg(count->login, count->countedAt.toString(u"dd.MM.yyyy hh:mm"),
             tyiyn_text(count->counted), tyiyn_text(count->expected),
             difference_text(count->difference()));
}

// Each call inserts a new row, so earlier counts of the day stay stored. The placeholders
// ":n5000", … are built from the same column list, and pieces.value(i) supplies 0 for any
// denomination that the count lacks. Sums are stored in som, as tyiyn divided by 100.
void save_cash_count(db::Connection& connection, qlonglong cashDesk, const QDate& day,
                     const CashCount& count) {
    const QStringList columns = pieceColumns();
    db::Params params{{QStringLiteral("kassa"), cashDesk},
                      {QStringLiteral("day"), day},
                      {QStringLiteral("at"), count.countedAt},
                      {QStringLiteral("login"), count.login},
                      {QStringLiteral("counted"), double(count.counted) / 100.0},
                      {QStringLiteral("expected"), double(count.expected) / 100.0}};
    QStringList values;
    for (int i = 0; i < columns.size(); ++i) {
        values.append(QLatin1Char(':') + columns[i]);
        params.append({columns[i], count.pieces.value(i)});
    }
    connection.execute(
        QStringLiteral("INSERT INTO CashCount (id_kassa, ondate, counted_at, ZUR_login, %1, "
                       "counted, expected) VALUES (:kassa, :day, :at, :login, %2, :counted, "
                       ":expected)")
            .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
        params);
}

std::optional<CashCount> last_cash_count(db::Connection& connection, qlonglong cashDesk,
                                         const QDate& day) {
    const QStringList columns = pieceColumns();
    // TOP 1 with ORDER BY id_cash_count DESC picks the row with the highest id for the desk and
    // day.
    const db::ResultSet result = connection.query(
        QStringLiteral("SELECT TOP 1 %1, counted, expected, ZUR_login, counted_at FROM CashCount "
                       "WHERE id_kassa = :kassa AND ondate = :day ORDER BY id_cash_count DESC")
            .arg(columns.join(QStringLiteral(", "))),
        {{QStringLiteral("kassa"), cashDesk}, {QStringLiteral("day"), day}});
    if (result.rows.isEmpty()) {
        return std::nullopt;
    }
    CashCount count;
    // The pieces are rebuilt in column order, which is the order of denominations().
    for (const QString& column : columns) {
        count.pieces.append(result.value(0, column).toInt());
    }
    // The stored som amounts go back through to_tyiyn, so the result is compared with other tyiyn
    // sums exactly.
    count.counted = to_tyiyn(result.value(0, QStringLiteral("counted")).toDouble());
    count.expected = to_tyiyn(result.value(0, QStringLiteral("expected")).toDouble());
    count.login = result.value(0, QStringLiteral("ZUR_login")).toString();
    count.countedAt = result.value(0, QStringLiteral("counted_at")).toDateTime();
    return count;
}

}  // namespace zur::documents
