#pragma once
// A printed document of several pages of the page model, printed one after the other; the
// first page's layout is the document's.

#include "platform/report/page.h"

#include <deque>

namespace zur::report {

class PageBook : public Printable {
  public:
    explicit PageBook(QString title) : title_(std::move(title)) {}

    // Adds an empty page and returns it; pages stay where they are while more are added.
    Page& addPage(QPageSize size, QPageLayout::Orientation orientation, QMarginsF marginsMm);
    const std::deque<Page>& pages() const { return pages_; }
    Page& page(int index) { return pages_.at(std::size_t(index)); }

    QString title() const override { return title_; }
    QPageLayout pageLayout() const override;
    int pageCount() const override { return int(pages_.size()); }
    void paintPage(QPainter& painter, int index, double pixelsPerMm) const override;

  private:
    QString title_;
    std::deque<Page> pages_;
};

}  // namespace zur::report
