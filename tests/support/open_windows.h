#pragma once
// Every GUI test ends with no top-level window of the program left open.

#include <QStringList>

namespace zur::test {

// The top-level windows still shown, by class name and title.
QStringList open_windows();

// Fails the running test when a top-level window is still shown (call it in cleanup()).
void verifyNoWindowLeft();

}  // namespace zur::test
