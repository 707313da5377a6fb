// Correction and deletion of found records and their audit rows in ZUR_LOG: changed fields in
// field order, no row for an edit without change or for the stamps, NULL and cleared values,
// a deletion, the terminal payment guard and rule, order number corrections, a refused log
// statement and a refused post.

#include "data/dm_smeta.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid_eh.h"
#include "session/workstation.h"
#include "tests/search/search_fixture.h"
#include "tests/support/expense_row.h"
#include "tests/support/keyboard.h"
#include "tests/support/open_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zur;
using test::SearchFixture;
using ui::Button;
using Kind = test::ScriptedDialogs::Kind;

// All tests share one demo database for the whole case. init gives each test fresh scripted
// dialogs and a fresh search window, and empties ZUR_LOG, so logged() sees only the rows that test
// writes. cleanup checks that no window is left open and that every queued answer was consumed.
class TestCorrection : public QObject {
    Q_OBJECT

    std::unique_ptr<SearchFixture> fixture_;
    // Answers are queued before the action that shows a box. A queued answer that the code never
    // asks for leaves pending() above zero and fails cleanup.
    std::unique_ptr<test::ScriptedDialogs> dialogs_;

    search::TForm3& w() { return fixture_->w(); }
    db::DataSet& receipts() { return *data::dm().ADOQ_Payment; }

    // The receipts of the order number `number`, the one with key `id` current.
    void find(qint64 id) {
        // The search field matches p104_1 when it holds text and otherwise p104 as text. For
        // example, a receipt with p104 = 93500 and an empty p104_1 is found by typing 93500.
        const QString number =
            fixture_->db()
                .scalar(QStringLiteral("SELECT CASE WHEN p104_1 IS NULL OR p104_1 = '' THEN "
                                       "CAST(p104 AS NVARCHAR(20)) ELSE p104_1 END FROM Payment "
                                       "WHERE id_payment = %1")
                            .arg(id))
                .toString();
        w().others.LabeledEdit1->setText(number);
        SearchFixture::press(w().others.LabeledEdit1);
        // locate makes this receipt current among all receipts of that number, and the test fails
        // if it is not among them.
        QVERIFY(receipts().locate("id_payment", id));
    }
    // Edit of the current receipt; the data module's question is answered Yes.
    void edit() {
        // Yes answers the data module's question and Ok answers the notice that follows a Yes, as
        // correctionKeysLandInTheField shows for "Сохранено!".
        dialogs_->answer(Button::Yes).answer(Button::Ok);
        QVERIFY(receipts().edit());
        // The save button is enabled only once the window has seen the data set enter editing.
        QVERIFY(w().panel.SavBtn->isEnabled());
    }
    QVariant stored(qint64 id, const QString& column) {
        return fixture_->db().scalar(
            QStringLiteral("SELECT %1 FROM Payment WHERE id_payment = %2").arg(column).arg(id));
    }
    // Each ZUR_LOG row is joined as "table | row_id | descr | ZUR_User | comp" in insertion order,
    // the same form that logRow builds.
    QStringList logged() {
        QStringList rows;
        for (const auto& row :
             fixture_->db()
                 .query("SELECT [table], row_id, descr, ZUR_User, comp FROM ZUR_LOG ORDER BY "
                        "id_ZUR_LOG")
                 .rows) {
            QStringList values;
            for (const QVariant& value : row) {
                values.append(value.toString());
            }
            rows.append(values.join(" | "));
        }
        return rows;
    }
    QString logRow(qint64 id, const QString& descr) {
        // comp is the computer name and the local IP address joined by one backslash; the doubled
        // backslash in the literal yields a single one.
        return QStringLiteral("Payment | %1 | %2 | kassir | %3\\%4")
            .arg(id)
            .arg(descr, session::computer_name(), session::local_ip_address());
    }
    // A student's receipt of the payment kind `kind`.
    qint64 receiptOfKind(int kind) {
        // Only receipts tied to a student qualify, and the lowest key keeps the choice repeatable.
        // If no receipt matches, the null scalar gives 0.
        return fixture_->db()
            .scalar(QStringLiteral("SELECT id_payment FROM Payment WHERE id_v_opl = %1 AND "
                                   "id_student IS NOT NULL ORDER BY id_payment LIMIT 1")
                        .arg(kind))
            .toLongLong();
    }

  private slots:
    // The tests change and delete rows in this shared file, so each picks its records by query and
    // not by fixed keys.
    void initTestCase() { fixture_ = std::make_unique<SearchFixture>("correction.db"); }

