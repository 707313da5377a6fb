// A hurried cashier types a payer's name into a payer list and confirms it: on every payer list
// of the desk, at every pace, with every way of confirming, the payer chosen is the one typed,
// the focus moves only on the confirmation, no letter lands in another control, and the
// registration that follows stores that payer. Also: a kept basis is replaced by the first key,
// and a typed name that begins no name is not registered on nobody.

#include "desk/tform1.h"
#include "embedded/procedures.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "tests/desk/desk_fixture.h"
#include "tests/support/keyboard.h"
#include "tests/support/open_windows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace zur;
using test::pick;
using test::press;
using test::typeText;

namespace {

// The paces of typing: every key at once, eight keys a second, and eight a second with a
// pause in the middle of the name.
enum Pace { AtOnce, Cashier, WithPause };
constexpr int kCashierPause = 125;
constexpr int kMidNamePause = 700;

// Where a list stands and what the registration that follows stores.
struct PayerList {
    desk::Page page;
    int radio;       // the radio button (tag) that opens the list on the income and expense pages
    QString column;  // the record's column naming the payer
};

QWidget* focused() {
    return QApplication::focusWidget();
}

#define QCOMPARE_FOCUS(control) QCOMPARE(focused(), static_cast<QWidget*>(control))

// The beginning of row `row`'s name that the list's search finds at that row: at least the
// surname, longer while an earlier row begins so too.
QString typedPrefix(const ui::LookupList& list, int row) {
    const QString name = list.textAt(row);
    for (qsizetype length = qMax<qsizetype>(1, name.indexOf(u' ')); length <= name.size();
         ++length) {
        if (list.findPrefix(name.left(length)) == row) {
            return name.left(length);
        }
    }
    return name;
}

// A row whose first letter the search would find at an earlier row (as Осмонова after
// Орлова), so that a pick on the first key would take someone else; the last row otherwise.
int rowTakenLate(const ui::LookupList& list) {
    for (int row = 1; row < list.rowCount(); ++row) {
        if (list.findPrefix(list.textAt(row).left(1)) != row &&
            list.findPrefix(typedPrefix(list, row)) == row) {
            return row;
        }
    }
    return list.rowCount() - 1;
}

}  // namespace

class TestTypedSearch : public QObject {
    Q_OBJECT

    std::unique_ptr<test::DeskFixture> fixture_;
    std::unique_ptr<test::ScriptedDialogs> dialogs_;
    std::unique_ptr<desk::TForm1> window_;
    int orderNo_ = 700;  // each registration takes a number of its own

    desk::TForm1& w() { return *window_; }

    QVariant scalar(const QString& sql) { return fixture_->scalar(sql); }

