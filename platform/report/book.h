#pragma once
// A document of several pages, each printed on one sheet of its own (pages without flows), in
// order: what a report of many sheets is made of.

#include "platform/report/page.h"

#include <QVector>

namespace zur::report {

class Book : public Printable {
  public:
    explicit Book(QString title) : title_(std::move(title)) {}

    Page& addPage(Page page);
    const QVector<Page>& pages() const { return pages_; }
    QVector<Page>& pages() { return pages_; }

    QString title() const override { return title_; }
    // The first page's layout (all pages share one format).
    QPageLayout pageLayout() const override;
    int pageCount() const override { return int(pages_.size()); }
    void paintPage(QPainter& painter, int index, double pixelsPerMm) const override;

  private:
    QString title_;
    QVector<Page> pages_;
};

}  // namespace zur::report
