// From the start of the program to the login window shown, from the log-in press to the main
// window ready, and the first use of the all-students list afterwards (a cashier turning to the
// income or expense page), on the demo database and on the large one (100 000 students,
// 1 000 000 payments). Each run is a process of its own, as a cashier starts the program.
//   bench_startup [large database file]   (without it the large database is generated)

#include "bench/bench_support.h"
#include "data/dm_smeta.h"
#include "desk/tform1.h"
#include "embedded/credentials_file.h"
#include "embedded/demo.h"
#include "embedded/procedures.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "platform/ui/dialogs.h"
#include "session/login.h"
#include "session/login_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using namespace zur;

constexpr int kRuns = 5;
constexpr double kLoginShownGoalMs = 60;
constexpr double kReadyGoalMs = 150;
constexpr int kTypingMs = 300;  // a cashier types the login and the password far longer

QElapsedTimer sinceStart;

// Answers the login window as a cashier would, after typing for `typingMs`, and notes when it
// was shown and pressed.
class TimedLogin : public ui::Dialogs {
  public:
    int typingMs = 0;
    qint64 modalAt = -1;
    qint64 shownAt = -1;
    qint64 pressedAt = -1;

    ui::Button message(const QString& text, const QString&, ui::Icon, ui::Buttons) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return ui::Button::Ok;
    }
    int runModal(QDialog& dialog) override {
        modalAt = sinceStart.nsecsElapsed();
        auto& login = static_cast<session::TForm8&>(dialog);
        login.show();
        QApplication::processEvents();
        shownAt = sinceStart.nsecsElapsed();
        QElapsedTimer typing;
        typing.start();
        while (typing.elapsed() < typingMs) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, typingMs);
        }
        login.Login_Edit->setText(QStringLiteral("kassir"));
        login.Password_Edit->setText(QStringLiteral("kassir1"));
        pressedAt = sinceStart.nsecsElapsed();
        login.SpeedButton2Click();
        return login.result();
    }
    void printPreview(const report::Printable&) override {}
    bool openUrl(const QUrl&) override { return false; }
};

// The program's start sequence with the login answered; prints the times in milliseconds:
// login shown, press to main window ready, main window and login window built, first use of
// the all-students list.
int measure(int argc, char** argv) {
    sinceStart.start();
    QApplication application(argc, argv);
    embedded::registerProcedures();
    TimedLogin login;
    login.typingMs = QString::fromLatin1(argv[2]).toInt();
    ui::Dialogs::install(&login);
    data::TDM_Smeta dataModule;
    const qint64 createdAt = sinceStart.nsecsElapsed();
    desk::TForm1 mainWindow(session::run_login_over<desk::TForm1>);
    if (!mainWindow.loggedIn()) {
        return 1;
    }
    mainWindow.show();
    QApplication::processEvents();
    const qint64 readyAt = sinceStart.nsecsElapsed();
    QElapsedTimer firstUse;
    firstUse.start();
    mainWindow.income.Student_2_Lookup->list().needRows();
    QApplication::processEvents();
    std::printf("%.2f %.2f %.2f %.2f\n", login.shownAt / 1e6, (readyAt - login.pressedAt) / 1e6,
                (login.modalAt - createdAt) / 1e6, firstUse.nsecsElapsed() / 1e6);
    ui::Dialogs::install(nullptr);
    return 0;
}

// Points the credentials file beside this program at `database` (a name beside the program:
// the server field holds 20 characters).
void useDatabase(const QString& database) {
    const QDir programDir(QCoreApplication::applicationDirPath());
    programDir.mkpath(QStringLiteral("Data"));
    QFile file(programDir.filePath(QStringLiteral("Data/ZUR")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::printf("cannot write %s\n", qPrintable(file.fileName()));
        return;
    }
    file.write(
        embedded::credentialsFile({QStringLiteral("zur_tech"), QStringLiteral("tech"),
                                   QStringLiteral("sqlite:") + database, QStringLiteral("ZUR")}));
}

// The figures of one run: login shown, press to ready, windows built before the login window
// showed, first use of the all-students list.
QVector<double> runOnce(int typingMs) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--measure"), QString::number(typingMs)});
    child.waitForFinished(300000);
    QVector<double> figures;
    for (const QString& figure : QString::fromLatin1(child.readAllStandardOutput()).split(u' ')) {
        figures.append(figure.toDouble());
    }
    figures.resize(4);
    return figures;
}

// Runs with a cashier typing for kTypingMs and runs pressed at once take turns.
void runFor(const char* what, const QString& database) {
    useDatabase(database);
    QVector<double> typed(4);
    QVector<double> atOnce(4);
    for (int i = 0; i < kRuns; ++i) {
        const QVector<double> a = runOnce(kTypingMs);
        const QVector<double> b = runOnce(0);
        for (int f = 0; f < 4; ++f) {
            typed[f] += a[f] / kRuns;
            atOnce[f] += b[f] / kRuns;
        }
    }
    std::printf("-- %s (mean of %d runs each)\n", what, kRuns);
    bench::printFigure("start -> login window shown", (typed[0] + atOnce[0]) / 2,
                       kLoginShownGoalMs);
    std::printf("    of which windows built before it showed: %.1f ms\n",
                (typed[2] + atOnce[2]) / 2);
    bench::printFigure("log-in press -> main window ready", typed[1], kReadyGoalMs);
    std::printf(
        "    pressed %d ms after the login window showed (the main window was built "
        "meanwhile);\n    pressed at once (built after the press): %.1f ms\n",
        kTypingMs, atOnce[1]);
    std::printf("first use of the all-students list (once per run): %.1f ms\n",
                (typed[3] + atOnce[3]) / 2);
}

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessNamed();
    if (argc > 1 && QByteArray(argv[1]) == "--measure") {
        return measure(argc, argv);
    }
    QCoreApplication application(argc, argv);
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString demo = QStringLiteral("b_demo.db");
    const QString large = QStringLiteral("b_large.db");
    QFile::remove(programDir.filePath(demo));
    QFile::remove(programDir.filePath(large));
    embedded::createDemo(programDir.filePath(demo));
    const QString given = QCoreApplication::arguments().value(1);
    if (given.isEmpty()) {
        embedded::createDemo(programDir.filePath(large), bench::kStudents, bench::kPayments);
    } else if (!QFile::copy(given, programDir.filePath(large))) {  // the login writes its log
        std::printf("cannot copy %s\n", qPrintable(given));
        return 1;
    }
    std::printf("large database: %s\n",
                qPrintable(bench::databaseSize(programDir.filePath(large))));
    runFor("demo database", demo);
    runFor("large database", large);
    QFile::remove(programDir.filePath(demo));
    QFile::remove(programDir.filePath(large));
    return 0;
}
