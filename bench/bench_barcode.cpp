// A barcode scan on the desk over a demo database of 100 000 students: from Enter in the barcode
// field to the purpose list dropped down, for students spread over the database.

#include "bench/bench_support.h"
#include "data/dm_smeta.h"
#include "desk/tform1.h"
#include "embedded/barcode.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// With kStudents at 100 000, student ids step by 4 000: 1, 4 001, 8 001, up to 96 001.
constexpr int kScans = 25;
constexpr double kGoalMs = 30.0;

}  // namespace

int main(int argc, char** argv) {
    zur::bench::offscreenUnlessNamed();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = zur::bench::benchDatabase(dir);
    zur::data::TDM_Smeta dm;
    zur::desk::TForm1 w(zur::bench::sessionWithoutLoginWindow(dm, path));
    w.top.CheckBox1->setChecked(true);

    std::vector<double> times;
    for (int i = 0; i < kScans; ++i) {
        const qlonglong student = 1 + qlonglong(i) * (zur::bench::kStudents / kScans);
        const std::optional<QString> code = zur::embedded::student_barcode(dm.ADOCon, student);
        // Students with no barcode are skipped, so fewer than kScans times may be kept; the
        // printed count shows how many were.
        if (!code) {
            continue;
        }
        w.top.Edit2->setText(*code);
        QElapsedTimer timer;
        timer.start();
        w.Edit2KeyPress(u'\r');
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        // Text left in the field after Enter is taken as a refused scan, and the run fails with
        // status 1.
        if (!w.top.Edit2->text().isEmpty()) {
            std::fprintf(stderr, "scan of %s refused\n", qPrintable(*code));
            return 1;
        }
    }
    // After sorting, the element at size/2 is the median (index 12 of 25) and the last one is the
    // worst.
    std::sort(times.begin(), times.end());
    std::printf(
        "barcode scan (%zu students)        median %6.2f ms, worst %6.2f ms (goal < %.0f ms)\n",
        times.size(), times[times.size() / 2], times.back(), kGoalMs);
    return 0;
}
