// The desk under a hurried cashier's hands: whole registrations from the first list to the
// printed order with the keyboard alone (Tab, typing, arrows and Enter), the keys of the payment
// group, a zero amount refused, and the window's frame and closed fields.

#include "data/session_context.h"
#include "desk/tform1.h"
#include "embedded/procedures.h"
#include "platform/report/page.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "tests/desk/desk_fixture.h"
#include "tests/support/keyboard.h"
#include "tests/support/open_windows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace zur;
using test::pick;
using test::press;
using test::typeText;
using Kind = test::ScriptedDialogs::Kind;

namespace {

// The widget that holds keyboard focus anywhere in the application, not only inside the main
// window, so the checks also catch a focus that moved into a drop-down view or a dialog.
QWidget* focused() {
    return QApplication::focusWidget();
}

// The focus is on `control` (compared as widgets, for a readable failure).
#define QCOMPARE_FOCUS(control) QCOMPARE(focused(), static_cast<QWidget*>(control))

// The exact warning expected for a zero amount; zeroAmountIsRefused compares the message text with
// it character for character.
const QString kAmountZero = QStringLiteral("Сумма оплаты равна нулю: введите сумму больше нуля.");

}  // namespace

// Drives the main window with key presses on a demo database that is created once for the whole
// run. Each test slot gets a fresh window and a fresh dialog script, so only the database rows and
// the fixture's data module carry over from one slot to the next.
class TestCashierKeys : public QObject {
    Q_OBJECT

    std::unique_ptr<test::DeskFixture> fixture_;
    // Scripted answers for every message, preview and modal dialog the window opens. cleanup
    // requires each queued answer to have been used.
    std::unique_ptr<test::ScriptedDialogs> dialogs_;
    // Rebuilt by init for each slot and destroyed in cleanup before the check that no window is
    // left open.
    std::unique_ptr<desk::TForm1> window_;
    QHash<QString, QString> printed_;  // the order's texts by label name

    // Valid only between init and cleanup, while window_ holds a window.
    desk::TForm1& w() { return *window_; }

    // Key presses go to the focused widget of the active window, so the keyboard tests show and
    // activate the window first. A window that never becomes active fails the test here.
    void showActive() {
        w().show();
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
    }

    // Queues a handler for the next print preview. Instead of showing the preview, it copies each
    // label of the order's page into printed_, keyed by the label's name. The dynamic_cast on a
    // reference throws std::bad_cast if the document is not a report::Page.
    void expectPrintedOrder() {
        dialogs_->preview([this](const report::Printable& document) {
            for (const report::Label& label :
                 dynamic_cast<const report::Page&>(document).labels()) {
                printed_[label.name] = label.text;
            }
        });
    }

    // The payment group from the payment kind on: Enter to the amount, the amount typed, Tab
    // through the date (which draws the order number) and the order numbers to the basis.
    // `number` receives the order number drawn.
    void fillPaymentGroup(const QString& typed, const QString& shown, QString& number) {
        // A failed check returns only from this helper, not from the test, so each caller tests
        // QTest::currentTestFailed() before going on.
        QCOMPARE_FOCUS(w().payment.Vid_Oplaty_ComboBox);
        press(Qt::Key_Return);
        QCOMPARE_FOCUS(w().payment.Oplata_Edit);
        typeText(typed);
        // The typed point appears as the decimal comma, so 1500.5 shows as 1500,5.
        QCOMPARE(w().payment.Oplata_Edit->text(), shown);
        press(Qt::Key_Tab);
        QCOMPARE_FOCUS(w().payment.DateTimePicker);
        press(Qt::Key_Tab);
        QCOMPARE_FOCUS(w().payment.Order_Edit);
        // Read once the focus has left the date. Leaving the date draws the number, so the field
        // must already hold it here.
        number = w().payment.Order_Edit->text();
        QVERIFY(!number.isEmpty());
        press(Qt::Key_Tab);
        QCOMPARE_FOCUS(w().payment.Order_Edit2);
        press(Qt::Key_Tab);
        QCOMPARE_FOCUS(w().payment.Osnovanie_RichEdit);
    }

