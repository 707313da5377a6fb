// The procedures of the embedded database: login, order numbering, enrolment, faculties.

#include "platform/text/cp1251.h"
#include "tests/embedded/fixture.h"

#include <QDateTime>
#include <QtTest>
#include <future>
#include <thread>

using namespace zur;
using embedded::test::EmbeddedDb;
using embedded::test::hashOf;

namespace {

// Current local time minus the given days, formatted the way the fixture's DATETIME columns are
// stored.
QString daysAgo(int days) {
    return QDateTime::currentDateTime().addDays(-days).toString(u"yyyy-MM-dd hh:mm:ss");
}

// Desk 1 serves faculties 1 and 2, desk 2 faculty 3. Users 1 and 2 work at desk 1, user 3 at
// desk 2, user 4 is hidden.
QString organisation() {
    // The %1 and %2 placeholders receive the password hashes, and %3 gives every user a password
    // dated today.
    return QStringLiteral(
               "INSERT INTO faculty VALUES (1, 'Экономический', 'Экономический факультет', 1, 0),"
               " (2, 'Юридический', 'Юридический факультет', 1, 1), (3, 'ИТ', 'Факультет ИТ', 1, "
               "0);"
               "INSERT INTO KasFak VALUES (1, 2), (1, 1), (2, 3);"
               "INSERT INTO VuzDefaults (id_vuz_defaults, id_field) VALUES (50, 8), (51, 90);"
               "INSERT INTO ZUR_User (id_ZUR_user, ZUR_login, id_kassa, visible, password, "
               "password_date) VALUES (1, 'kassir', 1, 1, '%1', '%3'), "
               "(2, 'starshiy', 1, 1, '%2', '%3'), (3, 'ivanova', 2, 1, '%1', '%3'), "
               "(4, 'old', 1, 0, '%1', '%3');")
        .arg(hashOf(QStringLiteral("kassir1")), hashOf(QStringLiteral("starshiy1")), daysAgo(0));
}

// The third argument is NULL when no new password is given, or the quoted hash of the new one. The
// last argument is that argument's text length, so NULL gives '4'.
QString getUserCall(const QString& login, const QString& password,
                    const QString& newPassword = {}) {
    const QString third =
        newPassword.isEmpty() ? QStringLiteral("NULL") : u'\'' + hashOf(newPassword) + u'\'';
    return QStringLiteral(
               "EXEC GET_USER '%1','%2',%3, 'ZUR 10', '10.0.0.7', 'KASSA-2', "
               "'%1','0','%4'")
        .arg(login, hashOf(password), third, QString::number(third.size()));
}

// Turns the text into CP1251 bytes, adds 1 to each byte and decodes it back. The test uses this to
// read column 0 of a successful login as plain text.
QString unshift(const QString& text) {
    QByteArray bytes = text::toCp1251(text);
    for (char& byte : bytes) {
        byte = char(quint8(byte) + 1);
    }
    return text::fromCp1251(bytes);
}

}  // namespace

class TestProcedures : public QObject {
    Q_OBJECT

  private slots:
    void getUser_data();
    void getUser();
    void newPasswordReplacesTheOldOne();
    void fifthWrongPasswordLocksTheUser();
    void everyAttemptIsRecorded();
    void loginWaitsForAnotherDesksWrite_data();
    void loginWaitsForAnotherDesksWrite();

    void orderNumbers_data();
    void orderNumbers();
    void recentNumbers_data();
    void recentNumbers();
    void badDateIsRefused();
    void orderNumberTakenOncePerDeskDirectionAndYear_data();
    void orderNumberTakenOncePerDeskDirectionAndYear();

    void autoRecepted_data();
    void autoRecepted();

    void facultiesOfTheUsersCashDesk();
};

