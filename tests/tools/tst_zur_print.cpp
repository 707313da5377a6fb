// zur-print as support staff use it to print a stored record again: whatever the columns hold,
// every text of the order reaches the paper whole.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/pdf_text.h"

namespace {

int runProgram(const char* program, const QStringList& arguments) {
    QProcess process;
    process.start(QString::fromUtf8(program), arguments);
    process.waitForFinished(120000);
    return process.exitCode();
}

// A text of exactly `length` characters made of `phrase` repeated.
QString sized(const QString& phrase, int length) {
    QString text = (phrase + QLatin1Char(' ')).repeated(length / (phrase.size() + 1) + 1);
    text.truncate(length);
    return text.trimmed();
}

const QString kPayer = sized(QStringLiteral("Абдыкадырова Гульнара Русланбековна"), 100);
const QString kBasis = sized(QStringLiteral("Договор о платных образовательных услугах"), 200);
const QString kRemark = sized(QStringLiteral("Возврат излишне уплаченной суммы за обучение"), 200);
const QString kHead = sized(QStringLiteral("Асанова Айнура Маратовна"), 100);
const QString kChief = sized(QStringLiteral("Токтогулова Айнура Маратовна"), 100);
const QString kCashier = sized(QStringLiteral("Бекмуратова Чолпон Асановна"), 100);
const QString kWords = QStringLiteral(
    "ДЕВЯТЬ МИЛЛИАРДОВ ДЕВЯТЬСОТ ДЕВЯНОСТО ДЕВЯТЬ МИЛЛИОНОВ ДЕВЯТЬСОТ ДЕВЯНОСТО ДЕВЯТЬ ТЫСЯЧ "
    "ДЕВЯТЬСОТ ДЕВЯНОСТО ДЕВЯТЬ СОМОВ 00 т.");

// The record's people are cleared so that the typed payer is the one printed.
QString storeLongTexts(const QString& table, const QString& key) {
    return QStringLiteral(
               "UPDATE %1 SET id_student = NULL, id_teacher = NULL, id_abiturient = "
               "NULL, id_slushatel = NULL, dopol = N'%3', osnovanie = N'%4', "
               "primech = N'%5', p102 = 9999999999 WHERE %2 = 1")
        .arg(table, key, kPayer, kBasis, kRemark);
}

}  // namespace

class TestZurPrint : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString database_;

    QString print(const char* kind) {
        const QString pdf = dir_.filePath(QString::fromUtf8(kind) + QStringLiteral(".pdf"));
        if (runProgram(ZUR_PRINT_PROGRAM, {database_, QString::fromUtf8(kind), "1", pdf}) != 0) {
            return {};
        }
        return pdf;
    }

  private Q_SLOTS:
    void initTestCase() {
        if (!zur::test::can_read_pdf()) {
            QSKIP("pdftotext is not installed");
        }
        database_ = dir_.filePath(QStringLiteral("demo.db"));
        QCOMPARE(runProgram(ZUR_DB_PROGRAM, {"create-demo", database_}), 0);
        for (const QString& statement :
             {QStringLiteral("UPDATE Kassa SET rukov = N'%1', glavBuh = N'%2', kasir = N'%3'")
                  .arg(kHead, kChief, kCashier),
              storeLongTexts(QStringLiteral("Payment"), QStringLiteral("id_payment")),
              storeLongTexts(QStringLiteral("Expense"), QStringLiteral("id_expense"))}) {
            QCOMPARE(runProgram(ZUR_DB_PROGRAM, {"exec", database_, statement}), 0);
        }
    }

    // Both halves of the receipt: the counterfoil on the left of the sheet, the order right.
    void receiptPrintsEveryTextWhole() {
        const QString pdf = print("payment");
        QVERIFY(!pdf.isEmpty());
        const QString counterfoil = zur::test::pdf_text(pdf, 0, 91);
        const QString order = zur::test::pdf_text(pdf, 91);
        for (const QString& text : {kPayer, kBasis, kChief, kCashier, kWords}) {
            QVERIFY2(counterfoil.contains(text), qPrintable(text + "\n" + counterfoil));
            QVERIFY2(order.contains(text), qPrintable(text + "\n" + order));
        }
    }

    void expensePrintsEveryTextWhole() {
        const QString pdf = print("expense");
        QVERIFY(!pdf.isEmpty());
        const QString text = zur::test::pdf_text(pdf);
        for (const QString& expected : {kPayer, kBasis, kRemark, kHead, kChief, kCashier}) {
            QVERIFY2(text.contains(expected), qPrintable(expected + "\n" + text));
        }
        // In words twice: the amount and what the recipient received.
        QCOMPARE(text.count(kWords), 2);
    }
};

QTEST_GUILESS_MAIN(TestZurPrint)
#include "tst_zur_print.moc"
