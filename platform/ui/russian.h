#pragma once
// Russian for Qt's own windows: the standard buttons of message boxes, the print, page and file
// dialogs, the calendar of the date fields.

class QCoreApplication;

namespace zur::ui {

// Loads Qt's Russian translations into `application` (they come from the Qt translations
// package, qt6-translations-l10n on Debian) and makes the Russian locale the default, so month
// and day names are Russian too. False when the translations are not installed: Qt's own texts
// then stay English.
[[nodiscard]] bool speak_russian(QCoreApplication& application);

}  // namespace zur::ui
