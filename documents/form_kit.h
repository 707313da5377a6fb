#pragma once
// Small layout helpers shared by the cash order forms: texts put down a column row by row.

#include <QString>

#include "documents/document_record.h"
#include "platform/report/page.h"

namespace zur::documents {

// The cash desk's officials who sign its orders.
struct Officials {
    QString rukov;    // the head
    QString glavBuh;  // the chief accountant
    QString kasir;    // the cashier
};

// A cash order: an A5 landscape sheet made from the record it was given, which it keeps.
class CashOrder : public report::Page {
  public:
    // What the order prints, as it was given.
    const TOplataRec& record() const { return record_; }

  protected:
    // The title is `titlePrefix` followed by the record's order number.
    CashOrder(const QString& titlePrefix, TOplataRec record);

  private:
    TOplataRec record_;
};

enum class Weight { Regular, Bold, BoldItalic, Italic };

report::TextFont times(double points, Weight weight);

// The gap between a box's frame and the column of rows inside it, mm.
inline constexpr double kBoxInset = 2;

// Rows of a fixed height, from the top of a column down.
class Rows {
  public:
    Rows(report::Page& page, double x, double width, double top, double points);

    double x() const { return x_; }
    double width() const { return width_; }
    double y() const { return y_; }
    double lineMm() const { return line_; }
    double points() const { return points_; }

    // The next `lines` rows across the column; moves down past them.
    QRectF take(double lines = 1);
    // A rule across the column under the rows taken so far.
    void rule();

  private:
    report::Page& page_;
    double x_;
    double width_;
    double y_;
    double points_;
    double line_;
};

// Puts a text on the page; a text longer than its rect goes on over further lines unless `wrap`
// is off.
report::Label& put(report::Page& page, const QString& name, const QRectF& rect, const QString& text,
                   const report::TextFont& font, report::Align align = report::Align::Left,
                   bool wrap = true);

// A caption at the left of `row` and a value after it; a long value goes on over further lines
// across the whole row. Returns the value label.
report::Label& captioned(report::Page& page, const QRectF& row, double captionMm,
                         const QString& captionName, const QString& caption,
                         const report::TextFont& captionFont, const QString& name,
                         const QString& text, const report::TextFont& font);

// A rule to sign on from `x` along the first line of a row of `points` type; returns where it
// ends.
double addSignatureRule(report::Page& page, double x, double rowTop, double points);

// A signature line: the caption, a rule to sign on and the signer's name after it, or under it
// when it does not fit there.
void addSignature(report::Page& page, const QRectF& row, double captionMm,
                  const QString& captionName, const QString& caption, const QString& name,
                  const QString& person, const report::TextFont& font);

// The names of an amount table's values; its captions are named after `suffix`.
struct AmountTable {
    QString suffix;
    QString totalCaption;
    QString total;
    QString purpose;
    QString sum1;
    QString account1;
    QString account2Name;
    QString sum2;
    QString account2;
    report::Align valueAlign = report::Align::Right;
    double purposeLines = 1;  // rows kept for the purpose; a longer one takes more
};

// The table of amounts and accounts under the heads "Сумма" and "Счёт": the total, then the
// parts for the purpose's first and second account.
void addAmountTable(report::Page& page, Rows& rows, const AmountTable& table,
                    const TOplataRec& rec);

}  // namespace zur::documents
