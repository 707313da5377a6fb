/*
 * Shared setup for the benchmark programs. It chooses a headless Qt platform, supplies the
 * database to measure (a named file or a freshly generated demo one) and a writable copy of it,
 * and reports its row counts. It also reads thread CPU time and memory figures, prints a figure
 * against its goal, and builds a login runner that opens the session without the login window.
 * offscreenUnlessNamed has to run before the QApplication is constructed, and benchDatabase before
 * any of the database helpers, since it registers the procedures.
 */
#include "bench/bench_support.h"

#include "data/dm_smeta.h"
#include "data/session_context.h"
#include "embedded/demo.h"
#include "embedded/procedures.h"
#include "platform/db/connection.h"
#include "session/session_loader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <ctime>

namespace zur::bench {

void offscreenUnlessNamed() {
    // Only an empty or unset variable is replaced, so a platform named by the caller, for example
    // xcb, is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

QString benchDatabase(const QTemporaryDir& dir, int students, int payments) {
    // Registered first, before the demo is generated and before databaseSize opens its connection.
    embedded::registerProcedures();
    // value(1) yields an empty string when no argument was given, which selects the generated demo
    // database.
    QString path = QCoreApplication::arguments().value(1);
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("zur.db"));
        QElapsedTimer timer;
        timer.start();
        embedded::createDemo(path, students, payments);
        // The timer counts milliseconds: 12345 ms prints as "12.3 s".
        std::printf("demo database generated in %.1f s\n", double(timer.elapsed()) / 1000);
    }
    std::printf("database: %s\n", qPrintable(databaseSize(path)));
    return path;
}

QString writableCopy(const QString& path, const QTemporaryDir& dir) {
    const QString copy = dir.filePath(QStringLiteral("written.db"));
    // QFile::copy does not overwrite an existing file. On any failure the given path is returned,
    // so later writes go to that file itself.
    if (!QFile::copy(path, copy)) {
        std::printf("cannot copy %s\n", qPrintable(path));
        return path;
    }
    return copy;
}

QString databaseSize(const QString& path) {
    db::Connection connection;
    connection.setConnectionString(QStringLiteral("Data Source=sqlite:") + path);
    connection.open();
    // count(*) always answers exactly one row, so the first cell of the first row is the count.
    const auto count = [&](const char* table) {
        return connection.query(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table))
            .rows[0][0]
            .toLongLong();
    };
    return QStringLiteral("%1 students, %2 payments, %3 transfers, %4 expenses")
        .arg(count("Student"))
        .arg(count("Payment"))
        .arg(count("PaymentTransfer"))
        .arg(count("Expense"));
}

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds both become milliseconds: 2 s and 500000 ns give 2000.5 ms.
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

Memory memoryNow() {
    QFile status(QStringLiteral("/proc/self/status"));
    Memory memory;
    // Where /proc/self/status cannot be opened, every figure stays 0.
    if (!status.open(QIODevice::ReadOnly)) {
        return memory;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        // simplified() folds the tabs and runs of spaces, so "VmRSS:\t  1234 kB" gives three words
        // and 1234 / 1024 ≈ 1.21 MB. An empty line gives one empty word, which matches no key.
        const QList<QByteArray> words = line.simplified().split(' ');  // "VmRSS: 1234 kB"
        const double mb = words.value(1).toDouble() / 1024;
        if (words[0] == "VmRSS:") {
            memory.residentMb = mb;
        } else if (words[0] == "VmHWM:") {
            memory.peakMb = mb;
        } else if (words[0] == "RssAnon:") {
            memory.ownMb = mb;
        }
    }
    return memory;
}

void printFigure(const char* name, double ms, double goalMs) {
    // The name is left-aligned in 52 columns. The comparison is strict, so a figure equal to its
    // goal is "NOT met".
    std::printf("%-52s %9.2f ms   (goal < %g ms: %s)\n", name, ms, goalMs,
                ms < goalMs ? "met" : "NOT met");
}

desk::LoginRunner sessionWithoutLoginWindow(data::TDM_Smeta& dm, const QString& path) {
    // dm is captured by reference and must outlive the runner; path is captured by value. The
    // runner opens the connection, fixes the session user, loads the session context onto the
    // window and returns true.
    return [&dm, path](desk::TForm1& window) {
        dm.ADOCon.setConnectionString(QStringLiteral("Data Source=sqlite:%1").arg(path));
        dm.ADOCon.open();
        auto& context = data::SessionContext::instance();
        context.current_user_id = 1;
        context.current_login = QStringLiteral("kassir");
        window.applySwitches(session::load_session_context(dm, context));
        return true;
    };
}

}  // namespace zur::bench
