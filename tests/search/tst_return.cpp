// "Возврат" of the search window: the found payment handed to the desk's expense page (cash desk,
// recipient, refund purpose, what is left of the payment, fresh order number, note, year), the
// refund stored against the payment, no refund beyond the payment, nothing without a record.

#include "data/dm_smeta.h"
#include "desk/name_search.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "platform/ui/guard.h"
#include "tests/search/search_fixture.h"
#include "tests/support/open_windows.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace zur;
using test::SearchFixture;
using Kind = test::ScriptedDialogs::Kind;

// Each test makes a receipt current in the search window, presses a return button and checks the
// desk's expense page or the rows stored in Expense. The fixture and return.db last the whole run,
// so tests start from groupedStudentReceipt, which resets its row and removes that row's refunds.
class TestReturn : public QObject {
    Q_OBJECT

    std::unique_ptr<SearchFixture> fixture_;
    std::unique_ptr<test::ScriptedDialogs> dialogs_;
    // Raised before each use, so every receipt and stored refund gets an order number not yet used
    // in this run: the first call gives 92001.
    int orderNo_ = 92000;

    search::TForm3& w() { return fixture_->w(); }
    desk::TForm1& desk() { return fixture_->desk(); }
    test::DeskFixture& db() { return fixture_->db(); }
    // The search window's receipts list; locate on it makes a payment the current one.
    db::DataSet& receipts() { return *data::dm().ADOQ_Payment; }

    QString text(const QString& statement) { return db().scalar(statement).toString(); }
    // A student's receipt whose group is listed for its course and speciality, 1500 som under an
    // order number of its own, no refund stored against it.
    qint64 groupedStudentReceipt() {
        // The lowest matching id_payment is taken every time, so tests share one row: the UPDATE
        // and DELETE below undo what earlier tests left on it.
        const qint64 id =
            db().scalar(
                    "SELECT p.id_payment FROM Payment p JOIN Groups_payment g ON g.id_group = "
                    "p.id_group AND g.id_rate = p.id_rate AND g.id_speciality = "
                    "p.id_speciality WHERE p.id_student IS NOT NULL AND p.id_a_year IS NOT "
                    "NULL AND p.id_kassa = 1 ORDER BY p.id_payment LIMIT 1")
                .toLongLong();
        db().execute(QStringLiteral("UPDATE Payment SET p102 = 1500, p104 = %1, p104_1 = NULL "
                                    "WHERE id_payment = %2")
                         .arg(++orderNo_)
                         .arg(id));
        // Refunds stored by earlier tests would otherwise lower what is left of the 1500.
        db().execute(QStringLiteral("DELETE FROM Expense WHERE id_payment = %1").arg(id));
        return id;
    }
    // Searches the receipt's order number on "Остальные" and makes it current.
    void find(qint64 id) {
        // The order number is read back from the row, so the search uses exactly what
        // groupedStudentReceipt stored.
        w().others.LabeledEdit1->setText(
            text(QStringLiteral("SELECT p104 FROM Payment WHERE id_payment = %1").arg(id)));
        SearchFixture::press(w().others.LabeledEdit1);
        QVERIFY(receipts().locate("id_payment", id));
    }
    // The stored names of the receipt's course, group and year.
    QString named(qint64 id, const QString& table, const QString& key, const QString& column) {
        // The key column has the same name in both tables: year(id) runs SELECT t.p32 FROM a_year
        // t JOIN Payment p ON p.id_a_year = t.id_a_year for that payment.
        return text(QStringLiteral("SELECT t.%1 FROM %2 t JOIN Payment p ON p.%3 = t.%3 WHERE "
                                   "p.id_payment = %4")
                        .arg(column, table, key)
                        .arg(id));
    }
    QString year(qint64 id) { return named(id, "a_year", "id_a_year", "p32"); }
    QString course(qint64 id) { return named(id, "rate", "id_rate", "p22"); }
    // The expense page set for the refund of `id` as every return sets it.
    void verifyReturnPage(qint64 id, const QString& amount) {
        // The search window hides once the return is handed over; the desk must be on the expense
        // page in return mode for `id`, with faculty 1, the refund purpose Def_Uslug lists for
        // cash desk 1, `amount` as text, today's date, a positive order number and the payment's
        // own year.
        QVERIFY(!w().isVisible());
        QCOMPARE(desk().frame.PageControl1->currentIndex(), int(desk::kExpensePage));
        QVERIFY(desk().expense.return_mode);
        QCOMPARE(desk().expense.return_payment_id, int(id));
        QCOMPARE(desk().expense.Expense_FacultyComboBox->keyValue().toInt(), 1);
        QCOMPARE(desk().expense.Expense_CellNaznachenie_ComboBox->keyValue().toInt(),
                 db().scalar("SELECT f3_2 FROM Def_Uslug WHERE id_kassa = 1").toInt());
        QCOMPARE(desk().payment.Oplata_Edit->text(), amount);
        QCOMPARE(desk().payment.DateTimePicker->date(), QDate::currentDate());
        QVERIFY(desk().payment.Order_Edit->text().toInt() > 0);
        QCOMPARE(
            desk().expense.DBLookupComboBox1->keyValue(),
            db().scalar(
                QStringLiteral("SELECT id_a_year FROM Payment WHERE id_payment = %1").arg(id)));
    }
    // An Expense row against `id` at a fixed date; `annulled` sets Onul, and the number comes from
    // orderNo_ so it never repeats one already used.
    void storeRefund(qint64 id, double amount, bool annulled) {
        db().execute(QStringLiteral("INSERT INTO Expense (id_payment, p102, Onul, id_kassa, p104, "
                                    "p103) VALUES (%1, %2, %3, 1, %4, '2026-01-10 10:00:00')")
                         .arg(id)
                         .arg(amount)
                         .arg(annulled ? 1 : 0)
                         .arg(++orderNo_));
    }

