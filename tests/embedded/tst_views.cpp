// The money views of the embedded database on small fixtures.

#include "tests/embedded/fixture.h"

#include <QtTest>

using namespace zur;
using embedded::test::EmbeddedDb;

namespace {

// Student 1 studies in group 1: course 1 in year 1 (price 10000), course 2 in year 2 (price
// 12000). Desk 1 serves faculty 1 (user 1), desk 2 another faculty (user 3). Purpose 1 is a
// tuition fee, purpose 2 is not.
const char* const kStudy =
    "INSERT INTO faculty VALUES (1, 'Экономический', 'Экономический факультет', 1, 0);"
    "INSERT INTO Kassa (id_kassa, name) VALUES (1, 'Главная касса'), (2, 'Касса 2');"
    "INSERT INTO KasFak VALUES (1, 1), (2, 2);"
    "INSERT INTO ZUR_User (id_ZUR_user, ZUR_login, id_kassa) VALUES (1, 'kassir', 1), (3, "
    "'ivanova', 2);"
    "INSERT INTO a_year VALUES (1, '2025-2026', 2025, 2025), (2, '2026-2027', 2026, 2026);"
    "INSERT INTO rate VALUES (1, '1 курс'), (2, '2 курс');"
    "INSERT INTO special VALUES (1, 'Экономика'); INSERT INTO f_educ VALUES (1, 'очная');"
    "INSERT INTO com_sfe VALUES (1, 1, 1, 1, 1, 4);"
    "INSERT INTO [group] VALUES (1, 'ЭК-25-1', 1), (2, 'ЭК-25-2', 1);"
    "INSERT INTO g_s VALUES (1, 1), (2, 1);"
    "INSERT INTO g_r_y VALUES (1, 1, 1), (1, 2, 2), (2, 1, 1);"
    "INSERT INTO Groups_payment VALUES (1, 1, 1, 1, 'ЭК-25-1', 10000), (1, 2, 2, 1, 'ЭК-25-1', "
    "12000),"
    " (2, 1, 1, 1, 'ЭК-25-2', 11000);"
    "INSERT INTO uslugi (id_uslug, uslugi) VALUES (1, 'Оплата за обучение'), (2, 'Общежитие');"
    "INSERT INTO pay_educ (id_uslug) VALUES (1);"
    "INSERT INTO v_opl (id_v_opl, p105) VALUES (1, 'Наличными');"
    "INSERT INTO Student (id_student, p1, p2, p3, idid, first_p1) VALUES"
    " (1, 'Иванова', 'Анна', 'Петровна', '25001', 'Смирнова');"
    "INSERT INTO movement_t (id_movement, id_student, id_group, id_rate, come_date) VALUES"
    " (1, 1, 1, 1, '2025-09-01 09:00:00'), (2, 1, 1, 2, '2026-09-01 09:00:00');";

// A payment of student 1: id, amount, purpose, course, year.
QString payment(int id, double amount, int purpose, int rate, int year) {
    // Builds one insert for a payment by student 1 at desk 1 of faculty 1, in group 1 and
    // speciality 1, with payment kind 1. The id fills the key, the number p104 and the day of
    // p103, so payment(2, ...) is dated 2025-10-02 and payments sorted by p103 come in id order.
    // The amount goes to p102, and purpose, course and year go to id_uslug, id_rate and id_a_year.
    return QStringLiteral(
               "INSERT INTO Payment (id_payment, id_kassa, id_faculty, id_student, "
               "p102, p103, p104, id_v_opl, id_uslug, id_rate, id_a_year, id_group, "
               "id_speciality) VALUES (%1, 1, 1, 1, %2, '2025-10-0%1 10:00:00', %1, 1, "
               "%3, %4, %5, 1, 1);")
        .arg(id)
        .arg(amount)
        .arg(purpose)
        .arg(rate)
        .arg(year);
}

// Builds an insert into the named transfer table that moves an amount of the given payment to a
// course and year, in group 1 and speciality 1, dated 2025-11-20. The table is PaymentTransfer or
// PaymentTransfer_Virtual, and the views below count the two differently.
QString transfer(const char* table, int payment, double amount, int rate, int year) {
    // Each arg call fills the lowest unused placeholder, so %1 to %5 take table, payment, amount,
    // rate and year in that order, although the SQL text uses %5, %4 and %3 as year, rate and
    // amount.
    return QStringLiteral(
               "INSERT INTO %1 (id_payment, id_NewYear, id_newRate, id_newGroup, "
               "p102NewSpec, id_newSpecP102, ondate) VALUES (%2, %5, %4, 1, %3, 1, "
               "'2025-11-20 00:00:00');")
        .arg(QLatin1String(table))
        .arg(payment)
        .arg(amount)
        .arg(rate)
        .arg(year);
}

}  // namespace

