/*
 * Builds a fixed-size, frameless tool window around one progress bar that fills it edge to edge,
 * with its percentage text hidden.
 */
#include "platform/ui/tform25.h"

#include <QProgressBar>
#include <QVBoxLayout>

namespace zur::ui {

TForm25::TForm25(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setFixedSize(kWidth, kHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setTextVisible(false);
    layout->addWidget(ProgressBar1);
}

}  // namespace zur::ui
