// The print preview of the real dialogs service and Qt's own windows in Russian: the preview
// opens large, prints on Ctrl+P to a chosen printer or, without a printer, into a PDF file the
// cashier names, and says where the file went.

#include "platform/report/page.h"
#include "platform/ui/print_preview.h"
#include "platform/ui/russian.h"
#include "tests/support/open_windows.h"
#include "tests/support/scripted_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace zur;
using Kind = test::ScriptedDialogs::Kind;

namespace {

// A one-label sheet in the cash orders' format.
std::unique_ptr<report::Page> sheet(const QString& title) {
    // Gives an A5 landscape page with margins of 5, 7, 7 and 7. The title is used twice: as the
    // page's title and as the text of its one label. The tests below expect that title as the
    // window's caption and as the stem of the proposed PDF name.
    auto page = std::make_unique<report::Page>(title, QPageSize(QPageSize::A5),
                                               QPageLayout::Landscape, QMarginsF(5, 7, 7, 7));
    report::Label label;
    label.name = QStringLiteral("QRLabel1");
    label.rect = QRectF(10, 10, 150, 10);
    label.text = title;
    page->add(label);
    return page;
}

// Every text a window shows on its labels, group boxes and buttons.
QString shownTexts(const QWidget& window) {
    // Lists every label, then every group box, then every button, all found at any depth below the
    // window. The texts are joined with '|' so that one contains() call searches them all.
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        texts << label->text();
    }
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) {
        texts << box->title();
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        texts << button->text();
    }
    return texts.join(u'|');
}

}  // namespace

