#pragma once
// Running a command-line tool as a user would from a plain console: no display, no Qt platform
// chosen, no runtime folder set (a service account, `su`, ssh without X).

#include <QProcess>
#include <QString>
#include <QStringList>

namespace zur::test {

struct Run {
    int exitCode;
    QString out;
    QString err;
};

inline Run run_tool(const QString& program, const QStringList& arguments) {
    QProcessEnvironment plain = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_RUNTIME_DIR", "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        plain.remove(QString::fromLatin1(name));
    }
    QProcess process;
    process.setProcessEnvironment(plain);
    process.start(program, arguments);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace zur::test
