// The student card on a demo database: what it loads for the person under the cursor, the
// left-group notice, the colours of contract lines and payments, the budget or contract status,
// the virtual transfers switch and the commands that wait for their windows.

#include "data/dm_smeta.h"
#include "platform/ui/db_grid_eh.h"
#include "tests/card/card_search.h"
#include "tests/support/open_windows.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace zur;
using desk::NameField;

namespace {

const QString kDbName = QStringLiteral("card.db");
const QString kUsenov = QStringLiteral("22000005");     // left his group 5 (ЭК-22-1)
const QString kAbdykerov = QStringLiteral("26000001");  // a privilege; payment 401 transferred
// These colours are compared exactly with the backgrounds of the card's cell styles.
const QColor kPink(255, 230, 230);
const QColor kLightBlue(129, 187, 252);
const QColor kMoneyGreen(192, 220, 192);

// The card's contract lines; locate moves its current row, which drives the left-group notice.
db::DataSet& lines() {
    return *data::dm().ADOQ_Payment1V;
}

// Reads the field found by name at the given row and converts it with toInt.
int intAt(const db::DataSet& set, int row, const char* field) {
    return set.valueAt(row, set.fieldByName(QString::fromLatin1(field)).index()).toInt();
}

}  // namespace

class TestCard : public QObject {
    Q_OBJECT

    std::unique_ptr<test::CardSearch> s_;

    // Types the code into the full-name field of the student sub-page and always closes the card
    // as rejected, so the callers return no result code.
    void showCard(const QString& code, const std::function<void(card::TForm12&)>& inside) {
        s_->search(
            desk::kStudentSubPage, code,
            [inside](card::TForm12& card) {
                inside(card);
                return int(QDialog::Rejected);
            },
            NameField::FullName);
    }

  private slots:
    // Each test function gets a fresh search object; cleanup destroys it first and only then
    // checks that no window is left open.
    void init() { s_ = std::make_unique<test::CardSearch>(kDbName); }
    void cleanup() {
        s_.reset();
        test::verifyNoWindowLeft();
    }

    // Lines of a group the student left are pink (light blue when selected, black text) and
    // selecting one shows the notice; a privilege is bold, left group or not.
    void leftGroupAndPrivilege() {
        // Gives student 5 a line in group 1, so one of his lines is outside the group he left.
        s_->fixture.execute(QStringLiteral(
            "INSERT INTO movement_t (id_student, id_group, id_rate, id_bk) VALUES (5, 1, 1, 2)"));
        // Sets a 10 percent privilege only on the group-5, rate-2 line, which must then be bold
        // although its group was left.
        s_->fixture.execute(QStringLiteral(
            "UPDATE movement_t SET priv_var = 0, percent_privilege = 10 WHERE id_student = 5 AND "
            "id_group = 5 AND id_rate = 2"));
        int leftLines = 0;
        int otherLines = 0;
        QStringList notices;
        showCard(kUsenov, [&](card::TForm12& card) {
            for (int row = 0; row < lines().recordCount(); ++row) {
                const bool left = intAt(lines(), row, "id_group") == 5;
                const ui::CellStyle plain = card.contractLineStyle(row, false);
                const ui::CellStyle selected = card.contractLineStyle(row, true);
                // Bold exactly for the group-5 line with rate 2 and for no other line.
                QCOMPARE(plain.bold, left && intAt(lines(), row, "id_rate") == 2);
                if (left) {
                    ++leftLines;
                    QCOMPARE(plain.background, kPink);
                    QCOMPARE(selected.background, kLightBlue);
                    QCOMPARE(plain.foreground, QColor(Qt::black));
                } else {
                    ++otherLines;
                    QVERIFY(!plain.background.isValid());
                    QVERIFY(!selected.background.isValid());
                }
            }
            // Notices are collected as loaded, after moving to the group-1 line and after moving
            // to a group-5 line.
            notices << card.Label1->text();
            QVERIFY(lines().locate(QStringLiteral("id_group"), 1));
            notices << card.Label1->text();
            QVERIFY(lines().locate(QStringLiteral("id_group"), 5));
            notices << card.Label1->text();
        });
        // Four group-5 lines come from the demo data, plus the single inserted group-1 line.
        QCOMPARE(leftLines, 4);
        QCOMPARE(otherLines, 1);
        const QString notice =
            QStringLiteral("Студент \"Усенов Руслан Бакытович\" ушёл с группы \"ЭК-22-1\".");
        // Loaded: the last line by arrival (group 1, added last with no date) or a group-5 line.
        QCOMPARE(notices.mid(1), (QStringList{QString(), notice}));
    }

    void privilegeWithoutLeaving() {
        bool bold = false;
        showCard(kAbdykerov, [&](card::TForm12& card) {
            // The student with a privilege who left no group has a single line, which must be bold
            // but with no background.
            bold = lines().recordCount() == 1 && card.contractLineStyle(0, false).bold &&
                   !card.contractLineStyle(0, false).background.isValid();
        });
        QVERIFY(bold);
    }