class TestPrintPreview : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    // Recreated by init before each test. The preview built in open() reads this page, so cleanup
    // resets preview_ while the page still exists.
    std::unique_ptr<report::Page> document_;
    std::unique_ptr<test::ScriptedDialogs> dialogs_;
    // Stays empty until open() runs. preview() dereferences it, so each test calls open() before
    // it uses the window, except the test that needs no window.
    std::unique_ptr<ui::PrintPreview> preview_;
    QStringList printerChoices_;

    ui::PrintPreview& preview() { return *preview_; }
    // Gives a path inside the temporary home. Both the files a test writes and the proposed
    // Documents folder live under that home.
    QString pdf(const QString& name) { return home_.filePath(name); }

    // The preview shown and active, with no printer installed unless told.
    void open(bool printer = false) {
        // Replaces any earlier preview, which destroys it first.
        preview_ = std::make_unique<ui::PrintPreview>(*document_);
        // Decides which path Ctrl+P takes. With no printer, the preview saves a PDF and names the
        // file. With the one printer "Касса", it goes through choosePrinter.
        preview().outlets.printers = [printer] {
            return printer ? QStringList{QStringLiteral("Касса")} : QStringList();
        };
        preview().show();
        preview().activateWindow();
        // QVERIFY returns only from open(), so a preview that never becomes active fails the test
        // but leaves the caller running.
        QVERIFY(QTest::qWaitForWindowActive(&preview()));
    }

    // Ctrl+P matches the print action's shortcut, QKeySequence::Print, which
    // opensLargeWithTheWholeSheetInView checks.
    void pressCtrlP() { QTest::keyClick(&preview(), Qt::Key_P, Qt::ControlModifier); }

  private Q_SLOTS:
    void initTestCase() {
        // The documents folder of a home of the test's own.
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral(".config")).toUtf8());
        QVERIFY(ui::speak_russian(*QApplication::instance()));
    }

    void init() {
        document_ = sheet(QStringLiteral("ПРИХОДНЫЙ КАССОВЫЙ ОРДЕР № 7"));
        dialogs_ = std::make_unique<test::ScriptedDialogs>();
    }

    void cleanup() {
        // The preview is destroyed first, so verifyNoWindowLeft sees only what outlived it. A
        // pending count of 0 means every scripted answer was used.
        preview_.reset();
        test::verifyNoWindowLeft();
        QCOMPARE(dialogs_->pending(), 0);
        dialogs_.reset();
    }

    void qtWindowsSpeakRussian() {
        QCOMPARE(QLocale().language(), QLocale::Russian);
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
        QPrinter printer;
        QPrintDialog dialog(&printer);
        // The dialog is built but never shown. Only its widgets' texts are collected.
        QString texts = shownTexts(dialog);
        // The installed printers' own names and models are no texts of Qt's.
        for (const QPrinterInfo& installed : QPrinterInfo::availablePrinters()) {
            for (const QString& own :
                 {installed.printerName(), installed.description(), installed.makeAndModel()}) {
                if (!own.isEmpty()) {
                    // A printer's own name could be the English word "Printer". Removing the
                    // installed printers' names, descriptions and models keeps such a name from
                    // breaking the last check.
                    texts.remove(own);
                }
            }
        }
        QVERIFY2(texts.contains(QStringLiteral("Принтер")), qPrintable(texts));
        QVERIFY2(texts.contains(QStringLiteral("Печать")), qPrintable(texts));
        QVERIFY2(!texts.contains(QStringLiteral("Printer")), qPrintable(texts));
    }

    void opensLargeWithTheWholeSheetInView() {
        open();
        const QSize available = preview().screen()->availableGeometry().size();
        // The window takes 90% of each side of the screen's available area, to within one pixel of
        // rounding. For example, an area 1920 wide gives 1728.
        QVERIFY(qAbs(preview().width() - available.width() * 0.9) <= 1);
        QVERIFY(qAbs(preview().height() - available.height() * 0.9) <= 1);
        QCOMPARE(preview().view()->zoomMode(), QPrintPreviewWidget::FitInView);
        QCOMPARE(preview().windowTitle(), QStringLiteral("ПРИХОДНЫЙ КАССОВЫЙ ОРДЕР № 7"));
        QCOMPARE(preview().printAction()->shortcut(), QKeySequence(QKeySequence::Print));
    }

    void withoutPrinterCtrlPSavesThePdfAndSaysWhere() {
        open();
        QString proposed;
        preview().outlets.choosePdfFile = [&](const QString& offered, QWidget*) {
            proposed = offered;
            return pdf(QStringLiteral("чек.pdf"));
        };
        dialogs_->answer(ui::Button::Ok);
        pressCtrlP();
        // The offered name is the page title plus ".pdf", inside the Documents folder under the
        // test's HOME.
        QCOMPARE(proposed, QDir(home_.filePath(QStringLiteral("Documents")))
                               .filePath(QStringLiteral("ПРИХОДНЫЙ КАССОВЫЙ ОРДЕР № 7.pdf")));
        // More than 1000 bytes shows a rendered page was written, not just an empty file.
        QVERIFY(QFileInfo(pdf(QStringLiteral("чек.pdf"))).size() > 1000);
        const auto messages = dialogs_->calls(Kind::Message);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text,
                 QStringLiteral("Принтер не установлен. Документ сохранён в файл:\n") +
                     pdf(QStringLiteral("чек.pdf")));
        QCOMPARE(messages[0].caption, QStringLiteral("Уведомление"));
        QCOMPARE(messages[0].icon, ui::Icon::Information);
        // After a successful save, the preview is accepted and hidden.
        QCOMPARE(preview().result(), int(QDialog::Accepted));
        QVERIFY(!preview().isVisible());
    }

    void cancelledOrFailedSaveKeepsThePreviewOpen() {
        open();
        // An empty name counts as a cancelled save dialog: nothing is written, no message appears,
        // and the window stays open.
        preview().outlets.choosePdfFile = [](const QString&, QWidget*) { return QString(); };
        pressCtrlP();
        QVERIFY(dialogs_->calls().isEmpty());
        QVERIFY(preview().isVisible());

        // The folder "нет такой папки" does not exist, so writing into it fails.
        const QString nowhere = pdf(QStringLiteral("нет такой папки/чек.pdf"));
        preview().outlets.choosePdfFile = [&](const QString&, QWidget*) { return nowhere; };
        dialogs_->answer(ui::Button::Ok);
        // Triggering the action directly takes the same path as Ctrl+P.
        preview().printAction()->trigger();
        const auto messages = dialogs_->calls(Kind::Message);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, QStringLiteral("Не удалось записать файл:\n") + nowhere);
        QCOMPARE(messages[0].caption, QStringLiteral("Ошибка"));
        QVERIFY(!QFileInfo::exists(nowhere));
        QVERIFY(preview().isVisible());
        // Closes the window that is still open, so that cleanup finds no window left.
        preview().reject();
    }

    void withPrinterCtrlPPrintsOnTheChosenOne() {
        open(true);
        int asked = 0;
        // The cashier cancels the print dialog first, then chooses a printer (here a file).
        preview().outlets.choosePrinter = [&](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf(QStringLiteral("printed.pdf")));
            // The first call returns false, as a cancelled print dialog would. The second call
            // returns true, so printing happens only on the second Ctrl+P.
            return ++asked > 1;
        };
        pressCtrlP();
        QVERIFY(preview().isVisible());
        QVERIFY(!QFileInfo::exists(pdf(QStringLiteral("printed.pdf"))));
        pressCtrlP();
        QCOMPARE(asked, 2);
        QVERIFY(QFileInfo(pdf(QStringLiteral("printed.pdf"))).size() > 1000);
        QVERIFY(dialogs_->calls().isEmpty());
        QCOMPARE(preview().result(), int(QDialog::Accepted));
    }

    void proposedFileNameHoldsNoPathCharacters() {
        const auto odd = sheet(QStringLiteral("РАСХОДНЫЙ КАССОВЫЙ ОРДЕР № 7/А:1"));
        // Each '/' and ':' becomes '_'. For example, "№ 7/А:1" gives "№ 7_А_1.pdf".
        QCOMPARE(QFileInfo(ui::PrintPreview::proposedPdfPath(*odd)).fileName(),
                 QStringLiteral("РАСХОДНЫЙ КАССОВЫЙ ОРДЕР № 7_А_1.pdf"));
        QVERIFY(QFileInfo(ui::PrintPreview::pdfFolder()).isDir());
    }
};

QTEST_MAIN(TestPrintPreview)
#include "tst_print_preview.moc"
