// The statements of "Остальные" run without the grouping over all their columns: on the demo
// database, with a second cash desk serving the same faculties and more users assigned to them
// (what makes the joins with the desks repeat a record when a key allows it), each criterion
// finds the same receipts and expenses, column by column, as the grouped statements did.

#include "platform/db/connection.h"
#include "search/search_statements.h"
#include "tests/search/two_desk_demo.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace zur;
using search::OrderSearch;

namespace {

// The desk-1 user; the test also runs every search as user 3, the second desk's cashier added by
// openTwoDeskDemo.
constexpr int kUser = 1;

// The grouping the receipts statements had, before the sort line.
const QStringList kGrouping{
    "GROUP BY dbo.s_fio.idid, Zur_User.id_zur_user, dbo.payment.p104_1, dbo.specialityRR.p25_2, "
    "dbo.payment.id_abiturient, dbo.a_year.p32, dbo.v_opl.p105, dbo.payment.id_payment, "
    "dbo.payment.id_student, dbo.payment.id_teacher,",
    "     dbo.payment.id_faculty, dbo.payment.id_oplata, dbo.payment.osnovanie, "
    "dbo.payment.id_speciality, dbo.payment.id_rate, dbo.payment.id_group,",
    "     dbo.payment.id_a_year, dbo.payment.id_uslug, dbo.payment.p102, dbo.payment.p103, "
    "dbo.payment.p104, dbo.payment.id_v_opl, dbo.payment.dopol,",
    "     dbo.payment.data_prikaz, dbo.payment.dop_info, dbo.payment.num_prikaz, dbo.payment.oper, "
    "dbo.payment.u_date, dbo.payment.ZUR_user,",
    "     dbo.payment.ZUR_update, dbo.payment.primech, dbo.s_fio.s_fio, dbo.t_fio.t_fio, "
    "dbo.user_faculty.id_login, id_group_slushatel"};

// Rebuilds the grouped form of a receipts statement by putting the grouping lines before its last
// line, the sort line. Each insert at size() - 1 lands just above that line, so the grouping keeps
// its own order: a 10-line statement grows to 15 lines with the sort line still last.
QStringList grouped(QStringList lines, const search::NameParts& names) {
    QStringList grouping = kGrouping;
    // Any name part set replaces the last grouping line with one that also holds the compared name
    // columns; the surname adds student.p1 and teacher.p26.
    if (!names.isEmpty()) {
        // The name search grouped the name columns it compares as well.
        grouping.last() = QStringLiteral(
                              "     dbo.payment.ZUR_update, dbo.payment.primech, "
                              "dbo.s_fio.s_fio, dbo.t_fio.t_fio, dbo.user_faculty.id_login") +
                          (names.surname ? QStringLiteral(",student.p1, teacher.p26") : QString()) +
                          QStringLiteral(",id_group_slushatel ");
    }
    for (const QString& line : grouping) {
        lines.insert(lines.size() - 1, line);
    }
    return lines;
}

// The expenses statement as it was: the desk's faculties joined, every column grouped.
const char* const kExpenseDeskJoin =
    "     dbo.ZUR_User ON dbo.Expense.id_kassa = dbo.ZUR_User.id_kassa LEFT OUTER JOIN";
const QStringList kExpenseDeskJoins{
    "     dbo.KasFak ON dbo.Expense.id_kassa = dbo.KasFak.id_kassa INNER JOIN",
    "     dbo.ZUR_User ON dbo.KasFak.id_kassa = dbo.ZUR_User.id_kassa LEFT OUTER JOIN"};
const char* const kExpenseDeskCondition =
    " AND EXISTS (SELECT * FROM dbo.KasFak WHERE dbo.KasFak.id_kassa = dbo.Expense.id_kassa)";
const QStringList kExpenseGrouping{
    "GROUP BY dbo.Expense.id_abiturient,ZUR_USER.id_zur_user, dbo.Expense.p104_1, "
    "dbo.Expense.id_payment, dbo.specialityRR.p25_2, dbo.a_year.p32, dbo.v_opl.p105, "
    "dbo.Expense.id_Expense, dbo.Expense.id_student, dbo.Expense.id_teacher,",
    "     dbo.Expense.id_faculty, dbo.Expense.Onul, dbo.Expense.osnovanie, "
    "dbo.Expense.id_speciality, dbo.Expense.id_rate, dbo.Expense.id_group,",
    "     dbo.Expense.id_a_year, dbo.Expense.id_uslug, dbo.Expense.p102, dbo.Expense.p103, "
    "dbo.Expense.p104, dbo.Expense.id_v_opl, dbo.Expense.dopol,",
    "     dbo.Expense.data_prikaz, dbo.Expense.dop_info, dbo.Expense.num_prikaz, dbo.Expense.oper, "
    "dbo.Expense.u_date, dbo.Expense.ZUR_user,",
    "     dbo.Expense.ZUR_update, dbo.Expense.primech, dbo.s_fio.s_fio, dbo.t_fio.t_fio"};

// Rebuilds the grouped expenses statement: the single ZUR_User join becomes the KasFak and
// ZUR_User joins, the EXISTS condition on the desk is dropped, and the grouping goes before the
// sort line. It relies on the built statement containing exactly the kExpenseDeskJoin line.
QStringList groupedExpenses(QStringList lines, const search::NameParts& names) {
    const qsizetype join = lines.indexOf(QString::fromUtf8(kExpenseDeskJoin));
    lines.removeAt(join);
    for (qsizetype i = 0; i < kExpenseDeskJoins.size(); ++i) {
        lines.insert(join + i, kExpenseDeskJoins[i]);
    }
    // The condition is taken to be the line just above the sort line.
    QString& condition = lines[lines.size() - 2];
    condition.remove(QString::fromUtf8(kExpenseDeskCondition));
    QStringList grouping = kExpenseGrouping;
    if (names.surname) {
        grouping.last() += QStringLiteral(" ,student.p1, teacher.p26");
    }
    for (const QString& line : grouping) {
        lines.insert(lines.size() - 1, line);
    }
    return lines;
}

// Every row as one text, column by column, in the order of the record keys.
QStringList rowsOf(db::Connection& connection, const QStringList& statement) {
    // Every value becomes text, with null written as "NULL" so it differs from an empty string,
    // and the cells are joined with "|". Sorting makes the order of the rows irrelevant, while
    // duplicates are kept, so a record repeated by a join shows as an extra row.
    const db::ResultSet result = connection.query(statement.join(u'\n'));
    QStringList rows;
    for (const QVector<QVariant>& row : result.rows) {
        QStringList cells;
        for (const QVariant& value : row) {
            cells.append(value.isNull() ? QStringLiteral("NULL") : value.toString());
        }
        rows.append(cells.join(u'|'));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace

class TestSearchUngrouped : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    db::Connection connection_;

  private slots:
    // The two-desk database is built once, in a temporary directory, for all rows.
    void initTestCase() { search::test::openTwoDeskDemo(dir_, connection_); }

    void sameRows_data() {
        QTest::addColumn<int>("criterion");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("sortKey");
        // Columns: the criterion, the search text, the key of the chosen speciality or purpose,
        // and the sort column passed with direction 1.
        QTest::newRow("order number") << int(OrderSearch::Criterion::OrderNumber) << "12" << 0 << 0;
        QTest::newRow("surname") << int(OrderSearch::Criterion::Name) << "Ива" << 0 << 0;
        QTest::newRow("speciality, by amount")
            << int(OrderSearch::Criterion::Speciality) << "" << 1 << 5;
        QTest::newRow("purpose, by name") << int(OrderSearch::Criterion::Purpose) << "" << 1 << 1;
        QTest::newRow("date") << int(OrderSearch::Criterion::Date) << "" << 0 << 0;
    }

    void sameRows() {
        QFETCH(int, criterion);
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(int, sortKey);
        OrderSearch search;
        search.criterion = OrderSearch::Criterion(criterion);
        // The text is set as the order number in every row and, for the name criterion, as the
        // surname too.
        search.orderNumber = text;
        if (search.criterion == OrderSearch::Criterion::Name) {
            search.names.surname = text;
        }
        search.key = key;
        // The date searched is the latest payment day of a student: the first 10 characters of the
        // largest p103, read as yyyy-MM-dd, so the date row has receipts to find.
        search.date = QDate::fromString(
            connection_
                .queryNative(QStringLiteral(
                    "SELECT substr(max(p103), 1, 10) FROM Payment WHERE id_student IS NOT NULL"))
                .rows[0][0]
                .toString(),
            QStringLiteral("yyyy-MM-dd"));
        for (int user : {kUser, 3}) {
            const QStringList statement = search::receiptsStatement(search, user, {sortKey, 1});
            const QStringList rows = rowsOf(connection_, statement);
            // User 1 must find receipts in every row; user 3 may find none, and an empty result is
            // still compared with the grouped one.
            QVERIFY(!rows.isEmpty() || user == 3);
            QCOMPARE(rows, rowsOf(connection_, grouped(statement, search.names)));
            // Expenses use sort column 0, direction 1, in every row.
            const QStringList expenses = search::expensesStatement(search, user, {0, 1});
            const QStringList grouped = groupedExpenses(expenses, search.names);
            // Proves the rebuild changed the statement, so the comparison after it is not a
            // statement against itself.
            QVERIFY(grouped != expenses);
            QCOMPARE(rowsOf(connection_, expenses), rowsOf(connection_, grouped));
        }
    }
};

// Runs the tests with a core application only, since no widget is created.
QTEST_GUILESS_MAIN(TestSearchUngrouped)
#include "tst_search_ungrouped.moc"