    // Only the first cell of a payment with a real transfer is green.
    void paymentWithTransfers() {
        QList<QColor> first;
        QList<QColor> second;
        QList<int> ids;
        showCard(kAbdykerov, [&](card::TForm12& card) {
            const db::DataSet& payments = *data::dm().ADOQ_Payment2V;
            for (int row = 0; row < payments.recordCount(); ++row) {
                ids << intAt(payments, row, "id_payment");
                first << card.paymentStyle(row, 0).background;
                second << card.paymentStyle(row, 1).background;
            }
        });
        QVERIFY(ids.contains(401));
        for (int i = 0; i < ids.size(); ++i) {
            // Only payment 401 gets a green first cell; any other cell has an invalid colour,
            // meaning no background of its own.
            QCOMPARE(first[i], ids[i] == 401 ? kMoneyGreen : QColor());
            QCOMPARE(second[i], QColor());
        }
    }

    // The status of the latest movement row; a person without one keeps the previous text.
    void budgetOrContract() {
        // Statuses are cleared for everyone, so the first person loads with the placeholder "***".
        s_->fixture.execute(QStringLiteral("UPDATE movement_t SET id_bk = NULL"));
        QStringList shown;
        s_->search(
            desk::kStudentSubPage, QStringLiteral("Нуралиева Мария"),
            [&](card::TForm12& card) {
                db::DataSet& persons = *data::dm().ADOQ_Lookup;
                // Writes this person's status and reruns the card's after-scroll handler so the
                // label reloads. For example, status 2 gives "Контракт" and status 1 gives
                // "Бюджет".
                const auto status = [&](int bk) {
                    s_->fixture.execute(
                        QStringLiteral("UPDATE movement_t SET id_bk = %1 WHERE id_student = %2")
                            .arg(bk)
                            .arg(persons.value(QStringLiteral("id_student")).toInt()));
                    card.ADOQ_LookupAfterScroll();
                };
                shown << card.Label2->text();
                status(2);
                shown << card.Label2->text();
                // The next person has no status, so the label keeps the previous "Контракт".
                persons.next();
                shown << card.Label2->text();
                status(1);
                shown << card.Label2->text();
                return int(QDialog::Rejected);
            },
            NameField::FullName);
        QCOMPARE(shown, (QStringList{"***", "Контракт", "Контракт", "Бюджет"}));
    }

    // Every move in the name list loads that person's lines, payments and refunds.
    void movingReloads() {
        QList<QList<int>> seen;
        s_->search(
            desk::kStudentSubPage, QStringLiteral("Нуралиева Мария"),
            [&](card::TForm12&) {
                data::TDM_Smeta& dm = data::dm();
                // Walks the whole name list. Each step must repoint the lines (read from their
                // current row) and the payments and refunds (read from their query parameter) at
                // the person under the cursor.
                for (dm.ADOQ_Lookup->first(); !dm.ADOQ_Lookup->eof(); dm.ADOQ_Lookup->next()) {
                    const int person = dm.ADOQ_Lookup->value(QStringLiteral("id_student")).toInt();
                    seen.append({person, dm.ADOQ_Payment1V->value("id_student").toInt(),
                                 dm.ADOQ_Payment2V->param("id_student").toInt(),
                                 dm.ADOQ_Payment3V->param("id_student").toInt()});
                }
                return int(QDialog::Rejected);
            },
            NameField::FullName);
        // Four people match the typed name, and each entry must be that person's id repeated four
        // times.
        QCOMPARE(seen.size(), 4);
        for (const QList<int>& person : seen) {
            QCOMPARE(person, QList<int>(4, person.first()));
        }
    }

    void virtualTransfersSwitch_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("shown");
        // Setting row 54 is the switch: 1 shows the virtual transfers, while 0 or no row at all
        // hides them.
        QTest::newRow("on") << "UPDATE VuzDefaults SET id_field = 1 WHERE id_vuz_defaults = 54"
                            << true;
        QTest::newRow("off") << "UPDATE VuzDefaults SET id_field = 0 WHERE id_vuz_defaults = 54"
                             << false;
        QTest::newRow("no row") << "DELETE FROM VuzDefaults WHERE id_vuz_defaults = 54" << false;
    }
    void virtualTransfersSwitch() {
        QFETCH(QString, setting);
        QFETCH(bool, shown);
        s_->fixture.execute(setting);
        QList<bool> state;
        showCard(kAbdykerov, [&](card::TForm12& card) {
            // The card is shown so that isVisible reflects its own choice, then hidden again
            // before the search closes it.
            card.show();
            state << card.DBGridEh5->isVisible() << card.SpeedButton1111->isVisible()
                  << data::dm().ADOQ_V_PaymentTransferVirtual->isOpen();
            card.hide();
        });
        // The grid, its button and the open state of the virtual transfers query all follow the
        // switch together.
        QCOMPARE(state, QList<bool>(3, shown));
    }

    // Every command of the card works; the transfer waits for a click on a payment
    // (tst_transfer).
    void commandsEnabled() {
        showCard(kAbdykerov, [](card::TForm12& card) {
            QVERIFY(!card.SpeedButton3->isEnabled());
            for (QWidget* command :
                 {static_cast<QWidget*>(card.SpeedButton1111),
                  static_cast<QWidget*>(card.SpeedButton4), static_cast<QWidget*>(card.Button1)}) {
                // None of these commands may be disabled or carry a tooltip.
                QVERIFY(command->isEnabled());
                QVERIFY(command->toolTip().isEmpty());
            }
            QVERIFY(card.BitBtn1->isEnabled());
            QCOMPARE(card.windowTitle(), QStringLiteral("Карточка студента"));
        });
    }
};

QTEST_MAIN(TestCard)
#include "tst_card.moc"
