#pragma once
// Reading a printed document back as its reader would: the text pdftotext finds in a PDF.

#include <QString>

namespace zur::test {

// True when pdftotext is installed; tests that read PDFs skip without it.
bool can_read_pdf();

// Blanks and line ends as one blank, and a line broken after a hyphen read on, so a text reads
// the same however it was broken into lines.
QString normalised(const QString& text);

// The normalised text of every sheet of `pdf` between `fromMm` and `toMm` from the sheet's left
// edge (the whole width of an A5 landscape sheet by default).
QString pdf_text(const QString& pdf, double fromMm = 0, double toMm = 210);

}  // namespace zur::test
