/*
 * Sends every message box through Notices::instance(), which is either the installed service or a
 * fallback that logs the caption and text as a warning and answers Button::None. show_error and
 * reportError add the error caption and icon.
 */
#include "platform/notice/notices.h"

#include "platform/db/db_error.h"

#include <QtDebug>

namespace zur::ui {

namespace {

class LoggedNotices : public Notices {
  public:
    Button message(const QString& text, const QString& caption, Icon, Buttons) override {
        qWarning().noquote() << caption << ":" << text;
        return Button::None;
    }
};

Notices* installed = nullptr;

// The title is a function-local static and stays empty until set_application_title is called.
QString& title() {
    static QString program;
    return program;
}

}  // namespace

QString application_title() {
    return title();
}

void set_application_title(const QString& text) {
    title() = text;
}

Notices& Notices::instance() {
    static LoggedNotices log;
    return installed ? *installed : log;
}

void Notices::install(Notices* notices) {
    installed = notices;
}

Button message(const QString& text, const QString& caption, Icon icon, Buttons buttons) {
    return Notices::instance().message(text, caption, icon, buttons);
}

void show_error(const QString& text) {
    message(text, QStringLiteral("Ошибка"), Icon::Error);
}

void reportError(const db::DbError& error) {
    show_error(error.message());
}

}  // namespace zur::ui
