#pragma once
// What the command-line tools share: their environment, their options, and how they end on a
// bad command line (the reason in Russian and exit code 2), on a failure (its message, 1) and
// on --help (the usage on standard output, 0). When all is well they write nothing on standard
// error.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

class QTextStream;

namespace zur::db {
class Connection;
}

namespace zur::tools {

// The tools' standard output and standard error.
QTextStream& out();
QTextStream& err();

// A command line the tool cannot carry out; the message says why.
class UsageError : public std::runtime_error {
  public:
    explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

enum class Display { None, Offscreen };

// To be called first in main(). Gives Qt a private runtime folder when the session has none
// (a service account, `su`, a container), so that no warning is printed about it; with
// Display::Offscreen a tool that draws renders offscreen when there is no display.
void prepare_environment(Display display);

// The arguments of a tool: the flags it knows (options without a value, "--xlsx") taken out,
// any other "--option" refused.
class CommandLine {
  public:
    CommandLine(const QStringList& arguments, const QStringList& flags);

    // The program's name, then the arguments that are no flags.
    const QStringList& positional() const { return positional_; }
    bool has(const QString& flag) const { return given_.contains(flag); }

    // Throws UsageError unless `args` holds the program, `command` and exactly `parameters`
    // (at least, when `optionsFollow`).
    static void expectCount(const QStringList& args, const QString& command,
                            const QStringList& parameters, bool optionsFollow = false);

  private:
    QStringList positional_;
    QStringList given_;
};

// `text` as a whole number; throws UsageError naming `what` when it is none.
qlonglong whole_number(const QString& text, const QString& what);

// `text` as a day written dd.mm.yyyy; throws UsageError when it is none.
QDate day_argument(const QString& text);

// Whether the database has cash desk `cashDesk`; when it has not, says so on standard error.
bool cash_desk_exists(db::Connection& connection, qlonglong cashDesk);

// Runs the tool: `--help` or `-h` prints `usage` on standard output and ends with 0; no
// arguments print it on standard error and end with 2; otherwise `body` runs, a UsageError it
// throws is said with a pointer to --help (2), any other exception with its message (1).
int run_tool(const QStringList& arguments, const QString& usage,
             const std::function<int(const QStringList&)>& body);

}  // namespace zur::tools
