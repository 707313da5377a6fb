/*
 * Holds the shared plumbing of the command-line tools. run_tool handles --help and an empty
 * command line, then runs the tool's body, turning a thrown UsageError into its message, a pointer
 * to --help and exit code 2, and any other exception into its message and 1. Inside the body,
 * CommandLine separates known flags from positional arguments, and expectCount, whole_number and
 * day_argument reject bad arguments by throwing UsageError. out() and err() are single shared
 * streams, written through Qt::endl, which flushes. prepare_environment only changes environment
 * variables.
 */
#include "tools/command_line.h"

#include "platform/db/connection.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <QtGlobal>

namespace zur::tools {

namespace {

// A folder only its owner may enter, as the runtime folder must be.
bool privateFolder(const QString& path) {
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(path)) {
        return false;
    }
    const QFileInfo folder(path);
    // Permissions are set to owner-only read, write and enter. If that call fails, the folder is
    // not used.
    return folder.isDir() && folder.isWritable() &&
           QFile::setPermissions(
               path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

void prepare_environment(Display display) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The folder Qt would fall back to itself, warning about it: /tmp/runtime-<user>.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // When USER is unset, the home folder's name stands in for the user name.
        const QString user = qEnvironmentVariable("USER", QDir::home().dirName());
        const QString fallback = QDir(QDir::tempPath()).filePath(QStringLiteral("runtime-") + user);
        // XDG_RUNTIME_DIR is set only when the folder could be made private. Otherwise the
        // variable stays empty and Qt behaves as it would without this step.
        if (privateFolder(fallback)) {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(fallback));
        }
    }
    // Offscreen is chosen only when no platform was named and there is neither an X11 nor a
    // Wayland display, so a user's own choice always wins.
    if (display == Display::Offscreen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#else
    Q_UNUSED(display);
#endif
}

CommandLine::CommandLine(const QStringList& arguments, const QStringList& flags) {
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Index 0 is the program name and always goes to positional, whatever it looks like. Known
        // flags may appear anywhere after it. A single-dash word such as "-h" is kept as
        // positional.
        if (i > 0 && flags.contains(argument)) {
            given_.append(argument);
        } else if (i > 0 && argument.startsWith(QStringLiteral("--"))) {
            throw UsageError(QStringLiteral("Неизвестный параметр: %1").arg(argument));
        } else {
            positional_.append(argument);
        }
    }
}

void CommandLine::expectCount(const QStringList& args, const QString& command,
                              const QStringList& parameters, bool optionsFollow) {
    // The program and the command are not counted. For example, {"zur-print", "payment", "DB",
    // "1"} gives 2, which is less than the 3 parameters, so it throws. With optionsFollow, extra
    // arguments are allowed.
    const qsizetype given = args.size() - 2;
    if (optionsFollow ? given < parameters.size() : given != parameters.size()) {
        throw UsageError(
            QStringLiteral("Команде %1 нужны параметры: %2").arg(command, parameters.join(u' ')));
    }
}

qlonglong whole_number(const QString& text, const QString& what) {
    bool ok = false;
    // toLongLong fails on an empty text, any non-digit and a number beyond the qlonglong range.
    const qlonglong number = text.toLongLong(&ok);
    if (!ok) {
        throw UsageError(QStringLiteral("%1 — не целое число: %2").arg(what, text));
    }
    return number;
}

QDate day_argument(const QString& text) {
    // A strict pattern is used, so "31.02.2030" gives an invalid date, and so do a missing part or
    // other separators.
    const QDate day = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    if (!day.isValid()) {
        throw UsageError(
            QStringLiteral("Дата не в виде дд.мм.гггг или такой даты нет: %1").arg(text));
    }
    return day;
}

int run_tool(const QStringList& arguments, const QString& usage,
             const std::function<int(const QStringList&)>& body) {
    // value(1) is empty when there is no argument, so the check is safe on an empty list.
    const QString help = arguments.value(1);
    if (help == QStringLiteral("--help") || help == QStringLiteral("-h")) {
        out() << usage << Qt::endl;
        return 0;
    }
    // With only the program name, the usage goes to standard error and the tool ends with 2.
    if (arguments.size() < 2) {
        err() << usage << Qt::endl;
        return 2;
    }
    try {
        return body(arguments);
    } catch (const UsageError& error) {
        err() << error.message() << Qt::endl
              << QStringLiteral("Справка: %1 --help").arg(QFileInfo(arguments[0]).fileName())
              << Qt::endl;
        return 2;
    } catch (const std::exception& error) {
        err() << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
}

bool cash_desk_exists(db::Connection& connection, qlonglong cashDesk) {
    // The id is bound as a query parameter. A missing desk is reported here, and the exit code is
    // left to the caller.
    if (connection
            .query(QStringLiteral("SELECT id_kassa FROM Kassa WHERE id_kassa = :kassa"),
                   {{QStringLiteral("kassa"), cashDesk}})
            .rows.isEmpty()) {
        err() << "Нет кассы с id_kassa = " << cashDesk << Qt::endl;
        return false;
    }
    return true;
}

}  // namespace zur::tools
