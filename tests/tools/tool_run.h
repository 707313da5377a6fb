#pragma once
// Running a command-line tool as a user would from a plain console: no display, no Qt platform
// chosen, no runtime folder set (a service account, `su`, ssh without X).

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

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

// How `tool` answers `arguments`: with `exitCode` 0 its usage (beginning `usage`) on standard
// output and nothing on standard error; otherwise nothing on standard output, `message` as the
// first line on standard error and, after a bad command line (2), a pointer to --help.
inline void verify_answer(const Run& run, const QStringList& arguments, int exitCode,
                          const QString& message, const QString& tool, const QString& usage) {
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 0) {
        QVERIFY2(run.out.startsWith(usage), qPrintable(run.out));
        QCOMPARE(run.err, QString());
        return;
    }
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err.section(u'\n', 0, 0), message);
    if (exitCode == 2 && !arguments.isEmpty()) {
        QCOMPARE(run.err.section(u'\n', 1), QStringLiteral("Справка: %1 --help\n").arg(tool));
    }
}

}  // namespace zur::test
