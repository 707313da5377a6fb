// The order search's lists as a cashier sees them on a 1366×768 screen: the name of the payer
// of every row whole, no word of a title cut, and the found receipts exported to a spreadsheet
// and read back.

#include "data/dm_smeta.h"
#include "platform/ui/db_grid_eh.h"
#include "platform/ui/grid_export.h"
#include "tests/search/search_fixture.h"
#include "tests/support/grid_hands.h"
#include "tests/support/open_windows.h"
#include "tests/support/xlsx_reader.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace zur;
using test::SearchFixture;

namespace {

// The room a maximised window has on a 1366×768 screen under its caption, above a taskbar.
const QSize kMaximised(1366, 700);

}  // namespace

// Tests of how the lists look and export, run at maximised size on a fresh window per test.
class TestSearchGrids : public QObject {
    Q_OBJECT

    std::unique_ptr<SearchFixture> fixture_;
    // Answers the save-file dialog during export; cleanup checks that the answer was used.
    std::unique_ptr<test::ScriptedDialogs> dialogs_;
    // Holds the exported workbook; the directory is deleted along with the test object.
    QTemporaryDir dir_;

    // The search window opened in init, reached through the fixture.
    search::TForm3& w() { return fixture_->w(); }

    // Every record of the desk whose payer's surname begins with `surname` ("" : all).
    void searchSurname(const QString& surname) {
        w().others.RadioButton2->click();
        w().others.LabeledEdit2->setText(surname);
        SearchFixture::press(w().others.LabeledEdit2);
    }

    // Shows the tab that holds the wanted grid, so it is laid out before being measured, and
    // returns that grid: DBGridEh1 for receipts, DBGridEh3 for expenses.
    ui::DBGridEh& shownList(bool receipts) {
        w().lists.PageControl1->setCurrentWidget(receipts ? w().lists.TabSheet1
                                                          : w().lists.TabSheet3);
        return receipts ? *w().lists.DBGridEh1 : *w().lists.DBGridEh3;
    }

  private slots:
    // Uses its own database file, separate from the order search tests.
    void initTestCase() { fixture_ = std::make_unique<SearchFixture>("grids.db"); }

    void init() {
        dialogs_ = std::make_unique<test::ScriptedDialogs>();
        fixture_->openWindow(*dialogs_);
        // Column widths are measured at this size, so every check below holds only for it.
        w().resize(kMaximised);
    }

    void cleanup() {
        fixture_->closeWindow();
        test::verifyNoWindowLeft();
        QCOMPARE(dialogs_->pending(), 0);
        dialogs_.reset();
    }

    void everyPayerAndTitleReadsWhole_data() {
        QTest::addColumn<bool>("receipts");
        QTest::newRow("receipts") << true;
        QTest::newRow("expenses") << false;
    }
    // Runs once for the receipts list and once for the expenses list.
    void everyPayerAndTitleReadsWhole() {
        QFETCH(bool, receipts);
        searchSurname(QString());
        ui::DBGridEh& grid = shownList(receipts);
        // Widths are read only after the window is shown, when the columns have their real sizes.
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
        const ui::DataSetModel& model = grid.gridModel();
        QVERIFY(model.rowCount() > 0);
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString payer = model.index(row, 0).data().toString();
            QVERIFY2(test::shows_whole(grid, 0, payer), qPrintable(payer));
        }
        const QHeaderView& titles = *grid.horizontalHeader();
        for (int column = 0; column < model.columnCount(); ++column) {
            // Hidden columns have no width to fit a title into, so they are skipped.
            if (grid.isColumnHidden(column)) {
                continue;
            }
            // The column's own title; a group's title spans its columns.
            const QString title =
                model.headerData(column, Qt::Horizontal, ui::DataSetModel::OwnTitleRole).toString();
            for (const QString& word :
                 title.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                // Each word must be strictly narrower than its column; a title may wrap between
                // words but must not cut one.
                QVERIFY2(titles.fontMetrics().horizontalAdvance(word) < grid.columnWidth(column),
                         qPrintable(word));
            }
        }
    }

    void foundReceiptsExportAsTheyAreListed() {
        if (!test::can_read_xlsx()) {
            QSKIP("python3-openpyxl is not installed");
        }
        searchSurname(QStringLiteral("Рахманов"));
        ui::DBGridEh& grid = shownList(true);
        const ui::DataSetModel& model = grid.gridModel();
        QVERIFY(model.rowCount() > 1);
        // The export command taken from the title menu must also be one of the grid's own actions.
        QAction* entry = test::title_menu_entry(grid, ui::kExportToExcel);
        QVERIFY(entry);
        QVERIFY(grid.actions().contains(entry));  // also in the cells' menu

        const QString file = dir_.filePath(QStringLiteral("found.xlsx"));
        // The scripted answer gives the save dialog this path, so the export writes to the
        // temporary directory.
        dialogs_->saveFile(file);
        entry->trigger();
        const QVector<test::ReadSheet> sheets = test::read_xlsx(file);
        QCOMPARE(sheets.size(), 1);
        const test::ReadSheet& read = sheets[0];
        QCOMPARE(read.at(0, 0).value.toString(), QStringLiteral("Найденные ордера (приход)"));
        // Row 0 holds the caption and row 2 the column titles, so data starts at row 3; a list of
        // 4 rows gives 2 + 1 + 4 = 7 sheet rows.
        constexpr int titles = 2;
        QCOMPARE(read.at(titles, 0).value.toString(), QStringLiteral("ФИО"));
        QCOMPARE(read.at(titles, 5).value.toString(), QStringLiteral("№ Ордера"));
        QCOMPARE(read.at(titles, 11).value.toString(), QStringLiteral("Корректировка: № приказа"));
        QCOMPARE(read.rows.size(), titles + 1 + model.rowCount());
        for (int row = 0; row < model.rowCount(); ++row) {
            const int at = titles + 1 + row;
            QCOMPARE(read.at(at, 0).value.toString(), model.index(row, 0).data().toString());
            // The order number is compared as an integer taken from the edit value, not from the
            // shown text.
            QCOMPARE(read.at(at, 5).value.toLongLong(),
                     model.index(row, 5).data(Qt::EditRole).toLongLong());
            // An empty mismatch text means the sheet cell matches the list's amount written as
            // money.
            QVERIFY(test::cell_mismatch(
                        sheet::Cell::money(model.index(row, 8).data(Qt::EditRole).toDouble()),
                        read.at(at, 8))
                        .isEmpty());
        }
    }
};

// Expands to the main() that runs every private slot of TestSearchGrids as a test.
QTEST_MAIN(TestSearchGrids)
#include "tst_search_grids.moc"
