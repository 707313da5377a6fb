#pragma once
// Controls the card's windows build alike.

#include <QString>

class QLabel;
class QLineEdit;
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

// The edit of a special payment's percent or sum: a whole number with an optional sign, at most
// nine characters (what the column's field admits).
void make_privilege_edit(QLineEdit* edit);
// A special payment as it may be stored: a percent of the price list from 0 to 100, a fixed sum
// as it is.
qint64 limited_privilege(qint64 amount, bool percent);

// A bold label.
QLabel* bold_label(const QString& text, QWidget* parent);

// A lookup box over `source` holding `key` and showing `shown`.
ui::DBLookupComboBox* lookup_box(QWidget* parent, db::DataSource* source, const char* key,
                                 const char* shown);

}  // namespace zur::card
