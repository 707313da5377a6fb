#pragma once
// The dialogs service of tests: answers from a script in order, records every call and fails
// the running test on a call it was not told to expect.

#include "platform/report/printable.h"
#include "platform/ui/dialogs.h"

#include <QDialog>
#include <QQueue>
#include <QVector>
#include <functional>
#include <optional>

namespace zur::test {

class ScriptedDialogs : public ui::Dialogs {
  public:
    enum class Kind { Message, Modal, Preview, Url, SaveFile };

    struct Call {
        Kind kind;
        QString text;     // message text, dialog class name, document title, address or the
                          // path a save dialog proposes
        QString caption;  // message or save dialog caption
        ui::Icon icon = ui::Icon::None;
        ui::Buttons buttons;
    };

    ScriptedDialogs();            // installs itself
    ~ScriptedDialogs() override;  // restores the real service; fails on unused script steps

    // The next call is a message box; it answers `answer`.
    ScriptedDialogs& answer(ui::Button answer);
    // The next call runs a modal window; `handler` fills it in and returns its result code.
    ScriptedDialogs& modal(std::function<int(QDialog&)> handler);
    // The next call previews a document; `inspect` looks at it while it exists.
    ScriptedDialogs& preview(std::function<void(const report::Printable&)> inspect = {});
    // The next call opens a web address; it reports `started`.
    ScriptedDialogs& url(bool started = true);
    // The next call asks where to save a file; the user chooses `path` ("" cancels).
    ScriptedDialogs& saveFile(const QString& path);
    // From now on a message box is also shown as a window that takes the focus until it is
    // answered, as the real boxes do (the scripted answer is given once it is active).
    ScriptedDialogs& showMessageWindows();

    const QVector<Call>& calls() const { return calls_; }
    // Calls of one kind, in order.
    QVector<Call> calls(Kind kind) const;
    int pending() const { return int(script_.size()); }

    ui::Button message(const QString& text, const QString& caption, ui::Icon icon,
                       ui::Buttons buttons) override;
    int runModal(QDialog& dialog) override;
    void printPreview(const report::Printable& document) override;
    bool openUrl(const QUrl& address) override;
    QString chooseSaveFile(const QString& caption, const QString& proposed,
                           const QString& filter) override;

  private:
    struct Step {
        Kind kind;
        ui::Button answer = ui::Button::None;
        std::function<int(QDialog&)> modal;
        std::function<void(const report::Printable&)> inspect;
        bool started = true;
        QString path;
    };
    // The next step when it is of `kind`; otherwise fails the test and returns nullopt.
    std::optional<Step> take(Kind kind, const QString& what);
    void showMessageWindow(const QString& text, const QString& caption);

    QQueue<Step> script_;
    QVector<Call> calls_;
    bool showMessages_ = false;
};

}  // namespace zur::test
