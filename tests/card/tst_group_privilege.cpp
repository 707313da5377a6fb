// The group special payment window opened from the student card on a demo database: the
// cascade, the student list (a student without citizenship is not listed), select all, the save
// of the ticked students with its result line, an amount that is no number, and a refused row
// that leaves none of the group written.

#include "card/tform24.h"
#include "data/dm_smeta.h"
#include "platform/db/db_error.h"
#include "platform/ui/check_list_box.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "tests/card/card_search.h"
#include "tests/support/open_windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace zur;
using Kind = test::ScriptedDialogs::Kind;

namespace {

const QString kDbName = QStringLiteral("group.db");
const QString kNuraliev = QStringLiteral("24000003");
// Group ЭК-24-1 (3) in its third course (year 7): students 3, 33, 63, 93 and 123.
const QString kStudents = QStringLiteral(" FROM movement_t WHERE id_group = 3 AND id_rate = 3");

// Faculty 1, year 7, course 3, group 3 through the cascade.
void chooseGroup(card::TForm24& window, int group = 3) {
    window.DBLookupComboBox1->setKeyValue(1);
    window.DBLookupComboBox1Click();
    window.DBLookupComboBox4->setKeyValue(7);
    window.DBLookupComboBox4Click();
    window.DBLookupComboBox2->setKeyValue(3);
    window.DBLookupComboBox2Click();
    window.DBLookupComboBox3->setKeyValue(group);
    window.DBLookupComboBox3Click();
}

}  // namespace

class TestGroupPrivilege : public QObject {
    Q_OBJECT

    std::unique_ptr<test::CardSearch> s_;

    // Opens the card, presses "Особая оплата на группу" and lets `inside` work in the window,
    // which then closes with "Отмена"; `after` looks at the card.
    void group(const std::function<void(card::TForm24&)>& inside,
               const std::function<void()>& after = {}) {
        s_->search(
            desk::kStudentSubPage, kNuraliev,
            [&](card::TForm12& card) {
                s_->dialogs.modal([&](QDialog& dialog) {
                    auto& window = static_cast<card::TForm24&>(dialog);
                    inside(window);
                    window.Button3->click();
                    return window.result();
                });
                card.Button1->click();
                if (after) {
                    after();
                }
                return int(QDialog::Rejected);
            },
            desk::NameField::FullName);
        QCOMPARE(s_->dialogs.pending(), 0);
    }

    double scalar(const QString& sql) { return s_->fixture.scalar(sql).toDouble(); }

  private slots:
    void init() { s_ = std::make_unique<test::CardSearch>(kDbName); }
    void cleanup() {
        s_.reset();
        test::verifyNoWindowLeft();
    }

