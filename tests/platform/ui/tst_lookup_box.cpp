/*
 * Tests the lookup boxes that show a name from a student list and hold its key. A key set by code
 * is shown without a pick. Keys, the wheel and typed letters in a closed box only show a match
 * until Enter, Tab, leaving or the drop-down confirms it. A deferred list opens only when a box
 * needs its rows. Each test gets a fresh, name-ordered student query and data source from init,
 * and box() builds a box over them; FocusWindow gives a box real focus with an edit after it, and
 * cleanup checks that no window is left before releasing the data in reverse order of creation.
 */
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "tests/platform/ui/control_fixture.h"
#include "tests/support/keyboard.h"
#include "tests/support/open_windows.h"
#include "tests/support/scripted_dialogs.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace zur;

namespace {

// A window holding a lookup box and an edit after it in the tab order, shown and active, the
// focus in the box.
struct FocusWindow {
    QWidget window;
    QWidget* box;
    QLineEdit* next;

    // The box goes in first and the edit after it, so the edit follows the box in the tab order;
    // the box belongs to the window only until the destructor.
    explicit FocusWindow(QWidget* lookup) : box(lookup) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        next = new QLineEdit(&window);
        layout->addWidget(next);
        window.show();
        window.activateWindow();
        // QVERIFY returns from the function it stands in, so inside the lambda a failed wait is
        // recorded and the constructor still goes on to enter().
        [&] { QVERIFY(QTest::qWaitForWindowActive(&window)); }();
        enter();
    }
    // The focus comes into the box from the edit, as with Shift+Tab.
    void enter() {
        // The edit takes the focus first, so that the box gets it back with a backtab reason, the
        // way Shift+Tab would bring it.
        next->setFocus(Qt::TabFocusReason);
        box->setFocus(Qt::BacktabFocusReason);
    }
    // The window member is destroyed after this body and deletes its children; detaching the box
    // first keeps it from being deleted twice.
    ~FocusWindow() { box->setParent(nullptr); }  // the test owns the box
};

// The name the list data set stands at.
QString listRecord(const db::DataSet& students) {
    // Shows where the list data set's cursor stands; a pick or a key from code moves it, and a
    // waiting match leaves it.
    return students.value("s_fio").toString();
}

}  // namespace

class TestLookupBox : public QObject {
    Q_OBJECT

    test::UiFixture db_;
    std::unique_ptr<db::DataSet> students_;
    std::unique_ptr<db::DataSource> source_;

    // A fresh, unshown box over the student source, showing s_fio and keyed by id_student; the
    // caller owns it and binds any data source itself.
    template <class Box>
    std::unique_ptr<Box> box(const QString& name) {
        auto result = std::make_unique<Box>();
        result->setObjectName(name);
        result->setListSource(source_.get());
        result->setListField("s_fio");
        result->setKeyField("id_student");
        return result;
    }

  private slots:
    // Ordered by name, the list runs Андреев Антон (5), Иваненко Пётр (2), Иванов Иван (1), Петров
    // Пётр (3), ЯКОВЛЕВ Яков (4); the moves below are traced through this order.
    void init() {
        db_.open();
        students_ = db_.query("SELECT id_student, s_fio FROM student ORDER BY s_fio");
        source_ = std::make_unique<db::DataSource>(students_.get());
    }
    // Windows are checked while the boxes' data still exists; the source goes before the students
    // data set it was made over.
    void cleanup() {
        test::verifyNoWindowLeft();
        source_.reset();
        students_.reset();
        db_.connection.close();
    }

    void keyFromCodeIsNoPick_data() {
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("hasValue");
        QTest::newRow("a student") << QVariant(3) << "Петров Пётр" << true;
        // A key given as text finds the row whose key is the number 4.
        QTest::newRow("key as text") << QVariant("4") << "ЯКОВЛЕВ Яков" << true;
        QTest::newRow("null") << QVariant() << "" << false;
        // An empty text counts as no key, like null, and shows nothing.
        QTest::newRow("empty text") << QVariant("") << "" << false;
    }
    void keyFromCodeIsNoPick() {
        QFETCH(QVariant, key);
        QFETCH(QString, shown);
        QFETCH(bool, hasValue);
        auto lookup = box<ui::DBLookupComboBox>("Faculty_Lookup");
        // picked counts choices made by the user, so setting a key from code must leave it at
        // zero.
        QSignalSpy picks(lookup.get(), &ui::DBLookupComboBox::picked);
        lookup->setKeyValue(key);
        QCOMPARE(lookup->currentText(), shown);
        QCOMPARE(lookup->hasValue(), hasValue);
        QCOMPARE(picks.count(), 0);
        if (hasValue) {  // the list stands at the chosen row, as bound labels expect
            QCOMPARE(students_->value("s_fio").toString(), shown);
        }
    }

