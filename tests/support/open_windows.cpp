/*
 * Lists the visible top-level widgets by class name and quoted title, and fails the running test
 * when any is listed.
 */
#include "tests/support/open_windows.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace zur::test {

QStringList open_windows() {
    QStringList shown;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        // Hidden top-level widgets are skipped, so closed but undeleted windows do not count.
        if (window->isVisible()) {
            shown.append(QString::fromLatin1(window->metaObject()->className()) +
                         QStringLiteral(" \"") + window->windowTitle() + QLatin1Char('"'));
        }
    }
    return shown;
}

void verifyNoWindowLeft() {
    const QStringList shown = open_windows();
    // The message names each window, e.g. left open: QDialog "Title".
    QVERIFY2(shown.isEmpty(), qPrintable(QStringLiteral("left open: ") + shown.join(u", ")));
}

}  // namespace zur::test
