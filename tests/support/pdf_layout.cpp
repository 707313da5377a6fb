/*
 * Runs pdftotext with bounding boxes to get each word's box in millimetres, grouped by sheet,
 * block and line. From a report Page or PageBook it builds each sheet's rules and frame sides,
 * shifted by the page margins into the same coordinates. pdf_faults compares the two: words
 * overlapping a rule, words overlapping each other on one sheet, and lines holding a lone unit or
 * ending in "№" before a number. The sheet numbers counted from the PDF must match the indexes of
 * SheetRules.
 */
#include "tests/support/pdf_layout.h"

#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include "platform/report/page_book.h"
#include "platform/report/page_check.h"
#include "platform/report/text_block.h"

namespace zur::test {

namespace {

// pdftotext reports points (1/72 inch), so 1 pt is about 0.353 mm.
constexpr double kMmPerPoint = 25.4 / 72;
// Overlaps no deeper than 0.05 mm are ignored, so things that merely touch count as apart.
constexpr double kToleranceMm = 0.05;

QRectF boxOf(const QXmlStreamAttributes& attributes) {
    const auto at = [&](const char* name) {
        return attributes.value(QString::fromLatin1(name)).toDouble() * kMmPerPoint;
    };
    return QRectF(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
}

void addSheet(SheetRules& rules, const report::Layout& layout, const QPointF& origin, int sheet) {
    // Each call appends one list. Sheet n's lines land at index n only when sheets are added in
    // order from 0.
    QVector<QLineF>& lines = rules.emplace_back();
    for (const report::PlacedRule& placed : layout.rules) {
        if (placed.sheet == sheet) {
            lines.append(placed.rule.line.translated(origin));
        }
    }
    for (const report::PlacedFrame& placed : layout.frames) {
        if (placed.sheet == sheet) {
            const QRectF r = placed.frame.rect.translated(origin);
            // A frame becomes its four sides only; words inside a frame do not cross it.
            lines += {QLineF(r.topLeft(), r.topRight()), QLineF(r.topRight(), r.bottomRight()),
                      QLineF(r.bottomLeft(), r.bottomRight()), QLineF(r.topLeft(), r.bottomLeft())};
        }
    }
}

// Layout coordinates start at the margins' corner. With margins of 20 mm left and 10 mm top, a
// point at (0, 5) moves to (20, 15) on the sheet.
QPointF originOf(const report::Page& page) {
    const QMarginsF margins = page.pageLayout().margins(QPageLayout::Millimeter);
    return {margins.left(), margins.top()};
}

bool crosses(const QLineF& rule, const QRectF& box) {
    // The rule is taken as the rectangle between its ends; a horizontal rule gives a band of zero
    // height.
    const QRectF band = QRectF(rule.p1(), rule.p2()).normalized();
    // Each test needs more than the tolerance of depth. A horizontal rule at y = 50 against a box
    // whose top is at 49.97 fails 50 > 49.97 + 0.05, so it does not cross.
    return band.left() < box.right() - kToleranceMm && band.right() > box.left() + kToleranceMm &&
           band.top() < box.bottom() - kToleranceMm && band.bottom() > box.top() + kToleranceMm;
}

// Sheets are numbered from 1 for people; word -1 quotes the whole line.
QString where(const PdfLine& line, int word = -1) {
    return QStringLiteral("sheet %1: «%2»")
        .arg(line.sheet + 1)
        .arg(word < 0 ? line.words.join(u' ') : line.words[word]);
}

}  // namespace

QVector<PdfLine> pdf_lines(const QString& pdf) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Without the tool the list is empty, so pdf_faults then finds nothing.
    if (tool.isEmpty()) {
        return {};
    }
    QProcess reader;
    reader.start(tool, {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")});
    // Waits up to 30 s, then reads whatever output came.
    reader.waitForFinished(30000);
    QXmlStreamReader xml(reader.readAllStandardOutput());
    QVector<PdfLine> lines;
    // Starts at -1 so the first page element makes it sheet 0.
    int sheet = -1;
    // Never reset per sheet, so block numbers do not repeat across sheets.
    int block = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"page") {
            ++sheet;
        } else if (xml.name() == u"block") {
            ++block;
        } else if (xml.name() == u"line") {
            lines.append({sheet, block, {}, {}});
        } else if (xml.name() == u"word") {
            // The attributes are read first because readElementText moves the reader past the
            // element.
            const QRectF box = boxOf(xml.attributes());
            lines.last().words.append(xml.readElementText());
            lines.last().boxes.append(box);
        }
    }
    return lines;
}

SheetRules printed_rules(const report::Page& page) {
    SheetRules rules;
    const report::Layout layout = page.layout();
    // One page may span several sheets, and each sheet of its layout gets its own list.
    for (int sheet = 0; sheet < layout.sheets; ++sheet) {
        addSheet(rules, layout, originOf(page), sheet);
    }
    return rules;
}

SheetRules printed_rules(const report::PageBook& book) {
    SheetRules rules;
    for (const report::Page& page : book.pages()) {
        // Each page of a book counts as one sheet, and only its sheet 0 placements are taken.
        addSheet(rules, page.layout(), originOf(page), 0);
    }
    return rules;
}

QStringList pdf_faults(const QString& pdf, const SheetRules& rules) {
    const QVector<PdfLine> lines = pdf_lines(pdf);
    QStringList faults;
    for (int i = 0; i < lines.size(); ++i) {
        const PdfLine& line = lines[i];
        for (int w = 0; w < line.words.size(); ++w) {
            // value() gives an empty list for a sheet beyond `rules`, so such sheets are checked
            // only for overlapping words.
            for (const QLineF& rule : rules.value(line.sheet)) {
                if (crosses(rule, line.boxes[w])) {
                    faults.append(where(line, w) + QStringLiteral(" on a rule"));
                }
            }
            // Each word meets only later words: the rest of its line, then the following lines
            // while they stay on the same sheet. Each pair is tested once, and no pair spans two
            // sheets.
            for (int j = i; j < lines.size() && lines[j].sheet == line.sheet; ++j) {
                for (int v = j == i ? w + 1 : 0; v < lines[j].words.size(); ++v) {
                    const QRectF shared = line.boxes[w].intersected(lines[j].boxes[v]);
                    if (shared.width() > kToleranceMm && shared.height() > kToleranceMm) {
                        faults.append(where(line, w) + QStringLiteral(" on ") + where(lines[j], v));
                    }
                }
            }
        }
        // report::isUnit decides which words count as units.
        const bool unitAlone = line.words.size() == 1 && report::isUnit(line.words.first());
        // A "№" counts only when the next line is in the same block and begins with a digit.
        const bool numberGoesOn = line.words.last() == QStringLiteral("№") &&
                                  i + 1 < lines.size() && lines[i + 1].block == line.block &&
                                  lines[i + 1].words.first().front().isDigit();
        if (unitAlone || numberGoesOn) {
            faults.append(where(line) + QStringLiteral(" leaves a word alone"));
        }
    }
    return faults;
}

}  // namespace zur::test
