#pragma once
// Reading a printed document back as its reader sees the sheet: the words pdftotext finds in a
// PDF with their boxes, and what would be wrong with them (words on one another or on a rule, a
// unit or a number standing alone on its line).

#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

namespace zur::report {
class Page;
class PageBook;
}  // namespace zur::report

namespace zur::test {

// A line of words as pdftotext sets it; boxes in millimetres from the sheet's top left.
struct PdfLine {
    int sheet = 0;
    int block = 0;  // lines of one block follow each other
    QStringList words;
    QVector<QRectF> boxes;
};

// The lines of every sheet of `pdf`; empty when pdftotext is not installed.
QVector<PdfLine> pdf_lines(const QString& pdf);

// The rules and the sides of the frames of every sheet of a document as printed, in millimetres
// from the sheet's top left.
using SheetRules = QVector<QVector<QLineF>>;
SheetRules printed_rules(const report::Page& page);
SheetRules printed_rules(const report::PageBook& book);

// What a reader of `pdf` finds wrong, a line each: two words on one another, a word on one of
// `rules`, a line holding only a unit ("т.") or ending in a "№" whose number begins the next
// line. Empty on a sound document.
QStringList pdf_faults(const QString& pdf, const SheetRules& rules);

}  // namespace zur::test
