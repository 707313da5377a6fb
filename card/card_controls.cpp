/*
 * Small builders for the card's dialogs: a bounded signed-number edit for a special payment, a
 * clamp for a percent, a bold label, and a lookup box bound to a data source. Each widget is
 * created with the given parent, which owns it.
 */
#include "card/card_controls.h"

#include "platform/ui/db_lookup_combo_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace zur::card {

namespace {

constexpr int kPrivilegeLength = 9;
constexpr qint64 kFullPercent = 100;

}  // namespace

void make_privilege_edit(QLineEdit* edit) {
    edit->setMaxLength(kPrivilegeLength);
    // The validator is parented to the edit and goes with it. The pattern also admits an empty
    // text or a lone sign.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+]?[0-9]*")), edit));
}

qint64 limited_privilege(qint64 amount, bool percent) {
    // A percent of 150 becomes 100 and −5 becomes 0; a fixed sum is returned as given.
    return percent ? std::clamp<qint64>(amount, 0, kFullPercent) : amount;
}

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
