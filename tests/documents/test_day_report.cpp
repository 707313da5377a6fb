// The cashier's day report on a demo database with a day of known orders: the lines, the totals
// by kind, purpose and account, the words, the numbering findings, an empty day and a day of a
// thousand orders over many sheets, read back from the PDF; the same day as a spreadsheet, read
// back cell by cell.

#include "documents/day_report_document.h"
#include "documents/day_report_sheets.h"
#include "documents/money.h"
#include "documents/order_text.h"
#include "embedded/demo.h"
#include "embedded/procedures.h"
#include "platform/db/connection.h"
#include "platform/report/painter.h"
#include "tests/support/pdf_layout.h"
#include "tests/support/pdf_text.h"
#include "tests/support/xlsx_reader.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zur;
using namespace zur::documents;

namespace {

// Tests the cashier's day report end to end against a demo database filled with a known day of
// orders. initTestCase builds and opens that database once, and every later test reads from it.
// load_day_report gathers a desk's day into receipts and expenses. day_report_document lays the
// result out as pages, which are rendered to PDF and read back as text. day_report_sheets turns
// the same report into worksheets, which are written as xlsx and read back cell by cell. The
// numbering check runs on its own over hand-made lists of numbers, and long order lists check how
// pages break.
const QDate kDay(2030, 1, 15);
// A day with no orders of desk 1; kDayScript writes nothing on it.
const QDate kEmptyDay(2030, 1, 13);
// Only the generated busy-day script writes orders on this day, so it holds exactly kBusyOrders
// receipts.
const QDate kBusyDay(2030, 1, 16);
// Enough orders to force the list over more than ten sheets, which thousandOrdersRunOverSheets
// asserts.
constexpr int kBusyOrders = 1000;

// The day: receipts of every payer kind on two kinds of payment and purposes of 5/5 % and 0/0 %,
// numbers 1, 2, 2, 5 (printed "5/1"), 6; expenses 1, 3 (annulled), 4; one receipt of another
// cash desk and one of the day before, which the report leaves out. The embedded database refuses
// a repeated number; a site's database may hold one from before, so the index is dropped here.
const char* kDayScript = R"(
DROP INDEX Payment_number_unique;
INSERT INTO Payment (id_kassa, id_student, p104, p104_1, p103, p102, id_v_opl, id_uslug)
    VALUES (1, 1, 1, NULL, '2030-01-15 09:00:00', 1000, 1, 1);
INSERT INTO Payment (id_kassa, id_teacher, p104, p103, p102, id_v_opl, id_uslug)
    VALUES (1, 1, 2, '2030-01-15 09:10:00', 250.5, 2, 2);
INSERT INTO Payment (id_kassa, dopol, p104, p103, p102, id_v_opl, id_uslug)
    VALUES (1, 'Иванов Иван', 2, '2030-01-15 09:20:00', 100, 1, 8);
INSERT INTO Payment (id_kassa, id_abiturient, p104, p104_1, p103, p102, id_v_opl, id_uslug)
    VALUES (1, 1, 5, '5/1', '2030-01-15 09:30:00', 300, 1, 4);
INSERT INTO Payment (id_kassa, id_slushatel, p104, p103, p102, id_v_opl, id_uslug)
    VALUES (1, 151, 6, '2030-01-15 09:40:00', 1999.99, 2, 5);
INSERT INTO Payment (id_kassa, dopol, p104, p103, p102, id_v_opl, id_uslug)
    VALUES (2, 'Чужая касса', 7, '2030-01-15 09:50:00', 5, 1, 8);
INSERT INTO Payment (id_kassa, dopol, p104, p103, p102, id_v_opl, id_uslug)
    VALUES (1, 'Вчерашний', 9, '2030-01-14 23:59:59', 5, 1, 8);
INSERT INTO Expense (id_kassa, id_student, p104, p103, p102, id_v_opl, id_uslug, Onul)
    VALUES (1, 1, 1, '2030-01-15 10:00:00', 500, 1, 6, 0);
INSERT INTO Expense (id_kassa, id_teacher, p104, p103, p102, id_v_opl, id_uslug, Onul)
    VALUES (1, 1, 3, '2030-01-15 10:10:00', 70, 1, 7, 1);
INSERT INTO Expense (id_kassa, dopol, p104, p103, p102, id_v_opl, id_uslug, Onul)
    VALUES (1, 'Петров Пётр', 4, '2030-01-15 10:20:00', 30, 2, 7, 0);
)";

