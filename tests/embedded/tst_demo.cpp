// The demo database: both cashiers log in, every view answers, every statement the program
// sends runs on it.

#include "embedded/demo.h"
#include "embedded/procedures.h"
#include "platform/db/connection.h"
#include "platform/text/md5_hex.h"
#include "tests/platform/db/tsql/corpus.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace zur;

// Every test but sharesScaleWithTheSize uses the one demo file built in initTestCase and reads it
// through connection_.
class TestDemo : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cashiers_data();
    void cashiers();
    void views_data();
    void views();
    void existingFileIsKept();
    void corpusRuns();
    void sharesScaleWithTheSize_data();
    void sharesScaleWithTheSize();

  private:
    // Shortcut used by the tests that read the shared demo connection.
    db::ResultSet query(const QString& sql) { return connection_.query(sql); }

    QTemporaryDir dir_;
    db::Connection connection_;
};

void TestDemo::initTestCase() {
    // The procedures are registered before the demo is built and before any EXEC below runs.
    embedded::registerProcedures();
    const QString path = dir_.filePath(QStringLiteral("zur.db"));
    embedded::createDemo(path);
    connection_.setConnectionString(QStringLiteral("Data Source=sqlite:") + path);
    connection_.open();
}

void TestDemo::cashiers_data() {
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("canTerminal");
    // The third column is the canTerminal value the test expects on the user's ZUR_User row.
    QTest::newRow("kassir") << "kassir"
                            << "kassir1" << 0;
    QTest::newRow("starshiy") << "starshiy"
                              << "starshiy1" << 1;
}

void TestDemo::cashiers() {
    QFETCH(QString, login);
    QFETCH(QString, password);
    // The password is sent as its MD5 hex. The trailing '4' is the length of the NULL third
    // argument, the rule getUserCall in the procedures test also follows.
    const db::ResultSet answer =
        query(QStringLiteral("EXEC GET_USER '%1','%2',NULL, 'ZUR 10', '127.0.0.1', 'TEST', "
                             "'%1','0','4'")
                  .arg(login, text::md5_hex(password)));
    // An empty message in column 4 means the login was accepted. Column 3 must be at least 20 and
    // column 5 at most 8.
    QCOMPARE(answer.rows[0][4].toString(), QString());
    QVERIFY(answer.rows[0][3].toInt() >= 20);
    QVERIFY(answer.rows[0][5].toInt() <= 8);
    const db::ResultSet user = query(
        QStringLiteral(" SELECT  ZUR_login, canTerminal, id_kassa  FROM  dbo.ZUR_User  WHERE     "
                       "(ZUR_login = N'%1') AND (visible = 1) ")
            .arg(login));
    // QTEST compares the row with the "canTerminal" column of the current data row; both cashiers
    // work at desk 1.
    QTEST(user.rows[0][1].toInt(), "canTerminal");
    QCOMPARE(user.rows[0][2].toInt(), 1);
    // Column 2 of the login answer is the user id; that user's desk must serve at least two
    // faculties.
    QVERIFY(
        query(QStringLiteral("EXEC GetFacultyFromKassaForUser %1").arg(answer.rows[0][2].toInt()))
            .rows.size() >= 2);
}

void TestDemo::views_data() {
    QTest::addColumn<QString>("view");
    for (const char* view :
         {"Payment1V", "Payment2V", "Payment3V", "V_PaymentTransferVirtual", "Lookup_S_FIO_Payment",
          "Lookup_S_FIO_Abit", "Lookup_S_FIO_Slushatel", "s_fio", "t_fio", "ab_fio",
          "Abiturient_Info", "specialityRR", "Groups_payment"}) {
        QTest::newRow(view) << view;
    }
}

void TestDemo::views() {
    QFETCH(QString, view);
    // Each view is named with its three-part [ZUR].[dbo] name and must return at least one row.
    QVERIFY(!query(QStringLiteral("SELECT * FROM [ZUR].[dbo].[%1]").arg(view)).rows.isEmpty());
}

void TestDemo::existingFileIsKept() {
    const QString path = dir_.filePath(QStringLiteral("zur.db"));
    // The file was created by initTestCase. A second createDemo on the same path must throw and
    // leave its size unchanged.
    const qint64 size = QFileInfo(path).size();
    QVERIFY_THROWS_EXCEPTION(db::DbError, embedded::createDemo(path));
    QCOMPARE(QFileInfo(path).size(), size);
}

