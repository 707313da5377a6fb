// The desk's receipt and expense orders printed through a real print service: CUPS with its PDF
// printer (cups-pdf), which scripts/test.sh sets up. Each order goes from the print preview to
// the printer through Qt's print support, and the job's PDF is read back: one A5 landscape
// sheet with the order's number and amount in words. The printer chosen is remembered for the next
// order on this workstation. Without CUPS and a cups-pdf printer the test skips.

#include "desk/tform1.h"
#include "platform/report/printable.h"
#include "platform/ui/print_preview.h"
#include "tests/desk/desk_fixture.h"
#include "tests/support/open_windows.h"
#include "tests/support/pdf_text.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace zur;

namespace {

QString output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The printers whose device is cups-pdf, as `lpstat -v` lists them.
QStringList pdfPrinters() {
    if (QStandardPaths::findExecutable(QStringLiteral("lpstat")).isEmpty()) {
        return {};
    }
    QStringList printers;
    static const QRegularExpression device(QStringLiteral("^device for (\\S+): cups-pdf:/"));
    for (const QString& line :
         output(QStringLiteral("lpstat"), {QStringLiteral("-v")}).split(u'\n')) {
        const QRegularExpressionMatch match = device.match(line);
        if (match.hasMatch()) {
            printers.append(match.captured(1));
        }
    }
    return printers;
}

// Where cups-pdf puts the jobs of this user: its "Out" setting, ~/PDF unless changed, the home
// being the account's (which $HOME need not be).
QString jobFolder() {
    const QString user = output(QStringLiteral("id"), {QStringLiteral("-un")}).trimmed();
    const QString account = output(QStringLiteral("getent"), {QStringLiteral("passwd"), user});
    const QString home =
        account.section(u':', 5, 5).isEmpty() ? QDir::homePath() : account.section(u':', 5, 5);
    QString folder = QStringLiteral("${HOME}/PDF");
    QFile config(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (config.open(QIODevice::ReadOnly)) {
        for (const QString& line : QString::fromUtf8(config.readAll()).split(u'\n')) {
            if (line.startsWith(QStringLiteral("Out "))) {
                folder = line.mid(4).trimmed();
            }
        }
    }
    return folder.replace(QStringLiteral("${HOME}"), home).replace(QStringLiteral("${USER}"), user);
}

// "A5 landscape" when the first page of `pdf` is an A5 sheet whose order heading runs along its
// long side (a printer feeds the sheet short side first and turns the page onto it); otherwise
// what was found.
QString sheetLayout(const QString& pdf) {
    const QString boxes =
        output(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpressionMatch page =
        QRegularExpression(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""))
            .match(boxes);
    const QRegularExpressionMatch word =
        QRegularExpression(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                          "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">КАССОВЫЙ<"))
            .match(boxes);
    if (!page.hasMatch() || !word.hasMatch()) {
        return QStringLiteral("no page or no heading: ") + boxes.left(400);
    }
    const double width = page.captured(1).toDouble();
    const double height = page.captured(2).toDouble();
    const bool a5 = qAbs(qMin(width, height) - 419.5) < 2 && qAbs(qMax(width, height) - 595.3) < 2;
    const bool wordAcross = word.captured(3).toDouble() - word.captured(1).toDouble() >
                            word.captured(4).toDouble() - word.captured(2).toDouble();
    const bool landscape = wordAcross == (width > height);
    const QString sheet =
        a5 ? QStringLiteral("A5") : QStringLiteral("%1 × %2 pt").arg(width).arg(height);
    return sheet + (landscape ? QStringLiteral(" landscape") : QStringLiteral(" portrait"));
}

QSet<QString> jobFiles() {
    const QStringList files = QDir(jobFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return {files.begin(), files.end()};
}

}  // namespace

class TestCupsPrint : public QObject {
    Q_OBJECT

    QTemporaryDir config_;
    QStringList printers_;
    std::unique_ptr<test::DeskFixture> fixture_;
    std::unique_ptr<test::ScriptedDialogs> dialogs_;
    std::unique_ptr<desk::TForm1> window_;
    QString job_;  // the printed job's PDF, removed after the test

    desk::TForm1& w() { return *window_; }

  private Q_SLOTS:
    void initTestCase() {
        printers_ = pdfPrinters();
        if (printers_.isEmpty()) {
            QSKIP(
                "CUPS is not running with a cups-pdf printer (scripts/test.sh sets one up: "
                "scripts/start-cups.sh, as root)");
        }
        if (!test::can_read_pdf()) {
            QSKIP("pdftotext is not installed");
        }
        // The remembered printer goes into a configuration of the test's own.
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
        fixture_ = std::make_unique<test::DeskFixture>(QStringLiteral("cups.db"));
    }

    void init() {
        dialogs_ = std::make_unique<test::ScriptedDialogs>();
        window_ = fixture_->openWindow(*dialogs_);
        QVERIFY(w().loggedIn());
    }

    void cleanup() {
        if (!job_.isEmpty()) {
            QFile::remove(job_);
            job_.clear();
        }
        window_.reset();
        QCOMPARE(dialogs_->pending(), 0);
        dialogs_.reset();
        test::verifyNoWindowLeft();
    }

    void theSystemsPrintersAreListed() {
        const QStringList listed = QPrinterInfo::availablePrinterNames();
        for (const QString& printer : printers_) {
            QVERIFY2(listed.contains(printer), qPrintable(listed.join(u',')));
        }
    }

    // The receipt goes to the last printer (not the default), the expense order is then
    // proposed that printer and goes to the first; each job is one A5 landscape sheet.
    void ordersPrintOnTheChosenPrinter_data() {
        QTest::addColumn<bool>("income");
        QTest::addColumn<QString>("orderNo");
        QTest::addColumn<QString>("heading");
        QTest::newRow("receipt") << true << "9301"
                                 << "ПРИХОДНЫЙ КАССОВЫЙ ОРДЕР № 9301";
        QTest::newRow("expense") << false << "9401"
                                 << "РАСХОДНЫЙ КАССОВЫЙ ОРДЕР № 9401";
    }

    void ordersPrintOnTheChosenPrinter() {
        QFETCH(bool, income);
        QFETCH(QString, orderNo);
        QFETCH(QString, heading);
        const QString target = income ? printers_.last() : printers_.first();
        const QString remembered = ui::PrintPreview::lastPrinter();
        QCOMPARE(remembered, income ? QString() : printers_.last());
        const QSet<QString> before = jobFiles();

        test::fillFreeTextRegistration(w(), income, orderNo);
        QString proposed;
        bool printed = false;
        dialogs_->preview([&](const report::Printable& document) {
            ui::PrintPreview preview(document);
            preview.outlets.choosePrinter = [&](QPrinter& printer, QWidget*) {
                proposed = printer.printerName();
                printer.setPrinterName(target);
                return true;
            };
            preview.print();
            printed = preview.result() == QDialog::Accepted;
        });
        w().AddBtnClick();
        QVERIFY(printed);
        if (!remembered.isEmpty()) {
            QCOMPARE(proposed, remembered);
        }
        QCOMPARE(ui::PrintPreview::lastPrinter(), target);

        // The job done, its PDF is in the printer's folder.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                if (!output(QStringLiteral("lpstat"), {QStringLiteral("-o"), target}).isEmpty()) {
                    return false;
                }
                const QSet<QString> added = jobFiles() - before;
                job_ = added.isEmpty() ? QString() : QDir(jobFolder()).filePath(*added.begin());
                return !job_.isEmpty();
            }(),
            120000);
        const QString info = output(QStringLiteral("pdfinfo"), {job_});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 qPrintable(info));
        const QString layout = sheetLayout(job_);
        QVERIFY2(layout == QStringLiteral("A5 landscape"), qPrintable(layout));
        const QString text = test::pdf_text(job_);
        QVERIFY2(text.contains(heading), qPrintable(text));
        // The amount as the order spells it: the print service's PostScript keeps the letters of
        // every font, not always the digits of the smaller ones.
        QVERIFY2(text.contains(QStringLiteral("ОДНА ТЫСЯЧА ПЯТЬСОТ СОМОВ")), qPrintable(text));
    }
};

QTEST_MAIN(TestCupsPrint)
#include "tst_cups_print.moc"