// Each row may run a setup statement first, then logs in; userId, state and message are the
// expected columns 2, 3 and 4.
void TestProcedures::getUser_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<int>("userId");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("message");

    const QString wrong = QStringLiteral("Неверный логин или пароль.");
    const QString locked =
        QStringLiteral("Пользователь заблокирован. Обратитесь к администратору.");
    // A password dated today gives state 90, the lifetime stored under VuzDefaults id 51 minus its
    // age in days.
    QTest::newRow("fresh password") << ""
                                    << "kassir"
                                    << "kassir1"
                                    << "" << 1 << 90 << "";
    // The login matches regardless of case; column 0 still decodes to the stored "kassir".
    QTest::newRow("login in other letter case") << ""
                                                << "KASSIR"
                                                << "kassir1"
                                                << "" << 1 << 90 << "";
    // A wrong password still returns the user's id, 1, together with the error message.
    QTest::newRow("wrong password") << ""
                                    << "kassir"
                                    << "kassir2"
                                    << "" << 1 << 0 << wrong;
    QTest::newRow("password of another user") << ""
                                              << "kassir"
                                              << "starshiy1"
                                              << "" << 1 << 0 << wrong;
    // An unknown login gives user id 0 and the same message as a wrong password.
    QTest::newRow("unknown login") << ""
                                   << "nobody"
                                   << "kassir1"
                                   << "" << 0 << 0 << wrong;
    // A user with visible = 0 is treated like an unknown login.
    QTest::newRow("hidden user") << ""
                                 << "old"
                                 << "kassir1"
                                 << "" << 0 << 0 << wrong;
    // A locked user is refused even with the right password.
    QTest::newRow("locked user, right password")
        << "UPDATE ZUR_User SET locked = 1 WHERE id_ZUR_user = 1"
        << "kassir"
        << "kassir1"
        << "" << 1 << 0 << locked;
    // must_change, a missing password date and an expired password all give state -1 without a
    // message.
    QTest::newRow("must change") << "UPDATE ZUR_User SET must_change = 1 WHERE id_ZUR_user = 1"
                                 << "kassir"
                                 << "kassir1"
                                 << "" << 1 << -1 << "";
    QTest::newRow("no password date")
        << "UPDATE ZUR_User SET password_date = NULL WHERE id_ZUR_user = 1"
        << "kassir"
        << "kassir1"
        << "" << 1 << -1 << "";
    // 90 - 75 = 15 days left.
    QTest::newRow("password 75 days old")
        << QStringLiteral("UPDATE ZUR_User SET password_date = '%1' WHERE id_ZUR_user = 1")
               .arg(daysAgo(75))
        << "kassir"
        << "kassir1"
        << "" << 1 << 15 << "";
    QTest::newRow("password past its lifetime")
        << QStringLiteral("UPDATE ZUR_User SET password_date = '%1' WHERE id_ZUR_user = 1")
               .arg(daysAgo(200))
        << "kassir"
        << "kassir1"
        << "" << 1 << -1 << "";
    // With the lifetime setting lowered to 30, a password dated today gives state 30.
    QTest::newRow("shorter lifetime setting")
        << "UPDATE VuzDefaults SET id_field = 30 WHERE id_vuz_defaults = 51"
        << "kassir"
        << "kassir1"
        << "" << 1 << 30 << "";
    // Giving a new password under must_change accepts it and returns a full 90 days.
    QTest::newRow("new password after a forced change")
        << "UPDATE ZUR_User SET must_change = 1 WHERE id_ZUR_user = 1"
        << "kassir"
        << "kassir1"
        << "novyi_parol" << 1 << 90 << "";
    // A new password equal to the old one is refused with its own message.
    QTest::newRow("new password equal to the old one")
        << ""
        << "kassir"
        << "kassir1"
        << "kassir1" << 1 << 0 << "Новый пароль должен отличаться от старого.";
    // A new password is not taken when the old one is wrong.
    QTest::newRow("new password with a wrong old one") << ""
                                                       << "kassir"
                                                       << "kassir9"
                                                       << "novyi_parol" << 1 << 0 << wrong;
}

