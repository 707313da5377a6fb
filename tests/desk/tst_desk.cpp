// The main window on a demo database: the tuition cascade, the payment group, the order numbers,
// the keys, the page changes and the activation rule.

#include "data/session_context.h"
#include "desk/tform1.h"
#include "embedded/procedures.h"
#include "platform/db/procedures.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "platform/ui/db_lookup_list_box.h"
#include "platform/ui/db_text.h"
#include "tests/desk/desk_fixture.h"
#include "tests/support/open_windows.h"

#include <QCheckBox>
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

// What the scripted numbering procedures answer and what they were asked.
struct ScriptedNumbers {
    // The value GetNum returns in its p104 column. Left unset, the procedure returns no row; an
    // empty QVariant stored here gives one row holding NULL.
    std::optional<QVariant> highest;  // GetNum's p104; nullopt: no row
    // Rows GetThreeNums returns when its fourth argument is 0.
    QStringList additional;           // GetThreeNums ..., 0
    // The first four arguments of each GetNum call, in call order, for the tests to inspect.
    QVector<QVariantList> getNumCalls;
    QVector<QVariantList> threeNumsCalls;
    // Makes GetNum throw a DbError after recording the call.
    bool fail = false;
};
// Shared between the procedures registered below and the test slots. registerScriptedNumbers
// resets it, so each test that uses it starts with no calls recorded.
ScriptedNumbers numbers;

// The first `count` arguments of a call, each read with an empty QVariant as its default, so the
// result always has `count` entries.
QVariantList arguments(const db::ProcedureArgs& args, int count) {
    QVariantList values;
    for (int i = 0; i < count; ++i) {
        values.append(args.get(i, {}));
    }
    return values;
}

// Puts scripted versions of the two numbering procedures in place for the current test. cleanup
// calls embedded::registerProcedures again after every test.
void registerScriptedNumbers() {
    numbers = ScriptedNumbers{};
    db::registerProcedure(QStringLiteral("GetNum"),
                          [](db::ProcedureContext&, const db::ProcedureArgs& args) {
                              // Recorded before the failure check, so a test also sees an attempt
                              // that throws.
                              numbers.getNumCalls.append(arguments(args, 4));
                              if (numbers.fail) {
                                  throw db::DbError(QStringLiteral("Could not find GetNum."));
                              }
                              db::ResultSet result;
                              result.columns.append({QStringLiteral("p104"), {}});
                              if (numbers.highest) {
                                  result.rows.append({*numbers.highest});
                              }
                              return result;
                          });
    db::registerProcedure(QStringLiteral("GetThreeNums"),
                          [](db::ProcedureContext&, const db::ProcedureArgs& args) {
                              numbers.threeNumsCalls.append(arguments(args, 4));
                              db::ResultSet result;
                              result.columns.append({QStringLiteral("p104"), {}});
                              // A fourth argument of 0 lists the scripted additional numbers; any
                              // other value gives the two fixed rows 40 and 41.
                              if (args.get(3, {}).toInt() == 0) {
                                  for (const QString& number : numbers.additional) {
                                      result.rows.append({number});
                                  }
                              } else {
                                  result.rows.append({QStringLiteral("40")});
                                  result.rows.append({QStringLiteral("41")});
                              }
                              return result;
                          });
}

// A date argument as the procedure received it (the database layer stores dates as ISO text).
QDate dateOf(const QVariant& argument) {
    // Tries ISO text first. If that is not a valid date-time, it falls back to day.month.year with
    // dots.
    const QDateTime iso = QDateTime::fromString(argument.toString(), Qt::ISODate);
    return iso.isValid() ? iso.date()
                         : QDate::fromString(argument.toString(), QStringLiteral("dd.MM.yyyy"));
}

}  // namespace

// Checks the main window's state after direct picks, key clicks and scripted procedures, on a demo
// database shared by all slots. Each slot gets a fresh window and dialog script.
class TestDesk : public QObject {
    Q_OBJECT

    std::unique_ptr<test::DeskFixture> fixture_;
    std::unique_ptr<test::ScriptedDialogs> dialogs_;
    std::unique_ptr<desk::TForm1> window_;
    int currentYearId_ = 0;  // the academic year running today

    desk::TForm1& w() { return *window_; }

    // The id of the academic year that begins in `startYear`, read from a_year by its u_god
    // column.
    int yearIdOf(int startYear) {
        return fixture_
            ->scalar(QStringLiteral("SELECT id_a_year FROM a_year WHERE u_god = %1").arg(startYear))
            .toInt();
    }

