// The tuition payment of the desk on a demo database, through the main window with scripted
// dialogs: what is stored, what the receipt shows, the carry-over offer and the failures.

#include "data/session_context.h"
#include "desk/payment_prelude.h"
#include "desk/tform1.h"
#include "desk/tform19.h"
#include "desk/tuition_payment.h"
#include "embedded/procedures.h"
#include "platform/db/connection.h"
#include "platform/report/page.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "tests/desk/desk_fixture.h"
#include "tests/support/open_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace zur;
using test::pick;
using Kind = test::ScriptedDialogs::Kind;

namespace {

// The number of a printed "%10.2f" amount.
double amountOf(const QString& printed) {
    // A refused text gives -1; for example "   1000,00" reads as 1000.
    const documents::TypedAmount amount = documents::read_amount(printed, {});
    return amount.refusal.isEmpty() ? amount.value : -1;
}

// The same file is opened by the fixture and by native(), so triggers created there act on the
// desk's own writes.
const QString kDbName = QStringLiteral("tuition.db");
constexpr int kCurrentYear = test::kCurrentYear;
constexpr int kTuition = test::kTuition;  // a tuition fee, here 0 % / 0 %
constexpr int kEntryFee = 4;              // 5 % / 5 %, no tuition fee
constexpr int kOtherIncome = 8;           // 0 % / 0 %, no tuition fee
// initTestCase inserts it as id 21 with proc1 10 and proc2 0.
constexpr int kTenToNothing = 21;         // 10 % / 0 %, added here
constexpr int kForeignGroup = 900;  // a group of a faculty no cash desk serves: no contract line

// What the receipt said, kept while the preview was shown.
struct Receipt {
    // Set only inside the preview callback, so it stays false when nothing was printed; init
    // resets the whole struct.
    bool shown = false;
    QString total, sum1, sum2, note, payer, transfer;
    bool transferEnabled = false;
};

}  // namespace

// QTest runs all slots on one object, so orderNo_ keeps counting across tests while the database
// keeps every row stored.
class TestTuitionPayment : public QObject {
    Q_OBJECT

    std::unique_ptr<test::DeskFixture> fixture_;
    std::unique_ptr<test::ScriptedDialogs> dialogs_;
    std::unique_ptr<desk::TForm1> window_;
    Receipt receipt_;
    // The cash desk's numbers are unique within a year: each payment gets a new one.
    int orderNo_ = 7700;

    desk::TForm1& w() { return *window_; }

    // Native statements (triggers) on a connection of the test's own.
    void native(const QString& script) {
        // A separate connection to the file in the application directory; a trigger it creates
        // stays in the database until dropped.
        db::Connection connection;
        connection.setConnectionString(
            QStringLiteral("Data Source=sqlite:") +
            QDir(QCoreApplication::applicationDirPath()).filePath(kDbName));
        connection.open();
        connection.runNativeScript(script);
    }

    QVariant scalar(const QString& sql) { return fixture_->scalar(sql); }
    // The largest id; comparing it before and after a press tells whether a payment row was added.
    int lastPayment() {
        return scalar(QStringLiteral("SELECT max(id_payment) FROM Payment")).toInt();
    }
    // The column name is inserted unquoted, so only fixed column names are passed.
    QVariant paymentColumn(int id, const QString& column) {
        return scalar(
            QStringLiteral("SELECT %1 FROM Payment WHERE id_payment = %2").arg(column).arg(id));
    }
    int transfersOf(int payment) {
        return scalar(QStringLiteral("SELECT count(*) FROM PaymentTransfer WHERE id_payment = %1")
                          .arg(payment))
            .toInt();
    }

    // The cashier's last steps: amount, order number, basis.
    void fillPayment(const QString& amount) {
        w().payment.Oplata_Edit->setText(amount);
        // Each call takes a fresh number, so repeated payments never collide within the year.
        w().payment.Order_Edit->setText(QString::number(++orderNo_));
        w().payment.Osnovanie_RichEdit->setPlainText(QStringLiteral("Договор"));
    }

