// Every window a cashier opens fits a 1366×768 screen above the taskbar, frame included, and is
// captioned with its own title alone: the program's name is the main window's only.

#include "card/tform113.h"
#include "card/tform12.h"
#include "card/tform22.h"
#include "card/tform23.h"
#include "card/tform24.h"
#include "desk/day_report_dialog.h"
#include "desk/tform19.h"
#include "platform/ui/screen_room.h"
#include "reference/tform11.h"
#include "reference/tform7.h"
#include "reference/tuslugi_form.h"
#include "tests/card/card_search.h"
#include "tests/support/open_windows.h"

#include <QGuiApplication>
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
        window->close();
    }
};

QTEST_MAIN(TestWindowsFit)
#include "tst_windows_fit.moc"
