#pragma once
// Setting one text into lines: where a text breaks and how much room it takes, measured once at a
// fixed resolution so that the preview, the printer and PDF all break it alike.

#include <QFont>
#include <QRectF>
#include <QString>
#include <QVector>

#include "platform/report/page.h"

namespace zur::report {

// Texts are measured and drawn at this many device pixels per millimetre (1200 dpi).
constexpr double kLayoutPixelsPerMm = 1200 / 25.4;
constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr QChar kNumberSign(0x2116);  // "№"

// A set text; its lines' rects are relative to the text's box.
struct TextBlock {
    QVector<TextLine> lines;
    double heightMm = 0;
    bool fitsWidth = true;  // no line is wider than the room it was given
};

// The font of `font` at `points`, sized for drawing at kLayoutPixelsPerMm.
const QFont& layoutFont(const TextFont& font, double points);

// The distance between the baselines of two lines of `points` type.
double linePitchMm(double points);

// How far a printed line of `points` type reaches below its top: the font's ascent and descent.
double lineInkMm(const TextFont& font, double points);

// The width `text` takes on one line.
double textWidthMm(const QString& text, const TextFont& font, double points);

// The width of the widest word of `text`: the narrowest room it takes without a word broken.
double widestWordMm(const QString& text, const TextFont& font, double points);

// A word that names a unit of what stands before it ("т.", "г.", "сом"): never a line of its own.
bool isUnit(QStringView word);

// Sets `text` into a box `widthMm` wide; every line starts at the box's left edge, so a wrapped
// text goes on under its own first line. A text that may wrap breaks between words, and inside a
// word only when the word is wider than the box; a "№" keeps its number and a unit the word
// before it on their line. Carriage returns end lines either way; blanks at either end of a line
// are not printed.
TextBlock setText(const QString& text, const TextFont& font, double points, double widthMm,
                  bool wrap);

}  // namespace zur::report
