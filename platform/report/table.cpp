/*
 * Turns a Table and its row texts into blocks for a SheetFlow. columnWidths() measures each
 * column's widest line and widest word, then shares the body width among the columns in one of
 * three ways. addTable() queues an optional caption, then either the empty text or a title row
 * followed by one block per row. All rows use the same widths and are marked as table rows that
 * point to their title row, so the flow can repeat it on a new sheet.
 */
#include "platform/report/table.h"

#include <QRegularExpression>
#include <numeric>

#include "platform/report/text_block.h"

namespace zur::report {

namespace {

constexpr double kCaptionBelowMm = 1;  // between a caption and the title row under it
constexpr double kShortColumnMm = 30;  // a column no wider than this is a short one

double sum(const QVector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0);
}

// The widest line of a text that may hold line ends.
double lineWidthMm(const QString& text, const TextFont& font) {
    // A text without line ends is measured whole after trimming; otherwise each line is trimmed
    // and measured, and the widest counts.
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) {
        return textWidthMm(text.trimmed(), font, font.points);
    }
    // The pattern is static, so it is compiled once; "\r\n" is tried first so that it splits as a
    // single line end.
    static const QRegularExpression lineEnd(QStringLiteral("\\r\\n|\\r|\\n"));
    double widest = 0;
    for (const QString& line : text.split(lineEnd)) {
        widest = qMax(widest, textWidthMm(line.trimmed(), font, font.points));
    }
    return widest;
}

// The block of one row: a cell per column, `widths` wide, and the rule under it.
Block rowBlock(const Table& table, const QString& rowName, const QStringList& cells,
               const QVector<double>& widths, const TextFont& font, double rulePenMm) {
    Block block;
    double height = 0;
    for (int i = 0; i < widths.size(); ++i) {
        // Each cell wraps within its column less the padding on both sides, and the row is as tall
        // as its tallest cell.
        const double room = widths[i] - 2 * table.padMm;
        // A row with fewer texts than columns gets empty cells for the rest.
        height = qMax(height, setText(cells.value(i), font, font.points, room, true).heightMm);
    }
    block.heightMm = height + 2 * table.padMm;
    double x = 0;
    for (int i = 0; i < widths.size(); ++i) {
        block.labels.append(
            textLabel(table.name + u'.' + rowName + u'.' + table.columns[i].name,
                      QRectF(x + table.padMm, table.padMm, widths[i] - 2 * table.padMm, height),
                      cells.value(i), font, table.columns[i].align));
        x += widths[i];
    }
    // A zero pen means no rule; the framed title row is laid this way.
    if (rulePenMm > 0) {
        block.rules.append({QLineF(0, block.heightMm, x, block.heightMm), rulePenMm});
    }
    return block;
}

}  // namespace

QVector<double> columnWidths(const Table& table, const QVector<QStringList>& rows, double widthMm) {
    const int count = int(table.columns.size());
    QVector<double> natural(count, 0);
    QVector<double> least(count, 0);
    // Widens a column's natural and least widths to fit one text, so both end up set by the
    // column's widest text, its title included.
    const auto take = [&](int column, const QString& text, const TextFont& font) {
        natural[column] = qMax(natural[column], lineWidthMm(text, font));
        least[column] = qMax(least[column], widestWordMm(text, font, font.points));
    };
    for (int column = 0; column < count; ++column) {
        take(column, table.columns[column].title, table.head);
        for (const QStringList& row : rows) {
            take(column, row.value(column), table.body);
        }
        // A little more than the text itself: the printer's rounding never breaks a line.
        natural[column] += 2 * table.padMm + 0.2;
        least[column] += 2 * table.padMm + 0.2;
    }
    // Short columns (a number, a date, a course) keep their texts on one line when the others
    // can still keep their words whole beside them.
    QVector<double> shortNatural = least;
    for (int column = 0; column < count; ++column) {
        if (natural[column] <= kShortColumnMm) {
            shortNatural[column] = natural[column];
        }
    }
    if (sum(shortNatural) <= widthMm) {
        least = shortNatural;
    }
    QVector<double> widths(count);
    const double wide = sum(natural);
    const double narrow = sum(least);
    for (int column = 0; column < count; ++column) {
        // For example, take width 100, natural {30, 90} and least {20, 40}. Column 0 is short, so
        // least becomes {30, 40} and narrow 70, while wide is 120. The middle case gives column 0
        // 30 and column 1 40 + 30 = 70. That case is reached only when wide > widthMm >= narrow,
        // so wide - narrow is positive.
        if (wide <= widthMm) {
            widths[column] = natural[column] * widthMm / wide;
        } else if (narrow <= widthMm) {
            widths[column] = least[column] + (widthMm - narrow) *
                                                 (natural[column] - least[column]) /
                                                 (wide - narrow);
        } else {
            widths[column] = least[column] * widthMm / narrow;
        }
    }
    return widths;
}

void addTable(SheetFlow& flow, const Table& table, const QVector<QStringList>& rows) {
    const QVector<double> widths = columnWidths(table, rows, flow.widthMm());
    if (!table.caption.isEmpty()) {
        Block caption =
            paragraph(table.caption, table.captionFont, flow.widthMm(), table.captionAboveMm);
        // The label that paragraph() makes for the caption gets the table's name.
        caption.labels.first().name = table.name + QStringLiteral(".title");
        caption.heightMm += kCaptionBelowMm;
        // The caption keeps with whatever follows it, whether the empty text or the title row.
        caption.keepWithNext = true;
        flow.add(std::move(caption));
    }
    // With no rows and an empty emptyText, the title row is queued alone.
    if (rows.isEmpty() && !table.emptyText.isEmpty()) {
        flow.add(paragraph(table.emptyText, table.body, flow.widthMm(), 1));
        return;
    }
    QStringList titles;
    for (const TableColumn& column : table.columns) {
        titles.append(column.title);
    }
    const bool framed = table.headFrameMm > 0;
    Block head = rowBlock(table, QStringLiteral("head"), titles, widths, table.head,
                          framed ? 0 : table.headRuleMm);
    if (framed) {
        head.frames.append({QRectF(0, 0, sum(widths), head.heightMm), table.headFrameMm});
    }
    // With no rows there is nothing to keep with, so the title row may end a sheet.
    head.keepWithNext = !rows.isEmpty();
    const int header = flow.add(std::move(head));
    for (int row = 0; row < rows.size(); ++row) {
        Block block =
            rowBlock(table, QString::number(row), rows[row], widths, table.body, table.rowRuleMm);
        block.tableRow = true;
        block.header = header;
        // Rows before the last of the first kOpeningRows keep with the next, so the title row and
        // those rows form one chain. With kOpeningRows at 2, only row 0 keeps, and then only when
        // a row 1 exists.
        block.keepWithNext = row + 1 < kOpeningRows && row + 1 < rows.size();
        flow.add(std::move(block));
    }
}

}  // namespace zur::report
