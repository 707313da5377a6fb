#pragma once
// The widget-free half of the dialogs service: message boxes. Code below the windows (the data
// module's rules) shows its messages here; the dialogs service of platform/ui installs itself as
// the one that shows them, tests install a scripted one.

#include <QFlags>
#include <QString>

namespace zur::db {
class DbError;
}

namespace zur::ui {

enum class Icon { None, Information, Warning, Error, Question };

enum class Button { None = 0, Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8 };
Q_DECLARE_FLAGS(Buttons, Button)
Q_DECLARE_OPERATORS_FOR_FLAGS(Buttons)

class Notices {
  public:
    virtual ~Notices() = default;

    // A modal message box; returns the button pressed (Button::None when closed otherwise).
    virtual Button message(const QString& text, const QString& caption, Icon icon,
                           Buttons buttons) = 0;

    // The service in use. Before one is installed, messages go to the log and answer
    // Button::None (a program without windows, such as a command-line tool).
    static Notices& instance();
    // Installs `notices` (not owned); nullptr restores the log.
    static void install(Notices* notices);
};

// The caption of the program's notices.
inline const QString kNotice = QStringLiteral("Уведомление");

// The program's title: the main window's caption once the user has logged in. Plain messages
// that have no caption of their own carry it. (It is not Qt's application display name, which
// the window systems append to every window's caption.)
QString application_title();
void set_application_title(const QString& title);

// Shorthand for the program's usual notices.
Button message(const QString& text, const QString& caption = kNotice, Icon icon = Icon::Warning,
               Buttons buttons = Button::Ok);

// The program's one error box: `text` with the caption "Ошибка" and the error icon.
void show_error(const QString& text);
// A database error in the error box, in the database's own words.
void reportError(const db::DbError& error);

}  // namespace zur::ui
