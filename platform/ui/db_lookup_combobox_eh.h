#pragma once
// The lookup combo box with typed search: the cashier types the beginning of a name, the box
// shows the first row that begins so (letter case ignored, Cyrillic too) and completes the
// text. The match waits for confirmation like every move of a lookup box (Enter, Tab, leaving
// the box, a row of the drop-down); a text that begins no name stays shown and, confirmed,
// picks nobody. A box that takes the focus (a click, Tab, a step) starts a new search with the
// first key typed. Its change signal reports every change of the shown text after a pick or
// after code set the key.

#include "platform/ui/db_lookup_combo_box.h"

namespace zur::ui {

class DBLookupComboboxEh : public DBLookupComboBox {
    Q_OBJECT
  public:
    explicit DBLookupComboboxEh(QWidget* parent = nullptr);

    // The search that follows each keystroke, `text` being the edit's text after it.
    void typeText(const QString& text);

  signals:
    void changed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void shownTextMayHaveChanged() override;

  private:
    QString shown_;
    bool deleting_ = false;   // the keystroke being handled removes text
    bool newSearch_ = false;  // the next typed key replaces the shown text
};

}  // namespace zur::ui