// Checks the views over contract lines, payments, transfers, refunds, name lookups and speciality
// names. Each test builds its own EmbeddedDb from kStudy plus a script, so no state passes between
// tests or data rows.
class TestViews : public QObject {
    Q_OBJECT

  private slots:
    void contractLines_data();
    void contractLines();
    void contractLinesBelongToTheDesksOfTheFaculty();
    void leftGroupKeepsItsLine();
    void paymentsWithTheirNames();
    void expensesAndVirtualTransfers();
    void lookupLists_data();
    void lookupLists();
    void specialityNameFollowsItsParts_data();
    void specialityNameFollowsItsParts();
};

// Each row gives the script added to kStudy, the course whose line is read, and the expected price
// p106, paid sum, rest and privilege flag of that line.
void TestViews::contractLines_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("rate");
    QTest::addColumn<double>("p106");
    QTest::addColumn<double>("paid");
    QTest::addColumn<double>("rest");
    QTest::addColumn<int>("privilege");

    QTest::newRow("nothing paid") << "" << 1 << 10000.0 << 0.0 << 10000.0 << 0;
    // 4000 + 2500.5 = 6500.5 paid, leaving 10000 - 6500.5 = 3499.5.
    QTest::newRow("two payments") << payment(1, 4000, 1, 1, 1) + payment(2, 2500.5, 1, 1, 1) << 1
                                  << 10000.0 << 6500.5 << 3499.5 << 0;
    // A payment counts only on the line of its own course and year, so course 1 keeps 0 paid. In
    // the next row, purpose 2 is no tuition fee and is not counted either.
    QTest::newRow("payment of another course")
        << payment(1, 4000, 1, 2, 2) << 1 << 10000.0 << 0.0 << 10000.0 << 0;
    QTest::newRow("purpose that is no tuition fee")
        << payment(1, 4000, 2, 1, 1) << 1 << 10000.0 << 0.0 << 10000.0 << 0;
    // With priv_var 0 the privilege is a percent: 30 % off 10000 gives a price of 7000, which the
    // 7000 payment covers to a rest of 0.
    QTest::newRow("percent privilege")
        << "UPDATE movement_t SET percent_privilege = 30, priv_var = 0 WHERE id_movement = 1;" +
               payment(1, 7000, 1, 1, 1)
        << 1 << 7000.0 << 7000.0 << 0.0 << 1;
    // With priv_var 1 the same column holds a fixed price, so 4500 replaces 10000.
    QTest::newRow("fixed-sum privilege")
        << "UPDATE movement_t SET percent_privilege = 4500, priv_var = 1 WHERE id_movement = 1;"
        << 1 << 4500.0 << 0.0 << 4500.0 << 1;
    QTest::newRow("privilege removed")
        << "UPDATE movement_t SET percent_privilege = 0, priv_var = NULL WHERE id_movement = 1;"
        << 1 << 10000.0 << 0.0 << 10000.0 << 0;
    // A real transfer moves 3000 of the 13000 to course 2. Course 1 keeps 13000 - 3000 = 10000
    // paid, and the next row shows course 2 with 3000 paid and 12000 - 3000 = 9000 rest.
    QTest::newRow("transfer out of the course")
        << payment(1, 13000, 1, 1, 1) + transfer("PaymentTransfer", 1, 3000, 2, 2) << 1 << 10000.0
        << 10000.0 << 0.0 << 0;
    QTest::newRow("transfer into the course")
        << payment(1, 13000, 1, 1, 1) + transfer("PaymentTransfer", 1, 3000, 2, 2) << 2 << 12000.0
        << 3000.0 << 9000.0 << 0;
    // A virtual transfer changes neither line. Course 1 keeps all 13000, so its rest goes negative
    // to 10000 - 13000 = -3000, and course 2 stays unpaid.
    QTest::newRow("virtual transfer does not count")
        << payment(1, 13000, 1, 1, 1) + transfer("PaymentTransfer_Virtual", 1, 3000, 2, 2) << 1
        << 10000.0 << 13000.0 << -3000.0 << 0;
    QTest::newRow("virtual transfer brings nothing")
        << payment(1, 13000, 1, 1, 1) + transfer("PaymentTransfer_Virtual", 1, 3000, 2, 2) << 2
        << 12000.0 << 0.0 << 12000.0 << 0;
    // Only the refund with Onul 0 is taken off: 6000 - 1500 = 4500 paid and 5500 rest, while the
    // 700 with Onul 1 is ignored.
    QTest::newRow("refund of a payment")
        << payment(1, 6000, 1, 1, 1) +
               "INSERT INTO Expense (id_kassa, id_student, p102, id_payment, Onul) VALUES "
               "(1, 1, 1500, 1, 0), (1, 1, 700, 1, 1);"
        << 1 << 10000.0 << 4500.0 << 5500.0 << 0;
}

