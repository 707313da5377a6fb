/*
 * Keeps a page's labels, frames, rules and flows in insertion order and finds labels by exact
 * name, taking the first match. layout() is computed afresh on each call, so faults, overflow and
 * pageCount each lay the page out again.
 */
#include "platform/report/page.h"

#include <QPageLayout>

#include "platform/report/page_check.h"
#include "platform/report/painter.h"

namespace zur::report {

Label textLabel(const QString& name, const QRectF& rect, const QString& text, const TextFont& font,
                Align align, bool wrap) {
    Label label;
    label.name = name;
    label.rect = rect;
    label.text = text;
    label.font = font;
    label.align = align;
    label.wrap = wrap;
    return label;
}

Page::Page(QString title, QPageSize size, QPageLayout::Orientation orientation, QMarginsF marginsMm)
    : title_(std::move(title)), layout_(size, orientation, marginsMm, QPageLayout::Millimeter) {}

// Replacing keeps the label's place in the order. The returned reference holds only until labels_
// next changes size.
Label& Page::add(Label label) {
    if (Label* existing = find(label.name)) {
        *existing = std::move(label);
        return *existing;
    }
    labels_.append(std::move(label));
    return labels_.last();
}

void Page::addFrame(QRectF rect, double penMm) {
    frames_.append({rect, penMm});
}

void Page::addRule(QLineF line, double penMm) {
    rules_.append({line, penMm});
}

bool Page::remove(const QString& name) {
    // Removes every label of that name, although add keeps names unique.
    return labels_.removeIf([&](const Label& l) { return l.name == name; }) > 0;
}

const Label* Page::find(const QString& name) const {
    for (const Label& label : labels_) {
        if (label.name == name) {
            return &label;
        }
    }
    return nullptr;
}

Label* Page::find(const QString& name) {
    return const_cast<Label*>(std::as_const(*this).find(name));
}

QString Page::text(const QString& name) const {
    const Label* label = find(name);
    return label ? label->text : QString();
}

bool Page::setText(const QString& name, const QString& text) {
    Label* label = find(name);
    if (label) {
        label->text = text;
    }
    return label != nullptr;
}

bool Page::setEnabled(const QString& name, bool enabled) {
    Label* label = find(name);
    if (label) {
        label->enabled = enabled;
    }
    return label != nullptr;
}

int Page::bind(const QString& column, const QString& value) {
    int count = 0;
    // Without this guard, an empty column would match every plain label, since their dataColumn is
    // empty too, and overwrite all their texts.
    if (column.isEmpty()) {
        return count;
    }
    for (Label& label : labels_) {
        if (label.dataColumn.compare(column, Qt::CaseInsensitive) == 0) {
            label.text = value;
            ++count;
        }
    }
    return count;
}

QSizeF Page::areaMm() const {
    return layout_.paintRect(QPageLayout::Millimeter).size();
}

// Overflowing labels come first, as Overflow faults on sheet 0, followed by the check's faults,
// all from one layout.
QStringList Page::faults() const {
    const Layout laid = layout();
    QStringList out;
    for (const QString& name : laid.overflow) {
        out.append(Fault{Fault::Kind::Overflow, 0, name, {}, {}}.describe());
    }
    for (const Fault& fault : check(laid)) {
        out.append(fault.describe());
    }
    return out;
}

void Page::paintPage(QPainter& painter, int index, double pixelsPerMm) const {
    // `index` is passed to paint as the sheet to draw.
    paint(painter, *this, pixelsPerMm, index);
}

}  // namespace zur::report
