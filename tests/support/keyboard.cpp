/*
 * Sends simulated keys to the widget that holds the focus at that moment. The target is looked up
 * again before each key, so typing follows focus changes made by earlier keys.
 */
#include "tests/support/keyboard.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace zur::test {

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    // QVERIFY2 returns from this helper only, so the calling test goes on after the failure is
    // recorded.
    QVERIFY2(target != nullptr, "no control has the focus");
    QTest::keyClick(target, key, modifiers);
}

void typeText(const QString& text, int pauseMs) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // There is no pause before the first key, and 0 or a negative pause types at once.
        if (i > 0 && pauseMs > 0) {
            QTest::qWait(pauseMs);
        }
        QWidget* target = QApplication::focusWidget();
        QVERIFY2(target != nullptr, "no control has the focus");
        const QChar letter = text.at(i);
        // ASCII goes as a char, which maps to a key code; other letters go as text with
        // Key_unknown.
        if (letter.unicode() < 128) {
            QTest::keyClick(target, char(letter.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(letter),
                                Qt::NoModifier);
        }
    }
}

}  // namespace zur::test