// Reads the two lines of student 1 as user 1 sees them, with named parameters written as :@name.
// Ordered by id_rate, course n is row n - 1. Because kStudy pairs course 1 with year 1 and course
// 2 with year 2, each line's year equals its course. The group name, the combined speciality name
// and the come_date type are the same on both lines.
void TestViews::contractLines() {
    QFETCH(QString, script);
    QFETCH(int, rate);
    EmbeddedDb db(QString::fromUtf8(kStudy) + script);
    const db::ResultSet lines = db.connection().query(
        QStringLiteral("SELECT * FROM Payment1V WHERE id_student=:@id_student AND "
                       "id_ZUR_user=:@id_ZUR_user ORDER BY id_rate"),
        {{QStringLiteral("id_student"), 1}, {QStringLiteral("id_ZUR_user"), 1}});
    QCOMPARE(lines.rows.size(), 2);
    const int row = rate - 1;
    QTEST(lines.value(row, QStringLiteral("p106")).toDouble(), "p106");
    QTEST(lines.value(row, QStringLiteral("sum_opl")).toDouble(), "paid");
    QTEST(lines.value(row, QStringLiteral("ost_sum")).toDouble(), "rest");
    QTEST(lines.value(row, QStringLiteral("isPrivelag")).toInt(), "privilege");
    QCOMPARE(lines.value(row, QStringLiteral("id_a_year")).toInt(), rate);
    QCOMPARE(lines.value(row, QStringLiteral("p20")).toString(), QStringLiteral("ЭК-25-1"));
    QCOMPARE(lines.value(row, QStringLiteral("p25_2")).toString(),
             QStringLiteral("Экономика (очная)"));
    QCOMPARE(lines.value(row, QStringLiteral("come_date")).typeId(), QMetaType::QDateTime);
}

// User 3 works at desk 2, which KasFak ties only to faculty 2, so none of faculty 1's lines reach
// that user.
void TestViews::contractLinesBelongToTheDesksOfTheFaculty() {
    EmbeddedDb db{QString::fromUtf8(kStudy)};
    QCOMPARE(
        db.scalar(QStringLiteral("SELECT count(*) FROM Payment1V WHERE id_ZUR_user = 3")).toInt(),
        0);
    // The desk's tuition check (by course and group, any user) sees the line once.
    QCOMPARE(db.connection()
                 .query(QStringLiteral("SELECT TOP 1 p106, sum_opl FROM Payment1V WHERE "
                                       "id_student=1 AND id_rate = 2 and id_group = 1"))
                 .rows[0][0]
                 .toDouble(),
             12000.0);
}

