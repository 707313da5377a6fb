// The widths of a data grid's columns: fitted to titles and contents at the start, the filling
// column taking the space left, resized by code and by a drag, fitted by a double click, kept
// between runs with a way back; titles that wrap without cutting a word; tooltips of cut
// cells; text that reads on coloured and selected cells.

#include "platform/ui/contrast.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/db_grid_eh.h"
#include "platform/ui/grid_delegate.h"
#include "platform/ui/grid_export.h"
#include "platform/ui/workstation_settings.h"
#include "tests/platform/ui/control_fixture.h"
#include "tests/support/grid_hands.h"
#include "tests/support/open_windows.h"

#include <QAction>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

using namespace zur;
using ui::GridColumn;

namespace {

enum Column { Fio, Sum, Date, Kind, Order, Onul };

const QString kKey = QStringLiteral("TTest/DBGridEh1");
const QString kLongName = QStringLiteral("Абдыкадырова-Жээнбекова Айгерим Нурбековна кызы");
const QString kLongOrder = QStringLiteral("Приказ № 123-к от 05.03.2024 о восстановлении");

// Draws a cell as the grid would, to read the colours it is given.
class Probe : public ui::GridDelegate {
  public:
    using GridDelegate::GridDelegate;
    using GridDelegate::initStyleOption;
};

}  // namespace

class TestGridWidths : public QObject {
    Q_OBJECT

    QTemporaryDir config_;
    test::UiFixture db_;
    std::unique_ptr<db::DataSet> kinds_;
    std::unique_ptr<db::DataSet> payments_;
    std::unique_ptr<db::DataSource> source_;
    std::unique_ptr<ui::DBGridEh> grid_;

    ui::DBGridEh& grid() { return *grid_; }
    QHeaderView& header() { return *grid_->horizontalHeader(); }

    // A fresh grid over the payments, 1200 pixels wide, its chosen widths kept under `key`.
    void build(const QString& key = kKey) {
        grid_ = std::make_unique<ui::DBGridEh>();
        grid().setDataSource(source_.get());
        grid().setColumns({
            GridColumn::of("fio", "ФИО").readOnlyColumn().fill(),
            GridColumn::of("p102", "Сумма").button(),
            GridColumn::of("p103", "Дата"),
            GridColumn::of("v_opl", "Вид оплаты"),
            GridColumn::of("num_prikaz", "Корректировка|№ приказа"),
            GridColumn::of("onul", "Анул").startWidth(70),
        });
        grid().setWidthsKey(key);
        grid().resize(1200, 300);
        grid().show();
        QVERIFY(QTest::qWaitForWindowExposed(grid_.get()));
    }

    int shownWidth() {
        int sum = 0;
        for (int column = 0; column < header().count(); ++column) {
            sum += grid().isColumnHidden(column) ? 0 : grid().columnWidth(column);
        }
        return sum;
    }

    QStringList stored(const QString& key = kKey) {
        return ui::workstation_settings().value(QStringLiteral("grids/") + key).toStringList();
    }

    // The width a column starts with: its title and its cells' texts whole, as the header and
    // the cells' delegate measure them.
    int fittedWidth(int column) {
        const QAbstractItemView& view = grid();
        return qMax(header().sectionSizeHint(column), view.sizeHintForColumn(column));
    }

    int titleWidth(const QString& text) { return header().fontMetrics().horizontalAdvance(text); }

    // The tooltip a cell shows when the mouse rests on it; empty when it shows none.
    QString toolTipAt(int row, int column) {
        const QPoint at = grid().visualRect(grid().gridModel().index(row, column)).center();
        QHelpEvent event(QEvent::ToolTip, at, grid().viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid().viewport(), &event);
        const QString text = event.isAccepted() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return text;
    }

  private slots:
    void initTestCase() {
        // The widths go into a configuration of the test's own.
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }

    void init() {
        db_.open();
        db_.connection.runNativeScript(
            QStringLiteral("INSERT INTO Payment (fio, p102, p103, id_v_opl, num_prikaz, onul) "
                           "VALUES ('%1', 99.5, '2024-03-07 00:00:00', 2, '%2', 0);")
                .arg(kLongName, kLongOrder));
        kinds_ = db_.query("SELECT id_v_opl, p105 FROM v_opl ORDER BY id_v_opl");
        payments_ = db_.payments(kinds_.get());
        source_ = std::make_unique<db::DataSource>(payments_.get());
        ui::workstation_settings().remove(QStringLiteral("grids"));
        build();
    }

