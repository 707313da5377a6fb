// "Печать" of the search window: the found receipt or expense printed again from the stored
// record, as zur-print prints it: the split by the second percentage only, the order number's
// own text, the expense's remark after its basis, no document without a current record.

#include "data/dm_smeta.h"
#include "desk/tform1.h"
#include "documents/form_kit.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "tests/search/search_fixture.h"
#include "tests/support/open_windows.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace zur;
using documents::money_text;
using test::SearchFixture;
using Kind = test::ScriptedDialogs::Kind;

namespace {

// The record the previewed cash order prints.
const documents::TOplataRec& recordOf(const report::Printable& printed) {
    // Valid only when the previewed document is a CashOrder: the static_cast does no check of its
    // own, so every preview callback here relies on Print producing a cash order.
    return static_cast<const documents::CashOrder&>(printed).record();
}

}  // namespace

// Each test opens the search window with fresh scripted dialogs, makes one receipt or expense
// current, clicks PrintBtn and inspects the record the preview callback receives. The fixture and
// reprint.db last the whole run, so rows changed by one test stay changed for the next, and each
// test sets an order number of its own.
class TestReprint : public QObject {
    Q_OBJECT

    std::unique_ptr<SearchFixture> fixture_;
    // Rebuilt in init for every test; cleanup requires that each scripted answer was used, so a
    // preview that never happens fails there as well.
    std::unique_ptr<test::ScriptedDialogs> dialogs_;

    search::TForm3& w() { return fixture_->w(); }
    test::DeskFixture& db() { return fixture_->db(); }

    // A student's receipt of the demo, its order number made unique.
    qint64 studentReceipt(const QString& number, const QString& suffix) {
        // Always the lowest id_payment among students' receipts with a purpose, so every caller
        // rewrites the same row. p104 gets the number and p104_1 the suffix, or NULL when the
        // suffix is empty: studentReceipt("345", "345/2") stores 345 and '345/2'.
        const qint64 id = db().scalar(
                                  "SELECT id_payment FROM Payment WHERE id_student IS NOT "
                                  "NULL AND id_uslug IS NOT NULL ORDER BY id_payment LIMIT 1")
                              .toLongLong();
        // The number goes into the statement unquoted, so it must be digits; only the suffix is
        // quoted.
        db().execute(QStringLiteral("UPDATE Payment SET p104 = %1, p104_1 = %2 WHERE "
                                    "id_payment = %3")
                         .arg(number, suffix.isEmpty() ? "NULL" : "'" + suffix + "'")
                         .arg(id));
        return id;
    }
    // Searches the order number `number` and makes the record `id` of the list current.
    void find(const QString& number, bool receipts, qint64 id) {
        // SearchFixture::press on the edit runs the search; the tab is then switched so Print
        // works on the receipts list (TabSheet1) or the expenses list (TabSheet3), and locate
        // moves that list's cursor to `id`. A failed locate fails the test through QVERIFY, which
        // returns from this helper only.
        w().others.LabeledEdit1->setText(number);
        SearchFixture::press(w().others.LabeledEdit1);
        db::DataSet& list = receipts ? *data::dm().ADOQ_Payment : *data::dm().ADOQ_Expense;
        w().lists.PageControl1->setCurrentWidget(receipts ? w().lists.TabSheet1
                                                          : w().lists.TabSheet3);
        QVERIFY(list.locate(receipts ? "id_payment" : "id_expense", id));
    }

  private slots:
    void initTestCase() { fixture_ = std::make_unique<SearchFixture>("reprint.db"); }

    void init() {
        dialogs_ = std::make_unique<test::ScriptedDialogs>();
        fixture_->openWindow(*dialogs_);
    }

    // The window is closed before checking that none is left, and pending() is read before the
    // scripted dialogs are destroyed.
    void cleanup() {
        fixture_->closeWindow();
        test::verifyNoWindowLeft();
        QCOMPARE(dialogs_->pending(), 0);
        dialogs_.reset();
    }

