/*
 * Stands in for the application's dialogs service during tests: while an instance lives it is the
 * installed ui::Dialogs. Each dialog call is first appended to calls_ and then matched against the
 * head of script_, a queue of Steps filled by the chaining methods answer, modal, preview, url and
 * saveFile. A call whose kind differs from the head step, or that arrives on an empty script,
 * fails the running test through QTest::qFail and gets a neutral result (Button::None, Rejected,
 * false or an empty path). Steps must therefore be queued in the exact order the code under test
 * opens its dialogs, and the destructor fails the test for any step left over. With
 * showMessageWindows, message calls also pop up a real box and close it before answering.
 */
#include "tests/support/scripted_dialogs.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace zur::test {

namespace {

// Gives the readable kind name used in failure texts; the trailing return covers a value outside
// the enumerators, for which the switch alone gives no result.
const char* kindName(ScriptedDialogs::Kind kind) {
    switch (kind) {
        case ScriptedDialogs::Kind::Message:
            return "message box";
        case ScriptedDialogs::Kind::Modal:
            return "modal window";
        case ScriptedDialogs::Kind::Preview:
            return "print preview";
        case ScriptedDialogs::Kind::Url:
            return "web address";
        case ScriptedDialogs::Kind::SaveFile:
            return "save dialog";
    }
    return "?";
}

}  // namespace

// Installing at construction means this object answers every dialog call from here until it is
// destroyed.
ScriptedDialogs::ScriptedDialogs() {
    ui::Dialogs::install(this);
}

// Passing nullptr undoes the constructor's install before the check. Any queued step left over
// means a dialog the test expected never opened; the text gives the count and the kind of the
// first one, e.g. "2 scripted dialog step(s) never happened, next: save dialog".
ScriptedDialogs::~ScriptedDialogs() {
    ui::Dialogs::install(nullptr);
    if (!script_.isEmpty()) {
        const QByteArray text =
            QStringLiteral("%1 scripted dialog step(s) never happened, next: %2")
                .arg(script_.size())
                .arg(QString::fromLatin1(kindName(script_.head().kind)))
                .toUtf8();
        // qFail marks the currently running test as failed; __FILE__ and __LINE__ point the report
        // at this helper.
        QTest::qFail(text.constData(), __FILE__, __LINE__);
    }
}