    void init() {
        dialogs_ = std::make_unique<test::ScriptedDialogs>();
        fixture_->openWindow(*dialogs_);
        // The log is emptied after the window is open, so each test's log checks start from an
        // empty table.
        fixture_->db().execute("DELETE FROM ZUR_LOG");
    }

    void cleanup() {
        fixture_->closeWindow();
        test::verifyNoWindowLeft();
        QCOMPARE(dialogs_->pending(), 0);
        dialogs_.reset();
    }

    void threeChangedFieldsLogThreeRowsInFieldOrder() {
        const qint64 id = receiptOfKind(1);
        find(id);
        // The old values are read before editing because the log rows quote them; an empty basis
        // is quoted as NULL.
        const QString oldAmount = stored(id, "p102").toString();
        const QString oldBasis = stored(id, "osnovanie").toString();
        edit();
        // Assigned out of field order; logged in field order.
        receipts().fieldByName("osnovanie").setValue("Заявление O'Neil");
        receipts().fieldByName("num_prikaz").setValue("П-7");
        receipts().fieldByName("p102").setValue(2000);
        w().panel.SavBtn->click();
        // The button turns disabled again only when the post has ended editing.
        QVERIFY(!w().panel.SavBtn->isEnabled());
        QCOMPARE(stored(id, "p102").toDouble(), 2000.0);
        // The stamp column takes the logged-in user's name.
        QCOMPARE(stored(id, "ZUR_USER").toString(), "kassir");
        QCOMPARE(logged(),
                 (QStringList{
                     logRow(id, QStringLiteral("Поле \"p102\" изменило значение \"%1\" на "
                                               "\"2000\".")
                                    .arg(oldAmount)),
                     logRow(id, "Поле \"num_prikaz\" изменило значение \"NULL\" на \"П-7\"."),
                     logRow(id, QStringLiteral("Поле \"osnovanie\" изменило значение \"%1\" на "
                                               "\"Заявление O'Neil\".")
                                    .arg(oldBasis.isEmpty() ? "NULL" : oldBasis)),
                 }));
        // The change log's hook holds no data set once the post is done, so the next post starts
        // unlinked.
        QCOMPARE(w().changeLog().hook().DataSet, nullptr);

        // An edit without change stores the stamps and logs nothing; a cleared text is NULL.
        fixture_->db().execute("DELETE FROM ZUR_LOG");
        edit();
        w().panel.SavBtn->click();
        QVERIFY(logged().isEmpty());
        edit();
        // An empty string is logged as a change to NULL, the same form used for a value that was
        // never set.
        receipts().fieldByName("num_prikaz").setValue("");
        w().panel.SavBtn->click();
        QCOMPARE(logged(), QStringList{logRow(id,
                                              "Поле \"num_prikaz\" изменило значение \"П-7\" на "
                                              "\"NULL\".")});
    }

