// The cashier's day report of a day of 1 000 orders, from the statement to the PDF written.

#include "bench/bench_support.h"
#include "documents/day_report_document.h"
#include "embedded/demo.h"
#include "embedded/procedures.h"
#include "platform/db/connection.h"
#include "platform/report/painter.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// All 1 000 orders fall on this one day, for id_kassa 1.
constexpr int kOrders = 1000;
constexpr int kRounds = 7;
constexpr double kGoalMs = 300.0;
const QDate kDay(2030, 1, 16);

}  // namespace

int main(int argc, char** argv) {
    zur::bench::offscreenUnlessNamed();
    QGuiApplication app(argc, argv);
    zur::embedded::registerProcedures();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("day.db"));
    zur::embedded::createDemo(path);
    zur::db::Connection connection;
    connection.setConnectionString(QStringLiteral("Data Source=sqlite:%1").arg(path));
    connection.open();
    // Orders i = 1 to 1 000 are all at 08:00 of kDay; id_v_opl alternates 2 and 1, id_uslug cycles
    // 1 to 5, and the amount is 10 + i / 100, so i = 250 pays 12.5.
    connection.runNativeScript(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "%1) INSERT INTO Payment (id_kassa, id_student, p104, p103, p102, id_v_opl, "
                       "id_uslug) SELECT 1, 1 + i % 100, i, '2030-01-16 08:00:00', 10 + i / 100.0, "
                       "1 + i % 2, 1 + i % 5 FROM n;")
            .arg(kOrders));

    // The whole, and its stages: the statements, the sheets laid out, the PDF painted.
    std::vector<double> times, cpu, loading, building, painting;
    int sheets = 0;
    // The timer is read after each stage; a stage's time is the difference from the previous
    // reading.
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // Processor time is taken beside elapsed time, so waits caused by a busy machine can be
        // told apart.
        const std::clock_t cpuStart = std::clock();
        const zur::documents::DayReport report =
            zur::documents::load_day_report(connection, 1, kDay);
        const qint64 loaded = timer.nsecsElapsed();
        const zur::report::PageBook book =
            zur::documents::day_report_document(report, QDateTime::currentDateTime());
        const qint64 built = timer.nsecsElapsed();
        // Failure to write the PDF ends the run with status 1.
        if (!zur::report::renderToPdf(book, dir.filePath(QStringLiteral("day.pdf")))) {
            std::fprintf(stderr, "cannot write the PDF\n");
            return 1;
        }
        const qint64 done = timer.nsecsElapsed();
        times.push_back(double(done) / 1e6);
        cpu.push_back(1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        loading.push_back(double(loaded) / 1e6);
        building.push_back(double(built - loaded) / 1e6);
        painting.push_back(double(done - built) / 1e6);
        // Same day each round, so the last round's page count is reported.
        sheets = book.pageCount();
    }
    // By value, so the sort works on a copy; seven rounds give index 3.
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    // times is unsorted here, so the worst is found with max_element.
    std::printf(
        "day report of %d orders (%d sheets) to PDF: median %6.1f ms, worst %6.1f ms "
        "(goal < %.0f ms)\n",
        kOrders, sheets, median(times), *std::max_element(times.begin(), times.end()), kGoalMs);
    // The processor time the program itself took: what the wall time would be on a quiet machine.
    std::printf("  processor time: median %6.1f ms\n", median(cpu));
    std::printf("  statements %.1f ms, sheets laid out %.1f ms, PDF painted %.1f ms (medians)\n",
                median(loading), median(building), median(painting));
    return 0;
}