    // Faculty 1, today's year, speciality 1, course 1: the first group and its students.
    void walkToGroup() {
        // Picking course 1 in Rate_ComboBox lets the desk choose the group and list its students.
        pick(w().tuition.Faculty_Lookup, 1);
        pick(w().tuition.Speciality_Lookup, 1);
        pick(w().tuition.Rate_ComboBox, 1);
    }

    void walkToStudent() {
        walkToGroup();
        // Fails before keyAt(0) would be asked of an empty list.
        QVERIFY(w().tuition.Student_Lookup->list().rowCount() > 0);
        w().tuition.Student_Lookup->setKeyValue(w().tuition.Student_Lookup->list().keyAt(0));
    }

    void showActive() {
        w().show();
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
    }

  private Q_SLOTS:
    void initTestCase() {
        fixture_ = std::make_unique<test::DeskFixture>(QStringLiteral("tst_desk.db"));
        const QDate today = QDate::currentDate();
        // The academic year starts on the first of September. On 15 January 2025 the running year
        // is the one begun in 2024; on 10 October 2025 it is the one begun in 2025.
        currentYearId_ = yearIdOf(today.month() >= 9 ? today.year() : today.year() - 1);
    }

    void init() {
        // Registered before each window is opened, so the desk finds its procedures at login.
        embedded::registerProcedures();
        dialogs_ = std::make_unique<test::ScriptedDialogs>();
        window_ = fixture_->openWindow(*dialogs_);
        QVERIFY(w().loggedIn());
        // The data module outlives each window, so its dataset position from an earlier slot is
        // reset here.
        fixture_->dm().ADOT_V_Opl->first();  // no kind chosen yet in this run
    }

    void cleanup() {
        window_.reset();
        test::verifyNoWindowLeft();
        QCOMPARE(dialogs_->pending(), 0);
        dialogs_.reset();
        // Registered again so that the scripted GetNum and GetThreeNums of one test do not reach
        // the next.
        embedded::registerProcedures();
    }

    void creationLeavesOnlyTheFirstListsEnabled() {
        QVERIFY(w().windowTitle().startsWith(QStringLiteral("ZUR 10 V8 [ ")));
        QCOMPARE(w().size(), QSize(697, 688));
        // The window opens on the student sub-page of the tuition page.
        QCOMPARE(w().tuition.PageControl2->currentIndex(), int(desk::kStudentSubPage));
        QVERIFY(w().tuition.Faculty_Lookup->isEnabled());
        // Order_Edit2 and its check box are open from the start, while the rest of the payment
        // group is closed. The loop below lists the closed fields and names any open one in the
        // failure.
        QVERIFY(w().payment.Order_Edit2->isEnabled());
        QVERIFY(w().payment.CheckBox4->isEnabled());
        for (QWidget* closed : std::initializer_list<QWidget*>{
                 w().tuition.Year_Lookup, w().tuition.Uslug_DBLookupComboBox,
                 w().tuition.Speciality_Lookup, w().tuition.Rate_ComboBox,
                 w().tuition.Group_ComboBox, w().tuition.Student_Lookup,
                 w().payment.Vid_Oplaty_ComboBox, w().payment.Oplata_Edit,
                 w().payment.DateTimePicker, w().payment.Order_Edit, w().payment.Osnovanie_RichEdit,
                 w().payment.AddBtn}) {
            QVERIFY2(!closed->isEnabled(), qPrintable(closed->objectName()));
        }
        QCOMPARE(w().payment.DateTimePicker->time(), QTime(14, 40, 11, 734));
    }

