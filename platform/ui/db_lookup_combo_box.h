#pragma once
// A lookup combo box: shows one field of a list data set and holds the key field of the chosen
// row. Optionally bound to a field of another data set, whose value it shows and into which
// a pick writes the key. Setting the key from code never counts as a pick.
//
// Keys in the closed box (typed search, Up and Down, Page Up and Down, the wheel) only move the
// shown match; the pick runs once, when the cashier confirms it: Enter, Tab, leaving the box, or
// a row chosen in the dropped-down list. Until then the key, the bound field and the list's
// current record stay those of the last pick, so that nothing runs on a half-typed name and no
// key typed meanwhile goes to the control a pick step would focus.

#include "platform/ui/data_link.h"
#include "platform/ui/lookup_list.h"

#include <QComboBox>
#include <QKeySequence>
#include <functional>

namespace zur::ui {

class DBLookupComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);

    void setListSource(db::DataSource* source) { list_.setListSource(source); }
    void setListField(const QString& name) { list_.setListField(name); }
    void setKeyField(const QString& name) { list_.setKeyField(name); }
    LookupList& list() { return list_; }

    void setDataSource(db::DataSource* source) { link_.setDataSource(source); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    DataLink& dataLink() { return link_; }

    // The key of the last pick (or of the last key set from code); a match still waiting for
    // confirmation does not count.
    QVariant keyValue() const { return key_; }
    // Shows the row of `key` and makes it the list's current record; no pick. A match waiting
    // for confirmation is dropped.
    void setKeyValue(const QVariant& key);
    // The key is neither null nor empty.
    bool hasValue() const;
    // Empties the key and the shown text (hides QComboBox::clear, which the list owns).
    void clear() { setKeyValue(QVariant()); }

    // A match shown by the keys of the closed box waits for the cashier's confirmation.
    bool matchWaits() const { return waiting_; }

    void setDropDownRows(int rows) { setMaxVisibleItems(rows); }
    int dropDownRows() const { return maxVisibleItems(); }
    void setDropDownWidth(int width);
    int dropDownWidth() const { return dropDownWidth_; }
    // A key that empties the choice as a pick would (none by default).
    void setNullValueKey(const QKeySequence& key) { nullValueKey_ = key; }
    // A list whose opening was deferred opens when the box can be used or drops down.
    void showPopup() override;
    // Until then the text of the key comes from `keyText` (a read by key), so that a box that
    // only shows a record's payer never opens a long list.
    void setKeyText(std::function<QString(const QVariant& key)> keyText) {
        keyText_ = std::move(keyText);
    }

  signals:
    // The user chose a row (or emptied the choice with the null-value key).
    void picked();

  protected:
    // Enter and Tab confirm a waiting match before the window's own key handling sees them.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // A choice in the dropped-down list, or a move of the match while the keys of the closed
    // box are handled.
    void pickRow(int row);
    // Shows `row` (-1: none) as the match waiting for confirmation.
    void showMatch(int row);
    // Called after every change of the key or of the list.
    virtual void shownTextMayHaveChanged() {}

  private:
    // Confirms a waiting match as the cashier's pick (nothing when none waits). A match that
    // is no row (typed text that begins no name) picks nobody and keeps the typed text.
    void confirmMatch();
    // The cashier's choice: stores it, writes it to the bound field, reports the pick.
    void choose(int row, bool keepText);
    void applyKey(const QVariant& key);
    // The key shown by its text alone, the list not opened.
    void showKeyText(const QVariant& key);
    void showRow(const QVariant& key, int row, bool keepText = false);
    void followField();

    LookupList list_;
    DataLink link_;
    QVariant key_;
    int dropDownWidth_ = 0;
    QKeySequence nullValueKey_;
    bool moving_ = false;   // the keys of the closed box are being handled
    bool waiting_ = false;  // the shown match waits for confirmation
    int waitingRow_ = -1;
    std::function<QString(const QVariant&)> keyText_;
};

}  // namespace zur::ui
