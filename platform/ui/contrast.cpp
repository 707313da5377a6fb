/*
 * Computes each colour's relative luminance from its linearised sRGB channels and compares two of
 * them as (lighter + 0.05) / (darker + 0.05).
 */
#include "platform/ui/contrast.h"

#include <QtMath>

namespace zur::ui {

namespace {

double channel(double value) {
    return value <= 0.03928 ? value / 12.92 : qPow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

}  // namespace

double contrast_ratio(const QColor& first, const QColor& second) {
    const double a = luminance(first);
    const double b = luminance(second);
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

QColor readable_text(const QColor& background, const QColor& text) {
    if (contrast_ratio(background, text) >= kReadableContrast) {
        return text;
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // On white, black gives (1 + 0.05) / (0 + 0.05) = 21 and is chosen; a tie goes to black.
    return contrast_ratio(background, black) >= contrast_ratio(background, white) ? black : white;
}

}  // namespace zur::ui