void TestProcedures::getUser() {
    QFETCH(QString, setup);
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, newPassword);
    // Each row builds a fresh database, so setups and failed-attempt counts do not carry over
    // between rows.
    EmbeddedDb db(organisation());
    if (!setup.isEmpty()) {
        db.run(setup);
    }
    const db::ResultSet result = db.connection().query(getUserCall(login, password, newPassword));
    // Every answer, success or failure, has six columns and exactly one row.
    QCOMPARE(result.columns.size(), 6);
    QCOMPARE(result.rows.size(), 1);
    const QVector<QVariant>& row = result.rows.first();
    QTEST(row[2].toInt(), "userId");
    QTEST(row[4].toString(), "message");
    // Column 5 is 8 in every row.
    QCOMPARE(row[5].toInt(), 8);
    // On success, column 3 must match and column 1 must be non-empty; on failure, column 0 must be
    // empty.
    if (row[4].toString().isEmpty()) {
        QTEST(row[3].toInt(), "state");
        QCOMPARE(unshift(row[0].toString()), QStringLiteral("kassir"));
        QVERIFY(!row[1].toString().isEmpty());
    } else {
        QVERIFY(row[0].toString().isEmpty());
    }
}

void TestProcedures::newPasswordReplacesTheOldOne() {
    EmbeddedDb db(organisation());
    // Logs in with the old password and sets the new one in the same call.
    db.connection().query(getUserCall(QStringLiteral("kassir"), QStringLiteral("kassir1"),
                                      QStringLiteral("novyi_parol")));
    const auto messageFor = [&](const QString& password) {
        return db.connection().query(getUserCall(QStringLiteral("kassir"), password)).rows[0][4];
    };
    // An empty message means the new password is accepted; the old one now gets a message.
    QCOMPARE(messageFor(QStringLiteral("novyi_parol")).toString(), QString());
    QVERIFY(!messageFor(QStringLiteral("kassir1")).toString().isEmpty());
}

void TestProcedures::fifthWrongPasswordLocksTheUser() {
    EmbeddedDb db(organisation());
    // Four wrong passwords are not enough to lock the user.
    for (int attempt = 1; attempt <= 4; ++attempt) {
        db.connection().query(getUserCall(QStringLiteral("kassir"), QStringLiteral("wrong")));
    }
    // Four failures, then the right password: accepted, and the count starts again.
    QCOMPARE(db.connection()
                 .query(getUserCall(QStringLiteral("kassir"), QStringLiteral("kassir1")))
                 .rows[0][4]
                 .toString(),
             QString());
    // Five wrong passwords in a row set locked = 1, and the right password is then refused with
    // the lock message.
    for (int attempt = 1; attempt <= 5; ++attempt) {
        db.connection().query(getUserCall(QStringLiteral("kassir"), QStringLiteral("wrong")));
    }
    QCOMPARE(db.scalar(QStringLiteral("SELECT locked FROM ZUR_User WHERE id_ZUR_user = 1")).toInt(),
             1);
    QVERIFY(db.connection()
                .query(getUserCall(QStringLiteral("kassir"), QStringLiteral("kassir1")))
                .rows[0][4]
                .toString()
                .contains(QStringLiteral("заблокирован")));
}

void TestProcedures::everyAttemptIsRecorded() {
    EmbeddedDb db(organisation());
    // One accepted and one refused attempt must leave exactly two log rows, in call order.
    db.connection().query(getUserCall(QStringLiteral("kassir"), QStringLiteral("kassir1")));
    db.connection().query(getUserCall(QStringLiteral("nobody"), QStringLiteral("x")));
    const db::ResultSet log = db.connection().query(QStringLiteral(
        "SELECT ZUR_login, id_ZUR_user, program, ip, comp, result FROM ZUR_Login_Log "
        "ORDER BY id_login_log"));
    QCOMPARE(log.rows.size(), 2);
    QCOMPARE(log.rows[0], (QVector<QVariant>{QStringLiteral("kassir"), 1LL,
                                             QStringLiteral("ZUR 10"), QStringLiteral("10.0.0.7"),
                                             QStringLiteral("KASSA-2"), QStringLiteral("вход")}));
    // An unknown login is logged with a NULL user id and the refusal message as its result.
    QVERIFY(log.rows[1][1].isNull());
    QCOMPARE(log.rows[1][5].toString(), QStringLiteral("Неверный логин или пароль."));
}

