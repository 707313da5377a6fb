// Every window a cashier opens fits a 1366×768 screen above the taskbar, frame included, is
// captioned with its own title alone (the program's name is the main window's only), and its
// grids show whole the name, purpose or speciality of every row.

#include "card/tform113.h"
#include "card/tform12.h"
#include "card/tform22.h"
#include "card/tform23.h"
#include "card/tform24.h"
#include "desk/day_report_dialog.h"
#include "desk/tform19.h"
#include "platform/ui/db_grid_eh.h"
#include "platform/ui/screen_room.h"
#include "reference/tform11.h"
#include "reference/tform7.h"
#include "reference/tuslugi_form.h"
#include "tests/card/card_search.h"
#include "tests/support/grid_hands.h"
#include "tests/support/open_windows.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>

using namespace zur;

namespace {

using Factory = std::function<std::unique_ptr<QWidget>()>;

template <typename Window>
Factory of() {
    return [] { return std::make_unique<Window>(); };
}

}  // namespace

Q_DECLARE_METATYPE(Factory)

namespace {

// The first text cut in the column of a shown grid of `window` that names a person, a purpose
// or a speciality; "" when every row's shows whole.
QString firstCutText(const QWidget& window) {
    for (const ui::DBGridEh* grid : window.findChildren<ui::DBGridEh*>()) {
        const ui::DataSetModel& model = grid->gridModel();
        for (int column = 0; grid->isVisible() && column < model.columnCount(); ++column) {
            for (int row = 0; model.column(column).fills && row < model.rowCount(); ++row) {
                const QString text = model.index(row, column).data().toString();
                if (!test::shows_whole(*grid, column, text)) {
                    return text;
                }
            }
        }
    }
    return {};
}

}  // namespace

class TestWindowsFit : public QObject {
    Q_OBJECT

    std::unique_ptr<test::CardSearch> desk_;

  private slots:
    void initTestCase() { desk_ = std::make_unique<test::CardSearch>(QStringLiteral("fit.db")); }

    void cleanupTestCase() {
        desk_.reset();
        test::verifyNoWindowLeft();
    }

    void mainWindow() {
        desk::TForm1& window = *desk_->window;
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("ZUR 10 V8 [ ")));
        QVERIFY(window.height() <= ui::kClientRoomHeight);
        // Nothing is appended to the other windows' captions by the window system.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());

        // The barcode field shows a whole code inside its frame and margins.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QLineEdit& barcode = *window.top.Edit2;
        QVERIFY(barcode.fontMetrics().horizontalAdvance(QStringLiteral("3-7-5-1-21-141")) + 8 <=
                barcode.width());
    }

    void cardOfAPerson() {
        int lines = 0;
        desk_->search(desk::kStudentSubPage, QStringLiteral("Рахманов"), [&](card::TForm12& card) {
            lines = card.DBGridEh3->gridModel().rowCount();
            [&] { QCOMPARE(firstCutText(card), QString()); }();
            return int(QDialog::Rejected);
        });
        QVERIFY(lines > 0);
    }

    void everyWindow_data() {
        QTest::addColumn<Factory>("build");
        QTest::addColumn<QString>("caption");
        QTest::newRow("card") << Factory([] {
            return std::make_unique<card::TForm12>(card::CardLayout::Full);
        }) << "Карточка студента";
        QTest::newRow("special payment") << of<card::TForm113>() << "Особая оплата";
        QTest::newRow("transfer") << of<card::TForm22>() << "Дополнительные параметры прихода";
        QTest::newRow("transfer change") << of<card::TForm23>() << "Изменить";
        QTest::newRow("group payment") << of<card::TForm24>() << "Особая оплата на группу";
        QTest::newRow("next year") << of<desk::TForm19>() << "Оплата на следующий год";
        QTest::newRow("day report")
            << Factory([] { return std::make_unique<desk::DayReportDialog>(QDate::currentDate()); })
            << "Отчёт за день";
        QTest::newRow("accounts") << of<reference::TForm7>() << "Счёт";
        QTest::newRow("purposes") << of<reference::TUslugi_Form>() << "Целевые назначения";
        QTest::newRow("specialities") << of<reference::TForm11>() << "Видимость специальностей";
    }
    void everyWindow() {
        QFETCH(Factory, build);
        QFETCH(QString, caption);
        const std::unique_ptr<QWidget> window = build();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->windowTitle(), caption);
        QVERIFY2(window->height() <= ui::kClientRoomHeight,
                 qPrintable(QString::number(window->height())));
        QVERIFY2(window->minimumSizeHint().height() <= window->height(),
                 qPrintable(QString::number(window->minimumSizeHint().height())));
        QCOMPARE(firstCutText(*window), QString());
        window->close();
    }
};

QTEST_MAIN(TestWindowsFit)
#include "tst_windows_fit.moc"
