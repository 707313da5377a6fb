#pragma once
// The name search of a logged-in main window on a fresh demo database, with the student card
// plugged in as the program plugs it in.

#include "card/tform12.h"
#include "tests/desk/desk_fixture.h"

#include <functional>
#include <memory>

namespace zur::test {

class CardSearch {
  public:
    explicit CardSearch(const QString& dbName);
    ~CardSearch();

    DeskFixture fixture;
    ScriptedDialogs dialogs;
    std::unique_ptr<desk::TForm1> window;

    // Types `text` on the sub-page `kind` with the name part `field` and presses "Найти"; `inside`
    // acts on the card while it is shown and returns the card's result code.
    void search(desk::SubPage kind, const QString& text,
                const std::function<int(card::TForm12&)>& inside,
                desk::NameField field = desk::NameField::Surname);
    // Names listed in the card (`s_fio` of every row).
    static QStringList names();
};

// The main window's card of the name search.
bool open_card(desk::SubPage kind);

}  // namespace zur::test
