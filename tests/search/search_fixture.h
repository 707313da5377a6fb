#pragma once
// The order search window over a fresh demo database, opened by the logged-in demo cashier.

#include "search/tform3.h"
#include "tests/desk/desk_fixture.h"

#include <QSet>
#include <memory>

namespace zur::test {

class SearchFixture {
  public:
    explicit SearchFixture(const QString& name);

    // A fresh search window (and, the first time, the main window logged in through `dialogs`).
    search::TForm3& openWindow(ScriptedDialogs& dialogs);
    void closeWindow();
    search::TForm3& w() { return *window_; }
    DeskFixture& db() { return fixture_; }
    // The logged-in main window (after the first openWindow).
    desk::TForm1& desk() { return *desk_; }

    // The keys of the records the receipts or expenses list finds (those the grid would read as
    // it is scrolled included); empty when it is closed.
    QSet<qint64> shownIds(bool receipts) const;
    // The keys of a statement run on the fixture's own connection.
    QSet<qint64> idsOf(const QString& statement);
    // Presses `key` in `widget` (Enter by default).
    static void press(QWidget* widget, int key = Qt::Key_Return,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier);

  private:
    DeskFixture fixture_;
    std::unique_ptr<desk::TForm1> desk_;
    std::unique_ptr<search::TForm3> window_;
};

}  // namespace zur::test
