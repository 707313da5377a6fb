// The main window is built while the login window waits for the cashier; a login pressed at once
// builds it first. Either way the logged-in window is the same.

#include "tests/desk/desk_fixture.h"

#include "platform/ui/db_lookup_combo_box.h"
#include "session/login.h"
#include "session/login_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

using namespace zur;

class TestWindowCreation : public QObject {
    Q_OBJECT

    std::unique_ptr<test::DeskFixture> fixture_;

  private slots:
    void initTestCase() {
        fixture_ = std::make_unique<test::DeskFixture>(QStringLiteral("creation.db"));
    }

    void sameWindowWhenEverTheLoginIsPressed_data() {
        QTest::addColumn<int>("waitMs");  // how long the login window waits before the press
        QTest::addColumn<bool>("builtBeforePress");
        QTest::newRow("pressed at once") << 0 << false;
        QTest::newRow("typed for a while") << 400 << true;
    }

    void sameWindowWhenEverTheLoginIsPressed() {
        QFETCH(int, waitMs);
        QFETCH(bool, builtBeforePress);
        test::ScriptedDialogs dialogs;
        bool built = false;
        dialogs.modal([&](QDialog& dialog) {
            auto& login = static_cast<session::TForm8&>(dialog);
            if (waitMs > 0) {
                QTest::qWait(waitMs);
            }
            built = login.parentWidget()->findChild<QTabWidget*>() != nullptr;
            login.Login_Edit->setText(QStringLiteral("kassir"));
            login.Password_Edit->setText(QStringLiteral("kassir1"));
            login.SpeedButton2Click();
            return login.result();
        });
        desk::TForm1 window(session::run_login_over<desk::TForm1>);
        QCOMPARE(built, builtBeforePress);
        QVERIFY(window.loggedIn());
        QVERIFY2(window.windowTitle().startsWith(QStringLiteral("ZUR 10 V8 [ ")),
                 qPrintable(window.windowTitle()));
        QVERIFY(!window.payment.Order_Edit->isReadOnly());  // setting 34 of the demo
        QVERIFY(!window.expense.Label24->isHidden());       // setting 40 of the demo
        QCOMPARE(window.tuition.Faculty_Lookup->list().rowCount(), 3);
        QCOMPARE(window.tuition.PageControl2->currentIndex(), int(desk::kStudentSubPage));
    }
};

QTEST_MAIN(TestWindowCreation)
#include "tst_window_creation.moc"
