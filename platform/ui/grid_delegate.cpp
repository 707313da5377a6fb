/*
 * Chooses, fills and reads the cell editors of a data grid and adjusts the colours its cells are
 * drawn with. createEditor gives float data fields a line edit, lookup fields a combo box of the
 * look-up list, and every other cell the default editor, and it marks the first two by object
 * name. setEditorData and setModelData tell the editors apart by those names. initStyleOption
 * keeps text readable on each cell's background and applies the model's cell style to selected
 * cells. helpEvent shows a cut text as a tooltip.
 */
#include "platform/ui/grid_delegate.h"

#include "platform/db/dataset/field_values.h"
#include "platform/ui/contrast.h"
#include "platform/ui/dataset_model.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

namespace zur::ui {

GridDelegate::GridDelegate(DataSetModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

namespace {

// The palette groups whose text colours are adjusted, so the contrast holds whether the grid has
// the focus, has lost it, or is disabled.
constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                            QPalette::Disabled};

// The look-up list of a lookup field: the result texts, the keys as item data.
void fillLookupChoices(QComboBox& combo, const db::Field& field) {
    // A lookup field with no list, or with a closed one, gets an empty drop-down.
    db::DataSet* list = field.def().lookupDataSet;
    if (!list || !list->isOpen()) {
        return;
    }
    const db::Field& text = list->fieldByName(field.def().lookupResultField);
    const db::Field& key = list->fieldByName(field.def().lookupKeyField);
    for (int row = 0; row < list->recordCount(); ++row) {
        // Item i shows the result text of list row i and carries that row's key as its data, which
        // setEditorData and setModelData compare.
        combo.addItem(list->textAt(row, text.index()), list->valueAt(row, key.index()));
    }
}

// A spin box would round a typed amount to its decimals and drop letters without a word: a
// number with a decimal part is edited as the text the cashier types.
bool editedAsText(const db::Field* field) {
    // Only data fields qualify: a float field of another kind keeps the editor the branches below
    // give it.
    return field && field->kind() == db::FieldKind::Data && field->type() == db::FieldType::Float;
}

const char* const kTextEditor = "TypedTextEditor";

}  // namespace

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const db::Field* field = model_.fieldOf(index.column());
    if (editedAsText(field)) {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QLatin1String(kTextEditor));
        edit->setFrame(false);
        return edit;
    }
    // A column the model maps to no field (null), and any field that is neither such a float nor a
    // lookup, gets the default editor.
    if (!field || field->kind() != db::FieldKind::Lookup) {
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("LookupEditor"));
    fillLookupChoices(*combo, *field);
    // Choosing an item commits at once, without waiting for the editor to close; the const_cast is
    // needed because createEditor is const and emitting a signal is not.
    connect(combo, &QComboBox::activated, this,
            [this, combo] { emit const_cast<GridDelegate*>(this)->commitData(combo); });
    return combo;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (editor->objectName() == QLatin1String(kTextEditor)) {
        // The line edit starts with the value formatted for the field's type, so setModelData can
        // tell an untouched text from an edited one.
        static_cast<QLineEdit*>(editor)->setText(db::formatFieldValue(
            index.data(Qt::EditRole), model_.fieldOf(index.column())->type(), {}));
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo || editor->objectName() != QLatin1String("LookupEditor")) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // Keys are compared as valueKey results rather than as raw QVariants.
    const QString key = db::valueKey(index.data(Qt::EditRole));
    for (int row = 0; row < combo->count(); ++row) {
        if (db::valueKey(combo->itemData(row)) == key) {
            combo->setCurrentIndex(row);
            return;
        }
    }
    // A value that matches no item leaves the combo box with no current item.
    combo->setCurrentIndex(-1);
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const {
    if (editor->objectName() == QLatin1String(kTextEditor)) {
        const QString typed = static_cast<QLineEdit*>(editor)->text();
        // Nothing is written when the text still equals the formatted current value, so opening
        // and leaving a cell writes nothing; an emptied edit writes a null.
        if (typed != db::formatFieldValue(index.data(Qt::EditRole),
                                          model_.fieldOf(index.column())->type(), {})) {
            model->setData(index, typed.isEmpty() ? QVariant() : QVariant(typed), Qt::EditRole);
        }
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo || editor->objectName() != QLatin1String("LookupEditor")) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // With no current item, or with the key already stored, nothing is written.
    if (combo->currentIndex() >= 0 &&
        db::valueKey(combo->currentData()) != db::valueKey(index.data(Qt::EditRole))) {
        model->setData(index, combo->currentData(), Qt::EditRole);
    }
}

void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    QPalette& palette = option->palette;
    // An unselected cell keeps its own colours; only its text colour is adjusted, and only when
    // the cell has a background brush of its own.
    if (!(option->state & QStyle::State_Selected)) {
        if (option->backgroundBrush.style() != Qt::NoBrush) {
            const QColor background = option->backgroundBrush.color();
            for (const auto group : kGroups) {
                palette.setColor(group, QPalette::Text,
                                 readable_text(background, palette.color(group, QPalette::Text)));
            }
        }
        return;
    }
    // For a selected cell, the styler's background and foreground become the highlight colours
    // wherever the style sets them.
    const CellStyle style = model_.cellStyle(index.row(), index.column(), true);
    if (style.background.isValid()) {
        palette.setColor(QPalette::Highlight, style.background);
    }
    if (style.foreground.isValid()) {
        palette.setColor(QPalette::HighlightedText, style.foreground);
    }
    // The highlighted text is then adjusted against the highlight in every group, so a styled
    // background still gets readable text.
    for (const auto group : kGroups) {
        palette.setColor(group, QPalette::HighlightedText,
                         readable_text(palette.color(group, QPalette::Highlight),
                                       palette.color(group, QPalette::HighlightedText)));
    }
    // Bold comes from the cell style, and only selected cells reach this line.
    option->font.setBold(style.bold);
}

bool GridDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                             const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event && event->type() == QEvent::ToolTip && view && index.isValid()) {
        const QString text = index.data(Qt::DisplayRole).toString();
        // The tooltip appears only when the text's preferred width exceeds the cell's; a cell wide
        // enough falls through to the default handling.
        if (!text.isEmpty() && sizeHint(option, index).width() > option.rect.width()) {
            QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

}  // namespace zur::ui
