// Enter in the order search window: in a criterion control it runs that criterion's search or
// nothing, in the header boxes above the lists and in the payment panel nothing; the window stays
// and the desk never goes into return mode. "Возврат" starts a refund only when the cashier
// presses it: clicked, or with the focus on it.

#include "data/dm_smeta.h"
#include "desk/tform1.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid_eh.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "tests/search/search_fixture.h"
#include "tests/support/open_windows.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace zur;
using test::SearchFixture;

namespace {

// Which tab's search fills the receipts list before the press, and for "Возврат" which tab's
// button is pressed; findReceipts switches on it.
enum Tab { kOthers, kApplicants, kListeners };

// A control Enter is pressed in: `ready` puts the window in the state where the cashier reaches
// the control and returns it; `searches` says whether Enter there runs a search.
struct EnterCase {
    // Used as the data row's name, so a failing row names its control in the test output.
    const char* name;
    Tab tab;
    std::function<QWidget*(search::TForm3&)> ready;
    bool searches;
};

// Picks the name criterion, makes sure the given part's checkbox is ticked, and puts one letter in
// that part's edit so Enter has a text to search with; returns the edit to be focused.
QWidget* nameEdit(search::TForm3& w, QCheckBox* box, QLineEdit* edit) {
    // RadioButton2 is the name criterion's switch, the same one the "переключатель ФИО" row
    // presses.
    w.others.RadioButton2->click();
    // click() toggles, so an unconditional click would untick a box that is already ticked and
    // leave the part out of the search.
    if (!box->isChecked()) {
        box->click();
    }
    edit->setText(QStringLiteral("А"));
    return edit;
}

// The payer panel above the expenses list is reached on that list.
QWidget* onExpenses(search::TForm3& w, QWidget* control) {
    // Makes TabSheet3 the current page of PageControl1 and hands the control back unchanged, so a
    // case can wrap its return value in one call.
    w.lists.PageControl1->setCurrentWidget(w.lists.TabSheet3);
    return control;
}

const std::vector<EnterCase>& enterCases() {
    using W = search::TForm3;
    // Built once on the first call; the data function and the test both index this same vector, so
    // a row's index always finds its own case and the order here fixes the order of the rows.
    static const std::vector<EnterCase> cases{
        {"№ ордера", kOthers, [](W& w) { return w.others.LabeledEdit1; }, true},
        {"Фамилия", kOthers,
         [](W& w) { return nameEdit(w, w.others.CheckBox1, w.others.LabeledEdit2); }, true},
        {"Имя", kOthers,
         [](W& w) { return nameEdit(w, w.others.CheckBox2, w.others.LabeledEdit3); }, true},
        {"Отчество", kOthers,
         [](W& w) { return nameEdit(w, w.others.CheckBox3, w.others.LabeledEdit4); }, true},
        {"флажок фамилии", kOthers,
         [](W& w) {
             // The name criterion is chosen but the focus goes to the surname checkbox, not to an
             // edit: Enter there must not search.
             w.others.RadioButton2->click();
             return w.others.CheckBox1;
         },
         false},
        {"ФИО без единого флажка", kOthers,
         [](W& w) {
             w.others.RadioButton2->click();
             // With the name criterion chosen, this click toggles CheckBox1; the case then expects
             // Enter on the name switch to run no search.
             w.others.CheckBox1->click();
             return w.others.RadioButton2;
         },
         false},
        {"специальность", kOthers,
         [](W& w) {
             // setChecked does not emit clicked, unlike the click() used in other cases, so the
             // case calls RadioButtonClick itself with the matching criterion.
             w.others.RadioButton3->setChecked(true);
             w.RadioButtonClick(search::Criterion::Speciality);
             return w.others.DBLookupComboboxEh1;
         },
         false},
        {"целевое назначение", kOthers,
         [](W& w) {
             w.others.RadioButton4->setChecked(true);
             w.RadioButtonClick(search::Criterion::Purpose);
             return w.others.DBLookupComboboxEh2;
         },
         false},
        {"дата", kOthers,
         [](W& w) {
             // A real click, so the date criterion is chosen before the date picker gets the
             // focus.
             w.others.RadioButton5->click();
             return w.others.DateTimePicker1;
         },
         true},
        {"переключатель № ордера", kOthers, [](W& w) { return w.others.RadioButton1; }, false},
        {"переключатель ФИО", kOthers, [](W& w) { return w.others.RadioButton2; }, false},
        {"переключатель специальности", kOthers, [](W& w) { return w.others.RadioButton3; }, false},
        {"переключатель назначения", kOthers, [](W& w) { return w.others.RadioButton4; }, false},
        {"переключатель даты", kOthers, [](W& w) { return w.others.RadioButton5; }, false},
        // "Поиск" with the focus on itself: no criterion control has the focus.
        {"Поиск", kOthers, [](W& w) { return w.others.SpeedButton3; }, false},
        {"ФИО абитуриента", kApplicants, [](W& w) { return w.applicants.Ab_Student_FIO_Edt; },
         true},
        {"дата абитуриента", kApplicants, [](W& w) { return w.applicants.DateTimePicker2; }, true},
        {"переключатель ФИО абитуриента", kApplicants,
         [](W& w) { return w.applicants.RadioButton6; }, false},
        {"переключатель даты абитуриента", kApplicants,
         [](W& w) { return w.applicants.RadioButton7; }, false},
        {"Найти абитуриента", kApplicants, [](W& w) { return w.applicants.SpeedButton1; }, true},
        {"ФИО слушателя", kListeners, [](W& w) { return w.listeners.Edit1; }, false},
        {"дата слушателя", kListeners, [](W& w) { return w.listeners.DateTimePicker3; }, false},
        {"переключатель ФИО слушателя", kListeners, [](W& w) { return w.listeners.RadioButton9; },
         false},
        {"переключатель даты слушателя", kListeners, [](W& w) { return w.listeners.RadioButton10; },
         false},
        {"Найти слушателя", kListeners, [](W& w) { return w.listeners.SpeedButton4; }, true},
        {"список приходов", kOthers, [](W& w) { return w.lists.DBGridEh1; }, false},
        {"приход: Студент", kOthers, [](W& w) { return w.receiptPayers.CheckBox6; }, false},
        {"приход: Преподаватель", kOthers, [](W& w) { return w.receiptPayers.CheckBox7; }, false},
        {"приход: Абитуриент", kOthers, [](W& w) { return w.receiptPayers.CheckBox13; }, false},
        {"приход: Дополнительно", kOthers, [](W& w) { return w.receiptPayers.CheckBox8; }, false},
        {"расход: Студент", kOthers, [](W& w) { return onExpenses(w, w.expensePayers.CheckBox9); },
         false},
        {"расход: Преподаватель", kOthers,
         [](W& w) { return onExpenses(w, w.expensePayers.CheckBox10); }, false},
        {"расход: Абитуриент", kOthers,
         [](W& w) { return onExpenses(w, w.expensePayers.CheckBox12); }, false},
        {"расход: Дополнительно", kOthers,
         [](W& w) { return onExpenses(w, w.expensePayers.CheckBox11); }, false},
        {"список расходов", kOthers, [](W& w) { return onExpenses(w, w.lists.DBGridEh3); }, false},
        {"флажок панели Оплата", kOthers, [](W& w) { return w.paymentPanel.CheckBox4; }, false},
        {"Оплата:", kOthers,
         [](W& w) {
             // The Оплата checkbox is clicked first; the test then requires the returned control
             // to be enabled, so this click must leave Oplata_Edit usable.
             w.paymentPanel.CheckBox4->click();
             return w.paymentPanel.Oplata_Edit;
         },
         false},
        {"флажок № Ордера", kOthers,
         [](W& w) {
             w.paymentPanel.CheckBox4->click();
             return w.paymentPanel.CheckBox5;
         },
         false},
    };
    return cases;
}

}  // namespace

