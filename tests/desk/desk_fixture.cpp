/*
 * Support for the desk tests. DeskFixture replaces the named demo database beside the program,
 * writes Data/ZUR with credentials pointing at it and creates a data module. openWindow logs in as
 * kassir through a scripted login dialog. The fixture's own queries go through one static
 * connection, opened lazily on the latest fixture's file. The free functions pick lookups on the
 * desk pages, seed a contract, fill a free-text registration, and make each statement of an
 * attempt fail in turn.
 */
#include "tests/desk/desk_fixture.h"

#include "desk/desk_controls.h"
#include "embedded/credentials_file.h"
#include "embedded/demo.h"
#include "embedded/procedures.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/result_set.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "platform/ui/dialogs.h"
#include "session/login.h"
#include "session/login_window.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace zur::test {

namespace {

// The tests' own connection, to the database of the latest fixture.
db::Connection& ownConnection() {
    // One connection for the whole process, shared by every fixture; only the constructor closes
    // it.
    static db::Connection connection;
    return connection;
}

// Connects only when closed, so the first query after a new fixture opens that fixture's file and
// later queries reuse it.
db::Connection* openOwn(const QString& path) {
    db::Connection& connection = ownConnection();
    if (!connection.isOpen()) {
        connection.setConnectionString(QStringLiteral("Data Source=sqlite:%1").arg(path));
        connection.open();
    }
    return &connection;
}

}  // namespace

