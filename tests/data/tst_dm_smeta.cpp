/*
 * Tests the data module's rules on its named data sets, each test against a new SQLite database
 * built from kSchema. init creates a module, opens it on a new file in the temporary directory,
 * runs the script and resets the session to login "kassir" at desk 3; cleanup destroys the module.
 * Each test drives data sets through edit, post, cancel and append. ScriptedDialogs supplies the
 * dialog answers queued in order and records what was shown, and FakeSearchWindow records the
 * notices the module sends. Results are read back with scalar queries on the module's own
 * connection.
 */
#include "data/dm_smeta.h"
#include "data/session_context.h"
#include "tests/support/expense_row.h"
#include "tests/support/scripted_dialogs.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace zur;
using db::DataSet;
using db::DataSetState;
using test::ScriptedDialogs;
using ui::Button;

namespace {

// Tests rely on these seed rows: payment 1 has kind 2 and payment 2 has kind 5, both stamped
// "old". Of the three users at desk 3 only "terminal" has both canTerminal and visible set. The
// one account row has a NULL first name.
const char* kSchema = R"(
CREATE TABLE Payment (id_payment INTEGER PRIMARY KEY AUTOINCREMENT, id_abiturient INT,
  id_teacher INT, id_student INT, p102 FLOAT, p103 DATETIME, id_v_opl INT, id_a_year INT,
  id_speciality INT, id_uslug INT, data_prikaz DATETIME, dop_info NVARCHAR(4000),
  num_prikaz NVARCHAR(10), ZUR_USER VARCHAR(20), ZUR_Update DATETIME, id_rate INT, id_group INT,
  id_faculty INT, osnovanie VARCHAR(200), dopol VARCHAR(100), Primech VARCHAR(200),
  p104_1 VARCHAR(10), p104 INT, id_group_slushatel INT, id_kassa INT);
CREATE TABLE Expense (id_expense INTEGER PRIMARY KEY AUTOINCREMENT, id_student INT, p102 FLOAT,
  p103 DATETIME, id_v_opl INT, ZUR_USER VARCHAR(20), ZUR_Update DATETIME, Onul BIT,
  id_payment INT, id_kassa INT, id_teacher INT, id_abiturient INT, dopol NVARCHAR(100),
  id_uslug INT, p104 INT, p104_1 VARCHAR(20), id_a_year INT);
CREATE TABLE ZUR_User (id_ZUR_user INTEGER PRIMARY KEY, ZUR_login NVARCHAR(50), id_kassa INT,
  canTerminal BIT, visible BIT);
CREATE TABLE shet (id_shet INTEGER PRIMARY KEY AUTOINCREMENT, shet VARCHAR(10),
  n_shet VARCHAR(50), shet2 VARCHAR(50), n_shet2 VARCHAR(50), id_kassa INT);
CREATE TABLE uslugi (id_uslug INTEGER PRIMARY KEY AUTOINCREMENT, uslugi VARCHAR(80), proc1 FLOAT,
  proc2 FLOAT, id_shet INT, is_visible BIT, id_kassa INT);
INSERT INTO ZUR_User VALUES (1, 'kassir', 3, 0, 1), (2, 'terminal', 3, 1, 1),
  (3, 'hidden', 3, 1, 0);
INSERT INTO Payment (p102, id_v_opl, ZUR_USER) VALUES (1500, 2, 'old'), (700, 5, 'old');
INSERT INTO Expense (p102, id_v_opl) VALUES (100, 1);
INSERT INTO shet (shet, n_shet, shet2, n_shet2, id_kassa) VALUES ('101', NULL, '202', 'Касса', 3);
)";

// The search window as the rules' notices reach it: records what they announced, in the
// window's words, while it is subscribed.
struct FakeSearchWindow {
    // Notices in arrival order, as the short phrases the tests compare against.
    QStringList calls;
    // ZUR_USER as it stood when the record-posting notice arrived. The test expects "old" there
    // while the stored row ends up stamped with the login, so the notice comes before the stamp is
    // written.
    QString stampSeenByHook;
    // Notices reach the listener while this is held; searchWindowFollowsPostAndCancel resets it to
    // stop them.
    data::RecordNotices::Subscription subscription;