namespace {

// Desk 1: income numbers up to 12 in 2025 and 3 in 2026, expenses up to 7 in 2026; desk 2:
// income 40 in 2026. Additional numbers on a few rows.
QString numbered() {
    return organisation() +
           "INSERT INTO Payment (id_kassa, p103, p104, p104_1) VALUES "
           "(1, '2025-03-01 10:00:00', 11, NULL), (1, '2025-12-31 23:59:00', 12, 'Т-5'),"
           "(1, '2026-01-02 09:00:00', 1, 'Т-7'), (1, '2026-01-03 09:00:00', 2, ''),"
           "(1, '2026-01-05 09:00:00', 3, 'Т-8'), (1, '2026-01-04 09:00:00', 9, 'Т-9'),"
           "(2, '2026-02-01 09:00:00', 40, 'Б-1');"
           "INSERT INTO Expense (id_kassa, p103, p104) VALUES "
           "(1, '2026-01-10 12:00:00', 7), (1, '2025-05-10 12:00:00', 30);";
}

// Collects the first column of every row as text.
QStringList column(const db::ResultSet& result) {
    QStringList values;
    for (const QVector<QVariant>& row : result.rows) {
        values.append(row[0].toString());
    }
    return values;
}

}  // namespace

void TestProcedures::loginWaitsForAnotherDesksWrite_data() {
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<bool>("answered");
    // A lock held for 700 ms is released in time and the login goes through; one held for 6500 ms
    // makes it fail with Busy.
    QTest::newRow("released within the wait") << 700 << true;
    QTest::newRow("held beyond the wait") << 6500 << false;
}

void TestProcedures::loginWaitsForAnotherDesksWrite() {
    QFETCH(int, holdMs);
    QFETCH(bool, answered);
    EmbeddedDb db(organisation());
    const QString path = db.path();
    std::promise<void> holding;
    // A second connection plays another desk. It starts a transaction and makes a no-op UPDATE,
    // which takes the write lock and keeps it for holdMs before committing.
    std::thread otherDesk([path, holdMs, &holding] {
        db::Connection desk;
        desk.setConnectionString(QStringLiteral("Data Source=sqlite:") + path);
        desk.open();
        desk.beginTransaction();
        desk.runNativeScript(QStringLiteral("UPDATE ZUR_User SET visible = visible"));
        // Signals only after the UPDATE, so the main thread calls GET_USER while the lock is
        // surely held.
        holding.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
        desk.commit();
    });
    holding.get_future().wait();
    db::Connection desk;
    desk.setConnectionString(QStringLiteral("Data Source=sqlite:") + path);
    desk.open();
    // The attempt counter is read and written under one write lock: the call waits.
    try {
        // A wrong password makes GET_USER write the failed-attempt counter, so it has to wait for
        // the other desk's lock.
        desk.query(getUserCall(QStringLiteral("kassir"), QStringLiteral("wrong")));
        QVERIFY(answered);
        // Once the lock is released, the waiting call counts exactly one failure.
        QCOMPARE(
            db.scalar(QStringLiteral("SELECT failed_logins FROM ZUR_User WHERE id_ZUR_user = 1"))
                .toInt(),
            1);
    } catch (const db::DbError& error) {
        QVERIFY2(!answered, qPrintable(error.message()));
        // A call that gives up must report the Busy fault, not some other error.
        QCOMPARE(int(error.fault()), int(db::Fault::Busy));
    }
    // Joined in both branches, after the other desk has committed.
    otherDesk.join();
}