    // Ticked students get the terms as typed, a percent capped at 100 as the one-student window
    // caps it (a sum is kept); the others keep theirs; the card's line of the current student
    // shows the new contract sum.
    void saveTicked_data() {
        QTest::addColumn<bool>("fixedSum");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("ticked");  // 5: "Выбрать всех"; 2: the first and the third
        QTest::newRow("150 % for all") << false << "150"
                                       << "100" << 5;
        QTest::newRow("a sum for two") << true << "12000"
                                       << "12000" << 2;
        QTest::newRow("nobody ticked") << false << "10"
                                       << "10" << 0;
    }
    void saveTicked() {
        QFETCH(bool, fixedSum);
        QFETCH(QString, amount);
        QFETCH(QString, stored);
        QFETCH(int, ticked);
        QString result;
        QStringList lines;
        double contract = 0;
        group(
            [&](card::TForm24& window) {
                QCOMPARE(window.windowTitle(), QStringLiteral("Особая оплата на группу"));
                chooseGroup(window);
                for (int line = 0; line < window.CheckListBox1->count(); ++line) {
                    lines << window.CheckListBox1->item(line)->text();
                }
                if (ticked == 5) {
                    window.Button1->click();
                } else if (ticked == 2) {
                    window.CheckListBox1->setChecked(0, true);
                    window.CheckListBox1->setChecked(2, true);
                }
                window.RadioButton2->setChecked(fixedSum);
                window.Edit1->setText(amount);
                window.Memo1->setPlainText(QStringLiteral("Приказ ректора"));
                window.Button2->click();
                result = window.Label7->text();
            },
            [&] {
                contract = data::dm().ADOQ_Payment1V->value(QStringLiteral("p106")).toDouble();
            });
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines.first().endsWith(QStringLiteral(" [Кыргызская Республика]")));
        QCOMPARE(result,
                 QStringLiteral("Количество записанных особых оплат: ") + QString::number(ticked));
        QCOMPARE(scalar(QStringLiteral("SELECT count(*)") + kStudents +
                        QStringLiteral(" AND percent_privilege = ") + stored +
                        QStringLiteral(" AND priv_var = ") + (fixedSum ? u'1' : u'0') +
                        QStringLiteral(" AND privilege_coment = 'Приказ ректора'")),
                 double(ticked));
        QVERIFY(s_->dialogs.calls(Kind::Message).isEmpty());
        QCOMPARE(contract, scalar(QStringLiteral("SELECT p106 FROM Payment1V WHERE id_student = "
                                                 "3 AND id_group = 3 AND id_rate = 3")));
    }

    // An amount that is no whole number: a message, nothing written.
    void amountNotANumber_data() {
        QTest::addColumn<QString>("amount");
        QTest::newRow("lone minus") << "-";
        QTest::newRow("empty") << "";
    }
    void amountNotANumber() {
        QFETCH(QString, amount);
        group([&](card::TForm24& window) {
            s_->dialogs.answer(ui::Button::Ok);
            chooseGroup(window);
            window.Button1->click();
            window.Edit1->setText(amount);
            window.Button2->click();
        });
        const auto messages = s_->dialogs.calls(Kind::Message);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(
            messages[0].text,
            QStringLiteral("Особая оплата должна быть целым числом. Исправьте сумму или процент."));
        QCOMPARE(scalar(QStringLiteral("SELECT count(*)") + kStudents +
                        QStringLiteral(" AND priv_var IS NOT NULL")),
                 1.0);  // student 3's own fixed sum only
    }

    // The database refuses the third student's row: none of the group is written, the progress
    // window is gone and the result line says so.
    void refusedRowWritesNone() {
        QString result;
        group([&](card::TForm24& window) {
            s_->dialogs.answer(ui::Button::Ok);
            chooseGroup(window);
            window.Button1->click();
            window.Edit1->setText(QStringLiteral("20"));
            int updates = 0;
            data::dm().ADOCon.setStatementHook([&updates](const QString& sql) {
                if (sql.startsWith(QStringLiteral("UPDATE movement_t")) && ++updates == 3) {
                    throw db::DbError(QStringLiteral("запись запрещена"));
                }
            });
            window.Button2->click();
            data::dm().ADOCon.setStatementHook({});
            result = window.Label7->text();
        });
        QCOMPARE(result,
                 QStringLiteral("Особые оплаты не записаны: база данных отказала в записи."));
        QCOMPARE(s_->dialogs.calls(Kind::Message).size(), 1);
        QCOMPARE(s_->dialogs.calls(Kind::Message)[0].caption, QStringLiteral("Ошибка"));
        QCOMPARE(scalar(QStringLiteral("SELECT count(*)") + kStudents +
                        QStringLiteral(" AND percent_privilege = 20")),
                 0.0);
    }

    // A student without a recorded citizenship is not listed.
    void withoutCitizenshipNotListed() {
        s_->fixture.execute(
            QStringLiteral("UPDATE Student SET Citizenship = 999 WHERE id_student = 33"));
        int count = 0;
        group([&](card::TForm24& window) {
            chooseGroup(window);
            count = window.CheckListBox1->count();
        });
        QCOMPARE(count, 4);
    }

    // "Выбрать всех" keeps its caption across a group change; its next press unticks and
    // resets it. Another faculty empties the choices below and the list.
    void selectAllAndCascade() {
        QStringList captions;
        QList<int> ticked;
        bool emptied = false;
        group([&](card::TForm24& window) {
            QCOMPARE(window.Button1->text(), QStringLiteral("Выбрать всех"));
            chooseGroup(window);
            window.Button1->click();
            captions << window.Button1->text();
            ticked << int(window.CheckListBox1->checkedLines().size());
            chooseGroup(window);
            captions << window.Button1->text();
            ticked << int(window.CheckListBox1->checkedLines().size());
            window.Button1->click();
            captions << window.Button1->text();
            ticked << int(window.CheckListBox1->checkedLines().size());
            window.DBLookupComboBox1->setKeyValue(1);
            window.DBLookupComboBox1Click();
            emptied = window.CheckListBox1->count() == 0 && !window.DBLookupComboBox4->hasValue() &&
                      !window.DBLookupComboBox2->hasValue() &&
                      !window.DBLookupComboBox3->hasValue() &&
                      data::dm().ADOQ_YearF24->recordCount() > 0;
        });
        QCOMPARE(captions,
                 (QStringList{QStringLiteral("Убрать выбор"), QStringLiteral("Убрать выбор"),
                              QStringLiteral("Выбрать всех")}));
        QCOMPARE(ticked, (QList<int>{5, 0, 0}));
        QVERIFY(emptied);
    }
};

QTEST_MAIN(TestGroupPrivilege)
#include "tst_group_privilege.moc"
