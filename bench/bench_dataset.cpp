// The all-students list of the data module (ADOQ_Grid2) on the large demo database: the
// statement as the list had it (Student first) against the statement it has now (the view
// s_fio first), taking turns in one run; both must give the same rows in the same order. Then
// the opening of the data set itself. The list is opened when a window first needs it, never
// on the login path.
//   bench_dataset [database file]

#include "bench/bench_support.h"
#include "data/dm_smeta.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace zur;

constexpr int kRuns = 7;

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessNamed();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = bench::benchDatabase(dir);
    data::TDM_Smeta module;
    module.ADOCon.setConnectionString(QStringLiteral("Data Source=sqlite:") + path);
    module.ADOCon.open();
    db::DataSet& students = *module.ADOQ_Grid2;
    const QString viewFirst = students.sqlText();
    QString studentFirst = viewFirst;
    studentFirst.replace(QStringLiteral("dbo.s_fio INNER JOIN dbo.Student"),
                         QStringLiteral("dbo.Student INNER JOIN dbo.s_fio"));

    std::vector<double> before;
    std::vector<double> now;
    std::vector<double> opening;
    bool same = true;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        const db::ResultSet old = module.ADOCon.query(studentFirst);
        before.push_back(timer.nsecsElapsed() / 1e6);
        timer.start();
        const db::ResultSet rows = module.ADOCon.query(viewFirst);
        now.push_back(timer.nsecsElapsed() / 1e6);
        same = same && old.rows == rows.rows;
        students.close();
        timer.start();
        students.open();
        opening.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("ADOQ_Grid2 statement, %d rows, same rows in the same order: %s\n",
                students.recordCount(), same ? "yes" : "NO");
    std::printf("  Student first (as it was): median %.1f ms\n", median(before));
    std::printf("  s_fio first (as it is):    median %.1f ms (%.0f%% less)\n", median(now),
                100 * (1 - median(now) / median(before)));
    std::printf("open ADOQ_Grid2 as a data set: median %.1f ms, best %.1f ms, worst %.1f ms\n",
                median(opening), *std::min_element(opening.begin(), opening.end()),
                *std::max_element(opening.begin(), opening.end()));
    return 0;
}
