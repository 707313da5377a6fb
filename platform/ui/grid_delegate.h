#pragma once
// Cell drawing and editing of a data grid: lookup columns edit through a drop-down of the
// look-up list and store its key; number columns with a decimal part edit as typed text, which
// the field reads (its text reader, or the type's conversion) and refuses with a message when it
// is no value; selected cells take the colours of the grid's cell styler.
// Text keeps a readable contrast on every cell's background, selected or not, and a cell whose
// text is cut shows the whole text as its tooltip.

#include <QStyledItemDelegate>

namespace zur::ui {

class DataSetModel;

class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    GridDelegate(DataSetModel& model, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

  private:
    DataSetModel& model_;
};

}  // namespace zur::ui