void TestProcedures::orderNumberTakenOncePerDeskDirectionAndYear_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("stored");
    // Number 9 is already used by desk 1 for income in 2026, so the insert breaks the uniqueness
    // rule.
    QTest::newRow("same desk, year and number")
        << "Payment (id_kassa, p103, p104) VALUES (1, '2026-06-01 10:00:00', 9)" << false;
    // The same number in another year, at another desk, or as an expense is stored.
    QTest::newRow("another year") << "Payment (id_kassa, p103, p104) VALUES (1, "
                                     "'2027-01-01 10:00:00', 9)"
                                  << true;
    QTest::newRow("another desk")
        << "Payment (id_kassa, p103, p104) VALUES (3, '2026-06-01 10:00:00', 9)" << true;
    QTest::newRow("an expense") << "Expense (id_kassa, p103, p104) VALUES (1, "
                                   "'2026-06-01 10:00:00', 9)"
                                << true;
    // Expense number 7 is already used at desk 1 in 2026.
    QTest::newRow("expense number taken")
        << "Expense (id_kassa, p103, p104) VALUES (1, '2026-12-01 10:00:00', 7)" << false;
    // The fixture already has a 2026 desk-1 payment without a number, and a second NULL number is
    // still stored.
    QTest::newRow("no number") << "Payment (id_kassa, p103, p104) VALUES (1, "
                                  "'2026-06-01 10:00:00', NULL)"
                               << true;
}

void TestProcedures::orderNumberTakenOncePerDeskDirectionAndYear() {
    QFETCH(QString, row);
    QFETCH(bool, stored);
    EmbeddedDb db(numbered() +
                  "INSERT INTO Payment (id_kassa, p103) VALUES (1, "
                  "'2026-01-01 08:00:00');");
    try {
        db.connection().execute(QStringLiteral("INSERT INTO ") + row);
        QVERIFY(stored);
    } catch (const db::DbError& error) {
        QVERIFY2(!stored, qPrintable(error.message()));
        // A refused row must fail on the uniqueness rule, not for some other reason.
        QVERIFY2(error.message().contains(QStringLiteral("UNIQUE")), qPrintable(error.message()));
    }
}

void TestProcedures::orderNumbers_data() {
    QTest::addColumn<QString>("call");
    QTest::addColumn<QVariant>("highest");
    // Arguments are the date, a user id whose desk is used, 1 for income or 0 for expense, and a
    // fourth value that does not change the result in these rows. The answer is the highest number
    // of that desk, direction and year.
    QTest::newRow("income 2025") << "EXEC GetNum '15.06.2025', 1, 1, 1" << QVariant(12LL);
    QTest::newRow("income 2026") << "EXEC GetNum '01.02.2026', 1, 1, 2" << QVariant(9LL);
    // User 2 works at the same desk as user 1, so the answer is the same 9.
    QTest::newRow("same desk, other cashier")
        << "EXEC GetNum '01.02.2026', 2, 1, 5" << QVariant(9LL);
    QTest::newRow("expense 2026") << "EXEC GetNum '01.02.2026', 1, 0, 1" << QVariant(7LL);
    QTest::newRow("expense 2025") << "EXEC GetNum '01.02.2025', 1, 0, 1" << QVariant(30LL);
    // User 3 works at desk 2, whose only 2026 number is 40.
    QTest::newRow("other desk") << "EXEC GetNum '01.02.2026', 3, 1, 1" << QVariant(40LL);
    // A year without orders, or a user with no desk, gives one row holding NULL.
    QTest::newRow("year without orders") << "EXEC GetNum '01.02.2024', 1, 1, 1" << QVariant();
    QTest::newRow("user without a desk") << "EXEC GetNum '01.02.2026', 99, 1, 1" << QVariant();
    // An ISO timestamp is accepted as well as dd.MM.yyyy.
    QTest::newRow("ISO date") << "EXEC GetNum '2025-06-15 10:00:00', 1, 1, 1" << QVariant(12LL);
}

void TestProcedures::orderNumbers() {
    QFETCH(QString, call);
    QFETCH(QVariant, highest);
    EmbeddedDb db(numbered());
    const db::ResultSet result = db.connection().query(call);
    QCOMPARE(result.rows.size(), 1);
    QCOMPARE(result.rows[0][0], highest);
}

