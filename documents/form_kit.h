#pragma once
// Small layout helpers shared by the cash order forms: texts put down a column row by row.

#include <QString>
#include <QVector>
#include <initializer_list>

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
    // A rule under the rows taken so far, from `fromX` to the column's right edge, with room
    // above and below it.
    void rule(double fromX);
    void rule() { rule(x_); }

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

// A caption at the left of `row` and a value in the column after it: a long value goes on
// under its own first line, never under the caption. Returns the value label.
report::Label& captioned(report::Page& page, const QRectF& row, double captionMm,
                         const QString& captionName, const QString& caption,
                         const report::TextFont& captionFont, const QString& name,
                         const QString& text, const report::TextFont& font);

// Moves a caption and the value after it so that the two read as one line centred in `row`
// ("Касса: Главная касса"); a pair wider than the row starts at its left, the value going on
// under its own first line.
void centrePair(report::Page& page, const QRectF& row, const QString& captionName,
                const QString& valueName);

// The width of a column of `captions` with the values after it: the widest caption and a gap.
double captionColumn(std::initializer_list<QString> captions, const report::TextFont& font);

// A rule to sign on from `x` along the first line of a row of `points` type; returns where it
// ends.
double addSignatureRule(report::Page& page, double x, double rowTop, double points);

// One signature line: its caption, and the signer's name.
struct Signature {
    QString captionName;
    QString caption;
    QString name;
    QString person;
};

// The signature lines of one document, each on rows of its own: the caption, a rule to sign on
// and the signer's name after the rule on the caption's base line. When a name does not fit
// there on one line, every name of the document stands under its rule instead, so that the
// names of one document stand alike.
class SignatureLines {
  public:
    SignatureLines(const QVector<Signature>& signatures, double rowWidth, double captionMm,
                   const report::TextFont& font);

    // Whether the names stand under their rules.
    bool namesUnder() const { return under_; }
    // Adds `signature` on the next rows.
    void add(report::Page& page, Rows& rows, const Signature& signature) const;

  private:
    double captionMm_;
    report::TextFont font_;
    bool under_ = false;
};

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
};

// The table of amounts and accounts under the heads "Сумма" and "Счёт": the total, then the
// parts for the purpose's first and second account. A description longer than its column makes
// its row taller. The table stands between two rules of `rows`, which its columns' rules meet.
void addAmountTable(report::Page& page, Rows& rows, const AmountTable& table,
                    const TOplataRec& rec);

}  // namespace zur::documents
