#pragma once
// The check of a laid-out page that no layout change may undo, as a reader of the sheet sees it:
// no two printed lines share a place, no line touches or crosses a rule or a frame, and no line
// holds only a unit ("т.") or ends in a "№" whose number went on to the next line. A line takes
// the box a PDF reader gives its words: its advance width where its alignment puts it, the
// font's ascent and descent from its top. Page::faults() reports these with the texts that
// overflow; the tests of every printed document assert it finds nothing.

#include <QRectF>
#include <QString>
#include <QVector>

#include "platform/report/page.h"

namespace zur::report {

struct Fault {
    enum class Kind { Overflow, Overlap, Crossing, Orphan };
    Kind kind = Kind::Overflow;
    int sheet = 0;
    QString name;   // the text at fault
    QString other;  // what it overlaps or crosses
    QString line;   // the printed line at fault

    // "sheet 1: QR_StudentLbl «Рахманов» overlaps QR_Osnovanie_Lbl", for a failing test.
    QString describe() const;
};

// The room a printed line keeps from any rule or frame, besides half the rule's pen.
constexpr double kRuleClearanceMm = 0.15;

// The box one printed line of `text` takes on its sheet, millimetres as Label::rect.
QRectF lineBox(const PlacedText& text, const TextLine& line);

// What the check finds on a laid-out page; the overflow is not looked at here.
QVector<Fault> check(const Layout& layout);

}  // namespace zur::report
