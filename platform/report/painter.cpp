/*
 * Draws laid-out pages and sends documents to a PDF file or to a printer. paint() draws one sheet
 * of a Page in device pixels, shifted by the page's margins: frames first, then rules, then texts
 * on top. Texts are drawn at the layout's own resolution and scaled to the device, so the line
 * breaks stay those of the layout. renderToPdf() and print() both clear the device's margins.
 * paintAll() then asks the document for its page count and paints page after page, starting a new
 * device page between them.
 */
#include "platform/report/painter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "platform/report/page.h"
#include "platform/report/text_block.h"
#include "platform/text/saved_file.h"

namespace zur::report {

namespace {

int flagsFor(Align align) {
    // The layout has already broken the lines, so each one is drawn as a single line, and glyphs
    // may run past its rect.
    int flags = Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    switch (align) {
        case Align::Left:
            return flags | Qt::AlignLeft;
        case Align::Centre:
            return flags | Qt::AlignHCenter;
        case Align::Right:
            return flags | Qt::AlignRight;
    }
    return flags;
}

QRectF toDevice(const QRectF& mm, double pixelsPerMm) {
    return {mm.x() * pixelsPerMm, mm.y() * pixelsPerMm, mm.width() * pixelsPerMm,
            mm.height() * pixelsPerMm};
}

// Texts are drawn line by line as the layout broke them, at the layout's own resolution scaled
// to the device, so every device shows the same lines.
void paintText(QPainter& painter, const PlacedText& text, double pixelsPerMm) {
    painter.save();
    // With this scale in place, rects given in layout pixels land at the right device size on any
    // resolution.
    painter.scale(pixelsPerMm / kLayoutPixelsPerMm, pixelsPerMm / kLayoutPixelsPerMm);
    painter.setFont(layoutFont(text.font, text.font.points));
    const int flags = flagsFor(text.align);
    for (const TextLine& line : text.lines) {
        // The rect is converted at the layout resolution because the painter is already scaled to
        // the device.
        painter.drawText(toDevice(line.rect, kLayoutPixelsPerMm), flags, line.text);
    }
    painter.restore();
}

QPen penOf(double mm, double pixelsPerMm) {
    QPen pen(Qt::black);
    pen.setWidthF(mm * pixelsPerMm);
    return pen;
}

// Sets a device to the document's page with no margins of its own: the painter then sees the
// whole sheet, which is what paint() expects.
template <typename Device>
void preparePageOf(Device& device, const Printable& document) {
    QPageLayout layout = document.pageLayout();
    // The minimum margins are cleared first so that zero margins are accepted; a layout keeps its
    // margins at no less than its minimum.
    layout.setMinimumMargins(QMarginsF());
    layout.setMargins(QMarginsF());
    device.setPageLayout(layout);
}

template <typename Device>
bool paintAll(Device& device, const Printable& document, double pixelsPerMm) {
    QPainter painter;
    // When the painter cannot begin on the device, nothing is drawn and false is returned.
    if (!painter.begin(&device)) {
        return false;
    }
    const int pages = document.pageCount();  // a page lays itself out to count its sheets
    for (int i = 0; i < pages; ++i) {
        // begin() already opened the first page, so a new page is started only before each later
        // one.
        if (i > 0) {
            device.newPage();
        }
        document.paintPage(painter, i, pixelsPerMm);
    }
    return painter.end();
}

}  // namespace

void paint(QPainter& painter, const Page& page, double pixelsPerMm, int sheet) {
    const QMarginsF margins = page.pageLayout().margins(QPageLayout::Millimeter);
    // The layout is computed once and used by all three drawing passes.
    const Layout layout = page.layout();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(margins.left() * pixelsPerMm, margins.top() * pixelsPerMm);
    painter.setBrush(Qt::NoBrush);
    // Each pass draws only the items placed on the requested sheet.
    for (const PlacedFrame& placed : layout.frames) {
        if (placed.sheet == sheet) {
            painter.setPen(penOf(placed.frame.penMm, pixelsPerMm));
            painter.drawRect(toDevice(placed.frame.rect, pixelsPerMm));
        }
    }
    for (const PlacedRule& placed : layout.rules) {
        if (placed.sheet == sheet) {
            const QLineF& line = placed.rule.line;
            painter.setPen(penOf(placed.rule.penMm, pixelsPerMm));
            painter.drawLine(QLineF(line.p1() * pixelsPerMm, line.p2() * pixelsPerMm));
        }
    }
    // Resets the pen that the frames and rules left with their own widths.
    painter.setPen(Qt::black);
    for (const PlacedText& text : layout.texts) {
        if (text.sheet == sheet) {
            paintText(painter, text, pixelsPerMm);
        }
    }
    painter.restore();
}

bool renderToPdf(const Printable& document, const QString& path, QString* reason) {
    // The PDF is built in memory and handed to save_file only after painting succeeds, so a failed
    // render never reaches the file.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(document.title());
        writer.setCreator(QStringLiteral("ZUR 10 Касса"));
        preparePageOf(writer, document);
        // Resolution is in dots per inch and an inch is 25.4 mm, so 1200 dpi gives about 47.2
        // pixels per mm.
        if (!paintAll(writer, document, writer.resolution() / 25.4)) {
            return false;
        }
    }
    return text::save_file(path, pdf.data(), reason);
}

bool print(const Printable& document, QPrinter& printer) {
    // Full-page mode puts the painter's origin at the sheet's corner, which matches the zero
    // margins set next.
    printer.setFullPage(true);
    printer.setDocName(document.title());
    preparePageOf(printer, document);
    return paintAll(printer, document, printer.resolution() / 25.4);
}

}  // namespace zur::report