    // Builds a listener whose four callbacks append to calls, and keeps the subscription in the
    // struct so it lasts as long as the window.
    void open(data::TDM_Smeta& dm) {
        data::RecordListener listener;
        listener.unsavedEdit = [this](bool pending) {
            calls.append(pending ? "apply on" : "apply off");
        };
        listener.paymentEditDeclined = [this] { calls.append("grid read-only"); };
        // Records the data set's object name, table and key column, e.g. "record ADOQ_Payment
        // Payment id_payment".
        listener.recordPosting = [this](DataSet& set, const QString& table, const QString& key) {
            calls.append(QString("record %1 %2 %3").arg(set.objectName(), table, key));
            stampSeenByHook = set.fieldByName("ZUR_USER").asString();
        };
        listener.recordWriting = [this](DataSet& set) {
            calls.append("store " + set.objectName());
        };
        subscription = dm.notices.subscribe(std::move(listener));
    }
};

}  // namespace

class TestDataModule : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir dir_;
    // Recreated by init for every test, so no data set state carries over.
    std::unique_ptr<data::TDM_Smeta> dm_;

    // First column of the first row, or a null QVariant when the query returns no rows.
    QVariant scalar(const QString& sql) {
        const db::ResultSet result = dm_->ADOCon.query(sql);
        return result.rows.isEmpty() ? QVariant() : result.rows[0][0];
    }
    // Ordered by id, so rows follow the seed ids 1 and 2 that the tests locate.
    void openPayments() {
        dm_->ADOQ_Payment->setSql("SELECT * FROM Payment ORDER BY id_payment");
        dm_->ADOQ_Payment->open();
    }
    // Edit of a payment: the question of the before-edit rule is answered Yes.
    static void expectEditQuestion(ScriptedDialogs& dialogs) {
        // Yes answers the question, and Ok confirms the message that follows a Yes (the "saved"
        // text checked in editQuestion).
        dialogs.answer(Button::Yes).answer(Button::Ok);
    }

  private slots:
    void init() {
        dm_ = std::make_unique<data::TDM_Smeta>();
        // A random name gives each test a new database file inside the one shared directory.
        const QString path = dir_.filePath(QString::number(QRandomGenerator::global()->generate()));
        dm_->ADOCon.setConnectionString("Data Source=sqlite:" + path + ".db;Create=1");
        dm_->ADOCon.open();
        dm_->ADOCon.runNativeScript(kSchema);
        // Resets the session singleton so a login or desk set by an earlier test does not leak in.
        data::SessionContext::instance() = {};
        data::SessionContext::instance().current_login = "kassir";
        data::SessionContext::instance().cash_desk_id = 3;
    }
    void cleanup() { dm_.reset(); }

    void moduleHoldsItsNamedLists() {
        // data::dm() yields the module created in init, so building a module makes it the current
        // one.
        QCOMPARE(&data::dm(), dm_.get());
        for (const char* name : {"ADOQ_Payment", "ADOQ_Expense", "ADOT_Uslugi_2", "ADOQ_Grid2",
                                 "ADOQ_Payment2V", "ADOQ_Exec", "ADOQ_studentF24"}) {
            QVERIFY2(dm_->dataSet(name) != nullptr, name);
        }
        QCOMPARE(dm_->dataSource("DS_faculty")->dataSet(), dm_->ADOQ_Faculty);
        QCOMPARE(dm_->dataSource("DS_Spec")->dataSet(), dm_->ADOQ_Speciality);
        QCOMPARE(dm_->ADOQ_Payment->fieldByName("p103").displayFormat(), "DD.MM.YYYY");
        QCOMPARE(dm_->ADOQ_Expense->fieldByName("Speciality").size(), 100);
        QVERIFY(dm_->left_groups.isEmpty());
    }

    // row is the payment id. A null newKind leaves the kind untouched, and storedKind is the kind
    // found after post. Without the right (the user is unknown, lacks canTerminal or is not
    // visible), a post that sets kind 5 or touches a kind-5 payment restores the stored kind and
    // adds a notice. For example, kassir editing only the amount of payment 2 still gets the
    // notice and kind 5 stays.
    void terminalPaymentKind_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<int>("row");
        QTest::addColumn<QVariant>("newKind");
        QTest::addColumn<int>("storedKind");
        QTest::addColumn<bool>("notice");
        QTest::newRow("no right, amount only") << "kassir" << 1 << QVariant() << 2 << false;
        QTest::newRow("no right, 2 to 5 returns to 2") << "kassir" << 1 << QVariant(5) << 2 << true;
        QTest::newRow("no right, amount of a terminal payment")
            << "kassir" << 2 << QVariant() << 5 << true;
        QTest::newRow("no right, 5 to 1 returns to 5") << "kassir" << 2 << QVariant(1) << 5 << true;
        QTest::newRow("right, sets 5") << "terminal" << 1 << QVariant(5) << 5 << false;
        QTest::newRow("right, clears 5") << "terminal" << 2 << QVariant(1) << 1 << false;
        QTest::newRow("hidden user lacks the right") << "hidden" << 1 << QVariant(5) << 2 << true;
        QTest::newRow("unknown user lacks the right") << "nobody" << 2 << QVariant(3) << 5 << true;
    }
    // Each post also stamps ZUR_USER with the login and ZUR_Update with today. Two messages come
    // from the edit question; a notice makes three.
    void terminalPaymentKind() {
        QFETCH(QString, login);
        QFETCH(int, row);
        QFETCH(QVariant, newKind);
        QFETCH(int, storedKind);
        QFETCH(bool, notice);
        data::SessionContext::instance().current_login = login;
        openPayments();
        DataSet& payment = *dm_->ADOQ_Payment;
        QVERIFY(payment.locate("id_payment", row));
        ScriptedDialogs dialogs;
        expectEditQuestion(dialogs);
        if (notice) {
            dialogs.answer(Button::Ok);
        }
        QVERIFY(payment.edit());
        // Given with a decimal comma; the stored 1234.5 checked below shows it is read as a
        // decimal.
        payment.fieldByName("p102").setValue("1234,5");
        if (!newKind.isNull()) {
            payment.fieldByName("id_v_opl").setValue(newKind);
        }
        QVERIFY(payment.post());
        const QString where = " FROM Payment WHERE id_payment = " + QString::number(row);
        QCOMPARE(scalar("SELECT id_v_opl" + where).toInt(), storedKind);
        QCOMPARE(scalar("SELECT p102" + where).toDouble(), 1234.5);
        QCOMPARE(scalar("SELECT ZUR_USER" + where).toString(), login);
        // The stamp is today's date at midnight, not the current time.
        QCOMPARE(scalar("SELECT ZUR_Update" + where).toDateTime(),
                 QDate::currentDate().startOfDay());
        const auto messages = dialogs.calls(ScriptedDialogs::Kind::Message);
        QCOMPARE(messages.size(), notice ? 3 : 2);
        if (notice) {
            QCOMPARE(messages.last().text, "Вы не можете менять вид оплаты по терминалу");
            QCOMPARE(messages.last().caption, "Уведомление");
            QCOMPARE(messages.last().icon, ui::Icon::None);
        }
    }

    // Dropping ZUR_User makes the rights check fail. post returns false, the set stays in Edit, an
    // error message is shown last and the stored amount remains 1500.
    void failingRightsQueryKeepsTheEdit() {
        openPayments();
        dm_->ADOCon.runNativeScript("DROP TABLE ZUR_User;");
        ScriptedDialogs dialogs;
        expectEditQuestion(dialogs);
        // Ok for the error message the failed rights query shows.
        dialogs.answer(Button::Ok);
        QVERIFY(dm_->ADOQ_Payment->edit());
        dm_->ADOQ_Payment->fieldByName("p102").setValue(1);
        QVERIFY(!dm_->ADOQ_Payment->post());
        QCOMPARE(dm_->ADOQ_Payment->state(), DataSetState::Edit);
        QCOMPARE(dialogs.calls().last().icon, ui::Icon::Error);
        QCOMPARE(scalar("SELECT p102 FROM Payment WHERE id_payment = 1").toDouble(), 1500.0);
    }

    // Yes brings the saved message and only "apply on". No with the window open sends "grid
    // read-only" before "apply on". No with the window closed records nothing and shows one
    // message. In every case the set still enters Edit.
    void editQuestion_data() {
        QTest::addColumn<bool>("windowOpen");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("windowCalls");
        QTest::addColumn<int>("messages");
        QTest::newRow("yes") << true << int(Button::Yes) << QStringList{"apply on"} << 2;
        QTest::newRow("no, window open")
            << true << int(Button::No) << QStringList{"grid read-only", "apply on"} << 1;
        QTest::newRow("no, window closed") << false << int(Button::No) << QStringList{} << 1;
    }
    void editQuestion() {
        QFETCH(bool, windowOpen);
        QFETCH(int, answer);
        QFETCH(QStringList, windowCalls);
        QFETCH(int, messages);
        FakeSearchWindow window;
        if (windowOpen) {
            window.open(*dm_);
        }
        openPayments();
        ScriptedDialogs dialogs;
        // The answer is kept as int in the data table and cast back here.
        dialogs.answer(Button(answer));
        if (messages == 2) {
            dialogs.answer(Button::Ok);
        }
        QVERIFY(dm_->ADOQ_Payment->edit());
        QCOMPARE(dm_->ADOQ_Payment->state(), DataSetState::Edit);
        QCOMPARE(window.calls, windowCalls);
        const auto first = dialogs.calls().first();
        QCOMPARE(first.text, "Были сделаны изменения...\rХотите их сохранить?");
        QCOMPARE(first.icon, ui::Icon::Question);
        QCOMPARE(first.buttons, Button::Yes | Button::No);
        if (messages == 2) {
            QCOMPARE(dialogs.calls().last().text, "Сохранено!");
        }
    }

    // A posted payment sends "apply on" at edit, then "apply off", the record notice and the store
    // notice. Edit followed by cancel sends only "apply on" and "apply off".
    void searchWindowFollowsPostAndCancel() {
        FakeSearchWindow window;
        window.open(*dm_);
        openPayments();
        ScriptedDialogs dialogs;
        expectEditQuestion(dialogs);
        expectEditQuestion(dialogs);
        DataSet& payment = *dm_->ADOQ_Payment;
        QVERIFY(payment.edit());
        payment.fieldByName("p102").setValue(10);
        QVERIFY(payment.post());
        QVERIFY(payment.edit());
        QVERIFY(payment.cancel());
        QCOMPARE(window.calls,
                 (QStringList{"apply on", "apply off", "record ADOQ_Payment Payment id_payment",
                              "store ADOQ_Payment", "apply on", "apply off"}));
        // The hook saw the seed stamp, not the login written by the post.
        QCOMPARE(window.stampSeenByHook, "old");

        window.calls.clear();
        DataSet& expense = *dm_->ADOQ_Expense;
        expense.setSql("SELECT * FROM Expense");
        expense.open();
        QVERIFY(expense.append());
        test::fill_expense_row(expense, 501, 5);
        QVERIFY(expense.post());
        QCOMPARE(window.calls,
                 (QStringList{"apply on", "apply off", "record ADOQ_Expense Expense id_expense",
                              "store ADOQ_Expense"}));
        // The appended expense gets id 2 after the seed row and is stamped with the session login.
        QCOMPARE(scalar("SELECT ZUR_USER FROM Expense WHERE id_expense = 2").toString(), "kassir");

        // A closed window hears nothing more.
        window.subscription.reset();
        window.calls.clear();
        QVERIFY(expense.edit());
        QVERIFY(expense.cancel());
        QVERIFY(window.calls.isEmpty());
    }

    // append returns true but is undone at once: the set is back in Browse with no rows, only
    // "apply off" is sent, and the table keeps its two rows.
    void appendedPaymentIsCancelledAtOnce() {
        FakeSearchWindow window;
        window.open(*dm_);
        dm_->ADOQ_Payment->open();  // the empty template
        QVERIFY(dm_->ADOQ_Payment->append());
        QCOMPARE(dm_->ADOQ_Payment->state(), DataSetState::Browse);
        QCOMPARE(dm_->ADOQ_Payment->recordCount(), 0);
        QCOMPARE(window.calls, QStringList{"apply off"});
        QCOMPARE(scalar("SELECT COUNT(*) FROM Payment").toInt(), 2);
    }

    // Six data sets on which both append and insert return false without leaving Browse or adding
    // a row.
    void refusedInserts_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"ADOQ_SpecialVisible", "ADOQ_Lookup", "ADOQ_Payment1V",
                                 "ADOQ_Payment2V", "ADOQ_Payment3V", "ADOQ_NewSpeciality"}) {
            QTest::newRow(name) << name;
        }
    }
    void refusedInserts() {
        QFETCH(QString, name);
        DataSet& set = *dm_->dataSet(name);
        set.setSql("SELECT id_payment, p102 FROM Payment");
        set.open();
        ScriptedDialogs dialogs;  // nothing may be shown
        QVERIFY(!set.append());
        QVERIFY(!set.insert());
        QCOMPARE(set.state(), DataSetState::Browse);
        QCOMPARE(set.recordCount(), 2);
    }

    // The same set also refuses delete: deleteRecord returns false and neither the set nor the
    // table loses a row.
    void newSpecialityRefusesDelete() {
        DataSet& set = *dm_->ADOQ_NewSpeciality;
        set.setSql("SELECT id_payment, p102 FROM Payment");
        set.open();
        QVERIFY(!set.deleteRecord());
        QCOMPARE(set.recordCount(), 2);
        QCOMPARE(scalar("SELECT COUNT(*) FROM Payment").toInt(), 2);
    }

    // Normal_Shet joins shet and n_shet in parentheses, so the NULL n_shet gives "101()". A new
    // purpose shows the account's two names as soon as id_shet is set, before the post.
    void accountsAndPurposes() {
        dm_->ADOT_Shet->setSql("SELECT * FROM shet where id_kassa = 3");
        dm_->ADOT_Shet->open();
        QCOMPARE(dm_->ADOT_Shet->fieldByName("Normal_Shet").asString(), "101()");
        QCOMPARE(dm_->ADOT_Shet->fieldByName("Normal_Shet2").asString(), "202(Касса)");

        DataSet& purposes = *dm_->ADOT_Uslugi_2;
        purposes.setSql("SELECT * FROM uslugi where id_kassa = 3");
        purposes.open();
        QVERIFY(purposes.append());
        purposes.fieldByName("uslugi").setValue("Взнос");
        purposes.fieldByName("id_shet").setValue(1);
        QCOMPARE(purposes.fieldByName("Shet").asString(), "101()");
        QCOMPARE(purposes.fieldByName("Shet2__").asString(), "202(Касса)");
        QVERIFY(purposes.post());
        // The post stored zero for both rates and took id_kassa 3 from the session's desk.
        QCOMPARE(scalar("SELECT proc1 || '/' || proc2 || '/' || id_kassa FROM uslugi").toString(),
                 "0.0/0.0/3");
        // After the post the set holds the key the database assigned to the first row.
        QCOMPARE(purposes.fieldByName("id_uslug").asInteger(), 1);
    }
};

QTEST_MAIN(TestDataModule)
#include "tst_dm_smeta.moc"
