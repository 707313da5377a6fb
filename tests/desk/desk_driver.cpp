// One desk in a process of its own, for the tests of several desks on one database. It logs in
// as <login> <password> with the credentials file beside the program, then registers <count>
// other incomes from a free-text payer on the "Приход" page, each under the number the desk
// draws when the date is left, and prints for every receipt shown the number it printed
// ("printed N"); every message shown goes to the error output. With --abort-at-commit the
// process ends at once (exit code 70) as its first registration commits, as a desk whose power
// fails.

#include "data/dm_smeta.h"
#include "desk/tform1.h"
#include "embedded/procedures.h"
#include "platform/report/printable.h"
#include "platform/ui/guard.h"
#include "session/login.h"
#include "session/login_window.h"
#include "tests/desk/desk_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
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

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        QTextStream(stderr) << "usage: desk_driver <login> <password> <count> [--abort-at-commit]"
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
    for (int done = 0; done < args[3].toInt(); ++done) {
        registerIncome(window);
    }
    ui::Dialogs::install(nullptr);
    return 0;
}
