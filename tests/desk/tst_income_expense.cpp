// The income page "Приход" and the expense page "Расход" on a demo database: the steps that open
// the payer choice, the rows the two registrations store, the documents they preview, the
// header of the expense order by setting 40, return mode and the form check.

#include "data/session_context.h"
#include "desk/payment_prelude.h"
#include "desk/tform1.h"
#include "documents/form_kit.h"
#include "embedded/procedures.h"
#include "platform/report/page.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "platform/ui/guard.h"
#include "tests/desk/desk_fixture.h"
#include "tests/support/open_windows.h"

#include <QDateTimeEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace zur;
using test::pick;
using Kind = test::ScriptedDialogs::Kind;

namespace {

// The key the expense page's cash-desk list is set to, and the value the income row's id_kassa
// must hold after a registration.
const int kCashDesk = 1;
// The warning every "field left empty" row of the form check expects, compared character for
// character, so any change to the window's wording fails those rows.
const QString kFormIncomplete = QStringLiteral("вы заполнили не все поля!");

// The texts of a previewed document, by label name.
using Printed = QHash<QString, QString>;

// Reads every label of the previewed document by casting it to report::Page, so the document must
// be a page; if two labels share a name, the later one wins because QHash::insert replaces the
// earlier value.
Printed textsOf(const report::Printable& document) {
    Printed texts;
    for (const report::Label& label : static_cast<const report::Page&>(document).labels()) {
        texts.insert(label.name, label.text);
    }
    return texts;
}

}  // namespace

// Each slot gets a freshly opened window and fresh scripted dialogs from init. The database file
// is opened once in initTestCase and shared by the whole run, so rows pile up between slots;
// checks therefore read the newest row by key or compare counts taken just before.
class TestIncomeExpense : public QObject {
    Q_OBJECT

    std::unique_ptr<test::DeskFixture> fixture_;
    // Scripted answers for the window's messages, modal dialogs and previews; cleanup fails the
    // slot if any queued answer was never used.
    std::unique_ptr<test::ScriptedDialogs> dialogs_;
    // Reset before dialogs_ in cleanup, so the window is gone before the scripted dialogs it was
    // opened with are destroyed.
    std::unique_ptr<desk::TForm1> window_;
    // Label texts of the last previewed document, filled by the callback from expectPreview and
    // cleared in init, so a slot that previews nothing sees no texts.
    Printed printed_;
    // Record of the last previewed cash order; unlike printed_, init does not clear it, so it is
    // read only right after a preview.
    documents::TOplataRec printedRecord_;
    // The passport line as the dialog callback left it, with the added word; init clears it, so it
    // stays empty when no passport dialog is shown.
    QString passportShown_;
    // The cash desk's numbers are unique within a year: each registration gets a new one.
    int orderNo_ = 500;

    // Dereferences without a check, so it is valid only between openWindow and cleanup.
    desk::TForm1& w() { return *window_; }

    // Destroys the previous window before the fixture builds a new one, so two windows never exist
    // together. A failing QVERIFY here returns only from this helper; the failure is still
    // recorded for the slot.
    void openWindow() {
        window_.reset();
        window_ = fixture_->openWindow(*dialogs_);
        QVERIFY(w().loggedIn());
    }

    // The fixture's newest row of the table, ordered by the given key column.
    QVariantMap lastRow(const QString& table, const QString& key) {
        return fixture_->lastRow(table, key);
    }

    // The table name is pasted into the SQL, so it must be a plain table name; used to prove a
    // refused registration adds no row.
    int rowCount(const QString& table) {
        return fixture_->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }

    // Fills the payment group with kind 1, amount 1500, a new order number and fixed basis and
    // note texts. The pre-increment makes the first call use 501, and the caller later compares
    // the stored p104 with orderNo_.
    void fillPaymentGroup() {
        w().payment.Vid_Oplaty_ComboBox->setKeyValue(1);
        w().payment.Oplata_Edit->setText(QStringLiteral("1500"));
        w().payment.Order_Edit->setText(QString::number(++orderNo_));
        w().payment.Osnovanie_RichEdit->setPlainText(QStringLiteral("Заявление"));
        w().payment.Primechanie_RichEdit->setPlainText(QStringLiteral("За май"));
    }

