// One desk in a process of its own, for the tests of several desks on one database. It logs in
// as <login> <password> with the credentials file beside the program, then registers <count>
// other incomes from a free-text payer on the "Приход" page, each under the number the desk
// draws when the date is left, and prints for every receipt shown the number it printed
// ("printed N"); every message shown goes to the error output. With --abort-at-commit the
// process ends at once (exit code 70) as its first registration commits, as a desk whose power
// fails.
//
// With --road <road> --payment <id> --amount <amount> the desk instead takes the road <count>
// times on the one payment, as a cashier in a hurry would (a return, a transfer or a correction
// stored prints "done"):
//   return    the search window's "Возврат" and the expense page registering a refund of
//             <amount>;
//   transfer  the student card's transfer window adding a real transfer of <amount>;
//   lower     the search window's correction of the payment's amount, <amount> below the
//             amount the list shows;
//   raise     the same correction, <amount> above it.

#include "card/tform22.h"
#include "data/dm_smeta.h"
#include "data/session_context.h"
#include "desk/tform1.h"
#include "embedded/procedures.h"
#include "platform/report/printable.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/guard.h"
#include "search/tform3.h"
#include "session/login.h"
#include "session/login_window.h"
#include "tests/desk/desk_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextStream>
#include <QThread>
#include <cstdlib>

using namespace zur;

namespace {

// The exit code of a desk ended as its registration commits.
constexpr int kKilled = 70;

// Answers every dialog as a cashier in a hurry would.
class AutoDialogs : public ui::Dialogs {
  public:
    AutoDialogs(QString login, QString password)
        : login_(std::move(login)), password_(std::move(password)) {}

    ui::Button message(const QString& text, const QString&, ui::Icon, ui::Buttons) override {
        QTextStream(stderr) << "message " << text.section(u'\n', 0, 0) << Qt::endl;
        return ui::Button::Ok;
    }

    int runModal(QDialog& dialog) override {
        auto* login = qobject_cast<session::TForm8*>(&dialog);
        if (login == nullptr) {
            return QDialog::Rejected;
        }
        login->Login_Edit->setText(login_);
        login->Password_Edit->setText(password_);
        login->SpeedButton2Click();
        return login->result();
    }

    void printPreview(const report::Printable& document) override {
        QTextStream(stdout) << "printed " << document.title().section(QStringLiteral("№ "), 1)
                            << Qt::endl;
    }

    bool openUrl(const QUrl&) override { return false; }

