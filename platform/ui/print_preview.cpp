/*
 * A preview dialog for a report::Printable. A QPrintPreviewWidget renders the document through
 * report::print onto the dialog's own high-resolution printer, under a toolbar for printing,
 * fitting, zooming and closing. Printing reaches the system only through `outlets`. With no
 * printer installed, the document is written to a PDF file the user chooses. Otherwise the printer
 * last used on this workstation is proposed and, after a native print succeeds, remembered. The
 * dialog is accepted only when the document was printed or saved.
 */
#include "platform/ui/print_preview.h"

#include "platform/notice/notices.h"
#include "platform/report/painter.h"
#include "platform/report/printable.h"
#include "platform/ui/save_place.h"
#include "platform/ui/workstation_settings.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

namespace zur::ui {

namespace {

// The workstation setting that holds the last printer's name.
const QString kPrinterKey = QStringLiteral("print/printer");

bool askForPrinter(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QString askForPdfFile(const QString& proposed, QWidget* parent) {
    return ask_save_file(parent, QStringLiteral("Сохранить документ в PDF"), proposed,
                         QStringLiteral("Документ PDF (*.pdf)"));
}

}  // namespace

PrintPreview::PrintPreview(const report::Printable& document, QWidget* parent)
    : QDialog(parent), document_(document), printer_(QPrinter::HighResolution) {
    // The outlets start as the system's printer names, the print dialog and the save-file dialog;
    // print, printOnPrinter and printIntoPdf call only these.
    outlets = {QPrinterInfo::availablePrinterNames, askForPrinter, askForPdfFile};
    setWindowTitle(document.title());
    printer_.setPageLayout(document.pageLayout());
    // With the full page, painting starts at the paper's edge, so the document's own page layout
    // places everything.
    printer_.setFullPage(true);
    printer_.setDocName(document.title());

    view_ = new QPrintPreviewWidget(&printer_, this);
    // The result is dropped: a failed render in the preview shows no error box, and only printing
    // reports failures.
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
    // Set after the resize, so the first page fits the final size.
    view_->setZoomMode(QPrintPreviewWidget::FitInView);
}

QString PrintPreview::pdfFolder() {
    return documents_folder();
}

QString PrintPreview::proposedPdfPath(const report::Printable& document) {
    return proposed_path(document.title(), QStringLiteral("pdf"));
}

QString PrintPreview::lastPrinter() {
    return workstation_settings().value(kPrinterKey).toString();
}

void PrintPreview::print() {
    const QStringList printers = outlets.printers();
    // An empty printer list means no printer is installed, so the document goes into a PDF file
    // instead.
    const bool printed = printers.isEmpty() ? printIntoPdf() : printOnPrinter(printers);
    if (printed) {
        accept();
    }
}

bool PrintPreview::printOnPrinter(const QStringList& printers) {
    const QString last = lastPrinter();
    // The remembered printer is preselected only while it is still installed; otherwise the dialog
    // opens on the printer's current choice.
    if (printers.contains(last) && printer_.printerName() != last) {
        printer_.setPrinterName(last);
    }
    if (!outlets.choosePrinter(printer_, this)) {
        return false;
    }
    // Runs only after the user accepted the dialog; a failure names the printer chosen there.
    if (!report::print(document_, printer_)) {
        show_error(QStringLiteral("Документ не напечатан: принтер \"%1\" недоступен.")
                       .arg(printer_.printerName()));
        return false;
    }
    // Only native output is remembered, so choosing file output in the print dialog leaves the
    // stored printer unchanged.
    if (printer_.outputFormat() == QPrinter::NativeFormat) {
        workstation_settings().setValue(kPrinterKey, printer_.printerName());
    }
    return true;
}

bool PrintPreview::printIntoPdf() {
    const QString path = outlets.choosePdfFile(proposedPdfPath(document_), this);
    // An empty path means the user cancelled: no error box is shown and the preview stays open.
    if (path.isEmpty()) {
        return false;
    }
    if (!report::renderToPdf(document_, path)) {
        show_error(QStringLiteral("Не удалось записать файл:\n") + QDir::toNativeSeparators(path));
        return false;
    }
    // The success notice also says why a file was written instead of printing.
    message(QStringLiteral("Принтер не установлен. Документ сохранён в файл:\n") +
                QDir::toNativeSeparators(path),
            kNotice, Icon::Information);
    return true;
}

}  // namespace zur::ui