    // Queues one preview handler; the cast assumes the previewed document is a
    // documents::CashOrder.
    void expectPreview() {
        dialogs_->preview([this](const report::Printable& document) {
            printed_ = textsOf(document);
            printedRecord_ = static_cast<const documents::CashOrder&>(document).record();
        });
    }

    // The passport dialog: the cashier adds a word to the line found, which the order prints.
    void expectPassportDialog() {
        // The added " проверен" lets the test tell the printed passport line was taken from the
        // edited dialog text and not from the line first found; returning Accepted lets the
        // registration go on.
        dialogs_->modal([this](QDialog& dialog) {
            auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"));
            edit->setText(edit->text() + QStringLiteral(" проверен"));
            passportShown_ = edit->text();
            return int(QDialog::Accepted);
        });
    }

    // The income page with faculty 1 and the cash desk's income purpose; payer of `tag` chosen.
    // Returns the name the receipt must print.
    QString chooseIncomePayer(int tag) {
        // The page is switched before the faculty is picked, so the choice lands on the income
        // page.
        w().frame.PageControl1->setCurrentIndex(desk::kIncomePage);
        pick(w().income.Faculty_2_Lookup, 1);
        // Button order matches tag 1 to 4; any other tag indexes outside the array.
        QRadioButton* buttons[] = {w().income.Student_RBtn, w().income.Teacher_RBtn,
                                   w().income.Dopol_RBtn, w().income.RadioButton4};
        buttons[tag - 1]->setChecked(true);
        switch (tag) {
            case 1: {
                auto* list = w().income.Student_2_Lookup;
                list->list().needRows();  // enabled, it reads every student ahead
                // The first student of the list is chosen by key.
                list->setKeyValue(list->list().keyAt(0));
                // Keeps the text before the first '(' and trims it: an entry like "Name (x)" gives
                // "Name", which is what the receipt must print.
                return list->currentText().section(QLatin1Char('('), 0, 0).trimmed();
            }
            case 2:
                // The employee is always key 2, and the returned name is the one that key has in
                // the test data.
                w().income.Teacher_Lookup->setKeyValue(2);
                return QStringLiteral("Сыдыкова Гульмира Асановна");
            case 3:
                w().income.Dopol_edit->setText(QStringLiteral("ОсОО \"Ала-Too\""));
                return w().income.Dopol_edit->text();
            // Tag 4 (and any other value) picks the first listener.
            default: {
                auto* list = w().income.Slushatel_Lookup;
                list->setKeyValue(list->list().keyAt(0));
                return list->currentText();
            }
        }
    }

    // The expense page of the cash desk with the proposed year and purpose; recipient of `tag`.
    // Returns the name the order must print.
    QString chooseExpenseRecipient(int tag) {
        // The expense page comes first, so the cash-desk pick and the year it proposes apply to
        // that page.
        w().frame.PageControl1->setCurrentIndex(desk::kExpensePage);
        pick(w().expense.Expense_FacultyComboBox, kCashDesk);
        QRadioButton* buttons[] = {w().expense.Expense_Student_RBtn,
                                   w().expense.Expense_Teacher_RBtn, w().expense.Expense_Dopol_RBtn,
                                   w().expense.Expense_Abiturient_RBtn,
                                   w().expense.Expense_slushatel_RBtn};
        // Five buttons, matching tag 1 to 5.
        buttons[tag - 1]->setChecked(true);
        // Indexed by tag - 1; the slot for tag 3 is nullptr because the free-text recipient has an
        // edit instead of a list, and that tag returns before the array is read.
        ui::DBLookupComboBox* lists[] = {
            w().expense.Expense_StudentComboBox, w().expense.Expense_TeacherComboBox, nullptr,
            w().expense.Expense_AbiturientComboBox, w().expense.Expense_SlushatelComboBox};
        if (tag == 3) {
            w().expense.Expense_DopolEdit->setText(QStringLiteral("Подотчётное лицо"));
            return w().expense.Expense_DopolEdit->text();
        }
        ui::DBLookupComboBox* list = lists[tag - 1];
        list->list().needRows();  // the students, read ahead when the box was enabled
        // The employee takes key 2, as on the income page; every other list takes its first row.
        list->setKeyValue(tag == 2 ? QVariant(2) : list->list().keyAt(0));
        // Returns the full list text; callers cut the student and applicant names themselves.
        return list->currentText();
    }