    // Keys in the closed box move the shown match only; the pick runs once, on confirmation,
    // and takes the match shown.
    void closedBoxMovesWaitForConfirmation_data() {
        QTest::addColumn<bool>("typed");     // the box with typed search
        QTest::addColumn<QString>("moves");  // the keys: D down, U up, W wheel, else text
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<QString>("shown");
        // From Иваненко Пётр, two steps down pass Иванов Иван and reach Петров Пётр (3); one step
        // up reaches Андреев Антон (5).
        QTest::newRow("down twice, Enter") << false << "DD"
                                           << "Enter" << QVariant(3) << "Петров Пётр";
        QTest::newRow("up, Tab") << false << "U"
                                 << "Tab" << QVariant(5) << "Андреев Антон";
        QTest::newRow("letters, leaving") << false << "пе"
                                          << "leave" << QVariant(3) << "Петров Пётр";
        // One wheel notch down moves like one Down, to Иванов Иван (1).
        QTest::newRow("wheel, drop-down") << false << "W"
                                          << "drop-down" << QVariant(1) << "Иванов Иван";
        QTest::newRow("typed, Enter") << true << "як"
                                      << "Enter" << QVariant(4) << "ЯКОВЛЕВ Яков";
        QTest::newRow("typed, Tab") << true << "Пет"
                                    << "Tab" << QVariant(3) << "Петров Пётр";
        QTest::newRow("down, leaving") << true << "D"
                                       << "leave" << QVariant(1) << "Иванов Иван";
        QTest::newRow("typed, drop-down") << true << "анд"
                                          << "drop-down" << QVariant(5) << "Андреев Антон";
        // No name begins with xyz, so Enter leaves the key null and keeps the typed text.
        QTest::newRow("typed nobody, Enter") << true << "xyz"
                                             << "Enter" << QVariant() << "xyz";
    }
    void closedBoxMovesWaitForConfirmation() {
        QFETCH(bool, typed);
        QFETCH(QString, moves);
        QFETCH(QString, confirm);
        QFETCH(QVariant, key);
        QFETCH(QString, shown);
        // Both kinds are held as DBLookupComboBox, which the typed-search box converts to, so one
        // body runs both.
        std::unique_ptr<ui::DBLookupComboBox> lookup;
        if (typed) {
            lookup = box<ui::DBLookupComboboxEh>("Student_Lookup");
        } else {
            lookup = box<ui::DBLookupComboBox>("DBLookupComboBox2");
        }
        lookup->setKeyValue(2);  // Иваненко Пётр, second in name order
        FocusWindow window(lookup.get());
        QSignalSpy picks(lookup.get(), &ui::DBLookupComboBox::picked);
        if (moves == u"D" || moves == u"DD" || moves == u"U") {
            for (const QChar move : moves) {
                test::press(move == u'D' ? Qt::Key_Down : Qt::Key_Up);
            }
        } else if (moves == u"W") {  // one notch down
            // An angle delta of -120 is one notch toward the user, sent straight to the box.
            QWheelEvent wheel(QPointF(5, 5), lookup->mapToGlobal(QPointF(5, 5)), QPoint(),
                              QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            QApplication::sendEvent(lookup.get(), &wheel);
        } else {
            test::typeText(moves);
        }
        // Before confirmation only the text moves: there is no pick, the match waits, the key is
        // still 2, the list cursor stays at Иваненко Пётр and the focus stays in the box.
        QCOMPARE(lookup->currentText(), shown);
        QCOMPARE(picks.count(), 0);
        QVERIFY(lookup->matchWaits());
        QCOMPARE(lookup->keyValue().toInt(), 2);
        QCOMPARE(listRecord(*students_), "Иваненко Пётр");
        QCOMPARE(QApplication::focusWidget(), lookup.get());

        if (confirm == u"Enter") {
            test::press(Qt::Key_Return);
        } else if (confirm == u"Tab") {
            test::press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), window.next);
        } else if (confirm == u"leave") {
            window.next->setFocus(Qt::MouseFocusReason);
        } else {
            // Opening the drop-down and pressing Enter in its view confirms the row the closed box
            // showed.
            lookup->showPopup();
            QTest::keyClick(lookup->view(), Qt::Key_Return);  // the row shown is the one chosen
        }
        // Each way of confirming gives exactly one pick and ends the wait.
        QCOMPARE(picks.count(), 1);
        QVERIFY(!lookup->matchWaits());
        QCOMPARE(lookup->keyValue(), key);
        QCOMPARE(lookup->currentText(), shown);  // a text that begins no name stays
        if (!key.isNull()) {
            QCOMPARE(listRecord(*students_), shown);
        }
    }

    // A window that handles Enter itself (moving the focus on when a list has a value) sees the
    // match already picked.
    void windowHandlingEnterSeesThePick_data() {
        QTest::addColumn<bool>("typed");
        QTest::newRow("plain") << false;
        QTest::newRow("typed search") << true;
    }
    void windowHandlingEnterSeesThePick() {
        QFETCH(bool, typed);
        std::unique_ptr<ui::DBLookupComboBox> lookup;
        if (typed) {
            lookup = box<ui::DBLookupComboboxEh>("Student_Lookup");
        } else {
            lookup = box<ui::DBLookupComboBox>("Group_ComboBox");
        }
        FocusWindow window(lookup.get());
        // Stands in for a window that takes Enter itself: installed on the box, it sees the key
        // press before the box does, records the key value and swallows the event.
        struct EnterMovesOn : QObject {
            ui::DBLookupComboBox* box;
            QVariant seen;
            bool eventFilter(QObject*, QEvent* event) override {
                auto* key = static_cast<QKeyEvent*>(event);
                // The cast pointer is only read after the type check passes, since || stops at any
                // event that is not a key press.
                if (event->type() != QEvent::KeyPress || key->key() != Qt::Key_Return) {
                    return false;
                }
                seen = box->keyValue();
                return true;
            }
        } windowKeys;
        windowKeys.box = lookup.get();
        lookup->installEventFilter(&windowKeys);
        // Down from no value shows the first row, Андреев Антон, but picks nothing yet.
        test::press(Qt::Key_Down);
        QVERIFY(!lookup->hasValue());
        test::press(Qt::Key_Return);
        // The box never gets this Enter, yet the filter read key 5, so the waiting match was
        // picked before the event reached the filter.
        QCOMPARE(windowKeys.seen.toInt(), 5);  // Андреев Антон, first in name order
        lookup->removeEventFilter(&windowKeys);
    }

    // A match that waits goes when the box is closed or its key set by code, and stays while
    // another window has the focus; none of these is a pick.
    void waitingMatchWithoutConfirmation_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("waits");
        // Disabling drops the match and shows the kept key, Иваненко Пётр (2), again.
        QTest::newRow("box disabled") << "disable" << QVariant(2) << "Иваненко Пётр" << false;
        QTest::newRow("key from code") << "key" << QVariant(4) << "ЯКОВЛЕВ Яков" << false;
        // Closing and reopening the list also drops the match.
        QTest::newRow("list re-read") << "reread" << QVariant(2) << "Иваненко Пётр" << false;
        // Another active window leaves Петров Пётр shown and waiting, with the key still 2.
        QTest::newRow("another window") << "window" << QVariant(2) << "Петров Пётр" << true;
    }
    void waitingMatchWithoutConfirmation() {
        QFETCH(QString, event);
        QFETCH(QVariant, key);
        QFETCH(QString, shown);
        QFETCH(bool, waits);
        auto lookup = box<ui::DBLookupComboboxEh>("Expense_StudentComboBox");
        lookup->setKeyValue(2);
        FocusWindow window(lookup.get());
        QSignalSpy picks(lookup.get(), &ui::DBLookupComboBox::picked);
        // From Иваненко Пётр (2), typing пет shows Петров Пётр as a waiting match.
        test::typeText("пет");
        QVERIFY(lookup->matchWaits());
        if (event == u"disable") {
            lookup->setEnabled(false);
        } else if (event == u"key") {
            lookup->setKeyValue(4);
        } else if (event == u"reread") {
            students_->close();
            students_->open();
        } else {
            // This window is destroyed at the end of the block, once it has taken the activation.
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        QCOMPARE(lookup->matchWaits(), waits);
        QCOMPARE(lookup->keyValue(), key);
        QCOMPARE(lookup->currentText(), shown);
        QCOMPARE(picks.count(), 0);
    }

    void nullValueKeyClearsAsAPick() {
        auto lookup = box<ui::DBLookupComboBox>("Faculty_Lookup");
        // Ctrl+N is made the clearing key; unlike a key set by code, pressing it counts as one
        // pick and leaves no value.
        lookup->setNullValueKey(QKeySequence(Qt::CTRL | Qt::Key_N));
        lookup->setKeyValue(5);
        QSignalSpy picks(lookup.get(), &ui::DBLookupComboBox::picked);
        QTest::keyClick(lookup.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(picks.count(), 1);
        QVERIFY(!lookup->hasValue());
    }

    void dropDownSize() {
        auto lookup = box<ui::DBLookupComboBox>("Speciality_Lookup");
        // The row count reads back as set, and the drop-down width becomes the view's minimum
        // width; count shows all five students.
        lookup->setDropDownRows(24);
        lookup->setDropDownWidth(1000);
        QCOMPARE(lookup->dropDownRows(), 24);
        QCOMPARE(lookup->view()->minimumWidth(), 1000);
        QCOMPARE(lookup->count(), 5);
    }

    void reopenedListKeepsTheKey() {
        auto lookup = box<ui::DBLookupComboBox>("Group_ComboBox");
        // Closing the list blanks the text, but the box keeps key 3 and shows its name again when
        // the list reopens.
        lookup->setKeyValue(3);
        students_->close();
        QCOMPARE(lookup->currentText(), "");
        students_->open();
        QCOMPARE(lookup->currentText(), "Петров Пётр");
    }

    void boundBoxWritesThePickedKey() {
        // This box is bound: it shows the kind of the current payment and writes the picked key
        // into that payment's id_v_opl.
        auto payments = db_.query("SELECT id_payment, id_v_opl FROM Payment ORDER BY id_payment");
        auto kinds = db_.query("SELECT id_v_opl, p105 FROM v_opl ORDER BY id_v_opl");
        db::DataSource paymentSource(payments.get()), kindSource(kinds.get());
        ui::DBLookupComboBox lookup;
        lookup.setObjectName("Vid_Oplaty_ComboBox");
        lookup.setListSource(&kindSource);
        lookup.setListField("p105");
        lookup.setKeyField("id_v_opl");
        lookup.setDataSource(&paymentSource);
        lookup.setDataField("id_v_opl");
        // The first payment's kind shows at once; next() moves to the payment with id 2, and the
        // box follows it.
        QCOMPARE(lookup.currentText(), "Перечисление");
        payments->next();
        QCOMPARE(lookup.currentText(), "Наличные");
        // Keys go straight to the box without a window. Down only shows Перечисление; Enter then
        // puts the payment into editing with key 2, and post writes it.
        QTest::keyClick(&lookup, Qt::Key_Down);
        QVERIFY(!payments->isEditing());  // only shown until confirmed
        QCOMPARE(lookup.currentText(), "Перечисление");
        QTest::keyClick(&lookup, Qt::Key_Return);
        QVERIFY(payments->isEditing());
        QCOMPARE(payments->value("id_v_opl").toInt(), 2);
        QVERIFY(payments->post());
        QCOMPARE(db_.scalar("SELECT id_v_opl FROM Payment WHERE id_payment = 2").toInt(), 2);
    }

    void typedSearch_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("changes");  // change reports on confirmation
        // Иваненко comes before Иванов in name order, so Ива completes to it; иванов, typed in
        // lower case, narrows the match to Иванов Иван.
        QTest::newRow("first of two") << "Ива" << QVariant(2) << "Иваненко Пётр" << 1;
        QTest::newRow("narrowed") << "иванов" << QVariant(1) << "Иванов Иван" << 1;
        QTest::newRow("upper-case list text") << "як" << QVariant(4) << "ЯКОВЛЕВ Яков" << 1;
        // Андреев Антон is already the box's value, so confirming it reports no change.
        QTest::newRow("the name chosen") << "андр" << QVariant(5) << "Андреев Антон" << 0;
        QTest::newRow("no such name") << "xyz" << QVariant() << "xyz" << 1;
    }
    void typedSearch() {
        QFETCH(QString, typed);
        QFETCH(QVariant, key);
        QFETCH(QString, shown);
        QFETCH(int, changes);
        auto lookup = box<ui::DBLookupComboboxEh>("Student_Lookup");
        lookup->setKeyValue(5);  // Андреев Антон
        FocusWindow window(lookup.get());
        QSignalSpy spy(lookup.get(), &ui::DBLookupComboboxEh::changed);
        test::typeText(typed);
        QCOMPARE(lookup->currentText(), shown);
        // The completed tail stays selected after the typed letters: for Ива the selection is
        // ненко Пётр.
        QCOMPARE(lookup->lineEdit()->selectedText(), shown.mid(typed.size()));
        QCOMPARE(spy.count(), 0);
        // Typing changes neither the key nor the change count until Enter.
        QCOMPARE(lookup->keyValue().toInt(), 5);
        test::press(Qt::Key_Return);
        QCOMPARE(lookup->keyValue(), key);
        QCOMPARE(lookup->currentText(), shown);
        QCOMPARE(spy.count(), changes);
    }

    void backspaceDoesNotCompleteAgain() {
        auto lookup = box<ui::DBLookupComboboxEh>("Ab_Student_Lookup");
        FocusWindow window(lookup.get());
        test::typeText("Пет");
        QCOMPARE(lookup->currentText(), "Петров Пётр");
        test::press(Qt::Key_Backspace);  // removes the completed tail
        QCOMPARE(lookup->currentText(), "Пет");
        // Tab then confirms the bare typed text, which is not completed again, so the box ends
        // with no value.
        test::press(Qt::Key_Tab);
        QCOMPARE(lookup->currentText(), "Пет");
        QVERIFY(!lookup->hasValue());
    }

    // A box entered by a click, by Tab or by a step, and a box after a move through the list,
    // search anew with the first key: the name shown is replaced, not typed into.
    void firstKeyStartsANewSearch_data() {
        QTest::addColumn<QString>("entry");
        QTest::newRow("click in the name") << "click";
        QTest::newRow("Tab") << "Tab";
        QTest::newRow("focus set by a step") << "step";
        QTest::newRow("after Down") << "Down";
    }
    void firstKeyStartsANewSearch() {
        QFETCH(QString, entry);
        auto lookup = box<ui::DBLookupComboboxEh>("Student_2_Lookup");
        lookup->setKeyValue(1);  // Иванов Иван
        FocusWindow window(lookup.get());
        // The focus first moves to the edit, so each entry comes into the box from outside.
        window.next->setFocus(Qt::TabFocusReason);
        if (entry == u"click") {
            // A click a quarter of the way in lands inside the name, leaving a caret there and no
            // selection.
            QTest::mouseClick(
                lookup->lineEdit(), Qt::LeftButton, {},
                QPoint(lookup->lineEdit()->width() / 4, lookup->lineEdit()->height() / 2));
            QCOMPARE(QApplication::focusWidget(), lookup.get());
            QVERIFY(!lookup->lineEdit()->hasSelectedText());  // the caret stands in the name
        } else if (entry == u"Tab") {
            test::press(Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (entry == u"step") {
            lookup->setFocus();
        } else {
            // The caret is put inside the name before Down moves from Иванов Иван to Петров Пётр,
            // so the typing that follows must not insert at the caret.
            lookup->setFocus(Qt::MouseFocusReason);
            lookup->lineEdit()->setCursorPosition(3);
            test::press(Qt::Key_Down);
            QCOMPARE(lookup->currentText(), "Петров Пётр");
        }
        QCOMPARE(QApplication::focusWidget(), lookup.get());
        // In every case the first letters replace the shown name: як finds ЯКОВЛЕВ Яков, and Enter
        // gives key 4.
        test::typeText("як");
        QCOMPARE(lookup->currentText(), "ЯКОВЛЕВ Яков");
        test::press(Qt::Key_Return);
        QCOMPARE(lookup->keyValue().toInt(), 4);
    }

    void keyFromCodeRunsTheChangeHandler() {
        auto lookup = box<ui::DBLookupComboboxEh>("Student_Lookup");
        QSignalSpy changes(lookup.get(), &ui::DBLookupComboboxEh::changed);
        QSignalSpy picks(lookup.get(), &ui::DBLookupComboBox::picked);
        // A key from code reports changed, not picked; setting the same key again shows the same
        // text and reports nothing; clear reports a change and leaves no value.
        lookup->setKeyValue(5);
        QCOMPARE(lookup->currentText(), "Андреев Антон");
        QCOMPARE(changes.count(), 1);
        lookup->setKeyValue(5);  // the same text: no change
        QCOMPARE(changes.count(), 1);
        lookup->clear();
        QCOMPARE(changes.count(), 2);
        QVERIFY(!lookup->hasValue());
        QCOMPARE(picks.count(), 0);
    }

    // A list whose opening was deferred stays closed until a box needs its rows, and then
    // shows them all; a box enabled for the cashier reads them ahead, and they come in once
    // the program is idle.
    void deferredListOpensWhenNeeded_data() {
        QTest::addColumn<QString>("need");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("ahead");
        // Enabling does not open the list at once but reads it ahead when idle; clearing or
        // disabling does not open it at all.
        QTest::newRow("box enabled") << "enable" << false << true;
        QTest::newRow("key set by code") << "key" << true << false;
        QTest::newRow("typed search") << "type" << true << false;
        QTest::newRow("arrow key") << "arrow" << true << false;
        QTest::newRow("drop-down") << "popup" << true << false;
        QTest::newRow("box cleared") << "clear" << false << false;
        QTest::newRow("box disabled") << "disable" << false << false;
    }
    void deferredListOpensWhenNeeded() {
        QFETCH(QString, need);
        QFETCH(bool, opened);
        QFETCH(bool, ahead);
        // The list is closed and marked for a deferred opening before the box exists.
        students_->close();
        students_->deferOpen();
        auto lookup = box<ui::DBLookupComboboxEh>("Student_2_Lookup");
        // A disabled box, even when shown, does not open the list.
        lookup->setEnabled(false);
        lookup->show();
        QVERIFY(!students_->isOpen());
        if (need == u"enable") {
            lookup->setEnabled(true);
        } else if (need == u"key") {
            lookup->setKeyValue(3);
            QCOMPARE(lookup->currentText(), "Петров Пётр");
        } else if (need == u"type") {
            // The box's own typeText searches without a window or focus.
            lookup->typeText("як");
            QCOMPARE(lookup->currentText(), "ЯКОВЛЕВ Яков");
        } else if (need == u"arrow") {
            lookup->setEnabled(true);
            // Down from no value opens the list and shows its first row.
            QTest::keyClick(lookup.get(), Qt::Key_Down);
            QCOMPARE(lookup->currentText(), "Андреев Антон");
        } else if (need == u"popup") {
            lookup->showPopup();
            lookup->hidePopup();
        } else if (need == u"clear") {
            lookup->clear();
        }
        QCOMPARE(students_->isOpen(), opened);
        QCOMPARE(students_->isOpenDeferred(), !opened);
        // Until the list opens, the box has no rows.
        QCOMPARE(lookup->list().rowCount(), opened ? 5 : 0);
        if (ahead) {
            // QTRY_VERIFY runs the event loop, so the idle read-ahead can open the list; no key is
            // set, so nothing is shown.
            QTRY_VERIFY(students_->isOpen());
            QCOMPARE(lookup->list().rowCount(), 5);
            QCOMPARE(lookup->currentText(), QString());
        } else {
            // Without a read-ahead, an idle turn of the event loop leaves the list as it was.
            QCoreApplication::processEvents();
            QCOMPARE(students_->isOpen(), opened);
        }
    }

    void failedDeferredOpeningIsShownAndTriedAgain() {
        students_->close();
        // The query names a table that does not exist, so every attempt to open the list fails.
        students_->setSql("SELECT id_student, s_fio FROM nowhere");
        students_->deferOpen();
        auto lookup = box<ui::DBLookupComboBox>("Expense_StudentComboBox");
        lookup->setEnabled(false);
        test::ScriptedDialogs dialogs;
        // The test expects exactly two messages over enabling the box and then setting a key, and
        // answers each with Ok.
        dialogs.answer(ui::Button::Ok).answer(ui::Button::Ok);
        lookup->setEnabled(true);
        lookup->setKeyValue(3);
        const auto shown = dialogs.calls(test::ScriptedDialogs::Kind::Message);
        QCOMPARE(shown.size(), 2);
        // The first message names the missing table and carries the caption Ошибка.
        QVERIFY2(shown[0].text.contains("nowhere"), qPrintable(shown[0].text));
        QCOMPARE(shown[0].caption, "Ошибка");
        // After the failures the box shows nothing, and the list stays deferred, to be tried
        // again.
        QCOMPARE(lookup->currentText(), QString());
        QVERIFY(students_->isOpenDeferred());
    }
};

QTEST_MAIN(TestLookupBox)
#include "tst_lookup_box.moc"
