// The order search on the demo database: each criterion, the applicant and listener tabs,
// sorting by title, the tab switch, and quotes typed into every search box.

#include "data/dm_smeta.h"
#include "desk/tform1.h"
#include "platform/ui/db_grid_eh.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "tests/search/search_fixture.h"
#include "tests/support/open_windows.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace zur;
using test::SearchFixture;

namespace {

// Receipts of the cashier's desk on "Остальные" (applicants' records never appear there).
const QString kOwnReceipts = QStringLiteral(
    "SELECT id_payment FROM Payment WHERE id_abiturient IS NULL AND id_kassa = 1 AND ");
// Expenses of the cashier's desk on "Остальные".
const QString kOwnExpenses = QStringLiteral(
    "SELECT id_expense FROM Expense WHERE id_abiturient IS NULL AND id_kassa = 1 AND ");

}  // namespace

// Each test gets a freshly opened search window and a fresh set of scripted dialog answers. The
// fixture and its database last for the whole run, so a row one test changes is still changed in
// the tests after it unless that test writes it back.
class TestSearch : public QObject {
    Q_OBJECT

    std::unique_ptr<SearchFixture> fixture_;
    // Re-created in init for every test; cleanup requires that every answer scripted here was
    // used.
    std::unique_ptr<test::ScriptedDialogs> dialogs_;

    // The search window the fixture opened in init, reached through the fixture on every call.
    search::TForm3& w() { return fixture_->w(); }
    // Ids of the receipts the window lists at the moment of the call (true); expenses() asks for
    // the expenses (false).
    QSet<qint64> receipts() const { return fixture_->shownIds(true); }
    QSet<qint64> expenses() const { return fixture_->shownIds(false); }

    // Runs the order number criterion the way Enter in its edit does. An empty text is allowed,
    // and orderNumber shows that it lists no receipts.
    void searchOrderNumber(const QString& text) {
        w().others.LabeledEdit1->setText(text);
        SearchFixture::press(w().others.LabeledEdit1);
    }

  private slots:
    // Built once for all tests, so the 12/1 number that orderNumber writes stays in the database
    // for the tests that follow it.
    void initTestCase() { fixture_ = std::make_unique<SearchFixture>("search.db"); }

    // The scripted dialogs exist before the window opens, so the window gets every answer from
    // them.
    void init() {
        dialogs_ = std::make_unique<test::ScriptedDialogs>();
        fixture_->openWindow(*dialogs_);
    }

    // The order matters: the window is closed before checking that none is left, and only then are
    // unused scripted answers counted and the script dropped.
    void cleanup() {
        fixture_->closeWindow();
        test::verifyNoWindowLeft();
        QCOMPARE(dialogs_->pending(), 0);
        dialogs_.reset();
    }

    // An additional number must be matched whole: "12" finds only receipts without one, and "12/1"
    // finds only the receipt that has it.
    void orderNumber() {
        // One receipt numbered 12 gets the additional number 12/1.
        const qint64 extra = fixture_->db()
                                 .scalar(kOwnReceipts + "p104 = 12 AND p104_1 IS NULL LIMIT 1")
                                 .toLongLong();
        // The chosen receipt leaves the plain set built below, because that set needs p104_1 to be
        // NULL or empty.
        fixture_->db().execute(
            QStringLiteral("UPDATE Payment SET p104_1 = '12/1' WHERE id_payment = %1").arg(extra));
        const QSet<qint64> plain =
            fixture_->idsOf(kOwnReceipts + "p104 = 12 AND (p104_1 IS NULL OR p104_1 = '')");
        // Guards against demo data with no plain receipt numbered 12, in which case the comparison
        // below would prove nothing.
        QVERIFY(!plain.isEmpty());

        searchOrderNumber("12");
        QCOMPARE(receipts(), plain);
        QVERIFY(!receipts().contains(extra));
        searchOrderNumber("12/1");
        QCOMPARE(receipts(), QSet<qint64>{extra});
        // An empty number finds no receipts, yet the payment query stays open rather than being
        // closed.
        searchOrderNumber("");
        QVERIFY(receipts().isEmpty());
        QVERIFY(data::dm().ADOQ_Payment->isOpen());
        QCOMPARE(expenses(), QSet<qint64>{});  // no expense numbered 12/1 or empty
        // The number 2 is checked against the expenses list, built with the same own-desk filter
        // as receipts.
        searchOrderNumber("2");
        const QSet<qint64> second =
            fixture_->idsOf(kOwnExpenses + "p104 = 2 AND (p104_1 IS NULL OR p104_1 = '')");
        QVERIFY(!second.isEmpty());
        QCOMPARE(expenses(), second);
    }