  private Q_SLOTS:
    // Runs once: the fixture opens tst_ie.db and the two applicants are inserted for the whole
    // run.
    void initTestCase() {
        fixture_ = std::make_unique<test::DeskFixture>(QStringLiteral("tst_ie.db"));
        // Two applicants of faculty 1 with a hyphenated surname, with and without a code.
        fixture_->execute(QStringLiteral(
            "INSERT INTO Abiturient (id_student, p1, p2, p3, idid, SerialPas, NumberPas, "
            "DateGivenPas, GivenPas) VALUES "
            "(901, 'Петрова-Водкина', 'Анна', 'Сергеевна', 'А-901', 'ID', '5000901', "
            "'2024-05-02 00:00:00', 1), "
            "(902, 'Кара-Мурза', 'Айбек', NULL, NULL, 'ID', '5000902', '2024-05-02 00:00:00', 1)"));
        // Gives both applicants faculty 1 and speciality 1 in ReceptInfo.
        fixture_->execute(
            QStringLiteral("INSERT INTO ReceptInfo (IDStudent, Faculties, Speciality) "
                           "VALUES (901, 1, 1), (902, 1, 1)"));
    }

    // Procedures are registered and the new dialogs object exists before openWindow, which passes
    // that object to the fixture.
    void init() {
        embedded::registerProcedures();
        dialogs_ = std::make_unique<test::ScriptedDialogs>();
        printed_.clear();
        passportShown_.clear();
        openWindow();
    }

    // The window is destroyed first, then no window may be left open and no scripted answer may be
    // unused. Setting 40 is put back to 1 after every slot, so a slot that changes it does not
    // affect the next one.
    void cleanup() {
        window_.reset();
        test::verifyNoWindowLeft();
        QCOMPARE(dialogs_->pending(), 0);
        dialogs_.reset();
        fixture_->execute(
            QStringLiteral("UPDATE VuzDefaults SET id_field = 1 WHERE id_vuz_defaults = 40"));
    }

    // Each row names the tag of the payer button and the one person column that must hold a value.
    void incomeStoresThePayerOfItsKind_data() {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("payerColumn");
        QTest::newRow("student") << 1 << "id_student";
        QTest::newRow("employee") << 2 << "id_teacher";
        QTest::newRow("free text") << 3 << "dopol";
        QTest::newRow("listener") << 4 << "id_slushatel";
    }

