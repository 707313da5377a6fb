#pragma once
// The page model of a printed document: named texts, frames and rules placed in millimetres on a
// sheet, in columns that give way to long texts. Documents build a page; its layout breaks every
// text into lines and says what could not be placed; the painter draws that layout on a preview,
// a printer or into PDF; tests read the texts back by name.

#include <QLineF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/report/printable.h"

namespace zur::report {

enum class Align { Left, Centre, Right };

struct TextFont {
    QString family = QStringLiteral("Times New Roman");
    double points = 13;
    bool bold = false;
    bool italic = false;
};

// Type is never set smaller than this to make a text fit: smaller is hard to read on paper.
constexpr double kLegiblePoints = 8;

// A text on the page. A data field takes its text from a column the caller binds it to.
struct Label {
    QString name;
    QRectF rect;  // millimetres from the top-left corner of the printable area
    QString text;
    TextFont font;
    Align align = Align::Left;
    bool wrap = false;
    bool enabled = true;  // a disabled label is kept but not printed
    QString dataColumn;   // non-empty for a data field

    bool isDataField() const { return !dataColumn.isEmpty(); }
};

// A label of `text` in `rect`; a text longer than its rect goes on over further lines unless
// `wrap` is off.
Label textLabel(const QString& name, const QRectF& rect, const QString& text, const TextFont& font,
                Align align = Align::Left, bool wrap = true);

struct Frame {
    QRectF rect;  // millimetres, as Label::rect
    double penMm = 0.3;
};

struct Rule {
    QLineF line;  // millimetres, as Label::rect
    double penMm = 0.2;
};

// A column of the page whose rows give way to long texts. A text inside it (its rect's centre
// in the box) takes as many lines as it needs and everything under it in the column moves down;
// rules move with the rows around them. When the column grows past the box, its type is set
// smaller as a whole, not below kLegiblePoints; when even that is not enough, it continues at
// that size at the top of the same column on a further sheet.
struct Flow {
    QRectF box;             // millimetres, as Label::rect
    double framePenMm = 0;  // a frame drawn round the box on every sheet; none when 0
};

// One printed line of a text.
struct TextLine {
    QString text;
    QRectF rect;  // millimetres
};

// The page as printed: every text broken into lines, every item on its sheet. Millimetres as
// Label::rect.
struct PlacedText {
    QString name;
    int sheet = 0;
    QRectF rect;
    TextFont font;  // at the size it is printed in
    Align align = Align::Left;
    QVector<TextLine> lines;
};

struct PlacedRule {
    int sheet = 0;
    Rule rule;
};

struct PlacedFrame {
    int sheet = 0;
    Frame frame;
};

struct Layout {
    QVector<PlacedText> texts;
    QVector<PlacedRule> rules;
    QVector<PlacedFrame> frames;
    int sheets = 1;
    // Labels whose text could not be placed whole in their room; empty on a sound page.
    QStringList overflow;
};

class Page : public Printable {
  public:
    Page(QString title, QPageSize size, QPageLayout::Orientation orientation, QMarginsF marginsMm);

    // Adds a label; a label of the same name is replaced. Returns the stored label.
    Label& add(Label label);
    void addFrame(QRectF rect, double penMm = 0.3);
    void addRule(QLineF line, double penMm = 0.2);
    void addFlow(const Flow& flow) { flows_.append(flow); }
    // Takes a label off the page; false when there was none of that name.
    bool remove(const QString& name);

    bool contains(const QString& name) const { return find(name) != nullptr; }
    const Label* find(const QString& name) const;
    Label* find(const QString& name);
    // The label's text; empty when the page has no such label.
    QString text(const QString& name) const;
    // Sets the text of a label the page still has; false when it has none of that name.
    bool setText(const QString& name, const QString& text);
    bool setEnabled(const QString& name, bool enabled);
    // Gives every data field bound to `column` the value; returns how many took it.
    int bind(const QString& column, const QString& value);

    const QVector<Label>& labels() const { return labels_; }
    const QVector<Frame>& frames() const { return frames_; }
    const QVector<Rule>& rules() const { return rules_; }
    // The printable area's size in millimetres.
    QSizeF areaMm() const;
    // Where every text goes and how it breaks, as the painter prints it.
    Layout layout() const;
    // The labels whose text does not fit whole; empty on a sound page.
    QStringList overflow() const { return layout().overflow; }
    // What a reader would find wrong with the page as printed: the texts that overflow, and what
    // the check of page_check.h finds (overlaps, crossed rules, lone units and numbers), each
    // said in a line. Empty on a sound page.
    QStringList faults() const;

    QString title() const override { return title_; }
    QPageLayout pageLayout() const override { return layout_; }
    int pageCount() const override { return layout().sheets; }
    void paintPage(QPainter& painter, int index, double pixelsPerMm) const override;

  private:
    QString title_;
    QPageLayout layout_;
    QVector<Label> labels_;
    QVector<Frame> frames_;
    QVector<Rule> rules_;
    QVector<Flow> flows_;
};

}  // namespace zur::report
