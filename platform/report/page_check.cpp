/*
 * Finds faults on a laid-out page, as a reader would see them. Each non-empty printed line becomes
 * a box, and the boxes are sorted by sheet and then by top. The overlap scan compares each box
 * only with the boxes below it that can still reach it. Each rule, and each side of each frame, is
 * then tested against the boxes with a clearance. Last come lines that hold only a unit or lose
 * their number to the next line. check() returns the faults in the order they were found.
 */
#include "platform/report/page_check.h"

#include <algorithm>

#include "platform/report/text_block.h"

namespace zur::report {

namespace {

// Boxes that meet along an edge, or overlap by a hairline, are not faults.
constexpr double kOverlapToleranceMm = 0.05;

struct Box {
    int sheet;
    QRectF rect;
    // Points into the Layout's texts, so a Box must not outlive the Layout it came from.
    const PlacedText* text;
    QString line;
};

QVector<Box> boxesOf(const Layout& layout) {
    QVector<Box> boxes;
    for (const PlacedText& text : layout.texts) {
        for (const TextLine& line : text.lines) {
            // An empty line prints nothing, so it takes no box.
            if (!line.text.isEmpty()) {
                boxes.append({text.sheet, lineBox(text, line), &text, line.text});
            }
        }
    }
    // After this sort, a later box on the same sheet never starts above an earlier one, which lets
    // findOverlaps stop early.
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
        return a.sheet != b.sheet ? a.sheet < b.sheet : a.rect.top() < b.rect.top();
    });
    return boxes;
}

void findOverlaps(const QVector<Box>& boxes, QVector<Fault>& faults) {
    for (int i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i];
        // The scan stops at the first box on another sheet, or at the first box whose top is not
        // above a's bottom less the tolerance; every box after that starts lower still. For
        // example, if a ends at 14, a box with top 13.94 is tested and a box with top 13.95 ends
        // the scan.
        for (int j = i + 1; j < boxes.size() && boxes[j].sheet == a.sheet &&
                            boxes[j].rect.top() < a.rect.bottom() - kOverlapToleranceMm;
             ++j) {
            const QRectF shared = a.rect.intersected(boxes[j].rect);
            // Both sides of the shared rectangle must exceed the tolerance to count as an overlap.
            if (shared.width() > kOverlapToleranceMm && shared.height() > kOverlapToleranceMm) {
                faults.append(
                    {Fault::Kind::Overlap, a.sheet, a.text->name, boxes[j].text->name, a.line});
            }
        }
    }
}

// Whether the segment meets the rectangle (Liang-Barsky clipping).
bool meets(const QLineF& segment, const QRectF& rect) {
    // from and to bound the part of the segment, as t in [0, 1], that lies inside all four edges.
    // The segment meets the rectangle while from <= to. For example, take (0,5)-(10,5) against x
    // 2..4, y 0..10: p = {-10, 10, 0, 0} and q = {-2, 4, 5, 5}, which gives from 0.2 and to 0.4,
    // so the segment meets it.
    double from = 0;
    double to = 1;
    const double dx = segment.dx();
    const double dy = segment.dy();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {segment.x1() - rect.left(), rect.right() - segment.x1(),
                        segment.y1() - rect.top(), rect.bottom() - segment.y1()};
    for (int k = 0; k < 4; ++k) {
        // A zero p means the segment runs parallel to that edge; it misses the rectangle when its
        // start lies outside that edge.
        if (p[k] == 0) {
            if (q[k] < 0) {
                return false;
            }
            continue;
        }
        const double t = q[k] / p[k];
        // For a negative p the segment enters across this edge at t; for a positive p it leaves
        // there.
        if (p[k] < 0) {
            from = qMax(from, t);
        } else {
            to = qMin(to, t);
        }
    }
    return from <= to;
}

