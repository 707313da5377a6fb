#include "documents/form_kit.h"

#include <array>

#include "platform/report/text_block.h"

namespace zur::documents {

namespace {

constexpr double kRuleGapMm = 0.8;
constexpr double kSignatureMm = 30;  // the rule signed on: room for a signature
constexpr double kGapMm = 1;         // between a signature rule and the texts beside it

}  // namespace

CashOrder::CashOrder(const QString& titlePrefix, TOplataRec record)
    : report::Page(titlePrefix + record.order_no, QPageSize(QPageSize::A5), QPageLayout::Landscape,
                   QMarginsF(5, 7, 7, 7)),
      record_(std::move(record)) {}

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
    const QRectF rect(x_, y_, width_, lines * line_);
    y_ += rect.height();
    return rect;
}

void Rows::rule() {
    y_ += kRuleGapMm;
    page_.addRule(QLineF(x_, y_, x_ + width_, y_));
    y_ += kRuleGapMm;
}

report::Label& put(report::Page& page, const QString& name, const QRectF& rect, const QString& text,
                   const report::TextFont& font, report::Align align, bool wrap) {
    report::Label label;
    label.name = name;
    label.rect = rect;
    label.text = text;
    label.font = font;
    label.align = align;
    label.wrap = wrap;
    return page.add(std::move(label));
}

report::Label& captioned(report::Page& page, const QRectF& row, double captionMm,
                         const QString& captionName, const QString& caption,
                         const report::TextFont& captionFont, const QString& name,
                         const QString& text, const report::TextFont& font) {
    put(page, captionName, QRectF(row.x(), row.y(), captionMm, row.height()), caption, captionFont);
    // A value in smaller type stands on the caption's line and goes on under it.
    const double drop =
        qMax(0.0, report::linePitchMm(captionFont.points) - report::linePitchMm(font.points));
    report::Label& value = put(page, name, row.adjusted(0, drop, 0, 0), text, font);
    value.indentMm = captionMm;
    return value;
}

double addSignatureRule(report::Page& page, double x, double rowTop, double points) {
    const double y = rowTop + report::linePitchMm(points) - 0.5;
    page.addRule(QLineF(x, y, x + kSignatureMm, y), 0.15);
    return x + kSignatureMm;
}

void addSignature(report::Page& page, const QRectF& row, double captionMm,
                  const QString& captionName, const QString& caption, const QString& name,
                  const QString& person, const report::TextFont& font) {
    report::TextFont captionFont = font;
    captionFont.bold = false;
    captionFont.italic = false;
    put(page, captionName, QRectF(row.x(), row.y(), captionMm, row.height()), caption, captionFont);
    const double lineStart = row.x() + captionMm + kGapMm;
    addSignatureRule(page, lineStart, row.y(), font.points);
    // The name stands after the rule when it fits there whole, else under the rule.
    const double width = row.right() - lineStart;
    const double indent = kSignatureMm + kGapMm;
    const double pitch = report::linePitchMm(font.points);
    if (report::setText(person, font, font.points, width, indent, true).heightMm <= pitch) {
        put(page, name, QRectF(lineStart, row.y(), width, row.height()), person, font).indentMm =
            indent;
        return;
    }
    put(page, name, QRectF(lineStart, row.y() + pitch, width, qMax(0.0, row.height() - pitch)),
        person, font);
}

void addAmountTable(report::Page& page, Rows& rows, const AmountTable& table,
                    const TOplataRec& rec) {
    // Wide enough for the largest amount, "9999999999,00", and an eight-digit account, leaving the
    // captions across the table ("Целевые назначения:") clear of its rules.
    const double sumWidth = rows.width() * 0.32;
    const double accountWidth = rows.width() * 0.23;
    const double descWidth = rows.width() - sumWidth - accountWidth;
    const double sumX = rows.x() + descWidth;
    const double accountX = sumX + sumWidth;
    const double top = rows.y();
    const auto cells = [&](const QRectF& row) {
        return std::array<QRectF, 3>{QRectF(row.x(), row.y(), descWidth - 1, row.height()),
                                     QRectF(sumX, row.y(), sumWidth - 1, row.height()),
                                     QRectF(accountX, row.y(), accountWidth - 1, row.height())};
    };
    const auto bold = times(rows.points(), Weight::Bold);
    const auto regular = times(rows.points(), Weight::Regular);
    const auto caption = [&](const char* base) { return QString::fromUtf8(base) + table.suffix; };
    const report::Align align = table.valueAlign;

    auto row = cells(rows.take());
    put(page, caption("SumHead"), row[1], QStringLiteral("Сумма"), bold, report::Align::Centre);
    put(page, caption("AccountHead"), row[2], QStringLiteral("Счёт"), bold, report::Align::Centre);
    row = cells(rows.take());
    put(page, caption("TotalCaption"), row[0], table.totalCaption, bold);
    put(page, table.total, row[1], money_text(rec.total_sum), bold, align);
    put(page, caption("InclCaption"), rows.take(), QStringLiteral("В том числе:"), regular);
    put(page, caption("PurposeCaption"), rows.take(), QStringLiteral("Целевые назначения:"),
        regular);
    row = cells(rows.take(table.purposeLines));
    put(page, table.purpose, row[0], rec.purpose_name, bold);
    put(page, table.sum1, row[1], money_text(rec.sum1), bold, align);
    put(page, table.account1, row[2], rec.account1, bold, align);
    row = cells(rows.take());
    put(page, table.account2Name, row[0], rec.account2_name, bold);
    put(page, table.sum2, row[1], money_text(rec.sum2), bold, align);
    put(page, table.account2, row[2], rec.account2, bold, align);

    const double bottom = rows.y();
    page.addRule(QLineF(sumX - 0.5, top, sumX - 0.5, bottom));
    page.addRule(QLineF(accountX - 0.5, top, accountX - 0.5, bottom));
    page.addRule(
        QLineF(sumX - 0.5, top + rows.lineMm(), rows.x() + rows.width(), top + rows.lineMm()));
}

}  // namespace zur::documents
