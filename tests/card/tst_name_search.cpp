// The name search of the tuition page on a demo database: the button, Enter, what each kind of
// search finds, and what "Оплатить" carries back into the main window.

#include "data/dm_smeta.h"
#include "platform/ui/db_grid_eh.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "tests/card/card_search.h"
#include "tests/support/open_windows.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace zur;
using desk::NameField;
using Kind = test::ScriptedDialogs::Kind;

namespace {

const QString kDbName = QStringLiteral("search.db");
const QString kNuralieva = QStringLiteral("Нуралиева Мария Эркиновна [25000002]");
const QString kNuralievaCode = QStringLiteral("25000002");  // her code: she alone has it
constexpr int kNuralievaId = 2;
constexpr int kListener = 151;     // Касымова, listener group 2 (price 9000), paid 4500
constexpr int kListenerGroup = 2;  // 1С-1

// Makes the contract line of course `rate` current and confirms with "Оплатить".
std::function<int(card::TForm12&)> payLine(int rate) {
    // If no line of the card has that id_rate, the card is rejected without pressing "Оплатить",
    // so nothing is carried back. Otherwise the lambda returns the card's own result after the
    // click, and that result decides whether the main window takes the line.
    return [rate](card::TForm12& card) {
        const bool found = data::dm().ADOQ_Payment1V->locate(QStringLiteral("id_rate"), rate);
        if (!found) {
            return int(QDialog::Rejected);
        }
        card.BitBtn1->click();
        return card.result();
    };
}

// Confirms whichever contract line is current when the card opens, without choosing one.
int pay(card::TForm12& card) {
    card.BitBtn1->click();
    return card.result();
}

}  // namespace

// Each test slot gets a fresh CardSearch on search.db from init and loses it in cleanup, so
// inserts, deletes and updates a test makes to the fixture never reach the next test.
class TestNameSearch : public QObject {
    Q_OBJECT

    std::unique_ptr<test::CardSearch> s_;
    // Valid only between init and cleanup, while s_ holds a CardSearch whose window is open.
    desk::TForm1& w() { return *s_->window; }

  private slots:
    void init() { s_ = std::make_unique<test::CardSearch>(kDbName); }
    void cleanup() {
        // The search helper is destroyed before the window check, so windows it owns are gone by
        // the time verifyNoWindowLeft looks for any left open.
        s_.reset();
        test::verifyNoWindowLeft();
    }

