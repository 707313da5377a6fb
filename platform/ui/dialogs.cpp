/*
 * Puts the program's dialog service onto Qt windows and keeps track of which service is installed.
 * instance returns the installed service or, when none is, one WindowDialogs created on first use.
 * install also hands the service now in use to Notices, so the layers below the windows show their
 * messages through it.
 */
#include "platform/ui/dialogs.h"

#include "platform/ui/print_preview.h"
#include "platform/ui/save_place.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>

namespace zur::ui {

namespace {

// Icon::None, and any value the switch does not list, shows no icon.
QMessageBox::Icon boxIcon(Icon icon) {
    switch (icon) {
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Error:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

const QPair<Button, QMessageBox::StandardButton> kStandardButtons[] = {
    {Button::Ok, QMessageBox::Ok},
    {Button::Cancel, QMessageBox::Cancel},
    {Button::Yes, QMessageBox::Yes},
    {Button::No, QMessageBox::No},
};

class WindowDialogs : public Dialogs {
  public:
    Button message(const QString& text, const QString& caption, Icon icon,
                   Buttons buttons) override {
        QMessageBox box(boxIcon(icon), caption, text, QMessageBox::NoButton,
                        QApplication::activeWindow());
        // Only the buttons flagged in `buttons` are added, in this table's order.
        for (const auto& [ours, theirs] : kStandardButtons) {
            if (buttons.testFlag(ours)) {
                box.addButton(theirs);
            }
        }
        const int pressed = box.exec();
        // The result of exec is mapped back to our button; a result that matches none of the
        // table's buttons gives Button::None.
        for (const auto& [ours, theirs] : kStandardButtons) {
            if (pressed == theirs) {
                return ours;
            }
        }
        return Button::None;
    }

    int runModal(QDialog& dialog) override { return dialog.exec(); }

    void printPreview(const report::Printable& document) override {
        PrintPreview preview(document, QApplication::activeWindow());
        preview.exec();
    }

    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }

    QString chooseSaveFile(const QString& caption, const QString& proposed,
                           const QString& filter) override {
        return ask_save_file(QApplication::activeWindow(), caption, proposed, filter);
    }
};

// Not owned; nullptr means the window service is in use.
Dialogs* installed = nullptr;

WindowDialogs& windowDialogs() {
    static WindowDialogs windows;
    return windows;
}

}  // namespace

// The base service shows no save dialog, so it always answers with an empty path, as a cancel
// would.
QString Dialogs::chooseSaveFile(const QString&, const QString&, const QString&) {
    return {};
}

Dialogs& Dialogs::instance() {
    return installed ? *installed : windowDialogs();
}

Dialogs& Dialogs::windows() {
    return windowDialogs();
}

void Dialogs::install(Dialogs* dialogs) {
    installed = dialogs;
    // Notices receives the service now in use, which is the window service when `dialogs` is
    // nullptr.
    Notices::install(&instance());
}

}  // namespace zur::ui
