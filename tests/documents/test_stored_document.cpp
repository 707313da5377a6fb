/*
 * Tests how stored payments and expenses are loaded back into printable receipt and expense
 * records, and the helpers those loaders rely on. initTestCase builds a small demo database and
 * adds a purpose (id 900, 10 % and 10 %) and a teacher without a passport. Each receipt test
 * inserts a Payment row, often copied from a demo row, through `insert`, and reads it back with
 * `load_stored_receipt` or `load_stored_expense`. The fields are then compared with the source
 * rows or with worked amounts. Several tests add rows to the shared database and none removes
 * them, so new rows use ids (900 and up) that the demo data does not reach.
 */
#include <QTemporaryDir>
#include <QTest>

#include "documents/document_record.h"
#include "documents/order_inputs.h"
#include "documents/stored_document.h"
#include "embedded/demo.h"
#include "platform/db/connection.h"

using namespace zur;
using namespace zur::documents;

class TestStoredDocument : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void split_data();
    void split();
    void receiptOfAStudent();
    void receiptWithoutGroupOrFaculty();
    void receiptOfAnApplicant();
    void expenseOfAStaffMember_data();
    void expenseOfAStaffMember();
    void missingRecords();
    void cashDeskAndFaculty();

  private:
    // Runs one INSERT and returns the id the database assigned to the new row.
    qlonglong insert(const QString& sql);

    // Owns the directory of the demo file; the file is removed when the test object is destroyed.
    QTemporaryDir dir_;
    db::Connection connection_;
};

void TestStoredDocument::initTestCase() {
    const QString path = dir_.filePath("demo.db");
    // The two numbers set the demo's size; this test needs only a small one.
    embedded::createDemo(path, 10, 50);
    connection_.setConnectionString(QStringLiteral("Data Source=sqlite:") + path);
    connection_.open();
    // A purpose of 10 % and 10 % on the account row 1, and a staff member without a passport.
    connection_.execute(
        "INSERT INTO uslugi (id_uslug, uslugi, proc1, proc2, id_shet, id_kassa) VALUES "
        "(900, 'Проба', 10, 10, 1, 1)");
    connection_.execute(
        "INSERT INTO teacher (id_teacher, p26, p27) VALUES (900, 'Бекова', 'Айгуль')");
}

qlonglong TestStoredDocument::insert(const QString& sql) {
    connection_.execute(sql);
    return connection_.lastInsertId().toLongLong();
}

void TestStoredDocument::split_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("percent1");
    QTest::addColumn<double>("percent2");
    QTest::addColumn<QString>("sum1");
    QTest::addColumn<QString>("sum2");
    // The figures equal 1000 / 1.1 = 909,09 for the first sum and the remaining 90,91 for the
    // second; the total stays 1000,00.
    QTest::newRow("10 and 10") << 1000.0 << 10.0 << 10.0 << "    909,09"
                               << "     90,91";
    // Raising percent1 from 10 to 20 leaves both sums unchanged, so only percent2 affects the
    // split.
    QTest::newRow("only the second counts") << 1000.0 << 20.0 << 10.0 << "    909,09"
                                            << "     90,91";
    // With zero percents the whole amount goes to the first sum and the second is 0,00.
    QTest::newRow("no second account") << 1500.0 << 0.0 << 0.0 << "   1500,00"
                                       << "      0,00";
}

void TestStoredDocument::split() {
    QFETCH(double, amount);
    QFETCH(double, percent1);
    QFETCH(double, percent2);
    QFETCH(QString, sum1);
    QFETCH(QString, sum2);
    const AmountSplit parts = split_stored_amount(amount, percent1, percent2);
    // Totals are compared as formatted text, so they need to match only to the cent.
    QCOMPARE(money_text(parts.total), money_text(amount));
    QCOMPARE(money_text(parts.sum1), sum1);
    QCOMPARE(money_text(parts.sum2), sum2);
}

