#include "platform/ui/print_preview.h"

#include "platform/notice/notices.h"
#include "platform/report/painter.h"
#include "platform/report/printable.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>
#include <QVBoxLayout>

namespace zur::ui {

namespace {

bool anyPrinterInstalled() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool askForPrinter(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QString askForPdfFile(const QString& proposed, QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("Сохранить документ в PDF"), proposed,
                       QStringLiteral("Документ PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(proposed);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace

PrintPreview::PrintPreview(const report::Printable& document, QWidget* parent)
    : QDialog(parent), document_(document), printer_(QPrinter::HighResolution) {
    outlets = {anyPrinterInstalled, askForPrinter, askForPdfFile};
    setWindowTitle(document.title());
    printer_.setPageLayout(document.pageLayout());
    printer_.setFullPage(true);
    printer_.setDocName(document.title());

    view_ = new QPrintPreviewWidget(&printer_, this);
    connect(view_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* target) { (void)report::print(document_, *target); });

    auto* tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    printAction_ = tools->addAction(QStringLiteral("Печать (Ctrl+P)"), this, &PrintPreview::print);
    printAction_->setShortcut(QKeySequence::Print);
    tools->addSeparator();
    tools->addAction(QStringLiteral("Весь лист"), view_, &QPrintPreviewWidget::fitInView);
    tools->addAction(QStringLiteral("По ширине"), view_, &QPrintPreviewWidget::fitToWidth);
    QAction* zoomIn =
        tools->addAction(QStringLiteral("Крупнее"), view_, [this] { view_->zoomIn(); });
    zoomIn->setShortcut(QKeySequence::ZoomIn);
    QAction* zoomOut =
        tools->addAction(QStringLiteral("Мельче"), view_, [this] { view_->zoomOut(); });
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    tools->addSeparator();
    tools->addAction(QStringLiteral("Закрыть (Esc)"), this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(tools);
    column->addWidget(view_, 1);

    // Large enough to read the counterfoil: most of the screen, the whole sheet in view.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    resize((available.size().toSizeF() * kScreenShare).toSize());
    move(available.center() - rect().center());
    view_->setZoomMode(QPrintPreviewWidget::FitInView);
}

QString PrintPreview::pdfFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) {
        folder = QDir::homePath();
    }
    QDir().mkpath(folder);
    return folder;
}

QString PrintPreview::proposedPdfPath(const report::Printable& document) {
    QString name = document.title().trimmed();
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    if (name.isEmpty()) {
        name = QStringLiteral("Документ");
    }
    return QDir(pdfFolder()).filePath(name + QStringLiteral(".pdf"));
}

void PrintPreview::print() {
    const bool printed = outlets.printerInstalled() ? printOnPrinter() : printIntoPdf();
    if (printed) {
        accept();
    }
}

bool PrintPreview::printOnPrinter() {
    if (!outlets.choosePrinter(printer_, this)) {
        return false;
    }
    if (!report::print(document_, printer_)) {
        show_error(QStringLiteral("Документ не напечатан: принтер \"%1\" недоступен.")
                       .arg(printer_.printerName()));
        return false;
    }
    return true;
}

bool PrintPreview::printIntoPdf() {
    const QString path = outlets.choosePdfFile(proposedPdfPath(document_), this);
    if (path.isEmpty()) {
        return false;
    }
    if (!report::renderToPdf(document_, path)) {
        show_error(QStringLiteral("Не удалось записать файл:\n") + QDir::toNativeSeparators(path));
        return false;
    }
    message(QStringLiteral("Принтер не установлен. Документ сохранён в файл:\n") +
                QDir::toNativeSeparators(path),
            kNotice, Icon::Information);
    return true;
}

}  // namespace zur::ui
