#include "platform/report/text_block.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextLayout>
#include <map>
#include <optional>
#include <tuple>

namespace zur::report {

namespace {

constexpr double kLineSpacing = 1.15;
// Measuring is exact to a fraction of a pixel; this much room is left for the printer's rounding.
constexpr double kWidthToleranceMm = 0.05;
constexpr QChar kNoBreakSpace(0x00A0);
constexpr qsizetype kLongestUnit = 4;  // "коп."

// Carriage returns of stored texts end lines on paper too.
QString withLineBreaks(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    out.replace(QLatin1Char('\r'), QChar::LineSeparator);
    out.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return out;
}

// The blanks after a "№" and the blank before a unit become blanks no line breaks at.
QString glued(QString content) {
    for (qsizetype i = 0; i < content.size(); ++i) {
        if (content[i] == kNumberSign) {
            for (qsizetype j = i + 1; j < content.size() && content[j] == QLatin1Char(' '); ++j) {
                content[j] = kNoBreakSpace;
            }
        }
        if (content[i] != QLatin1Char(' ') || i == 0 || content[i - 1].isSpace()) {
            continue;
        }
        qsizetype end = i + 1;
        while (end < content.size() && !content[end].isSpace()) {
            ++end;
        }
        if (end - i - 1 <= kLongestUnit && isUnit(QStringView(content).mid(i + 1, end - i - 1))) {
            content[i] = kNoBreakSpace;
        }
    }
    return content;
}

// Blanks at either end of a line the text ends itself are not printed, so they take no room.
QString trimmedLines(const QString& text) {
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) {
        return text.trimmed();
    }
    static const QRegularExpression ends(QStringLiteral("[ \\t]*(\\r\\n|\\r|\\n)[ \\t]*"));
    return QString(text).replace(ends, QStringLiteral("\\1")).trimmed();
}

QString printedLine(QString line) {
    line.remove(QChar::LineSeparator);
    line.replace(kNoBreakSpace, QLatin1Char(' '));
    return line.trimmed();
}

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

double lineInkMm(const TextFont& font, double points) {
    const QFontMetricsF& metrics = layoutFontOf(font, points).metrics;
    return (metrics.ascent() + metrics.descent()) / kLayoutPixelsPerMm;
}

double textWidthMm(const QString& text, const TextFont& font, double points) {
    return layoutFontOf(font, points).metrics.horizontalAdvance(text) / kLayoutPixelsPerMm;
}

double widestWordMm(const QString& text, const TextFont& font, double points) {
    const QFontMetricsF& metrics = layoutFontOf(font, points).metrics;
    const QString content = glued(withLineBreaks(text));
    double widest = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= content.size(); ++i) {
        if (i == content.size() || content[i] == QLatin1Char(' ') ||
            content[i] == QChar::LineSeparator) {
            if (i > start) {
                widest = qMax(widest, metrics.horizontalAdvance(content.mid(start, i - start)));
            }
            start = i + 1;
        }
    }
    return widest / kLayoutPixelsPerMm;
}

bool isUnit(QStringView word) {
    static const QStringList units = {QStringLiteral("т."), QStringLiteral("г."),
                                      QStringLiteral("сом"), QStringLiteral("коп.")};
    return units.contains(word);
}

namespace {

// Lays `content` out line by line, each line `widthMm` wide.
TextBlock setLines(const QString& content, const QFont& font, double points, double widthMm,
                   bool wrap) {
    TextBlock block;
    QTextLayout layout(content, font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    const double pitch = linePitchMm(points);
    const double room = qMax(0.0, widthMm);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room * kLayoutPixelsPerMm);
        const QString text = printedLine(content.mid(line.textStart(), line.textLength()));
        if (line.naturalTextWidth() / kLayoutPixelsPerMm > room + kWidthToleranceMm) {
            block.fitsWidth = false;
        }
        block.lines.append({text, QRectF(0, block.lines.size() * pitch, room, pitch)});
    }
    layout.endLayout();
    block.heightMm = block.lines.size() * pitch;
    return block;
}

// A text without line ends that is clearly narrower than its room is one line: set without a
// text layout (most texts of a table are).
std::optional<TextBlock> oneLine(const QString& text, const QFontMetricsF& metrics, double points,
                                 double widthMm) {
    constexpr double kClearly = 0.97;  // a margin for what shaping may add to the plain advance
    if (widthMm <= 0 || text.contains(QChar::LineSeparator) ||
        metrics.horizontalAdvance(text) > widthMm * kLayoutPixelsPerMm * kClearly) {
        return std::nullopt;
    }
    TextBlock block;
    block.lines.append({printedLine(text), QRectF(0, 0, widthMm, linePitchMm(points))});
    block.heightMm = linePitchMm(points);
    return block;
}

}  // namespace

TextBlock setText(const QString& text, const TextFont& font, double points, double widthMm,
                  bool wrap) {
    if (text.isEmpty()) {
        return {};
    }
    const QString content = withLineBreaks(trimmedLines(text));
    const LayoutFont& set = layoutFontOf(font, points);
    if (std::optional<TextBlock> block = oneLine(content, set.metrics, points, widthMm)) {
        return *block;
    }
    return setLines(glued(content), set.font, points, widthMm, wrap);
}

}  // namespace zur::report
