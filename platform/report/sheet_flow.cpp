/*
 * Sets queued blocks on the sheets of a PageBook. add() and beginClosing() collect the blocks and
 * mark where the closing starts. finish() opens the first sheet and walks the blocks in order. For
 * each one it works out the height that must fit together (its keep-with-next chain, or the
 * closing group), opens a new sheet when that height does not fit, and places the blocks at the
 * running y. A table row that opens a sheet gets its title row again above it. The queue and the
 * closing mark are cleared at the end.
 */
#include "platform/report/sheet_flow.h"

#include "platform/report/text_block.h"

namespace zur::report {

namespace {

// Absorbs rounding, so a block that exactly fills the room is not pushed onto the next sheet.
constexpr double kSlackMm = 0.01;

}  // namespace

Block paragraph(const QString& text, const TextFont& font, double widthMm, double spaceAboveMm) {
    const double height = setText(text, font, font.points, widthMm, true).heightMm;
    Block block;
    block.heightMm = spaceAboveMm + height;
    block.labels.append(textLabel({}, QRectF(0, spaceAboveMm, widthMm, height), text, font));
    return block;
}

SheetFlow::SheetFlow(PageBook& book, SheetSetup setup) : book_(book), setup_(std::move(setup)) {
    const QPageLayout layout(setup_.size, setup_.orientation, setup_.marginsMm,
                             QPageLayout::Millimeter);
    // The paint rect is the sheet less its margins, so the width and bottom are in body
    // coordinates; footMm is kept free above the bottom.
    const QSizeF area = layout.paintRect(QPageLayout::Millimeter).size();
    width_ = area.width();
    bottom_ = area.height() - setup_.footMm;
}

int SheetFlow::add(Block block) {
    blocks_.append(std::move(block));
    return int(blocks_.size()) - 1;
}

// Where the group starts that the closing keeps together: the last rows of the tables before the
// closing, with whatever stands between them and the closing (an empty table's caption).
int SheetFlow::closingGroup() const {
    if (closing_ < 0 || closing_ >= blocks_.size()) {
        return -1;
    }
    int start = closing_;
    // Walks back from the closing, counting table rows, until kClosingRows have been passed,
    // taking any other blocks in between along. For example, with rows at 0–3, a caption at 4 and
    // the closing at 5, the start ends at 1.
    for (int rows = 0; start > 0 && rows < kClosingRows; --start) {
        rows += blocks_[start - 1].tableRow ? 1 : 0;
    }
    // Then steps back over blocks that must stay with the group's first block, so the group never
    // starts in the middle of a chain (row 0 above, when it keeps with the next).
    while (start > 0 && blocks_[start - 1].keepWithNext) {
        --start;
    }
    return start;
}

double SheetFlow::heightOf(int from, int to) const {
    double height = 0;
    for (int i = from; i < to; ++i) {
        height += blocks_[i].heightMm;
    }
    return height;
}

// The height of a block and of the blocks that keep with it; a chain taller than a sheet is no
// chain.
double SheetFlow::chainOf(int index) const {
    int end = index + 1;
    // The chain runs on while the previous block keeps with the next; end is one past its last
    // block.
    while (end < blocks_.size() && blocks_[end - 1].keepWithNext) {
        ++end;
    }
    const double height = heightOf(index, end);
    // A chain taller than a whole sheet's body falls back to the block alone, so it can be broken
    // between sheets.
    return height <= room_ + kSlackMm ? height : blocks_[index].heightMm;
}

bool SheetFlow::fitsHere(double heightMm) const {
    // An empty sheet takes any block, even one taller than the room, so finish() never opens sheet
    // after sheet for one block.
    return !sheetUsed_ || y_ + heightMm <= bottom_ + kSlackMm;
}

void SheetFlow::openSheetFor(int index) {
    page_ = &book_.addPage(setup_.size, setup_.orientation, setup_.marginsMm);
    y_ = setup_.heading ? setup_.heading(*page_) : 0;
    room_ = bottom_ - y_;
    sheetUsed_ = false;
    // A table row that opens a sheet gets its title row placed first. Index -1, used for the first
    // sheet, skips this.
    if (index >= 0 && blocks_[index].tableRow && blocks_[index].header >= 0) {
        place(blocks_[index].header);
    }
}

void SheetFlow::place(int index) {
    const Block& block = blocks_[index];
    // Labels are copied, so the block keeps its own coordinates; each copy is shifted down to the
    // running y.
    for (Label label : block.labels) {
        label.rect.translate(0, y_);
        if (label.name.isEmpty()) {
            // unnamed_ counts across the whole flow, so the generated names stay distinct across
            // sheets.
            label.name = QStringLiteral("t%1").arg(++unnamed_);
        }
        page_->add(std::move(label));
    }
    for (const Rule& rule : block.rules) {
        page_->addRule(rule.line.translated(0, y_), rule.penMm);
    }
    for (const Frame& frame : block.frames) {
        page_->addFrame(frame.rect.translated(0, y_), frame.penMm);
    }
    y_ += block.heightMm;
    sheetUsed_ = true;
}

int SheetFlow::finish() {
    // The first sheet is opened before any block, so the book gains a sheet even when nothing is
    // queued.
    openSheetFor(-1);
    const int count = int(blocks_.size());
    const int group = closingGroup();
    int i = 0;
    while (i < count) {
        // The blocks from i to `end` go on one sheet; they open a new one when they do not fit.
        int end = i + 1;
        double needed = chainOf(i);
        // At the closing group, it first tries to keep every remaining block on one sheet, and
        // then the group up to and including the closing's first chain. header counts the title
        // row that a new sheet would repeat. If neither fits even a fresh sheet, the group flows
        // block by block.
        if (i == group) {
            const Block& first = blocks_[i];
            const double header =
                first.tableRow && first.header >= 0 ? blocks_[first.header].heightMm : 0;
            const double whole = heightOf(i, count);
            const double start = heightOf(i, closing_) + chainOf(closing_);
            if (whole + header <= room_ + kSlackMm) {
                needed = whole;
                end = count;
            } else if (start + header <= room_ + kSlackMm) {
                needed = start;
                end = closing_ + 1;
            }
        }
        // needed is measured from the current y; when a new sheet opens, the title row it places
        // is already part of what was checked above.
        if (!fitsHere(needed)) {
            openSheetFor(i);
        }
        while (i < end) {
            place(i++);
        }
    }
    // Resets the flow, so the next document starts a fresh queue with no closing.
    blocks_.clear();
    closing_ = -1;
    return book_.pageCount();
}

}  // namespace zur::report
