// "Экспорт в Excel" of a data grid, read back by openpyxl and compared cell by cell with what the
// grid shows: its columns in its order without the hidden ones, its titles, its rows as filtered
// and sorted, every value typed; the save dialog through the dialogs service, cancelled or
// pointed at a place that cannot be written.

#include "platform/ui/db_grid_eh.h"
#include "platform/ui/grid_export.h"
#include "tests/platform/ui/control_fixture.h"
#include "tests/support/open_windows.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/xlsx_reader.h"

#include <QAction>
#include <QHeaderView>
#include <QtTest>

using namespace zur;
using db::FieldType;
using ui::GridColumn;
using Kind = test::ScriptedDialogs::Kind;

namespace {

// Model column numbers, in the order the columns are passed to setColumns in init(); the shown
// order can differ after moveSection.
enum Column { Sum, Fio, Date, PayKind, Order, Onul, Id };

// Serves as the tab name, as the first title line and as the base of the proposed file name.
const QString kTitle = QStringLiteral("Поиск ордеров");

}  // namespace

class TestGridExport : public QObject {
    Q_OBJECT

    test::UiFixture db_;
    // Holds the exported files, apart from the fixture's database directory.
    QTemporaryDir dir_;
    std::unique_ptr<db::DataSet> kinds_;
    std::unique_ptr<db::DataSet> payments_;
    std::unique_ptr<db::DataSource> source_;
    std::unique_ptr<ui::DBGridEh> grid_;

    ui::DataSetModel& model() { return grid_->gridModel(); }

    // Exports through the grid's context-menu entry into `file`; the sheet read back.
    test::ReadSheet exportInto(const QString& file) {
        // The scripted dialogs service answers the save dialog with `file`.
        test::ScriptedDialogs dialogs;
        dialogs.saveFile(file);
        const QList<QAction*> entries = grid_->actions();
        // QCOMPARE returns from the enclosing function on failure, which a function returning
        // ReadSheet cannot do, so the checks run inside void lambdas; a failure there still fails
        // the test.
        [&] {
            QCOMPARE(grid_->contextMenuPolicy(), Qt::ActionsContextMenu);
            QCOMPARE(entries.size(), 1);
            QCOMPARE(entries[0]->text(), QStringLiteral("Экспорт в Excel"));
        }();
        // The file is read right after this call, so the export is expected to finish within
        // trigger().
        entries.value(0)->trigger();
        [&] {
            const auto asked = dialogs.calls(Kind::SaveFile);
            QCOMPARE(asked.size(), 1);
            QCOMPARE(asked[0].caption, QStringLiteral("Сохранить в Excel"));
            // The proposed file name is the title plus ".xlsx".
            QCOMPARE(QFileInfo(asked[0].text).fileName(), QStringLiteral("Поиск ордеров.xlsx"));
        }();
        const auto sheets = test::read_xlsx(file);
        // Gives an empty ReadSheet when nothing could be read, and the comparisons that follow
        // then fail.
        return sheets.value(0);
    }

    // The cell the grid shows at `row` and model column `column`, as the export should type it.
    sheet::Cell shownCell(int row, int column) {
        const QModelIndex index = model().index(row, column);
        const db::Field* field = model().fieldOf(column);
        // Check boxes and texts are taken as shown, but numbers and dates come from EditRole, the
        // raw value: 12345.678 is shown as 12345,68 yet is typed as money from the raw value.
        const QVariant value = index.data(Qt::EditRole);
        if (field->type() == FieldType::Boolean) {
            return sheet::Cell::boolean(index.data(Qt::CheckStateRole).toInt() == Qt::Checked);
        }
        if (field->kind() == db::FieldKind::Lookup || field->type() == FieldType::String) {
            const QString text = index.data().toString();
            // An empty shown text, such as a null order number, is expected as an empty cell, not
            // as an empty string.
            return text.isEmpty() ? sheet::Cell() : sheet::Cell::text(text);
        }
        switch (field->type()) {
            case FieldType::Float:
                return sheet::Cell::money(value.toDouble());
            case FieldType::DateTime:
                // Cell::dateTime turns a midnight value into a date cell, which is why the second
                // payment's date reads back with the date-only format.
                return sheet::Cell::dateTime(value.toDateTime());
            default:
                return sheet::Cell::integer(value.toLongLong());
        }
    }

    // Every exported cell against the grid: the title row, then each row of the grid.
    void compareWithGrid(const test::ReadSheet& read, const QVector<int>& columns) {
        QCOMPARE(read.at(0, 0).value.toString(), kTitle);
        // The column titles are at zero-based row 2, after the title line and a blank row; the
        // pane is frozen below them at A4.
        constexpr int header = 2;
        QCOMPARE(read.frozen, QStringLiteral("A4"));
        for (int at = 0; at < columns.size(); ++at) {
            QString shown =
                model().headerData(columns[at], Qt::Horizontal, Qt::DisplayRole).toString();
            // The grid shows two-level titles with a line break; in the sheet the two levels are
            // joined by ": ".
            QCOMPARE(read.at(header, at).value.toString(),
                     shown.replace(u'\n', QStringLiteral(": ")));
        }
        // The cell just past the last expected column must be empty, which shows the hidden
        // columns were left out.
        QCOMPARE(read.at(header, int(columns.size())).type, QStringLiteral("empty"));
        // Nothing follows the data rows: there are no totals and no notes.
        QCOMPARE(read.rows.size(), header + 1 + model().rowCount());
        for (int row = 0; row < model().rowCount(); ++row) {
            for (int at = 0; at < columns.size(); ++at) {
                const QString mismatch =
                    test::cell_mismatch(shownCell(row, columns[at]), read.at(header + 1 + row, at));
                QVERIFY2(
                    mismatch.isEmpty(),
                    qPrintable(
                        QStringLiteral("row %1, column %2: %3").arg(row).arg(at).arg(mismatch)));
            }
        }
    }

