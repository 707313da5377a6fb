/*
 * A list widget whose lines each carry a check box, addressed by row number. setLines replaces
 * every line and leaves all of them unchecked; checkAll and checkedLines walk rows 0 to count() −
 * 1 through setChecked and isChecked.
 */
#include "platform/ui/check_list_box.h"

namespace zur::ui {

void CheckListBox::setLines(const QStringList& lines) {
    clear();
    for (const QString& line : lines) {
        auto* item = new QListWidgetItem(line, this);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setToolTip(line);  // the whole line where the list is narrower than it
    }
}

bool CheckListBox::isChecked(int line) const {
    // line must be a valid row, since item() gives null otherwise.
    return item(line)->checkState() == Qt::Checked;
}

void CheckListBox::setChecked(int line, bool checked) {
    item(line)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CheckListBox::checkAll(bool checked) {
    for (int line = 0; line < count(); ++line) {
        setChecked(line, checked);
    }
}

QList<int> CheckListBox::checkedLines() const {
    QList<int> lines;
    for (int line = 0; line < count(); ++line) {
        if (isChecked(line)) {
            lines << line;
        }
    }
    return lines;
}

}  // namespace zur::ui
