/*
 * Drives a tuition page's name search in tests. CardSearch opens the main window on a named test
 * database and routes the name search card to open_card. search picks the sub-page and name field,
 * types the text and gives dialogs a handler that runs `inside` on the modal dialog as a TForm12.
 * It then presses the lookup button. names reads back s_fio from every row of the lookup set that
 * search filled.
 */
#include "tests/card/card_search.h"

#include "data/dm_smeta.h"
#include "platform/ui/guard.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace zur::test {

bool open_card(desk::SubPage kind) {
    return card::run_name_search_card(card::CardLayout(int(kind)));
}

CardSearch::CardSearch(const QString& dbName) : fixture(dbName) {
    window = fixture.openWindow(dialogs);
    // The card runs directly, with its layout number taken from the sub-page kind.
    window->nameSearchCard = open_card;
}

CardSearch::~CardSearch() {
    // Runs before any member is destroyed, so the window always goes before the fixture and
    // dialogs it was opened with.
    window.reset();
}

void CardSearch::search(desk::SubPage kind, const QString& text,
                        const std::function<int(card::TForm12&)>& inside, desk::NameField field) {
    desk::TuitionPage& page = window->tuition;
    page.PageControl2->setCurrentIndex(kind);
    QRadioButton* const radios[] = {page.RadioButton1, page.RadioButton2, page.RadioButton3};
    // Indexed by NameField, so its values 0 to 2 must match RadioButton1 to RadioButton3.
    radios[int(field)]->setChecked(true);
    page.LookupFIOEdit->setText(text);
    dialogs.modal(
        [inside](QDialog& dialog) { return inside(static_cast<card::TForm12&>(dialog)); });
    ui::run_guarded([this] { window->LookupBtnClick(); });
}

QStringList CardSearch::names() {
    db::DataSet& persons = *data::dm().ADOQ_Lookup;
    QStringList listed;
    for (int row = 0; row < persons.recordCount(); ++row) {
        listed.append(
            persons.valueAt(row, persons.fieldByName(QStringLiteral("s_fio")).index()).toString());
    }
    return listed;
}

}  // namespace zur::test