    // One registration on the income page, then the stored row, the previewed receipt and the
    // reset page are checked.
    void incomeStoresThePayerOfItsKind() {
        QFETCH(int, tag);
        QFETCH(QString, payerColumn);
        const QString payer = chooseIncomePayer(tag);
        QVERIFY(w().payment.Vid_Oplaty_ComboBox->isEnabled());
        fillPaymentGroup();
        expectPreview();
        w().AddBtnClick();

        // The newest Payment row, read by id_payment.
        const QVariantMap row = lastRow(QStringLiteral("Payment"), QStringLiteral("id_payment"));
        // Exactly one person column may be non-null: for tag 3, only dopol has a value and the
        // other four are null.
        for (const char* person :
             {"id_student", "id_teacher", "dopol", "id_slushatel", "id_abiturient"}) {
            QCOMPARE(row.value(person).isNull(), payerColumn != QLatin1String(person));
        }
        // For a listener the stored id must equal the current id_student of the ADOQ_slushatel2
        // dataset.
        if (tag == 4) {
            QCOMPARE(row.value("id_slushatel"),
                     fixture_->dm().ADOQ_slushatel2->value(QStringLiteral("id_student")));
        }
        QVERIFY(row.value("id_group_slushatel").isNull());  // an income names no listener group
        QVERIFY(row.value("id_a_year").isNull());           // nor a year
        QCOMPARE(row.value("id_oplata").toInt(), 2);
        QCOMPARE(row.value("id_faculty").toInt(), 1);
        QCOMPARE(row.value("id_kassa").toInt(), kCashDesk);
        // The purpose stored is the one kept in the session context.
        QCOMPARE(row.value("id_uslug").toInt(), data::SessionContext::instance().income_purpose_id);
        QCOMPARE(row.value("p102").toDouble(), 1500.0);
        // Equals the number fillPaymentGroup just typed, since it left orderNo_ at that value.
        QCOMPARE(row.value("p104").toInt(), orderNo_);
        QCOMPARE(row.value("osnovanie").toString(), QStringLiteral("Заявление"));
        QCOMPARE(row.value("primech").toString(), QStringLiteral("За май"));
        QCOMPARE(row.value("zur_user").toString(), QStringLiteral("kassir"));

        // The receipt prints the name the choice helper returned.
        QCOMPARE(printed_.value("QR_StudentLbl"), payer);
        QCOMPARE(printed_.value("QR_Osnovanie_Lbl"), QStringLiteral("Заявление"));
        QCOMPARE(printed_.value("QRLabel4"), QStringLiteral("За май"));
        QCOMPARE(printed_.value("QR_Faculty_lbl"), QStringLiteral("Экономический факультет"));
        // The page starts again from the faculty list.
        QVERIFY(!w().income.Faculty_2_Lookup->hasValue());
        QVERIFY(w().income.Student_RBtn->isChecked());
        QVERIFY(!w().income.Student_2_Lookup->isEnabled());
        QVERIFY(!w().payment.AddBtn->isEnabled());
        QVERIFY(w().payment.Order_Edit->text().isEmpty());
    }

    // passport says whether this recipient kind must bring up the passport dialog.
    void expenseStoresTheRecipientOfItsKind_data() {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("recipientColumn");
        QTest::addColumn<bool>("passport");
        QTest::newRow("student") << 1 << "id_student" << true;
        QTest::newRow("employee") << 2 << "id_teacher" << true;
        QTest::newRow("free text") << 3 << "dopol" << false;
        QTest::newRow("applicant") << 4 << "id_abiturient" << true;
        QTest::newRow("listener") << 5 << "id_slushatel" << false;
    }

