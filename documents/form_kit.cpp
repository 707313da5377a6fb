/*
 * Shared layout for the cash orders. Rows is a downward cursor in millimetres: take hands out
 * rects a whole number of line pitches high, and rule draws a line with a gap on each side. A
 * form's layout is therefore the sequence of its calls. put, captioned and centrePair place named
 * labels or move them. captionColumn and SignatureLines size their columns by measuring text in
 * the given font. addAmountTable builds the sums-and-accounts table from the record.
 */
#include "documents/form_kit.h"

#include <array>

#include "platform/report/text_block.h"

namespace zur::documents {

namespace {

// Each rule moves the cursor down twice this, 1.6 mm in all.
constexpr double kRuleGapMm = 0.8;
constexpr double kSignatureMm = 30;  // the rule signed on: room for a signature
constexpr double kGapMm = 1;  // between a caption, a signature rule and the texts beside them

// Keeps the size and drops both styles, so signature captions stand in plain type at the names'
// size.
report::TextFont regularOf(report::TextFont font) {
    font.bold = false;
    font.italic = false;
    return font;
}

}  // namespace

// The page is named after its title; the order keeps its own copy of the record.
CashOrder::CashOrder(const QString& titlePrefix, TOplataRec record)
    : report::Page(titlePrefix + record.order_no, QPageSize(QPageSize::A5), QPageLayout::Landscape,
                   QMarginsF(5, 7, 7, 7)),
      record_(std::move(record)) {}

// Only the size and the two style flags are set; the other TextFont fields keep their defaults.
report::TextFont times(double points, Weight weight) {
    report::TextFont font;
    font.points = points;
    font.bold = weight == Weight::Bold || weight == Weight::BoldItalic;
    font.italic = weight == Weight::Italic || weight == Weight::BoldItalic;
    return font;
}

Rows::Rows(report::Page& page, double x, double width, double top, double points)
    : page_(page),
      x_(x),
      width_(width),
      y_(top),
      points_(points),
      line_(report::linePitchMm(points)) {}

QRectF Rows::take(double lines) {
    // The height is a multiple of the pitch for the column's type, so take(2) is twice
    // linePitchMm.
    const QRectF rect(x_, y_, width_, lines * line_);
    y_ += rect.height();
    return rect;
}

// The gap above keeps the rule off the last text, and the gap below keeps the next row off the
// rule.
void Rows::rule(double fromX) {
    y_ += kRuleGapMm;
    page_.addRule(QLineF(fromX, y_, x_ + width_, y_));
    y_ += kRuleGapMm;
}

report::Label& put(report::Page& page, const QString& name, const QRectF& rect, const QString& text,
                   const report::TextFont& font, report::Align align, bool wrap) {
    return page.add(report::textLabel(name, rect, text, font, align, wrap));
}

report::Label& captioned(report::Page& page, const QRectF& row, double captionMm,
                         const QString& captionName, const QString& caption,
                         const report::TextFont& captionFont, const QString& name,
                         const QString& text, const report::TextFont& font) {
    // The caption's rect ends kGapMm before the value column, so the two never touch.
    put(page, captionName, QRectF(row.x(), row.y(), captionMm - kGapMm, row.height()), caption,
        captionFont);
    // A value in smaller type stands on the caption's line.
    const double drop =
        qMax(0.0, report::linePitchMm(captionFont.points) - report::linePitchMm(font.points));
    // The value is moved down by the difference between the two pitches. It is zero when the
    // value's type is as large as the caption's or larger.
    return put(page, name, row.adjusted(captionMm, drop, 0, 0), text, font);
}

void centrePair(report::Page& page, const QRectF& row, const QString& captionName,
                const QString& valueName) {
    // When either label is missing, the row is left untouched.
    report::Label* caption = page.find(captionName);
    report::Label* value = page.find(valueName);
    if (!caption || !value) {
        return;
    }
    const report::TextFont& font = caption->font;
    const double captionMm = report::textWidthMm(caption->text.trimmed(), font, font.points);
    const double blankMm = report::textWidthMm(QStringLiteral(" "), font, font.points);
    const double pair = captionMm + blankMm +
                        report::textWidthMm(value->text.trimmed(), value->font, value->font.points);
    // The caption ends and the value starts at either side of one blank, also where a column set
    // smaller to fit its box makes both narrower.
    const double split = (pair <= row.width() ? row.center().x() - pair / 2 : row.x()) + captionMm;
    // The caption is right-aligned in a rect that ends at split. For example, a row from x=2 that
    // is 190 wide with a 60 mm pair starts at 97 − 30 = 67, so split = 67 + captionMm.
    caption->rect = QRectF(row.x(), row.y(), split - row.x(), row.height());
    caption->align = report::Align::Right;
    value->rect = QRectF(split + blankMm, row.y(), row.right() - split - blankMm, row.height());
}

double captionColumn(std::initializer_list<QString> captions, const report::TextFont& font) {
    double widest = 0;
    for (const QString& caption : captions) {
        widest = qMax(widest, report::textWidthMm(caption, font, font.points));
    }
    // One gap on each side of the widest caption: 2 mm in all.
    return widest + 2 * kGapMm;
}

double addSignatureRule(report::Page& page, double x, double rowTop, double points) {
    // The rule sits 0.5 mm above the bottom of the row's first line and is 0.15 thick.
    const double y = rowTop + report::linePitchMm(points) - 0.5;
    page.addRule(QLineF(x, y, x + kSignatureMm, y), 0.15);
    return x + kSignatureMm;
}

SignatureLines::SignatureLines(const QVector<Signature>& signatures, double rowWidth,
                               double captionMm, const report::TextFont& font)
    : captionMm_(captionMm), font_(font) {
    // What is left of the row after the caption column, the rule and the gap before the name.
    const double room = rowWidth - captionMm - kSignatureMm - kGapMm;
    for (const Signature& signature : signatures) {
        // A single name that is too wide puts every name of the document under its rule.
        under_ = under_ || report::textWidthMm(signature.person, font, font.points) > room;
    }
}

void SignatureLines::add(report::Page& page, Rows& rows, const Signature& signature) const {
    // A name under its rule needs a second line, so each signature then takes two rows.
    const QRectF row = rows.take(under_ ? 2 : 1);
    const double pitch = rows.lineMm();
    put(page, signature.captionName, QRectF(row.x(), row.y(), captionMm_ - kGapMm, pitch),
        signature.caption, regularOf(font_));
    const double lineStart = row.x() + captionMm_;
    const double lineEnd = addSignatureRule(page, lineStart, row.y(), font_.points);
    // Under the rule, the name starts where the rule starts; beside it, the name starts one gap
    // after the rule ends.
    const QRectF name =
        under_ ? QRectF(lineStart, row.y() + pitch, row.right() - lineStart, pitch)
               : QRectF(lineEnd + kGapMm, row.y(), row.right() - lineEnd - kGapMm, pitch);
    put(page, signature.name, name, signature.person, font_);
}

void addAmountTable(report::Page& page, Rows& rows, const AmountTable& table,
                    const TOplataRec& rec) {
    // The table's type follows the size of the rows it takes.
    const auto bold = times(rows.points(), Weight::Bold);
    const auto regular = times(rows.points(), Weight::Regular);
    const auto widest = [&](std::initializer_list<QString> texts) {
        double width = 0;
        for (const QString& text : texts) {
            width = qMax(width, report::textWidthMm(text.trimmed(), bold, bold.points));
        }
        // 2 mm are added so the widest text does not touch the column's rule.
        return width + 2;
    };
    // The sums and the accounts take what the largest of them needs, at least the usual share;
    // the descriptions take the rest.
    const double sumWidth =
        qMax(rows.width() * 0.32, widest({QStringLiteral("Сумма"), money_text(rec.total_sum),
                                          money_text(rec.sum1), money_text(rec.sum2)}));
    // For the 194 mm column of a form, the minimums give 62.08 mm for sums and 44.62 mm for
    // accounts, leaving 87.3 mm for descriptions.
    const double accountWidth =
        qMax(rows.width() * 0.23, widest({QStringLiteral("Счёт"), rec.account1, rec.account2}));
    // A very long sum or account narrows the descriptions, which then wrap onto further lines.
    const double descWidth = rows.width() - sumWidth - accountWidth;
    const double sumX = rows.x() + descWidth;
    const double accountX = sumX + sumWidth;
    // The top is kept from before the heads, so the vertical rules can reach up to the rule above
    // the table.
    const double top = rows.y();
    const auto cells = [&](const QRectF& row) {
        // Each cell is 1 mm narrower than its column, keeping text off the next vertical rule.
        return std::array<QRectF, 3>{QRectF(row.x(), row.y(), descWidth - 1, row.height()),
                                     QRectF(sumX, row.y(), sumWidth - 1, row.height()),
                                     QRectF(accountX, row.y(), accountWidth - 1, row.height())};
    };
    // The suffix keeps the caption names apart when one page holds more than one table.
    const auto caption = [&](const char* base) { return QString::fromUtf8(base) + table.suffix; };
    const report::Align align = table.valueAlign;

    auto row = cells(rows.take());
    put(page, caption("SumHead"), row[1], QStringLiteral("Сумма"), bold, report::Align::Centre);
    put(page, caption("AccountHead"), row[2], QStringLiteral("Счёт"), bold, report::Align::Centre);
    // The rule under the heads spans only the sums and accounts, starting on the sums' vertical
    // rule.
    rows.rule(sumX - 0.5);
    row = cells(rows.take());
    put(page, caption("TotalCaption"), row[0], table.totalCaption, bold);
    put(page, table.total, row[1], money_text(rec.total_sum), bold, align);
    put(page, caption("InclCaption"), cells(rows.take())[0], QStringLiteral("В том числе:"),
        regular);
    put(page, caption("PurposeCaption"), cells(rows.take())[0],
        QStringLiteral("Целевые назначения:"), regular);
    row = cells(rows.take());
    put(page, table.purpose, row[0], rec.purpose_name, bold);
    put(page, table.sum1, row[1], money_text(rec.sum1), bold, align);
    put(page, table.account1, row[2], rec.account1, bold, align);
    row = cells(rows.take());
    put(page, table.account2Name, row[0], rec.account2_name, bold);
    put(page, table.sum2, row[1], money_text(rec.sum2), bold, align);
    put(page, table.account2, row[2], rec.account2, bold, align);

    // The table stands between two rules: the columns' rules meet them.
    const double bottom = rows.y() + kRuleGapMm;
    // The rules end one rule gap below the last row, which is where the caller's next rows.rule()
    // draws its line.
    page.addRule(QLineF(sumX - 0.5, top - kRuleGapMm, sumX - 0.5, bottom));
    page.addRule(QLineF(accountX - 0.5, top - kRuleGapMm, accountX - 0.5, bottom));
}

}  // namespace zur::documents
