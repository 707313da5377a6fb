// The special payment dialog opened from the student card on a demo database: the amount
// limits of the two modes, an amount that is no number, a course without terms, the comment
// warning before another course, removing terms (also with no group) and the card's contract
// line after the dialog closed.

#include "card/tform113.h"
#include "data/dm_smeta.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_memo.h"
#include "tests/card/card_search.h"
#include "tests/support/open_windows.h"

#include <QFocusEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <cmath>

using namespace zur;
using Kind = test::ScriptedDialogs::Kind;

namespace {

const QString kDbName = QStringLiteral("privilege.db");
const QString kNuraliev = QStringLiteral("24000003");   // courses 1 and 2 without terms, 3 a sum
const QString kAbdykerov = QStringLiteral("26000001");  // 50 % on course 1
const QString kNotice = QStringLiteral("Уведомление");
const QString kCommentMissing = QStringLiteral("Пожалуйста, заполните комментарий!");
const QString kNotNumber =
    QStringLiteral("Особая оплата должна быть целым числом. Исправьте сумму или процент.");

struct Terms {
    qint64 amount = 0;
    QVariant kind;
    QString comment;
};

db::DataSet& lines() {
    return *data::dm().ADOQ_Payment1V;
}

// Replaces the amount as the cashier does and presses Enter.
void typeAmount(card::TForm113& dialog, const QString& text) {
    dialog.DBEdit1->selectAll();
    QTest::keyClick(dialog.DBEdit1, Qt::Key_Backspace);
    QTest::keyClicks(dialog.DBEdit1, text);
    QTest::keyClick(dialog.DBEdit1, Qt::Key_Return);
}

// Adds text at the end of the comment, as typed.
void typeComment(card::TForm113& dialog, const QString& text) {
    dialog.DBMemo1->moveCursor(QTextCursor::End);
    dialog.DBMemo1->insertPlainText(text);
}

}  // namespace

class TestPrivilege : public QObject {
    Q_OBJECT

    std::unique_ptr<test::CardSearch> s_;

    // The stored terms of the student's movement row of course `rate`.
    Terms stored(int student, int rate) {
        const db::ResultSet rows = s_->fixture.query(
            QStringLiteral("SELECT percent_privilege, priv_var, privilege_coment FROM movement_t "
                           "WHERE id_student = %1 AND id_rate = %2")
                .arg(student)
                .arg(rate));
        Terms terms;
        if (rows.rows.size() == 1) {
            terms.amount = rows.value(0, QStringLiteral("percent_privilege")).toLongLong();
            terms.kind = rows.value(0, QStringLiteral("priv_var"));
            terms.comment = rows.value(0, QStringLiteral("privilege_coment")).toString();
        }
        return terms;
    }

    // Opens the card of `code` on its contract line of course `rate`, presses "Особая оплата"
    // and lets `inside` work in the dialog, which then closes as with its close button.
    // `after` looks at the card once the dialog is gone.
    void privilege(const QString& code, int rate,
                   const std::function<void(card::TForm113&)>& inside,
                   const std::function<void(card::TForm12&)>& after = {}) {
        s_->search(
            desk::kStudentSubPage, code,
            [&](card::TForm12& card) {
                if (!lines().locate(QStringLiteral("id_rate"), rate)) {
                    return int(QDialog::Rejected);
                }
                s_->dialogs.modal([&](QDialog& dialog) {
                    auto& form = static_cast<card::TForm113&>(dialog);
                    inside(form);
                    form.reject();
                    return int(QDialog::Rejected);
                });
                card.SpeedButton4->click();
                if (after) {
                    after(card);
                }
                return int(QDialog::Rejected);
            },
            desk::NameField::FullName);
        QCOMPARE(s_->dialogs.pending(), 0);
    }

    // The only message shown was the warning `text` with caption "Уведомление".
    bool oneWarning(const QString& text) const {
        const auto messages = s_->dialogs.calls(Kind::Message);
        return messages.size() == 1 && messages[0].text == text && messages[0].caption == kNotice &&
               messages[0].icon == ui::Icon::Warning &&
               messages[0].buttons == ui::Buttons(ui::Button::Ok);
    }

  private slots:
    void init() { s_ = std::make_unique<test::CardSearch>(kDbName); }
    void cleanup() {
        s_.reset();
        test::verifyNoWindowLeft();
    }

