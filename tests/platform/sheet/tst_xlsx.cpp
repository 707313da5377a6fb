// The spreadsheet writer read back by openpyxl: every kind of cell typed as the spreadsheet's
// own, the title lines and totals bold, the title row frozen, tab names a spreadsheet accepts,
// and a file that is whole or not there.

#include "platform/sheet/sheet.h"
#include "tests/support/xlsx_reader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zur;
using sheet::Cell;

// Each case builds worksheets, writes them with write_xlsx into a temporary directory, reads them
// back through the openpyxl reader and compares the result. Single cells are checked through
// cell_mismatch against the Cell that was written, so a value in the first data row is read at row
// 1, below the column title. The layout case fixes the exact rows of the title lines, the blank
// separators, the column titles, the body, the totals and the notes. The tab-name cases check that
// tab_names and the names actually written agree. The metatype declaration lets Cell be used as a
// QTest data column.
Q_DECLARE_METATYPE(zur::sheet::Cell)

class TestXlsx : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Every test writes into this one directory, so a later test that reuses a file name
    // overwrites the earlier file; the directory lives as long as the test object.
    QString path(const QString& name) { return dir_.filePath(name); }

  private Q_SLOTS:
    void initTestCase() {
        // Without openpyxl nothing can be read back, so the whole class is skipped instead of
        // failing.
        if (!test::can_read_xlsx()) {
            QSKIP("python3-openpyxl is not installed (scripts/install-deps.sh installs it)");
        }
    }

    void cellsAreReadBackTyped_data() {
        QTest::addColumn<Cell>("cell");
        // Quotes, the ampersand and angle brackets must survive the XML escaping of the text and
        // come back unchanged.
        QTest::newRow("text") << Cell::text(QStringLiteral("Абдыкадырова Гульнара «А» & <Б>"));
        QTest::newRow("text with a line break") << Cell::text(QStringLiteral("гр. 101\nПрав"));
        // The largest 32-bit int, so any narrowing on the way out would show.
        QTest::newRow("whole number") << Cell::integer(2147483647);
        QTest::newRow("money") << Cell::money(1500);
        QTest::newRow("money with tyiyn") << Cell::money(12345.67);
        // In double, 0.1 + 0.2 is 0.30000000000000004, just off two decimals; the case expects it
        // to read back as the same money cell.
        QTest::newRow("money a hair off the tyiyn") << Cell::money(0.1 + 0.2);
        QTest::newRow("negative money") << Cell::money(-70.5);
        QTest::newRow("date") << Cell::date(QDate(2030, 1, 15));
        QTest::newRow("date and time")
            << Cell::dateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 40, 11)));
        // A date-time at exactly 00:00 becomes a plain date cell, as
        // midnightAndNumbersChooseTheirType checks.
        QTest::newRow("midnight is a date")
            << Cell::dateTime(QDateTime(QDate(2024, 3, 6), QTime(0, 0)));
        QTest::newRow("time") << Cell::time(QTime(9, 5));
        QTest::newRow("flag on") << Cell::boolean(true);
        QTest::newRow("flag off") << Cell::boolean(false);
        QTest::newRow("empty") << Cell();
        // numberOrText gives an integer for a whole number and text for anything else; "5/1" stays
        // text, and so does "007", so its leading zeros are kept.
        QTest::newRow("order number") << Cell::numberOrText(QStringLiteral("12"));
        QTest::newRow("order number with a part") << Cell::numberOrText(QStringLiteral("5/1"));
        QTest::newRow("leading zero is text") << Cell::numberOrText(QStringLiteral("007"));
    }

    void cellsAreReadBackTyped() {
        QFETCH(Cell, cell);
        sheet::Worksheet worksheet;
        worksheet.name = QStringLiteral("Лист");
        worksheet.columns = {QStringLiteral("Значение")};
        // There is one column, titled in row 0, so the single value lands at row 1, column 0 of
        // the sheet read back.
        worksheet.rows = {{cell}};
        const QString file = path(QStringLiteral("cell.xlsx"));
        QVERIFY(sheet::write_xlsx(file, {worksheet}));
        const auto sheets = test::read_xlsx(file);
        QCOMPARE(sheets.size(), 1);
        const QString mismatch = test::cell_mismatch(cell, sheets[0].at(1, 0));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    void midnightAndNumbersChooseTheirType() {
        QCOMPARE(Cell::dateTime(QDateTime(QDate(2024, 3, 6), QTime(0, 0))).type,
                 sheet::CellType::Date);
        // Surrounding spaces are trimmed before the number is recognised, so " 12 " equals
        // integer(12).
        QCOMPARE(Cell::numberOrText(QStringLiteral(" 12 ")), Cell::integer(12));
        QCOMPARE(Cell::numberOrText(QStringLiteral("5/1")).type, sheet::CellType::Text);
    }

    void titlesTableTotalsAndNotesArePlaced() {
        sheet::Worksheet worksheet;
        worksheet.name = QStringLiteral("Приходные кассовые ордера");
        worksheet.titleLines = {QStringLiteral("Отчёт кассира за 15.01.2030"),
                                QStringLiteral("Касса: Главная")};
        worksheet.columns = {QStringLiteral("№"), QStringLiteral("Сумма")};
        worksheet.rows = {{Cell::integer(1), Cell::money(1000)},
                          {Cell::integer(2), Cell::money(250.5)}};
        worksheet.totals = {{Cell::text(QStringLiteral("Итого")), Cell::money(1250.5)}};
        worksheet.notes = {QStringLiteral("Проверка нумерации: Нарушений нумерации нет")};
        const QString file = path(QStringLiteral("placed.xlsx"));
        QVERIFY(sheet::write_xlsx(file, {worksheet}));
        const auto sheets = test::read_xlsx(file);
        QCOMPARE(sheets.size(), 1);
        const test::ReadSheet& read = sheets[0];
        QCOMPARE(read.name, QStringLiteral("Приходные кассовые ордера"));
        // Two title lines, a blank row, the title row (row 4), which stays in view.
        QCOMPARE(read.frozen, QStringLiteral("A5"));
        // at() takes a zero-based row and column; the first title line is bold.
        QCOMPARE(read.at(0, 0).value.toString(), QStringLiteral("Отчёт кассира за 15.01.2030"));
        QVERIFY(read.at(0, 0).bold);
        QCOMPARE(read.at(1, 0).value.toString(), QStringLiteral("Касса: Главная"));
        QCOMPARE(read.at(2, 0).type, QStringLiteral("empty"));
        QCOMPARE(read.at(3, 0).value.toString(), QStringLiteral("№"));
        QCOMPARE(read.at(3, 1).value.toString(), QStringLiteral("Сумма"));
        QVERIFY(read.at(3, 1).bold);
        // Rows 4 and 5 are the two body rows, and body cells are not bold, unlike the totals in
        // row 6.
        QVERIFY(test::cell_mismatch(Cell::money(250.5), read.at(5, 1)).isEmpty());
        QVERIFY(!read.at(5, 1).bold);
        QCOMPARE(read.at(6, 0).value.toString(), QStringLiteral("Итого"));
        QVERIFY(test::cell_mismatch(Cell::money(1250.5), read.at(6, 1)).isEmpty());
        QVERIFY(read.at(6, 1).bold);
        // One blank row separates the totals from the notes, which start at row 8.
        QCOMPARE(read.at(7, 0).type, QStringLiteral("empty"));
        QCOMPARE(read.at(8, 0).value.toString(),
                 QStringLiteral("Проверка нумерации: Нарушений нумерации нет"));
    }

    void tabNamesAreOnesASpreadsheetTakes_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("as they are")
            << QStringList{"Приход", "Расход"} << QStringList{"Приход", "Расход"};
        QTest::newRow("forbidden characters")
            << QStringList{"Итоги: 01/02 [касса] *?\\"} << QStringList{"Итоги_ 01_02 _касса_ ___"};
        // A name longer than 31 characters is cut to its first 31.
        QTest::newRow("cut to 31") << QStringList{"Приход по целевым назначениям и счетам"}
                                   << QStringList{"Приход по целевым назначениям и"};
        // Duplicates are found ignoring letter case, so "ИТОГИ" clashes with "Итоги"; the n-th
        // occurrence gets " (n)" appended.
        QTest::newRow("repeated, letter case aside")
            << QStringList{"Итоги", "ИТОГИ", "Итоги"}
            << QStringList{"Итоги", "ИТОГИ (2)", "Итоги (3)"};
        // Cutting 35 characters to 31 gives the same name as the first one, so the second is cut
        // to 27 to leave room for " (2)", which makes 31 in all.
        QTest::newRow("repeated long ones")
            << QStringList{QString(40, u'Я'), QString(35, u'Я')}
            << QStringList{QString(31, u'Я'), QString(27, u'Я') + " (2)"};
        // An empty name becomes "Лист 1" (it is first in the list here), and the surrounding
        // apostrophes are dropped.
        QTest::newRow("empty and apostrophes")
            << QStringList{"", "'Сводка'"} << QStringList{"Лист 1", "Сводка"};
    }

    void tabNamesAreOnesASpreadsheetTakes() {
        QFETCH(QStringList, names);
        QFETCH(QStringList, tabs);
        // tab_names on its own and the tabs actually written must match, so the writer applies the
        // same naming.
        QCOMPARE(sheet::tab_names(names), tabs);
        QVector<sheet::Worksheet> sheets;
        for (const QString& name : names) {
            // Each sheet has only a name and one column titled "A"; every other part is empty.
            sheets.append({name, {}, {QStringLiteral("A")}, {}, {}, {}});
        }
        const QString file = path(QStringLiteral("tabs.xlsx"));
        QVERIFY(sheet::write_xlsx(file, sheets));
        QStringList read;
        for (const test::ReadSheet& one : test::read_xlsx(file)) {
            read.append(one.name);
        }
        QCOMPARE(read, tabs);
    }

    void anExistingFileIsReplacedWhole() {
        const QString file = path(QStringLiteral("again.xlsx"));
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // 100000 bytes of junk, far more than the new workbook needs, so any leftover tail would
        // spoil the zip and make the read-back fail.
        old.write(QByteArray(100000, 'x'));
        old.close();
        QVERIFY(sheet::write_xlsx(file, {{QStringLiteral("Новый"),
                                          {},
                                          {QStringLiteral("A")},
                                          {{Cell::text(QStringLiteral("б"))}},
                                          {},
                                          {}}}));
        const auto sheets = test::read_xlsx(file);
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(sheets[0].at(1, 0).value.toString(), QStringLiteral("б"));
    }

    void aPlaceThatCannotBeWrittenIsRefused() {
        const QString file = path(QStringLiteral("нет такой папки/отчёт.xlsx"));
        // The parent directory does not exist, so the write must fail and leave no file behind,
        // not even a partial one.
        QVERIFY(!sheet::write_xlsx(file, {{QStringLiteral("Лист"), {}, {}, {}, {}, {}}}));
        QVERIFY(!QFile::exists(file));
    }
};

QTEST_GUILESS_MAIN(TestXlsx)
#include "tst_xlsx.moc"
