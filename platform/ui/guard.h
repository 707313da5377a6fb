#pragma once
// The one guard of the windows' events. A window's step lets a database error (db::DbError)
// through, so that a step called from another step ends there as well; the event that ran it (a
// click, a pick, a key, a scroll) runs it through this guard, which shows the database's text in
// the error box of the dialogs service (caption "Ошибка", error icon) and leaves the window
// usable. Controls the step changed before the error keep their new state.

#include <QObject>
#include <functional>

namespace zur::ui {

// Runs `step`; a database error is shown and goes no further.
void run_guarded(const std::function<void()>& step);

// Connects `signal` of `sender` to the step `step` of `window`, run through run_guarded; the
// signal's arguments are not passed on.
template <typename Sender, typename Signal, typename Window>
QMetaObject::Connection connect_guarded(Sender* sender, Signal signal, Window* window,
                                        void (Window::*step)()) {
    return QObject::connect(sender, signal, window,
                            [window, step] { run_guarded([window, step] { (window->*step)(); }); });
}

// Connects `signal` of `sender` to `step` (a callable without arguments), run through
// run_guarded while `context` exists.
template <typename Sender, typename Signal>
QMetaObject::Connection connect_guarded(Sender* sender, Signal signal, QObject* context,
                                        std::function<void()> step) {
    return QObject::connect(sender, signal, context,
                            [step = std::move(step)] { run_guarded(step); });
}

}  // namespace zur::ui