    int walkToStudent(int course, int group = 0) { return test::walkToStudent(w(), course, group); }

    void setContract(int student, double price, double paid) {
        test::setContract(*fixture_, w(), student, price, paid);
    }

    void expectReceipt() {
        dialogs_->preview([this](const report::Printable& printable) {
            // A reference dynamic_cast throws std::bad_cast if the printable is not a Page.
            const auto& page = dynamic_cast<const report::Page&>(printable);
            receipt_.shown = true;
            receipt_.total = page.text("QR_Sum_Lbl");
            receipt_.sum1 = page.text("QR_Sum2_lbl");
            receipt_.sum2 = page.text("QRSum_3_Lbl");
            receipt_.note = page.text("QRLabel4");
            receipt_.payer = page.text("QR_StudentLbl");
            receipt_.transfer = page.text("QRLabel30");
            // find's result is dereferenced without a check, so the receipt must contain
            // QRLabel30.
            receipt_.transferEnabled = page.find("QRLabel30")->enabled;
        });
    }

    // QVERIFY returns only from pay; a disabled button means no click, and the test's later checks
    // fail instead.
    void pay() {
        QVERIFY(w().payment.AddBtn->isEnabled());
        w().payment.AddBtn->click();
    }

    QString yearName(int id) {
        return scalar(QStringLiteral("SELECT p32 FROM a_year WHERE id_a_year = %1").arg(id))
            .toString();
    }

  private Q_SLOTS:
    void initTestCase() {
        fixture_ = std::make_unique<test::DeskFixture>(kDbName);
        // Service 1 gets zero percentages.
        fixture_->execute(
            QStringLiteral("UPDATE uslugi SET proc1 = 0, proc2 = 0 WHERE id_uslug = 1"));
        fixture_->execute(QStringLiteral(
            "INSERT INTO uslugi (id_uslug, uslugi, is_visible, proc1, proc2, id_shet, id_kassa) "
            "VALUES (21, 'Оплата за справку', 1, 10, 0, 2, 1)"));
        // A group of a faculty no cash desk serves: its students have no contract line.
        fixture_->execute(
            QStringLiteral("INSERT INTO [group] (id_group, p20, id_faculty) VALUES "
                           "(900, 'ЯЯ-9', 99)"));
        // A payment row for group 900 and a student moved into it give the foreign group a student
        // to walk to, but no contract line.
        fixture_->execute(
            QStringLiteral("INSERT INTO Groups_payment (id_group, id_rate, id_a_year, "
                           "id_speciality, p20, price) VALUES (900, 1, 7, 1, 'ЯЯ-9', 100)"));
        fixture_->execute(
            QStringLiteral("INSERT INTO movement_t (id_student, id_group, id_rate) "
                           "VALUES (31, 900, 1)"));
    }

    void init() {
        embedded::registerProcedures();
        receipt_ = {};
        dialogs_ = std::make_unique<test::ScriptedDialogs>();
        window_ = fixture_->openWindow(*dialogs_);
        QVERIFY(w().loggedIn());
    }

    void cleanup() {
        window_.reset();
        test::verifyNoWindowLeft();
        QCOMPARE(dialogs_->pending(), 0);
        dialogs_.reset();
    }