    // Opens the list named `name` as a cashier reaches it, the focus in it.
    ui::DBLookupComboBox* openList(const QString& name, PayerList& payer) {
        desk::TuitionPage& tuition = w().tuition;
        if (name == u"tuition student") {
            payer = {desk::kTuitionPage, 0, QStringLiteral("id_student")};
            // The group of the reported case, ЮРз-26-1 in its first year.
            const db::ResultSet group = fixture_->query(QStringLiteral(
                "SELECT s.id_faculty, gp.id_speciality, gp.id_rate, gp.id_group FROM "
                "Groups_payment gp JOIN [group] g ON g.id_group = gp.id_group JOIN specialityRR "
                "s ON s.id_speciality = gp.id_speciality WHERE g.p20 = 'ЮРз-26-1' ORDER BY "
                "gp.id_rate LIMIT 1"));
            pick(tuition.Faculty_Lookup, group.rows.value(0).value(0));
            pick(tuition.Speciality_Lookup, group.rows.value(0).value(1));
            pick(tuition.Rate_ComboBox, group.rows.value(0).value(2));
            pick(tuition.Group_ComboBox, group.rows.value(0).value(3));
            return tuition.Student_Lookup;  // the group step has focused it
        }
        if (name == u"tuition applicant") {
            payer = {desk::kTuitionPage, 0, QStringLiteral("id_abiturient")};
            tuition.PageControl2->setCurrentIndex(desk::kApplicantSubPage);
            pick(tuition.Faculty_Lookup, 2);
            pick(tuition.Ab_Speciality_Lookup, 3);  // applicants not enrolled yet
            tuition.Ab_Student_Lookup->setFocus(Qt::TabFocusReason);
            return tuition.Ab_Student_Lookup;
        }
        if (name == u"tuition listener") {
            payer = {desk::kTuitionPage, 0, QStringLiteral("id_slushatel")};
            tuition.PageControl2->setCurrentIndex(desk::kListenerSubPage);
            pick(tuition.Faculty_Lookup, 1);
            pick(tuition.DBLookupComboBox3, 2);
            tuition.DBLookupComboBox2->setFocus(Qt::TabFocusReason);
            return tuition.DBLookupComboBox2;
        }
        const bool income = name.startsWith(u"income");
        const QStringList kinds =
            income ? QStringList{"student", "employee", "", "listener"}
                   : QStringList{"student", "employee", "", "applicant", "listener"};
        const int tag = int(kinds.indexOf(name.section(u' ', 1))) + 1;
        const QStringList columns{"id_student", "id_teacher", "dopol",
                                  income ? "id_slushatel" : "id_abiturient", "id_slushatel"};
        payer = {income ? desk::kIncomePage : desk::kExpensePage, tag, columns[tag - 1]};
        w().frame.PageControl1->setCurrentIndex(payer.page);
        ui::DBLookupComboBox* box = nullptr;
        if (income) {
            pick(w().income.Faculty_2_Lookup, 1);
            QRadioButton* radios[] = {w().income.Student_RBtn, w().income.Teacher_RBtn, nullptr,
                                      w().income.RadioButton4};
            radios[tag - 1]->setChecked(true);
            ui::DBLookupComboBox* lists[] = {w().income.Student_2_Lookup, w().income.Teacher_Lookup,
                                             nullptr, w().income.Slushatel_Lookup};
            box = lists[tag - 1];
        } else {
            pick(w().expense.Expense_FacultyComboBox, 1);
            QRadioButton* radios[] = {
                w().expense.Expense_Student_RBtn, w().expense.Expense_Teacher_RBtn, nullptr,
                w().expense.Expense_Abiturient_RBtn, w().expense.Expense_slushatel_RBtn};
            radios[tag - 1]->setChecked(true);
            ui::DBLookupComboBox* lists[] = {
                w().expense.Expense_StudentComboBox, w().expense.Expense_TeacherComboBox, nullptr,
                w().expense.Expense_AbiturientComboBox, w().expense.Expense_SlushatelComboBox};
            box = lists[tag - 1];
        }
        box->setFocus(Qt::TabFocusReason);
        box->list().needRows();  // the rows the first key finds (the students are read ahead)
        return box;
    }

    // The key the registration stores for the payer of `row`: the listener lists of the income
    // and expense pages are keyed by the shown name and store the listener's id.
    QVariant storedKey(ui::DBLookupComboBox* box, int row) {
        const ui::LookupList& list = box->list();
        if (list.keyField() == u"s_fio") {
            const db::DataSet& listeners = *list.listDataSet();
            return listeners.valueAt(row, listeners.fieldByName("id_student").index());
        }
        return list.keyAt(row);
    }

    // The payment group filled by the program alone and the registration of `payer`.
    void registerPayment(const PayerList& payer) {
        w().payment.Oplata_Edit->setText(QStringLiteral("1"));
        w().payment.Order_Edit->setText(QString::number(++orderNo_));
        w().payment.Osnovanie_RichEdit->setPlainText(QStringLiteral("Договор"));
        const bool passport = payer.page == desk::kExpensePage && payer.radio != 5;
        if (passport) {
            dialogs_->modal([](QDialog&) { return int(QDialog::Accepted); });
        }
        dialogs_->preview();
        QVERIFY(w().payment.AddBtn->isEnabled());
        w().payment.AddBtn->click();
    }

