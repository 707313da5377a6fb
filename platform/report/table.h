#pragma once
// A table of a document that runs over sheets (sheet_flow.h): a caption, a title row, and a row
// per entry. A cell whose text is longer than its column wraps and makes its row taller, at the
// table's own type size; the rows under it move down. Columns are as wide as their contents
// within the width of the sheet.

#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/report/page.h"
#include "platform/report/sheet_flow.h"

namespace zur::report {

struct TableColumn {
    QString title;
    QString name;  // a cell is named "<table>.<row>.<name>", a title "<table>.head.<name>"
    Align align = Align::Left;
};

struct Table {
    QString name;
    QVector<TableColumn> columns;
    TextFont body;
    TextFont head;  // the title row
    QString caption;
    TextFont captionFont;
    double captionAboveMm = 3;  // between what stands before the table and its caption
    // Printed under the caption instead of the title row when the table has no rows; empty: the
    // title row stands alone.
    QString emptyText;
    double padMm = 0.8;        // between a cell's text and the rules around it
    double rowRuleMm = 0.1;    // the pen of the rule under each row
    double headRuleMm = 0.25;  // the pen of the rule under the title row
    double headFrameMm = 0;    // a frame round the title row instead of its rule; none when 0
};

// The widths of the columns of `table` holding `rows`, `widthMm` in all. A column is as wide as
// its widest text on one line; when the columns are narrower than the width, the rest is shared
// out in proportion to them. When they are wider, each column keeps its widest word whole, a
// short column (a number, a date, a course) its texts on one line, and the room left is shared
// in proportion to what the columns would need more; only when even the widest words do not fit
// are the columns narrowed alike.
QVector<double> columnWidths(const Table& table, const QVector<QStringList>& rows, double widthMm);

// The rows of a table that stand on the sheet of its title row with it (all, when fewer).
constexpr int kOpeningRows = 2;

// Queues `table` with `rows` (a text per column each) on `flow`: the caption keeps with the title
// row, the title row with the first kOpeningRows rows, and every row opening a further sheet has
// the title row above it again.
void addTable(SheetFlow& flow, const Table& table, const QVector<QStringList>& rows);

}  // namespace zur::report