    void cascadeReachesAStudentWithPurposeAndKindProposed() {
        walkToStudent();
        // The year proposed after the faculty is the one computed from today's date in
        // initTestCase.
        QCOMPARE(w().tuition.Year_Lookup->keyValue().toInt(), currentYearId_);
        QCOMPARE(w().tuition.selected_speciality_id, 1);
        QVERIFY(w().tuition.Group_ComboBox->hasValue());
        QCOMPARE(w().tuition.Uslug_DBLookupComboBox->keyValue().toInt(),
                 1);  // the faculty's default
        QVERIFY(w().tuition.Uslug_DBLookupComboBox->isEnabled());
        QCOMPARE(w().payment.Vid_Oplaty_ComboBox->keyValue().toInt(),
                 1);  // the first kind of the list
        QVERIFY(w().payment.Oplata_Edit->isEnabled());
        // The date and the order number stay closed until an amount is typed.
        QVERIFY(!w().payment.DateTimePicker->isEnabled());
        QVERIFY(!w().payment.Order_Edit->isEnabled());

        // The payment group opens field by field, and the basis enables the button.
        w().payment.Oplata_Edit->setText(QStringLiteral("100"));
        QVERIFY(w().payment.DateTimePicker->isEnabled());
        QVERIFY(w().payment.Order_Edit->isEnabled());
        // Called directly here; enterInTheDatePickerDrawsAFreshNumber covers the keyboard path
        // that draws it.
        w().draw_order_number();
        QVERIFY(w().payment.Order_Edit->text().toInt() > 0);
        QVERIFY(w().payment.Osnovanie_RichEdit->isEnabled());
        QVERIFY(!w().payment.AddBtn->isEnabled());
        w().payment.Osnovanie_RichEdit->setPlainText(QStringLiteral("Договор"));
        QVERIFY(w().payment.AddBtn->isEnabled());

        // A new faculty clears everything after it, the basis text excepted.
        pick(w().tuition.Faculty_Lookup, 2);
        QVERIFY(!w().tuition.Student_Lookup->hasValue());
        QVERIFY(!w().payment.Vid_Oplaty_ComboBox->hasValue());
        QVERIFY(w().payment.Order_Edit->text().isEmpty());
        QVERIFY(!w().payment.AddBtn->isEnabled());
        QCOMPARE(w().payment.Osnovanie_RichEdit->toPlainText(), QStringLiteral("Договор"));
    }

    void lastChosenKindIsProposed() {
        walkToStudent();
        pick(w().payment.Vid_Oplaty_ComboBox, 3);
        // The kind chosen for the first student, 3, is proposed again for the second student.
        w().tuition.Student_Lookup->setKeyValue(w().tuition.Student_Lookup->list().keyAt(1));
        QCOMPARE(w().payment.Vid_Oplaty_ComboBox->keyValue().toInt(), 3);
    }

