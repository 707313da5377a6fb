/*
 * Holds a document's pages in a deque, so the references that addPage returns stay valid as more
 * pages are added, and serves them to the printing code by index. The first page supplies the
 * layout of the whole book.
 */
#include "platform/report/page_book.h"

#include "platform/report/painter.h"

namespace zur::report {

Page& PageBook::addPage(QPageSize size, QPageLayout::Orientation orientation, QMarginsF marginsMm) {
    return pages_.emplace_back(title_, std::move(size), orientation, marginsMm);
}

QPageLayout PageBook::pageLayout() const {
    // An empty book reports a default-constructed layout.
    return pages_.empty() ? QPageLayout() : pages_.front().pageLayout();
}

void PageBook::paintPage(QPainter& painter, int index, double pixelsPerMm) const {
    paint(painter, pages_.at(std::size_t(index)), pixelsPerMm);
}

}  // namespace zur::report
