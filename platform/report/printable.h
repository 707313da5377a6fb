#pragma once
// Something that can be previewed and printed page by page (a printed document).

#include <QString>

class QPainter;
class QPageLayout;

namespace zur::report {

class Printable {
  public:
    virtual ~Printable() = default;
    virtual QString title() const = 0;
    virtual QPageLayout pageLayout() const = 0;
    virtual int pageCount() const = 0;
    // Draws page `index` on a painter whose device has the layout's full page rectangle in
    // device pixels; `pixelsPerMm` converts the document's millimetres.
    virtual void paintPage(QPainter& painter, int index, double pixelsPerMm) const = 0;
};

}  // namespace zur::report