    // startYearOffset is the academic year's start year minus the calendar year of the date. 31
    // August still belongs to the year begun the previous September; 1 September begins a new one.
    void defaultYearFollowsTheFirstOfSeptember_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("startYearOffset");  // from the calendar year of the date
        QTest::newRow("31 August") << 8 << 31 << -1;
        QTest::newRow("1 September") << 9 << 1 << 0;
        QTest::newRow("15 January") << 1 << 15 << -1;
    }

    void defaultYearFollowsTheFirstOfSeptember() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, startYearOffset);
        const int year = QDate::currentDate().year();
        // The server clock is replaced by the row's date in the current calendar year. For 31
        // August 2025 the expected year is the one begun in 2024.
        w().serverClock = [&] { return QDateTime(QDate(year, month, day), QTime(10, 0)); };
        pick(w().tuition.Faculty_Lookup, 1);
        QCOMPARE(w().tuition.Year_Lookup->keyValue().toInt(), yearIdOf(year + startYearOffset));
        // The proposed year is also kept as the default for later faculties.
        QCOMPARE(w().tuition.default_year_id.value_or(0), yearIdOf(year + startYearOffset));
    }

    void serverDateComesFromTheServer() {
        pick(w().tuition.Faculty_Lookup, 1);
        // Without a replaced clock, the year comes from the server's date and matches the one
        // computed from the machine's date in initTestCase.
        QCOMPARE(w().tuition.Year_Lookup->keyValue().toInt(), currentYearId_);
    }

    void lastChosenYearIsProposedForTheNextFaculty() {
        int clockReads = 0;
        w().serverClock = [&] {
            ++clockReads;
            return QDateTime::currentDateTime();
        };
        pick(w().tuition.Faculty_Lookup, 1);
        // Two ids below the current year's id, chosen by hand for the first faculty.
        const int earlier = currentYearId_ - 2;
        pick(w().tuition.Year_Lookup, earlier);
        pick(w().tuition.Faculty_Lookup, 2);
        QCOMPARE(w().tuition.Year_Lookup->keyValue().toInt(), earlier);
        // Only the first faculty reads the clock; the second takes the year chosen by hand, and
        // its speciality list opens.
        QCOMPARE(clockReads, 1);
        QVERIFY(w().tuition.Speciality_Lookup->isEnabled());
    }

    void courseChoosesItsFirstGroup_data() {
        QTest::addColumn<bool>("secondGroup");
        QTest::newRow("one group") << false;
        QTest::newRow("two groups: the first by name") << true;
    }

    void courseChoosesItsFirstGroup() {
        QFETCH(bool, secondGroup);
        // The one group of speciality 1, course 1, this year in the demo.
        const int group = fixture_
                              ->scalar(QStringLiteral("SELECT id_group FROM Groups_payment WHERE "
                                                      "id_speciality = 1 AND id_rate = 1 "
                                                      "AND id_a_year = %1")
                                           .arg(currentYearId_))
                              .toInt();
        QVERIFY(group > 0);
        if (secondGroup) {
            // A second group with no students, named АА-1, which the test expects to come first by
            // name.
            fixture_->execute(QStringLiteral(
                "INSERT INTO [group] (id_group, p20, id_faculty) VALUES (9001, 'АА-1', 1)"));
            fixture_->execute(
                QStringLiteral(
                    "INSERT INTO Groups_payment (id_group, id_rate, id_a_year, id_speciality, p20, "
                    "price) VALUES (9001, 1, %1, 1, 'АА-1', 1000)")
                    .arg(currentYearId_));
        }
        walkToGroup();
        // The extra rows are removed right after the walk that listed them, since later slots use
        // the same database.
        if (secondGroup) {
            fixture_->execute(QStringLiteral("DELETE FROM Groups_payment WHERE id_group = 9001"));
            fixture_->execute(QStringLiteral("DELETE FROM [group] WHERE id_group = 9001"));
        }
        QVERIFY(w().tuition.Group_ComboBox->isEnabled());
        QCOMPARE(w().tuition.Group_ComboBox->keyValue().toInt(), secondGroup ? 9001 : group);
        QCOMPARE(w().tuition.Student_Lookup->isEnabled(), true);
        // With the extra group chosen, the student list is open but empty.
        QCOMPARE(w().tuition.Student_Lookup->list().rowCount() > 0, !secondGroup);
    }

    void courseWithoutGroupsLeavesTheGroupListClosed() {
        pick(w().tuition.Faculty_Lookup, 1);
        pick(w().tuition.Speciality_Lookup, 1);
        // The year is changed after the speciality, and the speciality is picked again for that
        // year. Course 5 is then expected to have no group.
        pick(w().tuition.Year_Lookup, yearIdOf(QDate::currentDate().year() - 6));
        pick(w().tuition.Speciality_Lookup, 1);
        pick(w().tuition.Rate_ComboBox, 5);
        QVERIFY(!w().tuition.Group_ComboBox->isEnabled());
        QVERIFY(!w().tuition.Student_Lookup->isEnabled());
    }

    void applicantList_data() {
        QTest::addColumn<int>("faculty");
        QTest::addColumn<int>("speciality");
        QTest::addColumn<bool>("recommendedOnly");
        QTest::addColumn<QStringList>("names");
        // Speciality 3 of faculty 2 lists only the applicant who did not take the documents back,
        // and none of them is recommended. Speciality 1 of faculty 1 has two recommended
        // applicants.
        QTest::newRow("all, documents taken back left out")
            << 2 << 3 << false
            << QStringList{QStringLiteral("Васильев Денис Игоревич - [ А-003 ]")};
        QTest::newRow("recommended only: none") << 2 << 3 << true << QStringList{};
        QTest::newRow("recommended only: both")
            << 1 << 1 << true
            << QStringList{QStringLiteral("Алиев Тимур Русланович - [ А-001 ]"),
                           QStringLiteral("Мамытова Жанара Эмилбековна - [ А-007 ]")};
    }

    void applicantList() {
        QFETCH(int, faculty);
        QFETCH(int, speciality);
        QFETCH(bool, recommendedOnly);
        QFETCH(QStringList, names);
        // The applicant sub-page uses its own speciality and student lists.
        w().tuition.PageControl2->setCurrentIndex(desk::kApplicantSubPage);
        pick(w().tuition.Faculty_Lookup, faculty);
        QVERIFY(w().tuition.Ab_Speciality_Lookup->isEnabled());
        // The filter is set before the speciality, so the list is built with it.
        w().tuition.CheckBox3->setChecked(recommendedOnly);
        pick(w().tuition.Ab_Speciality_Lookup, speciality);
        QStringList shown;
        for (int row = 0; row < w().tuition.Ab_Student_Lookup->list().rowCount(); ++row) {
            shown << w().tuition.Ab_Student_Lookup->list().textAt(row);
        }
        QCOMPARE(shown, names);
        // The student list is enabled only when it has names. Choosing one proposes purpose 1 and
        // opens the amount.
        QCOMPARE(w().tuition.Ab_Student_Lookup->isEnabled(), !names.isEmpty());
        if (!names.isEmpty()) {
            w().tuition.Ab_Student_Lookup->setKeyValue(
                w().tuition.Ab_Student_Lookup->list().keyAt(0));
            QCOMPARE(w().tuition.Uslug_DBLookupComboBox->keyValue().toInt(), 1);
            QVERIFY(w().payment.Oplata_Edit->isEnabled());
        }
    }

    void listenerPage() {
        w().tuition.PageControl2->setCurrentIndex(desk::kListenerSubPage);
        // The listener sub-page closes Edit2 in the top bar.
        QVERIFY(!w().top.Edit2->isEnabled());
        pick(w().tuition.Faculty_Lookup, 1);
        QVERIFY(w().tuition.DBLookupComboBox3->isEnabled());
        // DBText1 shows the chosen listener group's name and is hidden while no group is chosen.
        QVERIFY(w().tuition.DBText1->isHidden());
        pick(w().tuition.DBLookupComboBox3, 1);
        QVERIFY(!w().tuition.DBText1->isHidden());
        QCOMPARE(w().tuition.DBText1->text(), QStringLiteral("АНГ-1"));
        QVERIFY(w().tuition.DBLookupComboBox2->isEnabled());
        QVERIFY(w().tuition.DBLookupComboBox2->list().rowCount() > 0);
        pick(w().tuition.DBLookupComboBox2, w().tuition.DBLookupComboBox2->list().keyAt(0));
        QCOMPARE(w().tuition.Uslug_DBLookupComboBox->keyValue().toInt(), 1);
        QVERIFY(w().payment.Vid_Oplaty_ComboBox->hasValue());
        // Clearing the group hides its name again.
        pick(w().tuition.DBLookupComboBox3, QVariant());
        QVERIFY(w().tuition.DBText1->isHidden());
    }

    // Every key reaches the amount as typed, a point as the decimal comma; the field holds one
    // character more than the longest amount, so that a cut text is never an amount.
    void amountFieldTakesKeysAsTyped() {
        walkToStudent();
        // Keys reach the field as typed: the point becomes a comma, and the letter is kept.
        QTest::keyClicks(w().payment.Oplata_Edit, QStringLiteral("12.5x5"));
        QCOMPARE(w().payment.Oplata_Edit->text(), QStringLiteral("12,5x5"));
        QTest::keyClick(w().payment.Oplata_Edit, Qt::Key_Backspace);
        QCOMPARE(w().payment.Oplata_Edit->text(), QStringLiteral("12,5x"));
        w().payment.Oplata_Edit->clear();
        QTest::keyClicks(w().payment.Oplata_Edit, QStringLiteral("1234567890123456"));
        // Sixteen digits typed, fourteen kept.
        QCOMPARE(w().payment.Oplata_Edit->text(), QStringLiteral("12345678901234"));
    }

    void basisStaysOneParagraph() {
        // Enabled by hand, so the keys are tested without walking the cascade.
        w().payment.Osnovanie_RichEdit->setEnabled(true);
        w().payment.Primechanie_RichEdit->setEnabled(true);
        QTest::keyClicks(w().payment.Osnovanie_RichEdit, QStringLiteral("a"));
        QTest::keyClick(w().payment.Osnovanie_RichEdit, Qt::Key_Return);
        QTest::keyClick(w().payment.Primechanie_RichEdit, Qt::Key_Return);
        // Return adds no line break to either field.
        QCOMPARE(w().payment.Osnovanie_RichEdit->toPlainText(), QStringLiteral("a"));
        QVERIFY(w().payment.Primechanie_RichEdit->toPlainText().isEmpty());
        w().payment.Osnovanie_RichEdit->setPlainText(QString(250, u'я'));
        // A 250-character text is cut to 200.
        QCOMPARE(w().payment.Osnovanie_RichEdit->toPlainText().size(), 200);
    }

    void enterWalksTheCascadeAndThePaymentGroup() {
        showActive();
        walkToStudent();
        w().tuition.Faculty_Lookup->setFocus();
        // Enter on a list moves the focus on to the next field of the cascade.
        QTest::keyClick(w().tuition.Faculty_Lookup, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w().tuition.Year_Lookup);
        w().tuition.Student_Lookup->setFocus();
        QTest::keyClick(w().tuition.Student_Lookup, Qt::Key_Return);
        // Enter on the student moves to the purpose list.
        QCOMPARE(QApplication::focusWidget(), w().tuition.Uslug_DBLookupComboBox);
        w().payment.Vid_Oplaty_ComboBox->setFocus();
        QTest::keyClick(w().payment.Vid_Oplaty_ComboBox, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w().payment.Oplata_Edit);
        QTest::keyClicks(w().payment.Oplata_Edit, QStringLiteral("500"));
        QTest::keyClick(w().payment.Oplata_Edit, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w().payment.DateTimePicker);
        // Ctrl+Enter goes back, from the date to the amount.
        QTest::keyClick(w().payment.DateTimePicker, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), w().payment.Oplata_Edit);
        // A list whose target is closed keeps the focus.
        pick(w().tuition.Faculty_Lookup, 2);
        w().tuition.Year_Lookup->setFocus();
        // The next list is closed by hand, so Enter has nowhere to go.
        w().tuition.Speciality_Lookup->setEnabled(false);
        QTest::keyClick(w().tuition.Year_Lookup, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w().tuition.Year_Lookup);
    }

    void enterInTheDatePickerDrawsAFreshNumber() {
        registerScriptedNumbers();
        // With 41 as the highest number, the next is expected to be 42.
        numbers.highest = 41;
        showActive();
        walkToStudent();
        w().payment.Oplata_Edit->setText(QStringLiteral("100"));
        w().payment.DateTimePicker->setFocus();
        w().payment.Order_Edit->setText(QStringLiteral("777"));
        w().payment.Order_Edit->setFocus();  // leaving with a number shown draws nothing
        QCOMPARE(w().payment.Order_Edit->text(), QStringLiteral("777"));
        QVERIFY(numbers.getNumCalls.isEmpty());
        w().payment.DateTimePicker->setFocus();
        w().payment.DateTimePicker->setDate(QDate(2025, 3, 5));
        // Enter in the date picker draws a number for the chosen date, even though Order_Edit held
        // 777 a moment before.
        QTest::keyClick(w().payment.DateTimePicker, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w().payment.Order_Edit);
        QCOMPARE(w().payment.Order_Edit->text(), QStringLiteral("42"));
        QCOMPARE(numbers.getNumCalls.size(), 1);
        const int user = data::SessionContext::instance().current_user_id;
        const QVariantList sent = numbers.getNumCalls.first();
        QCOMPARE(dateOf(sent.at(0)), QDate(2025, 3, 5));
        // After the date, GetNum receives the session's user, the tuition page's direction 1 and
        // kind 1.
        QCOMPARE(sent.mid(1), (QVariantList{user, 1, 1}));
        // GetThreeNums runs twice, and the second call carries the date that was picked.
        QCOMPARE(numbers.threeNumsCalls.size(), 2);
        QCOMPARE(dateOf(numbers.threeNumsCalls.at(1).first()), QDate(2025, 3, 5));
        // Two rows, as many as the scripted GetThreeNums returns for a non-zero fourth argument;
        // the 0-argument call returns none here.
        QCOMPARE(w().payment.DBLookupListBox1->list().rowCount(), 2);
        QVERIFY(w().payment.Osnovanie_RichEdit->isEnabled());
    }

    void nextNumber_data() {
        QTest::addColumn<QVariant>("highest");
        QTest::addColumn<bool>("row");
        QTest::addColumn<int>("expected");
        // No row and a NULL row both give 1; 41 gives 42.
        QTest::newRow("no row") << QVariant() << false << 1;
        QTest::newRow("null") << QVariant() << true << 1;
        QTest::newRow("41") << QVariant(41) << true << 42;
    }

    void nextNumber() {
        QFETCH(QVariant, highest);
        QFETCH(bool, row);
        QFETCH(int, expected);
        registerScriptedNumbers();
        // With row false, highest stays unset and GetNum returns no row. With row true and an
        // empty QVariant, it returns a row holding NULL.
        if (row) {
            numbers.highest = highest;
        }
        // The statement text goes to the scripted GetNum; only its result decides the number.
        QCOMPARE(w().next_number(QStringLiteral("EXEC GetNum '05.03.2025', 1, 1, 1")), expected);
    }

    void orderNumberDirectionFollowsThePage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("copied");
        // Tuition and income draw with direction 1, expense with 0. Only the tuition page copies
        // the additional number when the box is ticked.
        QTest::newRow("tuition") << int(desk::kTuitionPage) << 1 << true;
        QTest::newRow("income") << int(desk::kIncomePage) << 1 << false;
        QTest::newRow("expense") << int(desk::kExpensePage) << 0 << false;
    }

    void orderNumberDirectionFollowsThePage() {
        QFETCH(int, page);
        QFETCH(int, direction);
        QFETCH(bool, copied);
        registerScriptedNumbers();
        numbers.highest = 7;
        // The 0-argument GetThreeNums lists А-1 and А-2; the last one, А-2, is the one copied.
        numbers.additional = {QStringLiteral("А-1"), QStringLiteral("А-2")};
        w().payment.CheckBox4->setChecked(true);
        w().frame.PageControl1->setCurrentIndex(page);
        // Kind 2, which GetNum receives as its fourth argument.
        w().payment.Vid_Oplaty_ComboBox->setKeyValue(2);
        w().draw_order_number();
        // 7 plus 1.
        QCOMPARE(w().payment.Order_Edit->text(), QStringLiteral("8"));
        QCOMPARE(numbers.getNumCalls.first().at(2).toInt(), direction);
        QCOMPARE(numbers.getNumCalls.first().at(3).toInt(), 2);
        QCOMPARE(numbers.threeNumsCalls.first().at(2).toInt(), direction);
        QCOMPARE(w().payment.Order_Edit2->text(), copied ? QStringLiteral("А-2") : QString());
        // The cursor sits at the end of whatever the field holds, including when it is empty.
        QCOMPARE(w().payment.Order_Edit2->cursorPosition(), w().payment.Order_Edit2->text().size());
        // Clicking the box copies on every page; unticking empties the field.
        w().payment.CheckBox4->click();
        QVERIFY(w().payment.Order_Edit2->text().isEmpty());
        w().payment.CheckBox4->click();
        QCOMPARE(w().payment.Order_Edit2->text(), QStringLiteral("А-2"));
    }

    void paymentKindPickSendsGetNumOnlyWithAKind() {
        registerScriptedNumbers();
        walkToStudent();
        // Picking a kind sends GetNum once, with direction 1 on the tuition page.
        pick(w().payment.Vid_Oplaty_ComboBox, 2);
        QCOMPARE(numbers.getNumCalls.size(), 1);
        QCOMPARE(numbers.getNumCalls.first().at(2).toInt(), 1);
        // Clearing the kind closes the amount, and a draw without a kind sends nothing.
        pick(w().payment.Vid_Oplaty_ComboBox, QVariant());
        QVERIFY(!w().payment.Oplata_Edit->isEnabled());
        w().draw_order_number();
        QCOMPARE(numbers.getNumCalls.size(), 1);
        QVERIFY(w().payment.Order_Edit->text().isEmpty());
    }

    void databaseErrorIsShownAndTheWindowStaysUsable() {
        registerScriptedNumbers();
        walkToStudent();
        numbers.fail = true;
        // Queued before the pick, so the error message raised by the failing GetNum is answered.
        dialogs_->answer(ui::Button::Ok);
        pick(w().payment.Vid_Oplaty_ComboBox, 2);
        const auto shown = dialogs_->calls(Kind::Message);
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first().text.contains(QStringLiteral("Could not find GetNum.")));
        QCOMPARE(shown.first().caption, QStringLiteral("Ошибка"));
        QCOMPARE(shown.first().icon, ui::Icon::Error);
        QVERIFY(w().payment.Oplata_Edit->isEnabled());  // changed before the failing statement
        numbers.fail = false;
        w().payment.Oplata_Edit->setText(QStringLiteral("1"));
        w().draw_order_number();
        // highest was never set, so GetNum returns no row and the number starts at 1.
        QCOMPARE(w().payment.Order_Edit->text(), QStringLiteral("1"));
    }

    void setting34DecidesWhetherTheNumberIsTyped_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("0: read-only")
            << "UPDATE VuzDefaults SET id_field = 0 WHERE id_vuz_defaults = 34" << true;
        QTest::newRow("1: typed")
            << "UPDATE VuzDefaults SET id_field = 1 WHERE id_vuz_defaults = 34" << false;
        // Settings 1 and 2 both leave the number editable; setting 0 and a missing setting make it
        // read-only.
        QTest::newRow("2: as designed")
            << "UPDATE VuzDefaults SET id_field = 2 WHERE id_vuz_defaults = 34" << false;
        QTest::newRow("missing: read-only")
            << "DELETE FROM VuzDefaults WHERE id_vuz_defaults = 34" << true;
    }

    void setting34DecidesWhetherTheNumberIsTyped() {
        QFETCH(QString, setting);
        QFETCH(bool, readOnly);
        // The setting is read when a window is created, so it is changed first and a new window is
        // opened. Assigning window_ destroys the previous window.
        fixture_->execute(setting);
        window_ = fixture_->openWindow(*dialogs_);
        // Row 34 is restored to 1 straight away, even after the deleting row, so later slots see
        // the same setting.
        fixture_->execute(QStringLiteral(
            "INSERT OR REPLACE INTO VuzDefaults (id_vuz_defaults, id_field, n_field, descr) "
            "VALUES (34, 1, NULL, 'Номер ордера можно исправлять')"));
        QCOMPARE(w().payment.Order_Edit->isReadOnly(), readOnly);
        QVERIFY(!w().expense.Label24->isHidden());  // setting 40 of the demo shows the faculty
    }

    void pageChangesKeepThePaymentGroup() {
        walkToStudent();
        pick(w().payment.Vid_Oplaty_ComboBox, 2);
        w().payment.Oplata_Edit->setText(QStringLiteral("250"));
        w().payment.DateTimePicker->setDate(QDate(2025, 2, 3));
        // The expense page renames the button and closes it. The kind, amount and date typed on
        // the tuition page stay.
        w().frame.PageControl1->setCurrentIndex(desk::kExpensePage);
        QCOMPARE(w().payment.AddBtn->text(), QStringLiteral("Произвести возврат"));
        QVERIFY(!w().payment.AddBtn->isEnabled());
        QVERIFY(w().tuition.RadioButton1->isHidden());
        QVERIFY(!w().payment.Primechanie_RichEdit->isHidden());
        // The basis is 44 high on the expense page and 90 on the tuition page.
        QCOMPARE(w().payment.Osnovanie_RichEdit->height(), 44);
        QCOMPARE(w().payment.Vid_Oplaty_ComboBox->keyValue().toInt(), 2);
        QCOMPARE(w().payment.Oplata_Edit->text(), QStringLiteral("250"));
        QCOMPARE(w().payment.DateTimePicker->date(), QDate(2025, 2, 3));
        w().frame.PageControl1->setCurrentIndex(desk::kIncomePage);
        QCOMPARE(w().payment.AddBtn->text(), QStringLiteral("Произвести оплату"));
        QVERIFY(!w().payment.AddBtn->isEnabled());
        w().frame.PageControl1->setCurrentIndex(desk::kTuitionPage);
        // Back on the tuition page, the button opens again because a student is still chosen.
        QVERIFY(w().payment.AddBtn->isEnabled());  // a student is chosen
        QVERIFY(w().payment.Primechanie_RichEdit->isHidden());
        QCOMPARE(w().payment.Osnovanie_RichEdit->height(), 90);
        QVERIFY(!w().tuition.RadioButton1->isHidden());
    }

    void subPagesSwitchTheBarcodeAndTheRefreshButton() {
        w().tuition.PageControl2->setCurrentIndex(desk::kApplicantSubPage);
        // The applicant sub-page shows BitBtn1 and closes Edit2 and CheckBox1 in the top bar; the
        // student sub-page reverses all three.
        QVERIFY(!w().tuition.BitBtn1->isHidden());
        QVERIFY(!w().top.Edit2->isEnabled());
        QVERIFY(!w().top.CheckBox1->isEnabled());
        w().tuition.PageControl2->setCurrentIndex(desk::kStudentSubPage);
        QVERIFY(w().tuition.BitBtn1->isHidden());
        QVERIFY(w().top.Edit2->isEnabled());
        QVERIFY(w().top.CheckBox1->isEnabled());
    }

    void activationRule_data() {
        QTest::addColumn<bool>("modal");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("a window not shown modally") << false << true;
        QTest::newRow("a modal dialog") << true << false;
    }

    void activationRule() {
        QFETCH(bool, modal);
        QFETCH(bool, cleared);
        showActive();
        walkToStudent();
        QVERIFY(w().tuition.Student_Lookup->hasValue());
        {
            // Shown, activated and closed in its own scope, so the other window is destroyed
            // before the main window is activated again.
            QDialog other;
            other.setModal(modal);
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            other.close();
        }
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
        // After a window that was not modal, reactivation clears the student and the kind; after a
        // modal dialog they are kept. The speciality list stays open either way.
        QCOMPARE(!w().tuition.Student_Lookup->hasValue(), cleared);
        QCOMPARE(!w().payment.Vid_Oplaty_ComboBox->hasValue(), cleared);
        QVERIFY(w().tuition.Speciality_Lookup->isEnabled());
    }

    void closingClosesTheConnection() {
        w().close();
        // Closing the window closes the data module's connection.
        QVERIFY(!fixture_->dm().ADOCon.isOpen());
    }
};

// Creates the QApplication and runs every private slot, with init and cleanup around each one.
QTEST_MAIN(TestDesk)
#include "tst_desk.moc"
