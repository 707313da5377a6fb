// The commands of the top bar.

#include "desk/tform1.h"

#include <QTabWidget>
#include <QToolButton>

namespace zur::desk {

void TForm1::connectTopBar() {
    connect(top.SpeedButton1, &QToolButton::clicked, this,
            [this] { runGuarded([this] { SpeedButton1Click(); }); });
    // The menu that holds the command is hidden: the window itself takes its shortcut.
    addAction(top.Find_M);
    connect(top.Find_M, &QAction::triggered, this,
            [this] { runGuarded([this] { Find_MClick(); }); });
}

void TForm1::SpeedButton1Click() {
    top.Find_M->trigger();
}

void TForm1::Find_MClick() {
    frame.PageControl1->setCurrentIndex(0);
    if (orderSearch) {
        orderSearch();
    }
}

}  // namespace zur::desk
