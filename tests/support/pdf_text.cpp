/*
 * Runs pdftotext on a vertical strip of every sheet and returns the text with its blanks
 * collapsed. The strip's millimetre edges become points, and the crop's height covers the tallest
 * sheet.
 */
#include "tests/support/pdf_text.h"

#include <QProcess>
#include <QStandardPaths>

namespace zur::test {

namespace {

constexpr double kTallestSheetMm = 297;  // crops reach to the foot of any sheet printed

QString pdftotext() {
    return QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
}

QString points(double mm) {
    // For example, 210 mm * 72 / 25.4 = 595.27 rounds to 595.
    return QString::number(qRound(mm * 72 / 25.4));
}

}  // namespace

bool can_read_pdf() {
    return !pdftotext().isEmpty();
}

QString normalised(const QString& text) {
    // Every hyphen followed by a blank is joined after simplifying, so "a - b" also becomes "a
    // -b".
    return text.simplified().replace(QStringLiteral("- "), QStringLiteral("-"));
}

QString pdf_text(const QString& pdf, double fromMm, double toMm) {
    QProcess reader;
    reader.start(pdftotext(),
                 {QStringLiteral("-raw"), QStringLiteral("-r"), QStringLiteral("72"),
                  QStringLiteral("-x"), points(fromMm), QStringLiteral("-y"), QStringLiteral("0"),
                  QStringLiteral("-W"), points(toMm - fromMm), QStringLiteral("-H"),
                  points(kTallestSheetMm), pdf, QStringLiteral("-")});
    // Waits up to 10 s, then reads whatever output came.
    reader.waitForFinished(10000);
    return normalised(QString::fromUtf8(reader.readAllStandardOutput()));
}

}  // namespace zur::test