    // A correction typed into the payment panel: the key that starts the edit asks the data
    // module's question first (its box takes the focus), and that key and every key after the
    // answer land in the field.
    void correctionKeysLandInTheField_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("after");  // typed after the answer
        QTest::addColumn<QString>("amount");
        // Each row ends with End, Backspace, then after. From 5000 this gives 500, and with "1"
        // typed after it gives 5001, whichever answer is given.
        QTest::newRow("Yes, a digit after") << int(Button::Yes) << "1"
                                            << "5001";
        QTest::newRow("No, a digit after") << int(Button::No) << "1"
                                           << "5001";
        QTest::newRow("Yes, nothing after") << int(Button::Yes) << ""
                                            << "500";
        QTest::newRow("No, nothing after") << int(Button::No) << ""
                                           << "500";
    }
    void correctionKeysLandInTheField() {
        QFETCH(int, answer);
        QFETCH(QString, after);
        QFETCH(QString, amount);
        const qint64 id = receiptOfKind(1);
        // p102 is set to 5000 so the field's text is known before any key is pressed.
        fixture_->db().execute(
            QStringLiteral("UPDATE Payment SET p102 = 5000 WHERE id_payment = %1").arg(id));
        find(id);
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
        // The field takes the focus as it would from a click.
        w().paymentPanel.Oplata_Edit->setFocus(Qt::MouseFocusReason);
        QCOMPARE(w().paymentPanel.Oplata_Edit->text(), "5000");
        // The message boxes are shown as real windows so they take the focus, as the overview of
        // this test requires.
        dialogs_->showMessageWindows().answer(Button(answer));
        if (Button(answer) == Button::Yes) {
            dialogs_->answer(Button::Ok);  // "Сохранено!"
        }
        // End only moves the cursor. Backspace is the first key that changes the text, so it is
        // the key that raises the question.
        test::press(Qt::Key_End);
        test::press(Qt::Key_Backspace);
        test::typeText(after);
        QCOMPARE(w().paymentPanel.Oplata_Edit->text(), amount);
        QCOMPARE(QApplication::focusWidget(), w().paymentPanel.Oplata_Edit);
        const auto asked = dialogs_->calls(Kind::Message);
        // Yes adds the saved notice after the question, giving two messages; No leaves only the
        // question.
        QCOMPARE(asked.size(), Button(answer) == Button::Yes ? 2 : 1);
        QCOMPARE(asked[0].text, "Были сделаны изменения...\rХотите их сохранить?");
        // The last click saves whatever the field holds, so every row ends with its amount stored.
        QTest::mouseClick(w().panel.SavBtn, Qt::LeftButton);
        QCOMPARE(stored(id, "p102").toDouble(), amount.toDouble());
    }

    // A row the expenses grid appends (the down arrow on its last row) is stored only when it
    // is complete: "Применить" names what is missing and stores nothing; completed, the row is
    // stored as an expense of the cashier's cash desk.
    void appendedExpenseIsStoredOnlyWhenComplete() {
        // An expense of cash desk 1 with no abiturient is given order number 93500 and an empty
        // p104_1. The search for 93500 must then find exactly this row, as the count check below
        // requires.
        const qint64 id = fixture_->db()
                              .scalar(
                                  "SELECT id_expense FROM Expense WHERE id_kassa = 1 AND "
                                  "id_abiturient IS NULL ORDER BY id_expense LIMIT 1")
                              .toLongLong();
        fixture_->db().execute(
            QStringLiteral("UPDATE Expense SET p104 = 93500, p104_1 = NULL WHERE id_expense = %1")
                .arg(id));
        w().others.LabeledEdit1->setText("93500");
        SearchFixture::press(w().others.LabeledEdit1);
        // The expenses tab is shown so that its grid can take the focus.
        w().lists.PageControl1->setCurrentWidget(w().lists.TabSheet3);
        db::DataSet& expenses = *data::dm().ADOQ_Expense;
        QCOMPARE(expenses.recordCount(), 1);
        const auto count = [this] {
            return fixture_->db().scalar("SELECT COUNT(*) FROM Expense").toInt();
        };
        const int before = count();
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
        w().lists.DBGridEh3->setFocus();
        // Down on the grid's only row appends a row and puts the list into Insert state.
        test::press(Qt::Key_Down);
        QCOMPARE(expenses.state(), db::DataSetState::Insert);
        QVERIFY(w().panel.SavBtn->isEnabled());

        // Queues Ok for the refusal notice, clicks save, and returns the text of the newest
        // message; each call adds one message.
        const auto apply = [this] {
            dialogs_->answer(Button::Ok);
            QTest::mouseClick(w().panel.SavBtn, Qt::LeftButton);
            return dialogs_->calls(Kind::Message).last().text;
        };
        // All seven missing fields are named, in this order, while nothing is filled.
        QCOMPARE(apply(), QStringLiteral("Новая строка расхода не сохранена: не заполнены поля "
                                         "«Получатель», «Услуга», «№ Ордера», «Вид оплаты», "
                                         "«Сумма», «Дата», «Уч. год»."));
        // Nothing is inserted, and the row stays in Insert so it can still be completed.
        QCOMPARE(count(), before);
        QCOMPARE(expenses.state(), db::DataSetState::Insert);

        // The recipient in the payer panel, the rest in the row's cells; the amount forgotten.
        w().expensePayers.CheckBox11->click();
        // The name typed here is stored in dopol, as checked below.
        w().expensePayers.DBEdit1->setFocus();
        test::typeText(QStringLiteral("Подотчётное лицо"));
        test::press(Qt::Key_Return);
        // Every required field except p102 is set directly on the data set. p104 93501 differs
        // from the searched 93500.
        for (const auto& [field, value] : std::initializer_list<std::pair<const char*, QVariant>>{
                 {"id_uslug", 2},
                 {"p104", 93501},
                 {"id_v_opl", 1},
                 {"p103", QDate::currentDate().startOfDay()},
                 {"id_a_year", 7}}) {
            expenses.fieldByName(QString::fromLatin1(field)).setValue(value);
        }
        QCOMPARE(apply(), QStringLiteral("Новая строка расхода не сохранена: не заполнено поле "
                                         "«Сумма»."));
        QCOMPARE(count(), before);

        // With p102 set, the click stores the row without a notice, so no answer is queued.
        expenses.fieldByName("p102").setValue(700);
        QTest::mouseClick(w().panel.SavBtn, Qt::LeftButton);
        QCOMPARE(count(), before + 1);
        // The newest Expense row by key is the one just stored. It carries cash desk 1, onul 0,
        // the user stamp and no id_payment.
        const QVariantMap row = fixture_->db().lastRow("Expense", "id_expense");
        QCOMPARE(row.value("p104").toInt(), 93501);
        QCOMPARE(row.value("p102").toDouble(), 700.0);
        QCOMPARE(row.value("dopol").toString(), QStringLiteral("Подотчётное лицо"));
        QCOMPARE(row.value("id_kassa").toInt(), 1);
        QCOMPARE(row.value("onul").toInt(), 0);
        QCOMPARE(row.value("zur_user").toString(), QStringLiteral("kassir"));
        QVERIFY(row.value("id_payment").isNull());
    }

    void deletionWritesOneRowListingEveryField() {
        const qint64 id = receiptOfKind(1);
        find(id);
        // recNo is one-based and valueAt takes a zero-based row. With recNo 3 of 5, valueAt(3, 0)
        // reads the fourth record, which must be current after the deletion. When the current
        // record is last, next stays invalid and that check is skipped.
        const int row = receipts().recNo();
        const int count = receipts().recordCount();
        const QVariant next = row < count ? receipts().valueAt(row, 0) : QVariant();
        dialogs_->answer(Button::Yes);
        // Ctrl+Delete on the receipts grid asks for confirmation, and the queued Yes confirms it.
        SearchFixture::press(w().lists.DBGridEh1, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(dialogs_->calls(Kind::Message).last().text,
                 "Вы действительно хотите удалить даную запись?");
        QCOMPARE(dialogs_->calls(Kind::Message).last().caption, "Удаление записи");
        QVERIFY(stored(id, "id_payment").isNull());
        const QStringList rows = logged();
        QCOMPARE(rows.size(), 1);
        // Only the start of the description is compared, because the values listed after
        // id_abiturient depend on the record. section cuts logRow at " | kassir", leaving "Payment
        // | id | " followed by the text prefix.
        QVERIFY2(
            rows[0].startsWith(logRow(id, QStringLiteral("Запись с уникальным номером - "
                                                         "'%1' была удалена - (id_payment[%1], "
                                                         "id_abiturient[NULL], ")
                                              .arg(id))
                                   .section(" | kassir", 0, 0)),
            qPrintable(rows[0]));
        // The amount appears quoted in brackets, and the field list ends with id_group_slushatel,
        // which is NULL here.
        QVERIFY(rows[0].contains("p102['"));
        QVERIFY(rows[0].contains(", id_group_slushatel[NULL])."));
        QCOMPARE(receipts().recordCount(), count - 1);
        if (next.isValid()) {
            QCOMPARE(receipts().valueAt(receipts().recNo() - 1, 0), next);
        }
    }

    void deleteKeysOtherThanCtrlDeleteDoNothing_data() {
        QTest::addColumn<int>("modifiers");
        // Neither key asks anything, so no answer is queued, and pending() at cleanup would catch
        // an unexpected box.
        QTest::newRow("Delete") << int(Qt::NoModifier);
        QTest::newRow("Ctrl+Shift+Delete") << int(Qt::ControlModifier | Qt::ShiftModifier);
    }
    void deleteKeysOtherThanCtrlDeleteDoNothing() {
        QFETCH(int, modifiers);
        const qint64 id = receiptOfKind(2);
        find(id);
        SearchFixture::press(w().lists.DBGridEh1, Qt::Key_Delete, Qt::KeyboardModifiers(modifiers));
        QVERIFY(!stored(id, "id_payment").isNull());
        QVERIFY(logged().isEmpty());
    }

    void terminalPaymentGuard() {
        const qint64 id = receiptOfKind(5);
        find(id);
        const int row = receipts().recNo();
        // Ctrl pressed before Delete is a key of its own: three keys, three notices.
        dialogs_->answer(Button::Ok).answer(Button::Ok).answer(Button::Ok);
        // A Down on the expenses grid comes first and counts as one of the three keys.
        SearchFixture::press(w().lists.DBGridEh3, Qt::Key_Down);
        SearchFixture::press(w().lists.DBGridEh1, Qt::Key_Delete, Qt::ControlModifier);
        // Every notice must be the same refusal. The loop checks however many were raised, while
        // pending() at cleanup confirms that all three answers were used.
        for (const auto& call : dialogs_->calls(Kind::Message)) {
            QCOMPARE(call.text, "Нельзя удалить оплату по терминалу.");
            QCOMPARE(call.caption, "Уведомление!!!");
            QCOMPARE(call.icon, ui::Icon::Information);
        }
        // The current record does not move and the receipt stays stored.
        QCOMPARE(receipts().recNo(), row);
        QVERIFY(!stored(id, "id_payment").isNull());
    }

    void cashierWithoutTerminalRightsCannotSetKind5() {
        const qint64 id = receiptOfKind(2);
        find(id);
        edit();
        // A new kind and a new amount are set in one edit. The post shows a notice, stores the
        // amount and keeps kind 2.
        receipts().fieldByName("id_v_opl").setValue(5);
        receipts().fieldByName("p102").setValue(777);
        dialogs_->answer(Button::Ok);
        w().panel.SavBtn->click();
        QCOMPARE(dialogs_->calls(Kind::Message).last().text,
                 "Вы не можете менять вид оплаты по терминалу");
        QCOMPARE(stored(id, "id_v_opl").toInt(), 2);
        QCOMPARE(stored(id, "p102").toDouble(), 777.0);
        // The log tells what was stored: the amount, not the refused kind.
        QCOMPARE(logged().size(), 1);
        QVERIFY(logged()[0].contains("Поле \"p102\""));
    }

    // An order number or date corrected in the grid: the number must be a whole number from 1
    // to 2147483647 that no other record of the cash desk has in that year; otherwise the post
    // is refused in Russian, nothing is stored or logged, and the record stays in editing.
    void orderNumberCorrections_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("number");   // "taken": another record's number that year
        QTest::addColumn<int>("yearsLater");   // the date moved on by so many years
        QTest::addColumn<QString>("refusal");  // empty: stored
        const QString invalid =
            QStringLiteral("В поле «№ Ордера» должно быть целое число от 1 до 2147483647.");
        const QString taken = QStringLiteral(
            "Ордер № %1 за %2 год в этой кассе уже есть. Введите в поле «№ Ордера» другой номер.");
        // 0 and 2147483648 fall outside 1..2147483647, while 2147483647 is accepted as the largest
        // value.
        QTest::newRow("zero") << "Payment"
                              << "0" << 0 << invalid;
        QTest::newRow("above the column") << "Payment"
                                          << "2147483648" << 0 << invalid;
        QTest::newRow("largest") << "Payment"
                                 << "2147483647" << 0 << QString();
        QTest::newRow("taken receipt number") << "Payment"
                                              << "taken" << 0 << taken;
        // The taken number moved 30 years later meets no record in that year, so it is stored.
        QTest::newRow("taken, moved to a year without it") << "Payment"
                                                           << "taken" << 30 << QString();
        QTest::newRow("taken expense number") << "Expense"
                                              << "taken" << 0 << taken;
    }

    void orderNumberCorrections() {
        QFETCH(QString, table);
        QFETCH(QString, number);
        QFETCH(int, yearsLater);
        QFETCH(QString, refusal);
        const bool receipt = table == "Payment";
        const QString key = receipt ? "id_payment" : "id_expense";
        const auto column = [&](qint64 id, const QString& name) {
            return fixture_->db().scalar(
                QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(name, table, key).arg(id));
        };
        // The record with the lowest key in the table is the one corrected.
        const qint64 id = fixture_->db()
                              .scalar(QStringLiteral("SELECT MIN(%1) FROM %2").arg(key, table))
                              .toLongLong();
        const QVariant before = column(id, "p104");
        const QDateTime date = column(id, "p103").toDateTime();
        // "taken" is replaced by the highest number that another record of the same cash desk has
        // in this record's year, and the refusal text is filled with that number and year.
        if (number == "taken") {
            number = fixture_->db()
                         .scalar(QStringLiteral("SELECT MAX(p104) FROM %1 WHERE id_kassa = %2 AND "
                                                "YEAR(p103) = %3 AND %4 <> %5")
                                     .arg(table, column(id, "id_kassa").toString())
                                     .arg(date.date().year())
                                     .arg(key)
                                     .arg(id))
                         .toString();
            QVERIFY(!number.isEmpty());
            if (!refusal.isEmpty()) {
                refusal = refusal.arg(number).arg(date.date().year());
            }
        }

        db::DataSet& records = receipt ? receipts() : *data::dm().ADOQ_Expense;
        // Receipts go through the search window and its Yes question. Expenses are opened directly
        // by key and edited without a question.
        if (receipt) {
            find(id);
            edit();
        } else {
            records.setSql(QStringLiteral("SELECT * FROM Expense WHERE id_expense = %1").arg(id));
            records.open();
            QVERIFY(records.edit());
        }
        // toLongLong keeps 2147483648 intact, so the check sees a value past the column's range.
        records.fieldByName("p104").setValue(number.toLongLong());
        records.fieldByName("p103").setValue(date.addYears(yearsLater));
        // Only a refusal shows a notice, so Ok is queued only in that case.
        if (!refusal.isEmpty()) {
            dialogs_->answer(Button::Ok);
        }
        const bool posted = records.post();

        QCOMPARE(posted, refusal.isEmpty());
        if (refusal.isEmpty()) {
            QCOMPARE(column(id, "p104").toString(), number);
            return;
        }
        QCOMPARE(dialogs_->calls(Kind::Message).last().text, refusal);
        QCOMPARE(dialogs_->calls(Kind::Message).last().caption, "Уведомление");
        // Neither the number nor the date reached the table.
        QCOMPARE(column(id, "p104"), before);
        QCOMPARE(column(id, "p103").toDateTime(), date);
        QVERIFY(logged().isEmpty());
        QVERIFY(records.isEditing());
        // cancel ends the edit that the refusal left open before cleanup closes the window.
        QVERIFY(records.cancel());
    }

    void refusedLogStatementTakesTheChangeBack() {
        const qint64 id = receiptOfKind(1);
        find(id);
        const double amount = stored(id, "p102").toDouble();
        // With ZUR_LOG renamed, the log statement fails inside the post.
        fixture_->db().execute("ALTER TABLE ZUR_LOG RENAME TO ZUR_LOG_away");
        edit();
        receipts().fieldByName("p102").setValue(amount + 1);
        dialogs_->answer(Button::Ok);
        w().panel.SavBtn->click();
        // The table is renamed back before any check, so a failing check cannot leave it missing
        // for later tests.
        fixture_->db().execute("ALTER TABLE ZUR_LOG_away RENAME TO ZUR_LOG");
        QCOMPARE(dialogs_->calls(Kind::Message).last().caption, "Ошибка");
        // Both the table and the field hold the old amount, so the change was taken back.
        QCOMPARE(stored(id, "p102").toDouble(), amount);
        QCOMPARE(receipts().fieldByName("p102").asFloat(), amount);
        QCOMPARE(w().changeLog().hook().DataSet, nullptr);

        // The next change is stored and logged as usual.
        edit();
        receipts().fieldByName("p102").setValue(amount + 2);
        w().panel.SavBtn->click();
        QCOMPARE(stored(id, "p102").toDouble(), amount + 2);
        QCOMPARE(logged().size(), 1);
    }

    void refusedPostDropsItsPendingStatements() {
        const qint64 id = receiptOfKind(1);
        find(id);
        // With Payment renamed, the post itself fails.
        fixture_->db().execute("ALTER TABLE Payment RENAME TO Payment_away");
        edit();
        receipts().fieldByName("p102").setValue(1);
        dialogs_->answer(Button::Ok);
        w().panel.SavBtn->click();
        fixture_->db().execute("ALTER TABLE Payment_away RENAME TO Payment");
        QCOMPARE(dialogs_->calls(Kind::Message).last().caption, "Ошибка");
        // The record stays in editing while its pending log statements are dropped.
        QVERIFY(receipts().isEditing());
        QVERIFY(w().changeLog().hook().PendingLog.isEmpty());
        QCOMPARE(w().changeLog().hook().DataSet, nullptr);
        QVERIFY(receipts().cancel());

        // A new expense row posted afterwards runs no stale statement.
        db::DataSet& expenses = *data::dm().ADOQ_Expense;
        expenses.setSql("SELECT * FROM Expense");
        expenses.open();
        QVERIFY(expenses.append());
        // The row is filled with 93502 and 5. If any statement left over from the refused post ran
        // now, the log would not be empty.
        test::fill_expense_row(expenses, 93502, 5);
        QVERIFY(expenses.post());
        QVERIFY(logged().isEmpty());
    }
};

// Creates the application and runs every private slot in declaration order, with init and cleanup
// around each test.
QTEST_MAIN(TestCorrection)
#include "tst_correction.moc"
