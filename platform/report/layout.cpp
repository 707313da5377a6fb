// Page::layout(): where each text of a page goes, and how the columns of a page give way to
// texts longer than their rows.

#include <QtMath>
#include <algorithm>

#include "platform/report/page.h"
#include "platform/report/text_block.h"

namespace zur::report {

namespace {

constexpr double kBottomPadMm = 1;  // room kept under the last row of a column
constexpr double kScaleStep = 0.05;
constexpr double kPointStep = 0.5;
constexpr double kEpsilon = 0.01;

// A text set at the largest size, from `points` down to the legible floor, at which it fits.
struct Fitted {
    TextBlock block;
    double points = 0;
    bool whole = false;
};

// Sets a label's text `widthMm` wide. A text in a column may take any height; any other must
// also fit the height of its rect.
Fitted fit(const Label& label, double points, bool anyHeight) {
    const double floor = qMin(kLegiblePoints, label.font.points);
    for (;; points -= kPointStep) {
        Fitted out;
        out.points = qMax(points, floor);
        out.block = setText(label.text, label.font, out.points, label.rect.width(), label.wrap);
        out.whole = out.block.fitsWidth &&
                    (anyHeight || out.block.heightMm <= label.rect.height() + kEpsilon);
        if (out.whole || out.points <= floor) {
            return out;
        }
    }
}

PlacedText placed(const Label& label, const Fitted& fitted, const QRectF& rect, int sheet) {
    PlacedText text;
    text.name = label.name;
    text.sheet = sheet;
    text.rect = rect;
    text.font = label.font;
    text.font.points = fitted.points;
    text.align = label.align;
    for (TextLine line : fitted.block.lines) {
        line.rect.translate(rect.topLeft());
        text.lines.append(line);
    }
    return text;
}

int flowAt(const QVector<Flow>& flows, const QPointF& point) {
    for (int i = 0; i < flows.size(); ++i) {
        if (flows[i].box.contains(point)) {
            return i;
        }
    }
    return -1;
}

// The texts and rules of one flow, laid out down an endless column.
struct Column {
    struct Item {
        const Label* label;
        Fitted fitted;
        QRectF rect;
    };
    QVector<Item> items;
    QVector<Rule> rules;
    double bottom = 0;
};

Column layColumn(const QVector<const Label*>& labels, const QVector<Rule>& rules, double top,
                 double scale) {
    const auto scaled = [&](double y) { return top + (y - top) * scale; };
    Column column;
    for (const Label* label : labels) {
        const double points = label->font.points <= kLegiblePoints
                                  ? label->font.points
                                  : qMax(kLegiblePoints, label->font.points * scale);
        const QRectF rect(label->rect.x(), scaled(label->rect.top()), label->rect.width(),
                          label->rect.height() * scale);
        column.items.append({label, fit(*label, points, true), rect});
    }
    // A text that needs more lines than its row moves everything starting under that row down by
    // the difference, and whatever was moved before moves along.
    std::sort(column.items.begin(), column.items.end(),
              [](const Column::Item& a, const Column::Item& b) {
                  return a.rect.bottom() < b.rect.bottom();
              });
    QVector<QPair<double, double>> moves;  // a row's bottom as designed, how far it moved down
    const auto shiftAt = [&](double y) {
        double shift = 0;
        for (const auto& [bottom, by] : moves) {
            if (bottom <= y + kEpsilon) {
                shift = qMax(shift, by);
            }
        }
        return shift;
    };
    for (Column::Item& item : column.items) {
        const double designed = item.rect.bottom();
        item.rect.moveTop(item.rect.top() + shiftAt(item.rect.top()));
        item.rect.setHeight(qMax(item.rect.height(), item.fitted.block.heightMm));
        moves.append({designed, item.rect.bottom() - designed});
        column.bottom = qMax(column.bottom, item.rect.bottom());
    }
    for (Rule rule : rules) {
        const double y1 = scaled(rule.line.y1());
        const double y2 = scaled(rule.line.y2());
        rule.line.setP1(QPointF(rule.line.x1(), y1 + shiftAt(y1)));
        rule.line.setP2(QPointF(rule.line.x2(), y2 + shiftAt(y2)));
        column.rules.append(rule);
        column.bottom = qMax(column.bottom, qMax(rule.line.y1(), rule.line.y2()));
    }
    return column;
}

// Where each further sheet of a column starts: breaks fall between rows, never through a text
// unless the text alone is taller than a sheet.
QVector<double> sheetStarts(const Column& column, double top, double room) {
    QVector<double> starts = {top};
    while (column.bottom > starts.last() + room + kEpsilon) {
        const double limit = starts.last() + room;
        double best = -1;
        for (const Column::Item& candidate : column.items) {
            const double y = candidate.rect.top();
            if (y <= starts.last() + kEpsilon || y > limit + kEpsilon || y <= best) {
                continue;
            }
            const bool clear = std::none_of(
                column.items.begin(), column.items.end(), [&](const Column::Item& other) {
                    return other.rect.top() < y - kEpsilon && other.rect.bottom() > y + kEpsilon;
                });
            best = clear ? y : best;
        }
        // No clean break: the column is cut at the sheet's end.
        starts.append(best > 0 ? best : limit);
    }
    return starts;
}

class Placer {
  public:
    Placer(const Flow& flow, const Column& column, Layout& out)
        : flow_(flow), column_(column), out_(out) {
        double firstTop = flow.box.bottom();
        for (const Column::Item& item : column.items) {
            firstTop = qMin(firstTop, item.rect.top());
        }
        pad_ = qMax(0.0, firstTop - flow.box.top());
        room_ = qMax(1.0, flow.box.height() - kBottomPadMm - pad_);
        starts_ = sheetStarts(column, flow.box.top() + pad_, room_);
        starts_[0] = flow.box.top();
    }

