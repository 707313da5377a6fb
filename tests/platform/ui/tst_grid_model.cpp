/*
 * Drives the data grid over the fixture's payments and checks its model against the data set and
 * the database. The tests cover shown texts and alignment, check boxes, two-level titles, which
 * cells can be edited, lookup editing through a combo box, cell styling, sort markers on title
 * clicks, posting and cancelling of edits, key hooks and reading on demand. init() builds a fresh
 * database, data sets, source and grid for every test, and cleanup() tears them down in reverse,
 * so each test starts with three payment rows. setData goes to the record of the given row and
 * edits it; posting writes the change, which db_.scalar then reads back from the file.
 */
#include "platform/ui/dataset_model.h"
#include "platform/ui/db_grid_eh.h"
#include "platform/ui/grid_delegate.h"
#include "platform/ui/record_count_label.h"
#include "tests/platform/ui/control_fixture.h"
#include "tests/support/open_windows.h"
#include "tests/support/scripted_dialogs.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

using namespace zur;
using ui::DataSetModel;
using ui::GridColumn;
using ui::SortMarker;

namespace {

// Model column numbers, in the order the columns are passed to setColumns in init().
enum Column { Fio, Sum, Date, Kind, Order, Onul, Id };

}  // namespace

class TestGridModel : public QObject {
    Q_OBJECT

    test::UiFixture db_;
    std::unique_ptr<db::DataSet> kinds_;
    std::unique_ptr<db::DataSet> payments_;
    std::unique_ptr<db::DataSource> source_;
    std::unique_ptr<ui::DBGridEh> grid_;

    DataSetModel& model() { return grid_->gridModel(); }
    QModelIndex cell(int row, Column column) { return model().index(row, column); }

  private slots:
    void init() {
        db_.open();
        kinds_ = db_.query("SELECT id_v_opl, p105 FROM v_opl ORDER BY id_v_opl");
        payments_ = db_.payments(kinds_.get());
        source_ = std::make_unique<db::DataSource>(payments_.get());
        grid_ = std::make_unique<ui::DBGridEh>();
        grid_->setObjectName("DBGridEh1");
        grid_->setDataSource(source_.get());
        // Only Fio, Sum and Kind have title buttons, so in sortMarkers only they react to clicks;
        // Fio is read-only both here and in the field definition.
        grid_->setColumns({
            GridColumn::of("fio", "ФИО").readOnlyColumn().button(),
            GridColumn::of("p102", "Сумма").button(),
            GridColumn::of("p103", "Дата").align(Qt::AlignHCenter),
            GridColumn::of("v_opl", "Вид оплаты").button(),
            GridColumn::of("num_prikaz", "Корректировка|№ приказа"),
            GridColumn::of("onul"),
            GridColumn::of("id_payment", "Код"),
        });
    }
    void cleanup() {
        grid_.reset();
        test::verifyNoWindowLeft();
        source_.reset();
        payments_.reset();
        kinds_.reset();
        db_.connection.close();
    }