  private slots:
    void initTestCase() { fixture_ = std::make_unique<SearchFixture>("return.db"); }

    void init() {
        dialogs_ = std::make_unique<test::ScriptedDialogs>();
        fixture_->openWindow(*dialogs_);
        // Return mode and the order number are cleared so each test starts from an ordinary
        // expense page.
        desk().expense.leaveReturnMode();
        desk().payment.Order_Edit->clear();
    }

    // The window is closed before checking none is left, and every scripted answer must have been
    // used before the dialogs go.
    void cleanup() {
        fixture_->closeWindow();
        test::verifyNoWindowLeft();
        QCOMPARE(dialogs_->pending(), 0);
        dialogs_.reset();
    }

    // Found by order number, returned, registered: the refund names the payment and the desk
    // leaves return mode.
    void studentPaymentBecomesAStoredRefund() {
        const qint64 id = groupedStudentReceipt();
        find(id);
        QTest::mouseClick(w().others.ReturnBtn, Qt::LeftButton);
        // Nothing is refunded yet, so the whole 1500 is proposed.
        verifyReturnPage(id, "1500");
        QVERIFY(desk().expense.Expense_Student_RBtn->isChecked());
        const QVariant student = db().scalar(
            QStringLiteral("SELECT id_student FROM Payment WHERE id_payment = %1").arg(id));
        QCOMPARE(desk().expense.Expense_StudentComboBox->keyValue(), student);
        QVERIFY(desk().expense.Expense_StudentComboBox->isEnabled());
        // The note reads the course, ' гр.' and the group's p20, then ' за ', the year and ' уч.
        // год.'; all three are looked up from the payment's own keys.
        QCOMPARE(desk().payment.Primechanie_RichEdit->toPlainText(),
                 course(id) + " гр." + named(id, "[group]", "id_group", "p20") + " за " + year(id) +
                     " уч. год.");

        desk().payment.Osnovanie_RichEdit->setPlainText("Заявление о возврате");
        // Scripted in call order: the modal is accepted, then the preview is taken.
        dialogs_->modal([](QDialog&) { return int(QDialog::Accepted); }).preview();
        desk().AddBtnClick();
        const auto rows =
            db().query(QStringLiteral("SELECT p102, id_student FROM Expense WHERE id_payment = %1")
                           .arg(id))
                .rows;
        // One stored refund for the whole 1500 with the payment's student, and return mode is left
        // after registering.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value(0).toDouble(), 1500.0);
        QCOMPARE(rows.first().value(1), student);
        QVERIFY(!desk().expense.return_mode);
    }