// Every statement shape of the program runs; each inside a transaction that is rolled back, so
// one statement's changes do not feed the next.
void TestDemo::corpusRuns() {
    QString error;
    const QVector<tsql::test::CorpusEntry> corpus =
        tsql::test::loadCorpus(tsql::test::corpusPath(), &error);
    QVERIFY2(!corpus.isEmpty(), qPrintable(error));
    QStringList failures;
    for (const tsql::test::CorpusEntry& entry : corpus) {
        // Entries that are expected to fail are skipped.
        if (entry.expect == tsql::test::CorpusEntry::Expect::Error) {
            continue;
        }
        db::Params params;
        // Every named parameter found in the statement is bound to 1, so statements that need
        // arguments can run.
        for (const QString& name : tsql::positionalize(entry.tsql).names) {
            params.append({name, 1});
        }
        // Created fresh on each pass, so it ends and rolls back before the next entry runs.
        db::Transaction transaction(connection_);
        try {
            // Failures are collected instead of stopping at the first, so one run reports every
            // failing entry.
            connection_.query(entry.tsql, params);
        } catch (const db::DbError& failure) {
            failures.append(entry.name + QStringLiteral(": ") + failure.message());
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void TestDemo::sharesScaleWithTheSize_data() {
    QTest::addColumn<double>("transferred");
    QTest::addColumn<double>("refunded");
    QTest::addColumn<double>("otherPayers");
    QTest::addColumn<double>("privileged");
    QTest::newRow("usual shares") << 2.0 << 5.0 << 10.0 << 3.0;
    QTest::newRow("other shares") << 10.0 << 1.0 << 30.0 << 20.0;
    QTest::newRow("none") << 0.0 << 0.0 << 0.0 << 0.0;
}

// A larger demo holds every kind of record in the asked shares (within a percentage point of
// sampling), and its order numbers stay unique per cash desk and calendar year.
void TestDemo::sharesScaleWithTheSize() {
    QFETCH(double, transferred);
    QFETCH(double, refunded);
    QFETCH(double, otherPayers);
    QFETCH(double, privileged);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.db"));
    // Builds a separate, larger demo in its own temporary directory with the four shares as
    // percentages; the shared demo is not touched.
    embedded::createDemo(path, 2000, 20000, {transferred, refunded, otherPayers, privileged});
    db::Connection db;
    db.setConnectionString(QStringLiteral("Data Source=sqlite:") + path);
    db.open();
    // Each helper query returns one number in row 0, column 0; percentOf divides two of them and
    // multiplies by 100.
    const auto number = [&](const QString& sql) { return db.query(sql).rows[0][0].toDouble(); };
    const auto percentOf = [&](const QString& part, const QString& whole) {
        return 100 * number(part) / number(whole);
    };
    // Beyond the fixed cases (the first ten students and their own records).
    const QString tuition = QStringLiteral(
        "SELECT count(*) FROM Payment WHERE id_student > 10 AND id_uslug = 1 AND id_payment <= "
        "20000");
    QVERIFY(qAbs(percentOf(QStringLiteral("SELECT count(*) FROM PaymentTransfer t JOIN Payment p "
                                          "ON p.id_payment = t.id_payment WHERE p.id_student > 10"),
                           tuition) -
                 transferred) < 1);
    QVERIFY(qAbs(percentOf(QStringLiteral("SELECT count(*) FROM Expense e JOIN Payment p ON "
                                          "p.id_payment = e.id_payment WHERE p.id_student > 10"),
                           tuition) -
                 refunded) < 1);
    // For other payers the base is the fixed 20000 passed to createDemo, so the count of
    // student-less payments is measured against it.
    QVERIFY(qAbs(percentOf(QStringLiteral("SELECT count(*) FROM Payment WHERE id_payment <= 20000 "
                                          "AND id_student IS NULL"),
                           QStringLiteral("SELECT 20000")) -
                 otherPayers) < 1);
    QVERIFY(qAbs(percentOf(QStringLiteral("SELECT count(*) FROM movement_t WHERE id_student > 10 "
                                          "AND priv_var IS NOT NULL"),
                           QStringLiteral("SELECT count(*) FROM movement_t")) -
                 privileged) < 1);
    // These counts are the same whatever size was asked for.
    QCOMPARE(number(QStringLiteral("SELECT count(*) FROM Abiturient")), 100.0);
    QCOMPARE(number(QStringLiteral("SELECT count(*) FROM movement_slushatel")), 40.0);
    QCOMPARE(number(QStringLiteral("SELECT count(*) FROM teacher")), 50.0);
    // Any desk, year and order number that occurs twice would give a group with count above 1, so
    // the count of such groups must be 0.
    for (const char* table : {"Payment", "Expense"}) {
        QCOMPARE(number(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM %1 GROUP BY id_kassa, "
                                       "YEAR(p103), p104 HAVING count(*) > 1)")
                            .arg(QLatin1String(table))),
                 0.0);
    }
}

// No GUI objects are created, so the test runs without a display.
QTEST_GUILESS_MAIN(TestDemo)
#include "tst_demo.moc"
