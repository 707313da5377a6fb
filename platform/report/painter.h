#pragma once
// The one painter of printed pages, and the ways out of the program: PDF and a printer.

#include <QString>

class QPainter;
class QPrinter;

namespace zur::report {

class Page;
class Printable;

// Draws sheet `sheet` of `page` on a device showing the whole sheet; `pixelsPerMm` is the device's
// resolution.
void paint(QPainter& painter, const Page& page, double pixelsPerMm, int sheet = 0);

// Writes every page of `document` into a PDF file; false when the file cannot be written
// (`reason` then gets the system's words).
bool renderToPdf(const Printable& document, const QString& path, QString* reason = nullptr);

// Prints every page of `document` on `printer` in the document's own page format.
bool print(const Printable& document, QPrinter& printer);

}  // namespace zur::report
