#pragma once
// The print preview of a printed document: the sheet large enough to read, zoom, and printing
// (Ctrl+P) on a printer the cashier chooses among those the system has (CUPS, Windows), the
// last one chosen on this workstation proposed, or, with no printer installed, into a PDF file
// whose place the cashier chooses. The dialogs service shows it; printing closes it.

#include <QDialog>
#include <QPrinter>
#include <functional>

class QAction;
class QPrintPreviewWidget;

namespace zur::report {
class Printable;
}

namespace zur::ui {

class PrintPreview : public QDialog {
    Q_OBJECT

  public:
    // Share of the screen the preview opens with.
    static constexpr double kScreenShare = 0.9;

    // How printing finds its way out; the defaults ask the system and the cashier.
    struct Outlets {
        // The names of the printers installed.
        std::function<QStringList()> printers;
        // Lets the cashier choose and set up `printer`; false when cancelled.
        std::function<bool(QPrinter& printer, QWidget* parent)> choosePrinter;
        // The PDF file to write, proposed `proposed`; empty when cancelled.
        std::function<QString(const QString& proposed, QWidget* parent)> choosePdfFile;
    };

    explicit PrintPreview(const report::Printable& document, QWidget* parent = nullptr);

    // The folder a PDF is proposed in when no printer is installed: the user's documents folder
    // (created when missing).
    static QString pdfFolder();
    // The file proposed for `document` there: its title, with characters a file name cannot
    // hold replaced by "_", and ".pdf".
    static QString proposedPdfPath(const report::Printable& document);

    // Prints the document (Ctrl+P). With a printer: the print dialog, the printer last chosen
    // on this workstation proposed when it is still there, then the printer, which is
    // remembered. Without one: the save dialog, then the PDF file, and a message saying where
    // it went. The preview closes once the document is out; it stays open when the cashier
    // cancels or printing fails.
    void print();

    // The printer last printed on from this workstation's user ("" before the first).
    static QString lastPrinter();

    QAction* printAction() const { return printAction_; }
    QPrintPreviewWidget* view() const { return view_; }
    Outlets outlets;

  private:
    bool printOnPrinter(const QStringList& printers);
    bool printIntoPdf();

    const report::Printable& document_;
    QPrinter printer_;
    QPrintPreviewWidget* view_ = nullptr;
    QAction* printAction_ = nullptr;
};

}  // namespace zur::ui