    // Blanks alone leave the button disabled, while one letter among blanks enables it, so the
    // text is judged with its blanks ignored.
    void buttonFollowsTheText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks only") << "   " << false;
        QTest::newRow("a letter among blanks") << "  а " << true;
        QTest::newRow("a fragment") << "Нур" << true;
    }
    void buttonFollowsTheText() {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QVERIFY(!w().tuition.LookupBtn->isEnabled());  // a fresh window waits for a name
        // Setting "x" first makes the next setText a real change even for the empty row, since an
        // edit that already holds the same text reports no change; the button's state is then
        // judged on the row's text alone.
        w().tuition.LookupFIOEdit->setText(QStringLiteral("x"));
        w().tuition.LookupFIOEdit->setText(text);
        QCOMPARE(w().tuition.LookupBtn->isEnabled(), enabled);
    }

    // Enter searches whatever the edit holds, the button disabled or not.
    void enterSearches_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("listed");
        // Enter does not trim the text, so the three blanks are searched as they stand; no demo
        // name holds them, so nothing is listed.
        QTest::newRow("blanks: names holding three blanks") << "   " << 0;
        // -1 marks a count the test reads from the database before searching, so the expected
        // number follows the demo data.
        QTest::newRow("empty: every student of the desk") << "" << -1;
    }
    void enterSearches() {
        QFETCH(QString, text);
        QFETCH(int, listed);
        if (listed < 0) {
            // The expected list for an empty search is every distinct student of desk 1 in
            // Lookup_S_FIO_Payment.
            listed = s_->fixture
                         .scalar(QStringLiteral("SELECT count(DISTINCT id_student) FROM "
                                                "Lookup_S_FIO_Payment WHERE id_kassa = 1"))
                         .toInt();
        }
        w().tuition.LookupFIOEdit->setText(text);
        // Starts at -1 so that, had the card never opened, seen could not match any count from the
        // table.
        int seen = -1;
        // Queues a handler for the next modal dialog. It counts the names while the card is still
        // open, then rejects it.
        s_->dialogs.modal([&seen](QDialog&) {
            seen = test::CardSearch::names().size();
            return int(QDialog::Rejected);
        });
        QTest::keyClick(w().tuition.LookupFIOEdit, Qt::Key_Return);
        QCOMPARE(s_->dialogs.calls(Kind::Modal).size(), 2);  // the login, then the card
        QCOMPARE(seen, listed);
        // The lookup data set is closed again once the card is gone, even though the card was
        // rejected.
        QVERIFY(!data::dm().ADOQ_Lookup->isOpen());
    }

    // The surname search also finds an earlier surname and names it; the other two do not.
    void whatEachSearchFinds_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        // A hit on an earlier surname carries that surname in parentheses, with a space before and
        // after, behind the usual name and code.
        QTest::newRow("earlier surname by surname")
            << int(NameField::Surname) << "Исаев" << QStringList{kNuralieva + " (Исаева) "};
        QTest::newRow("earlier surname by first name")
            << int(NameField::FirstName) << "Исаев" << QStringList{};
        QTest::newRow("earlier surname by whole name")
            << int(NameField::FullName) << "Исаев" << QStringList{};
        // The surname search ignores letter case and matches inside the name: "сАЕВ" lies within
        // "Исаева".
        QTest::newRow("earlier surname in another letter case, in the middle")
            << int(NameField::Surname) << "сАЕВ" << QStringList{kNuralieva + " (Исаева) "};
        // The whole-name search runs over the name and the bracketed code together, so an unclosed
        // fragment reaching into the code still matches.
        QTest::newRow("whole name")
            << int(NameField::FullName) << "Эркиновна [25000002" << QStringList{kNuralieva};
        QTest::newRow("an apostrophe is text")
            << int(NameField::Surname) << "'Арк" << QStringList{"Д'Арк Жанна [90000900]"};
        QTest::newRow("brackets are text")
            << int(NameField::FullName) << "[25000002]" << QStringList{kNuralieva};
        // If "%" or "_" were taken as a pattern sign, this row and the next would find Нуралиева;
        // an empty list shows both are matched as plain characters.
        QTest::newRow("a percent sign is text")
            << int(NameField::FullName) << "Нуралиева%[25000002]" << QStringList{};
        QTest::newRow("an underscore is text")
            << int(NameField::FullName) << "Нуралиева_Мария" << QStringList{};
        // The text is taken literally, so the quote and the rest match no name, and no statement
        // runs.
        QTest::newRow("a statement cannot be slipped in")
            << int(NameField::FullName) << "x' OR 1=1 --" << QStringList{};
    }
    void whatEachSearchFinds() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        // The apostrophe is doubled in the SQL literal, so the stored surname is Д'Арк.
        s_->fixture.execute(QStringLiteral(
            "INSERT INTO Student (id_student, p1, p2, idid) VALUES (900, 'Д''Арк', 'Жанна', "
            "'90000900')"));
        // The movement row in group 1, course 1, is what puts student 900 into the search results
        // at all.
        s_->fixture.execute(QStringLiteral(
            "INSERT INTO movement_t (id_student, id_group, id_rate) VALUES (900, 1, 1)"));
        QStringList listed;
        s_->search(
            desk::kStudentSubPage, text,
            [&listed](card::TForm12&) {
                listed = test::CardSearch::names();
                return int(QDialog::Rejected);
            },
            NameField(field));
        QCOMPARE(listed, names);
    }

    void payCarriesTheContractLine() {
        // Her code is unique, so the card lists only her, and payLine(1) picks her course 1 line.
        s_->search(desk::kStudentSubPage, kNuralievaCode, payLine(1), NameField::FullName);
        const int group = 2;
        // Faculty and speciality are read from the fixture rather than written in, so the test
        // follows whatever the demo assigns to group 2.
        const QVariant faculty = s_->fixture.scalar(
            QStringLiteral("SELECT id_faculty FROM [group] WHERE id_group = %1").arg(group));
        const QVariant speciality = s_->fixture.scalar(
            QStringLiteral("SELECT id_speciality FROM g_s WHERE id_group = %1").arg(group));
        QCOMPARE(w().tuition.Faculty_Lookup->keyValue().toInt(), faculty.toInt());
        QCOMPARE(w().tuition.Year_Lookup->keyValue().toInt(), 6);
        QCOMPARE(w().tuition.Speciality_Lookup->keyValue().toInt(), speciality.toInt());
        QCOMPARE(w().tuition.Rate_ComboBox->keyValue().toInt(), 1);
        QCOMPARE(w().tuition.Group_ComboBox->keyValue().toInt(), group);
        QCOMPARE(w().tuition.Student_Lookup->keyValue().toInt(), kNuralievaId);
        // With a remainder to pay, the amount is proposed and the focus goes to the date picker
        // below; with none, it goes to the amount field instead.
        QCOMPARE(w().payment.Oplata_Edit->text(), QStringLiteral("25500"));
        QVERIFY(w().payment.DateTimePicker->isEnabled());
        QCOMPARE(w().focusWidget(), w().payment.DateTimePicker);
        QVERIFY(w().tuition.Uslug_DBLookupComboBox->hasValue());
        // After the card closes, the lookup set and all three contract line sets are closed.
        for (db::DataSet* set : {data::dm().ADOQ_Lookup, data::dm().ADOQ_Payment1V,
                                 data::dm().ADOQ_Payment2V, data::dm().ADOQ_Payment3V}) {
            QVERIFY(!set->isOpen());
        }
    }

    // Price 53000.5 minus the 26500 paid gives 26500.5, shown with a comma as the decimal sign:
    // "26500,5".
    void remainderWithKopecks() {
        // The second course paid 26 500 so far, whatever else the demo holds.
        s_->fixture.execute(QStringLiteral(
            "DELETE FROM Payment WHERE id_student = 2 AND id_group = 2 AND id_rate = 2"));
        s_->fixture.execute(QStringLiteral(
            "INSERT INTO Payment (id_student, id_group, id_rate, id_a_year, p102, id_uslug) "
            "SELECT 2, 2, 2, id_a_year, 26500, 1 FROM g_r_y WHERE id_group = 2 AND id_rate = 2"));
        s_->fixture.execute(QStringLiteral(
            "UPDATE Groups_payment SET price = 53000.5 WHERE id_group = 2 AND id_rate = 2"));
        s_->search(desk::kStudentSubPage, kNuralievaCode, payLine(2), NameField::FullName);
        QCOMPARE(w().payment.Oplata_Edit->text(), QStringLiteral("26500,5"));
    }

    // A line with nothing left to pay proposes no amount and says why: "Оплата:" stays empty
    // for the cashier, never a negative amount the registration would refuse.
    void lineWithoutDebtProposesNothing_data() {
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("notice");
        // Paid 26500 against a price of 5500 is 21000 over; the notice gives it with two decimals.
        QTest::newRow("overpaid") << 5500.0
                                  << "По этой строке договора долга нет: переплата 21000,00.";
        // A price equal to the 26500 paid leaves exactly zero, so the notice has no overpayment
        // part.
        QTest::newRow("paid to the som") << 26500.0 << "По этой строке договора долга нет.";
    }
    void lineWithoutDebtProposesNothing() {
        QFETCH(double, price);
        QFETCH(QString, notice);
        // The second course paid 26 500 so far.
        s_->fixture.execute(QStringLiteral(
            "DELETE FROM Payment WHERE id_student = 2 AND id_group = 2 AND id_rate = 2"));
        s_->fixture.execute(QStringLiteral(
            "INSERT INTO Payment (id_student, id_group, id_rate, id_a_year, p102, id_uslug) "
            "SELECT 2, 2, 2, id_a_year, 26500, 1 FROM g_r_y WHERE id_group = 2 AND id_rate = 2"));
        s_->fixture.execute(
            QStringLiteral(
                "UPDATE Groups_payment SET price = %1 WHERE id_group = 2 AND id_rate = 2")
                .arg(price));
        // The Ok answer is queued inside the card handler, ahead of the click, so it is ready for
        // the notice that comes after the card closes.
        s_->search(
            desk::kStudentSubPage, kNuralievaCode,
            [this](card::TForm12& card) {
                s_->dialogs.answer(ui::Button::Ok);  // the notice once the card is closed
                return payLine(2)(card);
            },
            NameField::FullName);
        // The student is still taken over even though no amount is proposed.
        QCOMPARE(w().tuition.Student_Lookup->keyValue().toInt(), kNuralievaId);
        QVERIFY(w().payment.Oplata_Edit->text().isEmpty());
        QCOMPARE(w().focusWidget(), w().payment.Oplata_Edit);
        const auto said = s_->dialogs.calls(Kind::Message);
        // Exactly one message is shown, the notice, with no second prompt.
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.first().text, notice);
        QCOMPARE(said.first().caption, QStringLiteral("Уведомление"));
    }

    void doubleClickOnANameConfirms() {
        s_->search(
            desk::kStudentSubPage, kNuralievaCode,
            [](card::TForm12& card) {
                // The double click on the first row stands in for "Оплатить". card.result() then
                // has to come back accepted for the student to reach the main window.
                emit card.DBGridEh1->doubleClicked(card.DBGridEh1->model()->index(0, 0));
                return card.result();
            },
            NameField::FullName);
        QCOMPARE(w().tuition.Student_Lookup->keyValue().toInt(), kNuralievaId);
    }

    // The close box, or "Оплатить" with nobody found or without a contract line, leaves the
    // main window as it was.
    void nothingChanges_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("confirm");
        QTest::newRow("close box") << kNuralievaCode << false;
        QTest::newRow("nobody found") << "Щщщщ" << true;
        // This code finds student 901, who is listed but whose only movement row has id_rate 99.
        QTest::newRow("no contract line") << "90000901" << true;
    }
    void nothingChanges() {
        QFETCH(QString, text);
        QFETCH(bool, confirm);
        // A student of the desk whose only stage has no course: he has no contract line.
        s_->fixture.execute(QStringLiteral(
            "INSERT INTO Student (id_student, p1, p2, idid) VALUES (901, 'Осмонов', 'Бакыт', "
            "'90000901')"));
        s_->fixture.execute(QStringLiteral(
            "INSERT INTO movement_t (id_student, id_group, id_rate) VALUES (901, 1, 99)"));
        int listed = 0;
        s_->search(
            desk::kStudentSubPage, text,
            [confirm, &listed](card::TForm12& card) {
                listed = test::CardSearch::names().size();
                return confirm ? pay(card) : int(QDialog::Rejected);
            },
            NameField::FullName);
        // Only the nonsense text lists nobody; the close-box row and the student without a line
        // each list one name.
        QCOMPARE(listed, text == QStringLiteral("Щщщщ") ? 0 : 1);
        QVERIFY(!w().tuition.Faculty_Lookup->hasValue());
        QVERIFY(!w().tuition.Student_Lookup->hasValue());
        QVERIFY(w().payment.Oplata_Edit->text().isEmpty());
        // With nothing carried back, the add button stays disabled.
        QVERIFY(!w().payment.AddBtn->isEnabled());
    }

    // A remainder the database leaves null proposes no amount; the amount field takes the focus.
    void nullRemainder() {
        s_->search(
            desk::kStudentSubPage, kNuralievaCode,
            [](card::TForm12& card) {
                // The contract lines are reopened while the card is open, with the same columns
                // but ost_sum forced to NULL. Confirming then carries back a line with a null
                // remainder.
                db::DataSet& lines = *data::dm().ADOQ_Payment1V;
                lines.reopen(QStringLiteral(
                    "SELECT id_student, id_ZUR_user, id_a_year, id_group, id_rate, id_faculty, "
                    "id_speciality, sum_opl, p106, NULL AS ost_sum, p20, p22, p32, sh_st, p25_2, "
                    "come_date, percent_privilege, privilege_coment, isPrivelag FROM Payment1V "
                    "WHERE id_student = 2 AND id_ZUR_user = 1"));
                return pay(card);
            },
            NameField::FullName);
        QCOMPARE(w().tuition.Student_Lookup->keyValue().toInt(), kNuralievaId);
        QVERIFY(w().payment.Oplata_Edit->text().isEmpty());
        QCOMPARE(w().focusWidget(), w().payment.Oplata_Edit);
    }

    // The listener's earlier payments for the group count, however much was paid.
    void listenerRemainder_data() {
        // Besides the first 4500, paidMore is paid again. The proposed amount is 9000 minus both,
        // and anything below zero shows as 0. Example: 2250.5 gives 9000 − 6750.5 = 2249.5, shown
        // as "2249,5".
        QTest::addColumn<double>("paidMore");
        QTest::addColumn<QString>("amount");
        QTest::newRow("half paid") << 0.0 << "4500";
        QTest::newRow("paid to the som") << 4500.0 << "0";
        // 4500 plus 6000 is 1500 over the price, yet the field shows 0 rather than staying empty
        // with a notice as a student's line does.
        QTest::newRow("overpaid") << 6000.0 << "0";
        QTest::newRow("kopecks") << 2250.5 << "2249,5";
    }
    void listenerRemainder() {
        QFETCH(double, paidMore);
        QFETCH(QString, amount);
        // Paid 4 500 of the group's 9 000 so far, whatever else the demo holds.
        s_->fixture.execute(
            QStringLiteral(
                "DELETE FROM Payment WHERE id_slushatel = %1 AND id_group_slushatel = %2")
                .arg(kListener)
                .arg(kListenerGroup));
        // The extra payment carries a different id_uslug than this one, yet both count towards
        // what the listener has paid.
        s_->fixture.execute(QStringLiteral("INSERT INTO Payment (id_slushatel, id_group_slushatel, "
                                           "p102, id_uslug) VALUES (%1, %2, 4500, 5)")
                                .arg(kListener)
                                .arg(kListenerGroup));
        if (paidMore > 0) {
            s_->fixture.execute(QStringLiteral("INSERT INTO Payment (id_slushatel, "
                                               "id_group_slushatel, p102, id_uslug) VALUES "
                                               "(%1, %2, %3, 1)")
                                    .arg(kListener)
                                    .arg(kListenerGroup)
                                    .arg(paidMore));
        }
        s_->search(desk::kListenerSubPage, QStringLiteral("Касымова"), [](card::TForm12& card) {
            // Confirms only if the card has the listener layout: Panel2 and two speed buttons
            // hidden, and the card exactly 507 wide. Any other layout is rejected, so the checks
            // below fail.
            const bool chooser = card.Panel2->isHidden() && card.SpeedButton2->isHidden() &&
                                 card.SpeedButton4->isHidden() && card.width() == 507;
            return chooser ? pay(card) : int(QDialog::Rejected);
        });
        // On the listener page the group and the listener go to their own combo boxes, not to the
        // student lookups.
        QCOMPARE(w().tuition.DBLookupComboBox3->keyValue().toInt(), kListenerGroup);
        QCOMPARE(w().tuition.DBLookupComboBox2->keyValue().toInt(), kListener);
        QCOMPARE(w().payment.Oplata_Edit->text(), amount);
    }

    void applicantIsChosen() {
        s_->search(desk::kApplicantSubPage, QStringLiteral("Бекова"), [](card::TForm12& card) {
            // The applicant layout hides Panel2 but shows Label3 and SpeedButton4; any other
            // layout is rejected.
            const bool chooser = card.Panel2->isHidden() && !card.Label3->isHidden() &&
                                 !card.SpeedButton4->isHidden();
            return chooser ? pay(card) : int(QDialog::Rejected);
        });
        QCOMPARE(w().tuition.Faculty_Lookup->keyValue().toInt(), 1);
        QCOMPARE(w().tuition.Year_Lookup->keyValue().toInt(), 7);
        QCOMPARE(w().tuition.Ab_Speciality_Lookup->keyValue().toInt(), 2);
        QCOMPARE(w().tuition.Ab_Student_Lookup->keyValue().toInt(), 2);
        // An applicant is chosen without any amount being proposed.
        QVERIFY(w().payment.Oplata_Edit->text().isEmpty());
    }
};

// QTEST_MAIN builds the program's main, which runs each private slot and its rows, with init
// before and cleanup after each.
QTEST_MAIN(TestNameSearch)
#include "tst_name_search.moc"
