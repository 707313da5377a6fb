#pragma once
// A keyboard for GUI tests: keys go where the focus is at the moment each one is pressed, as a
// cashier's keys do, so that a key typed after the focus moved lands in the new control.

#include <QString>
#include <Qt>

namespace zur::test {

// A key pressed and released where the focus is; fails the test when nothing has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Text typed key by key where the focus is (Cyrillic letters as keys without a Latin code).
// With `pauseMs`, the program handles its events for that long before each key after the first
// (125 is a cashier's pace of eight keys a second); 0 types every key at once.
void typeText(const QString& text, int pauseMs = 0);

}  // namespace zur::test
