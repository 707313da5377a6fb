/*
 * An application-wide event filter marks each window, as it is shown, as if the keyboard had moved
 * its focus, so the styles draw the focus frame from the start.
 */
#include "platform/ui/focus_frame.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace zur::ui {

namespace {

class FocusShown : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow()) {
                // What the keyboard sets when it moves the focus.
                widget->setAttribute(Qt::WA_KeyboardFocusChange);
            }
        }
        // The event always goes on to its target; the filter only sets the attribute.
        return false;
    }
};

}  // namespace

void keep_focus_visible(QApplication& application) {
    application.installEventFilter(new FocusShown(&application));
}

}  // namespace zur::ui