    // The first percentage differs between rows while proc2 stays 10, so equal expected sums show
    // that proc1 plays no part in the split.
    void receiptSplitsByTheSecondPercentOnly_data() {
        QTest::addColumn<double>("percent1");
        QTest::newRow("10/10") << 10.0;
        QTest::newRow("20/10") << 20.0;
    }
    void receiptSplitsByTheSecondPercentOnly() {
        QFETCH(double, percent1);
        const qint64 id = studentReceipt("91345", "");
        // 1000 with proc2 = 10 gives sum1 = 1000 / 1.1 = 909,09 and sum2 = 1000 - 909,09 = 90,91,
        // each right-aligned in ten characters by money_text.
        db().execute(
            QStringLiteral("UPDATE Payment SET p102 = 1000 WHERE id_payment = %1").arg(id));
        db().execute(QStringLiteral("UPDATE uslugi SET proc1 = %1, proc2 = 10 WHERE id_uslug = "
                                    "(SELECT id_uslug FROM Payment WHERE id_payment = %2)")
                         .arg(percent1)
                         .arg(id));
        find("91345", true, id);
        bool shown = false;
        // Set inside the callback, so the check after the click proves the comparisons ran.
        dialogs_->preview([&](const report::Printable& printed) {
            shown = true;
            const documents::TOplataRec& rec = recordOf(printed);
            QCOMPARE(money_text(rec.total_sum), QStringLiteral("   1000,00"));
            QCOMPARE(money_text(rec.sum1), QStringLiteral("    909,09"));
            QCOMPARE(money_text(rec.sum2), QStringLiteral("     90,91"));
            QCOMPARE(rec.order_no, QStringLiteral("91345"));
        });
        QTest::mouseClick(w().panel.PrintBtn, Qt::LeftButton);
        QVERIFY(shown);
    }

    // p104 holds 345 and p104_1 holds '345/2': the search by '345/2' finds the row, and the
    // printed order number is the suffix text, not the bare 345.
    void receiptPrintsTheOrderNumbersOwnText() {
        const qint64 id = studentReceipt("345", "345/2");
        find("345/2", true, id);
        dialogs_->preview([](const report::Printable& printed) {
            QCOMPARE(recordOf(printed).order_no, "345/2");
        });
        QTest::mouseClick(w().panel.PrintBtn, Qt::LeftButton);
        QCOMPARE(dialogs_->calls(Kind::Preview).size(), 1);
    }

    // A purpose the cash desk no longer lists: empty percentages and accounts, never another
    // purpose's.
    void missingPurposePrintsEmptyPurposeFields() {
        const qint64 id = studentReceipt("91346", "");
        // With no uslugi row for 99999, the record's percentages are 0.0 and its accounts and
        // purpose name empty.
        db().execute(
            QStringLiteral("UPDATE Payment SET id_uslug = 99999 WHERE id_payment = %1").arg(id));
        find("91346", true, id);
        dialogs_->preview([](const report::Printable& printed) {
            const documents::TOplataRec& rec = recordOf(printed);
            QCOMPARE(rec.percent1, 0.0);
            QCOMPARE(rec.percent2, 0.0);
            QCOMPARE(rec.account1, QString());
            QCOMPARE(rec.account2, QString());
            QCOMPARE(rec.purpose_name, QString());
        });
        QTest::mouseClick(w().panel.PrintBtn, Qt::LeftButton);
        QCOMPARE(dialogs_->calls(Kind::Preview).size(), 1);
    }

    // The cashier checks the passport line, then the order is shown.
    void expenseWithEmptyNotePrintsItsBasisAndAnEmptyLine() {
        // The first expense by id; the check below makes sure the demo has one before it is
        // rewritten.
        const qint64 id =
            db().scalar("SELECT id_expense FROM Expense ORDER BY id_expense LIMIT 1").toLongLong();
        QVERIFY(id > 0);
        // Order number 91347 with no suffix, a basis and a NULL remark, so the printed basis shows
        // what an empty remark adds.
        db().execute(QStringLiteral("UPDATE Expense SET p104 = 91347, p104_1 = NULL, osnovanie "
                                    "= 'Возврат по заявлению', primech = NULL WHERE "
                                    "id_expense = %1")
                         .arg(id));
        find("91347", false, id);
        // Scripted in call order: the modal is accepted first, then the preview is inspected.
        dialogs_->modal([](QDialog&) { return int(QDialog::Accepted); });
        dialogs_->preview([](const report::Printable& printed) {
            // The basis is followed by '\r' and nothing more: the NULL remark prints as an empty
            // line after it.
            QCOMPARE(recordOf(printed).basis, QStringLiteral("Возврат по заявлению\r"));
        });
        QTest::mouseClick(w().panel.PrintBtn, Qt::LeftButton);
        QCOMPARE(dialogs_->calls(Kind::Preview).size(), 1);
    }