    void cleanup() {
        grid_.reset();
        QTest::qWait(0);  // the tooltip's window goes away
        test::verifyNoWindowLeft();
        source_.reset();
        payments_.reset();
        kinds_.reset();
        db_.connection.close();
    }

    void columnsStartFittedAndTheNameTakesTheSpaceLeft() {
        for (const int column : {Sum, Date, Kind, Order}) {
            QCOMPARE(grid().columnWidth(column), fittedWidth(column));
        }
        QVERIFY(test::shows_whole(grid(), Order, kLongOrder));
        QCOMPARE(grid().columnWidth(Onul), 70);  // the width the column gives
        QCOMPARE(shownWidth(), grid().viewport()->width());
        QVERIFY(grid().columnWidth(Fio) > fittedWidth(Fio));

        // Narrower than the columns need: the name stays whole and the grid scrolls.
        grid().resize(400, 300);
        QCOMPARE(grid().columnWidth(Fio), fittedWidth(Fio));
        QVERIFY(test::shows_whole(grid(), Fio, kLongName));
        QVERIFY(grid().horizontalScrollBar()->maximum() > 0);
        grid().resize(1600, 300);
        QCOMPARE(shownWidth(), grid().viewport()->width());

        // Hiding a column gives its width to the name.
        const int name = grid().columnWidth(Fio);
        const int kind = grid().columnWidth(Kind);
        grid().setColumnHidden(Kind, true);
        QCOMPARE(grid().columnWidth(Fio), name + kind);
    }

    void resizedByCodeAndByDrag() {
        const int name = grid().columnWidth(Fio);
        const int sum = grid().columnWidth(Sum);
        grid().setColumnWidth(Sum, sum + 30);
        QCOMPARE(grid().columnWidth(Sum), sum + 30);
        QCOMPARE(grid().columnWidth(Fio), name - 30);
        QVERIFY(stored().isEmpty());  // not the user's choice

        const int date = grid().columnWidth(Date);
        test::drag_border(grid(), Date, 40);
        QCOMPARE(grid().columnWidth(Date), date + 40);
        QCOMPARE(grid().columnWidth(Fio), name - 70);
        QCOMPARE(stored().value(Date), QString::number(date + 40));
        QCOMPARE(stored().value(Sum), QStringLiteral("0"));

        // Never narrower than the longest word of its title, which then wraps.
        test::drag_border(grid(), Kind, -300);
        const int narrowest = grid().columnWidth(Kind);
        QVERIFY(narrowest > titleWidth(QStringLiteral("оплаты")));
        QVERIFY(narrowest < titleWidth(QStringLiteral("Вид оплаты")));
        test::drag_border(grid(), Kind, -20);
        QCOMPARE(grid().columnWidth(Kind), narrowest);
        QCOMPARE(shownWidth(), grid().viewport()->width());
    }

    void doubleClickOnABorderFitsTheColumn() {
        test::drag_border(grid(), Order, -400);
        QVERIFY(!test::shows_whole(grid(), Order, kLongOrder));
        test::double_click_border(grid(), Order);
        QCOMPARE(grid().columnWidth(Order), fittedWidth(Order));
        QCOMPARE(stored().value(Order), QString::number(fittedWidth(Order)));

        // The name too is fitted and then keeps that width.
        test::double_click_border(grid(), Fio);
        QCOMPARE(grid().columnWidth(Fio), fittedWidth(Fio));
        grid().resize(1500, 300);
        QCOMPARE(grid().columnWidth(Fio), fittedWidth(Fio));
    }

