#pragma once
// The one seam through which the program shows message boxes, modal windows, print previews and
// web addresses. The real service shows windows; tests install a scripted one.

#include "platform/notice/notices.h"

#include <QString>
#include <QUrl>

class QDialog;

namespace zur::report {
class Printable;
}

namespace zur::ui {

class Dialogs : public Notices {
  public:
    // message(): a modal message box (Notices).
    // Runs a window modally; returns its result code (QDialog::Accepted / Rejected / custom).
    virtual int runModal(QDialog& dialog) = 0;
    // Shows the print preview of a document; the cashier prints from there.
    virtual void printPreview(const report::Printable& document) = 0;
    // Opens a web address in the browser; false when it could not be started.
    virtual bool openUrl(const QUrl& url) = 0;
    // The save dialog titled `caption`, proposing the path `proposed` and offering the files of
    // `filter` ("Книга Excel (*.xlsx)"); the path chosen, empty when cancelled. A service that
    // shows no windows chooses nothing.
    virtual QString chooseSaveFile(const QString& caption, const QString& proposed,
                                   const QString& filter);

    // The service in use; the real one unless another was installed.
    static Dialogs& instance();
    // The real windows, whichever service is installed (a test that needs a real message box
    // to take the focus, as a cashier's would).
    static Dialogs& windows();
    // Installs `dialogs` (not owned) as the service, for the messages of the layers below the
    // windows too; nullptr installs the real one.
    static void install(Dialogs* dialogs);
};

}  // namespace zur::ui