  private Q_SLOTS:
    void initTestCase() {
        if (!test::can_read_xlsx()) {
            QSKIP("python3-openpyxl is not installed (scripts/install-deps.sh installs it)");
        }
    }

    void init() {
        db_.open();
        kinds_ = db_.query("SELECT id_v_opl, p105 FROM v_opl ORDER BY id_v_opl");
        payments_ = db_.payments(kinds_.get());
        source_ = std::make_unique<db::DataSource>(payments_.get());
        grid_ = std::make_unique<ui::DBGridEh>();
        grid_->setDataSource(source_.get());
        grid_->setColumns({GridColumn::of("p102", "Сумма"), GridColumn::of("fio", "ФИО"),
                           GridColumn::of("p103", "Дата"), GridColumn::of("v_opl", "Вид оплаты"),
                           GridColumn::of("num_prikaz", "Корректировка|№ приказа"),
                           GridColumn::of("onul"), GridColumn::of("id_payment", "Код")});
        // Adds the context-menu entry; the lambda supplies the title each time an export runs.
        ui::add_export_entry(*grid_, [] { return kTitle; });
    }

    void cleanup() {
        // The grid goes first and the windows are checked before the data objects go; those are
        // then destroyed in reverse order of creation, since each one was built on the one after
        // it.
        grid_.reset();
        test::verifyNoWindowLeft();
        source_.reset();
        payments_.reset();
        kinds_.reset();
        db_.connection.close();
    }

    void everyCellAsTheGridShowsIt() {
        const test::ReadSheet read = exportInto(dir_.filePath(QStringLiteral("all.xlsx")));
        QCOMPARE(read.name, kTitle);
        compareWithGrid(read, {Sum, Fio, Date, PayKind, Order, Onul, Id});
        // A few cells spelt out: the amount to the tyiyn, the time kept, the looked-up name.
        QCOMPARE(read.at(5, 0).value.toDouble(), 12345.68);
        QCOMPARE(read.at(3, 2).value.toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 40, 11)));
        // The second payment is at midnight, so it is a date cell with the date-only format.
        QCOMPARE(read.at(4, 2).format, QStringLiteral("dd.mm.yyyy"));
        QCOMPARE(read.at(3, 3).value.toString(), QStringLiteral("Перечисление"));
        QCOMPARE(read.at(2, 4).value.toString(), QStringLiteral("Корректировка: № приказа"));
        // The boolean column has no title of its own, so the field's label is shown.
        QCOMPARE(read.at(2, 5).value.toString(), QStringLiteral("Анул"));
    }

    void theGridsOrderFilterAndHiddenColumnsAreFollowed() {
        // Only the shown order changes and model column numbers stay the same, so the expected
        // list below is written in shown order.
        grid_->horizontalHeader()->moveSection(Fio, 0);  // the name shown first
        grid_->setColumnHidden(Id, true);
        // Keeps the two payments that are not annulled; sorted by name, the third payment comes
        // first.
        payments_->setFilter(QStringLiteral("onul = False"));
        payments_->setFiltered(true);
        payments_->setSort(QStringLiteral("fio"));
        QCOMPARE(model().rowCount(), 2);
        const test::ReadSheet read = exportInto(dir_.filePath(QStringLiteral("shown.xlsx")));
        compareWithGrid(read, {Fio, Sum, Date, PayKind, Order, Onul});
        QCOMPARE(read.at(3, 0).value.toString(), QStringLiteral("Андреев Антон"));
    }

    void aRecordBeingEditedIsExportedAsTyped() {
        // Edits the current record, the first payment; the export must show the value that has not
        // been posted and must leave the edit open.
        QVERIFY(payments_->edit());
        payments_->fieldByName("num_prikaz").setValue(QStringLiteral("99-к"));
        const test::ReadSheet read = exportInto(dir_.filePath(QStringLiteral("edited.xlsx")));
        QCOMPARE(read.at(3, 4).value.toString(), QStringLiteral("99-к"));
        QVERIFY(payments_->isEditing());
        QVERIFY(payments_->cancel());
    }

    void cancelledOrUnwritableSaveWritesNothing() {
        test::ScriptedDialogs dialogs;
        // An empty answer to the save dialog is a cancel: export_grid returns false and shows no
        // message.
        dialogs.saveFile(QString());
        QVERIFY(!ui::export_grid(*grid_, kTitle));
        QVERIFY(dialogs.calls(Kind::Message).isEmpty());

        const QString nowhere = dir_.filePath(QStringLiteral("нет такой папки/поиск.xlsx"));
        // The error message is answered with Ok; its text shows the path with native separators.
        dialogs.saveFile(nowhere).answer(ui::Button::Ok);
        QVERIFY(!ui::export_grid(*grid_, kTitle));
        const auto messages = dialogs.calls(Kind::Message);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text,
                 QStringLiteral("Не удалось записать файл:\n") + QDir::toNativeSeparators(nowhere));
        QCOMPARE(messages[0].caption, QStringLiteral("Ошибка"));
        QVERIFY(!QFile::exists(nowhere));
    }
};

QTEST_MAIN(TestGridExport)
#include "tst_grid_export.moc"
