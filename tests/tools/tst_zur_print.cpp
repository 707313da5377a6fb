// zur-print as support staff use it to print a stored record again: whatever the columns hold,
// every text of the order reaches the paper whole; its one command grammar (and the former order
// of a record), its help and its answers to bad command lines, the day report as a
// spreadsheet, and the cash book from the opening balance zur-db sets, on a database made
// before the cash book too.

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "documents/day_report.h"
#include "documents/day_report_sheets.h"
#include "embedded/procedures.h"
#include "platform/db/connection.h"
#include "tests/support/pdf_text.h"
#include "tests/support/xlsx_reader.h"
#include "tests/tools/tool_run.h"

namespace {

using zur::test::Run;

// Only the exit code of the run is kept; its standard output and error are dropped, so this is for
// setup steps where only success matters.
int runProgram(const char* program, const QStringList& arguments) {
    return zur::test::run_tool(QString::fromUtf8(program), arguments).exitCode;
}

Run zurDb(const QStringList& arguments) {
    return zur::test::run_tool(QStringLiteral(ZUR_DB_PROGRAM), arguments);
}

// Unlike runProgram, the whole Run is returned, so a test can check the exit code and both
// streams.
Run zurPrint(const QStringList& arguments) {
    return zur::test::run_tool(QStringLiteral(ZUR_PRINT_PROGRAM), arguments);
}

// A text of exactly `length` characters made of `phrase` repeated.
QString sized(const QString& phrase, int length) {
    // The phrase and a space are repeated just enough times to pass `length`, then cut. For
    // example, phrase "ab" and length 7 give "ab " three times (7 / 3 + 1), "ab ab ab ", cut to
    // "ab ab a". trimmed() drops a space left at the cut.
    QString text = (phrase + QLatin1Char(' ')).repeated(length / (phrase.size() + 1) + 1);
    text.truncate(length);
    return text.trimmed();
}

// Each text fills its column (100 or 200 characters), so a layout that shortened or cut a long
// text would fail the contains() checks below.
const QString kPayer = sized(QStringLiteral("Абдыкадырова Гульнара Русланбековна"), 100);
const QString kBasis = sized(QStringLiteral("Договор о платных образовательных услугах"), 200);
const QString kRemark = sized(QStringLiteral("Возврат излишне уплаченной суммы за обучение"), 200);
const QString kHead = sized(QStringLiteral("Асанова Айнура Маратовна"), 100);
const QString kChief = sized(QStringLiteral("Токтогулова Айнура Маратовна"), 100);
const QString kCashier = sized(QStringLiteral("Бекмуратова Чолпон Асановна"), 100);
// The amount in words, as the tool is expected to print it for the p102 value that storeLongTexts
// writes.
const QString kWords = QStringLiteral(
    "ДЕВЯТЬ МИЛЛИАРДОВ ДЕВЯТЬСОТ ДЕВЯНОСТО ДЕВЯТЬ МИЛЛИОНОВ ДЕВЯТЬСОТ ДЕВЯНОСТО ДЕВЯТЬ ТЫСЯЧ "
    "ДЕВЯТЬСОТ ДЕВЯНОСТО ДЕВЯТЬ СОМОВ 00 т.");

// The record's people are cleared so that the typed payer is the one printed.
QString storeLongTexts(const QString& table, const QString& key) {
    // The multi-argument arg() fills the placeholders in order: %1 with the table, %2 with the key
    // column, and %3 to %5 with the payer, basis and remark. The texts go into N'…' literals
    // unescaped, which works here because none of them holds an apostrophe.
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

    // The database comes first here, the former order of the command line. An empty result means
    // the tool failed, and callers check for that before reading the PDF.
    QString print(const char* kind) {
        const QString pdf = dir_.filePath(QString::fromUtf8(kind) + QStringLiteral(".pdf"));
        if (runProgram(ZUR_PRINT_PROGRAM, {database_, QString::fromUtf8(kind), "1", pdf}) != 0) {
            return {};
        }
        return pdf;
    }

  private Q_SLOTS:
    // Without pdftotext every test is skipped. Otherwise a fresh demo database gets the long
    // signer names on every Kassa row (the UPDATE has no WHERE) and the long texts on record 1 of
    // Payment and Expense. Every statement must end with exit code 0.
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
        // Reading the page in two parts, split at 91, checks the counterfoil and the order apart.
        // A text printed whole on only one half fails.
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

    // The command first, as `card` and `day` always had it; the former order of a record too.
    // A run that goes well prints nothing, on standard error neither.
    void commandGrammar_data() {
        // Rows hold the placeholders DB and OUT, which the test replaces with the real database
        // and PDF paths before the run.
        QTest::addColumn<QStringList>("arguments");  // DB for the database, OUT for the file
        QTest::addColumn<QString>("printed");
        QTest::newRow("payment") << QStringList{"payment", "DB", "1", "OUT"}
                                 << "ПРИХОДНЫЙ КАССОВЫЙ ОРДЕР №";
        // Rows marked "former order" check that the database may still come before the command for
        // payment and expense.
        QTest::newRow("payment, former order")
            << QStringList{"DB", "payment", "1", "OUT"} << "ПРИХОДНЫЙ КАССОВЫЙ ОРДЕР №";
        QTest::newRow("expense") << QStringList{"expense", "DB", "1", "OUT"}
                                 << "РАСХОДНЫЙ КАССОВЫЙ ОРДЕР №";
        QTest::newRow("expense, former order")
            << QStringList{"DB", "expense", "1", "OUT"} << "РАСХОДНЫЙ КАССОВЫЙ ОРДЕР №";
        QTest::newRow("card") << QStringList{"card", "DB", "1", "OUT"} << "Карточка";
        QTest::newRow("day") << QStringList{"day", "DB", "1", "15.01.2030", "OUT"}
                             << "Отчёт кассира за 15.01.2030";
        QTest::newRow("cashbook") << QStringList{"cashbook", "DB", "1", "15.01.2030", "OUT"}
                                  << "Касса за 15.01.2030";
    }

    void commandGrammar() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, printed);
        // Each row writes its own PDF, named after its data tag, so a file left by an earlier row
        // cannot satisfy the check.
        const QString pdf = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".pdf");
        arguments.replaceInStrings(QStringLiteral("DB"), database_);
        arguments.replaceInStrings(QStringLiteral("OUT"), pdf);
        const Run run = zurPrint(arguments);
        QCOMPARE(run.exitCode, 0);
        // Output on either stream counts as a failure, even with exit code 0.
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, QString());
        QVERIFY2(zur::test::pdf_text(pdf).contains(printed), qPrintable(zur::test::pdf_text(pdf)));
    }

    void helpAndBadCommandLines_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");  // the first line on standard error
        // Help is the only row ending with 0, and it expects no message on standard error.
        QTest::newRow("help") << QStringList{"--help"} << 0 << "";
        QTest::newRow("nothing") << QStringList{} << 2 << "Использование:";
        QTest::newRow("unknown command")
            << QStringList{"receipt", "DB", "1", "OUT"} << 2 << "Неизвестная команда: receipt";
        // A single argument that names no command is reported as an unknown command. It is not
        // taken as a database in the former order.
        QTest::newRow("database only") << QStringList{"DB"} << 2 << "Неизвестная команда: DB";
        QTest::newRow("too few") << QStringList{"payment", "DB", "1"} << 2
                                 << "Команде payment нужны параметры: <файл базы> <id_payment> "
                                    "<файл.pdf>";
        QTest::newRow("day without a date") << QStringList{"day", "DB", "1", "OUT"} << 2
                                            << "Команде day нужны параметры: <файл базы> "
                                               "<id_kassa> <дд.мм.гггг> <файл>";
        // Three arguments follow the command where four are needed, so the count check reports the
        // full parameter list rather than a bad number.
        QTest::newRow("cashbook without a desk")
            << QStringList{"cashbook", "DB", "15.01.2030", "OUT"} << 2
            << "Команде cashbook нужны параметры: <файл базы> <id_kassa> <дд.мм.гггг> "
               "<файл.pdf>";
        QTest::newRow("id no number") << QStringList{"expense", "DB", "первый", "OUT"} << 2
                                      << "<id_expense> — не целое число: первый";
        QTest::newRow("former order, id no number")
            << QStringList{"DB", "payment", "x", "OUT"} << 2 << "<id_payment> — не целое число: x";
        // 31.02 matches the day pattern but is no real date, so the check refuses it with the same
        // message used for a malformed day.
        QTest::newRow("no such day") << QStringList{"day", "DB", "1", "31.02.2030", "OUT"} << 2
                                     << "Дата не в виде дд.мм.гггг или такой даты нет: 31.02.2030";
        QTest::newRow("spreadsheet of a card")
            << QStringList{"card", "DB", "1", "OUT", "--xlsx"} << 2
            << "--xlsx пишет только отчёт за день "
               "(zur-print day … --xlsx)";
        QTest::newRow("unknown option") << QStringList{"payment", "DB", "1", "OUT", "--color"} << 2
                                        << "Неизвестный параметр: --color";
        // From here on the command line itself is valid. These failures happen while the tool runs
        // and end with 1, not 2.
        QTest::newRow("no database") << QStringList{"payment", "/нет/базы.db", "1", "OUT"} << 1
                                     << "Нет файла базы данных: /нет/базы.db";
        QTest::newRow("no record") << QStringList{"payment", "DB", "999999", "OUT"} << 1
                                   << "Нет оплаты с id_payment = 999999";
        QTest::newRow("no cash desk") << QStringList{"day", "DB", "999", "15.01.2030", "OUT"} << 1
                                      << "Нет кассы с id_kassa = 999";
        // A write that fails (a full disk) is an error, not a success that wrote nothing.
        QTest::newRow("full disk") << QStringList{"payment", "DB", "1", "/dev/full"} << 1
                                   << "Не удалось записать файл: /dev/full";
        QTest::newRow("full disk, spreadsheet")
            << QStringList{"day", "DB", "1", "15.01.2030", "/dev/full", "--xlsx"} << 1
            << "Не удалось записать файл: /dev/full";
    }

    void helpAndBadCommandLines() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const QString out = dir_.filePath(QStringLiteral("bad.pdf"));
        arguments.replaceInStrings(QStringLiteral("DB"), database_);
        arguments.replaceInStrings(QStringLiteral("OUT"), out);
        // Rows that name the database in their message, such as "no database", get the real path
        // filled in, the same as in the arguments.
        message.replace(QStringLiteral("DB"), database_);
        const Run run = zurPrint(arguments);
        zur::test::verify_answer(run, arguments, exitCode, message, QStringLiteral("zur-print"),
                                 QStringLiteral("Использование:\n  zur-print payment"));
        QVERIFY(!QFileInfo::exists(out));
        // Only help prints the usage on standard output, and the usage mentions --xlsx. Every
        // other row must leave that word off standard output.
        QCOMPARE(run.out.contains(QStringLiteral("--xlsx")), exitCode == 0);
    }

    // `--xlsx` writes the day report as the desk's "Экспорт в Excel" does.
    void dayReportAsASpreadsheet() {
        if (!zur::test::can_read_xlsx()) {
            QSKIP("python3-openpyxl is not installed (scripts/install-deps.sh installs it)");
        }
        // The first three payments and two expenses are moved to desk 1 at 10:30 on the report
        // day, so the day has rows to export.
        const QDate day(2030, 1, 15);
        const QString stamp = QStringLiteral("'2030-01-15 10:30:00'");
        for (const QString& statement :
             {QStringLiteral("UPDATE Payment SET id_kassa = 1, p103 = %1 WHERE id_payment <= 3"),
              QStringLiteral("UPDATE Expense SET id_kassa = 1, p103 = %1 WHERE id_expense <= 2")}) {
            QCOMPARE(runProgram(ZUR_DB_PROGRAM, {"exec", database_, statement.arg(stamp)}), 0);
        }
        const QString file = dir_.filePath(QStringLiteral("день.xlsx"));
        const Run run = zurPrint({"day", database_, "1", "15.01.2030", file, "--xlsx"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());

        // The expected workbook is built in this process from the same database, through
        // load_day_report and day_report_sheets. The tool's file is compared with what the library
        // writes, not with fixed values.
        zur::embedded::registerProcedures();
        zur::db::Connection connection;
        connection.setConnectionString(QStringLiteral("Data Source=sqlite:") + database_);
        connection.open();
        const QString own = dir_.filePath(QStringLiteral("desk.xlsx"));
        QVERIFY(
            zur::sheet::write_xlsx(own, zur::documents::day_report_sheets(
                                            zur::documents::load_day_report(connection, 1, day))));
        const auto written = zur::test::read_xlsx(file);
        const auto expected = zur::test::read_xlsx(own);
        // The day report has seven sheets.
        QCOMPARE(written.size(), 7);
        QCOMPARE(written.size(), expected.size());
        // The first sheet needs at least 5 rows plus one for each of the three receipts moved to
        // the day above.
        QVERIFY(written[0].rows.size() >= 5 + 3);  // the three receipts of the day
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(written[i].name, expected[i].name);
            QCOMPARE(written[i].rows.size(), expected[i].rows.size());
            for (int row = 0; row < expected[i].rows.size(); ++row) {
                for (int column = 0; column < expected[i].rows[row].size(); ++column) {
                    // The row counts match (checked above), so indexing both workbooks by the
                    // expected sheet's rows stays in range. Each cell must agree in type, value
                    // and number format.
                    const zur::test::ReadCell a = written[i].at(row, column);
                    const zur::test::ReadCell b = expected[i].at(row, column);
                    QCOMPARE(a.type, b.type);
                    QCOMPARE(a.value, b.value);
                    QCOMPARE(a.format, b.format);
                }
            }
        }
    }

    // The administrator sets the opening balance, and the sheet starts the day with it; on a
    // database made before the cash book the sheet says what is missing and how to add it,
    // the day report prints as before, and once added the sheet prints.
    void cashBookFromTheOpeningBalance() {
        // The amount is typed with a comma as the decimal sign. zur-db echoes it back with two
        // decimals, 1500,5 becoming 1500,50.
        const Run set = zurDb({"opening-balance", database_, "1", "01.06.2031", "1500,5"});
        QCOMPARE(set.exitCode, 0);
        QCOMPARE(set.out, QStringLiteral("Остаток кассы 1 на начало 01.06.2031: 1500,50\n"));
        const QString pdf = dir_.filePath(QStringLiteral("касса.pdf"));
        const Run printed = zurPrint({"cashbook", database_, "1", "01.06.2031", pdf});
        QCOMPARE(printed.exitCode, 0);
        QCOMPARE(printed.err, QString());
        const QString text = zur::test::pdf_text(pdf);
        // The closing balance is expected to equal the opening one, so no sum on desk 1 is
        // expected on that day.
        for (const char* expected :
             {"Касса за 01.06.2031", "Лист ", "Остаток на начало дня 1500,50",
              "Остаток на конец дня 1500,50"}) {
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
        }

        // The copy is taken after the opening balance is set. Dropping CashCount from it gives a
        // database that has the balance data but no cash book table.
        const QString old = dir_.filePath(QStringLiteral("old.db"));
        QVERIFY(QFile::copy(database_, old));
        {
            zur::db::Connection connection;
            connection.setConnectionString(QStringLiteral("Data Source=sqlite:") + old);
            connection.open();
            connection.runNativeScript(QStringLiteral("DROP TABLE CashCount;"));
        }
        const QString refused = dir_.filePath(QStringLiteral("refused.pdf"));
        const Run missing = zurPrint({"cashbook", old, "1", "01.06.2031", refused});
        QCOMPARE(missing.exitCode, 1);
        // Only the first line of standard error is compared exactly. The hint that follows only
        // has to name zur-db add-cash-book.
        QCOMPARE(missing.err.section(u'\n', 0, 0),
                 QStringLiteral("В базе нет таблиц кассовой книги: CashCount."));
        QVERIFY(missing.err.contains(QStringLiteral("zur-db add-cash-book")));
        QVERIFY(!QFileInfo::exists(refused));
        // The day report does not need CashCount, so it still prints from the old database.
        QCOMPARE(zurPrint({"day", old, "1", "01.06.2031", refused}).exitCode, 0);
        QCOMPARE(zurDb({"add-cash-book", old}).exitCode, 0);
        // After add-cash-book, the same cash book command that was refused now succeeds.
        QCOMPARE(zurPrint({"cashbook", old, "1", "01.06.2031", refused}).exitCode, 0);
    }
};

// The tests run without a GUI application object.
QTEST_GUILESS_MAIN(TestZurPrint)
#include "tst_zur_print.moc"