    // A return abandoned by "Отменить возврат" or by Esc on the page: return mode left, what the
    // return filled in gone, nothing stored; the cashier's next expense is an ordinary one.
    void abandonedReturnMarksNoExpense_data() {
        QTest::addColumn<bool>("byEsc");
        QTest::newRow("Отменить возврат") << false;
        QTest::newRow("Esc") << true;
    }
    void abandonedReturnMarksNoExpense() {
        QFETCH(bool, byEsc);
        const qint64 id = groupedStudentReceipt();
        find(id);
        // Read now, while the payment is current; the label below shows it as dd.MM.yyyy.
        const QDate day = receipts().value("p103").toDate();
        QTest::mouseClick(w().others.ReturnBtn, Qt::LeftButton);
        verifyReturnPage(id, "1500");
        QVERIFY(!desk().expense.Return_Panel->isHidden());
        // orderNo_ still holds the number groupedStudentReceipt gave this receipt.
        QCOMPARE(desk().expense.Return_Label->text(),
                 QStringLiteral("Возврат оплаты по ордеру № %1 от %2")
                     .arg(orderNo_)
                     .arg(day.toString("dd.MM.yyyy")));
        desk().payment.Osnovanie_RichEdit->setPlainText("Заявление о возврате");
        // Counted before abandoning, so the check below shows that neither way stores an expense.
        const int expenses = db().scalar("SELECT COUNT(*) FROM Expense").toInt();
        if (byEsc) {
            SearchFixture::press(desk().payment.Osnovanie_RichEdit, Qt::Key_Escape);
        } else {
            QTest::mouseClick(desk().expense.CancelReturn_Btn, Qt::LeftButton);
        }
        QVERIFY(!desk().expense.return_mode);
        QCOMPARE(desk().expense.return_payment_id, 0);
        QVERIFY(desk().expense.Return_Panel->isHidden());
        // Every lookup the return filled in (faculty, year, purpose and student) must be left with
        // no value.
        for (ui::DBLookupComboBox* list : std::initializer_list<ui::DBLookupComboBox*>{
                 desk().expense.Expense_FacultyComboBox, desk().expense.DBLookupComboBox1,
                 desk().expense.Expense_CellNaznachenie_ComboBox,
                 desk().expense.Expense_StudentComboBox}) {
            QVERIFY(!list->hasValue());
        }
        QVERIFY(desk().payment.Oplata_Edit->text().isEmpty());
        QVERIFY(desk().payment.Order_Edit->text().isEmpty());
        QVERIFY(desk().payment.Primechanie_RichEdit->toPlainText().isEmpty());
        QVERIFY(desk().payment.Osnovanie_RichEdit->toPlainText().isEmpty());
        QCOMPARE(db().scalar("SELECT COUNT(*) FROM Expense").toInt(), expenses);

        // A staff advance of 5000 registered next.
        test::fillFreeTextRegistration(desk(), false, QString::number(++orderNo_));
        desk().payment.Oplata_Edit->setText("5000");
        dialogs_->preview();  // a typed-in recipient: no passport line is asked for
        desk().AddBtnClick();
        // The advance stands alone: no payment id and no remark left over from the abandoned
        // return.
        const QVariantMap row = db().lastRow("Expense", "id_expense");
        QCOMPARE(row.value("p102").toDouble(), 5000.0);
        QCOMPARE(row.value("dopol").toString(), QStringLiteral("Подотчётное лицо"));
        QVERIFY(row.value("id_payment").isNull());
        QVERIFY(row.value("primech").toString().isEmpty());
    }