// Student 1 leaves the course-2 movement in group 1 (id_leave 2), joins group 2 for course 1, and
// pays 4000 for course 2 in year 2. The left line stays, between the 2025 line and the new one.
// Group 1 course 2 keeps its 12000 price and the 4000 paid, and group 2 course 1 shows its own
// price 11000 with nothing paid. Integer columns come back as qlonglong, hence 2LL.
void TestViews::leftGroupKeepsItsLine() {
    EmbeddedDb db(QString::fromUtf8(kStudy) +
                  "UPDATE movement_t SET id_leave = 2 WHERE id_movement = 2;"
                  "INSERT INTO movement_t (id_student, id_group, id_rate, come_date) VALUES "
                  "(1, 2, 1, '2026-10-01 09:00:00');" +
                  payment(1, 4000, 1, 2, 2));
    const db::ResultSet lines = db.connection().query(
        QStringLiteral("SELECT p20, id_rate, p106, sum_opl FROM Payment1V WHERE id_student = 1 "
                       "AND id_ZUR_user = 1 ORDER BY come_date"));
    QCOMPARE(lines.rows.size(), 3);
    QCOMPARE(lines.rows[1], (QVector<QVariant>{QStringLiteral("ЭК-25-1"), 2LL, 12000.0, 4000.0}));
    QCOMPARE(lines.rows[2], (QVector<QVariant>{QStringLiteral("ЭК-25-2"), 1LL, 11000.0, 0.0}));
    QCOMPARE(db.scalar(QStringLiteral(
                 "SELECT DISTINCT id_group FROM movement_t where id_leave > 1 AND id_student = 1")),
             QVariant(1LL));
}

// Payment 2 has purpose 2 and carries p104_1, and the view shows that text as its p104, while
// payment 1 shows its number 1. The statement names the tables with three-part names in two letter
// cases. The left join sums transfers per payment, so payment 1 has 1000 and payment 2, with none,
// has null. Rows come in date order, which here is id order.
void TestViews::paymentsWithTheirNames() {
    EmbeddedDb db(QString::fromUtf8(kStudy) + payment(1, 4000, 1, 1, 1) + payment(2, 500, 2, 1, 1) +
                  "UPDATE Payment SET p104_1 = 'Т-77' WHERE id_payment = 2;" +
                  transfer("PaymentTransfer", 1, 1000, 2, 2));
    const db::ResultSet payments = db.connection().query(
        QStringLiteral("SELECT zur.dbo.Payment2V.*, SumP102 FROM zur.dbo.Payment2V     left outer "
                       "join (   SELECT id_payment ,SUM(p102NewSpec)as SumP102 FROM "
                       "ZUR.dbo.PaymentTransfer Group by id_payment   ) as PayTransf on "
                       "PayTransf.id_payment=Payment2V.id_payment WHERE id_student=:@id_student "
                       "AND id_ZUR_user=:@id_ZUR_user ORDER BY p103"),
        {{QStringLiteral("id_student"), 1}, {QStringLiteral("id_ZUR_user"), 1}});
    QCOMPARE(payments.rows.size(), 2);
    QCOMPARE(payments.value(0, QStringLiteral("p104")).toString(), QStringLiteral("1"));
    QCOMPARE(payments.value(1, QStringLiteral("p104")).toString(), QStringLiteral("Т-77"));
    QCOMPARE(payments.value(0, QStringLiteral("uslugi")).toString(),
             QStringLiteral("Оплата за обучение"));
    QCOMPARE(payments.value(0, QStringLiteral("p105")).toString(), QStringLiteral("Наличными"));
    QCOMPARE(payments.value(0, QStringLiteral("p32")).toString(), QStringLiteral("2025-2026"));
    QCOMPARE(payments.value(0, QStringLiteral("SumP102")).toDouble(), 1000.0);
    QVERIFY(payments.value(1, QStringLiteral("SumP102")).isNull());
}

