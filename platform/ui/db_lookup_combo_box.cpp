#include "platform/ui/db_lookup_combo_box.h"

#include <QKeyEvent>
#include <QListView>

namespace zur::ui {

namespace {

bool confirmsMatch(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        return false;
    }
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return true;
        default:
            return false;
    }
}

}  // namespace

DBLookupComboBox::DBLookupComboBox(QWidget* parent) : QComboBox(parent) {
    // Long lists: no measuring of every row, uniform row heights in the drop-down.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(10);
    auto* listView = new QListView(this);
    listView->setUniformItemSizes(true);
    setView(listView);
    setModel(&list_);
    setCurrentIndex(-1);
    connect(this, &QComboBox::activated, this, &DBLookupComboBox::pickRow);
    connect(&list_, &LookupList::reloaded, this, [this] { applyKey(key_); });
    connect(&link_, &DataLink::changed, this, &DBLookupComboBox::followField);
}

void DBLookupComboBox::setKeyValue(const QVariant& key) {
    applyKey(key);
}

bool DBLookupComboBox::hasValue() const {
    return !key_.isNull() && !key_.toString().isEmpty();
}

void DBLookupComboBox::setDropDownWidth(int width) {
    dropDownWidth_ = width;
    view()->setMinimumWidth(width);
}

void DBLookupComboBox::applyKey(const QVariant& key) {
    const db::DataSet* list = list_.listDataSet();
    if (keyText_ && list != nullptr && list->isOpenDeferred()) {
        showKeyText(key);
        return;
    }
    showRow(key, list_.rowOfKey(key));
}

void DBLookupComboBox::showKeyText(const QVariant& key) {
    waiting_ = false;
    key_ = key;
    setCurrentIndex(-1);
    try {
        setPlaceholderText(key.isNull() ? QString() : keyText_(key));
    } catch (const db::DbError& error) {
        setPlaceholderText({});
        reportError(error);
    }
    shownTextMayHaveChanged();
}

void DBLookupComboBox::showRow(const QVariant& key, int row, bool keepText) {
    waiting_ = false;
    key_ = key;
    if (keyText_) {
        setPlaceholderText({});
    }
    const QString typed = currentText();
    setCurrentIndex(row);
    if (row < 0 && isEditable()) {
        setEditText(keepText ? typed : QString());
    }
    try {
        list_.moveListTo(row);
    } catch (const db::DbError& error) {
        reportError(error);
    }
    shownTextMayHaveChanged();
}

void DBLookupComboBox::followField() {
    if (link_.dataSet()) {
        applyKey(link_.value());
    }
}

void DBLookupComboBox::pickRow(int row) {
    if (moving_) {
        showMatch(row);
    } else {
        choose(row, false);
    }
}

void DBLookupComboBox::showMatch(int row) {
    if (row >= list_.rowCount()) {
        row = -1;
    }
    setCurrentIndex(row);
    // Back at the chosen row nothing waits: there is nothing to run again.
    waiting_ = row != list_.rowOfKey(key_);
    waitingRow_ = row;
    // Installed again, the box's own filter comes before those a window installed on it, so
    // that the key confirming the match reaches it before the window moves the focus on Enter.
    installEventFilter(this);
}

void DBLookupComboBox::confirmMatch() {
    if (waiting_) {
        choose(waitingRow_, true);
    }
}

void DBLookupComboBox::choose(int row, bool keepText) {
    waiting_ = false;
    if (row >= list_.rowCount()) {
        row = -1;
    }
    const QVariant key = row >= 0 ? list_.keyAt(row) : QVariant();
    if (link_.dataSet() && !link_.writeOrReport(key)) {
        followField();  // refused: show the field's value again
        return;
    }
    showRow(key, row, keepText);
    emit picked();
}

void DBLookupComboBox::showPopup() {
    list_.needRows();
    QComboBox::showPopup();
}

void DBLookupComboBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        if (isEnabled()) {
            list_.readRowsAhead();
        } else if (waiting_) {
            applyKey(key_);  // a box closed by a step shows its choice again
        }
    }
    QComboBox::changeEvent(event);
}

void DBLookupComboBox::focusInEvent(QFocusEvent* event) {
    list_.readRowsAhead();
    QComboBox::focusInEvent(event);
}

void DBLookupComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Its own drop-down or another window taking the focus is not leaving the box; a box that
    // a step closes while the cashier types shows its choice again.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason ||
        view()->isVisible()) {
        return;
    }
    if (isEnabled()) {
        confirmMatch();
    } else if (waiting_) {
        applyKey(key_);
    }
}

bool DBLookupComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::KeyPress && waiting_ &&
        confirmsMatch(*static_cast<QKeyEvent*>(event))) {
        confirmMatch();
        return !hasFocus();  // the pick moved the focus on: the key has done its work
    }
    return QComboBox::eventFilter(watched, event);
}

void DBLookupComboBox::keyPressEvent(QKeyEvent* event) {
    if (!nullValueKey_.isEmpty() && QKeySequence(event->keyCombination()) == nullValueKey_) {
        pickRow(-1);
        event->accept();
        return;
    }
    list_.needRows();
    moving_ = true;
    QComboBox::keyPressEvent(event);
    moving_ = false;
}

void DBLookupComboBox::wheelEvent(QWheelEvent* event) {
    list_.needRows();
    moving_ = true;
    QComboBox::wheelEvent(event);
    moving_ = false;
}

}  // namespace zur::ui