void findCrossings(const QVector<Box>& boxes, int sheet, const QLineF& segment, double penMm,
                   const QString& what, QVector<Fault>& faults) {
    // A stroke spreads half its width to each side of the line, so each box grows by the clearance
    // plus half the pen. For example, a 0.25 mm pen gives 0.15 + 0.125 = 0.275 mm on every side.
    const double room = kRuleClearanceMm + penMm / 2;
    for (const Box& box : boxes) {
        if (box.sheet == sheet && meets(segment, box.rect.adjusted(-room, -room, room, room))) {
            faults.append({Fault::Kind::Crossing, sheet, box.text->name, what, box.line});
        }
    }
}

void findOrphans(const Layout& layout, QVector<Fault>& faults) {
    for (const PlacedText& text : layout.texts) {
        for (int i = 0; i < text.lines.size(); ++i) {
            const QString& line = text.lines[i].text;
            // A unit standing alone on a line after the first means the break fell just before it.
            // A line that ends in the number sign, with a line after it, has lost its number to
            // the next line.
            const bool lastWordAlone = i > 0 && isUnit(line);
            const bool numberGoesOn = i + 1 < text.lines.size() && line.endsWith(kNumberSign);
            if (lastWordAlone || numberGoesOn) {
                faults.append({Fault::Kind::Orphan, text.sheet, text.name, QString(), line});
            }
        }
    }
}

}  // namespace

QString Fault::describe() const {
    // Sheets are counted from 1 for the reader.
    const QString where = QStringLiteral("sheet %1: %2 «%3»").arg(sheet + 1).arg(name, line);
    switch (kind) {
        case Kind::Overflow:
            // An overflow is named by its text alone, without the sheet-and-line prefix.
            return name + QStringLiteral(" does not fit its room");
        case Kind::Overlap:
            return where + QStringLiteral(" overlaps ") + other;
        case Kind::Crossing:
            return where + QStringLiteral(" touches ") + other;
        case Kind::Orphan:
            return where + QStringLiteral(" stands alone on its line");
    }
    return where;
}

QRectF lineBox(const PlacedText& text, const TextLine& line) {
    // The box is as wide as the text's advance in the layout font, not as wide as its room; the
    // alignment then places it inside line.rect. For example, a 12 mm text centred in a rect at x
    // 10, 40 mm wide, starts at 30 - 6 = 24.
    const double width = textWidthMm(line.text, text.font, text.font.points);
    double left = line.rect.left();
    if (text.align == Align::Centre) {
        left = line.rect.center().x() - width / 2;
    } else if (text.align == Align::Right) {
        left = line.rect.right() - width;
    }
    // The height is the font's ascent plus descent, measured down from the line's top, not the
    // pitch the lines were set at.
    return {left, line.rect.top(), width, lineInkMm(text.font, text.font.points)};
}

QVector<Fault> check(const Layout& layout) {
    QVector<Fault> faults;
    // The boxes are built once and shared by the overlap scan and every crossing scan.
    const QVector<Box> boxes = boxesOf(layout);
    findOverlaps(boxes, faults);
    for (const PlacedRule& placed : layout.rules) {
        const QLineF& line = placed.rule.line;
        findCrossings(boxes, placed.sheet, line, placed.rule.penMm,
                      QStringLiteral("the rule (%1, %2)-(%3, %4)")
                          .arg(line.x1(), 0, 'f', 1)
                          .arg(line.y1(), 0, 'f', 1)
                          .arg(line.x2(), 0, 'f', 1)
                          .arg(line.y2(), 0, 'f', 1),
                      faults);
    }
    for (const PlacedFrame& placed : layout.frames) {
        const QRectF& r = placed.frame.rect;
        // Only the four sides are tested, so a text inside a frame and clear of its edges is no
        // fault.
        for (const QLineF& side :
             {QLineF(r.topLeft(), r.topRight()), QLineF(r.topRight(), r.bottomRight()),
              QLineF(r.bottomLeft(), r.bottomRight()), QLineF(r.topLeft(), r.bottomLeft())}) {
            findCrossings(boxes, placed.sheet, side, placed.frame.penMm,
                          QStringLiteral("the frame at (%1, %2)").arg(r.x()).arg(r.y()), faults);
        }
    }
    findOrphans(layout, faults);
    return faults;
}

}  // namespace zur::report
