// The cash book's sheet of a day of 1 000 cash orders at the end of a year of such days, from
// the statements (the opening balance summed since the opening of the year) to the PDF written.
// The days before it were printed (their sheets recorded), as when the cashier prints each day.

#include "bench/bench_support.h"
#include "documents/cash_book_document.h"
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

// 365 days of 1 000 orders each, so the script below generates 365 000 order rows.
constexpr int kOrdersPerDay = 1000;
constexpr int kDays = 365;
// Seven rounds, so each median is the fourth sorted value.
constexpr int kRounds = 7;
constexpr double kGoalMs = 300.0;
const QDate kFirstDay(2030, 1, 1);

}  // namespace

int main(int argc, char** argv) {
    zur::bench::offscreenUnlessNamed();
    QGuiApplication app(argc, argv);
    zur::embedded::registerProcedures();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.db"));
    zur::embedded::createDemo(path);
    zur::db::Connection connection;
    connection.setConnectionString(QStringLiteral("Data Source=sqlite:%1").arg(path));
    // The script numbers orders i from 0 to 364 999 and gives each the day i / 1 000; i % 10 = 0
    // becomes an expense and the rest receipts, so a day has 100 expenses and 900 receipts.
    // Example: i = 2 501 is a receipt on the third day, student 2, amount 10.01. Sheet records are
    // written for days 0 to 363, every day but the last; ANALYZE then refreshes the statistics.
    connection.open();
    // A year of days of receipts, one expense in ten; every earlier day's sheets recorded.
    connection.runNativeScript(
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO Payment (id_kassa, id_student, p104, p103, p102, id_v_opl, id_uslug) "
            "SELECT 1, 1 + i % 100, 100000 + i, date('2030-01-01', '+' || (i / %2) || ' days') "
            "|| ' 09:00:00', 10 + (i % 100) / 100.0, 1, 1 + i % 5 FROM n WHERE i % 10 <> 0; "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO Expense (id_kassa, dopol, p104, p103, p102, id_v_opl, id_uslug) "
            "SELECT 1, 'Получатель ' || i, 100000 + i, date('2030-01-01', '+' || (i / %2) || "
            "' days') || ' 10:00:00', 5, 1, 7 FROM n WHERE i % 10 = 0; "
            "WITH RECURSIVE d(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM d WHERE i < %3) "
            "INSERT INTO CashBookDay (id_kassa, ondate, sheets) SELECT 1, date('2030-01-01', "
            "'+' || i || ' days') || ' 00:00:00', 25 FROM d; ANALYZE;")
            .arg(kDays * kOrdersPerDay - 1)
            .arg(kOrdersPerDay)
            .arg(kDays - 2));
    // The opening balance is set on the first day, so the opening balance of the last day is
    // summed over the 364 days before it.
    zur::documents::set_opening_balance(connection, 1, kFirstDay, 100000);
    // Day index 364, the only day without a recorded sheet count.
    const QDate day = kFirstDay.addDays(kDays - 1);

    // Its stages on their own: the opening balance, the day's orders, the sheets laid out.
    std::vector<double> opening, orders, layout;
    // One timer runs through all three stages; each stage's time is the difference between
    // successive readings.
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        (void)zur::documents::opening_balance(connection, 1, day);
        const qint64 summed = timer.nsecsElapsed();
        const zur::documents::CashBookDay book =
            zur::documents::load_cash_book_day(connection, 1, day);
        const qint64 loaded = timer.nsecsElapsed();
        (void)zur::documents::cash_book_document(book);
        opening.push_back(double(summed) / 1e6);
        orders.push_back(double(loaded - summed) / 1e6);
        layout.push_back(double(timer.nsecsElapsed() - loaded) / 1e6);
    }

    // The full path, from the statements to the PDF, timed as elapsed and as processor time.
    std::vector<double> times, cpu, building, painting;
    int sheets = 0;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const std::clock_t cpuStart = std::clock();
        const zur::report::PageBook book = zur::documents::print_cash_book(connection, 1, day);
        const qint64 built = timer.nsecsElapsed();
        // A PDF that cannot be written ends the run with status 1.
        if (!zur::report::renderToPdf(book, dir.filePath(QStringLiteral("book.pdf")))) {
            std::fprintf(stderr, "cannot write the PDF\n");
            return 1;
        }
        const qint64 done = timer.nsecsElapsed();
        times.push_back(double(done) / 1e6);
        cpu.push_back(1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        building.push_back(double(built) / 1e6);
        painting.push_back(double(done - built) / 1e6);
        // Every round prints the same day, so the last round's page count stands for all of them.
        sheets = book.pageCount();
    }
    // Takes the vector by value, so sorting a copy leaves the recorded series untouched for
    // max_element below.
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    std::printf(
        "cash book of a day of %d orders, %d days into the year (%d sheets) to PDF: "
        "median %6.1f ms, worst %6.1f ms (goal < %.0f ms)\n",
        kOrdersPerDay, kDays - 1, sheets, median(times),
        *std::max_element(times.begin(), times.end()), kGoalMs);
    std::printf("  processor time: median %6.1f ms\n", median(cpu));
    std::printf("  statements and sheets laid out %.1f ms, PDF painted %.1f ms (medians)\n",
                median(building), median(painting));
    std::printf(
        "  opening balance %.1f ms, the day's book (its opening balance included) %.1f ms, "
        "sheets laid out %.1f ms (medians)\n",
        median(opening), median(orders), median(layout));
    return 0;
}