// Each builder enqueues one Step and returns *this, so steps chain in call order; fields that do
// not belong to the step's kind keep neutral values and started stays true.
ScriptedDialogs& ScriptedDialogs::answer(ui::Button answer) {
    script_.enqueue({Kind::Message, answer, {}, {}, true, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::modal(std::function<int(QDialog&)> handler) {
    script_.enqueue({Kind::Modal, ui::Button::None, std::move(handler), {}, true, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::preview(std::function<void(const report::Printable&)> inspect) {
    script_.enqueue({Kind::Preview, ui::Button::None, {}, std::move(inspect), true, {}});
    return *this;
}

// Only the url step carries a caller-chosen started flag, and openUrl returns it as is.
ScriptedDialogs& ScriptedDialogs::url(bool started) {
    script_.enqueue({Kind::Url, ui::Button::None, {}, {}, started, {}});
    return *this;
}

// An empty path makes chooseSaveFile return an empty string, the same result as a cancelled
// dialog.
ScriptedDialogs& ScriptedDialogs::saveFile(const QString& path) {
    script_.enqueue({Kind::SaveFile, ui::Button::None, {}, {}, true, path});
    return *this;
}

// Keeps the original order of calls_ and copies the matching Calls, so the result does not change
// when later calls are recorded.
QVector<ScriptedDialogs::Call> ScriptedDialogs::calls(Kind kind) const {
    QVector<Call> result;
    for (const Call& call : calls_) {
        if (call.kind == kind) {
            result.append(call);
        }
    }
    return result;
}

// On a mismatch the head step stays queued, so one unexpected call does not shift the later steps,
// and the destructor still reports that step as never having happened. The failure names both
// sides, e.g. an unexpected message box "Delete?" while the script expects a save dialog.
std::optional<ScriptedDialogs::Step> ScriptedDialogs::take(Kind kind, const QString& what) {
    if (script_.isEmpty() || script_.head().kind != kind) {
        const QString expected = script_.isEmpty()
                                     ? QStringLiteral("nothing")
                                     : QString::fromLatin1(kindName(script_.head().kind));
        const QByteArray text = QStringLiteral("unexpected %1 \"%2\" (script expects %3)")
                                    .arg(QString::fromLatin1(kindName(kind)), what, expected)
                                    .toUtf8();
        QTest::qFail(text.constData(), __FILE__, __LINE__);
        return std::nullopt;
    }
    // The head is removed only after its kind has matched.
    return script_.dequeue();
}

// Shows a real box through the platform's own service, ui::Dialogs::windows(). message blocks in
// its own event loop, so the zero-delay timer is queued beforehand; it fires inside that loop,
// waits until the box is active and closes it. The previously active window is remembered first
// because the box takes the focus away from it.
void ScriptedDialogs::showMessageWindow(const QString& text, const QString& caption) {
    QWidget* window = QApplication::activeWindow();
    // The real message box, closed as soon as it has taken the focus.
    QTimer::singleShot(0, qApp, [] {
        // The modal widget found here is the box that message has just opened; when there is none,
        // the timer does nothing.
        if (QWidget* box = QApplication::activeModalWidget()) {
            (void)QTest::qWaitForWindowActive(box);
            box->close();
        }
    });
    (void)ui::Dialogs::windows().message(text, caption, ui::Icon::None, ui::Button::Ok);
    // Reactivating the remembered window and waiting for it makes the focus after the call the
    // same as before it.
    if (window != nullptr) {  // as a window manager gives the window its focus back
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window);
    }
}

// Only sets the flag that message reads; calls of other kinds are unaffected.
ScriptedDialogs& ScriptedDialogs::showMessageWindows() {
    showMessages_ = true;
    return *this;
}

// The call is recorded before the script is consulted, so calls() also lists unexpected calls. The
// real window is shown before the step is taken, so it appears even on a mismatch. A failed take
// answers Button::None.
ui::Button ScriptedDialogs::message(const QString& text, const QString& caption, ui::Icon icon,
                                    ui::Buttons buttons) {
    calls_.append({Kind::Message, text, caption, icon, buttons});
    if (showMessages_) {
        showMessageWindow(text, caption);
    }
    const auto step = take(Kind::Message, text);
    return step ? step->answer : ui::Button::None;
}

// Records the class name from the dialog's meta-object, which is the most derived class declaring
// Q_OBJECT, together with its title. With no matching step, or a step whose handler is empty, the
// dialog counts as rejected; otherwise the handler's return value is the result code.
int ScriptedDialogs::runModal(QDialog& dialog) {
    const QString name = QString::fromLatin1(dialog.metaObject()->className());
    calls_.append({Kind::Modal, name, dialog.windowTitle(), ui::Icon::None, {}});
    const auto step = take(Kind::Modal, name);
    return step && step->modal ? step->modal(dialog) : int(QDialog::Rejected);
}

// The document title serves both as the recorded text and as the description in a failure; a
// preview step with no inspect callback just accepts the call.
void ScriptedDialogs::printPreview(const report::Printable& document) {
    calls_.append({Kind::Preview, document.title(), {}, ui::Icon::None, {}});
    const auto step = take(Kind::Preview, document.title());
    if (step && step->inspect) {
        step->inspect(document);
    }
}

// Returns the step's started flag; after a mismatch the address counts as not started.
bool ScriptedDialogs::openUrl(const QUrl& address) {
    calls_.append({Kind::Url, address.toString(), {}, ui::Icon::None, {}});
    const auto step = take(Kind::Url, address.toString());
    return step && step->started;
}

// The filter argument is unnamed and never recorded; the proposed path goes into Call::text and
// the caption into Call::caption. A mismatch returns an empty string, the same as a cancel.
QString ScriptedDialogs::chooseSaveFile(const QString& caption, const QString& proposed,
                                        const QString&) {
    calls_.append({Kind::SaveFile, proposed, caption, ui::Icon::None, {}});
    const auto step = take(Kind::SaveFile, proposed);
    return step ? step->path : QString();
}

}  // namespace zur::test
