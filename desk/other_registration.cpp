/*
 * Form check and payer-name trimming shared by the income and expense registrations.
 */
#include "desk/other_registration.h"

#include "desk/desk_kit.h"
#include "platform/ui/dialogs.h"

namespace zur::desk {

// Stops at the first unfilled field, so the message is shown at most once.
bool check_form(std::initializer_list<bool> filled) {
    for (const bool field : filled) {
        if (!field) {
            ui::message(kFormIncomplete);
            return false;
        }
    }
    return true;
}

QString name_before_parenthesis(const QString& shown) {
    return shown.section(QLatin1Char('('), 0, 0).trimmed();
}

}  // namespace zur::desk
