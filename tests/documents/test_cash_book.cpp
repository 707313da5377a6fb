// The cash book of a cash desk over days with cash and non-cash kinds, a split purpose, an
// annulled expense, a day without orders between two days with orders and a year boundary: the
// balances against the stored amounts, the sheets numbered through the year with "Перенос" on a
// day of several sheets, the count of the till both ways and even, a recount, the printed sheet
// read back, and a database made before the cash book.

#include "documents/cash_book_document.h"
#include "documents/day_report_document.h"
#include "documents/money.h"
#include "documents/order_text.h"
#include "embedded/demo.h"
#include "embedded/procedures.h"
#include "embedded/schema.h"
#include "platform/db/connection.h"
#include "platform/report/painter.h"
#include "tests/support/pdf_layout.h"
#include "tests/support/pdf_text.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace zur;
using namespace zur::documents;

namespace {

constexpr qlonglong kDesk = 7;
const QDate kFirstDay(2031, 3, 10);
const QDate kQuietDay(2031, 3, 11);
const QDate kThirdDay(2031, 3, 12);
const QDate kBusyDay(2031, 12, 30);
const QDate kLastDay(2031, 12, 31);
const QDate kNewYear(2032, 1, 2);
constexpr int kBusyOrders = 150;

// A cash desk of its own. The first day: cash receipts 1 (a purpose split 5/5 % between two
// accounts) and 3, a bank receipt 2; cash expenses 1 and 2 (annulled), a terminal expense 3. No
// order on the second day; on the third one a cash receipt and a cash expense. At the end of the
// year a day of many receipts, the last day with one, and one more after the new year.
const char* kScript = R"(
INSERT INTO Kassa VALUES (7, 'Касса колледжа', 'Руководитель Колледжа', 'Бухгалтерова Анара',
    'Кассирова Жибек');
INSERT INTO Payment (id_kassa, dopol, p104, p103, p102, id_v_opl, id_uslug) VALUES
    (7, 'Алиев Азамат', 1, '2031-03-10 09:00:00', 1000, 1, 1),
    (7, 'Банков Бакыт', 2, '2031-03-10 09:10:00', 700, 2, 8),
    (7, 'Садыкова Айгуль', 3, '2031-03-10 09:20:00', 250.5, 1, 8),
    (7, 'Осмонов Нурлан', 4, '2031-03-12 11:00:00', 100.1, 1, 8),
    (7, 'Последний Плательщик', 900, '2031-12-31 10:00:00', 20, 1, 8),
    (7, 'Новогодний Плательщик', 1, '2032-01-02 10:00:00', 30, 1, 8);
INSERT INTO Expense (id_kassa, dopol, p104, p103, p102, id_v_opl, id_uslug, Onul) VALUES
    (7, 'Токтосунов Эрлан', 1, '2031-03-10 10:00:00', 300, 1, 7, 0),
    (7, 'Отменённый Получатель', 2, '2031-03-10 10:10:00', 70, 1, 7, 1),
    (7, 'Терминалов Темир', 3, '2031-03-10 10:20:00', 40, 5, 7, 0),
    (7, 'Жумабаева Асель', 4, '2031-03-12 12:00:00', 2000, 1, 6, 0);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150)
INSERT INTO Payment (id_kassa, dopol, p104, p103, p102, id_v_opl, id_uslug)
    SELECT 7, 'Плательщик номер ' || i, 100 + i, '2031-12-30 09:00:00', 10.1, 1, 8 FROM n;
)";

// The sum of the amounts in column `column` ("receipt" or "expense") of the book's rows on
// `page`, in tyiyn; the rows of the opening balance and of the totals are left out.
qint64 pageSum(const report::Page& page, const QString& column) {
    static const QRegularExpression cell(QStringLiteral("^book\\.(\\d+)\\.(\\w+)$"));
    qint64 sum = 0;
    for (const report::Label& label : page.labels()) {
        const QRegularExpressionMatch match = cell.match(label.name);
        if (match.hasMatch() && match.captured(2) == column && match.captured(1) != u"0" &&
            !page.text(QStringLiteral("book.%1.number").arg(match.captured(1))).isEmpty()) {
            sum += to_tyiyn(QString(label.text).replace(u',', u'.').toDouble());
        }
    }
    return sum;
}

}  // namespace

