#include "platform/ui/db_lookup_combobox_eh.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

namespace zur::ui {

namespace {

// A key that types a character into the text.
bool types(const QKeyEvent& key) {
    return !key.text().isEmpty() && key.text().at(0).isPrint() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// A key that moves the match through the list rather than the caret through the text.
bool movesMatch(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        default:
            return false;
    }
}

bool editsText(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            return true;
        default:
            return false;
    }
}

}  // namespace

DBLookupComboboxEh::DBLookupComboboxEh(QWidget* parent) : DBLookupComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);  // the search below replaces the completer
    connect(lineEdit(), &QLineEdit::textEdited, this, &DBLookupComboboxEh::typeText);
}

void DBLookupComboboxEh::keyPressEvent(QKeyEvent* event) {
    list().needRows();  // before the key: a list opening now shows its choice again
    if (newSearch_ && types(*event)) {
        lineEdit()->selectAll();  // the key replaces the name shown
    }
    if (types(*event) || editsText(*event)) {
        newSearch_ = false;
    }
    deleting_ = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    DBLookupComboBox::keyPressEvent(event);
    deleting_ = false;
    if (movesMatch(*event)) {
        newSearch_ = true;  // a whole name is shown: typing searches anew
    }
}

void DBLookupComboboxEh::focusInEvent(QFocusEvent* event) {
    DBLookupComboBox::focusInEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        newSearch_ = true;
        lineEdit()->selectAll();
    }
}

void DBLookupComboboxEh::typeText(const QString& text) {
    int row = text.isEmpty() ? -1 : list().findPrefix(text);
    // Deleting searches without completing, or the deleted tail would come back at once.
    if (deleting_ && row >= 0 && list().textAt(row).compare(text, Qt::CaseInsensitive) != 0) {
        row = -1;
    }
    showMatch(row);
    if (row < 0) {
        lineEdit()->setText(text);
    } else {
        lineEdit()->setSelection(int(text.size()), int(list().textAt(row).size() - text.size()));
        if (view()->isVisible()) {
            view()->scrollTo(view()->model()->index(row, 0));
        }
    }
}

void DBLookupComboboxEh::shownTextMayHaveChanged() {
    if (currentText() != shown_) {
        shown_ = currentText();
        emit changed();
    }
}

}  // namespace zur::ui
