/*
 * Tests how passport details become one printable line and how the passport dialog shows and
 * returns that line. Every test reads the small fixture that initTestCase loads once into a
 * temporary SQLite file. `passport_line` is checked directly for each kind of recipient, and
 * `recipient_of_expense` for how it picks the kind and key. TForm18 is then driven like a user
 * would: shown, edited, confirmed, closed, or given a connection that fails. cleanup runs after
 * each test and checks that no window is left open, so every dialog must be gone by the end of its
 * test.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "documents/passport_dialog.h"
#include "platform/db/connection.h"
#include "tests/support/open_windows.h"
#include "tests/support/scripted_dialogs.h"

using namespace zur;
using documents::Recipient;
using Kind = documents::Recipient::Kind;

namespace {

// Just the tables the passport statements read.
const char* const kFixture = R"(
CREATE TABLE MVD_Pasport (IDMVD INTEGER PRIMARY KEY, CodeMVD TEXT);
CREATE TABLE passport (id_passport INTEGER PRIMARY KEY, id_teacher INTEGER, s_p TEXT, n_p TEXT,
                       D_given_p DATETIME, id_passport_organ INTEGER);
CREATE TABLE Student (id_student INTEGER PRIMARY KEY, SerialPas TEXT, NumberPas TEXT,
                      DateGivenPas DATETIME, GivenPas INTEGER);
CREATE TABLE Abiturient (id_student INTEGER PRIMARY KEY, SerialPas TEXT, NumberPas TEXT,
                         DateGivenPas DATETIME, GivenPas INTEGER);
INSERT INTO MVD_Pasport VALUES (1, 'MKK 50-01');
INSERT INTO passport VALUES (1, 10, 'AN', '1234567', '2010-02-01 00:00:00', 1);
INSERT INTO passport VALUES (2, 11, NULL, '7654321', '2011-03-04 00:00:00', 1);
INSERT INTO Student VALUES (20, 'ID', '0000001', '2015-06-19 00:00:00', 1);
INSERT INTO Student VALUES (21, 'ID', '0000002', '2015-06-19 00:00:00', 99);
INSERT INTO Student VALUES (22, 'ID', '0000003', NULL, 1);
INSERT INTO Abiturient VALUES (30, 'AC', '5555555', '2016-07-01 00:00:00', 1);
)";

}  // namespace

// Holds a single connection opened in initTestCase; every test function reads through it and none
// writes.
class TestPassport : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanup();
    void line_data();
    void line();
    void expenseRecipient_data();
    void expenseRecipient();
    void dialogFillsOnShow();
    void closeBoxKeepsTheLine();
    void failingStatementShowsError();

  private:
    // Owns the directory that holds the fixture database; the file is removed when the test object
    // is destroyed.
    QTemporaryDir dir_;
    db::Connection connection_;
};

void TestPassport::initTestCase() {
    // "Create=1" lets the connection create the database file in the empty temporary directory
    // instead of failing on a missing file.
    connection_.setConnectionString(
        QStringLiteral("Data Source=sqlite:%1;Create=1").arg(dir_.filePath("zur.db")));
    connection_.open();
    connection_.runNativeScript(QString::fromUtf8(kFixture));
}

// Runs after each test function, so a dialog that leaks or stays open fails the test that opened
// it.
void TestPassport::cleanup() {
    test::verifyNoWindowLeft();
}

void TestPassport::line_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<qlonglong>("key");
    QTest::addColumn<QString>("line");
    // The line is series and number joined, then the issuing authority code in brackets, then the
    // issue date as dd.MM.yyyy followed by "г.". Staff are looked up by id_teacher (10), not by
    // id_passport (1).
    QTest::newRow("staff") << int(Kind::Staff) << 10LL << "AN1234567 (MKK 50-01) от 01.02.2010 г.";
    // Teacher 11's series is NULL, so the line starts straight with the number.
    QTest::newRow("staff without series")
        << int(Kind::Staff) << 11LL << "7654321 (MKK 50-01) от 04.03.2011 г.";
    // No passport row has id_teacher 12, so the result is an empty string, not an error.
    QTest::newRow("staff without passport") << int(Kind::Staff) << 12LL << "";
    QTest::newRow("student") << int(Kind::Student) << 20LL
                             << "ID0000001 (MKK 50-01) от 19.06.2015 г.";
    // GivenPas 99 has no MVD_Pasport row, so the whole line is empty rather than missing only its
    // authority.
    QTest::newRow("student, unknown authority") << int(Kind::Student) << 21LL << "";
    // A NULL issue date also empties the whole line.
    QTest::newRow("student, no date of issue") << int(Kind::Student) << 22LL << "";
    QTest::newRow("applicant") << int(Kind::Applicant) << 30LL
                               << "AC5555555 (MKK 50-01) от 01.07.2016 г.";
    // Kind::None yields an empty line without any lookup key.
    QTest::newRow("no recipient") << int(Kind::None) << 0LL << "";
}

void TestPassport::line() {
    QFETCH(int, kind);
    QFETCH(qlonglong, key);
    QFETCH(QString, line);
    QCOMPARE(documents::passport_line(connection_, {Kind(kind), key}), line);
}

void TestPassport::expenseRecipient_data() {
    QTest::addColumn<QVariant>("student");
    QTest::addColumn<QVariant>("teacher");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qlonglong>("key");
    // When both ids are set, the student id wins over the teacher id.
    QTest::newRow("student first") << QVariant(20) << QVariant(10) << int(Kind::Student) << 20LL;
    QTest::newRow("staff") << QVariant() << QVariant(10) << int(Kind::Staff) << 10LL;
    // Two null ids give Kind::None with key 0.
    QTest::newRow("applicant or free text") << QVariant() << QVariant() << int(Kind::None) << 0LL;
}

void TestPassport::expenseRecipient() {
    QFETCH(QVariant, student);
    QFETCH(QVariant, teacher);
    QFETCH(int, kind);
    QFETCH(qlonglong, key);
    const Recipient r = documents::recipient_of_expense(student, teacher);
    QCOMPARE(int(r.kind), kind);
    QCOMPARE(r.key, key);
}

void TestPassport::dialogFillsOnShow() {
    // The title is fixed at construction; the line is checked only after the dialog has been
    // shown.
    documents::TForm18 dialog(connection_, {Kind::Staff, 10});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Паспортные данные"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* edit = dialog.findChild<QLineEdit*>("Edit1");
    QCOMPARE(edit->text(), QStringLiteral("AN1234567 (MKK 50-01) от 01.02.2010 г."));
    // The cashier corrects the line; Enter confirms it.
    edit->setText(QStringLiteral("AN7654321 (MKK 50-02) от 01.02.2012 г."));
    // Return in the line edit accepts the dialog, and text() returns the edited line, not the one
    // looked up.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.text(), QStringLiteral("AN7654321 (MKK 50-02) от 01.02.2012 г."));
}

void TestPassport::closeBoxKeepsTheLine() {
    documents::TForm18 dialog(connection_, {Kind::Student, 20});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Closing with the window's close box rejects the dialog, but text() still gives back the line
    // that was looked up.
    dialog.close();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.text(), QStringLiteral("ID0000001 (MKK 50-01) от 19.06.2015 г."));
}

void TestPassport::failingStatementShowsError() {
    // This connection is never opened, so the lookup statement fails.
    db::Connection closedConnection;
    test::ScriptedDialogs dialogs;
    // Queues one Ok answer for the error message box, so no real modal window blocks the test.
    dialogs.answer(ui::Button::Ok);
    documents::TForm18 dialog(closedConnection, {Kind::Student, 20});
    // The lookup is called directly without showing the dialog; it must leave the text empty and
    // show exactly one message.
    dialog.lookUp();
    QVERIFY(dialog.text().isEmpty());
    QCOMPARE(dialogs.calls(test::ScriptedDialogs::Kind::Message).size(), 1);
}

QTEST_MAIN(TestPassport)
#include "test_passport.moc"