DeskFixture::DeskFixture(const QString& name) {
    ownConnection().close();  // a database made again under its name is another file
    embedded::registerProcedures();
    const QDir programDir(QCoreApplication::applicationDirPath());
    path_ = programDir.filePath(name);
    // Removing the old file makes createDemo start from an empty database.
    QFile::remove(path_);
    embedded::createDemo(path_);
    programDir.mkpath(QStringLiteral("Data"));
    QFile file(programDir.filePath(QStringLiteral("Data/ZUR")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // The credentials name the same database as the demo just built, so the desk's login opens
        // this fixture's file.
        file.write(
            embedded::credentialsFile({QStringLiteral("zur_tech"), QStringLiteral("tech"),
                                       QStringLiteral("sqlite:") + name, QStringLiteral("ZUR")}));
    }
    // Created last, once the database and the credentials file exist.
    dm_ = std::make_unique<data::TDM_Smeta>();
}

std::unique_ptr<desk::TForm1> DeskFixture::openWindow(ScriptedDialogs& dialogs) {
    // The cast assumes the one modal shown is the login form; it signs in as kassir and returns
    // the form's result.
    dialogs.modal([](QDialog& dialog) {
        auto& login = static_cast<session::TForm8&>(dialog);
        login.Login_Edit->setText(QStringLiteral("kassir"));
        login.Password_Edit->setText(QStringLiteral("kassir1"));
        login.SpeedButton2Click();
        return login.result();
    });
    return std::make_unique<desk::TForm1>(session::run_login_over<desk::TForm1>);
}

void DeskFixture::execute(const QString& statement) {
    openOwn(path_)->execute(statement);
}

db::ResultSet DeskFixture::query(const QString& statement) {
    return openOwn(path_)->query(statement);
}

QVariant DeskFixture::scalar(const QString& statement) {
    const db::ResultSet result = query(statement);
    return result.rows.isEmpty() ? QVariant() : result.rows.first().value(0);
}

// Keys are the column names in lower case. On an empty table every column maps to a null QVariant.
QVariantMap DeskFixture::lastRow(const QString& table, const QString& key) {
    const db::ResultSet result =
        query(QStringLiteral("SELECT * FROM %1 ORDER BY %2 DESC LIMIT 1").arg(table, key));
    QVariantMap row;
    for (int i = 0; i < result.columns.size(); ++i) {
        row.insert(result.columns[i].name.toLower(), result.rows.value(0).value(i));
    }
    return row;
}

// Emitting picked after setting the key runs the handlers a user's own selection would trigger.
void pick(ui::DBLookupComboBox* box, const QVariant& key) {
    box->setKeyValue(key);
    emit box->picked();
}

// Picks faculty 1, speciality 1, the course and, unless group is 0, the group. Returns the first
// listed student other than ids 1 and 3 after selecting it, or 0 when there is none.
int walkToStudent(desk::TForm1& window, int course, int group) {
    desk::TuitionPage& page = window.tuition;
    pick(page.Faculty_Lookup, 1);
    pick(page.Speciality_Lookup, 1);
    pick(page.Rate_ComboBox, course);
    if (group != 0) {
        pick(page.Group_ComboBox, group);
    }
    const ui::LookupList& students = page.Student_Lookup->list();
    for (int row = 0; row < students.rowCount(); ++row) {
        const int id = students.keyAt(row).toInt();
        if (id != 1 && id != 3) {
            page.Student_Lookup->setKeyValue(id);
            return id;
        }
    }
    return 0;
}

// Sets the price of the chosen group and course for the current year, deletes the student's
// payments and inserts one tuition payment of `paid` per matching Groups_payment row. For example,
// price 20000 and paid 5000 leave one payment of 5000 against a price of 20000.
void setContract(DeskFixture& fixture, desk::TForm1& window, int student, double price,
                 double paid) {
    const QString course = QStringLiteral("id_group = %1 AND id_rate = %2")
                               .arg(window.tuition.Group_ComboBox->keyValue().toInt())
                               .arg(window.tuition.Rate_ComboBox->keyValue().toInt());
    fixture.execute(
        QStringLiteral("UPDATE Groups_payment SET price = %1 WHERE %2 AND id_a_year = %3")
            .arg(price)
            .arg(course)
            .arg(kCurrentYear));
    fixture.execute(QStringLiteral("DELETE FROM Payment WHERE id_student = %1").arg(student));
    fixture.execute(QStringLiteral("INSERT INTO Payment (id_student, id_a_year, id_uslug, p102, "
                                   "id_group, id_rate) SELECT %1, %2, %3, %4, id_group, id_rate "
                                   "FROM Groups_payment WHERE %5 AND id_a_year = %2")
                        .arg(student)
                        .arg(kCurrentYear)
                        .arg(kTuition)
                        .arg(paid)
                        .arg(course));
}

void fillFreeTextRegistration(desk::TForm1& window, bool income, const QString& orderNo) {
    if (income) {
        window.frame.PageControl1->setCurrentIndex(desk::kIncomePage);
        pick(window.income.Faculty_2_Lookup, 1);
        window.income.Dopol_RBtn->setChecked(true);
        window.income.Dopol_edit->setText(QStringLiteral("ОсОО \"Ала-Тоо\""));
    } else {
        window.frame.PageControl1->setCurrentIndex(desk::kExpensePage);
        pick(window.expense.Expense_FacultyComboBox, 1);
        window.expense.Expense_Dopol_RBtn->setChecked(true);
        window.expense.Expense_DopolEdit->setText(QStringLiteral("Подотчётное лицо"));
    }
    window.payment.Vid_Oplaty_ComboBox->setKeyValue(1);
    window.payment.Oplata_Edit->setText(QStringLiteral("1500"));
    window.payment.Order_Edit->setText(orderNo);
    window.payment.Osnovanie_RichEdit->setPlainText(QStringLiteral("Заявление"));
}

namespace {

// Answers every dialog at once: a failure may come before or after the receipt.
class AcceptingDialogs : public ui::Dialogs {
  public:
    // Every message returns Ok and every modal returns Accepted, so no scripted answer is used up
    // whatever order the failures come in.
    ui::Button message(const QString&, const QString&, ui::Icon, ui::Buttons) override {
        return ui::Button::Ok;
    }
    int runModal(QDialog&) override { return QDialog::Accepted; }
    void printPreview(const report::Printable&) override {}
    bool openUrl(const QUrl&) override { return false; }
};

}  // namespace

// Round n throws on the nth statement of the attempt, then runs the check. The loop ends at the
// first round where the attempt ran fewer than n statements, and returns the statement count. For
// example, an attempt of three statements fails in rounds 1 to 3, runs clean in round 4 and
// returns 3.
int failEachStatement(db::Connection& connection, const std::function<void()>& attempt,
                      const std::function<void()>& noPartialRecord) {
    // Kept so the tests' scripted dialogs are reinstalled once the rounds end.
    ui::Dialogs* scripted = &ui::Dialogs::instance();
    AcceptingDialogs accepting;
    ui::Dialogs::install(&accepting);
    int failing = 1;
    for (;; ++failing) {
        int seen = 0;
        bool failed = false;
        connection.setStatementHook([&](const QString&) {
            if (++seen == failing) {
                failed = true;
                throw db::DbError(QStringLiteral("injected failure"));
            }
        });
        attempt();
        // The hook is cleared before the check so the check's own queries are neither counted nor
        // failed.
        connection.setStatementHook({});
        noPartialRecord();
        if (!failed) {
            break;
        }
    }
    ui::Dialogs::install(scripted);
    return failing - 1;
}

}  // namespace zur::test