// Data-driven over the Enter cases and the "Возврат" presses; the fixture lives for the whole run,
// while each row opens its own window with fresh scripted dialogs and closes it again.
class TestSearchKeys : public QObject {
    Q_OBJECT

    std::unique_ptr<SearchFixture> fixture_;
    // Recreated for every row, so its call log and its queue of answers start empty each time.
    std::unique_ptr<test::ScriptedDialogs> dialogs_;

    search::TForm3& w() { return fixture_->w(); }
    desk::TForm1& desk() { return fixture_->desk(); }
    // The dataset behind the receipts list; its opened signal is what the Enter test counts as a
    // search.
    db::DataSet& receipts() { return *data::dm().ADOQ_Payment; }

    // A receipt of the tab found and current, as a cashier has it before a refund: a key that
    // began one by mistake would find it.
    void findReceipts(Tab tab) {
        // Order search: the number of the lowest-id student receipt at desk 1 with no p104_1 is
        // put in the order-number edit and that edit is pressed. Applicant and listener tabs:
        // PageControl2 is switched to their page and their find button is clicked.
        switch (tab) {
            case kOthers:
                // An empty p104_1 makes the "Возврат" test expect p104 as the order number for
                // this tab's receipt.
                w().others.LabeledEdit1->setText(
                    fixture_->db()
                        .scalar("SELECT p104 FROM Payment WHERE id_abiturient IS NULL AND "
                                "id_student IS NOT NULL AND id_kassa = 1 AND (p104_1 IS NULL OR "
                                "p104_1 = '') ORDER BY id_payment LIMIT 1")
                        .toString());
                SearchFixture::press(w().others.LabeledEdit1);
                break;
            case kApplicants:
                w().panel.PageControl2->setCurrentWidget(w().panel.TabSheet4);
                w().applicants.SpeedButton1->click();
                break;
            case kListeners:
                w().panel.PageControl2->setCurrentWidget(w().panel.TabSheet5);
                w().listeners.SpeedButton4->click();
                break;
        }
        // QVERIFY returns only from this helper; the test is already marked failed, but its caller
        // goes on with the steps after it.
        QVERIFY(receipts().isOpen());
        QVERIFY(!receipts().isEmpty());
    }