    // The dialog opens on the card's line; its controls and captions.
    void opensOnTheCardsLine() {
        privilege(kNuraliev, 3, [](card::TForm113& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Особая оплата"));
            QCOMPARE(dialog.DBLookupComboBox2->currentText(), QStringLiteral("ЭК-24-1"));
            QCOMPARE(dialog.DBLookupComboBox1->keyValue().toInt(), 3);
            QVERIFY(dialog.DBLookupComboBox1->isEnabled());
            QCOMPARE(dialog.DBEdit1->text(), QStringLiteral("20000"));
            QVERIFY(dialog.RadioButton2->isChecked());
            QCOMPARE(dialog.RadioButton2->text(), QStringLiteral("Определенная сумма"));
            QCOMPARE(dialog.RadioButton1->text(),
                     QStringLiteral("Льгота в процентах (от прейскуранта)"));
            QCOMPARE(dialog.SpeedButton1->text(), QStringLiteral("Убрать льготу"));
            QCOMPARE(dialog.BitBtn1->text(), QStringLiteral("Сохранить"));
            QVERIFY(!dialog.BitBtn1->isEnabled());
            QCOMPARE(dialog.DBMemo1->toPlainText(),
                     QStringLiteral("Ребёнок сотрудника университета"));
        });
    }

    // Typed amounts in either mode, saved with a comment: what is stored, and the card's
    // contract line (sum, remainder, bold) read again after the dialog closed.
    void savedAmount_data() {
        QTest::addColumn<bool>("fixedSum");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("amount");
        QTest::newRow("150 % is 100") << false << "150" << qint64(100);
        QTest::newRow("-5 % is 0") << false << "-5" << qint64(0);
        QTest::newRow("empty is 0") << false << "" << qint64(0);
        QTest::newRow("30 %") << false << "30" << qint64(30);
        QTest::newRow("a sum above 100") << true << "25000" << qint64(25000);
    }
    void savedAmount() {
        QFETCH(bool, fixedSum);
        QFETCH(QString, typed);
        QFETCH(qint64, amount);
        const double price =
            s_->fixture
                .scalar(QStringLiteral(
                    "SELECT p106 FROM Payment1V WHERE id_student = 3 AND id_rate = 1"))
                .toDouble();
        QVERIFY(price > 0);
        double contract = -1;
        double remainder = -1;
        bool bold = false;
        privilege(
            kNuraliev, 1,
            [&](card::TForm113& dialog) {
                if (fixedSum) {
                    dialog.RadioButton2->click();
                }
                typeAmount(dialog, typed);
                QCOMPARE(dialog.DBEdit1->text(), QString::number(amount));
                typeComment(dialog, QStringLiteral("Приказ № 7"));
                dialog.BitBtn1->click();
                QVERIFY(!dialog.BitBtn1->isEnabled());
            },
            [&](card::TForm12& card) {
                QCOMPARE(lines().value(QStringLiteral("id_rate")).toInt(), 1);
                contract = lines().value(QStringLiteral("p106")).toDouble();
                remainder = lines().value(QStringLiteral("ost_sum")).toDouble();
                bold = card.contractLineStyle(lines().recNo() - 1, false).bold;
            });
        const Terms terms = stored(3, 1);
        QCOMPARE(terms.amount, amount);
        QCOMPARE(terms.kind, QVariant(fixedSum ? 1 : 0));
        QCOMPARE(terms.comment, QStringLiteral("Приказ № 7"));
        QVERIFY(s_->dialogs.calls(Kind::Message).isEmpty());
        const double expected =
            fixedSum ? double(amount) : std::round(price * double(100 - amount)) / 100;
        QCOMPARE(contract, expected);
        QCOMPARE(remainder,
                 s_->fixture
                     .scalar(QStringLiteral(
                         "SELECT ost_sum FROM Payment1V WHERE id_student = 3 AND id_rate = 1"))
                     .toDouble());
        QVERIFY(bold);
    }