// Payment3V lists the expense with its number 4 and the name of purpose 2. The virtual transfer
// row is compared from its third column on, which skips the student and the row's own key. The
// remaining columns are the target year and course names, the group name, 1 for payment 1, the
// source amount 13000, the date as day.month.year text, the moved 3000 and the combined speciality
// name.
void TestViews::expensesAndVirtualTransfers() {
    EmbeddedDb db(QString::fromUtf8(kStudy) + payment(1, 13000, 1, 1, 1) +
                  transfer("PaymentTransfer_Virtual", 1, 3000, 2, 2) +
                  "INSERT INTO Expense (id_kassa, id_student, p102, p103, p104, id_v_opl, "
                  "id_uslug, id_a_year, id_speciality) VALUES "
                  "(1, 1, 1500, '2025-12-01 10:00:00', 4, 1, 2, 1, 1);");
    const db::ResultSet expenses = db.connection().query(
        QStringLiteral("SELECT * FROM Payment3V WHERE id_student=:@id_student"),
        {{QStringLiteral("id_student"), 1}});
    QCOMPARE(expenses.rows.size(), 1);
    QCOMPARE(expenses.value(0, QStringLiteral("p104")).toString(), QStringLiteral("4"));
    QCOMPARE(expenses.value(0, QStringLiteral("uslugi")).toString(), QStringLiteral("Общежитие"));
    const db::ResultSet moved = db.connection().query(QStringLiteral(
        "SELECT  id_student, id_PaymentTransferVirtual, Year, rate, groups, orders, SummaFrom, "
        "Dates, SUMMA, speciality FROM V_PaymentTransferVirtual WHERE id_student =1 ORDER BY "
        "Year, rate"));
    QCOMPARE(moved.rows.size(), 1);
    QCOMPARE(
        moved.rows[0].mid(2),
        (QVector<QVariant>{QStringLiteral("2026-2027"), QStringLiteral("2 курс"),
                           QStringLiteral("ЭК-25-1"), 1LL, 13000.0, QStringLiteral("20.11.2025"),
                           3000.0, QStringLiteral("Экономика (очная)")}));
}

// Each statement filters Lookup_S_FIO_Payment on one name column and a desk, and found is the
// expected row count. The letter-case rows expect LIKE to ignore case in Cyrillic text. At desk 2,
// '%%' matches every name yet still finds none, since faculty 1 is served by desk 1 only.
void TestViews::lookupLists_data() {
    QTest::addColumn<QString>("statement");
    QTest::addColumn<int>("found");
    QTest::newRow("surname, other letter case")
        << "SELECT DISTINCT * FROM Lookup_S_FIO_Payment  WHERE p1 like '%иванова%' AND id_kassa = "
           "1 ORDER BY s"
        << 1;
    QTest::newRow("earlier surname") << "SELECT DISTINCT * FROM Lookup_S_FIO_Payment  WHERE "
                                        "first_p1 like '%СМИРН%' AND id_kassa = 1 ORDER BY s"
                                     << 1;
    QTest::newRow("other desk") << "SELECT DISTINCT * FROM Lookup_S_FIO_Payment  WHERE p1 like "
                                   "'%%' AND id_kassa = 2 ORDER BY s"
                                << 0;
    QTest::newRow("full name") << "SELECT DISTINCT * FROM Lookup_S_FIO_Payment  WHERE s_fio like "
                                  "'%анна петровна%' AND id_kassa = 1 ORDER BY s"
                               << 1;
}

// Name columns are checked only when a row was found: SS_FIO joins the name parts p1, p2 and p3
// with spaces, and s_fio adds idid in brackets.
void TestViews::lookupLists() {
    QFETCH(QString, statement);
    EmbeddedDb db{QString::fromUtf8(kStudy)};
    const db::ResultSet found = db.connection().query(statement);
    QTEST(int(found.rows.size()), "found");
    if (!found.rows.isEmpty()) {
        QCOMPARE(found.value(0, QStringLiteral("SS_FIO")).toString(),
                 QStringLiteral("Иванова Анна Петровна"));
        QCOMPARE(found.value(0, QStringLiteral("s_fio")).toString(),
                 QStringLiteral("Иванова Анна Петровна [25001]"));
    }
}