    // From the faculty list the cashier goes back to the page tabs and right to `page`, then into
    // its first list.
    void goToPage(desk::Page page) {
        // The walk starts where a freshly shown window puts the focus: the faculty list of the
        // tuition page.
        QCOMPARE_FOCUS(w().tuition.Faculty_Lookup);
        // Shift+Tab from the first list leaves the page for its tab bar.
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE_FOCUS(w().frame.PageControl1->tabBar());
        // One Right arrow per page between the tuition page and the target, which relies on the
        // tab bar starting on the tuition page. For the tuition page itself, no key is pressed.
        for (int i = int(desk::kTuitionPage); i < int(page); ++i) {
            press(Qt::Key_Right);
        }
        QCOMPARE(w().frame.PageControl1->currentIndex(), int(page));
        // Tab from the tab bar enters the chosen page at its first list.
        press(Qt::Key_Tab);
    }

    // Faculty 1, today's year, speciality 1, course 1 and its first group: the first student.
    void walkToStudent() {
        // Sets the lists directly through pick rather than by keys, for tests that are about what
        // follows the student. Picking course 1 in Rate_ComboBox lets the desk choose the group.
        pick(w().tuition.Faculty_Lookup, 1);
        pick(w().tuition.Speciality_Lookup, 1);
        pick(w().tuition.Rate_ComboBox, 1);
        // The first student of the listed group becomes the chosen key; keyAt(0) needs a non-empty
        // list.
        w().tuition.Student_Lookup->setKeyValue(w().tuition.Student_Lookup->list().keyAt(0));
    }

    // Maps each column of the newest row by its lower-cased name, so the checks need not follow
    // the schema's case. On an empty table the subquery gives NULL, no row matches, and
    // value(0).value(i) maps every column to an empty QVariant.
    QVariantMap lastRow(const QString& table, const QString& key) {
        const db::ResultSet rows = fixture_->query(
            QStringLiteral("SELECT * FROM %1 WHERE %2 = (SELECT max(%2) FROM %1)").arg(table, key));
        QVariantMap row;
        for (int i = 0; i < rows.columns.size(); ++i) {
            row[rows.columns[i].name.toLower()] = rows.rows.value(0).value(i);
        }
        return row;
    }

    // Counts rows through the fixture's own connection, apart from the desk's connection.
    int count(const QString& table) {
        return fixture_->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
    }

  private Q_SLOTS:
    // keys.db is created once for all slots, so rows written by one test remain for the next. The
    // checks therefore compare counts taken just before and after, or read the newest row.
    void initTestCase() {
        fixture_ = std::make_unique<test::DeskFixture>(QStringLiteral("keys.db"));
    }

    void init() {
        // Registered before each window is opened, so the procedures the desk calls are in place
        // for its login and its lists.
        embedded::registerProcedures();
        printed_.clear();
        dialogs_ = std::make_unique<test::ScriptedDialogs>();
        window_ = fixture_->openWindow(*dialogs_);
        QVERIFY(w().loggedIn());
        // The data module belongs to the fixture and outlives each window. Without this, its
        // dataset position from an earlier slot would carry over.
        fixture_->dm().ADOT_V_Opl->first();  // no kind chosen yet in this run
    }

    // The window goes first so that verifyNoWindowLeft can find any dialog or preview it left
    // behind. Then every scripted answer must have been used.
    void cleanup() {
        window_.reset();
        test::verifyNoWindowLeft();
        QCOMPARE(dialogs_->pending(), 0);
        dialogs_.reset();
    }

