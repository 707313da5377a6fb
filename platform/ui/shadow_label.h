#pragma once

#include <QColor>
#include <QLabel>

namespace zur::ui {

// A label whose text carries a drop shadow (the login window's message line). A carriage return
// in the text breaks the line.
class ShadowLabel : public QLabel {
    Q_OBJECT

  public:
    explicit ShadowLabel(QWidget* parent = nullptr);
    void setShadowColor(const QColor& color) { shadow_ = color; }
    // How far the shadow lies right of and below the text, in pixels.
    void setShadowOffset(int pixels) { shadowOffset_ = pixels; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor shadow_ = Qt::green;
    int shadowOffset_ = 2;
};

}  // namespace zur::ui
