#include "platform/ui/shadow_label.h"

#include <QPainter>

namespace zur::ui {

ShadowLabel::ShadowLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
}

void ShadowLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    const int flags = int(alignment()) | Qt::TextWordWrap;
    const QRect area = contentsRect();
    // A carriage return between two sentences starts a new line, as a line feed does.
    QString shown = text();
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    painter.setPen(shadow_);
    painter.drawText(area.translated(shadowOffset_, shadowOffset_), flags, shown);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, flags, shown);
}

}  // namespace zur::ui