  private Q_SLOTS:
    void initTestCase() {
        fixture_ = std::make_unique<test::DeskFixture>(QStringLiteral("typed.db"));
    }

    void init() {
        embedded::registerProcedures();
        dialogs_ = std::make_unique<test::ScriptedDialogs>();
        window_ = fixture_->openWindow(*dialogs_);
        QVERIFY(w().loggedIn());
        w().show();
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
    }

    void cleanup() {
        window_.reset();
        test::verifyNoWindowLeft();
        QCOMPARE(dialogs_->pending(), 0);
        dialogs_.reset();
    }

    void typedPayerIsRegistered_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("pace");
        QTest::addColumn<QString>("confirm");
        const struct {
            const char* list;
            Pace pace;
            const char* confirm;
        } rows[] = {
            {"tuition student", AtOnce, "Enter"},
            {"tuition student", Cashier, "Enter"},
            {"tuition student", WithPause, "Tab"},
            {"tuition student", Cashier, "drop-down"},
            {"tuition student", Cashier, "leaving"},
            {"tuition applicant", Cashier, "Enter"},
            // A list without an edit searches anew after a pause, as lists do: no pause there.
            {"tuition listener", Cashier, "Enter"},
            {"tuition listener", AtOnce, "Tab"},
            {"income student", Cashier, "Enter"},
            {"income student", WithPause, "leaving"},
            {"income employee", AtOnce, "Tab"},
            {"income listener", Cashier, "drop-down"},
            {"expense student", Cashier, "Tab"},
            {"expense employee", Cashier, "Enter"},
            {"expense applicant", WithPause, "Enter"},
            {"expense listener", AtOnce, "leaving"},
        };
        const char* paces[] = {"at once", "8 keys a second", "with a pause"};
        for (const auto& row : rows) {
            QTest::addRow("%s, %s, %s", row.list, paces[row.pace], row.confirm)
                << QString::fromUtf8(row.list) << int(row.pace) << QString::fromUtf8(row.confirm);
        }
    }

    void typedPayerIsRegistered() {
        QFETCH(QString, list);
        QFETCH(int, pace);
        QFETCH(QString, confirm);
        PayerList payer;
        ui::DBLookupComboBox* box = openList(list, payer);
        QVERIFY(box != nullptr && box->isEnabled());
        QCOMPARE_FOCUS(box);
        const int row = rowTakenLate(box->list());
        QVERIFY(row >= 0);
        const QString typed = typedPrefix(box->list(), row);
        const QVariant kind = w().payment.Vid_Oplaty_ComboBox->keyValue();

        if (pace == WithPause) {
            typeText(typed.left(typed.size() / 2), kCashierPause);
            QTest::qWait(kMidNamePause);
            typeText(typed.mid(typed.size() / 2), kCashierPause);
        } else {
            typeText(typed, pace == Cashier ? kCashierPause : 0);
        }
        // Typing only shows the match: nothing ran, the focus stayed, no letter went elsewhere.
        QCOMPARE(box->currentText(), box->list().textAt(row));
        QVERIFY(!box->hasValue());
        QCOMPARE_FOCUS(box);
        QCOMPARE(w().payment.Vid_Oplaty_ComboBox->keyValue(), kind);

        if (confirm == u"Enter") {
            press(Qt::Key_Return);
            QCOMPARE_FOCUS(w().payment.Vid_Oplaty_ComboBox);  // the payer step or Enter moved on
        } else if (confirm == u"Tab") {
            press(Qt::Key_Tab);
            QVERIFY(focused() != box);
        } else if (confirm == u"drop-down") {
            press(Qt::Key_Down, Qt::AltModifier);
            QVERIFY(box->view()->isVisible());
            QVERIFY(!box->hasValue());
            press(Qt::Key_Return);  // in the list dropped down, at the name shown
        } else {
            QTest::mouseClick(w().payment.Order_Edit2, Qt::LeftButton);
            QVERIFY(focused() != box);
        }
        QCOMPARE(box->keyValue(), box->list().keyAt(row));
        QCOMPARE(box->currentText(), box->list().textAt(row));
        QVERIFY(w().payment.Vid_Oplaty_ComboBox->hasValue());
        QVERIFY(w().payment.Oplata_Edit->isEnabled());
        for (QLineEdit* other :
             {w().payment.Oplata_Edit, w().payment.Order_Edit2, w().tuition.LookupFIOEdit}) {
            QVERIFY2(other->text().isEmpty(), qPrintable(other->objectName()));
        }

        const QVariant expected = storedKey(box, row);
        registerPayment(payer);
        const bool expense = payer.page == desk::kExpensePage;
        const QVariantMap stored =
            expense ? fixture_->lastRow(QStringLiteral("Expense"), QStringLiteral("id_expense"))
                    : fixture_->lastRow(QStringLiteral("Payment"), QStringLiteral("id_payment"));
        QCOMPARE(stored.value("p104").toInt(), orderNo_);
        QCOMPARE(stored.value(payer.column).toLongLong(), expected.toLongLong());
    }

    // The basis kept from the previous payment (and the one a return proposes) is selected when
    // the cashier comes to it, so that the first key replaces it; a click places the caret.
    void keptBasisIsReplaced_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("basis");
        QTest::newRow("Tab") << "Tab"
                             << "Справка";
        QTest::newRow("Enter") << "Enter"
                               << "Справка";
        QTest::newRow("click") << "click"
                               << "Договор 12Справка";
    }
    void keptBasisIsReplaced() {
        QFETCH(QString, entry);
        QFETCH(QString, basis);
        PayerList payer;
        ui::DBLookupComboBox* box = openList(QStringLiteral("income student"), payer);
        box->setKeyValue(box->list().keyAt(0));
        QPlainTextEdit* kept = w().payment.Osnovanie_RichEdit;
        kept->setPlainText(QStringLiteral("Договор 12"));  // from the payment before
        w().payment.Oplata_Edit->setText(QStringLiteral("1"));
        w().payment.Order_Edit->setText(QString::number(++orderNo_));
        w().payment.Order_Edit2->setFocus(Qt::MouseFocusReason);
        if (entry == u"click") {
            QTest::mouseClick(kept->viewport(), Qt::LeftButton, {}, QPoint(kept->width() - 8, 8));
        } else {
            press(entry == u"Tab" ? Qt::Key_Tab : Qt::Key_Return);
        }
        QCOMPARE_FOCUS(kept);
        typeText(QStringLiteral("Справка"));
        QCOMPARE(kept->toPlainText(), basis);
    }

    // A typed name that begins no name picks nobody: the tuition registration refuses it as an
    // empty field instead of storing a payment of nobody.
    void typedNobodyIsNotRegistered() {
        PayerList payer;
        ui::DBLookupComboBox* box = openList(QStringLiteral("tuition student"), payer);
        box->setKeyValue(box->list().keyAt(0));  // a student chosen: the payment group opens
        w().payment.Oplata_Edit->setText(QStringLiteral("1"));
        w().payment.Order_Edit->setText(QString::number(++orderNo_));
        w().payment.Osnovanie_RichEdit->setPlainText(QStringLiteral("Договор"));
        box->setFocus(Qt::TabFocusReason);
        typeText(QStringLiteral("Щщщ"));
        press(Qt::Key_Tab);
        QCOMPARE(box->currentText(), QStringLiteral("Щщщ"));
        QVERIFY(!box->hasValue());
        const int before = scalar(QStringLiteral("SELECT COUNT(*) FROM Payment")).toInt();
        dialogs_->answer(ui::Button::Ok);
        w().AddBtnClick();
        const auto messages = dialogs_->calls(test::ScriptedDialogs::Kind::Message);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, QStringLiteral("вы заполнили не все поля!"));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM Payment")).toInt(), before);
    }
};

QTEST_MAIN(TestTypedSearch)
#include "tst_typed_search.moc"
