// Order numbers, the terminal payment kind and all-or-nothing registrations: a typed number out of
// range or taken is refused, a drawn one taken meanwhile is drawn again and announced, kind 5
// needs terminal rights, and a failure at any statement of any registration road (student with
// carry-over, applicant, listener, income, expense) leaves the whole record or none of it.

#include "desk/tform1.h"
#include "documents/form_kit.h"
#include "embedded/procedures.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "platform/ui/guard.h"
#include "tests/desk/desk_fixture.h"
#include "tests/support/open_windows.h"

#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace zur;
using Kind = test::ScriptedDialogs::Kind;

namespace {

// The rows of a test run once on the income page and once on the expense page.
void incomeAndExpense() {
    // Each row only sets `income`, which the tests read with QFETCH to choose the Payment or
    // Expense table and page; the row names label which page a failure belongs to.
    QTest::addColumn<bool>("income");
    QTest::newRow("income") << true;
    QTest::newRow("expense") << false;
}

}  // namespace

// One fixture and one database file serve every test function, so rows stored by one test are
// still there in later ones. That is why each test types its own order number (9001, 9101, 9201,
// 9300 + road) and why fullSeriesSaysHowToGoOn deletes the rows it adds.
class TestOrderNumbers : public QObject {
    Q_OBJECT

    std::unique_ptr<test::DeskFixture> fixture_;
    // Answers and callbacks are queued on this before the press that raises the dialogs; cleanup
    // fails the test if any queued answer was never used.
    std::unique_ptr<test::ScriptedDialogs> dialogs_;
    std::unique_ptr<desk::TForm1> window_;

    // Dereferences without a check, so it is only valid between openWindow in init and the reset
    // in cleanup.
    desk::TForm1& w() { return *window_; }

    void openWindow() {
        // The old window is destroyed before the new one is built, so two main windows never exist
        // at once; plain assignment would build the new one first.
        window_.reset();
        window_ = fixture_->openWindow(*dialogs_);
        // QVERIFY in a void helper returns only from the helper; the calling test carries on after
        // a failed login.
        QVERIFY(w().loggedIn());
    }

    // The table name is concatenated unquoted into the SQL, so callers pass only fixed literal
    // names.
    int rowCount(const QString& table) {
        return fixture_->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }

    // The order number of the newest row of `table`.
    int lastNumber(const QString& table) {
        // Orders by rowid, so this is the number of the row inserted last, not the largest number:
        // after 2147483647 and then 5000 are stored, it returns 5000.
        return fixture_
            ->scalar(QStringLiteral("SELECT p104 FROM %1 ORDER BY rowid DESC LIMIT 1").arg(table))
            .toInt();
    }

  private Q_SLOTS:
    void initTestCase() {
        fixture_ = std::make_unique<test::DeskFixture>(QStringLiteral("tst_on.db"));
        // Numbers another desk of the cash desk already gave this year.
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        // Seeds income number 4242 and expense number 4343 for today at cash desk 1; the "taken"
        // rows collide with these, and numbers drawn later come out above 4242.
        fixture_->execute(QStringLiteral("INSERT INTO Payment (id_kassa, p103, p104) VALUES "
                                         "(1, '%1 08:00:00', 4242)")
                              .arg(today));
        fixture_->execute(QStringLiteral("INSERT INTO Expense (id_kassa, p103, p104) VALUES "
                                         "(1, '%1 08:00:00', 4343)")
                              .arg(today));
    }

    void init() {
        embedded::registerProcedures();
        dialogs_ = std::make_unique<test::ScriptedDialogs>();
        openWindow();
    }

    // The window is reset before checking for leftover windows, and pending() must be 0, so a
    // scripted answer the code never asked for fails the test here.
    void cleanup() {
        window_.reset();
        test::verifyNoWindowLeft();
        QCOMPARE(dialogs_->pending(), 0);
        dialogs_.reset();
    }

    void orderNumberRefused_data() {
        QTest::addColumn<bool>("income");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString invalid =
            QStringLiteral("В поле «№ Ордера» должно быть целое число от 1 до 2147483647.");
        const QString year = QString::number(QDate::currentDate().year());
        QTest::newRow("income, letter") << true << "12а" << invalid;
        QTest::newRow("income, quote") << true << "12'3" << invalid;
        QTest::newRow("income, beyond the column") << true << "9999999999" << invalid;
        QTest::newRow("expense, beyond the column") << false << "2147483648" << invalid;
        QTest::newRow("expense, zero") << false << "0" << invalid;
        // These reuse the seeded 4242 and 4343, and the expected message embeds the current year,
        // computed when the data is built.
        QTest::newRow("income, taken")
            << true << "4242"
            << "Ордер № 4242 за " + year +
                   " год в этой кассе уже есть. Введите в поле «№ Ордера» другой номер.";
        QTest::newRow("expense, taken")
            << false << "4343"
            << "Ордер № 4343 за " + year +
                   " год в этой кассе уже есть. Введите в поле «№ Ордера» другой номер.";
    }