    // One registration on the expense page, then the stored row, the order's labels and the reset
    // page are checked.
    void expenseStoresTheRecipientOfItsKind() {
        QFETCH(int, tag);
        QFETCH(QString, recipientColumn);
        QFETCH(bool, passport);
        const QString shown = chooseExpenseRecipient(tag);
        // The proposed year is read now, because the reset after registration disables the year
        // box.
        const QVariant year = w().expense.DBLookupComboBox1->keyValue();
        QVERIFY(year.isValid());
        fillPaymentGroup();
        // The dialog is scripted only when expected, so cleanup's pending check fails if a
        // scripted dialog is never shown.
        if (passport) {
            expectPassportDialog();
        }
        expectPreview();
        w().AddBtnClick();

        // The newest Expense row, read by id_expense.
        const QVariantMap row = lastRow(QStringLiteral("Expense"), QStringLiteral("id_expense"));
        for (const char* person :
             {"id_student", "id_teacher", "dopol", "id_abiturient", "id_slushatel"}) {
            QCOMPARE(row.value(person).isNull(), recipientColumn != QLatin1String(person));
        }
        db::DataSet& listeners = *fixture_->dm().ADOQ_slushatel2;
        // Only a listener stores a listener group, taken from the same current dataset row as the
        // listener id.
        QCOMPARE(row.value("id_group_slushatel").isNull(), tag != 5);
        if (tag == 5) {
            QCOMPARE(row.value("id_slushatel"), listeners.value(QStringLiteral("id_student")));
            QCOMPARE(row.value("id_group_slushatel"),
                     listeners.value(QStringLiteral("id_group_slushatel")));
        }
        QCOMPARE(row.value("id_a_year"), year);
        // onul 0 and a null id_payment: an ordinary expense, not a return.
        QCOMPARE(row.value("onul").toInt(), 0);
        QVERIFY(row.value("id_payment").isNull());
        QCOMPARE(row.value("p102").toDouble(), 1500.0);
        QCOMPARE(row.value("id_uslug").toInt(),
                 data::SessionContext::instance().expense_purpose_id);

        // The expense order: the basis carries the remark; the note is empty.
        QCOMPARE(printed_.value("QR_Osnovanie_Lbl"), QStringLiteral("Заявление\rЗа май"));
        QVERIFY(printedRecord_.note.isEmpty());
        // A student prints only the name before the bracket.
        if (tag == 1) {
            QCOMPARE(printed_.value("QR_StudentLbl"),
                     shown.section(QLatin1Char('('), 0, 0).trimmed());
        } else if (tag == 4) {
            QVERIFY(shown.endsWith(QStringLiteral(" ]")));
            QCOMPARE(printed_.value("QR_StudentLbl") + " - [ ",
                     shown.left(shown.indexOf(" - [ ") + 5));
        } else {
            QCOMPARE(printed_.value("QR_StudentLbl"), shown);
        }
        // For kinds without a dialog passportShown_ is empty, so the passport label must be empty
        // or absent.
        QCOMPARE(printed_.value("QRLabel23"), passportShown_);
        if (tag == 2) {
            // Employee 2's stored passport line plus the word the dialog callback added.
            QCOMPARE(passportShown_,
                     QStringLiteral("AN2345678 (МКК 211011) от 01.07.2016 г. проверен"));
        }
        // The page starts again from the cash desk list.
        QVERIFY(!w().expense.Expense_FacultyComboBox->hasValue());
        QVERIFY(!w().expense.DBLookupComboBox1->isEnabled());
        QVERIFY(w().expense.Expense_Student_RBtn->isChecked());
        QVERIFY(!w().expense.Expense_StudentComboBox->isEnabled());
        QVERIFY(!w().payment.AddBtn->isEnabled());
    }

    // Both applicants have hyphenated surnames; 902 has no patronymic and no code.
    void applicantNameIsPrintedWhole_data() {
        QTest::addColumn<int>("applicant");
        QTest::addColumn<QString>("printed");
        QTest::newRow("with code") << 901 << "Петрова-Водкина Анна Сергеевна";
        QTest::newRow("without code") << 902 << "Кара-Мурза Айбек";
    }

    // The applicant's key is set directly after the helper, replacing the first row it chose.
    void applicantNameIsPrintedWhole() {
        QFETCH(int, applicant);
        QFETCH(QString, printed);
        chooseExpenseRecipient(4);
        w().expense.Expense_AbiturientComboBox->setKeyValue(applicant);
        fillPaymentGroup();
        expectPassportDialog();
        expectPreview();
        w().AddBtnClick();
        QCOMPARE(printed_.value("QR_StudentLbl"), printed);
        // arg(901) gives "ID5000901", the stored series 'ID' followed by the number '5000901',
        // with the issue date printed as 02.05.2024.
        QCOMPARE(passportShown_,
                 QStringLiteral("ID5000%1 (МКК 50-01) от 02.05.2024 г. проверен").arg(applicant));
    }

