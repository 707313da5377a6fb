// The embedded ZUR database at the size of a large university (100 000 students, 1 000 000
// payments with transfers, refunds and other payers in realistic shares): the statements the
// desk runs most (the contract lines of one student, the student list of one course and group,
// the drawing of an order number with the recent numbers), and the opening of the database with
// its statistics check, also when the statistics are stale.
//   bench_embedded [database file]   (an existing file skips the generation)

#include "bench/bench_support.h"
#include "platform/db/connection.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using namespace zur;

constexpr int kRuns = 300;

const char* const kContractLines =
    "SELECT * FROM Payment1V WHERE id_student=:@id_student AND id_ZUR_user=:@id_ZUR_user "
    "ORDER BY id_rate";

const char* const kGroupStudents =
    "SELECT dbo.s_fio.s_fio AS Normal_s_fio, dbo.s_fio.s_fio + CASE WHEN dbo.s_fio.idid IS NULL "
    "THEN '' ELSE ' - [ ' + dbo.s_fio.idid + ' ]' END + ' (' + CASE WHEN dbo.Student.BirthDate IS "
    "NULL THEN '' ELSE CAST(DATEPART(day, dbo.Student.BirthDate) AS VARCHAR(2)) + '.' + "
    "CAST(DATEPART(month, dbo.Student.BirthDate) AS VARCHAR(2)) + '.' + CAST(DATEPART(year, "
    "dbo.Student.BirthDate) AS VARCHAR(4)) END + ')' AS s_fio, dbo.s_fio.id_student FROM "
    "dbo.Student INNER JOIN dbo.s_fio ON dbo.Student.id_student = dbo.s_fio.id_student INNER JOIN "
    "dbo.movement_t ON dbo.Student.id_student = dbo.movement_t.id_student WHERE "
    "dbo.movement_t.id_rate =:id_rate and dbo.movement_t.id_group =:id_group GROUP BY "
    "dbo.s_fio.s_fio, dbo.s_fio.s_fio + CASE WHEN dbo.s_fio.idid IS NULL THEN '' ELSE ' - [ ' + "
    "dbo.s_fio.idid + ' ]' END + ' (' + CASE WHEN dbo.Student.BirthDate IS NULL THEN '' ELSE "
    "CAST(DATEPART(day, dbo.Student.BirthDate) AS VARCHAR(2)) + '.' + CAST(DATEPART(month, "
    "dbo.Student.BirthDate) AS VARCHAR(2)) + '.' + CAST(DATEPART(year, dbo.Student.BirthDate) AS "
    "VARCHAR(4)) END + ')', dbo.s_fio.id_student ORDER BY s_fio.s_fio";

// Runs `step` kRuns times (run i gets i) and prints the mean and the worst time.
void measure(const char* what, double goalMs, const std::function<int(int)>& step) {
    double total = 0;
    double worst = 0;
    int rows = 0;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        rows += step(i);
        const double ms = timer.nsecsElapsed() / 1e6;
        total += ms;
        worst = std::max(worst, ms);
    }
    bench::printFigure(what, total / kRuns, goalMs);
    std::printf("    worst %.3f ms, %d runs, %.1f rows each\n", worst, kRuns, double(rows) / kRuns);
}

// Opening the database at `path`, its statistics checked (and taken again when stale).
double openingMs(const QString& path) {
    QElapsedTimer timer;
    timer.start();
    db::Connection connection;
    connection.setConnectionString(QStringLiteral("Data Source=sqlite:") + path);
    connection.open();
    return timer.nsecsElapsed() / 1e6;
}

// The opening of a copy whose statistics were taken while transfers and expenses were nearly
// empty, as the first opening after such a start finds them.
void staleStatistics(const QString& path, const QTemporaryDir& dir) {
    const QString copy = dir.filePath(QStringLiteral("stale.db"));
    if (!QFile::copy(path, copy)) {
        std::printf("cannot copy %s\n", qPrintable(path));
        return;
    }
    {
        db::Connection connection;
        connection.setConnectionString(QStringLiteral("Data Source=sqlite:") + copy);
        connection.open();
        connection.runNativeScript(QStringLiteral(
            "UPDATE sqlite_stat1 SET stat = '2 1' WHERE tbl IN ('PaymentTransfer', 'Expense')"));
    }
    const double stale = openingMs(copy);
    const double next = openingMs(copy);
    std::printf(
        "opening with stale statistics (taken again, sampled): %.1f ms, next opening "
        "%.1f ms\n",
        stale, next);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = bench::benchDatabase(dir);
    std::printf("opening the database (statistics checked): %.1f ms\n", openingMs(path));
    db::Connection connection;
    connection.setConnectionString(QStringLiteral("Data Source=sqlite:") + path);
    connection.open();

    const db::ResultSet stages = connection.query(QStringLiteral(
        "SELECT id_group, id_rate FROM g_r_y WHERE id_group IN (SELECT id_group FROM movement_t)"));
    const int students = connection.query(QStringLiteral("SELECT max(id_student) FROM movement_t"))
                             .rows[0][0]
                             .toInt();
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));

    measure("Payment1V of one student (mean)", 5, [&](int i) {
        return int(connection
                       .query(QLatin1String(kContractLines),
                              {{QStringLiteral("id_student"), 1 + (i * 7919) % students},
                               {QStringLiteral("id_ZUR_user"), 1}})
                       .rows.size());
    });
    measure("students of one course and group (mean)", 10, [&](int i) {
        const QVector<QVariant>& stage = stages.rows[(i * 104729) % stages.rows.size()];
        return int(
            connection
                .query(QLatin1String(kGroupStudents), {{QStringLiteral("id_rate"), stage[1]},
                                                       {QStringLiteral("id_group"), stage[0]}})
                .rows.size());
    });
    measure("order number and recent numbers (mean)", 10, [&](int i) {
        const QString prefix = QStringLiteral("EXEC GetThreeNums '%1', %2, %3, ")
                                   .arg(today)
                                   .arg(1 + i % 2)
                                   .arg(i % 3 == 0 ? 0 : 1);
        const int drawn = int(connection
                                  .query(QStringLiteral("EXEC GetNum '%1', %2, %3, 1")
                                             .arg(today)
                                             .arg(1 + i % 2)
                                             .arg(i % 2))
                                  .rows.size());
        return drawn + int(connection.query(prefix + u'1').rows.size()) +
               int(connection.query(prefix + u'0').rows.size());
    });
    connection.close();
    staleStatistics(path, dir);
    return 0;
}