// Keeps the order of direction.orders, so comparing the result also checks the report's sorting
// and that repeated numbers stay as separate lines.
QStringList printedNumbers(const DayDirection& direction) {
    QStringList numbers;
    for (const DayOrder& order : direction.orders) {
        numbers.append(order.printed);
    }
    return numbers;
}

// The rows of a worksheet's table (under the heading of three lines, a blank row and the title
// row) compared with `expected`, then the bold totals row when there is one.
QString tableMismatch(const test::ReadSheet& read, const QVector<sheet::Row>& expected,
                      const sheet::Row& totals = {}) {
    // Zero-based row of the first table line: rows 0–2 are the heading, row 3 is blank and row 4
    // holds the titles.
    constexpr int first = 5;
    // The totals row, when given, is checked as one more row after the orders.
    QVector<sheet::Row> rows = expected;
    if (!totals.isEmpty()) {
        rows.append(totals);
    }
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows[row].size(); ++column) {
            const test::ReadCell cell = read.at(first + row, column);
            QString mismatch = test::cell_mismatch(rows[row][column], cell);
            // Empty expected cells are compared by value only, since they carry no bold flag worth
            // checking.
            const bool written = rows[row][column].type != sheet::CellType::Empty;
            // Only the row at index expected.size(), the appended totals row, must be bold; for
            // example, with five orders, table row 5 must be bold and rows 0–4 must not.
            if (mismatch.isEmpty() && written && cell.bold != (row == expected.size())) {
                mismatch = QStringLiteral("bold is %1").arg(cell.bold);
            }
            if (!mismatch.isEmpty()) {
                // The reported row is relative to the table, not the worksheet; add first to find
                // it in the file.
                return QStringLiteral("%1, row %2, column %3: %4")
                    .arg(read.name)
                    .arg(row)
                    .arg(column)
                    .arg(mismatch);
            }
        }
    }
    return {};
}

// Returns -1 when no total has that name, so a test can assert that a group is absent, as it does
// for account 1140.
double totalOf(const QVector<DayTotal>& totals, const QString& name) {
    for (const DayTotal& total : totals) {
        if (total.name == name) {
            return total.amount;
        }
    }
    return -1;
}

}  // namespace