    // Setting 0 leaves no faculty (an invalid QVariant) and puts the cash desk in its own labels;
    // setting 1 puts faculty 1 into the header and leaves those labels empty.
    void settingFortyChoosesFacultyAndHeader_data() {
        QTest::addColumn<int>("setting");
        QTest::addColumn<QVariant>("faculty");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("cashDeskCaption");
        QTest::addColumn<QString>("cashDesk");
        QTest::newRow("off: the cash desk") << 0 << QVariant() << ""
                                            << "Касса:"
                                            << "Главная касса";
        QTest::newRow("on: the first faculty of the cash desk")
            << 1 << QVariant(1) << "Касса: Экономический факультет"
            << ""
            << "";
    }

    // Each row stores an expense under one value of setting 40 and checks the stored faculty and
    // the order's header labels.
    void settingFortyChoosesFacultyAndHeader() {
        QFETCH(int, setting);
        QFETCH(QVariant, faculty);
        QFETCH(QString, header);
        QFETCH(QString, cashDeskCaption);
        QFETCH(QString, cashDesk);
        // The window is reopened after the update, so the visibility check runs on a window opened
        // with the new setting.
        fixture_->execute(
            QStringLiteral("UPDATE VuzDefaults SET id_field = %1 WHERE id_vuz_defaults = 40")
                .arg(setting));
        openWindow();
        // The faculty box is hidden exactly when the setting is 0.
        QCOMPARE(w().expense.DBLookupComboBox4->isHidden(), setting == 0);
        chooseExpenseRecipient(3);
        QCOMPARE(w().expense.DBLookupComboBox4->keyValue(), faculty);
        fillPaymentGroup();
        expectPreview();
        w().AddBtnClick();

        const QVariantMap row = lastRow(QStringLiteral("Expense"), QStringLiteral("id_expense"));
        // id_faculty is null exactly when no faculty was chosen; otherwise it must equal the
        // chosen key.
        QCOMPARE(row.value("id_faculty").isNull(), faculty.isNull());
        if (!faculty.isNull()) {
            QCOMPARE(row.value("id_faculty").toInt(), faculty.toInt());
        }
        QCOMPARE(printed_.value("QRLabel10"), header);
        QCOMPARE(printed_.value("QRLabel25"), cashDeskCaption);
        QCOMPARE(printed_.value("QR_Faculty_lbl"), cashDesk);
    }

    void returnModeKeepsThePageAndRecordsThePayment() {
        chooseExpenseRecipient(3);
        fillPaymentGroup();
        // The proposed purpose is saved so it can be restored after the return-mode checks below.
        const QVariant purpose = w().expense.Expense_CellNaznachenie_ComboBox->keyValue();
        const int expensePurpose = data::SessionContext::instance().expense_purpose_id;
        // Return mode and the payment it refers to are set directly on the page.
        w().expense.return_mode = true;
        w().expense.return_payment_id = 7;

        // What the return put into the page stays: no default purpose, no reset.
        w().expense.Expense_CellNaznachenie_ComboBox->setKeyValue(6);
        w().DBLookupComboBox1Click();
        QCOMPARE(w().expense.Expense_CellNaznachenie_ComboBox->keyValue().toInt(), 6);
        // In return mode a purpose click must leave the session's expense purpose unchanged.
        w().Expense_CellNaznachenie_ComboBoxClick();
        QCOMPARE(data::SessionContext::instance().expense_purpose_id, expensePurpose);
        w().expense.Expense_CellNaznachenie_ComboBox->setKeyValue(purpose);
        // The recipient text is changed after the payment group is filled, so the later checks
        // show that editing it does not clear the kind or the amount.
        w().expense.Expense_DopolEdit->setText(QStringLiteral("Возврат оплаты"));
        fillPaymentGroup();
        w().expense.Expense_DopolEdit->setText(QStringLiteral("Возврат оплаты Иванову"));
        QVERIFY(w().payment.Vid_Oplaty_ComboBox->hasValue());
        QCOMPARE(w().payment.Oplata_Edit->text(), QStringLiteral("1500"));

        // An expense that cannot be stored keeps the return for the next attempt.
        const int expenses = rowCount(QStringLiteral("Expense"));
        // "12a" is no whole number, so the registration is refused with one message, answered Ok.
        w().payment.Order_Edit->setText(QStringLiteral("12a"));
        dialogs_->answer(ui::Button::Ok);
        ui::run_guarded([this] { w().AddBtnClick(); });
        QCOMPARE(dialogs_->calls(Kind::Message).last().text,
                 QStringLiteral("В поле «№ Ордера» должно быть целое число от 1 до 2147483647."));
        // No row was added, and the return mode and payment id remain for the next attempt.
        QCOMPARE(rowCount(QStringLiteral("Expense")), expenses);
        QVERIFY(w().expense.return_mode);
        QCOMPARE(w().expense.return_payment_id, 7);

        // A valid new number; this attempt stores the row.
        w().payment.Order_Edit->setText(QString::number(++orderNo_));
        expectPreview();
        w().AddBtnClick();
        const QVariantMap row = lastRow(QStringLiteral("Expense"), QStringLiteral("id_expense"));
        // The stored expense refers to payment 7 and keeps the last recipient text; afterwards
        // return mode is off and the id is 0.
        QCOMPARE(row.value("id_payment").toInt(), 7);
        QCOMPARE(row.value("dopol").toString(), QStringLiteral("Возврат оплаты Иванову"));
        QVERIFY(!w().expense.return_mode);
        QCOMPARE(w().expense.return_payment_id, 0);
    }

