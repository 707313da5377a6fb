#pragma once
// A document written from the top of a sheet down over as many sheets as it takes (the day
// report, the student card, a cash book). The document queues blocks: a paragraph, a table's
// caption, title row and rows (table.h), its signatures. finish() then sets them on sheets of a
// book so that
//  - no block is cut between two sheets;
//  - a block that keeps with the next one (a caption, a table's title row and first row) ends
//    no sheet;
//  - a table row that opens a sheet has its table's title row again above it;
//  - the document's closing (its totals and signatures, the blocks queued after
//    beginClosing()) stands on one sheet with at least the last kClosingRows table rows before
//    it, whenever all of that fits on one sheet; a closing longer than a sheet starts on the
//    sheet of those rows.

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QVector>
#include <functional>

#include "platform/report/page.h"
#include "platform/report/page_book.h"

namespace zur::report {

// A piece of a document never cut between sheets. Its texts, rules and frames are placed from
// the block's top: x from the left of the printable area, y from the top of the block.
struct Block {
    double heightMm = 0;
    QVector<Label> labels;  // a label without a name gets one of its own on its sheet
    QVector<Rule> rules;
    QVector<Frame> frames;
    bool keepWithNext = false;  // never the last block of a sheet
    bool tableRow = false;
    int header = -1;  // a table row: the index of its table's title row
};

// A block of `text` across `widthMm`, `spaceAboveMm` below what stands before it.
Block paragraph(const QString& text, const TextFont& font, double widthMm, double spaceAboveMm = 0);

struct SheetSetup {
    QPageSize size;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF marginsMm;
    // Puts on a new sheet what every sheet shows above its body, and returns where the body
    // starts (mm from the top of the printable area). None: the body starts at the top.
    std::function<double(Page&)> heading;
    double footMm = 0;  // room kept free under the body of every sheet (a sheet number)
};

class SheetFlow {
  public:
    // The last table rows before the closing that stand on the closing's sheet with it.
    static constexpr int kClosingRows = 3;

    SheetFlow(PageBook& book, SheetSetup setup);

    // The width of the body, mm.
    double widthMm() const { return width_; }
    // Queues a block; returns its index.
    int add(Block block);
    // The blocks queued from now on close the document.
    void beginClosing() { closing_ = int(blocks_.size()); }
    // Sets every queued block on sheets of the book, sheet after sheet; returns how many sheets
    // the book has then.
    int finish();

  private:
    int closingGroup() const;
    double heightOf(int from, int to) const;
    double chainOf(int index) const;
    bool fitsHere(double heightMm) const;
    void openSheetFor(int index);
    void place(int index);

    PageBook& book_;
    SheetSetup setup_;
    double width_ = 0;
    double bottom_ = 0;
    double room_ = 0;  // the body's height on a sheet
    QVector<Block> blocks_;
    int closing_ = -1;
    Page* page_ = nullptr;
    double y_ = 0;
    bool sheetUsed_ = false;
    int unnamed_ = 0;
};

}  // namespace zur::report
