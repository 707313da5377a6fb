// The transfer windows opened from the student card on a demo database: the amount keys, the
// over-transfer check over both tables on adding and on changing, the date of a real and of a
// virtual transfer, an amount that is no number, deletion, and the card afterwards (the same
// payment and contract line, the new remainder).

#include "card/tform22.h"
#include "card/tform23.h"
#include "data/dm_smeta.h"
#include "platform/ui/db_grid_eh.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_navigator.h"
#include "tests/card/card_search.h"
#include "tests/support/open_windows.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace zur;
using Kind = test::ScriptedDialogs::Kind;

namespace {

const QString kDbName = QStringLiteral("transfer.db");
const QString kAbdykerov = QStringLiteral("26000001");  // payment 401: 15000, 2000 moved really
const QString kNuraliev = QStringLiteral("24000003");   // payment 402: 15000, 1000 virtually
const QString kOver = QStringLiteral(
    "Переводимая сумма превышает исходную сумму денег! Общая сумма оплаты составляет 15000 сом");
const QString kNotNumber =
    QStringLiteral("Сумма переноса должна быть числом, например 1500 или 0,5.");

// Chooses year 8, course 2, speciality 1 and group 2 through the cascade.
void chooseTarget(card::TForm22& window) {
    window.DBLookupComboBox1->setKeyValue(8);
    window.DBLookupComboBox1Click();
    window.DBLookupComboBox2->setKeyValue(2);
    window.DBLookupComboBox2Click();
    window.DBLookupComboboxEh1->setKeyValue(1);
    window.DBLookupComboboxEh1Change();
    window.DBLookupComboBox4->setKeyValue(2);
    window.DBLookupComboBox4Click();
}

void typeAmount(card::TForm22& window, const QString& keys) {
    window.Edit1->clear();
    QTest::keyClicks(window.Edit1, keys);
}

// A click on the first cell of the current row of `grid` (the card is shown).
void clickCurrentRow(ui::DBGridEh* grid) {
    const QModelIndex cell = grid->model()->index(grid->gridModel().dataSet()->recNo() - 1, 0);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
}

}  // namespace

class TestTransfer : public QObject {
    Q_OBJECT

    std::unique_ptr<test::CardSearch> s_;

    // Opens the card of `code` on payment `payment`, opens the transfer window (virtual with
    // `virtualMode`) and lets `inside` work in it; the window then closes as with its close
    // button and `after` looks at the card.
    void transfers(const QString& code, int payment, bool virtualMode,
                   const std::function<void(card::TForm22&)>& inside,
                   const std::function<void()>& after = {}) {
        s_->search(
            desk::kStudentSubPage, code,
            [&](card::TForm12& card) {
                if (!data::dm().ADOQ_Payment2V->locate(QStringLiteral("id_payment"), payment)) {
                    return int(QDialog::Rejected);
                }
                s_->dialogs.modal([&](QDialog& dialog) {
                    auto& window = static_cast<card::TForm22&>(dialog);
                    inside(window);
                    window.reject();
                    return int(QDialog::Rejected);
                });
                if (!virtualMode) {
                    card.show();  // the command moves the money of the payment clicked
                    clickCurrentRow(card.DBGridEh2);
                }
                (virtualMode ? card.SpeedButton1111 : card.SpeedButton3)->click();
                if (after) {
                    after();
                }
                return int(QDialog::Rejected);
            },
            desk::NameField::FullName);
        QCOMPARE(s_->dialogs.pending(), 0);
    }

    double scalar(const QString& sql) { return s_->fixture.scalar(sql).toDouble(); }

    bool oneMessage(const QString& text) const {
        const auto messages = s_->dialogs.calls(Kind::Message);
        return messages.size() == 1 && messages[0].text == text;
    }

  private slots:
    void init() { s_ = std::make_unique<test::CardSearch>(kDbName); }
    void cleanup() {
        s_.reset();
        test::verifyNoWindowLeft();
    }

    // "Дополнительные параметры прихода" is off when the card opens, on after a click on a
    // payment, off again after a click in another grid or on another person.
    void commandFollowsClicks() {
        // A refund, so that the refunds grid has a cell to click.
        s_->fixture.execute(QStringLiteral(
            "INSERT INTO Expense (id_student, id_payment, id_kassa, id_uslug, id_v_opl, p102, "
            "p103, p104) VALUES (1, 401, 1, 1, 1, 500, '2026-01-10 10:00:00', 94001)"));
        QList<bool> states;
        s_->search(
            desk::kStudentSubPage, kAbdykerov,
            [&](card::TForm12& card) {
                card.show();
                states << card.SpeedButton3->isEnabled();
                for (ui::DBGridEh* grid : {card.DBGridEh3, card.DBGridEh4, card.DBGridEh1}) {
                    clickCurrentRow(card.DBGridEh2);
                    states << card.SpeedButton3->isEnabled();
                    clickCurrentRow(grid);
                    states << card.SpeedButton3->isEnabled();
                }
                return int(QDialog::Rejected);
            },
            desk::NameField::FullName);
        QCOMPARE(states, (QList<bool>{false, true, false, true, false, true, false}));
    }