    void expenseYearIsTheCalendarYear() {
        // The server clock is fixed at 15 January 2025, so the expense page must propose the year
        // whose sh_year is 25.
        w().serverClock = [] { return QDateTime(QDate(2025, 1, 15), QTime(10, 0)); };
        w().frame.PageControl1->setCurrentIndex(desk::kExpensePage);
        pick(w().expense.Expense_FacultyComboBox, kCashDesk);
        QCOMPARE(
            w().expense.DBLookupComboBox1->keyValue(),
            fixture_->scalar(QStringLiteral("SELECT id_a_year FROM a_year WHERE sh_year = 25")));
        // Choosing the cash desk also enables the purpose box.
        QVERIFY(w().expense.Expense_CellNaznachenie_ComboBox->isEnabled());
        // The tuition page proposes the academic year that began in the autumn before.
        pick(w().tuition.Faculty_Lookup, 1);
        // On the same date the tuition page proposes sh_year 24.
        QCOMPARE(
            w().tuition.Year_Lookup->keyValue(),
            fixture_->scalar(QStringLiteral("SELECT id_a_year FROM a_year WHERE sh_year = 24")));
    }

    // Colours for the chosen field and for the other fields of each page.
    void radioButtonsPaintTheChosenField_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("other");
        QTest::newRow("income employee") << int(desk::kIncomePage) << 2 << "#9fca9f"
                                         << "#c0dcc0";
        QTest::newRow("expense applicant") << int(desk::kExpensePage) << 4 << "#fbc079"
                                           << "#fcd2a0";
        QTest::newRow("expense free text") << int(desk::kExpensePage) << 3 << "#fbc582"
                                           << "#fcd2a0";
    }

    void radioButtonsPaintTheChosenField() {
        QFETCH(int, page);
        QFETCH(int, tag);
        QFETCH(QString, chosen);
        QFETCH(QString, other);
        // Fields in the same order as the tags, so index tag - 1 is the chosen one.
        const QList<QWidget*> fields =
            page == desk::kIncomePage
                ? QList<QWidget*>{w().income.Student_2_Lookup, w().income.Teacher_Lookup,
                                  w().income.Dopol_edit, w().income.Slushatel_Lookup}
                : QList<QWidget*>{
                      w().expense.Expense_StudentComboBox, w().expense.Expense_TeacherComboBox,
                      w().expense.Expense_DopolEdit, w().expense.Expense_AbiturientComboBox,
                      w().expense.Expense_SlushatelComboBox};
        if (page == desk::kIncomePage) {
            // The click handlers receive the tag as their argument.
            w().Student_RBtnClick(tag);
        } else {
            w().Expense_Student_RBtnClick(tag);
        }
        // Only the chosen field is enabled and carries the chosen colour; every other field
        // carries the other one. The style sheet is printed when a check fails.
        for (int i = 0; i < fields.size(); ++i) {
            const bool isChosen = i == tag - 1;
            QCOMPARE(fields[i]->isEnabled(), isChosen);
            QVERIFY2(fields[i]->styleSheet().contains(isChosen ? chosen : other),
                     qPrintable(fields[i]->styleSheet()));
        }
        // The expense free-text edit keeps its dark blue text.
        QVERIFY(w().expense.Expense_DopolEdit->styleSheet().contains(QStringLiteral("#00007d")) ||
                page == desk::kIncomePage);
    }

    // Builds 13 rows: for each page five emptied fields and one bad amount, plus a missing year
    // for the expense page only.
    void formCheckRefusesAnIncompleteRegistration_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("message");
        const QString incomplete = kFormIncomplete;
        for (const int page : {int(desk::kIncomePage), int(desk::kExpensePage)}) {
            const char* prefix = page == desk::kIncomePage ? "income" : "expense";
            for (const char* field : {"purpose", "kind", "amount", "order", "payer"}) {
                // addRow formats the name, giving rows such as "income without purpose".
                QTest::addRow("%s without %s", prefix, field) << page << field << incomplete;
            }
            QTest::addRow("%s with an amount that is no number", prefix)
                << page << "bad amount"
                << QStringLiteral(
                       "В поле «Оплата» введено «12,5,0» — это не сумма. Введите "
                       "сумму цифрами, например 1500,50.");
        }
        QTest::newRow("expense without year") << int(desk::kExpensePage) << "year" << incomplete;
    }

    void formCheckRefusesAnIncompleteRegistration() {
        QFETCH(int, page);
        QFETCH(QString, emptied);
        QFETCH(QString, message);
        const bool income = page == desk::kIncomePage;
        if (income) {
            // Tag 1 chooses a student, so the "payer" action clears the student list.
            chooseIncomePayer(1);
        } else {
            chooseExpenseRecipient(1);
        }
        fillPaymentGroup();
        // Maps each emptied name to the action that empties that field; the lambdas capture by
        // reference and run only inside this slot.
        const QHash<QString, std::function<void()>> empty{
            {"purpose",
             [&] {
                 (income ? w().income.Usluga_Lookup : w().expense.Expense_CellNaznachenie_ComboBox)
                     ->clear();
             }},
            {"kind", [&] { w().payment.Vid_Oplaty_ComboBox->clear(); }},
            {"amount", [&] { w().payment.Oplata_Edit->clear(); }},
            {"bad amount", [&] { w().payment.Oplata_Edit->setText(QStringLiteral("12,5,0")); }},
            {"order", [&] { w().payment.Order_Edit->clear(); }},
            {"payer",
             [&] {
                 (income ? w().income.Student_2_Lookup : w().expense.Expense_StudentComboBox)
                     ->clear();
             }},
            {"year", [&] { w().expense.DBLookupComboBox1->clear(); }},
        };
        // QHash::value returns an empty std::function for a key that is not in the map, and
        // calling it throws std::bad_function_call, so every data row must use one of these keys.
        empty.value(emptied)();
        const QString table = income ? QStringLiteral("Payment") : QStringLiteral("Expense");
        // Rows counted before the refused registration.
        const int rows = rowCount(table);
        // One Ok answer queued for the single expected message.
        dialogs_->answer(ui::Button::Ok);
        w().AddBtnClick();
        const auto messages = dialogs_->calls(Kind::Message);
        // Exactly one warning with this caption, and the table keeps its row count.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, message);
        QCOMPARE(messages[0].caption, QStringLiteral("Уведомление"));
        QCOMPARE(messages[0].icon, ui::Icon::Warning);
        QCOMPARE(rowCount(table), rows);
    }
};

// Creates the application object and runs every slot of the class, each wrapped in init and
// cleanup.
QTEST_MAIN(TestIncomeExpense)
#include "tst_income_expense.moc"