    void place() {
        for (int sheet = 0; sheet < starts_.size(); ++sheet) {
            if (flow_.framePenMm > 0) {
                out_.frames.append({sheet, {flow_.box, flow_.framePenMm}});
            }
        }
        out_.sheets = qMax(out_.sheets, int(starts_.size()));
        for (const Column::Item& item : column_.items) {
            const int sheet = sheetOf(item.rect.top());
            const QRectF rect = item.rect.translated(0, offset(sheet));
            out_.texts.append(placed(*item.label, item.fitted, rect, sheet));
            if (!item.fitted.whole || rect.bottom() > flow_.box.bottom() + kEpsilon) {
                out_.overflow.append(item.label->name);
            }
        }
        for (const Rule& rule : column_.rules) {
            placeRule(rule);
        }
    }

  private:
    int sheetOf(double y) const {
        int sheet = 0;
        while (sheet + 1 < starts_.size() && starts_[sheet + 1] <= y + kEpsilon) {
            ++sheet;
        }
        return sheet;
    }

    double offset(int sheet) const {
        return sheet == 0 ? 0 : flow_.box.top() + pad_ - starts_[sheet];
    }

    // A rule crossing a break is drawn in pieces, one on each sheet.
    void placeRule(const Rule& rule) {
        const QLineF& line = rule.line;
        const double y1 = qMin(line.y1(), line.y2());
        const double y2 = qMax(line.y1(), line.y2());
        if (y2 - y1 < kEpsilon) {
            const int sheet = sheetOf(y1);
            out_.rules.append({sheet, {line.translated(0, offset(sheet)), rule.penMm}});
            return;
        }
        for (int sheet = sheetOf(y1); sheet <= sheetOf(y2); ++sheet) {
            const double from = qMax(y1, starts_[sheet]);
            const double to = sheet + 1 < starts_.size() ? qMin(y2, starts_[sheet + 1]) : y2;
            const auto at = [&](double y) {
                const double t = (y - line.y1()) / (line.y2() - line.y1());
                return QPointF(line.x1() + t * (line.x2() - line.x1()), y + offset(sheet));
            };
            if (to - from >= kEpsilon) {
                out_.rules.append({sheet, {QLineF(at(from), at(to)), rule.penMm}});
            }
        }
    }

    const Flow& flow_;
    const Column& column_;
    Layout& out_;
    double pad_ = 0;
    double room_ = 0;
    QVector<double> starts_;
};

// Lays a flow out at the largest scale at which it fits its box; when even the smallest legible
// type is too large, the flow goes on over further sheets at that size.
void layFlow(const Flow& flow, const QVector<const Label*>& labels, const QVector<Rule>& rules,
             Layout& out) {
    double largest = 0;
    for (const Label* label : labels) {
        largest = qMax(largest, label->font.points);
    }
    const double smallest = largest > kLegiblePoints ? kLegiblePoints / largest : 1.0;
    const double limit = flow.box.bottom() - kBottomPadMm;
    const auto fits = [&](const Column& column) { return column.bottom <= limit + kEpsilon; };
    // Scales go down from 1 in steps of kScaleStep to the smallest; the largest that fits is found
    // by halving between the last step known too large and the first known to fit.
    const auto layAt = [&](int step) {
        return layColumn(labels, rules, flow.box.top(), qMax(smallest, 1.0 - step * kScaleStep));
    };
    Column column = layAt(0);
    int fitting = qCeil((1.0 - smallest) / kScaleStep - kEpsilon);
    if (!fits(column) && fitting > 0) {
        column = layAt(fitting);
        for (int tooLarge = 0; fits(column) && fitting - tooLarge > 1;) {
            const int middle = (tooLarge + fitting) / 2;
            Column tried = layAt(middle);
            if (fits(tried)) {
                fitting = middle;
                column = std::move(tried);
            } else {
                tooLarge = middle;
            }
        }
    }
    Placer(flow, column, out).place();
}

}  // namespace

Layout Page::layout() const {
    Layout out;
    QVector<QVector<const Label*>> flowLabels(flows_.size());
    QVector<QVector<Rule>> flowRules(flows_.size());
    const QRectF area(QPointF(), areaMm());
    for (const Label& label : labels_) {
        if (!label.enabled || label.text.isEmpty()) {
            continue;
        }
        const int flow = flowAt(flows_, label.rect.center());
        if (flow >= 0) {
            flowLabels[flow].append(&label);
            continue;
        }
        const Fitted fitted = fit(label, label.font.points, false);
        out.texts.append(placed(label, fitted, label.rect, 0));
        if (!fitted.whole || !area.contains(label.rect)) {
            out.overflow.append(label.name);
        }
    }
    for (const Rule& rule : rules_) {
        const int flow = flowAt(flows_, rule.line.center());
        if (flow >= 0) {
            flowRules[flow].append(rule);
        } else {
            out.rules.append({0, rule});
        }
    }
    for (const Frame& frame : frames_) {
        out.frames.append({0, frame});
    }
    for (int i = 0; i < flows_.size(); ++i) {
        layFlow(flows_[i], flowLabels[i], flowRules[i], out);
    }
    return out;
}

}  // namespace zur::report
