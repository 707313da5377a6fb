#pragma once
// The focus frame of every window's controls kept in view. The styles draw it only after the
// user has moved the focus with the keyboard; a cashier's desk moves it itself (to the first
// field at start, to the next one on Enter), and the cashier has to see where typing goes.

class QApplication;

namespace zur::ui {

// From now on every window the application shows draws its focus frame at once.
void keep_focus_visible(QApplication& application);

}  // namespace zur::ui