// Holds one temporary directory for the database, PDFs and spreadsheets, and one connection opened
// in initTestCase and shared by every test in order.
class TestDayReport : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    db::Connection connection_;

    // Returns the first column of the first row, or a null QVariant when the query returns
    // nothing.
    QVariant scalar(const QString& sql) {
        const db::ResultSet result = connection_.query(sql);
        return result.rows.isEmpty() ? QVariant() : result.rows[0][0];
    }

    // Renders the report as printed at 18:00 on kDay and returns its text, or an empty string when
    // rendering to PDF fails.
    QString pdfOf(const DayReport& report, const QString& name) {
        const QString path = dir_.filePath(name);
        const report::PageBook book = day_report_document(report, QDateTime(kDay, QTime(18, 0)));
        if (!report::renderToPdf(book, path)) {
            return {};
        }
        return test::pdf_text(path, 0, 210);
    }

  private Q_SLOTS:
    void initTestCase() {
        // Registers the embedded procedures before the demo database is built and opened.
        embedded::registerProcedures();
        const QString path = dir_.filePath(QStringLiteral("day.db"));
        embedded::createDemo(path);
        connection_.setConnectionString(QStringLiteral("Data Source=sqlite:%1").arg(path));
        connection_.open();
        // The fixed day goes in first; the index drop at its top lets the second receipt numbered
        // 2 be inserted.
        connection_.runNativeScript(QString::fromUtf8(kDayScript));
        // Inserts receipts numbered 1 to kBusyOrders for desk 1. Payers cycle over 100 students,
        // the kind alternates between 1 and 2 with the parity of i, and amounts grow from 10.01 by
        // 0.01. The doubled percent signs go through .arg and are then halved into SQL modulo
        // operators.
        connection_.runNativeScript(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                           "i < %1) INSERT INTO Payment (id_kassa, id_student, p104, p103, p102, "
                           "id_v_opl, id_uslug) SELECT 1, 1 + i %% 100, i, "
                           "'2030-01-16 08:00:00', 10 + i / 100.0, 1 + i %% 2, 1 FROM n;")
                .arg(kBusyOrders)
                .replace(QStringLiteral("%%"), QStringLiteral("%")));
    }

    void ordersInNumberOrderWithTheirPayers() {
        const DayReport report = load_day_report(connection_, 1, kDay);
        QCOMPARE(report.cashDeskName, QStringLiteral("Главная касса"));
        // Number 7 (desk 2) and number 9 (the day before) are absent. Both receipts numbered 2
        // stay, and the one with p104_1 '5/1' prints that text instead of 5.
        QCOMPARE(printedNumbers(report.receipts), (QStringList{"1", "2", "2", "5/1", "6"}));
        // Expected names are read from the same views the report uses, so the test does not depend
        // on the demo's generated names.
        const auto name = [this](const char* sql) { return scalar(sql).toString(); };
        // As a person writes a payer: the name and what the payer is; a typed payer as typed.
        QCOMPARE(report.receipts.orders[0].person,
                 name("SELECT s_fio FROM s_fio WHERE id_student = 1") + ", студент");
        QCOMPARE(report.receipts.orders[0].kind, QStringLiteral("Наличными"));
        QCOMPARE(report.receipts.orders[1].person,
                 name("SELECT t_fio FROM t_fio WHERE id_teacher = 1") + ", сотрудник");
        QCOMPARE(report.receipts.orders[2].person, QStringLiteral("Иванов Иван"));
        QCOMPARE(report.receipts.orders[3].person,
                 name("SELECT ab_fio FROM ab_fio WHERE id_student = 1") + ", абитуриент");
        QCOMPARE(report.receipts.orders[4].person,
                 name("SELECT s_fio FROM s_fio WHERE id_student = 151") + ", слушатель");
        // Expense 3 is listed even though it is annulled; it is only flagged, and it drops out of
        // the totals.
        QCOMPARE(printedNumbers(report.expenses), (QStringList{"1", "3", "4"}));
        QVERIFY(report.expenses.orders[1].annulled);
    }

    void totalsAgreeWithTheStoredRecords() {
        const DayReport report = load_day_report(connection_, 1, kDay);
        const QString day = QStringLiteral(" WHERE id_kassa = 1 AND p103 LIKE '2030-01-15%'");
        // Both totals are checked twice: against SQL sums over the same desk, day and annulment
        // filter, and against fixed numbers.
        QCOMPARE(report.receipts.total,
                 round_money(scalar("SELECT SUM(p102) FROM Payment" + day).toDouble()));
        QCOMPARE(report.expenses.total,
                 round_money(
                     scalar("SELECT SUM(p102) FROM Expense" + day + " AND Onul = 0").toDouble()));
        // 1000 + 250.5 + 100 + 300 + 1999.99 = 3650.49; the expenses are 500 + 30, with the
        // annulled 70 excluded.
        QCOMPARE(report.receipts.total, 3650.49);
        QCOMPARE(report.expenses.total, 530.0);
        // Kind 1 rows are 1000 + 100 + 300 = 1400 and kind 2 rows are 250.5 + 1999.99 = 2250.49.
        QCOMPARE(totalOf(report.receipts.byKind, "Наличными"), 1400.0);
        QCOMPARE(totalOf(report.receipts.byKind, "Через банк"), 2250.49);
        QCOMPARE(totalOf(report.expenses.byKind, "Наличными"), 500.0);  // the annulled 70 left out
        QCOMPARE(totalOf(report.receipts.byPurpose, "Оплата за обучение (контракт)"), 1000.0);
        QCOMPARE(totalOf(report.receipts.byPurpose, "Вступительный взнос"), 300.0);

        // The accounts get each order's split as its order prints it.
        const AmountSplit contract = split_stored_amount(1000, 5, 5);
        const AmountSplit entry = split_stored_amount(300, 5, 5);
        QCOMPARE(totalOf(report.receipts.byAccount, "1110 (Расчётный счёт университета)"),
                 round_money(contract.sum1 + entry.sum1));
        QCOMPARE(totalOf(report.receipts.byAccount, "1120 (Фонд развития университета)"),
                 round_money(contract.sum2 + entry.sum2));
        // The remaining three receipts go whole to 1130: 250.5 + 100 + 1999.99 = 2350.49.
        QCOMPARE(totalOf(report.receipts.byAccount, "1130 (Счёт платных услуг)"),
                 250.5 + 100 + 1999.99);
        QCOMPARE(totalOf(report.receipts.byAccount, "1140 (Фонд социальной поддержки)"), -1.0);
    }

    void numberingFindings_data() {
        QTest::addColumn<QVector<qlonglong>>("numbers");
        QTest::addColumn<QString>("finding");
        // Order does not matter: 3, 1, 2 is a complete run.
        QTest::newRow("sound") << QVector<qlonglong>{3, 1, 2} << "Нарушений нумерации нет";
        // Consecutive missing numbers join into a range (3–4), and a repeat is counted (2 appears
        // twice).
        QTest::newRow("gap and repeat") << QVector<qlonglong>{1, 2, 2, 5, 6}
                                        << "пропущены номера 3–4; повторяются номера 2 (2 раза).";
        // Separate single gaps are listed one by one rather than as a range.
        QTest::newRow("single gaps") << QVector<qlonglong>{1, 3, 5} << "пропущены номера 2, 4.";
        QTest::newRow("five times")
            << QVector<qlonglong>{7, 7, 7, 7, 7} << "повторяются номера 7 (5 раз).";
        // A lone zero number gives the same finding as a complete run.
        QTest::newRow("no numbers") << QVector<qlonglong>{0} << "Нарушений нумерации нет";
    }
    void numberingFindings() {
        QFETCH(QVector<qlonglong>, numbers);
        QFETCH(QString, finding);
        QVector<DayOrder> orders;
        for (const qlonglong number : numbers) {
            DayOrder order;
            order.number = number;
            orders.append(order);
        }
        QCOMPARE(numbering_finding(summarize_day(orders)), finding);
    }

    void printedReportReadsBack() {
        if (!test::can_read_pdf()) {
            QSKIP("pdftotext is not installed");
        }
        const DayReport report = load_day_report(connection_, 1, kDay);
        // Layout faults are checked on the page book before any PDF text is read, so they are
        // reported even when the text reads back well.
        const report::PageBook book = day_report_document(report, QDateTime(kDay, QTime(18, 0)));
        for (const report::Page& page : book.pages()) {
            QVERIFY2(page.faults().isEmpty(), qPrintable(page.faults().join(u'\n')));
        }
        const QString text = pdfOf(report, QStringLiteral("day.pdf"));
        const QStringList read =
            test::pdf_faults(dir_.filePath(QStringLiteral("day.pdf")), test::printed_rules(book));
        QVERIFY2(read.isEmpty(), qPrintable(read.join(u'\n')));
        // No time of day is invented for an order: the stored date of a desk order carries the
        // date picker's time, not the moment it was registered.
        QVERIFY(!text.contains(QStringLiteral("Время")));
        // Each stored order time on the report day must be absent from the printed text.
        for (const char* time : {"09:00", "09:10", "09:20", "09:30", "09:40", "10:00", "10:20"}) {
            QVERIFY2(!text.contains(QString::fromLatin1(time)), time);
        }
        for (const QString& expected :
             {QStringLiteral("Отчёт кассира за 15.01.2030"),
              QStringLiteral("Лист 1 из %1").arg(book.pageCount()),
              QStringLiteral("Касса: Главная касса"), QStringLiteral("Иванов Иван"),
              QStringLiteral("Петров Пётр"), QStringLiteral("(аннулирован)"),
              QStringLiteral("Итого приход: 3650,49"),
              test::normalised(amount_line(3650.49, WordsVariant::Receipt)),
              QStringLiteral("Итого расход: 530,00"),
              QStringLiteral("Приходные ордера: пропущены номера 3–4; повторяются номера 2 (2 "
                             "раза)."),
              QStringLiteral("Расходные ордера: пропущены номера 2."), QStringLiteral("Кассир"),
              QStringLiteral("Главный бухгалтер"),
              QStringLiteral("Токтогулова Айнура Маратовна")}) {
            // Expected strings go through the same normalisation as the extracted text before the
            // containment check.
            QVERIFY2(text.contains(test::normalised(expected)),
                     qPrintable(expected + " in: " + text));
        }
    }

    void spreadsheetHoldsTheReportCellByCell() {
        if (!test::can_read_xlsx()) {
            // The xlsx reader relies on python3-openpyxl, so without it the test is skipped rather
            // than failed.
            QSKIP("python3-openpyxl is not installed (scripts/install-deps.sh installs it)");
        }
        using sheet::Cell;
        const DayReport report = load_day_report(connection_, 1, kDay);
        const QString file = dir_.filePath(QStringLiteral("day.xlsx"));
        QVERIFY(sheet::write_xlsx(file, day_report_sheets(report)));
        const QVector<test::ReadSheet> read = test::read_xlsx(file);
        // Seven worksheets in this order: the two order lists, kinds, and purpose and account
        // totals for each direction.
        const QStringList names{"Приходные кассовые ордера", "Расходные кассовые ордера",
                                "Итоги по видам оплаты",     "Приход по целевым назначениям",
                                "Приход по счетам",          "Расход по целевым назначениям",
                                "Расход по счетам"};
        QCOMPARE(read.size(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(read[i].name, names[i]);
            QCOMPARE(read[i].at(0, 0).value.toString(),
                     QStringLiteral("Отчёт кассира за 15.01.2030"));
            QCOMPARE(read[i].at(1, 0).value.toString(), QStringLiteral("Касса: Главная касса"));
            QCOMPARE(read[i].at(2, 0).value.toString(), names[i]);
            // Freezing at A6 keeps the three heading lines, the blank row and the title row in
            // view while scrolling.
            QCOMPARE(read[i].frozen, QStringLiteral("A6"));
        }

        const auto ordersOf = [](const DayDirection& direction) {
            QVector<sheet::Row> rows;
            for (const DayOrder& order : direction.orders) {
                const QString person =
                    order.person + (order.annulled ? QStringLiteral(" (аннулирован)") : QString());
                // Printed numbers are stored as integers except the "5/1" one, which can only be
                // text; annulled orders carry the suffix after the payer.
                rows.append({order.printed == QStringLiteral("5/1")
                                 ? Cell::text(order.printed)
                                 : Cell::integer(order.printed.toLongLong()),
                             Cell::text(person), Cell::text(order.purpose), Cell::text(order.kind),
                             Cell::money(order.amount)});
            }
            return rows;
        };
        for (const auto& [index, person, direction] :
             {std::tuple{0, QStringLiteral("Плательщик"), &report.receipts},
              std::tuple{1, QStringLiteral("Получатель"), &report.expenses}}) {
            QStringList titles;
            // The sixth title is expected to be empty.
            for (int column = 0; column < 6; ++column) {
                titles.append(read[index].at(4, column).value.toString());
            }
            QCOMPARE(titles,
                     (QStringList{"№", person, "Целевое назначение", "Вид оплаты", "Сумма", ""}));
            const QString mismatch = tableMismatch(
                read[index], ordersOf(*direction),
                {Cell::text(QStringLiteral("Итого")), {}, {}, {}, Cell::money(direction->total)});
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
            // The sheet's last row holds the numbering finding for that direction.
            QCOMPARE(read[index].rows.last().value(0).value.toString(),
                     QStringLiteral("Проверка нумерации: ") + numbering_finding(*direction));
        }
        // Row 6 is the expenses table's second order, number 3, the annulled one.
        QVERIFY(read[1].at(6, 1).value.toString().endsWith(QStringLiteral(" (аннулирован)")));

        // Receipt and expense columns side by side: cash 1400/500 and bank 2250.49/30, totals
        // 3650.49/530.
        const QString kinds = tableMismatch(
            read[2],
            {{Cell::text(QStringLiteral("Наличными")), Cell::money(1400), Cell::money(500)},
             {Cell::text(QStringLiteral("Через банк")), Cell::money(2250.49), Cell::money(30)}},
            {Cell::text(QStringLiteral("Итого")), Cell::money(3650.49), Cell::money(530)});
        QVERIFY2(kinds.isEmpty(), qPrintable(kinds));

        const auto totalsOf = [](const QVector<DayTotal>& totals) {
            QVector<sheet::Row> rows;
            for (const DayTotal& total : totals) {
                rows.append({Cell::text(total.name), Cell::money(total.amount)});
            }
            return rows;
        };
        for (const auto& [index, totals] :
             {std::pair{3, &report.receipts.byPurpose}, std::pair{4, &report.receipts.byAccount},
              std::pair{5, &report.expenses.byPurpose}, std::pair{6, &report.expenses.byAccount}}) {
            QVERIFY(!totals->isEmpty());
            // These sheets have the five heading rows and one row per total, with no totals row,
            // so tableMismatch gets no totals.
            QCOMPARE(read[index].rows.size(), 5 + totals->size());
            const QString mismatch = tableMismatch(read[index], totalsOf(*totals));
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        }
    }

    void emptyDaySaysSo() {
        const DayReport report = load_day_report(connection_, 1, kEmptyDay);
        // Checked before the PDF skip so the empty result is tested even without pdftotext.
        QVERIFY(report.empty());
        if (!test::can_read_pdf()) {
            QSKIP("pdftotext is not installed");
        }
        const QString text = pdfOf(report, QStringLiteral("empty.pdf"));
        QVERIFY2(text.contains(QStringLiteral("За день ордеров нет")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Лист 1 из 1")));
    }

    void thousandOrdersRunOverSheets() {
        const DayReport report = load_day_report(connection_, 1, kBusyDay);
        QCOMPARE(report.receipts.orders.size(), kBusyOrders);
        QCOMPARE(numbering_finding(report.receipts), QStringLiteral("Нарушений нумерации нет"));
        const report::PageBook book =
            day_report_document(report, QDateTime(kBusyDay, QTime(18, 0)));
        const int sheets = book.pageCount();
        // Each page's SheetNumber must carry its own index and the final count, and no label may
        // overflow.
        QVERIFY(sheets > 10);
        for (int i = 0; i < sheets; ++i) {
            const report::Page& page = book.pages()[i];
            QCOMPARE(page.text(QStringLiteral("SheetNumber")),
                     QStringLiteral("Лист %1 из %2").arg(i + 1).arg(sheets));
            QVERIFY2(page.overflow().isEmpty(), qPrintable(page.overflow().join(u',')));
        }
        if (!test::can_read_pdf()) {
            QSKIP("pdftotext is not installed");
        }
        const QString text = pdfOf(report, QStringLiteral("busy.pdf"));
        // The heading repeats on each sheet, so it appears exactly once per page.
        QCOMPARE(text.count(QStringLiteral("Отчёт кассира за 16.01.2030")), sheets);
        QVERIFY(text.contains(QStringLiteral("Лист %1 из %1").arg(sheets)));
        // The title row comes again on every sheet the list runs onto.
        QVERIFY(text.count(QStringLiteral("Плательщик")) >= sheets - 1);
    }

    // However many orders the day has, the totals and the signatures stand on the last sheet
    // with at least the last three lines of the order list; no sheet holds one line and the
    // signatures.
    void lastSheetKeepsTheLastLines() {
        const DayReport day = load_day_report(connection_, 1, kDay);
        // Runs every count from 20 to 110 so each place a page break can fall near the list's end
        // is tried.
        for (int count = 20; count <= 110; ++count) {
            QVector<DayOrder> orders;
            for (int i = 1; i <= count; ++i) {
                DayOrder order;
                order.number = i;
                order.printed = QString::number(i);
                // Every ninth order has a much longer payer, which varies how many lines fit per
                // page.
                order.person = i % 9 ? QStringLiteral("Рахманов Мирлан Русланович, студент")
                                     : QStringLiteral(
                                           "Абдыкадырова Гульнара Русланбековна "
                                           "Абдыкадырова Гульнара, сотрудник");
                order.purpose = QStringLiteral("Оплата за обучение (контракт)");
                order.kind = i % 2 ? QStringLiteral("Наличными") : QStringLiteral("Через банк");
                order.amount = 1000 + i;
                orders.append(order);
            }
            DayReport report = day;
            report.receipts = summarize_day(orders);
            // Expenses are kept when count is not a multiple of three and emptied otherwise, which
            // shifts how much the last sheet must hold.
            report.expenses = summarize_day(count % 3 ? day.expenses.orders : QVector<DayOrder>{});
            const report::PageBook book =
                day_report_document(report, QDateTime(kDay, QTime(18, 0)));
            const report::Page& last = book.pages().back();
            QVERIFY(last.contains(QStringLiteral("kinds.title")));
            QVERIFY(last.contains(QStringLiteral("CashierSignName")));
            int lines = 0;
            // Counts order lines on the last sheet by their number labels, skipping the title
            // row's label under ".head.".
            for (const report::Label& label : last.labels()) {
                lines += label.name.endsWith(QStringLiteral(".number")) &&
                         !label.name.contains(QStringLiteral(".head."));
            }
            QVERIFY2(lines >= 3, qPrintable(QStringLiteral("%1 orders: %2").arg(count).arg(lines)));
            QVERIFY2(last.faults().isEmpty(), qPrintable(last.faults().join(u'\n')));
        }
    }
};

QTEST_MAIN(TestDayReport)
#include "test_day_report.moc"
