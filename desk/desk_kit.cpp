/*
 * Helpers the desk shares: access to the single session context, clearing and disabling controls
 * in bulk, and focusing a control only when it can take the focus.
 */
#include "desk/desk_kit.h"

#include "data/session_context.h"
#include "platform/ui/db_lookup_combo_box.h"

namespace zur::desk {

data::SessionContext& session() {
    return data::SessionContext::instance();
}

void clear_and_disable(std::initializer_list<ui::DBLookupComboBox*> lists) {
    for (ui::DBLookupComboBox* list : lists) {
        list->clear();
        list->setEnabled(false);
    }
}

void disable(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) {
        control->setEnabled(false);
    }
}

bool can_focus(const QWidget* control) {
    // Checked against the window rather than the screen, so a control on a shown page counts even
    // before the window appears. A control on a hidden tab page does not count.
    return control->isEnabled() && control->isVisibleTo(control->window());
}

void focus_if_possible(QWidget* control) {
    if (can_focus(control)) {
        control->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace zur::desk