    // An amount that is no whole number: a clear message, the stored amount shown again and
    // nothing written, even when saved afterwards with a comment.
    void amountNotANumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("lone minus") << "-";
        QTest::newRow("lone plus") << "+";
    }
    void amountNotANumber() {
        QFETCH(QString, typed);
        privilege(kNuraliev, 3, [&](card::TForm113& dialog) {
            s_->dialogs.answer(ui::Button::Ok);
            typeAmount(dialog, typed);
            QCOMPARE(dialog.DBEdit1->text(), QStringLiteral("20000"));
        });
        QVERIFY(oneWarning(kNotNumber));
        const Terms terms = stored(3, 3);
        QCOMPARE(terms.amount, qint64(20000));
        QCOMPARE(terms.kind, QVariant(1));
    }

    // A course without terms turns to percent mode in the edit buffer only; closing drops it.
    void rowWithoutTerms() {
        bool bold = true;
        privilege(
            kNuraliev, 2,
            [](card::TForm113& dialog) {
                QVERIFY(dialog.RadioButton1->isChecked());
                QVERIFY(data::dm().ADOQ_movement_t->isEditing());
                QCOMPARE(data::dm().ADOQ_movement_t->value(QStringLiteral("priv_var")),
                         QVariant(false));
                QVERIFY(!dialog.BitBtn1->isEnabled());
            },
            [&](card::TForm12& card) {
                bold = card.contractLineStyle(lines().recNo() - 1, false).bold;
            });
        QVERIFY(!bold);
        QVERIFY(stored(3, 2).kind.isNull());
        QVERIFY(stored(3, 1).kind.isNull());  // the first course, shown on the way
    }

    // Entering the course box with a change saves it first: without a comment (or with blanks
    // only) a warning and nothing written, the save still pending; with one, saved at once.
    void saveBeforeAnotherCourse_data() {
        QTest::addColumn<QString>("comment");
        QTest::addColumn<bool>("saved");
        QTest::newRow("no comment") << "" << false;
        QTest::newRow("blanks only") << "   " << false;
        QTest::newRow("a comment") << "Приказ № 9" << true;
    }
    void saveBeforeAnotherCourse() {
        QFETCH(QString, comment);
        QFETCH(bool, saved);
        privilege(kNuraliev, 1, [&](card::TForm113& dialog) {
            if (!saved) {
                s_->dialogs.answer(ui::Button::Ok);
            }
            typeAmount(dialog, QStringLiteral("40"));
            typeComment(dialog, comment);
            QFocusEvent enter(QEvent::FocusIn, Qt::TabFocusReason);
            QCoreApplication::sendEvent(dialog.DBLookupComboBox1, &enter);
            QCOMPARE(dialog.BitBtn1->isEnabled(), !saved);
        });
        if (saved) {
            QVERIFY(s_->dialogs.calls(Kind::Message).isEmpty());
        } else {
            QVERIFY(oneWarning(kCommentMissing));
        }
        const Terms terms = stored(3, 1);
        QCOMPARE(terms.amount, saved ? qint64(40) : qint64(0));
        QCOMPARE(terms.kind.isNull(), !saved);
        QCOMPARE(terms.comment, saved ? comment : QString());
    }

    // Entering the course box with nothing changed writes nothing, not even the percent mode
    // the course without terms was shown in, and moving to another course keeps it so.
    void unchangedCourseLeftUnwritten() {
        privilege(kNuraliev, 1, [](card::TForm113& dialog) {
            QFocusEvent enter(QEvent::FocusIn, Qt::TabFocusReason);
            QCoreApplication::sendEvent(dialog.DBLookupComboBox1, &enter);
            QVERIFY(!data::dm().ADOQ_movement_t->isEditing());
            QVERIFY(data::dm().ADOQ_movement_t->locate(QStringLiteral("id_rate"), 2));
        });
        QVERIFY(s_->dialogs.calls(Kind::Message).isEmpty());
        QVERIFY(stored(3, 1).kind.isNull());
        QVERIFY(stored(3, 2).kind.isNull());
    }

    // "Убрать льготу" writes at once, dropping a typed comment and asking nothing; the card's
    // line then shows the full price and is no longer bold.
    void removeSavesAtOnce() {
        const double half =
            s_->fixture
                .scalar(QStringLiteral(
                    "SELECT p106 FROM Payment1V WHERE id_student = 1 AND id_rate = 1"))
                .toDouble();
        QVERIFY(half > 0);
        double contract = 0;
        bool bold = true;
        privilege(
            kAbdykerov, 1,
            [](card::TForm113& dialog) {
                QVERIFY(dialog.RadioButton1->isChecked());
                QCOMPARE(dialog.DBEdit1->text(), QStringLiteral("50"));
                typeComment(dialog, QStringLiteral(" и ещё"));
                dialog.SpeedButton1->click();
                QVERIFY(!dialog.BitBtn1->isEnabled());
                QVERIFY(!data::dm().ADOQ_movement_t->isEditing());
            },
            [&](card::TForm12& card) {
                contract = lines().value(QStringLiteral("p106")).toDouble();
                bold = card.contractLineStyle(lines().recNo() - 1, false).bold;
            });
        QVERIFY(s_->dialogs.calls(Kind::Message).isEmpty());
        const Terms terms = stored(1, 1);
        QCOMPARE(terms.amount, qint64(0));
        QVERIFY(terms.kind.isNull());
        QCOMPARE(terms.comment, QString());
        QVERIFY(!bold);
        QCOMPARE(contract, 2 * half);
    }

    // With no group chosen "Убрать льготу" does nothing.
    void removeWithoutGroup() {
        privilege(kAbdykerov, 1, [](card::TForm113& dialog) {
            dialog.DBLookupComboBox2->clear();
            dialog.DBLookupComboBox2Click();
            QVERIFY(!dialog.DBLookupComboBox1->isEnabled());
            dialog.SpeedButton1->click();
        });
        QVERIFY(s_->dialogs.calls(Kind::Message).isEmpty());
        const Terms terms = stored(1, 1);
        QCOMPARE(terms.amount, qint64(50));
        QCOMPARE(terms.kind, QVariant(0));
    }
};

QTEST_MAIN(TestPrivilege)
#include "tst_privilege.moc"