    // The key presses and the focus need the search window active; qWaitForWindowActive fails the
    // row if it never becomes so.
    void activate() {
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
    }

  private slots:
    void initTestCase() {
        // Runs once for all rows, so the inserted listener payment stays in "keys.db" for every
        // test in this class.
        fixture_ = std::make_unique<SearchFixture>("keys.db");
        // A listener's payment, so that the listener tab lists a receipt too.
        fixture_->db().execute(QStringLiteral(
            "INSERT INTO Payment (id_slushatel, id_group_slushatel, id_faculty, id_kassa, "
            "id_uslug, id_v_opl, p102, p103, p104) SELECT ms.id_student, ms.id_group_slushatel, "
            "gs.id_faculty, 1, 1, 1, 700, '2026-01-12 10:00:00', 93001 FROM movement_slushatel ms "
            "JOIN group_slushatel gs ON gs.id_group_slushatel = ms.id_group_slushatel LIMIT 1"));
    }

    void init() {
        dialogs_ = std::make_unique<test::ScriptedDialogs>();
        fixture_->openWindow(*dialogs_);
        // Every row starts with the desk out of return mode, so the later return-mode checks can
        // only be set by the press under test.
        desk().expense.leaveReturnMode();
    }

    void cleanup() {
        fixture_->closeWindow();
        // Each row must leave no window open and no queued dialog answer unused.
        test::verifyNoWindowLeft();
        QCOMPARE(dialogs_->pending(), 0);
        dialogs_.reset();
    }

