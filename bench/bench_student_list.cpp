// The first opening of the all-students list (ADOQ_Grid2) where a window needs it: the lookup
// box of the income and expense pages and of the search window's payment panel, bound as they
// bind it, opens the list and prepares its search and key indexes while idle. Each run is a
// process of its own, as a cashier's first use in a session; the figures are the window
// thread's processor time and the process's memory before and after (resident, peak).
//   bench_student_list [database file]   (without it the large database is generated)

#include "bench/bench_support.h"
#include "data/dm_smeta.h"
#include "platform/ui/db_lookup_combobox_eh.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace zur;

constexpr int kRuns = 9;
constexpr double kGoalMs = 150;
// The figures of one run, in the order a run prints them.
enum Figure {
    Whole,
    Enabled,
    TakenIn,
    Indexes,
    Wall,
    Added,
    OwnAdded,
    Peak,
    Rows,
    Works,
    kFigures
};

// One run: opens the list as a window's box does and prints the figures on one line.
int measure(int argc, char** argv) {
    QApplication app(argc, argv);
    data::TDM_Smeta dm;
    dm.ADOCon.setConnectionString(QStringLiteral("Data Source=sqlite:") +
                                  QString::fromLocal8Bit(argv[2]));
    dm.ADOCon.open();
    dm.ADOQ_Grid2->deferOpen();  // as the login leaves it
    db::DataSource source{dm.ADOQ_Grid2};
    ui::DBLookupComboboxEh box;
    box.setListSource(&source);
    box.setListField(QStringLiteral("s_fio"));
    box.setKeyField(QStringLiteral("id_student"));
    box.setEnabled(false);
    const bench::Memory before = bench::memoryNow();
    QElapsedTimer wall;
    wall.start();
    const double start = bench::threadCpuMs();
    box.setEnabled(true);  // the cashier turns to the box
    const double started = bench::threadCpuMs();
    // The window goes on until the rows are read; then, while idle, the list opens with them
    // and prepares its indexes.
    QEventLoop idle;
    QObject::connect(&box.list(), &ui::LookupList::reloaded, &idle, [&] {
        if (box.list().rowCount() > 0) {
            idle.quit();
        }
    });
    if (box.list().rowCount() == 0) {
        idle.exec();
    }
    const double opened = bench::threadCpuMs();
    QApplication::processEvents();
    const double prepared = bench::threadCpuMs();
    const double wallMs = double(wall.nsecsElapsed()) / 1e6;
    const bench::Memory after = bench::memoryNow();
    // Proof that the list works: a key found and a typed beginning found.
    const int rows = box.list().rowCount();
    const bool works = rows > 0 && box.list().rowOfKey(box.list().keyAt(rows / 2)) == rows / 2 &&
                       box.list().findPrefix(box.list().textAt(rows / 3).left(4)) >= 0;
    std::printf("%.2f %.2f %.2f %.2f %.1f %.1f %.1f %.1f %d %d\n", prepared - start,
                started - start, opened - started, prepared - opened, wallMs,
                after.residentMb - before.residentMb, after.ownMb - before.ownMb, after.peakMb,
                rows, works ? 1 : 0);
    return 0;
}

struct Spread {
    double median;
    double least;
    double most;
};

Spread spreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

void printSpread(const char* name, const std::vector<double>& values, const char* unit) {
    const Spread s = spreadOf(values);
    std::printf("  %-44s median %7.1f %s  (%.1f to %.1f)\n", name, s.median, unit, s.least, s.most);
}

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessNamed();
    if (argc > 2 && QByteArray(argv[1]) == "--measure") {
        return measure(argc, argv);
    }
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = bench::benchDatabase(dir);
    std::vector<std::vector<double>> figures(kFigures);
    for (int run = 0; run < kRuns; ++run) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure"), path});
        child.waitForFinished(300000);
        const QStringList line =
            QString::fromLatin1(child.readAllStandardOutput()).simplified().split(u' ');
        if (line.size() != kFigures) {
            std::printf("run %d failed: %s\n", run + 1, child.readAllStandardError().constData());
            return 1;
        }
        for (int f = 0; f < kFigures; ++f) {
            figures[std::size_t(f)].push_back(line[f].toDouble());
        }
    }
    std::printf(
        "-- all-students list, first opening in a session (%d runs, one process each, "
        "%.0f students listed, search and key %s)\n",
        kRuns, figures[Rows].front(),
        *std::min_element(figures[Works].begin(), figures[Works].end()) == 1 ? "found"
                                                                             : "NOT FOUND");
    bench::printFigure("opened and indexed, window thread's processor time",
                       spreadOf(figures[Whole]).median, kGoalMs);
    printSpread("processor time, whole", figures[Whole], "ms");
    printSpread("  of which the box enabled", figures[Enabled], "ms");
    printSpread("  of which the rows taken in (while idle)", figures[TakenIn], "ms");
    printSpread("  of which the indexes (while idle)", figures[Indexes], "ms");
    printSpread("wall time until the list is ready", figures[Wall], "ms");
    printSpread("resident memory added", figures[Added], "MB");
    printSpread("  of which the process's own (not the mapped file)", figures[OwnAdded], "MB");
    printSpread("peak resident memory of the process", figures[Peak], "MB");
    return 0;
}