    void refundProposesWhatIsLeft_data() {
        QTest::addColumn<QList<double>>("refunds");
        QTest::addColumn<QList<bool>>("annulled");
        QTest::addColumn<QString>("proposed");
        // Only refunds that are not annulled count: 1500 - 500 = 1000; an annulled 1500 leaves
        // 1500; 1500 - 200 - 300.5 = 999.5, shown with a decimal comma as '999,5'.
        QTest::newRow("part refunded") << QList<double>{500} << QList<bool>{false} << "1000";
        QTest::newRow("annulled refund") << QList<double>{1500} << QList<bool>{true} << "1500";
        QTest::newRow("two parts")
            << QList<double>{200, 300.5} << QList<bool>{false, false} << "999,5";
    }
    void refundProposesWhatIsLeft() {
        QFETCH(QList<double>, refunds);
        QFETCH(QList<bool>, annulled);
        QFETCH(QString, proposed);
        const qint64 id = groupedStudentReceipt();
        // refunds and annulled are paired by index, one stored refund per pair.
        for (int i = 0; i < refunds.size(); ++i) {
            storeRefund(id, refunds[i], annulled[i]);
        }
        find(id);
        QTest::mouseClick(w().others.ReturnBtn, Qt::LeftButton);
        verifyReturnPage(id, proposed);
    }

    // A payment refunded in full: a message, the window stays, the desk is not in return mode.
    void secondReturnOfAPaymentIsRefused() {
        const qint64 id = groupedStudentReceipt();
        // 1000 + 500 = 1500 leaves nothing to return, so the button must refuse.
        storeRefund(id, 1000, false);
        storeRefund(id, 500, false);
        find(id);
        // Ok is scripted for the refusal message.
        dialogs_->answer(ui::Button::Ok);
        QTest::mouseClick(w().others.ReturnBtn, Qt::LeftButton);
        QCOMPARE(
            dialogs_->calls(Kind::Message).last().text,
            QStringLiteral("Эта оплата уже возвращена полностью: повторный возврат невозможен."));
        // The search window stays open and the desk is not handed the payment.
        QVERIFY(w().isVisible());
        QVERIFY(!desk().expense.return_mode);
        QCOMPARE(desk().expense.return_payment_id, 0);
    }

    // The cashier types more than is left: the expense is refused and the return stays.
    void typedRefundBeyondWhatIsLeftIsRefused() {
        const qint64 id = groupedStudentReceipt();
        // 1500 - 1000 leaves 500, the amount proposed; the typed 500,01 is one hundredth over it.
        storeRefund(id, 1000, false);
        find(id);
        QTest::mouseClick(w().others.ReturnBtn, Qt::LeftButton);
        verifyReturnPage(id, "500");
        desk().payment.Oplata_Edit->setText("500,01");
        desk().payment.Osnovanie_RichEdit->setPlainText("Заявление о возврате");
        dialogs_->answer(ui::Button::Ok);
        ui::run_guarded([this] { desk().AddBtnClick(); });
        QCOMPARE(
            dialogs_->calls(Kind::Message).last().text,
            QStringLiteral("Сумма возврата больше остатка оплаты: вернуть можно не больше 500."));
        // Still only the refund stored above: the typed one was not written, and the desk stays in
        // return mode for the same payment.
        QCOMPARE(
            db().scalar(
                    QStringLiteral("SELECT COUNT(*) FROM Expense WHERE id_payment = %1").arg(id))
                .toInt(),
            1);
        QVERIFY(desk().expense.return_mode);
        QCOMPARE(desk().expense.return_payment_id, int(id));
    }

