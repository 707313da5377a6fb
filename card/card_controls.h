#pragma once
// Controls the card's windows build alike.

#include <QString>

class QLabel;
class QWidget;

namespace zur::db {
class DataSource;
}

namespace zur::ui {
class DBLookupComboBox;
}

namespace zur::card {

// The width of a drop-down list of specialities.
inline constexpr int kSpecialityDropDown = 888;

// A bold label.
QLabel* bold_label(const QString& text, QWidget* parent);

// A lookup box over `source` holding `key` and showing `shown`.
ui::DBLookupComboBox* lookup_box(QWidget* parent, db::DataSource* source, const char* key,
                                 const char* shown);

}  // namespace zur::card