    void chosenWidthsComeBackUntilTheDefaultsAreAskedFor() {
        const int starting = grid().columnWidth(Kind);
        test::drag_border(grid(), Kind, 55);
        build();
        QCOMPARE(grid().columnWidth(Kind), starting + 55);
        QCOMPARE(shownWidth(), grid().viewport()->width());
        build(QStringLiteral("TTest/DBGridEh2"));  // another grid keeps its own
        QCOMPARE(grid().columnWidth(Kind), starting);

        build();
        QAction* defaults = test::title_menu_entry(grid(), ui::DBGridEh::kDefaultWidths);
        QVERIFY(defaults);
        QCOMPARE(defaults->text(), QStringLiteral("Ширина столбцов по умолчанию"));
        defaults->trigger();
        QCOMPARE(grid().columnWidth(Kind), starting);
        QVERIFY(stored().isEmpty());
        build();
        QCOMPARE(grid().columnWidth(Kind), starting);
    }

    void titleMenuOffersTheExportToo() {
        ui::add_export_entry(grid(), [] { return QStringLiteral("Оплаты"); });
        QStringList entries;
        for (const QAction* action : header().actions()) {
            entries << action->text();
        }
        QCOMPARE(entries, (QStringList{ui::DBGridEh::kDefaultWidths, ui::kExportToExcel}));
        QCOMPARE(header().contextMenuPolicy(), Qt::ActionsContextMenu);
    }

    void titlesWrapAtWordsAndNeverCutOne() {
        const int oneLine = header().sizeHint().height();
        test::drag_border(grid(), Kind, -300);
        QVERIFY(header().sizeHint().height() > oneLine);  // "Вид" over "оплаты"
        QTRY_COMPARE(grid().horizontalHeader()->height(), header().sizeHint().height());
        // "Корректировка" is the group's longest word and the column its only one.
        test::drag_border(grid(), Order, -400);
        QVERIFY(grid().columnWidth(Order) > titleWidth(QStringLiteral("Корректировка")));
        QVERIFY(grid().columnWidth(Order) < titleWidth(QStringLiteral("Корректировка")) + 20);
        test::drag_border(grid(), Kind, 300);
        QCOMPARE(header().sizeHint().height(), oneLine);
    }

    void aCutCellShowsItsWholeTextAsTooltip() {
        const int longRow = grid().gridModel().rowCount() - 1;
        QCOMPARE(toolTipAt(longRow, Order), QString());
        grid().setColumnWidth(Order, 60);
        QCOMPARE(toolTipAt(longRow, Order), kLongOrder);
        QCOMPARE(toolTipAt(0, Sum), QString());
    }

    void textReadsOnItsBackground_data() {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("shown");
        const QColor black(Qt::black);
        const QColor white(Qt::white);
        QTest::newRow("white on money green") << QColor(192, 220, 192) << white << black;
        QTest::newRow("black on money green") << QColor(192, 220, 192) << black << black;
        QTest::newRow("white on the selection blue") << QColor(48, 140, 198) << white << black;
        QTest::newRow("white on navy") << QColor(0, 0, 128) << white << white;
        QTest::newRow("black on navy") << QColor(0, 0, 128) << black << white;
        QTest::newRow("grey on light pink")
            << QColor(255, 230, 230) << QColor(140, 140, 140) << black;
    }

    void textReadsOnItsBackground() {
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QFETCH(QColor, shown);
        QCOMPARE(ui::readable_text(background, text), shown);
        QVERIFY(ui::contrast_ratio(background, shown) >= 4.5);
    }

    void selectedAndColouredCellsRead() {
        const QColor green(192, 220, 192);
        grid().setCellStyler([&](int row, int column, bool) {
            return row == 0 && column == Fio ? ui::CellStyle{green, {}, false} : ui::CellStyle{};
        });
        Probe probe(grid().gridModel());
        for (const bool selected : {false, true}) {
            QStyleOptionViewItem option;
            option.initFrom(grid_.get());
            option.palette.setColor(QPalette::Text, Qt::white);  // a palette that would not read
            option.palette.setColor(QPalette::HighlightedText, Qt::white);
            option.state.setFlag(QStyle::State_Selected, selected);
            probe.initStyleOption(&option, grid().gridModel().index(0, Fio));
            const QColor back = selected ? option.palette.color(QPalette::Highlight)
                                         : option.backgroundBrush.color();
            const QColor text =
                option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
            QCOMPARE(back, green);
            QVERIFY2(ui::contrast_ratio(back, text) >= 4.5, qPrintable(text.name()));
        }
    }
};

QTEST_MAIN(TestGridWidths)
#include "tst_grid_widths.moc"