    void enterRunsTheSearchOrNothing_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < enterCases().size(); ++i) {
            // The row carries only the index into enterCases; the case's name titles the row.
            QTest::newRow(enterCases()[i].name) << int(i);
        }
    }
    void enterRunsTheSearchOrNothing() {
        QFETCH(int, index);
        const EnterCase& entry = enterCases()[std::size_t(index)];
        // Receipts are found first, then the window is activated, then the case prepares its
        // control, which must be enabled before it takes the focus.
        findReceipts(entry.tab);
        activate();
        QWidget* control = entry.ready(w());
        QVERIFY(control->isEnabled());
        control->setFocus();
        // The spy is created after ready(), so a search started while the control was being
        // prepared is not counted as one made by the press.
        QSignalSpy searched(&receipts(), &db::DataSet::opened);
        // The dialog count is taken before the press; it must not grow, and on failure the message
        // is the text of the first new dialog (value() gives an empty call when there is none).
        const qsizetype shown = dialogs_->calls().size();  // the first window logs in
        SearchFixture::press(control);
        QVERIFY(w().isVisible());
        QVERIFY(!desk().expense.return_mode);
        QVERIFY(desk().expense.Return_Panel->isHidden());
        // An exact match: a search where none is expected fails just like a missing one.
        QCOMPARE(!searched.isEmpty(), entry.searches);
        QVERIFY2(dialogs_->calls().size() == shown,
                 qPrintable(dialogs_->calls().value(shown).text));
    }

    // The deliberate presses of "Возврат": the mouse, or Enter or the space bar with the focus on
    // it; the desk shows the refund it prepares.
    void returnStartsOnlyWhenPressed_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("key");  // 0: a click
        QTest::newRow("click") << int(kOthers) << 0;
        QTest::newRow("Enter on Возврат") << int(kOthers) << int(Qt::Key_Return);
        QTest::newRow("space on Возврат") << int(kOthers) << int(Qt::Key_Space);
        QTest::newRow("Enter on the applicants' Возврат")
            << int(kApplicants) << int(Qt::Key_Return);
    }
    void returnStartsOnlyWhenPressed() {
        QFETCH(int, tab);
        QFETCH(int, key);
        findReceipts(Tab(tab));
        activate();
        // Only the order and applicant tabs have rows here: ReturnBtn for the first, SpeedButton2
        // for the second.
        QAbstractButton* command = tab == kOthers
                                       ? static_cast<QAbstractButton*>(w().others.ReturnBtn)
                                       : static_cast<QAbstractButton*>(w().applicants.SpeedButton2);
        // Read while the receipt found is still current: p104_1 when it has a text, else p104.
        // This is the number the refund label must show.
        const QString order = receipts().value("p104_1").toString().isEmpty()
                                  ? receipts().value("p104").toString()
                                  : receipts().value("p104_1").toString();
        // The label prints this day as dd.MM.yyyy; 12 January 2026, for example, shows as
        // 12.01.2026.
        const QDate day = receipts().value("p103").toDate();
        if (key == 0) {
            QTest::mouseClick(command, Qt::LeftButton);
        } else {
            // The focus is set first so that the key goes to the button itself, the one way a key
            // may start a refund.
            command->setFocus();
            SearchFixture::press(command, key);
        }
        // A refund hides the search window, puts the desk in return mode and shows its refund
        // panel with the order and the day.
        QVERIFY(!w().isVisible());
        QVERIFY(desk().expense.return_mode);
        QVERIFY(!desk().expense.Return_Panel->isHidden());
        QCOMPARE(desk().expense.Return_Label->text(),
                 QStringLiteral("Возврат оплаты по ордеру № %1 от %2")
                     .arg(order, day.toString("dd.MM.yyyy")));
    }
};

// Creates the application object and runs every private slot of TestSearchKeys, data functions
// included.
QTEST_MAIN(TestSearchKeys)
#include "tst_search_keys.moc"
