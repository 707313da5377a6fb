#include "platform/report/text_block.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <map>
#include <optional>
#include <tuple>

namespace zur::report {

namespace {

constexpr double kLineSpacing = 1.15;
// Measuring is exact to a fraction of a pixel; this much room is left for the printer's rounding.
constexpr double kWidthToleranceMm = 0.05;

// Carriage returns of stored texts end lines on paper too.
QString withLineBreaks(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    out.replace(QLatin1Char('\r'), QChar::LineSeparator);
    out.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return out;
}

QString printedLine(QString line) {
    line.remove(QChar::LineSeparator);
    while (!line.isEmpty() && line.back().isSpace()) {
        line.chop(1);
    }
    return line;
}

}  // namespace

namespace {

struct LayoutFont {
    QFont font;
    QFontMetricsF metrics;
};

// The fonts of the layout with their metrics, made once each: a document sets thousands of texts
// in a handful of fonts.
const LayoutFont& layoutFontOf(const TextFont& font, double points) {
    const int pixels = qMax(1, qRound(points * kMmPerPoint * kLayoutPixelsPerMm));
    using Key = std::tuple<QString, bool, bool, int>;
    static std::map<Key, LayoutFont> made;
    const Key key{font.family, font.bold, font.italic, pixels};
    auto found = made.find(key);
    if (found == made.end()) {
        QFont out(font.family);
        out.setBold(font.bold);
        out.setItalic(font.italic);
        out.setPixelSize(pixels);
        out.setHintingPreference(QFont::PreferNoHinting);
        found = made.emplace(key, LayoutFont{out, QFontMetricsF(out)}).first;
    }
    return found->second;
}

}  // namespace

const QFont& layoutFont(const TextFont& font, double points) {
    return layoutFontOf(font, points).font;
}

double linePitchMm(double points) {
    return points * kMmPerPoint * kLineSpacing;
}

namespace {

bool breaksInsideWord(const QString& content, const QTextLine& line) {
    const qsizetype end = line.textStart() + line.textLength();
    return end > 0 && end < content.size() && !content[end - 1].isSpace() &&
           !content[end].isSpace() && content[end] != QChar::LineSeparator;
}

// Lays `content` out from line `firstLine` on; `split` tells whether the first line set ends
// inside a word.
TextBlock setLines(const QString& content, const QFont& font, double points, double widthMm,
                   double indentMm, bool wrap, int firstLine, bool* split) {
    TextBlock block;
    QTextLayout layout(content, font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    const double pitch = linePitchMm(points);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const bool first = block.lines.isEmpty();
        const double left = first ? indentMm : 0;
        const double room = widthMm - left;
        line.setLineWidth(qMax(0.0, room) * kLayoutPixelsPerMm);
        if (line.naturalTextWidth() / kLayoutPixelsPerMm > room + kWidthToleranceMm) {
            block.fitsWidth = false;
        }
        if (first) {
            *split = breaksInsideWord(content, line);
        }
        const QRectF rect(left, (firstLine + block.lines.size()) * pitch, room, pitch);
        block.lines.append({printedLine(content.mid(line.textStart(), line.textLength())), rect});
    }
    layout.endLayout();
    block.heightMm = (firstLine + block.lines.size()) * pitch;
    return block;
}

// A text without line ends that is clearly narrower than its room is one line: set without a
// text layout (most texts of a table are).
std::optional<TextBlock> oneLine(const QString& text, const QFontMetricsF& metrics, double points,
                                 double widthMm, double indentMm) {
    constexpr double kClearly = 0.97;  // a margin for what shaping may add to the plain advance
    const double room = widthMm - indentMm;
    if (room <= 0 || text.contains(QChar::LineSeparator) ||
        metrics.horizontalAdvance(text) > room * kLayoutPixelsPerMm * kClearly) {
        return std::nullopt;
    }
    TextBlock block;
    block.lines.append({printedLine(text), QRectF(indentMm, 0, room, linePitchMm(points))});
    block.heightMm = linePitchMm(points);
    return block;
}

}  // namespace

TextBlock setText(const QString& text, const TextFont& font, double points, double widthMm,
                  double indentMm, bool wrap) {
    if (text.isEmpty()) {
        return {};
    }
    const QString content = withLineBreaks(text);
    const LayoutFont& set = layoutFontOf(font, points);
    if (std::optional<TextBlock> block = oneLine(content, set.metrics, points, widthMm, indentMm)) {
        return *block;
    }
    bool split = false;
    TextBlock block = setLines(content, set.font, points, widthMm, indentMm, wrap, 0, &split);
    if (wrap && indentMm > 0 && (split || !block.fitsWidth)) {
        // A first word with no room after the caption starts on the next line instead of being
        // broken.
        block = setLines(content, set.font, points, widthMm, 0, wrap, 1, &split);
    }
    return block;
}

}  // namespace zur::report
