#include "card/card_controls.h"

#include "platform/ui/db_lookup_combo_box.h"

#include <QLabel>

namespace zur::card {

QLabel* bold_label(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return label;
}

ui::DBLookupComboBox* lookup_box(QWidget* parent, db::DataSource* source, const char* key,
                                 const char* shown) {
    auto* box = new ui::DBLookupComboBox(parent);
    box->setListSource(source);
    box->setKeyField(QString::fromLatin1(key));
    box->setListField(QString::fromLatin1(shown));
    return box;
}

}  // namespace zur::card