  private:
    QString login_;
    QString password_;
};

void registerIncome(desk::TForm1& window) {
    test::fillFreeTextRegistration(window, true, {});
    window.draw_order_number();
    // The cashier types the basis while the other desk goes on.
    QThread::msleep(3);
    ui::run_guarded([&window] { window.AddBtnClick(); });
}

void done() {
    QTextStream(stdout) << "done" << Qt::endl;
}

QVariant paymentColumn(qlonglong payment, const char* column) {
    return data::dm()
        .ADOCon
        .query(QStringLiteral("SELECT %1 FROM Payment WHERE id_payment = %2")
                   .arg(QString::fromLatin1(column))
                   .arg(payment))
        .first(QString::fromLatin1(column));
}

// The refund of `amount`: the found payment handed to the expense page, registered there.
void returnPayment(desk::TForm1& window, qlonglong payment, const QString& amount) {
    data::ReturnRequest request;
    request.payment_id = payment;
    request.year_id = paymentColumn(payment, "id_a_year");
    bool started = false;
    ui::run_guarded([&] { started = window.startReturn(request); });
    if (!started) {
        return;
    }
    window.payment.Oplata_Edit->setText(amount);
    window.payment.Osnovanie_RichEdit->setPlainText(QStringLiteral("Заявление о возврате"));
    ui::run_guarded([&window] { window.AddBtnClick(); });
    if (!window.expense.return_mode) {
        done();
    } else {
        window.CancelReturn_BtnClick();  // refused: the cashier gives up this return
    }
}

// The student card's transfer window on the payment, its target chosen once; every round adds
// a real transfer of `amount`.
void transferPayments(qlonglong payment, const QString& amount, int count) {
    data::TDM_Smeta& dm = data::dm();
    const QVariant student = paymentColumn(payment, "id_student");
    const int user = data::SessionContext::instance().current_user_id;
    db::DataSet& payments = *dm.ADOQ_Payment2V;
    payments.setParam(QStringLiteral("@id_student"), student);
    payments.setParam(QStringLiteral("@id_ZUR_user"), user);
    payments.open();
    (void)payments.locate(QStringLiteral("id_payment"), payment);
    dm.ADOQ_P102NewSpec->setParam(QStringLiteral("id_login"), user);
    dm.ADOQ_P102NewSpec->setParam(QStringLiteral("id_student"), student);
    dm.ADOQ_P102NewSpec->open();
    card::TForm22 window;
    window.ActivateTransferPayment();
    window.DBLookupComboBox1->setKeyValue(paymentColumn(payment, "id_a_year"));
    window.DBLookupComboBox2->setKeyValue(paymentColumn(payment, "id_rate"));
    window.DBLookupComboboxEh1->setKeyValue(paymentColumn(payment, "id_speciality"));
    ui::run_guarded([&window] { window.DBLookupComboboxEh1Change(); });
    window.DBLookupComboBox4->setKeyValue(paymentColumn(payment, "id_group"));
    window.Edit1->setText(amount);
    for (int round = 0; round < count; ++round) {
        const int before = dm.ADOQ_PayTransfer->recordCount();
        ui::run_guarded([&window] { window.BitBtn1Click(); });
        if (dm.ADOQ_PayTransfer->recordCount() > before) {
            done();
        }
    }
}

// The search window on the payment's order number; every round corrects the amount the list
// shows by `step` (negative: lowers it) and applies.
void correctPayment(qlonglong payment, double step, int count) {
    search::TForm3 window;
    window.others.LabeledEdit1->setText(paymentColumn(payment, "p104").toString());
    ui::run_guarded([&window] { window.order_number_search(); });
    db::DataSet& receipts = *data::dm().ADOQ_Payment;
    for (int round = 0; round < count; ++round) {
        if (!receipts.locate(QStringLiteral("id_payment"), payment) || !receipts.edit()) {
            continue;
        }
        db::Field& amount = receipts.fieldByName(QStringLiteral("p102"));
        const double corrected = amount.asFloat() + step;
        amount.setValue(corrected);
        ui::run_guarded([&window] { window.SavBtnClick(); });
        if (receipts.isEditing()) {
            (void)receipts.cancel();  // refused: the cashier gives this correction up
        } else if (paymentColumn(payment, "p102").toDouble() == corrected) {
            done();
        }
    }
    window.close();
}

QString option(const QStringList& args, const QString& name) {
    const qsizetype at = args.indexOf(QStringLiteral("--") + name);
    return at >= 0 ? args.value(at + 1) : QString();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        QTextStream(stderr) << "usage: desk_driver <login> <password> <count> [--abort-at-commit] "
                               "[--road return|transfer|lower|raise --payment <id> --amount <x>]"
                            << Qt::endl;
        return 2;
    }
    embedded::registerProcedures();
    AutoDialogs dialogs(args[1], args[2]);
    ui::Dialogs::install(&dialogs);
    data::TDM_Smeta dm;
    desk::TForm1 window(session::run_login_over<desk::TForm1>);
    if (!window.loggedIn()) {
        return 3;
    }
    if (args.contains(QStringLiteral("--abort-at-commit"))) {
        dm.ADOCon.setStatementHook([](const QString& sql) {
            if (sql == u"COMMIT") {
                std::_Exit(kKilled);  // no destructor, no rollback, no file closed in order
            }
        });
    }
    const int count = args[3].toInt();
    const QString road = option(args, QStringLiteral("road"));
    const qlonglong payment = option(args, QStringLiteral("payment")).toLongLong();
    const QString amount = option(args, QStringLiteral("amount"));
    if (road == u"transfer") {
        transferPayments(payment, amount, count);
    } else if (road == u"lower" || road == u"raise") {
        correctPayment(payment, (road == u"lower" ? -1 : 1) * amount.toDouble(), count);
    } else {
        for (int round = 0; round < count; ++round) {
            if (road == u"return") {
                returnPayment(window, payment, amount);
            } else {
                registerIncome(window);
            }
        }
    }
    ui::Dialogs::install(nullptr);
    return 0;
}