    void contract_data() {
        QTest::addColumn<int>("course");
        QTest::addColumn<int>("group");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("paid");
        QTest::addColumn<int>("purpose");
        // Also decides whether a modal callback is scripted at all.
        QTest::addColumn<int>("answer");      // the offer: -1 not made, QDialog result otherwise
        QTest::addColumn<int>("chosenYear");  // 0: the proposal
        QTest::addColumn<bool>("lastCourse");
        QTest::addColumn<QString>("carried");  // "" : no transfer
        QTest::addColumn<int>("carriedTo");
        QTest::addColumn<int>("carriedCourse");
        const int no = -1;
        QTest::newRow("no contract line")
            << 1 << kForeignGroup << 0.0 << 0.0 << kTuition << no << 0 << false << "" << 0 << 0;
        // 14000 + 6000 is exactly 20000, so nothing is over and nothing is offered.
        QTest::newRow("price equals paid plus amount: no offer")
            << 1 << 0 << 20000.0 << 14000.0 << kTuition << no << 0 << false << "" << 0 << 0;
        // 15000 + 6000 = 21000 goes 1000 past 20000; accepting carries 1000 to the next year and
        // course 2.
        QTest::newRow("overpayment carried to the next year")
            << 1 << 0 << 20000.0 << 15000.0 << kTuition << int(QDialog::Accepted) << 0 << false
            << "   1000,00" << kCurrentYear + 1 << 2;
        QTest::newRow("overpayment refused")
            << 1 << 0 << 20000.0 << 15000.0 << kTuition << int(QDialog::Rejected) << 0 << false
            << "" << 0 << 0;
        // Year 5 is chosen in the offer instead of the proposal, and the transfer's course is
        // expected to be 0.
        QTest::newRow("another year chosen")
            << 1 << 0 << 20000.0 << 15000.0 << kTuition << int(QDialog::Accepted) << 5 << false
            << "   1000,00" << 5 << 0;
        // 21000 already paid exceeds the price, so the whole 6000 payment is what is offered and
        // carried.
        QTest::newRow("course already paid beyond the contract: the payment at most")
            << 1 << 0 << 20000.0 << 21000.0 << kTuition << int(QDialog::Accepted) << 0 << false
            << "   6000,00" << kCurrentYear + 1 << 2;
        QTest::newRow("no tuition fee: never compared")
            << 1 << 0 << 20000.0 << 15000.0 << kOtherIncome << no << 0 << false << "" << 0 << 0;
        // Course 4: a warning message and no offer, and the payment is still stored.
        QTest::newRow("last course: warning, no transfer")
            << 4 << 0 << 20000.0 << 15000.0 << kTuition << no << 0 << true << "" << 0 << 0;
    }