    // An applicant's receipt printed again names the payer as the desk's receipt did: with the
    // code after the name where the applicant has one.
    void applicantReceiptNamesThePayerAsFirstPrinted_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("with a code") << "А-007";
        QTest::newRow("without a code") << "";
    }
    void applicantReceiptNamesThePayerAsFirstPrinted() {
        QFETCH(QString, code);
        constexpr int applicant = 7;
        // Applicant 7's code is set, or set to NULL, before the desk registers the receipt, so the
        // first print and the reprint read the same code.
        db().execute(QStringLiteral("UPDATE Abiturient SET idid = %1 WHERE id_student = %2")
                         .arg(code.isEmpty() ? QStringLiteral("NULL") : "'" + code + "'")
                         .arg(applicant));
        // The name as the ab_fio view gives it; the expected payer is this name alone, or 'name -
        // [ А-007 ]' when the code is set.
        const QString name =
            db().scalar(QStringLiteral("SELECT ab_fio FROM ab_fio WHERE id_student = %1")
                            .arg(applicant))
                .toString();
        desk::TForm1& desk = fixture_->desk();
        // The desk is filled as a cashier would: tuition page, faculty 1, applicant sub-page,
        // speciality 1, applicant 7, payment kind 1, 1050 som.
        desk.frame.PageControl1->setCurrentIndex(desk::kTuitionPage);
        test::pick(desk.tuition.Faculty_Lookup, 1);
        desk.tuition.PageControl2->setCurrentIndex(desk::kApplicantSubPage);
        test::pick(desk.tuition.Ab_Speciality_Lookup, 1);
        desk.tuition.Ab_Student_Lookup->setKeyValue(applicant);
        test::pick(desk.tuition.Uslug_DBLookupComboBox, 4);  // an entry fee
        desk.payment.Vid_Oplaty_ComboBox->setKeyValue(1);
        desk.payment.Oplata_Edit->setText(QStringLiteral("1050"));
        // Each data row uses its own order number, since the database keeps the previous row's
        // receipt.
        desk.payment.Order_Edit->setText(code.isEmpty() ? QStringLiteral("91350")
                                                        : QStringLiteral("91351"));
        desk.payment.Osnovanie_RichEdit->setPlainText(QStringLiteral("Договор"));
        QString first;
        dialogs_->preview(
            [&first](const report::Printable& printed) { first = recordOf(printed).payer_name; });
        desk.AddBtnClick();
        QCOMPARE(first, code.isEmpty() ? name : name + " - [ " + code + " ]");
        const qint64 id = db().lastRow("Payment", "id_payment").value("id_payment").toLongLong();

        w().panel.PageControl2->setCurrentWidget(w().panel.TabSheet4);
        // The applicants' search runs on the first word of the name, and the stored receipt must
        // be among its results.
        w().applicants.Ab_Student_FIO_Edt->setText(name.section(u' ', 0, 0));
        w().applicants.SpeedButton1->click();
        QVERIFY(data::dm().ADOQ_Payment->locate("id_payment", id));
        QString again;
        dialogs_->preview(
            [&again](const report::Printable& printed) { again = recordOf(printed).payer_name; });
        QTest::mouseClick(w().panel.PrintBtn, Qt::LeftButton);
        // The reprint must name the payer exactly as the desk's first print did.
        QCOMPARE(again, first);
    }

    void noCurrentRecordShowsNothing_data() {
        QTest::addColumn<bool>("receipts");
        QTest::newRow("Приход") << true;
        QTest::newRow("Расход") << false;
    }
    void noCurrentRecordShowsNothing() {
        QFETCH(bool, receipts);
        // 999999999 is taken to match no order number, so neither list has a current record and
        // Print must show no preview.
        w().others.LabeledEdit1->setText("999999999");
        SearchFixture::press(w().others.LabeledEdit1);
        w().lists.PageControl1->setCurrentWidget(receipts ? w().lists.TabSheet1
                                                          : w().lists.TabSheet3);
        QTest::mouseClick(w().panel.PrintBtn, Qt::LeftButton);
        QVERIFY(dialogs_->calls(Kind::Preview).isEmpty());
    }
};

QTEST_MAIN(TestReprint)
#include "tst_reprint.moc"