class TestCashBook : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    db::Connection connection_;

    QVariant scalar(const QString& sql) {
        const db::ResultSet result = connection_.query(sql);
        return result.rows.isEmpty() ? QVariant() : result.rows[0][0];
    }

    // The cash of `table` on `day` as the stored rows give it.
    double storedCash(const QString& table, const QDate& day) {
        return round_money(
            scalar(QStringLiteral("SELECT SUM(o.p102) FROM %1 o JOIN CashKind c ON c.id_v_opl = "
                                  "o.id_v_opl WHERE o.id_kassa = 7 AND o.p103 LIKE '%2%'%3")
                       .arg(table, day.toString(Qt::ISODate),
                            table == u"Expense" ? QStringLiteral(" AND o.Onul = 0") : QString()))
                .toDouble());
    }

    void verifySound(const report::PageBook& book) {
        for (const report::Page& page : book.pages()) {
            QVERIFY2(page.faults().isEmpty(), qPrintable(page.faults().join(u'\n')));
        }
    }

  private Q_SLOTS:
    void initTestCase() {
        embedded::registerProcedures();
        const QString path = dir_.filePath(QStringLiteral("book.db"));
        embedded::createDemo(path);
        connection_.setConnectionString(QStringLiteral("Data Source=sqlite:%1").arg(path));
        connection_.open();
        connection_.runNativeScript(QString::fromUtf8(kScript));
        QCOMPARE(scalar("SELECT COUNT(*) FROM Payment WHERE id_kassa = 7 AND p102 = 10.1").toInt(),
                 kBusyOrders);
        set_opening_balance(connection_, kDesk, kFirstDay, 4000);
        set_opening_balance(connection_, kDesk, kFirstDay, 5000);  // set again: the last holds
    }

    // Each day starts with the closing balance of the day before, across a day without orders
    // and the new year; only the cash kinds count and the annulled expense does not.
    void balanceCarriedFromDayToDay_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<double>("opening");
        QTest::addColumn<double>("receipts");
        QTest::addColumn<double>("expenses");
        QTest::addColumn<double>("closing");
        QTest::newRow("opening day") << kFirstDay << 5000.0 << 1250.5 << 300.0 << 5950.5;
        QTest::newRow("no orders") << kQuietDay << 5950.5 << 0.0 << 0.0 << 5950.5;
        QTest::newRow("after the quiet day") << kThirdDay << 5950.5 << 100.1 << 2000.0 << 4050.6;
        QTest::newRow("many orders") << kBusyDay << 4050.6 << 1515.0 << 0.0 << 5565.6;
        QTest::newRow("new year") << kNewYear << 5585.6 << 30.0 << 0.0 << 5615.6;
    }
    void balanceCarriedFromDayToDay() {
        QFETCH(QDate, day);
        QFETCH(double, opening);
        QFETCH(double, receipts);
        QFETCH(double, expenses);
        QFETCH(double, closing);
        const CashBookDay book = load_cash_book_day(connection_, kDesk, day);
        QCOMPARE(book.opening, to_tyiyn(opening));
        QCOMPARE(book.receipts, to_tyiyn(receipts));
        QCOMPARE(book.expenses, to_tyiyn(expenses));
        QCOMPARE(book.closing(), to_tyiyn(closing));
        QCOMPARE(book.receipts, to_tyiyn(storedCash(QStringLiteral("Payment"), day)));
        QCOMPARE(book.expenses, to_tyiyn(storedCash(QStringLiteral("Expense"), day)));
        QCOMPARE(opening_balance(connection_, kDesk, day.addDays(1)), book.closing());
    }

    void linesOfADay() {
        const CashBookDay book = load_cash_book_day(connection_, kDesk, kFirstDay);
        QCOMPARE(book.cashDeskName, QStringLiteral("Касса колледжа"));
        QCOMPARE(book.entries.size(), 3);
        const AmountSplit split = split_stored_amount(1000, 5, 5);
        QCOMPARE(book.entries[0].printed, QStringLiteral("1"));
        QCOMPARE(book.entries[0].person, QStringLiteral("Алиев Азамат"));
        QCOMPARE(book.entries[0].account,
                 QStringLiteral("1110: %1\n1120: %2")
                     .arg(money_text(split.sum1).trimmed(), money_text(split.sum2).trimmed()));
        QCOMPARE(book.entries[0].receipt, 100000);
        QCOMPARE(book.entries[1].printed, QStringLiteral("3"));
        QCOMPARE(book.entries[1].account, QStringLiteral("1130"));
        QCOMPARE(book.entries[2].person, QStringLiteral("Токтосунов Эрлан"));
        QCOMPARE(book.entries[2].expense, 30000);
        QCOMPARE(book.entries[2].receipt, 0);
        QCOMPARE(book.annulled.size(), 1);
        QCOMPARE(book.annulled[0].person, QStringLiteral("Отменённый Получатель"));
        QCOMPARE(book.receiptOrders, 2);
        QCOMPARE(book.expenseOrders, 1);
    }

    // Sheets run through the year of the cash desk: the new year starts again at 1; a day
    // printed takes its sheets after those of every earlier day with cash orders, printed or
    // not, and a day without orders takes none.
    void sheetsNumberedThroughTheYear() {
        const report::PageBook newYear = print_cash_book(connection_, kDesk, kNewYear);
        QCOMPARE(newYear.pageCount(), 1);
        QCOMPARE(newYear.pages()[0].text(QStringLiteral("SheetNumber")), QStringLiteral("Лист 1"));

        const int busySheets =
            cash_book_document(load_cash_book_day(connection_, kDesk, kBusyDay)).pageCount();
        QVERIFY(busySheets >= 3);
        const report::PageBook last = print_cash_book(connection_, kDesk, kLastDay);
        QCOMPARE(last.pages()[0].text(QStringLiteral("SheetNumber")),
                 QStringLiteral("Лист %1").arg(3 + busySheets));
        QCOMPARE(scalar("SELECT COUNT(*) FROM CashBookDay WHERE id_kassa = 7").toInt(), 5);
        QCOMPARE(scalar("SELECT COUNT(*) FROM CashBookDay WHERE ondate LIKE '2031-03-11%'").toInt(),
                 0);

        // A day printed again keeps its numbers.
        const report::PageBook busy = print_cash_book(connection_, kDesk, kBusyDay);
        QCOMPARE(busy.pageCount(), busySheets);
        verifySound(busy);
        qint64 receipts = 0;
        for (int i = 0; i < busy.pageCount(); ++i) {
            const report::Page& page = busy.pages()[std::size_t(i)];
            QCOMPARE(page.text(QStringLiteral("SheetNumber")),
                     QStringLiteral("Лист %1").arg(3 + i));
            QCOMPARE(page.text(QStringLiteral("CarryIn")),
                     i == 0 ? QString()
                            : QStringLiteral("Перенос с листа %1: приход %2, расход 0,00")
                                  .arg(2 + i)
                                  .arg(tyiyn_text(receipts)));
            receipts += pageSum(page, QStringLiteral("receipt"));
            QCOMPARE(page.text(QStringLiteral("CarryOut")),
                     i + 1 == busy.pageCount()
                         ? QString()
                         : QStringLiteral("Перенос на лист %1: приход %2, расход 0,00")
                               .arg(4 + i)
                               .arg(tyiyn_text(receipts)));
        }
        QCOMPARE(receipts, 151500);
        const report::Page& closing = busy.pages().back();
        QCOMPARE(closing.text(QStringLiteral("book.%1.person").arg(kBusyOrders + 1)),
                 QStringLiteral("Итого за день"));
        QVERIFY(closing.contains(QStringLiteral("CashierSignName")));
    }

    // The count is recorded whatever it finds; the sheet and the day report print the last one.
    void countOfTheTill_data() {
        QTest::addColumn<QVector<int>>("pieces");  // 5000 … 20 сом, 10 … 1 сом, 50 and 10 тыйын
        QTest::addColumn<QString>("difference");
        QTest::newRow("shortage") << QVector<int>{0, 2} << "Недостача 50,60";
        QTest::newRow("excess") << QVector<int>{0, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1}
                                << "Излишек 1,00";
        QTest::newRow("even") << QVector<int>{0, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1}
                              << "Расхождения нет";
        QTest::newRow("every denomination")
            << QVector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1} << "Излишек 4839,00";
    }
    void countOfTheTill() {
        QFETCH(QVector<int>, pieces);
        QFETCH(QString, difference);
        pieces.resize(denominations().size());
        CashCount count;
        count.pieces = pieces;
        count.counted = counted_sum(pieces);
        count.expected = load_cash_book_day(connection_, kDesk, kThirdDay).closing();
        count.login = QStringLiteral("kassir");
        count.countedAt = QDateTime(kThirdDay, QTime(18, 5));
        QCOMPARE(count.expected, 405060);
        QCOMPARE(difference_text(count.difference()), difference);
        save_cash_count(connection_, kDesk, kThirdDay, count);

        const std::optional<CashCount> stored = last_cash_count(connection_, kDesk, kThirdDay);
        QVERIFY(stored);
        QCOMPARE(stored->pieces, pieces);
        QCOMPARE(stored->counted, count.counted);
        QCOMPARE(stored->expected, count.expected);
        const QString line =
            QStringLiteral(
                "Сверка кассы (kassir, 12.03.2031 18:05): пересчитано %1, остаток по "
                "книге 4050,60. %2.")
                .arg(tyiyn_text(count.counted), difference);
        QCOMPARE(count_text(stored), line);
        const report::PageBook sheet =
            cash_book_document(load_cash_book_day(connection_, kDesk, kThirdDay));
        const QVector<report::Label>& labels = sheet.pages().back().labels();
        QVERIFY(std::any_of(labels.begin(), labels.end(),
                            [&](const report::Label& label) { return label.text == line; }));
        const DayReport report = load_day_report(connection_, kDesk, kThirdDay);
        QCOMPARE(count_text(report.count), line);
    }

    // A day counted again keeps the earlier counts; the last one stands.
    void recountKeepsTheEarlierCounts() {
        QCOMPARE(scalar("SELECT COUNT(*) FROM CashCount WHERE id_kassa = 7").toInt(), 4);
        QCOMPARE(last_cash_count(connection_, kDesk, kThirdDay)->counted, 888960);
        QVERIFY(!last_cash_count(connection_, kDesk, kQuietDay));
        QCOMPARE(count_text(std::nullopt), QStringLiteral("Сверка кассы не проводилась."));
    }

    void printedSheetReadsBack() {
        if (!test::can_read_pdf()) {
            QSKIP("pdftotext is not installed");
        }
        const report::PageBook book = print_cash_book(connection_, kDesk, kFirstDay);
        verifySound(book);
        const QString pdf = dir_.filePath(QStringLiteral("book.pdf"));
        QVERIFY(report::renderToPdf(book, pdf));
        const QStringList faults = test::pdf_faults(pdf, test::printed_rules(book));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        const QString text = test::pdf_text(pdf, 0, 210);
        for (const QString& expected :
             {QStringLiteral("Касса за 10.03.2031"), QStringLiteral("Лист 1"),
              QStringLiteral("Остаток на начало дня 5000,00"),
              QStringLiteral("Итого за день 1250,50 300,00"),
              QStringLiteral("Остаток на конец дня 5950,50"),
              QStringLiteral("Остаток на конец дня: ") + amount_line(5950.5, WordsVariant::Receipt),
              QStringLiteral("Аннулированные расходные ордера, не вошедшие в итоги: № 2 "
                             "(Отменённый Получатель, 70,00)."),
              QStringLiteral("Сверка кассы не проводилась."),
              QStringLiteral("в количестве два (2) приходных и один (1) расходных получил."),
              QStringLiteral("Кассирова Жибек"), QStringLiteral("Бухгалтерова Анара")}) {
            QVERIFY2(text.contains(test::normalised(expected)),
                     qPrintable(expected + " in: " + text));
        }
        for (const char* outside : {"Банков Бакыт", "Терминалов Темир", "Перенос"}) {
            QVERIFY2(!text.contains(QString::fromUtf8(outside)), outside);
        }
    }

    // An order corrected, annulled, moved to another day or deleted after its day carries into
    // every later day, and the days' sums stay those of the orders.
    void changedOrdersCarryOn_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<double>("opening");  // at the start of the busy day
        QTest::newRow("as stored") << "" << 4050.6;
        QTest::newRow("amount corrected")
            << "UPDATE Expense SET p102 = 1500 WHERE id_kassa = 7 AND p104 = 4" << 4550.6;
        QTest::newRow("annulled") << "UPDATE Expense SET Onul = 1 WHERE id_kassa = 7 AND p104 = 4"
                                  << 6050.6;
        QTest::newRow("another kind")
            << "UPDATE Payment SET id_v_opl = 2 WHERE id_kassa = 7 AND p104 = 4" << 5950.5;
        QTest::newRow("moved after the day")
            << "UPDATE Payment SET p103 = '2031-12-31 08:00:00' WHERE id_kassa = 7 AND p104 = 3"
            << 5700.0;
        QTest::newRow("deleted") << "DELETE FROM Payment WHERE id_kassa = 7 AND p104 = 1" << 4700.0;
    }
    void changedOrdersCarryOn() {
        QFETCH(QString, change);
        QFETCH(double, opening);
        if (!change.isEmpty()) {
            connection_.runNativeScript(change);
        }
        QCOMPARE(opening_balance(connection_, kDesk, kBusyDay), to_tyiyn(opening));
        for (const auto& [days, orders, amount] :
             {std::tuple{"CashDayReceipts", "Payment", "p102"},
              std::tuple{"CashDayExpenses", "Expense",
                         "CASE WHEN Onul = 1 THEN 0 ELSE p102 END"}}) {
            QCOMPARE(
                scalar(QStringLiteral("SELECT SUM(tyiyn) FROM %1").arg(days)).toLongLong(),
                scalar(QStringLiteral("SELECT SUM(ROUND(%2 * 100, 0)) FROM %1").arg(orders, amount))
                    .toLongLong());
        }
    }

    // A database made before the cash book: the rest works as before, the cash book says what
    // is missing and how to add it, and adding it keeps the orders.
    void databaseWithoutTheCashBook() {
        const QString path = dir_.filePath(QStringLiteral("old.db"));
        embedded::createDemo(path);
        db::Connection old;
        old.setConnectionString(QStringLiteral("Data Source=sqlite:%1").arg(path));
        old.open();
        old.runNativeScript(
            QStringLiteral("DROP TABLE CashKind; DROP TABLE CashCount; DROP TABLE CashBookDay;"));
        QCOMPARE(cash_book_missing(old),
                 QStringLiteral("В базе нет таблиц кассовой книги: CashKind, CashCount, "
                                "CashBookDay.\nДобавьте их: в базу SQL Server — сценарием "
                                "sql/cash_book.sql (установлен в share/zur-kassa/sql), во "
                                "встроенную базу — командой zur-db add-cash-book <файл базы>."));
        const DayReport report = load_day_report(old, 1, QDate::currentDate());
        QVERIFY(!report.count);
        embedded::addCashBook(old);
        QCOMPARE(cash_book_missing(old), QString());
        QCOMPARE(old.query(QStringLiteral("SELECT id_v_opl FROM CashKind")).rows.size(), 1);
        QCOMPARE(load_cash_book_day(old, 1, QDate::currentDate()).opening,
                 opening_balance(old, 1, QDate::currentDate()));
    }
};

QTEST_MAIN(TestCashBook)
#include "test_cash_book.moc"