    void displayTexts_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        // Amounts use the "0.##" format with a comma as decimal separator: at most two decimals,
        // and none for a whole amount.
        QTest::newRow("whole amount") << 0 << int(Sum) << "1500";
        QTest::newRow("one decimal") << 1 << int(Sum) << "200,5";
        // 12345.678 rounds to 12345,68.
        QTest::newRow("rounded to two") << 2 << int(Sum) << "12345,68";
        // The DD.MM.YYYY format drops the 14:40:11 time.
        QTest::newRow("date without time") << 0 << int(Date) << "05.03.2024";
        QTest::newRow("lookup name") << 0 << int(Kind) << "Перечисление";
        QTest::newRow("lookup other") << 2 << int(Kind) << "Терминал";
        // A NULL order number shows as an empty string.
        QTest::newRow("null text") << 0 << int(Order) << "";
        QTest::newRow("text") << 1 << int(Order) << "12-к";
    }
    void displayTexts() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QCOMPARE(model().rowCount(), 3);
        QCOMPARE(model().index(row, column).data().toString(), text);
    }

    void booleanColumnIsATickBox() {
        QCOMPARE(cell(1, Onul).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(cell(0, Onul).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QVERIFY(cell(0, Onul).flags() & Qt::ItemIsUserCheckable);
        // Ticking the box edits the record, and post writes 1 to the BIT column.
        QVERIFY(model().setData(cell(0, Onul), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(payments_->post());
        QCOMPARE(db_.scalar("SELECT onul FROM Payment WHERE id_payment = 1").toInt(), 1);
    }

    void titles_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one level") << int(Sum) << ""
                                   << "Сумма"
                                   << "Сумма";
        // The title string is split at '|' into a group and its own title, which are shown one
        // above the other.
        QTest::newRow("two levels") << int(Order) << "Корректировка"
                                    << "№ приказа"
                                    << "Корректировка\n№ приказа";
        // onul has no title in setColumns, so the label set in payments() is used.
        QTest::newRow("field label") << int(Onul) << ""
                                     << "Анул"
                                     << "Анул";
    }
    void titles() {
        QFETCH(int, column);
        QFETCH(QString, group);
        QFETCH(QString, own);
        QFETCH(QString, shown);
        QCOMPARE(model().headerData(column, Qt::Horizontal, DataSetModel::GroupTitleRole), group);
        QCOMPARE(model().headerData(column, Qt::Horizontal, DataSetModel::OwnTitleRole), own);
        QCOMPARE(model().headerData(column, Qt::Horizontal, Qt::DisplayRole), shown);
    }

    void twoLevelTitlesMakeTheHeaderTaller() {
        ui::DBGridEh plain;
        plain.setDataSource(source_.get());
        plain.setColumns({GridColumn::of("p102", "Сумма")});
        // The two-level grid's header must be about twice as tall as the one-level header, with 8
        // pixels of slack.
        QVERIFY(grid_->horizontalHeader()->sizeHint().height() >=
                2 * plain.horizontalHeader()->sizeHint().height() - 8);
    }

    void editableCells_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("gridReadOnly");
        QTest::addColumn<bool>("editable");
        QTest::newRow("plain field") << int(Sum) << false << true;
        QTest::newRow("lookup field") << int(Kind) << false << true;
        // This column is read-only both in the column and in the field definition.
        QTest::newRow("read-only column and field") << int(Fio) << false << false;
        // An AutoInc key cannot be edited.
        QTest::newRow("auto-increment key") << int(Id) << false << false;
        QTest::newRow("read-only grid") << int(Sum) << true << false;
    }
    void editableCells() {
        QFETCH(int, column);
        QFETCH(bool, gridReadOnly);
        QFETCH(bool, editable);
        grid_->setReadOnly(gridReadOnly);
        const QModelIndex index = model().index(0, column);
        QCOMPARE(bool(index.flags() & Qt::ItemIsEditable), editable);
        // setData is accepted exactly when the flag says the cell is editable, and only an
        // accepted edit puts the data set into edit state.
        QCOMPARE(model().setData(index, QVariant(1), Qt::EditRole), editable);
        QCOMPARE(payments_->isEditing(), editable);
    }

    void alignment_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("horizontal");
        QTest::newRow("number to the right") << int(Sum) << int(Qt::AlignRight);
        QTest::newRow("text to the left") << int(Order) << int(Qt::AlignLeft);
        // The column's own alignment overrides the default chosen by type.
        QTest::newRow("column's own") << int(Date) << int(Qt::AlignHCenter);
    }
    void alignment() {
        QFETCH(int, column);
        QFETCH(int, horizontal);
        const auto align =
            model().index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
        QCOMPARE(int(align & Qt::AlignHorizontal_Mask), horizontal);
    }

    void lookupColumnStoresTheKey() {
        // EditRole of a lookup column gives the key (2 for the first payment), while DisplayRole
        // gives the name looked up.
        QCOMPARE(cell(0, Kind).data(Qt::EditRole).toInt(), 2);
        QVERIFY(model().setData(cell(0, Kind), 3, Qt::EditRole));
        QCOMPARE(payments_->fieldByName("id_v_opl").value().toInt(), 3);
        // The shown name follows the new key at once, before posting.
        QCOMPARE(cell(0, Kind).data().toString(), "Терминал");
        QVERIFY(payments_->post());
        QCOMPARE(db_.scalar("SELECT id_v_opl FROM Payment WHERE id_payment = 1").toInt(), 3);
    }

    void lookupEditorDropsTheListDown() {
        ui::GridDelegate& delegate = *qobject_cast<ui::GridDelegate*>(grid_->itemDelegate());
        std::unique_ptr<QWidget> editor(
            delegate.createEditor(grid_->viewport(), QStyleOptionViewItem(), cell(1, Kind)));
        auto* combo = qobject_cast<QComboBox*>(editor.get());
        QVERIFY(combo);
        // One item for each row of the kinds data set.
        QCOMPARE(combo->count(), 3);
        delegate.setEditorData(combo, cell(1, Kind));
        // The second payment has kind 1, so the combo box starts on that kind's name.
        QCOMPARE(combo->currentText(), "Наличные");
        combo->setCurrentIndex(combo->findText("Перечисление"));
        delegate.setModelData(combo, &model(), cell(1, Kind));
        // Writing to row 1 moved the data set to that record; recNo counts from 1.
        QCOMPARE(payments_->recNo(), 2);
        QCOMPARE(payments_->fieldByName("id_v_opl").value().toInt(), 2);
    }

    void cellColouring() {
        grid_->setCellStyler([](int row, int column, bool selected) {
            ui::CellStyle style;
            if (row == 1 && column == Fio) {
                // The styler receives the selection state, so a styled cell can keep its own
                // colour while selected.
                style.background = selected ? QColor(129, 187, 252) : QColor(255, 230, 230);
                style.bold = true;
            }
            return style;
        });
        QCOMPARE(cell(1, Fio).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 230, 230));
        QVERIFY(cell(1, Fio).data(Qt::FontRole).value<QFont>().bold());
        // A cell the styler leaves alone has no background or font data, so the view's default
        // applies.
        QVERIFY(!cell(1, Sum).data(Qt::BackgroundRole).isValid());
        QVERIFY(!cell(0, Fio).data(Qt::FontRole).isValid());
        QCOMPARE(model().cellStyle(1, Fio, true).background, QColor(129, 187, 252));
    }

    void sortMarkers_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QList<int>>("markers");  // of Fio, Sum, Date, Kind after the clicks
        QTest::addColumn<int>("reports");
        // Markers are compared for Fio, Sum, Date and Kind, which are model columns 0 to 3.
        const auto N = int(SortMarker::None), D = int(SortMarker::Down), U = int(SortMarker::Up);
        QTest::newRow("first click: down") << QList<int>{Sum} << QList<int>{N, D, N, N} << 1;
        QTest::newRow("second click: up") << QList<int>{Sum, Sum} << QList<int>{N, U, N, N} << 2;
        QTest::newRow("third click: down again")
            << QList<int>{Sum, Sum, Sum} << QList<int>{N, D, N, N} << 3;
        // Clicking another title button resets the first column's marker and starts the new column
        // at Down.
        QTest::newRow("another title clears the first")
            << QList<int>{Sum, Sum, Kind} << QList<int>{N, N, N, D} << 3;
        // Date has no title button, so it gets no marker and sends no signal.
        QTest::newRow("no title button") << QList<int>{Date} << QList<int>{N, N, N, N} << 0;
    }
    void sortMarkers() {
        QFETCH(QList<int>, clicks);
        QFETCH(QList<int>, markers);
        QFETCH(int, reports);
        QSignalSpy spy(grid_.get(), &ui::DBGridEh::titleButtonClicked);
        for (int column : clicks) {
            // Emitting sectionClicked directly has the same effect here as clicking the title.
            emit grid_->horizontalHeader()->sectionClicked(column);
        }
        for (int column = 0; column < markers.size(); ++column) {
            QCOMPARE(
                model().headerData(column, Qt::Horizontal, DataSetModel::SortMarkerRole).toInt(),
                markers[column]);
        }
        QCOMPARE(spy.count(), reports);
        if (reports > 0) {
            // The signal carries the column clicked and its new marker.
            QCOMPARE(spy.last().at(0).toInt(), clicks.last());
            QCOMPARE(int(spy.last().at(1).value<SortMarker>()), markers[clicks.last()]);
        }
    }

    void editPostsWhenTheRowChanges() {
        grid_->setCurrentIndex(cell(0, Sum));
        // The text is parsed with a comma as decimal separator, so "99,5" becomes 99.5.
        QVERIFY(model().setData(cell(0, Sum), "99,5", Qt::EditRole));
        QCOMPARE(cell(0, Sum).data().toString(), "99,5");
        QVERIFY(payments_->isEditing());
        // Moving the current index to another row posts the pending edit.
        grid_->setCurrentIndex(cell(1, Sum));
        QVERIFY(!payments_->isEditing());
        QCOMPARE(payments_->recNo(), 2);
        QCOMPARE(db_.scalar("SELECT p102 FROM Payment WHERE id_payment = 1").toDouble(), 99.5);
    }

    void enterPostsAndEscapeCancels_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<double>("stored");
        QTest::newRow("Enter posts") << int(Qt::Key_Return) << 7.25;
        // Escape restores the stored 200.5, both in the database and in the field.
        QTest::newRow("Esc cancels") << int(Qt::Key_Escape) << 200.5;
    }
    void enterPostsAndEscapeCancels() {
        QFETCH(int, key);
        QFETCH(double, stored);
        grid_->setCurrentIndex(cell(1, Sum));
        QVERIFY(model().setData(cell(1, Sum), 7.25, Qt::EditRole));
        QTest::keyClick(grid_.get(), Qt::Key(key));
        QVERIFY(!payments_->isEditing());
        QCOMPARE(db_.scalar("SELECT p102 FROM Payment WHERE id_payment = 2").toDouble(), stored);
        QCOMPARE(payments_->fieldByName("p102").value().toDouble(), stored);
    }

    void refusedValueShowsTheErrorAndKeepsTheRecord() {
        test::ScriptedDialogs dialogs;
        dialogs.answer(ui::Button::Ok);
        // "12a" is not a number: setData refuses it and shows one error message, which the
        // scripted dialogs answer with Ok, and the shown value stays 1500.
        QVERIFY(!model().setData(cell(0, Sum), "12a", Qt::EditRole));
        QCOMPARE(dialogs.calls(test::ScriptedDialogs::Kind::Message).size(), 1);
        QCOMPARE(dialogs.calls().first().caption, "Ошибка");
        QCOMPARE(cell(0, Sum).data().toString(), "1500");
    }

    void gridFollowsTheDataSet() {
        payments_->last();
        // Grid rows count from 0 and recNo counts from 1.
        QCOMPARE(grid_->currentIndex().row(), 2);
        grid_->setCurrentIndex(cell(0, Sum));
        QCOMPARE(payments_->recNo(), 1);
    }

    void keyHookConsumesKeys() {
        int seen = 0;
        grid_->onKeyDown = [&](QKeyEvent& event) {
            ++seen;
            // Returning true consumes the key; the data set stays in browse state with three rows,
            // so nothing else acted on Insert.
            return event.key() == Qt::Key_Insert;
        };
        QTest::keyClick(grid_.get(), Qt::Key_Insert);
        QCOMPARE(seen, 1);
        QCOMPARE(payments_->state(), db::DataSetState::Browse);
        QCOMPARE(model().rowCount(), 3);
    }

    // A long list read on demand: the grid holds the records read and reads the next ones as
    // it is scrolled to its end, as rows inserted after the ones it shows; the label under it
    // gives the number of all the records, counted by the database while some remain unread.
    void readsAsItIsScrolled() {
        // Creates 250 rows, ids 1 to 250, with a recursive common table expression.
        db_.connection.runNativeScript(QStringLiteral(
            "CREATE TABLE many (id INTEGER PRIMARY KEY); WITH RECURSIVE n(i) AS (SELECT 1 UNION "
            "ALL SELECT i + 1 FROM n WHERE i < 250) INSERT INTO many SELECT i FROM n;"));
        db::DataSet many(&db_.connection);
        // Rows are read 40 at a time.
        many.setFetchRows(40);
        many.setSql(QStringLiteral("SELECT id FROM many ORDER BY id"));
        db::DataSource source(&many);
        ui::DBGridEh grid;
        grid.setDataSource(&source);
        grid.setColumns({GridColumn::of("id", "№")});
        grid.resize(300, 200);
        ui::RecordCountLabel count(&source);
        many.open();
        QVERIFY(many.canFetchMore());
        // Only 40 rows have been read, yet the label gives 250, taken from the database's count;
        // QTRY waits in case the label changes later.
        QTRY_COMPARE(count.text(), QStringLiteral("Найдено записей: 250"));
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // Showing the grid does not read any more rows.
        QCOMPARE(grid.gridModel().rowCount(), 40);
        QSignalSpy inserted(&grid.gridModel(), &QAbstractItemModel::rowsInserted);
        grid.scrollToBottom();
        // Scrolling to the end reads one more batch, which is reported as a single rowsInserted.
        QTRY_COMPARE(grid.gridModel().rowCount(), 80);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(grid.gridModel().index(79, 0).data().toString(), QStringLiteral("80"));
        many.last();
        // Going to the last record reads all the remaining rows and makes row 249 current.
        QCOMPARE(grid.gridModel().rowCount(), 250);
        QCOMPARE(grid.currentIndex().row(), 249);
        many.close();
        // Closing the data set empties the label.
        QTRY_COMPARE(count.text(), QString());
        // With the fetch size set to 0, the label again shows 250 once the data set is reopened.
        many.setFetchRows(0);
        many.open();
        QTRY_COMPARE(count.text(), QStringLiteral("Найдено записей: 250"));
    }
};

QTEST_MAIN(TestGridModel)
#include "tst_grid_model.moc"