void TestStoredDocument::receiptOfAStudent() {
    // A copy of a demo payment of a student with its group, under an extra number and purpose.
    const qlonglong id = insert(
        "INSERT INTO Payment (id_kassa, id_faculty, id_student, p102, p103, p104, p104_1, "
        "id_uslug, "
        "id_a_year, id_speciality, id_rate, id_group, osnovanie) SELECT TOP 1 id_kassa, "
        "id_faculty, "
        "id_student, 1000, p103, 345, '345/2', 900, id_a_year, id_speciality, id_rate, id_group, "
        "'Договор' FROM Payment WHERE id_student IS NOT NULL AND id_group IS NOT NULL "
        "ORDER BY id_payment");
    const auto receipt = load_stored_receipt(connection_, id);
    QVERIFY(receipt);
    const TOplataRec& rec = receipt->document;
    QVERIFY(!rec.next_year_transfer);  // a reprint announces no carried amount
    // The additional number p104_1 is used as the order number in place of p104.
    QCOMPARE(rec.order_no, QStringLiteral("345/2"));
    QCOMPARE(money_text(rec.total_sum), QStringLiteral("   1000,00"));
    // 90,91 is the second share that purpose 900's 10 % gives on 1000, as in the split test.
    QCOMPARE(money_text(rec.sum2), QStringLiteral("     90,91"));
    QCOMPARE(rec.purpose_name, QStringLiteral("Проба"));
    QCOMPARE(rec.basis, QStringLiteral("Договор"));
    QVERIFY(!rec.payer_name.isEmpty());
    QVERIFY(!rec.account1.isEmpty());
    // The note names the group and the study year; it is printed on failure so a wrong text is
    // visible.
    QVERIFY2(rec.note.contains(QStringLiteral(" гр.")) &&
                 rec.note.contains(QStringLiteral(" уч. год. \r")),
             qPrintable(rec.note));
    QVERIFY(!rec.institution_name.isEmpty());
    QVERIFY(!receipt->inputs.faculty_doc_name.isEmpty());
    QVERIFY(!receipt->inputs.officials.kasir.isEmpty());
}

void TestStoredDocument::receiptWithoutGroupOrFaculty() {
    // No student, faculty or group; the payer text is given in dopol.
    const qlonglong id = insert(
        "INSERT INTO Payment (id_kassa, dopol, p102, p103, p104, id_uslug) VALUES "
        "(1, 'Прохожий', 50, '2016-03-05 10:00:00', 7, 900)");
    const auto receipt = load_stored_receipt(connection_, id);
    QVERIFY(receipt);
    const TOplataRec& rec = receipt->document;
    // Without an additional number, the order number falls back to p104.
    QCOMPARE(rec.order_no, QStringLiteral("7"));
    QCOMPARE(rec.payer_name, QStringLiteral("Прохожий"));
    QVERIFY(rec.note.isEmpty());
    // With no faculty there is no institution name and no note.
    QVERIFY(rec.institution_name.isEmpty());
    QCOMPARE(rec.pay_date.date(), QDate(2016, 3, 5));
}

void TestStoredDocument::receiptOfAnApplicant() {
    const qlonglong id = insert(
        "INSERT INTO Payment (id_kassa, id_faculty, id_abiturient, p102, p103, p104, id_uslug, "
        "id_a_year, id_speciality) SELECT TOP 1 id_kassa, id_faculty, id_abiturient, 800, p103, "
        "346, 900, id_a_year, id_speciality FROM Payment WHERE id_abiturient IS NOT NULL AND "
        "id_a_year IS NOT NULL AND id_speciality IS NOT NULL ORDER BY id_payment");
    const auto receipt = load_stored_receipt(connection_, id);
    QVERIFY(receipt);
    const TOplataRec& rec = receipt->document;
    // Reads the expected names straight from the year, speciality and applicant views, so the test
    // does not depend on which demo row was copied.
    const auto names = connection_.query(
        QStringLiteral("SELECT y.p32, s.p25_2, a.ab_fio, a.idid FROM Payment p JOIN a_year y ON "
                       "y.id_a_year = p.id_a_year JOIN specialityRR s ON s.id_speciality = "
                       "p.id_speciality JOIN ab_fio a ON a.id_student = p.id_abiturient WHERE "
                       "p.id_payment = %1")
            .arg(id));
    QCOMPARE(names.rows.size(), 1);
    const QVariantList& row = names.rows.first();
    // For an applicant the note is "На 1 курс за " plus the year name, " уч. год. \r", then the
    // speciality name.
    QCOMPARE(rec.note, QStringLiteral("На 1 курс за ") + row.value(0).toString() +
                           QStringLiteral(" уч. год. \r") + row.value(1).toString());
    // Named as the desk's receipt names an applicant: the code after the name.
    QVERIFY(!row.value(3).toString().isEmpty());
    // The payer is the applicant's name followed by " - [ ", the applicant code and " ]".
    QCOMPARE(rec.payer_name,
             row.value(2).toString() + QStringLiteral(" - [ ") + row.value(3).toString() + " ]");
}