void TestProcedures::recentNumbers_data() {
    QTest::addColumn<QString>("call");
    QTest::addColumn<QStringList>("numbers");
    // The last argument 1 gives the three highest main numbers in ascending order; number 1 falls
    // outside the three.
    QTest::newRow("numbers 2026") << "EXEC GetThreeNums '01.02.2026', 1, 1, 1"
                                  << QStringList{"2", "3", "9"};
    // The last argument 0 lists additional numbers, leaving out the empty one. By date Т-9 comes
    // before Т-8, so the order shown is not by date.
    QTest::newRow("additional 2026, latest last")
        << "EXEC GetThreeNums '01.02.2026', 2, 1, 0" << QStringList{"Т-7", "Т-8", "Т-9"};
    // A year with fewer than three numbers returns only those it has.
    QTest::newRow("numbers 2025") << "EXEC GetThreeNums '01.02.2025', 1, 1, 1"
                                  << QStringList{"11", "12"};
    QTest::newRow("additional 2025")
        << "EXEC GetThreeNums '01.02.2025', 1, 1, 0" << QStringList{"Т-5"};
    QTest::newRow("expense numbers")
        << "EXEC GetThreeNums '01.02.2026', 1, 0, 1" << QStringList{"7"};
    // Desk 1's expenses carry no additional numbers, so the result is empty.
    QTest::newRow("expense additional")
        << "EXEC GetThreeNums '01.02.2026', 1, 0, 0" << QStringList{};
}

void TestProcedures::recentNumbers() {
    QFETCH(QString, call);
    EmbeddedDb db(numbered());
    const db::ResultSet result = db.connection().query(call);
    // The column is named p104 even when it lists additional numbers.
    QCOMPARE(result.columns.value(0).name, QStringLiteral("p104"));
    QTEST(column(result), "numbers");
}

void TestProcedures::badDateIsRefused() {
    EmbeddedDb db(numbered());
    // A month of 13 and an empty argument are both refused with DbError rather than read as NULL.
    QVERIFY_THROWS_EXCEPTION(
        db::DbError, db.connection().query(QStringLiteral("EXEC GetNum '31.13.2026', 1, 1, 1")));
    QVERIFY_THROWS_EXCEPTION(
        db::DbError, db.connection().query(QStringLiteral("EXEC GetNum '01.02.2026', 1, , 1")));
}

namespace {

// Speciality 4 offers groups "ЮР-2" (id 8) and "ЮР-1" (id 9) for the first course of year 7;
// applicant 1 has paid, 2 has not, 3 took the documents back, 4 is already a student, 5 applied
// for speciality 5 which has no group.
QString applicants() {
    return organisation() +
           "INSERT INTO Groups_payment (id_group, id_rate, id_a_year, id_speciality, p20, price) "
           "VALUES (8, 1, 7, 4, 'ЮР-2', 30000), (9, 1, 7, 4, 'ЮР-1', 30000),"
           " (9, 2, 8, 4, 'ЮР-1', 32000);"
           "INSERT INTO Abiturient (id_student, p1, p2, p3, idid, BirthDate, NumberPas, isStudent)"
           " VALUES (1, 'Алиев', 'Тимур', 'Русланович', 'А-1', '2008-04-11 00:00:00', '5001', 0),"
           " (2, 'Бекова', 'Айпери', NULL, 'А-2', NULL, NULL, 0),"
           " (3, 'Ким', 'Вика', NULL, 'А-3', NULL, NULL, 0),"
           " (4, 'Орлов', 'Эмир', NULL, 'А-4', NULL, NULL, 1),"
           " (5, 'Усенов', 'Улан', NULL, 'А-5', NULL, NULL, 0);"
           "INSERT INTO ReceptInfo (IDStudent, Faculties, Speciality, pay, Takebackdocs) VALUES "
           "(1, 2, 4, 1, 0), (2, 2, 4, 0, 0), (3, 2, 4, 1, 1), (4, 2, 4, 1, 0), (5, 3, 5, 1, 0);";
}

}  // namespace

void TestProcedures::autoRecepted_data() {
    QTest::addColumn<int>("applicant");
    QTest::addColumn<int>("speciality");
    QTest::addColumn<bool>("enrolled");
    // Only applicant 1 meets every condition: paid, documents not taken back, not yet a student,
    // and a group offered for the speciality.
    QTest::newRow("paid") << 1 << 4 << true;
    QTest::newRow("not paid") << 2 << 4 << false;
    QTest::newRow("took the documents back") << 3 << 4 << false;
    QTest::newRow("already a student") << 4 << 4 << false;
    QTest::newRow("no group offered") << 5 << 5 << false;
}

