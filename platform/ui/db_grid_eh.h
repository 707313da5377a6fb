#pragma once
// The data grid: a table over a data set whose current row is the data set's current record.
// Cells edit the record in place; leaving the record or Enter posts it, Esc cancels it, Insert
// (or Down on the last row) adds one. Titles may be two-level and carry sort markers.
//
// Column widths start as the columns give them, or fitted to the title and the first rows each
// time the grid is filled anew; the column that fills takes the width the others leave. The
// user drags a border to resize a column and double-clicks it to fit the column to its
// contents; a cell whose text is cut shows the whole text as its tooltip.

#include "platform/ui/dataset_model.h"

#include <QTableView>
#include <functional>

namespace zur::ui {

class GridDelegate;
class GridHeader;

class DBGridEh : public QTableView {
    Q_OBJECT
  public:
    explicit DBGridEh(QWidget* parent = nullptr);

    void setDataSource(db::DataSource* source);
    DataSetModel& gridModel() { return model_; }
    const DataSetModel& gridModel() const { return model_; }
    void setColumns(const QList<GridColumn>& columns) { model_.setColumns(columns); }
    void setCellStyler(DataSetModel::CellStyler styler) { model_.setCellStyler(std::move(styler)); }

    void setReadOnly(bool on);
    bool isReadOnly() const { return model_.isReadOnly(); }
    // Whether the grid itself may add records (Insert, Down on the last row).
    void setAllowInsert(bool on) { allowInsert_ = on; }

    // The widths the user chooses are kept for this workstation's user under `key` (the
    // window and the grid: "TForm3/DBGridEh1") and come back when the grid is built again.
    // Call it once the columns are set.
    void setWidthsKey(const QString& key);
    // Forgets the widths the user chose: the columns take their starting widths again. The
    // title row's context menu offers it as "Ширина столбцов по умолчанию".
    void restoreStartingWidths();
    static inline const QString kDefaultWidths = QStringLiteral("Ширина столбцов по умолчанию");

    // Called first on every key pressed in the grid; returning true consumes the key.
    std::function<bool(QKeyEvent&)> onKeyDown;

  signals:
    void titleButtonClicked(int column, zur::ui::SortMarker marker);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    bool handleDataSetKey(QKeyEvent& event);
    void followDataSet();
    // Runs a data set operation, showing a database error; false when it failed.
    bool run(const std::function<void(db::DataSet&)>& operation);

    // Widths (db_grid_eh_widths.cpp).
    void connectWidths();
    void startWidths();
    void applyStartingWidths();
    int startingWidth(int column) const;
    void fillSpace();
    void columnResized(int column, int width);
    QList<int> storedWidths() const;
    void saveWidths() const;

    DataSetModel model_;
    GridDelegate* delegate_;
    GridHeader* header_;
    QString widthsKey_;
    QList<int> chosen_;  // per column the width the user chose, 0 where none
    int fillMinimum_ = 0;
    bool sizing_ = false;        // the grid itself is resizing columns
    bool widthsPending_ = true;  // starting widths wait for the grid to be shown
    QMetaObject::Connection scrolled_;
    bool allowInsert_ = true;
    bool following_ = false;
};

}  // namespace zur::ui
