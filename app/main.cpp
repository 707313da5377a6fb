// The cashier's desk: the data module, the main window whose creation runs the login, the
// progress window, and the message loop.

#include "card/tform12.h"
#include "data/dm_smeta.h"
#include "desk/tform1.h"
#include "embedded/procedures.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/focus_frame.h"
#include "platform/ui/guard.h"
#include "platform/ui/russian.h"
#include "platform/ui/tform25.h"
#include "search/tform3.h"
#include "session/login.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    zur::ui::set_application_title(QStringLiteral("ZUR 10 Касса"));
    if (!zur::ui::speak_russian(application)) {
        qWarning(
            "Qt's Russian translations are not installed (Debian: qt6-translations-l10n); "
            "Qt's own dialogs speak English.");
    }
    zur::ui::keep_focus_visible(application);
    zur::embedded::registerProcedures();
    // Installed before the main window is built, so messages raised while its constructor runs the
    // login already go through it.
    zur::ui::Dialogs::install(nullptr);  // the real windows, for every layer's messages

    // Declared before the main window, so it is destroyed after it, because locals are destroyed
    // in reverse order.
    zur::data::TDM_Smeta dataModule;
    zur::desk::TForm1 mainWindow(zur::session::run_login_over<zur::desk::TForm1>);
    // A login that did not succeed ends the program with status 0 before any window is shown.
    if (!mainWindow.loggedIn()) {
        return 0;
    }
    // The desk's sub-page number is passed on as the card layout's value, so the two enumerations
    // must keep matching numbers.
    mainWindow.nameSearchCard = [](zur::desk::SubPage kind) {
        return zur::card::run_name_search_card(zur::card::CardLayout(int(kind)));
    };
    mainWindow.orderSearch = [&mainWindow] {
        zur::search::TForm3 search(&mainWindow);
        search.startReturn = [&mainWindow](const zur::data::ReturnRequest& request) {
            bool started = false;
            // started stays false unless startReturn returns inside the guard.
            zur::ui::run_guarded([&] { started = mainWindow.startReturn(request); });
            return started;
        };
        zur::ui::Dialogs::instance().runModal(search);
    };
    zur::ui::TForm25 progress;
    // Centred on the desktop.
    mainWindow.move(mainWindow.screen()->availableGeometry().center() - mainWindow.rect().center());
    mainWindow.show();
    return application.exec();
}
