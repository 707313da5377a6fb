/*
 * Holds pages in order and paints page `index` as that page's first sheet; with no pages, the
 * layout is a default QPageLayout.
 */
#include "platform/report/book.h"

namespace zur::report {

Page& Book::addPage(Page page) {
    pages_.append(std::move(page));
    return pages_.last();
}

QPageLayout Book::pageLayout() const {
    return pages_.isEmpty() ? QPageLayout() : pages_.first().pageLayout();
}

void Book::paintPage(QPainter& painter, int index, double pixelsPerMm) const {
    pages_.at(index).paintPage(painter, 0, pixelsPerMm);
}

}  // namespace zur::report