void TestProcedures::autoRecepted() {
    QFETCH(int, applicant);
    QFETCH(int, speciality);
    QFETCH(bool, enrolled);
    EmbeddedDb db(applicants());
    // Kept so that a refused enrolment can be shown to leave isStudent as it was.
    const QVariant wasStudent = db.scalar(
        QStringLiteral("SELECT isStudent FROM Abiturient WHERE id_student = %1").arg(applicant));
    db.connection().execute(QStringLiteral("EXEC  DoAutoRecepted  @id_abiturient = %1,"
                                           "@id_speciality = %2,@id_rate = 1,@id_a_year = 7")
                                .arg(applicant)
                                .arg(speciality));
    // A successful call adds one Student row and sets the applicant's isStudent to 1.
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Student")).toInt(), enrolled ? 1 : 0);
    QCOMPARE(db.scalar(QStringLiteral("SELECT isStudent FROM Abiturient WHERE id_student = %1")
                           .arg(applicant)),
             enrolled ? QVariant(1LL) : wasStudent);
    if (!enrolled) {
        // A refused call adds no movement_t row either.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM movement_t")).toInt(), 0);
        return;
    }
    // The join through id_new_student checks that the applicant is linked to the new student row.
    const db::ResultSet student = db.connection().query(QStringLiteral(
        "SELECT s.p1, s.p2, s.idid, s.NumberPas, m.id_group, m.id_rate, m.id_bk, a.id_new_student "
        "FROM Student s JOIN movement_t m ON m.id_student = s.id_student "
        "JOIN Abiturient a ON a.id_new_student = s.id_student"));
    QCOMPARE(student.rows.size(), 1);
    // The name, code and passport number are copied from the applicant. The group is 9 (ЮР-1), not
    // 8 (ЮР-2), which is the first of the two by name, not by id.
    QCOMPARE(student.rows[0].mid(0, 7),
             (QVector<QVariant>{QStringLiteral("Алиев"), QStringLiteral("Тимур"),
                                QStringLiteral("А-1"), QStringLiteral("5001"), 9LL, 1LL, 2LL}));
    // A second call enrols nobody twice.
    db.connection().execute(
        QStringLiteral("EXEC DoAutoRecepted @id_abiturient = 1, "
                       "@id_speciality = 4, @id_rate = 1, @id_a_year = 7"));
    // Calling again for applicant 1 leaves the count at one.
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Student")).toInt(), 1);
}

void TestProcedures::facultiesOfTheUsersCashDesk() {
    EmbeddedDb db(organisation());
    // User 2 works at desk 1, which serves faculties 1 and 2.
    const db::ResultSet desk1 =
        db.connection().query(QStringLiteral("EXEC GetFacultyFromKassaForUser 2"));
    // KasFak lists faculty 2 first, so the order here comes from the procedure, not from
    // insertion.
    QCOMPARE(column(desk1), (QStringList{"1", "2"}));  // by name: Экономический, Юридический
    QCOMPARE(desk1.value(1, QStringLiteral("p23-1")).toString(), QStringLiteral("Юридический"));
    QCOMPARE(desk1.value(1, QStringLiteral("p23-2")).toString(),
             QStringLiteral("Юридический факультет"));
    QCOMPARE(desk1.value(1, QStringLiteral("RS_opl")).toInt(), 1);
    // User 3's desk 2 serves one faculty, and user 99 has no desk and gets no rows.
    QCOMPARE(db.connection().query(QStringLiteral("EXEC GetFacultyFromKassaForUser 3")).rows.size(),
             1);
    QCOMPARE(
        db.connection().query(QStringLiteral("EXEC GetFacultyFromKassaForUser 99")).rows.size(), 0);
}

QTEST_GUILESS_MAIN(TestProcedures)
#include "tst_procedures.moc"