    // One tuition payment with keys only. Down shows an item, Enter takes it and moves on,
    // Ctrl+Enter leaves the basis, and Enter on the button registers and prints.
    void tuitionPaymentFromTheKeyboard() {
        showActive();
        QCOMPARE_FOCUS(w().tuition.Faculty_Lookup);
        press(Qt::Key_Down);  // the first faculty is shown; nothing runs before Enter
        QVERIFY(!w().tuition.Year_Lookup->hasValue());
        QCOMPARE_FOCUS(w().tuition.Faculty_Lookup);
        press(Qt::Key_Return);  // the year is proposed, the specialities listed
        QVERIFY(w().tuition.Year_Lookup->hasValue());
        QCOMPARE_FOCUS(w().tuition.Speciality_Lookup);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QCOMPARE_FOCUS(w().tuition.Rate_ComboBox);
        press(Qt::Key_Down);
        press(Qt::Key_Return);  // the first course: its first group and its students
        QVERIFY(w().tuition.Group_ComboBox->hasValue());
        // Enter on the course chose a group by itself and moved straight on to the students, past
        // the group list.
        QCOMPARE_FOCUS(w().tuition.Student_Lookup);
        press(Qt::Key_Down);
        press(Qt::Key_Return);  // the first student: the faculty's purpose and the last kind
        const QVariant student = w().tuition.Student_Lookup->keyValue();
        const QVariant purpose = w().tuition.Uslug_DBLookupComboBox->keyValue();
        QVERIFY(!student.isNull() && !purpose.isNull());
        QString number;
        fillPaymentGroup(QStringLiteral("1500.5"), QStringLiteral("1500,5"), number);
        // Stops here rather than typing the basis into whatever holds the focus after a failed
        // helper check.
        if (QTest::currentTestFailed()) {
            return;
        }
        typeText(QStringLiteral("Договор 12"));
        // Ctrl+Enter moves from the basis to the add button.
        press(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE_FOCUS(w().payment.AddBtn);
        // Counted just before the registration, because the shared database already holds payments
        // from earlier slots.
        const int before = count(QStringLiteral("Payment"));
        // Queued before the key, so the preview that the registration opens is answered by the
        // handler.
        expectPrintedOrder();
        press(Qt::Key_Return);

        QCOMPARE(count(QStringLiteral("Payment")), before + 1);
        // The highest id_payment is the row just written.
        const QVariantMap row = lastRow(QStringLiteral("Payment"), QStringLiteral("id_payment"));
        QCOMPARE(row.value("id_student"), student);
        QCOMPARE(row.value("id_uslug"), purpose);
        // p102 holds the amount and p104 the order number drawn when the focus left the date.
        QCOMPARE(row.value("p102").toDouble(), 1500.5);
        QCOMPARE(row.value("p104").toString(), number);
        QCOMPARE(row.value("osnovanie").toString(), QStringLiteral("Договор 12"));
        QCOMPARE(printed_.value("QRLabel1"),
                 QStringLiteral("ПРИХОДНЫЙ КАССОВЫЙ ОРДЕР № ") + number);
        // The printed amount has two decimals, a comma and left padding: 1500.5 becomes "
        // 1500,50".
        QCOMPARE(printed_.value("QR_Sum_Lbl"), QStringLiteral("   1500,50"));
        // The next payer starts at the dropped-down faculty list; Escape closes the drop-down.
        QCOMPARE_FOCUS(w().tuition.Faculty_Lookup->view());
        press(Qt::Key_Escape);
        QCOMPARE_FOCUS(w().tuition.Faculty_Lookup);
        // The faculty is cleared, so the next payer starts the cascade afresh.
        QVERIFY(!w().tuition.Faculty_Lookup->hasValue());
    }

    void incomeFromTheKeyboard() {
        showActive();
        // goToPage expects the focus on the tuition faculty list, where showActive leaves it.
        goToPage(desk::kIncomePage);
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE_FOCUS(w().income.Faculty_2_Lookup);
        press(Qt::Key_Down);
        press(Qt::Key_Return);  // the faculty: the cash desk's income purpose, the student list
        QCOMPARE_FOCUS(w().income.Usluga_Lookup);
        // Enter takes the proposed purpose as it stands.
        press(Qt::Key_Return);
        QCOMPARE_FOCUS(w().income.Student_2_Lookup);
        press(Qt::Key_Down);
        press(Qt::Key_Return);  // the student taken, on to the payment kind of this page
        const QVariant student = w().income.Student_2_Lookup->keyValue();
        QVERIFY(!student.isNull());
        QString number;
        fillPaymentGroup(QStringLiteral("300"), QStringLiteral("300"), number);
        if (QTest::currentTestFailed()) {
            return;
        }
        typeText(QStringLiteral("Справка"));
        press(Qt::Key_Tab);
        // On the income page, Tab leads from the basis to the remark, which the tuition page
        // hides.
        QCOMPARE_FOCUS(w().payment.Primechanie_RichEdit);
        typeText(QStringLiteral("для военкомата"));
        press(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE_FOCUS(w().payment.AddBtn);
        expectPrintedOrder();
        press(Qt::Key_Return);

        const QVariantMap row = lastRow(QStringLiteral("Payment"), QStringLiteral("id_payment"));
        QCOMPARE(row.value("id_student"), student);
        // The kind was taken as proposed by Enter in fillPaymentGroup; this page is expected to
        // give kind 2.
        QCOMPARE(row.value("id_oplata").toInt(), 2);
        // The purpose recorded is the session's income purpose, the one proposed after the
        // faculty.
        QCOMPARE(row.value("id_uslug").toInt(), data::SessionContext::instance().income_purpose_id);
        QCOMPARE(row.value("p102").toDouble(), 300.0);
        QCOMPARE(row.value("p104").toString(), number);
        QCOMPARE(row.value("osnovanie").toString(), QStringLiteral("Справка"));
        QCOMPARE(row.value("primech").toString(), QStringLiteral("для военкомата"));
        // The remark is printed in the label QRLabel4.
        QCOMPARE(printed_.value("QRLabel4"), QStringLiteral("для военкомата"));
    }

    void expenseFromTheKeyboard() {
        showActive();
        goToPage(desk::kExpensePage);
        if (QTest::currentTestFailed()) {
            return;
        }
        // showActive plus goToPage leave the focus on the expense page's first list, the cash
        // desk.
        QCOMPARE_FOCUS(w().expense.Expense_FacultyComboBox);
        press(Qt::Key_Down);
        press(Qt::Key_Return);  // the cash desk: the year, the expense purpose, the student list
        QVERIFY(w().expense.DBLookupComboBox1->hasValue());
        QCOMPARE_FOCUS(w().expense.Expense_CellNaznachenie_ComboBox);
        press(Qt::Key_Return);
        QCOMPARE_FOCUS(w().expense.Expense_StudentComboBox);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        const QVariant student = w().expense.Expense_StudentComboBox->keyValue();
        QVERIFY(!student.isNull());
        QString number;
        fillPaymentGroup(QStringLiteral("250,75"), QStringLiteral("250,75"), number);
        if (QTest::currentTestFailed()) {
            return;
        }
        typeText(QStringLiteral("Возврат"));
        press(Qt::Key_Return, Qt::ControlModifier);  // the expense page goes on to the remark
        QCOMPARE_FOCUS(w().payment.Primechanie_RichEdit);
        typeText(QStringLiteral("по заявлению"));
        press(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE_FOCUS(w().payment.AddBtn);
        // The passport line found for the student is taken with Enter.
        QString passport;
        // The handler shows the dialog itself and reads its Edit1 line before the key closes it.
        // It then returns the dialog's result as the scripted answer.
        dialogs_->modal([&passport](QDialog& dialog) {
            dialog.show();
            // On failure, QVERIFY expands to a bare return, which cannot compile inside this
            // value-returning handler. It therefore runs inside a void lambda, and a failure still
            // marks the test failed.
            [&] { QVERIFY(QTest::qWaitForWindowActive(&dialog)); }();
            passport = dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"))->text();
            press(Qt::Key_Return);
            return dialog.result();
        });
        // Queued after the modal handler, since the passport dialog comes before the preview.
        expectPrintedOrder();
        press(Qt::Key_Return);

        // Expense orders go to the Expense table, keyed by id_expense.
        const QVariantMap row = lastRow(QStringLiteral("Expense"), QStringLiteral("id_expense"));
        QCOMPARE(row.value("id_student"), student);
        QCOMPARE(row.value("p102").toDouble(), 250.75);
        QCOMPARE(row.value("p104").toString(), number);
        QCOMPARE(row.value("osnovanie").toString(), QStringLiteral("Возврат"));
        QCOMPARE(row.value("primech").toString(), QStringLiteral("по заявлению"));
        QCOMPARE(printed_.value("QRLabel1"),
                 QStringLiteral("РАСХОДНЫЙ КАССОВЫЙ ОРДЕР № ") + number);
        QVERIFY(!passport.isEmpty());
        // The passport line read from the dialog is printed in QRLabel23.
        QCOMPARE(printed_.value("QRLabel23"), passport);
    }

    void amountFieldLetsEditingKeysThrough() {
        showActive();
        walkToStudent();
        w().payment.Oplata_Edit->setFocus();
        typeText(QStringLiteral("1234"));
        // With "1234" typed, two Left presses put the cursor between 2 and 3. Delete then removes
        // the 3, leaving 124.
        press(Qt::Key_Left);
        press(Qt::Key_Left);
        press(Qt::Key_Delete);
        QCOMPARE(w().payment.Oplata_Edit->text(), QStringLiteral("124"));
        press(Qt::Key_Home);
        // Home then 9 gives 9124; End then Backspace drops the 4, giving 912.
        typeText(QStringLiteral("9"));
        press(Qt::Key_End);
        press(Qt::Key_Backspace);
        QCOMPARE(w().payment.Oplata_Edit->text(), QStringLiteral("912"));
        press(Qt::Key_Tab);
        QCOMPARE_FOCUS(w().payment.DateTimePicker);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE_FOCUS(w().payment.Oplata_Edit);
    }

    // Three spellings of zero across two pages, each of which must be refused.
    void zeroAmountIsRefused_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("amount");
        QTest::newRow("tuition 0") << int(desk::kTuitionPage) << "0";
        QTest::newRow("tuition 0,00") << int(desk::kTuitionPage) << "0,00";
        QTest::newRow("income 0,0") << int(desk::kIncomePage) << "0,0";
    }

    // Fills every field directly, so AddBtn is enabled and only the amount check can stop the
    // registration.
    void zeroAmountIsRefused() {
        QFETCH(int, page);
        QFETCH(QString, amount);
        if (page == desk::kTuitionPage) {
            walkToStudent();
        } else {
            // The income page needs no year, speciality or course: a faculty and its first student
            // open the payment group.
            w().frame.PageControl1->setCurrentIndex(page);
            pick(w().income.Faculty_2_Lookup, 1);
            w().income.Student_2_Lookup->setKeyValue(w().income.Student_2_Lookup->list().keyAt(0));
        }
        w().payment.Oplata_Edit->setText(amount);
        w().payment.Order_Edit->setText(QStringLiteral("77"));
        w().payment.Osnovanie_RichEdit->setPlainText(QStringLiteral("Договор"));
        const int before = count(QStringLiteral("Payment"));
        // Answers the one warning the click is expected to raise.
        dialogs_->answer(ui::Button::Ok);
        QVERIFY(w().payment.AddBtn->isEnabled());
        w().payment.AddBtn->click();

        // One warning, no preview and no new row together show that the registration stopped at
        // the amount.
        const auto messages = dialogs_->calls(Kind::Message);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, kAmountZero);
        QCOMPARE(messages[0].caption, QStringLiteral("Уведомление"));
        QCOMPARE(messages[0].icon, ui::Icon::Warning);
        QVERIFY(dialogs_->calls(Kind::Preview).isEmpty());
        QCOMPARE(count(QStringLiteral("Payment")), before);
        QCOMPARE(w().payment.Oplata_Edit->text(), amount);  // left for the cashier to correct
    }

    void remarkHiddenOnTheTuitionPageFromTheStart() {
        showActive();
        // isVisible is false for every widget of a hidden window, so showActive above is what
        // makes these checks mean something.
        QVERIFY(!w().payment.Primechanie_RichEdit->isVisible());
        QVERIFY(!w().payment.Label17->isVisible());
        w().frame.PageControl1->setCurrentIndex(desk::kIncomePage);
        QVERIFY(w().payment.Primechanie_RichEdit->isVisible());
        w().frame.PageControl1->setCurrentIndex(desk::kTuitionPage);
        QVERIFY(!w().payment.Primechanie_RichEdit->isVisible());
    }

    void windowOffersMinimiseButNoMaximise() {
        const Qt::WindowFlags flags = w().windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // The window's size as created, checked without showing it.
        QCOMPARE(w().size(), QSize(697, 688));
    }

    void closedFieldsOfTheExpensePageLookClosed() {
        showActive();
        w().frame.PageControl1->setCurrentIndex(desk::kExpensePage);
        // A field's background beside its left edge: orange when open, grey when closed.
        const auto background = [](QWidget* field) {
            // Renders the widget and reads the pixel 8 in from the left at half its height, where
            // the background rather than the text is expected.
            return field->grab().toImage().pixelColor(8, field->height() / 2);
        };
        const QColor open = background(w().expense.Expense_FacultyComboBox);
        // Orange has far more red than blue. For example, red 255 and blue 0 pass with a
        // difference of 255, well over 40. The colour's name goes into a failure message.
        QVERIFY2(open.red() - open.blue() > 40, qPrintable(open.name()));
        for (QWidget* closed : std::initializer_list<QWidget*>{
                 w().expense.DBLookupComboBox1, w().expense.Expense_CellNaznachenie_ComboBox,
                 w().expense.Expense_StudentComboBox, w().expense.Expense_TeacherComboBox}) {
            // Each of these stays disabled until a cash desk is chosen.
            QVERIFY(!closed->isEnabled());
            const QColor grey = background(closed);
            // Grey has red and blue nearly equal. For example, 160 and 160 give a difference of 0,
            // under the limit of 16.
            QVERIFY2(qAbs(grey.red() - grey.blue()) < 16, qPrintable(grey.name()));
        }
    }
};

// Creates the QApplication and runs every private slot, with init and cleanup around each one.
QTEST_MAIN(TestCashierKeys)
#include "tst_cashier_keys.moc"