// The specialities' shown names after each kind of change to a speciality, its name or its form
// of study, in the order of the names' index.
void TestViews::specialityNameFollowsItsParts_data() {
    // Each row gives a change run after speciality 2 is added, and the expected names joined by
    // '|'.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("shown");
    QTest::newRow("as made") << ""
                             << "Право (заочная)|Экономика (очная)";
    // Renaming a part shows at once in the combined name and moves it in the sort order.
    QTest::newRow("speciality renamed")
        << "UPDATE special SET [p25-2] = 'Аудит' WHERE id_special = 1"
        << "Аудит (очная)|Право (заочная)";
    QTest::newRow("form renamed") << "UPDATE f_educ SET p108 = 'вечерняя' WHERE id_f_educ = 2"
                                  << "Право (вечерняя)|Экономика (очная)";
    QTest::newRow("other speciality")
        << "UPDATE com_sfe SET id_special = 2, id_f_educ = 1 WHERE id_speciality = 1"
        << "Право (заочная)|Право (очная)";
    // The com_sfe row is inserted before its special row, yet its name appears once the special
    // row exists.
    QTest::newRow("offered before its name exists")
        << "INSERT INTO com_sfe VALUES (3, 3, 1, 1, 1, 4); INSERT INTO special VALUES (3, "
           "'Менеджмент')"
        << "Менеджмент (очная)|Право (заочная)|Экономика (очная)";
    // A speciality whose name row is gone drops out rather than showing an empty name.
    QTest::newRow("name missing") << "DELETE FROM special WHERE id_special = 2"
                                  << "Экономика (очная)";
    QTest::newRow("no longer offered") << "DELETE FROM com_sfe WHERE id_speciality = 1"
                                       << "Право (заочная)";
    // Changing the key of com_sfe row 2 leaves its name in place.
    QTest::newRow("key changed") << "UPDATE com_sfe SET id_speciality = 7 WHERE id_speciality = 2"
                                 << "Право (заочная)|Экономика (очная)";
}

// Adds speciality 2 ('Право', form 2 'заочная') beside kStudy's speciality 1, runs the row's
// change only when there is one, then reads all shown names sorted. The final count finds
// specialityRR rows whose name differs from the special name, ' (', the form name and ')'. Rows
// whose parts are missing do not join and are not counted.
void TestViews::specialityNameFollowsItsParts() {
    QFETCH(QString, change);
    EmbeddedDb db{QString::fromUtf8(kStudy)};
    db.run(
        QStringLiteral("INSERT INTO special VALUES (2, 'Право'); INSERT INTO f_educ VALUES (2, "
                       "'заочная'); INSERT INTO com_sfe VALUES (2, 2, 2, 1, 1, 4);"));
    if (!change.isEmpty()) {
        db.run(change);
    }
    QStringList shown;
    for (const QVector<QVariant>& row :
         db.connection()
             .query(QStringLiteral("SELECT p25_2 FROM specialityRR ORDER BY p25_2"))
             .rows) {
        shown.append(row[0].toString());
    }
    QTEST(shown.join(u'|'), "shown");
    // The same text as the parts give.
    QCOMPARE(db.scalar(QStringLiteral(
                 "SELECT COUNT(*) FROM specialityRR r JOIN special sp ON sp.id_special = "
                 "r.id_special JOIN f_educ fe ON fe.id_f_educ = r.id_f_educ WHERE r.p25_2 <> "
                 "sp.[p25-2] + ' (' + fe.p108 + ')'")),
             QVariant(0));
}

// Runs every slot of TestViews with a QCoreApplication and no GUI, and the moc include supplies
// the meta-object code for the class defined in this file.
QTEST_GUILESS_MAIN(TestViews)
#include "tst_views.moc"
