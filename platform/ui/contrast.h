#pragma once
// Text that reads on its background: the contrast ratio of two colours as the web's
// accessibility guidelines define it (1 to 21), and the least a text needs, 4.5:1.

#include <QColor>

namespace zur::ui {

inline constexpr double kReadableContrast = 4.5;

double contrast_ratio(const QColor& first, const QColor& second);

// `text` when it reads on `background`, else black or white, whichever reads better (one of
// them always does).
QColor readable_text(const QColor& background, const QColor& text);

}  // namespace zur::ui
