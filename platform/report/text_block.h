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

// Sets `text` into a box `widthMm` wide whose first line starts `indentMm` further right. A text
// that may wrap breaks between words, and inside a word only when the word is wider than the box;
// when its first word has no room after the indent it starts on the second line. Carriage
// returns end lines either way.
TextBlock setText(const QString& text, const TextFont& font, double points, double widthMm,
                  double indentMm, bool wrap);

}  // namespace zur::report
