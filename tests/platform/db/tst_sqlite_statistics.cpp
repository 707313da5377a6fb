// The embedded database keeps the planner's statistics in step with its tables: taken again at
// opening when a table has grown far beyond what they record, kept when they still hold.

#include "platform/db/connection.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zur::db;

namespace {

// Rows appended to the table `t`, numbered on from what it holds.
QString growBy(int rows) {
    return QStringLiteral(
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
               "INSERT INTO t (v) SELECT i % 97 FROM n;")
        .arg(rows);
}

}  // namespace

class TestSqliteStatistics : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    Connection& open(Connection& connection, const QString& path) {
        connection.setConnectionString(QStringLiteral("Data Source=sqlite:%1;Create=1").arg(path));
        connection.open();
        return connection;
    }

    // The row count the statistics record for `t`; -1 when they record none.
    qlonglong recorded(const QString& path) {
        Connection connection;
        const ResultSet stat =
            open(connection, path)
                .query(QStringLiteral(
                    "SELECT stat FROM sqlite_stat1 WHERE tbl = 't' AND idx = 't_v'"));
        return stat.rows.isEmpty() ? -1
                                   : stat.rows[0][0].toString().section(u' ', 0, 0).toLongLong();
    }

  private Q_SLOTS:
    void takenAgainWhenStale_data() {
        QTest::addColumn<int>("analyzedAt");  // rows when the statistics were taken; -1: never
        QTest::addColumn<int>("grownTo");
        QTest::addColumn<qlonglong>("recordedAfter");
        QTest::newRow("taken on a nearly empty table") << 3 << 5000 << 5000LL;
        QTest::newRow("never taken, large table") << -1 << 5000 << 5000LL;
        QTest::newRow("still close") << 3000 << 5000 << 3000LL;
        QTest::newRow("small table grown") << 3 << 900 << 3LL;
    }

    void takenAgainWhenStale() {
        QFETCH(int, analyzedAt);
        QFETCH(int, grownTo);
        QFETCH(qlonglong, recordedAfter);
        const QString path = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".db");
        {
            Connection connection;
            open(connection, path)
                .runNativeScript(
                    QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, v INTEGER);"
                                   "CREATE INDEX t_v ON t (v);"
                                   "CREATE TABLE other (id INTEGER PRIMARY KEY);") +
                    growBy(qMax(analyzedAt, 1)) +
                    (analyzedAt >= 0 ? QStringLiteral("ANALYZE;") : QString()) +
                    growBy(grownTo - qMax(analyzedAt, 1)));
        }
        // Sampled statistics estimate the size of a large table.
        const qlonglong after = recorded(path);
        QVERIFY2(qAbs(after - recordedAfter) <= recordedAfter / 10,
                 qPrintable(QString::number(after)));
    }
};

QTEST_GUILESS_MAIN(TestSqliteStatistics)
#include "tst_sqlite_statistics.moc"
