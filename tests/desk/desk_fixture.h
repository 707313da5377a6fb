#pragma once
// A demo database beside the test program, the data module, and the main window logged in as the
// demo cashier through the scripted login window.

#include "data/dm_smeta.h"
#include "desk/tform1.h"
#include "platform/db/result_set.h"
#include "tests/support/scripted_dialogs.h"

#include <functional>
#include <memory>

namespace zur::test {

class DeskFixture {
  public:
    // Creates the demo database `name` beside the test program and its credentials file.
    explicit DeskFixture(const QString& name);

    // A fresh main window; the login runs through `dialogs` (a modal step is added).
    std::unique_ptr<desk::TForm1> openWindow(ScriptedDialogs& dialogs);

    // Runs a statement on a connection of its own (test set-up, not the desk's connection).
    void execute(const QString& statement);
    // The rows of a query on a connection of its own.
    db::ResultSet query(const QString& statement);
    // The first column of the first row of a query on a connection of its own.
    QVariant scalar(const QString& statement);
    // The newest row of `table` (the highest `key`), column by lower-case name.
    QVariantMap lastRow(const QString& table, const QString& key);

    data::TDM_Smeta& dm() { return *dm_; }

  private:
    QString path_;
    std::unique_ptr<data::TDM_Smeta> dm_;
};

// Sets the key of `box` and reports it as the cashier's pick.
void pick(ui::DBLookupComboBox* box, const QVariant& key);

// The demo's academic year running today and the cash desk's tuition purpose.
constexpr int kCurrentYear = 7;
constexpr int kTuition = 1;

// Faculty 1, the current year, speciality 1, `course`, its first group (or `group`), a student
// other than the two with privileges on the tuition page; the faculty's default purpose is
// proposed. Returns the student.
int walkToStudent(desk::TForm1& window, int course, int group = 0);

// The contract of the course chosen on the tuition page and what `student` paid on it.
void setContract(DeskFixture& fixture, desk::TForm1& window, int student, double price,
                 double paid);

// The "Приход" page (faculty 1) or the "Расход" page (cash desk 1) filled for a payer or recipient
// typed in by hand, payment kind 1, 1500 som, `orderNo` in "№ Ордера" and a basis.
void fillFreeTextRegistration(desk::TForm1& window, bool income, const QString& orderNo);

// Runs `attempt` (a registration) again and again, the first statement it runs on `connection`
// failing, then the second, and so on, until an attempt runs to its end without reaching the
// failing statement; `noPartialRecord` checks after each attempt that the database holds every
// row of a record or none of them. Every dialog meanwhile is answered at once (OK, accepted).
// Returns how many attempts failed.
int failEachStatement(db::Connection& connection, const std::function<void()>& attempt,
                      const std::function<void()>& noPartialRecord);

}  // namespace zur::test