    // Rows: a lone quote, a name that holds an apostrophe, and text shaped like an SQL condition
    // with a trailing comment.
    void quoteTypedIntoEverySearchBox_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("quote") << "'";
        QTest::newRow("name with a quote") << "Д'Артаньян";
        QTest::newRow("statement") << "x') OR (1=1) --";
    }
    // The same text goes into each search box on each tab. Every search must list nothing, keep
    // the payment query open and show no dialog.
    void quoteTypedIntoEverySearchBox() {
        QFETCH(QString, typed);
        searchOrderNumber(typed);
        QVERIFY(receipts().isEmpty());

        // RadioButton2 picks the name criterion. Clicking the two further name checkboxes ticks
        // them, so all three name edits take part alongside the surname.
        w().others.RadioButton2->click();
        for (QCheckBox* box : {w().others.CheckBox2, w().others.CheckBox3}) {
            box->click();
        }
        for (QLineEdit* edit :
             {w().others.LabeledEdit2, w().others.LabeledEdit3, w().others.LabeledEdit4}) {
            edit->setText(typed);
        }
        SearchFixture::press(w().others.LabeledEdit2);
        QVERIFY(data::dm().ADOQ_Payment->isOpen());
        QVERIFY(receipts().isEmpty());
        QVERIFY(expenses().isEmpty());

        // TabSheet4 is the applicants' tab; its name edit runs its search on the same press as the
        // edits on the other tab.
        w().panel.PageControl2->setCurrentWidget(w().panel.TabSheet4);
        w().applicants.Ab_Student_FIO_Edt->setText(typed);
        SearchFixture::press(w().applicants.Ab_Student_FIO_Edt);
        QVERIFY(data::dm().ADOQ_Payment->isOpen());
        QVERIFY(receipts().isEmpty());

        // On the listeners' tab the search is run by SpeedButton4 instead of a key press in the
        // edit.
        w().panel.PageControl2->setCurrentWidget(w().panel.TabSheet5);
        w().listeners.Edit1->setText(typed);
        w().listeners.SpeedButton4->click();
        QVERIFY(data::dm().ADOQ_Payment->isOpen());
        QVERIFY(receipts().isEmpty());
        // Any error box would have been recorded in the scripted dialogs as a call.
        QVERIFY(dialogs_->calls().isEmpty());  // no error box
    }

    // A payment tied to an applicant is missing from the own-desk lists, because kOwnReceipts
    // requires id_abiturient IS NULL, yet the applicants' tab finds it.
    void applicantPaymentOnlyOnApplicantTab() {
        const qint64 paid = fixture_->db()
                                .scalar(
                                    "SELECT id_payment FROM Payment WHERE id_abiturient "
                                    "IS NOT NULL")
                                .toLongLong();
        const QString number =
            fixture_->db()
                .scalar(QStringLiteral("SELECT p104 FROM Payment WHERE id_payment = %1").arg(paid))
                .toString();
        // The search uses the payment's own order number, so only its applicant link can keep it
        // out of the list.
        searchOrderNumber(number);
        QVERIFY(!receipts().contains(paid));

        w().panel.PageControl2->setCurrentWidget(w().panel.TabSheet4);
        const QString surname =
            fixture_->db()
                .scalar(QStringLiteral("SELECT a.p1 FROM Abiturient a JOIN Payment p ON "
                                       "p.id_abiturient = a.id_student WHERE p.id_payment = %1")
                            .arg(paid))
                .toString();
        // The search matches the middle of a surname. For a surname "Abcdef", mid(1, 3) is "bcd",
        // and the expected query wraps it as '%bcd%'.
        w().applicants.Ab_Student_FIO_Edt->setText(
            surname.mid(1, 3));  // found anywhere in the name
        w().applicants.SpeedButton1->click();
        // The applicants' tab must list every payment whose applicant name holds the fragment and
        // that has neither a student nor a teacher.
        const QSet<qint64> found = fixture_->idsOf(
            QStringLiteral("SELECT p.id_payment FROM Payment p JOIN ab_fio a ON a.id_student = "
                           "p.id_abiturient WHERE p.id_student IS NULL AND p.id_teacher IS NULL "
                           "AND a.ab_fio LIKE '%%1%'")
                .arg(surname.mid(1, 3)));
        QVERIFY(found.contains(paid));
        QCOMPARE(receipts(), found);
    }

    void listenerPaymentOnListenerTab() {
        // LIMIT 1 makes the set hold exactly one id; *paid.begin() reads it.
        const QSet<qint64> paid = fixture_->idsOf(
            "SELECT id_payment FROM Payment WHERE id_slushatel IS NOT NULL LIMIT 1");
        const QString name =
            fixture_->db()
                .scalar(QStringLiteral("SELECT f.s_fio FROM s_fio f JOIN Payment p ON "
                                       "p.id_slushatel = f.id_student WHERE p.id_payment = %1")
                            .arg(*paid.begin()))
                .toString();
        w().panel.PageControl2->setCurrentWidget(w().panel.TabSheet5);
        w().listeners.Edit1->setText(name);
        w().listeners.SpeedButton4->click();
        // Every payment whose listener name holds the full name is expected, so other listeners
        // that share it are listed too.
        const QSet<qint64> theListeners = fixture_->idsOf(
            QStringLiteral("SELECT p.id_payment FROM Payment p JOIN s_fio f ON f.id_student = "
                           "p.id_slushatel WHERE f.s_fio LIKE '%%1%'")
                .arg(name));
        QVERIFY(theListeners.contains(*paid.begin()));
        QCOMPARE(receipts(), theListeners);
        // On the listeners' tab column 2 is hidden and column 1 shows the listener's group.
        QVERIFY(w().lists.DBGridEh1->isColumnHidden(2));
        QCOMPARE(w().lists.DBGridEh1->gridModel().column(1).fieldName, "Group_slushatel");
    }

    void nameSearchWithFirstNameOnly() {
        w().others.RadioButton2->click();
        QCOMPARE(w().windowTitle(), "Поиск по ФИО...");
        // The surname is ticked at first; with it unticked its edit must turn disabled.
        w().others.CheckBox1->click();  // surname off
        w().others.CheckBox2->click();  // first name on
        QVERIFY(!w().others.LabeledEdit2->isEnabled());
        const QString firstName =
            fixture_->db().scalar("SELECT p2 FROM Student ORDER BY id_student LIMIT 1").toString();
        // The letters are typed in lower case while the expected set uses the stored case, so the
        // first-name search must ignore case.
        w().others.LabeledEdit3->setText(firstName.left(2).toLower());
        SearchFixture::press(w().others.LabeledEdit3);
        const QSet<qint64> expected = fixture_->idsOf(
            kOwnReceipts + QStringLiteral("id_student IN (SELECT id_student FROM Student WHERE "
                                          "p2 LIKE '%1%')")
                               .arg(firstName.left(2)));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(receipts(), expected);

        // An employee found by surname; a receipt whose payment kind is missing is still found.
        const qint64 unknownKind = *expected.begin();
        // Saved so the payment kind can be written back after the check, since the database is
        // shared by later tests.
        const QVariant kind = fixture_->db().scalar(
            QStringLiteral("SELECT id_v_opl FROM Payment WHERE id_payment = %1").arg(unknownKind));
        fixture_->db().execute(
            QStringLiteral("UPDATE Payment SET id_v_opl = 99 WHERE id_payment = %1")
                .arg(unknownKind));
        // Back to surname only: surname ticked again, first name unticked.
        w().others.CheckBox1->click();
        w().others.CheckBox2->click();
        w().others.LabeledEdit2->setText("Сыд");
        SearchFixture::press(w().others.LabeledEdit2);
        // A surname prefix must match both teachers (p26) and students (p1) among the expenses.
        const QSet<qint64> byName =
            fixture_->idsOf(kOwnExpenses +
                            "(id_teacher IN (SELECT id_teacher FROM teacher WHERE p26 LIKE 'Сыд%') "
                            "OR id_student IN (SELECT id_student FROM Student WHERE p1 LIKE "
                            "'Сыд%'))");
        QVERIFY(!byName.isEmpty());
        QCOMPARE(expenses(), byName);
        // First name ticked, surname unticked again, then the same first-name search is rerun with
        // the receipt's kind changed.
        w().others.CheckBox2->click();
        w().others.CheckBox1->click();
        SearchFixture::press(w().others.LabeledEdit3);
        QVERIFY(receipts().contains(unknownKind));
        fixture_->db().execute(
            QStringLiteral("UPDATE Payment SET id_v_opl = %1 WHERE id_payment = %2")
                .arg(kind.toInt())
                .arg(unknownKind));

        // With no name part ticked nothing is found, and nothing fails.
        w().others.CheckBox2->click();
        SearchFixture::press(w().others.LabeledEdit3);
        QVERIFY(!data::dm().ADOQ_Payment->isOpen());
        QVERIFY(!data::dm().ADOQ_Expense->isOpen());
        QVERIFY(dialogs_->calls().isEmpty());
    }

    // Clicking a title re-runs the search with an ORDER BY, rather than sorting rows that were
    // already loaded.
    void sortingByAmountRerunsTheSearch() {
        w().others.RadioButton5->click();
        // The busiest day of the desk is chosen so that the list holds more than one row and an
        // order can be seen.
        const QDate day =
            fixture_->db()
                .scalar(
                    "SELECT p103 FROM Payment WHERE id_kassa = 1 GROUP BY CAST(p103 AS DATE) "
                    "ORDER BY COUNT(*) DESC LIMIT 1")
                .toDateTime()
                .date();
        w().others.DateTimePicker1->setDate(day);
        SearchFixture::press(w().others.DateTimePicker1);
        db::DataSet& list = *data::dm().ADOQ_Payment;
        QVERIFY(list.recordCount() > 1);
        // Reads p102 row by row in the order the data set now holds.
        const auto amounts = [&list] {
            QList<double> values;
            const int field = list.fieldByName("p102").index();
            for (int row = 0; row < list.recordCount(); ++row) {
                values.append(list.valueAt(row, field).toDouble());
            }
            return values;
        };
        // The first click on column 8 sorts descending and stores sort key 5 in the window.
        w().lists.DBGridEh1->gridModel().clickTitle(8);  // "Сумма": down
        QCOMPARE(w().receipts_sort_key, 5);
        QVERIFY(list.sql().last().endsWith("ORDER BY p102 DESC"));
        QList<double> sorted = amounts();
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        QCOMPARE(amounts(), sorted);
        // A second click turns to ascending; the last statement piece is then exactly "ORDER BY
        // p102", with no DESC.
        w().lists.DBGridEh1->gridModel().clickTitle(8);  // up
        QCOMPARE(list.sql().last(), "ORDER BY p102");
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(amounts(), sorted);
        // Every receipt of that calendar day, whatever its time.
        QCOMPARE(receipts(),
                 fixture_->idsOf(
                     kOwnReceipts +
                     QStringLiteral("CAST(p103 AS DATE) = '%1'").arg(day.toString(Qt::ISODate))));
    }

    // Choosing a speciality runs the search at once, with no key press, and fills the expenses
    // too.
    void specialityRunsAtOnceAndTabSwitchEmpties() {
        w().others.RadioButton3->click();
        QVERIFY(w().others.DBLookupComboboxEh1->isEnabled());
        // The numbers 4 here and 6 in purposeSearch are lookup keys, matched against id_speciality
        // and id_uslug in the expected queries.
        w().others.DBLookupComboboxEh1->setKeyValue(4);
        QCOMPARE(receipts(), fixture_->idsOf(kOwnReceipts + "id_speciality = 4"));
        QVERIFY(!receipts().isEmpty());
        QVERIFY(data::dm().ADOQ_Expense->isOpen());

        const QSet<qint64> found = receipts();
        w().others.RadioButton3->click();  // chosen again: the box is cleared, nothing runs
        QVERIFY(!w().others.DBLookupComboboxEh1->hasValue());
        QCOMPARE(receipts(), found);

        // Switching to the applicants' tab closes both queries and hides column 1.
        w().panel.PageControl2->setCurrentWidget(w().panel.TabSheet4);
        QVERIFY(!data::dm().ADOQ_Payment->isOpen());
        QVERIFY(!data::dm().ADOQ_Expense->isOpen());
        QVERIFY(w().lists.DBGridEh1->isColumnHidden(1));
    }

    // orderSearch is replaced by a counter and set back to nullptr at the end, because the desk
    // belongs to the shared fixture.
    void topBarOpensTheSearch() {
        desk::TForm1& desk = fixture_->desk();
        int opened = 0;
        desk.orderSearch = [&opened] { ++opened; };
        // Index 1 is selected first so that the button's switch back to page 0 can be seen.
        desk.frame.PageControl1->setCurrentIndex(1);
        desk.top.SpeedButton1->click();
        QCOMPARE(opened, 1);
        QCOMPARE(desk.frame.PageControl1->currentIndex(), 0);
        // Ctrl+F reaches the window although the menu that holds the command is hidden.
        QCOMPARE(desk.top.Find_M->shortcut(), QKeySequence("Ctrl+F"));
        QVERIFY(desk.actions().contains(desk.top.Find_M));
        desk.top.Find_M->trigger();
        QCOMPARE(opened, 2);
        desk.orderSearch = nullptr;
    }

    // "Поиск" runs the search of the criterion whose control has the focus, as Enter there does;
    // a name part's edit too, although it sits in a row of its own inside the group box.
    void searchButtonRunsTheFocusedCriterion_data() {
        // The criterion is passed as an int, so the test data needs no metatype registered for the
        // enum.
        QTest::addColumn<int>("criterion");
        QTest::newRow("order number") << int(search::Criterion::OrderNumber);
        QTest::newRow("surname") << int(search::Criterion::Name);
        QTest::newRow("date") << int(search::Criterion::Date);
    }
    void searchButtonRunsTheFocusedCriterion() {
        QFETCH(int, criterion);
        // The chosen criterion's radio button and its input control, which is the control given
        // focus below.
        const search::CriterionControls chosen = w().others.of(search::Criterion(criterion));
        chosen.radio->click();
        // A student's receipt of the cashier's desk: its number, its payer's surname, its day.
        const auto receipt =
            fixture_->db()
                .query(QStringLiteral("SELECT p.p104, s.p1, p.p103 FROM Payment p JOIN Student s "
                                      "ON s.id_student = p.id_student WHERE p.id_payment = (") +
                       kOwnReceipts +
                       "(p104_1 IS NULL OR p104_1 = '') ORDER BY id_payment LIMIT 1)")
                .rows.value(0);
        // value(0) gives an empty row when nothing is found, so this check stops the test before
        // the values are used.
        QCOMPARE(receipt.size(), 3);
        // All three criteria are filled, so only the criterion that is chosen and focused decides
        // which receipts are listed.
        w().others.LabeledEdit1->setText(receipt[0].toString());
        w().others.LabeledEdit2->setText(receipt[1].toString());
        w().others.DateTimePicker1->setDate(receipt[2].toDate());
        SearchFixture::press(chosen.control);
        const QSet<qint64> byEnter = receipts();
        QVERIFY(!byEnter.isEmpty());

        // Closed so that the results below can only come from the button press.
        data::dm().ADOQ_Payment->close();
        // The window must be active, or setFocus would not give the control focus and the button
        // would have no criterion to run.
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
        chosen.control->setFocus();
        w().others.SpeedButton3->click();
        QCOMPARE(receipts(), byEnter);
    }

    // Purpose search fills both lists, each filtered by the same purpose key.
    void purposeSearch() {
        w().others.RadioButton4->click();
        QCOMPARE(w().windowTitle(), "Поиск по целевому назначению...");
        w().others.DBLookupComboboxEh2->setKeyValue(6);
        const QSet<qint64> refunds = fixture_->idsOf(kOwnExpenses + "id_uslug = 6");
        QVERIFY(!refunds.isEmpty());
        QCOMPARE(expenses(), refunds);
        QCOMPARE(receipts(), fixture_->idsOf(kOwnReceipts + "id_uslug = 6"));
    }
};

// Expands to the main() that runs every private slot of TestSearch as a test.
QTEST_MAIN(TestSearch)
#include "tst_search.moc"