    void orderNumberRefused() {
        QFETCH(bool, income);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        test::fillFreeTextRegistration(w(), income, typed);
        // Counted after the form is filled and just before the press, so only rows written by
        // AddBtnClick could change them.
        const int payments = rowCount(QStringLiteral("Payment"));
        const int expenses = rowCount(QStringLiteral("Expense"));
        // Exactly one Ok is queued, matching the single message the press must raise.
        dialogs_->answer(ui::Button::Ok);
        w().AddBtnClick();
        const auto messages = dialogs_->calls(Kind::Message);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, message);
        QCOMPARE(messages[0].caption, QStringLiteral("Уведомление"));
        QCOMPARE(rowCount(QStringLiteral("Payment")), payments);
        QCOMPARE(rowCount(QStringLiteral("Expense")), expenses);
        // No preview means nothing was printed for a refused number.
        QVERIFY(dialogs_->calls(Kind::Preview).isEmpty());
        // The refused text stays in the field unchanged.
        QCOMPARE(w().payment.Order_Edit->text(), typed);  // the cashier corrects it
    }

    void drawnNumberTakenMeanwhileIsDrawnAgain_data() { incomeAndExpense(); }

    void drawnNumberTakenMeanwhileIsDrawnAgain() {
        QFETCH(bool, income);
        // The order number is left empty so that draw_order_number fills it.
        test::fillFreeTextRegistration(w(), income, {});
        w().draw_order_number();
        const int drawn = w().payment.Order_Edit->text().toInt();
        // The seeded 4242 is taken this year, so any drawn income or expense number must be
        // larger.
        QVERIFY(drawn > 4242);
        // Another desk of the cash desk stores that number first.
        const QString table = income ? QStringLiteral("Payment") : QStringLiteral("Expense");
        // Stores the drawn number directly in the database, as though another desk took it between
        // the draw and the press of Add.
        fixture_->execute(QStringLiteral("INSERT INTO %1 (id_kassa, p103, p104) VALUES (1, "
                                         "'%2 09:00:00', %3)")
                              .arg(table, QDate::currentDate().toString(Qt::ISODate))
                              .arg(drawn));
        dialogs_->answer(ui::Button::Ok);
        QString printedNumber;
        // Captures the number printed on the order; the static_cast assumes the previewed
        // printable is a CashOrder.
        dialogs_->preview([&](const report::Printable& document) {
            printedNumber = static_cast<const documents::CashOrder&>(document).record().order_no;
        });
        w().AddBtnClick();
        const auto messages = dialogs_->calls(Kind::Message);
        QCOMPARE(messages.size(), 1);
        // If 4243 was drawn, the message names 4243 and 4244, and 4244 is what gets stored.
        QCOMPARE(messages[0].text,
                 QStringLiteral("Номер ордера %1 тем временем получила другая запись этой кассы. "
                                "Запись сохранена под номером %2.")
                     .arg(drawn)
                     .arg(drawn + 1));
        QCOMPARE(messages[0].icon, ui::Icon::Information);
        QCOMPARE(lastNumber(table), drawn + 1);
        // The stored row and the printed order must carry the same redrawn number.
        QCOMPARE(printedNumber, QString::number(drawn + 1));
    }

    // The series holds 2147483647 (typed by mistake): the desk proposes no number it would
    // refuse, says how to go on, registers nothing without a number, and a smaller free number
    // typed in is stored.
    void fullSeriesSaysHowToGoOn_data() { incomeAndExpense(); }
    void fullSeriesSaysHowToGoOn() {
        QFETCH(bool, income);
        const QString table = income ? QStringLiteral("Payment") : QStringLiteral("Expense");
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        // At 07:00 today this becomes the largest number of the series, leaving nothing above it
        // to draw.
        fixture_->execute(QStringLiteral("INSERT INTO %1 (id_kassa, p103, p104) VALUES (1, "
                                         "'%2 07:00:00', 2147483647)")
                              .arg(table, today));
        const QString full =
            QStringLiteral(
                "Номера %1 ордеров этой кассы за %2 год исчерпаны: номер 2147483647 "
                "уже выдан, а больших номеров не бывает.\nЧтобы продолжить, исправьте "
                "ошибочно введённый номер 2147483647 в окне «Поиск по ордеру...» "
                "(флажок у поля «№ Ордера») — тогда номера снова пойдут по порядку; "
                "или введите в поле «№ Ордера» свободный номер меньше.")
                .arg(income ? QStringLiteral("приходных") : QStringLiteral("расходных"))
                .arg(QDate::currentDate().year());
        test::fillFreeTextRegistration(w(), income, {});
        const int rows = rowCount(table);
        // Two Oks: one for the exhausted-series message raised by the draw, one for the
        // incomplete-fields message raised by Add with the field still empty.
        dialogs_->answer(ui::Button::Ok).answer(ui::Button::Ok);
        w().draw_order_number();
        QVERIFY(w().payment.Order_Edit->text().isEmpty());
        w().AddBtnClick();
        const auto messages = dialogs_->calls(Kind::Message);
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0].text, full);
        // The second message is the plain incomplete-fields one: Add does not draw again or repeat
        // the series message.
        QCOMPARE(messages[1].text, QStringLiteral("вы заполнили не все поля!"));
        QCOMPARE(rowCount(table), rows);

        // A no-op preview so the second press, which prints, has a scripted preview to consume.
        dialogs_->preview([](const report::Printable&) {});
        w().payment.Order_Edit->setText(QStringLiteral("5000"));
        w().AddBtnClick();
        QCOMPARE(rowCount(table), rows + 1);
        QCOMPARE(lastNumber(table), 5000);
        // Both rows are removed so later tests in this run can draw numbers again.
        fixture_->execute(
            QStringLiteral("DELETE FROM %1 WHERE p104 IN (5000, 2147483647)").arg(table));
    }

    void terminalKindOnlyWithTerminalRights_data() { incomeAndExpense(); }

    void terminalKindOnlyWithTerminalRights() {
        QFETCH(bool, income);
        // Looks for key 5 among the payment kinds the combo box offers.
        const auto offered = [this] {
            const ui::LookupList& kinds = w().payment.Vid_Oplaty_ComboBox->list();
            for (int row = 0; row < kinds.rowCount(); ++row) {
                if (kinds.keyAt(row).toInt() == 5) {
                    return true;
                }
            }
            return false;
        };
        // The cashier starts without terminal rights, so kind 5 is not listed.
        QVERIFY(!offered());
        // Rights taken away while the cashier is logged in.
        const QString rights =
            QStringLiteral("UPDATE ZUR_User SET canTerminal = %1 WHERE ZUR_login = 'kassir'");
        fixture_->execute(rights.arg(1));
        // The window is reopened after the grant, and only then is kind 5 offered.
        openWindow();
        QVERIFY(offered());
        // Revoked without reopening, so the open window still offers kind 5 and the refusal has to
        // come from the press itself.
        fixture_->execute(rights.arg(0));
        test::fillFreeTextRegistration(w(), income, QStringLiteral("9001"));
        // Kind 5 is set by key, bypassing what the cashier would pick from the list.
        w().payment.Vid_Oplaty_ComboBox->setKeyValue(5);
        const int payments = rowCount(QStringLiteral("Payment"));
        const int expenses = rowCount(QStringLiteral("Expense"));
        dialogs_->answer(ui::Button::Ok);
        w().AddBtnClick();
        const auto messages = dialogs_->calls(Kind::Message);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text,
                 QStringLiteral("Вы не можете проводить оплату по терминалу: у вас нет на это "
                                "прав."));
        QCOMPARE(rowCount(QStringLiteral("Payment")), payments);
        QCOMPARE(rowCount(QStringLiteral("Expense")), expenses);
    }

    void failureAtEachStatementLeavesNoPartialRecord_data() { incomeAndExpense(); }

    void failureAtEachStatementLeavesNoPartialRecord() {
        QFETCH(bool, income);
        test::fillFreeTextRegistration(w(), income, QString::number(income ? 9101 : 9201));
        const QString table = income ? QStringLiteral("Payment") : QStringLiteral("Expense");
        const int first = rowCount(table);
        int rows = first;
        // Each press goes through ui::run_guarded; the returned count is logged as the number of
        // failures injected, and the check runs after each press.
        const int statements = test::failEachStatement(
            fixture_->dm().ADOCon, [this] { ui::run_guarded([this] { w().AddBtnClick(); }); },
            [&] {
                const int now = rowCount(table);
                // Each press may add at most one row: a failed press adds none, a completed one
                // adds exactly one.
                QVERIFY(now == rows || now == rows + 1);
                // The baseline moves to the current count, so every press is checked against the
                // one before it.
                rows = now;
            });
        qInfo("failures injected: %d, records stored: %d", statements, rows - first);
        // Failing at more than four points shows that one registration runs several statements.
        QVERIFY(statements > 4);
        QVERIFY(rows > first);
    }

    void tuitionFailureAtEachStatementLeavesNoPartialRecord_data() {
        QTest::addColumn<int>("road");
        QTest::newRow("student with carry-over") << 0;
        QTest::newRow("applicant") << 1;
        QTest::newRow("listener") << 2;
    }

    void tuitionFailureAtEachStatementLeavesNoPartialRecord() {
        QFETCH(int, road);
        // Road 1 selects applicant 7, and written() reads that applicant's ReceptInfo row.
        const int applicant = 7;
        if (road == 0) {
            // Price 20000 with 15000 paid and 6000 typed below goes 1000 past the contract, so
            // this road also writes a transfer.
            test::setContract(*fixture_, w(), test::walkToStudent(w(), 1), 20000, 15000);
        } else if (road == 1) {
            test::pick(w().tuition.Faculty_Lookup, 1);
            w().tuition.PageControl2->setCurrentIndex(desk::kApplicantSubPage);
            test::pick(w().tuition.Ab_Speciality_Lookup, 1);
            w().tuition.Ab_Student_Lookup->setKeyValue(applicant);
            test::pick(w().tuition.Uslug_DBLookupComboBox, test::kTuition);
        } else {
            test::pick(w().tuition.Faculty_Lookup, 1);
            w().tuition.PageControl2->setCurrentIndex(desk::kListenerSubPage);
            test::pick(w().tuition.DBLookupComboBox3, 1);
            test::pick(w().tuition.DBLookupComboBox2,
                       w().tuition.DBLookupComboBox2->list().keyAt(0));
        }
        w().payment.Oplata_Edit->setText(QStringLiteral("6000"));
        // 9300, 9301 and 9302 give each road its own order number in the shared database.
        w().payment.Order_Edit->setText(QString::number(9300 + road));
        w().payment.Osnovanie_RichEdit->setPlainText(QStringLiteral("Договор"));
        // Everything a registration writes: the payment, its transfer, the admission record.
        struct Written {
            int payments = 0;
            int transfers = 0;
            QString admission;
        };
        // admission is "Payment_fr_kass-pay" with nulls read as 0; an applicant payment of 6000
        // turns it into "6000-1".
        const auto written = [this, applicant] {
            return Written{
                fixture_->scalar(QStringLiteral("SELECT COUNT(*) FROM Payment")).toInt(),
                fixture_->scalar(QStringLiteral("SELECT COUNT(*) FROM PaymentTransfer")).toInt(),
                fixture_
                    ->scalar(QStringLiteral(
                                 "SELECT CAST(ISNULL(Payment_fr_kass, 0) AS VARCHAR(11)) + '-' + "
                                 "CAST(ISNULL(pay, 0) AS VARCHAR(11)) "
                                 "FROM ReceptInfo WHERE IDStudent = %1")
                                 .arg(applicant))
                    .toString()};
        };
        Written before = written();
        int stored = 0;
        const int statements = test::failEachStatement(
            fixture_->dm().ADOCon, [this] { ui::run_guarded([this] { w().AddBtnClick(); }); },
            [&] {
                const Written now = written();
                const int added = now.payments - before.payments;
                QVERIFY(added == 0 || added == 1);
                // A transfer row is written only on road 0, exactly one for each payment stored.
                QCOMPARE(now.transfers - before.transfers, road == 0 ? added : 0);
                QCOMPARE(now.admission,
                         road == 1 && added == 1 ? QStringLiteral("6000-1") : before.admission);
                stored += added;
                // The next press is compared with this state, not with the state before the first
                // press.
                before = now;
            });
        qInfo("failures injected: %d, records stored: %d", statements, stored);
        QVERIFY(statements > 5);
        QVERIFY(stored >= 1);
    }
};

QTEST_MAIN(TestOrderNumbers)
#include "tst_order_numbers.moc"