    // The window names the payment whose money it moves: the one clicked, not the latest.
    void windowNamesThePayment() {
        QString named;
        transfers(kAbdykerov, 401, false,
                  [&](card::TForm22& window) { named = window.Payment_Label->text(); });
        const auto stored =
            s_->fixture
                .query(QStringLiteral("SELECT p104, p103 FROM Payment WHERE id_payment = 401"))
                .rows.value(0);
        QCOMPARE(named, QStringLiteral("Оплата по ордеру № %1 от %2 на сумму 15000,00")
                            .arg(stored.value(0).toString(),
                                 stored.value(1).toDateTime().toString("dd.MM.yyyy")));
    }

    void amountKeys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0 then 5") << "05"
                                  << "0";
        QTest::newRow("0,5") << "0,5"
                             << "0,5";
        QTest::newRow("second comma") << "1,2,3"
                                      << "1,23";
        QTest::newRow("comma first") << ",5"
                                     << "5";
        QTest::newRow("letters and point") << "1a2.3"
                                           << "123";
    }
    void amountKeys() {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        transfers(kAbdykerov, 401, false, [&](card::TForm22& window) {
            QCOMPARE(window.windowTitle(), QStringLiteral("Дополнительные параметры прихода"));
            QVERIFY(!window.Edit1->isEnabled());
            QVERIFY(!window.BitBtn1->isEnabled());
            chooseTarget(window);
            typeAmount(window, keys);
            QCOMPARE(window.Edit1->text(), shown);
            QVERIFY(window.BitBtn1->isEnabled());
        });
    }

    // On a fresh start, with no other window having opened a list before, the transfer list
    // names every target of the stored transfer: year, course, speciality and group.
    void transferListNamesItsTargets() {
        QStringList shown;
        transfers(kAbdykerov, 401, false, [&](card::TForm22& window) {
            const QAbstractItemModel* rows = window.DBGridEh1->model();
            QCOMPARE(rows->rowCount(), 1);
            for (const int column : {0, 1, 3, 4}) {
                shown << rows->index(0, column).data().toString();
            }
        });
        const db::ResultSet stored = s_->fixture.query(QStringLiteral(
            "SELECT y.p32, r.p22, s.p25_2, g.p20 FROM PaymentTransfer t JOIN a_year y ON "
            "y.id_a_year = t.id_NewYear JOIN rate r ON r.id_rate = t.id_newRate JOIN "
            "specialityRR s ON s.id_speciality = t.id_newSpecP102 JOIN [group] g ON g.id_group "
            "= t.id_newGroup WHERE t.id_payment = 401"));
        QStringList expected;
        for (const QVariant& name : stored.rows.value(0)) {
            expected << name.toString();
        }
        QCOMPARE(expected.size(), 4);
        QCOMPARE(shown, expected);
    }

    // Payment 402 (15000) with 1000 moved virtually and 13999 really: 1 more is accepted, 1,5
    // refused with the message; a real transfer has no date, a virtual one today's day.
    void addWithinPayment_data() {
        QTest::addColumn<bool>("virtualMode");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("real, equal") << false << "1" << true;
        QTest::newRow("real, 1,5 over") << false << "1,5" << false;
        QTest::newRow("virtual, equal") << true << "1" << true;
        QTest::newRow("virtual, 0,5 over") << true << "1,5" << false;
    }
    void addWithinPayment() {
        QFETCH(bool, virtualMode);
        QFETCH(QString, keys);
        QFETCH(bool, accepted);
        s_->fixture.execute(
            QStringLiteral("INSERT INTO PaymentTransfer (id_payment, id_NewYear, id_newRate, "
                           "id_newGroup, p102NewSpec, id_newSpecP102) VALUES (402, 7, 3, 3, "
                           "13999, 1)"));
        const QString table = virtualMode ? QStringLiteral("PaymentTransfer_Virtual")
                                          : QStringLiteral("PaymentTransfer");
        const QString added = QStringLiteral(
            " WHERE id_payment = 402 AND id_NewYear = 8 AND id_newRate = 2 AND "
            "id_newGroup = 2 AND id_newSpecP102 = 1");
        int listed = 0;
        transfers(kNuraliev, 402, virtualMode, [&](card::TForm22& window) {
            QCOMPARE(window.DateTimePicker1->isVisibleTo(&window), virtualMode);
            if (!accepted) {
                s_->dialogs.answer(ui::Button::Ok);
            }
            chooseTarget(window);
            typeAmount(window, keys);
            window.BitBtn1->click();
            listed = data::dm().ADOQ_PayTransfer->recordCount();
        });
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM ") + table + added),
                 accepted ? 1.0 : 0.0);
        QCOMPARE(listed, (virtualMode ? 1 : 1) + (accepted ? 1 : 0));
        if (!accepted) {
            QVERIFY(oneMessage(kOver));
            return;
        }
        QVERIFY(s_->dialogs.calls(Kind::Message).isEmpty());
        QCOMPARE(scalar(QStringLiteral("SELECT p102NewSpec FROM ") + table + added), 1.0);
        const QVariant date =
            s_->fixture.scalar(QStringLiteral("SELECT ondate FROM ") + table + added);
        if (virtualMode) {
            QCOMPARE(date.toDateTime(), QDate::currentDate().startOfDay());
        } else {
            QVERIFY(date.isNull());
        }
    }

    // An empty amount: a message, nothing written.
    void amountNotANumber() {
        transfers(kAbdykerov, 401, false, [&](card::TForm22& window) {
            s_->dialogs.answer(ui::Button::Ok);
            chooseTarget(window);
            window.BitBtn1->setEnabled(true);
            window.BitBtn1->click();
        });
        QVERIFY(oneMessage(kNotNumber));
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM PaymentTransfer WHERE id_payment = "
                                       "401")),
                 1.0);
    }

    // A real transfer lowers the paid sum of its payment's line; the card stays on the payment
    // and the line and shows the new remainder.
    void cardFollows() {
        const QString line = QStringLiteral(
            " FROM Payment1V WHERE id_student = 3 AND id_group = 3 AND id_rate = 3 AND "
            "id_a_year = 7");
        const double paid = scalar(QStringLiteral("SELECT sum_opl") + line);
        int payment = 0;
        QVariantList current;
        double remainder = 0;
        transfers(
            kNuraliev, 402, false,
            [](card::TForm22& window) {
                chooseTarget(window);
                typeAmount(window, QStringLiteral("500"));
                window.BitBtn1->click();
            },
            [&] {
                const db::DataSet& lines = *data::dm().ADOQ_Payment1V;
                payment = data::dm().ADOQ_Payment2V->value(QStringLiteral("id_payment")).toInt();
                current = {lines.value(QStringLiteral("id_group")),
                           lines.value(QStringLiteral("id_rate"))};
                remainder = lines.value(QStringLiteral("ost_sum")).toDouble();
            });
        QCOMPARE(payment, 402);
        QCOMPARE(scalar(QStringLiteral("SELECT sum_opl") + line), paid - 500);
        QCOMPARE(current.value(0).toInt(), 3);
        QCOMPARE(current.value(1).toInt(), 3);
        QCOMPARE(remainder, scalar(QStringLiteral("SELECT ost_sum") + line));
    }

    // Changing payment 401's transfer (2000 of 15000): the new amount with the other transfers
    // of both tables must stay within the payment.
    void change_data() {
        QTest::addColumn<QString>("otherTable");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("alone, above the payment") << ""
                                                  << "15001" << false;
        QTest::newRow("alone, the whole payment") << ""
                                                  << "15000" << true;
        QTest::newRow("real other, over") << "PaymentTransfer"
                                          << "6000" << false;
        QTest::newRow("real other, equal") << "PaymentTransfer"
                                           << "5000" << true;
        QTest::newRow("virtual other, over") << "PaymentTransfer_Virtual"
                                             << "5000,5" << false;
    }
    void change() {
        QFETCH(QString, otherTable);
        QFETCH(QString, amount);
        QFETCH(bool, accepted);
        if (!otherTable.isEmpty()) {
            s_->fixture.execute(QStringLiteral("INSERT INTO ") + otherTable +
                                QStringLiteral(" (id_payment, id_NewYear, id_newRate, "
                                               "id_newGroup, p102NewSpec, id_newSpecP102) "
                                               "VALUES (401, 8, 2, 2, 10000, 1)"));
        }
        int result = -1;
        QVariantList shown;
        transfers(kAbdykerov, 401, false, [&](card::TForm22& window) {
            QVERIFY(data::dm().ADOQ_PayTransfer->locate(QStringLiteral("id_PaymentTransfer"), 4));
            s_->dialogs.modal([&](QDialog& dialog) {
                auto& change = static_cast<card::TForm23&>(dialog);
                if (!accepted) {
                    s_->dialogs.answer(ui::Button::Ok);
                }
                shown = {change.Edit1->text(), change.DBLookupComboBox4->keyValue()};
                change.Edit1->setText(amount);
                change.Button1->click();
                result = change.result();
                return result;
            });
            window.DBGridEh1DblClick();
        });
        QCOMPARE(shown, (QVariantList{QStringLiteral("2000"), 1}));
        QCOMPARE(result, accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
        const double stored = scalar(
            QStringLiteral("SELECT p102NewSpec FROM PaymentTransfer WHERE id_PaymentTransfer = 4"));
        QCOMPARE(stored, accepted ? amount.toDouble() : 2000.0);
        if (!accepted) {
            QVERIFY(oneMessage(kOver));
        }
    }

    // The navigator's delete asks and deletes the transfer.
    void deleteTransfer() {
        transfers(kAbdykerov, 401, false, [&](card::TForm22& window) {
            s_->dialogs.answer(ui::Button::Ok);
            window.DBNavigator1->press(ui::DBNavigator::Button::Delete);
        });
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM PaymentTransfer WHERE id_payment = "
                                       "401")),
                 0.0);
    }
};

QTEST_MAIN(TestTransfer)
#include "tst_transfer.moc"
