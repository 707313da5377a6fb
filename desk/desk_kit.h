#pragma once
// What the desk's files share: the session context, the focus and clearing helpers, and the
// desk's messages.

#include "platform/notice/notices.h"

#include <QString>
#include <initializer_list>

class QWidget;

namespace zur::data {
struct SessionContext;
}

namespace zur::ui {
class DBLookupComboBox;
}

namespace zur::desk {

using ui::kNotice;
inline const QString kFormIncomplete = QStringLiteral("вы заполнили не все поля!");

data::SessionContext& session();

// Empties each list and closes it.
void clear_and_disable(std::initializer_list<ui::DBLookupComboBox*> lists);
void disable(std::initializer_list<QWidget*> controls);

// True when `control` is enabled and would be seen with its window.
bool can_focus(const QWidget* control);
// Gives `control` the focus when it can take it.
void focus_if_possible(QWidget* control);

}  // namespace zur::desk
