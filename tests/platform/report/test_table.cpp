// Tables of documents that run over sheets: rows that grow with a wrapping cell, columns sized
// to their contents, the title row again on every sheet, and the closing of a document kept
// with the last rows of the table before it.

#include <QTemporaryDir>
#include <QTest>
#include <numeric>

#include "platform/report/page_book.h"
#include "platform/report/painter.h"
#include "platform/report/sheet_flow.h"
#include "platform/report/table.h"
#include "platform/report/text_block.h"
#include "tests/support/pdf_layout.h"
#include "tests/support/pdf_text.h"

using namespace zur::report;

namespace {

TextFont font(double points, bool bold = false) {
    TextFont out;
    out.points = points;
    out.bold = bold;
    return out;
}

Table sampleTable() {
    Table table;
    table.name = QStringLiteral("t");
    table.columns = {{QStringLiteral("№"), QStringLiteral("number")},
                     {QStringLiteral("Плательщик"), QStringLiteral("person")},
                     {QStringLiteral("Сумма"), QStringLiteral("amount"), Align::Right}};
    table.body = font(9.5);
    table.head = font(9.5, true);
    table.caption = QStringLiteral("Приходные кассовые ордера");
    table.captionFont = font(11, true);
    return table;
}

QStringList row(int number, const QString& person = QStringLiteral("Иванов Иван, студент")) {
    return {QString::number(number), person, QStringLiteral("1500,00")};
}

// Rows numbered 0 to `count` - 1.
QVector<QStringList> rowsUpTo(int count) {
    QVector<QStringList> rows;
    for (int i = 0; i < count; ++i) {
        rows.append(row(i));
    }
    return rows;
}

SheetSetup a4() {
    SheetSetup setup;
    setup.size = QPageSize(QPageSize::A4);
    setup.marginsMm = QMarginsF(15, 10, 10, 12);
    return setup;
}

const PlacedText* placed(const Layout& layout, const QString& name) {
    for (const PlacedText& text : layout.texts) {
        if (text.name == name) {
            return &text;
        }
    }
    return nullptr;
}

// The sheets of the book, each sound, and read back sound from the PDF.
void checkSound(const PageBook& book) {
    for (const Page& page : book.pages()) {
        QVERIFY2(page.faults().isEmpty(), qPrintable(page.faults().join(u'\n')));
    }
    if (!zur::test::can_read_pdf()) {
        return;
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("table.pdf"));
    QVERIFY(renderToPdf(book, pdf));
    const QStringList faults = zur::test::pdf_faults(pdf, zur::test::printed_rules(book));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// Closes the document on `flow` with blocks of 10 mm, "closing0", "closing1"… `closingMm` in all.
void addClosing(SheetFlow& flow, double closingMm) {
    flow.beginClosing();
    for (int part = 0; closingMm - part * 10 > 0; ++part) {
        Block block;
        block.heightMm = 10;
        Label label;
        label.name = QStringLiteral("closing%1").arg(part);
        label.rect = QRectF(0, 2, 100, 6);
        label.text = QStringLiteral("Итого");
        block.labels.append(label);
        flow.add(block);
    }
}

// How many rows of table `name` stand on `page`.
int rowsOn(const Page& page, const QString& name) {
    int count = 0;
    for (const Label& label : page.labels()) {
        count += label.name.startsWith(name + u'.') && label.name.endsWith(u".number") &&
                 !label.name.contains(u".head.");
    }
    return count;
}

}  // namespace

class TestTable : public QObject {
    Q_OBJECT
  private slots:
    void rowGrowsWithAWrappingCell();
    void columnsSizedToTheirContents_data();
    void columnsSizedToTheirContents();
    void titleRowOnEverySheet();
    void closingKeepsTheLastRows_data();
    void closingKeepsTheLastRows();
    void tableOpensWithItsFirstRows_data();
    void tableOpensWithItsFirstRows();
};

// A cell longer than its column wraps at the table's type size, its row grows, the rows under it
// move down and every rule stays under its row.
void TestTable::rowGrowsWithAWrappingCell() {
    PageBook book(QStringLiteral("Проба"));
    SheetFlow flow(book, a4());
    const QString longName = QStringLiteral("Абдыкадырова Гульнара Русланбековна ").repeated(8);
    addTable(flow, sampleTable(), {row(1), row(2, longName), row(3)});
    QCOMPARE(flow.finish(), 1);
    const Layout layout = book.pages().front().layout();
    const PlacedText* wrapped = placed(layout, QStringLiteral("t.1.person"));
    const PlacedText* next = placed(layout, QStringLiteral("t.2.person"));
    const PlacedText* first = placed(layout, QStringLiteral("t.0.person"));
    QVERIFY(wrapped && next && first);
    QVERIFY(wrapped->lines.size() > 2);
    QCOMPARE(wrapped->font.points, 9.5);
    QCOMPARE(next->font.points, 9.5);
    // Rows are their lines and a pad above and below.
    const double pad = 2 * sampleTable().padMm;
    const double pitch = linePitchMm(9.5);
    QCOMPARE(qRound((wrapped->rect.top() - first->rect.top()) * 1000),
             qRound((pitch + pad) * 1000));
    QCOMPARE(qRound((next->rect.top() - wrapped->rect.top()) * 1000),
             qRound((wrapped->lines.size() * pitch + pad) * 1000));
    int rulesBetween = 0;
    for (const PlacedRule& rule : layout.rules) {
        const double y = rule.rule.line.y1();
        rulesBetween += y > wrapped->lines.first().rect.top() && y < next->rect.top();
    }
    QCOMPARE(rulesBetween, 1);
    checkSound(book);
}

void TestTable::columnsSizedToTheirContents_data() {
    QTest::addColumn<QString>("person");
    QTest::addColumn<double>("width");
    QTest::newRow("narrower than the sheet") << QStringLiteral("Иванов Иван") << 185.0;
    QTest::newRow("wider than the sheet")
        << QStringLiteral("Абдыкадырова Гульнара Русланбековна ").repeated(6) << 185.0;
    QTest::newRow("a word wider than the sheet") << QStringLiteral("Ж").repeated(200) << 60.0;
}

// The columns fill the width; each is as wide as its widest text, or keeps its widest word
// whole, as far as the width allows.
void TestTable::columnsSizedToTheirContents() {
    QFETCH(QString, person);
    QFETCH(double, width);
    const Table table = sampleTable();
    const QVector<QStringList> rows = {row(1), row(20, person), {"300", "", "9999999999,00"}};
    const QVector<double> widths = columnWidths(table, rows, width);
    QCOMPARE(qRound(std::accumulate(widths.begin(), widths.end(), 0.0) * 1000),
             qRound(width * 1000));
    const double personWidth = textWidthMm(person, table.body, table.body.points);
    const double wordWidth = widestWordMm(person, table.body, table.body.points);
    const double amountWidth = textWidthMm(QStringLiteral("9999999999,00"), table.body, 9.5);
    if (personWidth + amountWidth + 20 < width) {
        QVERIFY(widths[1] > personWidth + 2 * table.padMm);
    } else if (wordWidth + amountWidth + 20 < width) {
        QVERIFY(widths[1] > wordWidth + 2 * table.padMm);
        QVERIFY(widths[1] < personWidth);
    }
    if (wordWidth + amountWidth + 20 < width) {
        QVERIFY(widths[2] > amountWidth + 2 * table.padMm);
        QVERIFY(widths[0] > textWidthMm(QStringLiteral("300"), table.body, 9.5));
    }
}

// A table longer than a sheet goes on over further sheets with its title row on each.
void TestTable::titleRowOnEverySheet() {
    PageBook book(QStringLiteral("Проба"));
    SheetFlow flow(book, a4());
    QVector<QStringList> rows;
    for (int i = 0; i < 150; ++i) {
        rows.append(
            row(i, i % 7 ? QStringLiteral("Иванов Иван")
                         : QStringLiteral("Абдыкадырова Гульнара Русланбековна ").repeated(4)));
    }
    addTable(flow, sampleTable(), rows);
    const int sheets = flow.finish();
    QVERIFY(sheets >= 3);
    int total = 0;
    for (const Page& page : book.pages()) {
        QVERIFY(page.contains(QStringLiteral("t.head.person")));
        total += rowsOn(page, QStringLiteral("t"));
    }
    QCOMPARE(total, rows.size());
    QVERIFY(book.pages().front().contains(QStringLiteral("t.title")));
    QVERIFY(!book.pages().back().contains(QStringLiteral("t.title")));
    checkSound(book);
}

void TestTable::closingKeepsTheLastRows_data() {
    QTest::addColumn<double>("closingMm");
    QTest::newRow("a short closing") << 25.0;
    QTest::newRow("a closing of half a sheet") << 140.0;
    QTest::newRow("a closing longer than a sheet") << 400.0;
}

// Whatever the number of rows, the closing starts on a sheet with the last rows of the table
// (all of them when there are fewer), and stands whole on that sheet when it fits on one.
void TestTable::closingKeepsTheLastRows() {
    QFETCH(double, closingMm);
    for (int count = 1; count <= 120; ++count) {
        PageBook book(QStringLiteral("Проба"));
        SheetFlow flow(book, a4());
        addTable(flow, sampleTable(), rowsUpTo(count));
        addClosing(flow, closingMm);
        const int sheets = flow.finish();
        int closingSheet = -1;
        int lastSheet = -1;
        for (int i = 0; i < sheets; ++i) {
            const Page& page = book.pages()[i];
            closingSheet = closingSheet < 0 && page.contains("closing0") ? i : closingSheet;
            lastSheet = page.contains(QStringLiteral("closing%1").arg(int(closingMm / 10) - 1))
                            ? i
                            : lastSheet;
        }
        QVERIFY(closingSheet >= 0);
        QVERIFY2(rowsOn(book.pages()[closingSheet], QStringLiteral("t")) >=
                     qMin(count, SheetFlow::kClosingRows),
                 qPrintable(QStringLiteral("%1 rows").arg(count)));
        QVERIFY(rowsOn(book.pages()[closingSheet], QStringLiteral("t")) > 0);
        if (closingMm < 200) {
            QCOMPARE(lastSheet, closingSheet);
            QCOMPARE(lastSheet, sheets - 1);
        }
        for (const Page& page : book.pages()) {
            QVERIFY2(page.overflow().isEmpty(), qPrintable(page.overflow().join(u',')));
        }
    }
}

void TestTable::tableOpensWithItsFirstRows_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("closingMm");
    QTest::newRow("one row before the closing") << 1 << 25.0;
    QTest::newRow("two rows before the closing") << 2 << 25.0;
    QTest::newRow("four rows before the closing") << 4 << 25.0;
    QTest::newRow("four rows closing nothing") << 4 << 0.0;
    QTest::newRow("a table over sheets") << 70 << 0.0;
}

// Wherever the table before it ends, a table's caption and title row stand on a sheet with at
// least its first kOpeningRows rows, never with one row alone at the foot of the sheet.
void TestTable::tableOpensWithItsFirstRows() {
    QFETCH(int, count);
    QFETCH(double, closingMm);
    Table second = sampleTable();
    second.name = QStringLiteral("u");
    second.caption = QStringLiteral("Расходные кассовые ордера");
    const QVector<QStringList> rows = rowsUpTo(count);
    for (int before = 1; before <= 100; ++before) {
        PageBook book(QStringLiteral("Проба"));
        SheetFlow flow(book, a4());
        addTable(flow, sampleTable(), rowsUpTo(before));
        addTable(flow, second, rows);
        addClosing(flow, closingMm);
        flow.finish();
        const auto opening =
            std::find_if(book.pages().begin(), book.pages().end(),
                         [](const Page& page) { return page.contains(QStringLiteral("u.title")); });
        QVERIFY(opening != book.pages().end());
        QVERIFY2(rowsOn(*opening, QStringLiteral("u")) >= qMin(count, kOpeningRows),
                 qPrintable(QStringLiteral("%1 rows before").arg(before)));
    }
}

QTEST_MAIN(TestTable)
#include "test_table.moc"