    void paymentWithoutAListedGroupNamesCourseAndYear_data() {
        QTest::addColumn<QString>("group");
        // NULL leaves the payment with no group; 987654 is a group id taken to have no
        // Groups_payment row.
        QTest::newRow("no group") << "NULL";
        QTest::newRow("group not listed") << "987654";
    }
    void paymentWithoutAListedGroupNamesCourseAndYear() {
        QFETCH(QString, group);
        const qint64 id = groupedStudentReceipt();
        db().execute(QStringLiteral("UPDATE Payment SET id_group = %1 WHERE id_payment = %2")
                         .arg(group)
                         .arg(id));
        find(id);
        QTest::mouseClick(w().others.ReturnBtn, Qt::LeftButton);
        verifyReturnPage(id, "1500");
        // Without a listed group the ' гр.' part is dropped and only the course and year remain.
        QCOMPARE(desk().payment.Primechanie_RichEdit->toPlainText(),
                 course(id) + " за " + year(id) + " уч. год.");
    }

    void applicantPaymentFromTheApplicantTab() {
        // The first applicant's payment of cash desk 1 with a year and no student id; its refunds
        // are deleted so the full amount is proposed.
        const qint64 id =
            db().scalar(
                    "SELECT id_payment FROM Payment WHERE id_abiturient IS NOT NULL AND "
                    "id_student IS NULL AND id_kassa = 1 AND id_a_year IS NOT NULL ORDER BY "
                    "id_payment LIMIT 1")
                .toLongLong();
        db().execute(QStringLiteral("DELETE FROM Expense WHERE id_payment = %1").arg(id));
        const QVariant applicant = db().scalar(
            QStringLiteral("SELECT id_abiturient FROM Payment WHERE id_payment = %1").arg(id));
        w().panel.PageControl2->setCurrentWidget(w().panel.TabSheet4);
        // The applicants' tab searches by the text typed: here the applicant's p1 from Abiturient,
        // whose id_student is the payment's id_abiturient.
        w().applicants.Ab_Student_FIO_Edt->setText(
            text(QStringLiteral("SELECT p1 FROM Abiturient WHERE id_student = %1")
                     .arg(applicant.toLongLong())));
        w().applicants.SpeedButton1->click();
        QVERIFY(receipts().locate("id_payment", id));
        // The expected amount is formatted by the desk's own amount_field_text, so it matches
        // whatever p102 holds.
        const QString amount = desk::amount_field_text(receipts().value("p102").toDouble());
        // SpeedButton2 is the applicants' tab's way to start the return.
        QTest::mouseClick(w().applicants.SpeedButton2, Qt::LeftButton);
        verifyReturnPage(id, amount);
        QVERIFY(desk().expense.Expense_Abiturient_RBtn->isChecked());
        QCOMPARE(desk().expense.Expense_AbiturientComboBox->keyValue(), applicant);
        // An applicant's note names the first course and the payment's year: 'На 1 курс за <year>
        // уч. год.'.
        QCOMPARE(desk().payment.Primechanie_RichEdit->toPlainText(),
                 "На 1 курс за " + year(id) + " уч. год.");
    }

    void returnIsDisabledOnTheExpensesList() {
        // On the expenses list the Return button of 'Остальные' is disabled while the applicants'
        // one stays enabled; switching back to receipts enables it again.
        w().lists.PageControl1->setCurrentWidget(w().lists.TabSheet3);
        QVERIFY(!w().others.ReturnBtn->isEnabled());
        QVERIFY(w().applicants.SpeedButton2->isEnabled());
        w().lists.PageControl1->setCurrentWidget(w().lists.TabSheet1);
        QVERIFY(w().others.ReturnBtn->isEnabled());
    }

    void noCurrentPaymentDoesNothing() {
        // 999999999 is taken to match no order number, so there is no current payment: the window
        // stays, there is no return mode and no dialog of any kind.
        w().others.LabeledEdit1->setText("999999999");
        SearchFixture::press(w().others.LabeledEdit1);
        QTest::mouseClick(w().others.ReturnBtn, Qt::LeftButton);
        QVERIFY(w().isVisible());
        QVERIFY(!desk().expense.return_mode);
        QVERIFY(dialogs_->calls().isEmpty());
    }
};

QTEST_MAIN(TestReturn)
#include "tst_return.moc"
