// A simple indexed SELECT through the whole connection layer (translation, cached statement,
// binding, result set; and the hot statements' way: columns read on demand from the engine's
// row) against the same SELECT on the bare sqlite3 API. The sides take turns in
// short blocks within one run, so that a change of the machine's load weighs on all alike.
// Goal: the hot statements' way within 1.25 times the bare API on a statement prepared once
// and reused.

#include "platform/db/connection.h"

#include <sqlite3.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <functional>

namespace {

constexpr int kRows = 100000;
constexpr int kRounds = 100;
constexpr int kBlock = 2000;  // queries of one side in one turn
constexpr double kGoalRatio = 1.25;
const char* kQuery = "SELECT p1, amount FROM person WHERE id_person = :id";

void createDatabase(const QString& file) {
    zur::db::Connection connection;
    connection.setConnectionString(QStringLiteral("Data Source=sqlite:%1;Create=1").arg(file));
    connection.open();
    connection.runNativeScript(
        QStringLiteral(
            "CREATE TABLE person (id_person INTEGER PRIMARY KEY, p1 TEXT, amount FLOAT);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO person SELECT i, 'Студент ' || i, i * 1.5 FROM n;")
            .arg(kRows));
}

void readRows(sqlite3_stmt* stmt) {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        sqlite3_column_text(stmt, 0);
        sqlite3_column_double(stmt, 1);
    }
}

// One side: runs query number i.
struct Side {
    const char* name;
    std::function<void(int)> query;
    qint64 nanos = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.db"));
    createDatabase(file);
    sqlite3* db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    sqlite3_stmt* reused = nullptr;
    sqlite3_prepare_v2(db, kQuery, -1, &reused, nullptr);
    zur::db::Connection connection;
    connection.setConnectionString(QStringLiteral("Data Source=sqlite:%1").arg(file));
    connection.open();
    const QString sql = QString::fromUtf8(kQuery);

    std::array<Side, 4> sides{
        Side{"bare sqlite3, prepared once and reused",
             [&](int i) {
                 sqlite3_bind_int(reused, 1, i % kRows + 1);
                 readRows(reused);
                 sqlite3_reset(reused);
             }},
        Side{"layer, columns read on demand (eachRow)",
             [&](int i) {
                 connection.eachRow(sql, {{QStringLiteral("id"), i % kRows + 1}},
                                    [](const zur::db::RowReader& row) {
                                        (void)row.text(0);
                                        (void)row.number(1);
                                        return true;
                                    });
             }},
        Side{"connection layer, result set (query)",
             [&](int i) {
                 const zur::db::ResultSet rs =
                     connection.query(sql, {{QStringLiteral("id"), i % kRows + 1}});
                 Q_UNUSED(rs);
             }},
        Side{"bare sqlite3, prepared each time",
             [&](int i) {
                 sqlite3_stmt* stmt = nullptr;
                 sqlite3_prepare_v2(db, kQuery, -1, &stmt, nullptr);
                 sqlite3_bind_int(stmt, 1, i % kRows + 1);
                 readRows(stmt);
                 sqlite3_finalize(stmt);
             }},
    };
    int next = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t turn = 0; turn < sides.size(); ++turn) {
            Side& side = sides[(std::size_t(round) + turn) % sides.size()];
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < kBlock; ++i) {
                side.query(next + i);
            }
            side.nanos += timer.nsecsElapsed();
        }
        next += kBlock;
    }
    sqlite3_finalize(reused);
    sqlite3_close(db);

    constexpr double kQueries = double(kRounds) * kBlock;
    std::printf("indexed SELECT over %d rows, %.0f queries per side in turns of %d\n", kRows,
                kQueries, kBlock);
    for (const Side& side : sides) {
        std::printf("  %-42s %6.2f us per query\n", side.name, side.nanos / kQueries / 1000);
    }
    const double ratio = double(sides[1].nanos) / double(sides[0].nanos);
    std::printf("layer (eachRow) / bare reused statement: %.2fx   (goal < %.2fx: %s)\n", ratio,
                kGoalRatio, ratio < kGoalRatio ? "met" : "NOT met");
    std::printf("layer (query) / bare reused statement: %.2fx\n",
                double(sides[2].nanos) / double(sides[0].nanos));
    std::printf("layer (query) / bare prepared each time: %.2fx\n",
                double(sides[2].nanos) / double(sides[3].nanos));
    return 0;
}