    void contract() {
        QFETCH(int, course);
        QFETCH(int, group);
        QFETCH(double, price);
        QFETCH(double, paid);
        QFETCH(int, purpose);
        QFETCH(int, answer);
        QFETCH(int, chosenYear);
        QFETCH(bool, lastCourse);
        QFETCH(QString, carried);
        QFETCH(int, carriedTo);
        QFETCH(int, carriedCourse);

        const int student = walkToStudent(course, group);
        QVERIFY(student != 0);
        // The foreign group has no contract line to set.
        if (group == 0) {
            setContract(student, price, paid);
        }
        if (purpose != kTuition) {
            pick(w().tuition.Uslug_DBLookupComboBox, purpose);
        }
        fillPayment(QStringLiteral("6000"));
        if (lastCourse) {
            // The Ok is queued for the last-course warning.
            dialogs_->answer(ui::Button::Ok);
        }
        QString offered;
        QVariant proposed;
        if (answer != -1) {
            // Records the offered amount and proposed year, optionally switches the year, and
            // returns `answer` as the dialog's result.
            dialogs_->modal([&](QDialog& dialog) {
                auto& offer = dynamic_cast<desk::TForm19&>(dialog);
                offered = offer.Edit1->text();
                proposed = offer.Year_Lookup->keyValue();
                if (chosenYear != 0) {
                    offer.Year_Lookup->setKeyValue(chosenYear);
                }
                return answer;
            });
        }
        expectReceipt();
        const int before = lastPayment();
        pay();

        if (lastCourse) {
            const auto messages = dialogs_->calls(Kind::Message);
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages[0].text,
                     QStringLiteral("Студент учится на последнем курсе!\rВведённая оплата "
                                    "привышает стоемость курса."));
        }
        if (answer != -1) {
            // A refused offer still showed 1000, so an empty `carried` compares against that
            // amount.
            QCOMPARE(offered, carried.isEmpty() ? QStringLiteral("   1000,00") : carried);
            QCOMPARE(proposed.toInt(), kCurrentYear + 1);
        }
        const int id = lastPayment();
        // Exactly one new payment, whatever the offer's answer.
        QCOMPARE(id, before + 1);
        QCOMPARE(paymentColumn(id, "p102").toDouble(), 6000.0);
        QCOMPARE(paymentColumn(id, "id_student").toInt(), student);
        QCOMPARE(paymentColumn(id, "id_rate").toInt(), course);
        QCOMPARE(paymentColumn(id, "id_a_year").toInt(), kCurrentYear);
        QVERIFY(receipt_.shown);
        if (carried.isEmpty()) {
            // Without a carry-over, no transfer row exists and the receipt's transfer label is
            // disabled.
            QCOMPARE(transfersOf(id), 0);
            QVERIFY(!receipt_.transferEnabled);
            return;
        }
        QCOMPARE(transfersOf(id), 1);
        const QString where = QStringLiteral(" FROM PaymentTransfer WHERE id_payment = %1").arg(id);
        // The carried amount is compared numerically after parsing the printed text.
        QCOMPARE(scalar("SELECT p102NewSpec" + where).toDouble(), amountOf(carried));
        QCOMPARE(scalar("SELECT id_NewYear" + where).toInt(), carriedTo);
        QCOMPARE(scalar("SELECT id_newRate" + where).toInt(), carriedCourse);
        QCOMPARE(scalar("SELECT id_newSpecP102" + where).toInt(), 1);
        QCOMPARE(scalar("SELECT id_newGroup" + where), paymentColumn(id, "id_group"));
        QVERIFY(receipt_.transferEnabled);
        // The label joins the printed amount, the fixed text and the target year's name.
        QCOMPARE(receipt_.transfer, carried + QStringLiteral(" сом переводится на ") +
                                        yearName(carriedTo) + QStringLiteral(" уч.год."));
    }

    void split_data() {
        QTest::addColumn<int>("purpose");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("sum1");
        QTest::addColumn<QString>("sum2");
        QTest::addColumn<QString>("total");
        // 5 % of 1000 is 50, so 1050 splits into 1000 and 50.
        QTest::newRow("1050 at 5/5") << kEntryFee << "1050"
                                     << "   1000,00"
                                     << "     50,00"
                                     << "   1050,00";
        // 1100 at 10 %/0 % prints 1000 and 0; the total and the stored p102 are 1000, the first
        // part only.
        QTest::newRow("1100 at 10/0: the total is the first part") << kTenToNothing << "1100"
                                                                   << "   1000,00"
                                                                   << "      0,00"
                                                                   << "   1000,00";
        QTest::newRow("point typed as decimal separator") << kOtherIncome << "12.5"
                                                          << "     12,50"
                                                          << "      0,00"
                                                          << "     12,50";
    }

    void split() {
        QFETCH(int, purpose);
        QFETCH(QString, amount);
        QFETCH(QString, sum1);
        QFETCH(QString, sum2);
        QFETCH(QString, total);
        walkToStudent(1);
        pick(w().tuition.Uslug_DBLookupComboBox, purpose);
        fillPayment(amount);
        expectReceipt();
        pay();
        QCOMPARE(receipt_.sum1, sum1);
        QCOMPARE(receipt_.total, total);
        // The stored amount must equal the printed total, not the typed amount.
        QCOMPARE(paymentColumn(lastPayment(), "p102").toDouble(), amountOf(total));
        // sum2 is only compared when it is nonzero.
        if (amountOf(sum2) != 0) {
            QCOMPARE(receipt_.sum2, sum2);
        }
    }

    // What the cashier types into «Оплата» reaches the field as typed (a point becomes the
    // decimal comma) and is stored as that sum, or refused by the field's name with nothing
    // stored: never reshaped into another sum.
    void typedAmountIsStoredAsTypedOrRefused_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("refusal");  // empty: stored
        QTest::addColumn<double>("stored");
        const QString notAmount = QStringLiteral(
            "В поле «Оплата» введено «%1» — это не сумма. Введите сумму цифрами, например "
            "1500,50.");
        const QString sign =
            QStringLiteral("В поле «Оплата» введено «%1»: сумма вводится без знака.");
        const QString decimals = QStringLiteral(
            "В поле «Оплата» введено «%1»: после запятой не больше двух цифр (тыйыны).");
        const QString digits = QStringLiteral(
            "В поле «Оплата» введено «%1»: в сумме не больше десяти цифр до запятой.");
        const auto row = [](const char* name, const QString& keys, const QString& shown,
                            const QString& refusal, double stored = 0) {
            // Each refusal quotes the text as shown in the field, not the keys typed.
            QTest::newRow(name) << keys << shown << refusal.arg(shown) << stored;
        };
        row("point as the comma", "12.5", "12,5", {}, 12.5);
        row("two decimals", "1500,55", "1500,55", {}, 1500.55);
        row("leading comma", ",75", ",75", {}, 0.75);
        row("exponent", "1e308", "1e308", notAmount);
        row("letters", "abc", "abc", notAmount);
        row("minus", "-5", "-5", sign);
        row("plus", "+5", "+5", sign);
        row("three decimals", "1,005", "1,005", decimals);
        row("three decimals with a point", "2.675", "2,675", decimals);
        row("eleven digits", "12345678901", "12345678901", digits);
        // The field keeps only the first 14 of the 18 characters typed, which is still more than
        // ten digits.
        row("more than the field holds", "123456789012345678", "12345678901234", digits);
        row("lone comma", ",", ",", notAmount);
        row("two commas", "1,,5", "1,,5", notAmount);
        // The point becomes a second comma, so the text is refused.
        row("comma and point", "1,2.5", "1,2,5", notAmount);
        row("blank inside", "1 500", "1 500", notAmount);
    }

    void typedAmountIsStoredAsTypedOrRefused() {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);
        QFETCH(double, stored);
        walkToStudent(1);
        w().payment.Oplata_Edit->clear();
        // Real key clicks go through the field's input handling, which turns a point into the
        // comma.
        QTest::keyClicks(w().payment.Oplata_Edit, keys);
        QCOMPARE(w().payment.Oplata_Edit->text(), shown);
        // Sets the same shown text again and also supplies a fresh order number and the basis.
        fillPayment(shown);
        const int before = lastPayment();
        if (refusal.isEmpty()) {
            expectReceipt();
            pay();
            QVERIFY(lastPayment() > before);
            QCOMPARE(paymentColumn(lastPayment(), "p102").toDouble(), stored);
            return;
        }
        dialogs_->answer(ui::Button::Ok);
        pay();
        QCOMPARE(dialogs_->calls(Kind::Message).at(0).text, refusal);
        QCOMPARE(lastPayment(), before);
        // The student stays selected after a refusal.
        QVERIFY(w().tuition.Student_Lookup->hasValue());  // the cashier corrects and presses again
    }

    void applicant_data() {
        QTest::addColumn<int>("applicant");
        QTest::addColumn<int>("purpose");
        QTest::addColumn<QString>("amount");
        // 2000,5 is stored as 2000.
        QTest::addColumn<int>("stored");  // the total rounded, halves to even
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("the cash desk's tuition purpose")
            << 1 << kTuition << "2000,5" << 2000 << true;
        // Only the cash desk's tuition purpose confirms the receipt and marks it paid; another
        // purpose stores the amount unconfirmed.
        QTest::newRow("another purpose") << 7 << kEntryFee << "1050" << 1050 << false;
    }

    void applicant() {
        QFETCH(int, applicant);
        QFETCH(int, purpose);
        QFETCH(QString, amount);
        QFETCH(int, stored);
        QFETCH(bool, confirmed);
        pick(w().tuition.Faculty_Lookup, 1);
        w().tuition.PageControl2->setCurrentIndex(desk::kApplicantSubPage);
        pick(w().tuition.Ab_Speciality_Lookup, 1);
        w().tuition.Ab_Student_Lookup->setKeyValue(applicant);
        // Selecting an applicant presets the tuition purpose.
        QCOMPARE(w().tuition.Uslug_DBLookupComboBox->keyValue().toInt(), kTuition);
        if (purpose != kTuition) {
            pick(w().tuition.Uslug_DBLookupComboBox, purpose);
        }
        fillPayment(amount);
        expectReceipt();
        pay();

        const int id = lastPayment();
        QCOMPARE(paymentColumn(id, "id_abiturient").toInt(), applicant);
        QCOMPARE(paymentColumn(id, "id_speciality").toInt(), 1);
        QCOMPARE(paymentColumn(id, "id_rate").toInt(), 1);
        // An applicant payment carries no student id.
        QVERIFY(paymentColumn(id, "id_student").isNull());
        const QString row = QStringLiteral(" FROM ReceptInfo WHERE IDStudent = %1").arg(applicant);
        QCOMPARE(scalar("SELECT Payment_fr_kass" + row).toInt(), stored);
        QCOMPARE(scalar("SELECT CAST(DatePayment_fr_kass AS DATE)" + row).toString(),
                 QDate::currentDate().toString(Qt::ISODate));
        QCOMPARE(scalar("SELECT confirm_date_for_reccept" + row).toBool(), confirmed);
        QCOMPARE(scalar("SELECT pay" + row).toBool(), confirmed);
        QCOMPARE(scalar("SELECT DateResept IS NOT NULL" + row).toBool(), confirmed);
        QVERIFY(receipt_.note.startsWith(QStringLiteral("На 1 курс за ") + yearName(kCurrentYear) +
                                         QStringLiteral(" уч. год. \r")));
        // The database enrols an applicant whose fee is marked paid.
        QCOMPARE(scalar(QStringLiteral("SELECT isStudent FROM Abiturient WHERE id_student = %1")
                            .arg(applicant))
                     .toBool(),
                 confirmed);
    }

    // Applicant 10 of faculty 2, speciality 4.
    void enrolledApplicantRefused() {
        // Applicant 10 paid and was enrolled; the desk still lists the applicant.
        pick(w().tuition.Faculty_Lookup, 2);
        w().tuition.PageControl2->setCurrentIndex(desk::kApplicantSubPage);
        pick(w().tuition.Ab_Speciality_Lookup, 4);
        w().tuition.Ab_Student_Lookup->setKeyValue(10);
        QVERIFY(w().tuition.Ab_Student_Lookup->hasValue());
        fillPayment(QStringLiteral("500"));
        dialogs_->answer(ui::Button::Ok);
        const int before = lastPayment();
        // Read before the press, so the test can show the refused payment did not change the
        // applicant's paid amount.
        const QVariant paidBefore =
            scalar(QStringLiteral("SELECT Payment_fr_kass FROM ReceptInfo WHERE IDStudent = 10"));
        pay();
        QCOMPARE(
            dialogs_->calls(Kind::Message).at(0).text,
            QStringLiteral("Данный абитуриент уже зачислен в группу!\rВы должны производить оплату "
                           "для него на вкладке \"Студент\"."));
        QCOMPARE(lastPayment(), before);
        QCOMPARE(
            scalar(QStringLiteral("SELECT Payment_fr_kass FROM ReceptInfo WHERE IDStudent = 10")),
            paidBefore);
    }

    void listenerPayment() {
        pick(w().tuition.Faculty_Lookup, 1);
        w().tuition.PageControl2->setCurrentIndex(desk::kListenerSubPage);
        pick(w().tuition.DBLookupComboBox3, 1);
        QVERIFY(w().tuition.DBLookupComboBox2->list().rowCount() > 0);
        const int listener = w().tuition.DBLookupComboBox2->list().keyAt(0).toInt();
        pick(w().tuition.DBLookupComboBox2, listener);
        fillPayment(QStringLiteral("6000"));
        expectReceipt();
        pay();
        const int id = lastPayment();
        QCOMPARE(paymentColumn(id, "id_slushatel").toInt(), listener);
        QCOMPARE(paymentColumn(id, "id_group_slushatel").toInt(), 1);
        // A listener payment fills only the listener columns; each of these must stay null.
        for (const char* column : {"id_speciality", "id_rate", "id_group", "id_student"}) {
            QVERIFY2(paymentColumn(id, column).isNull(), column);
        }
        QCOMPARE(receipt_.note, QStringLiteral("На курсы в группе 'Курсы английского языка'"));
    }

    void formIncompleteStoresNothing() {
        walkToStudent(1);
        fillPayment(QStringLiteral("100"));
        w().payment.Order_Edit->clear();
        w().payment.Osnovanie_RichEdit->setPlainText(QStringLiteral("Договор"));
        dialogs_->answer(ui::Button::Ok);
        const int before = lastPayment();
        // With the order cleared, the test enables the button directly so that the press handler's
        // own check for empty fields is what refuses.
        w().payment.AddBtn->setEnabled(true);
        pay();
        QCOMPARE(dialogs_->calls(Kind::Message).at(0).text,
                 QStringLiteral("вы заполнили не все поля!"));
        QCOMPARE(lastPayment(), before);
    }

    void resetWithBarcodeBox() {
        // Shown and active so that focusWidget reports real keyboard focus after the reset.
        w().show();
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
        // The barcode entry switched on: the box ticked, its field open.
        w().top.CheckBox1->setChecked(true);
        w().top.Edit2->setEnabled(true);
        walkToStudent(1);
        fillPayment(QStringLiteral("100"));
        w().payment.Order_Edit2->setText(QStringLiteral("Т-1"));
        expectReceipt();
        pay();
        QVERIFY(receipt_.shown);
        QVERIFY(!w().tuition.Faculty_Lookup->hasValue());
        QVERIFY(!w().tuition.Year_Lookup->isEnabled());
        QVERIFY(!w().tuition.Student_Lookup->isEnabled());
        QVERIFY(!w().tuition.Student_Lookup->hasValue());
        QVERIFY(!w().payment.Oplata_Edit->isEnabled());
        QVERIFY(w().payment.Oplata_Edit->text().isEmpty());
        QVERIFY(w().payment.Order_Edit2->text().isEmpty());
        QVERIFY(!w().payment.AddBtn->isEnabled());
        QCOMPARE(w().payment.Osnovanie_RichEdit->toPlainText(), QStringLiteral("Договор"));
        // After the reset, focus returns to the barcode field.
        QCOMPARE(w().focusWidget(), static_cast<QWidget*>(w().top.Edit2));
        // The second order field is stored as p104_1.
        QCOMPARE(paymentColumn(lastPayment(), "p104_1").toString(), QStringLiteral("Т-1"));
    }

    void failingTransferStoresNothing() {
        // Aborts every insert into PaymentTransfer with the message "transfer refused".
        native(
            QStringLiteral("CREATE TRIGGER refuse_transfer BEFORE INSERT ON PaymentTransfer "
                           "BEGIN SELECT RAISE(ABORT, 'transfer refused'); END;"));
        const int student = walkToStudent(1);
        setContract(student, 20000, 15000);
        fillPayment(QStringLiteral("6000"));
        // The carry-over offer is accepted, so the insert of the transfer is attempted.
        dialogs_->modal([](QDialog&) { return int(QDialog::Accepted); });
        // Ok for the single error message.
        dialogs_->answer(ui::Button::Ok);
        const int before = lastPayment();
        pay();
        // Dropped before any check, since a failing QCOMPARE returns early and would leave the
        // trigger for later tests.
        native(QStringLiteral("DROP TRIGGER refuse_transfer;"));

        const auto messages = dialogs_->calls(Kind::Message);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].caption, QStringLiteral("Ошибка"));
        QVERIFY(messages[0].text.contains(QStringLiteral("transfer refused")));
        // The payment itself is not stored either, only the error shown.
        QCOMPARE(lastPayment(), before);
        QVERIFY(dialogs_->calls(Kind::Preview).isEmpty());
        QVERIFY(w().tuition.Student_Lookup->hasValue());  // the window is left as it was

        // The amount announced for that payment is not announced on the next receipt.
        pick(w().tuition.Uslug_DBLookupComboBox, kOtherIncome);
        fillPayment(QStringLiteral("100"));
        expectReceipt();
        pay();
        QVERIFY(!receipt_.transferEnabled);
    }
};

QTEST_MAIN(TestTuitionPayment)
#include "tst_tuition_payment.moc"