void TestStoredDocument::expenseOfAStaffMember_data() {
    QTest::addColumn<qlonglong>("teacher");
    QTest::addColumn<bool>("hasPassport");
    // Runs after initTestCase, so the connection is open. It picks any teacher whose passport
    // names an existing authority, which gives a non-empty passport line.
    const auto any = connection_.query(
        "SELECT TOP 1 id_teacher FROM passport p INNER JOIN MVD_Pasport m ON "
        "p.id_passport_organ = m.IDMVD");
    QVERIFY(!any.rows.isEmpty());
    QTest::newRow("with a passport") << any.rows.first().first().toLongLong() << true;
    // Teacher 900, added in initTestCase, has no passport row.
    QTest::newRow("without a passport") << 900LL << false;
}

void TestStoredDocument::expenseOfAStaffMember() {
    QFETCH(qlonglong, teacher);
    QFETCH(bool, hasPassport);
    const qlonglong id = insert(
        QStringLiteral("INSERT INTO Expense (id_kassa, id_teacher, p102, p103, p104, id_uslug, "
                       "osnovanie, primech) VALUES (1, %1, 1500, '2015-06-19 12:00:00', %2, 900, "
                       "'Командировка', '')")
            .arg(teacher)
            .arg(teacher + 12));  // a number of its own in the cash desk's year
    const auto expense = load_stored_expense(connection_, id);
    QVERIFY(expense);
    // The passport line is empty exactly when the teacher has no usable passport.
    QCOMPARE(expense->passport.isEmpty(), !hasPassport);
    QVERIFY(!expense->cash_desk_name.isEmpty());
    const TOplataRec& rec = expense->document;
    QVERIFY(!rec.payer_name.isEmpty());
    // With an empty primech, the loaded basis is the osnovanie text followed by "\r".
    QCOMPARE(rec.basis, QStringLiteral("Командировка\r"));
    QVERIFY(!rec.institution_name.isEmpty());
    QVERIFY(rec.note.isEmpty());
}

void TestStoredDocument::missingRecords() {
    // An id with no row gives an empty result for both loaders instead of throwing.
    QVERIFY(!load_stored_receipt(connection_, 999999));
    QVERIFY(!load_stored_expense(connection_, 999999));
}

void TestStoredDocument::cashDeskAndFaculty() {
    connection_.execute("INSERT INTO Kassa (id_kassa, name) VALUES (900, 'Пустая касса')");
    // Desk 900 exists but has no officials, so all three names are empty.
    const Officials none = load_officials(connection_, 900);
    QVERIFY(none.rukov.isEmpty() && none.glavBuh.isEmpty() && none.kasir.isEmpty());
    // A desk that does not exist at all also gives empty names.
    QVERIFY(load_officials(connection_, 901).kasir.isEmpty());
    // Demo desk 1 has a cashier.
    QVERIFY(!load_officials(connection_, 1).kasir.isEmpty());

    connection_.execute("INSERT INTO faculty (id_faculty, RS_opl) VALUES (900, 1), (901, 0)");
    // RS_opl 1 hides the institution, 0 does not, and a faculty with no row does not either.
    QVERIFY(faculty_hides_institution(connection_, 900));
    QVERIFY(!faculty_hides_institution(connection_, 901));
    QVERIFY(!faculty_hides_institution(connection_, 902));
}

QTEST_MAIN(TestStoredDocument)
#include "test_stored_document.moc"
