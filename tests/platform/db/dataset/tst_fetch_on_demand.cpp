// A data set that reads on demand: its first records when it opens, the next ones as they are
// asked for (fetchMore, moving past the last one read, locate, lookup, last, a sort), the
// number of all its records counted by the database, and its rows taken from the database as it
// was when it opened, while the program's own connection goes on seeing every later write.

#include "platform/db/connection.h"
#include "platform/db/dataset/dataset.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace zur::db;

namespace {

constexpr int kRecords = 250;
constexpr int kAtOnce = 100;

qint64 countOf(const DataSet& set) {
    const std::atomic<bool> never{false};
    return set.totalCounter()(never);
}

}  // namespace

class TestFetchOnDemand : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    Connection connection_;
    std::unique_ptr<DataSet> set_;

    void openSet() {
        set_ = std::make_unique<DataSet>(&connection_);
        set_->setFetchRows(kAtOnce);
        set_->setSql(QStringLiteral("SELECT id, name FROM person ORDER BY id"));
        set_->open();
    }

  private slots:
    void init() {
        connection_.setConnectionString(QStringLiteral("Data Source=sqlite:%1;Create=1")
                                            .arg(dir_.filePath(QStringLiteral("fetch.db"))));
        connection_.open();
        connection_.runNativeScript(
            QStringLiteral("DROP TABLE IF EXISTS person; PRAGMA journal_mode = WAL;"
                           "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT);"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < %1) INSERT INTO person SELECT i, 'Имя ' || i FROM n;")
                .arg(kRecords));
        openSet();
    }

    void cleanup() {
        set_.reset();
        connection_.close();
    }

    void firstPartThenMore() {
        QCOMPARE(set_->recordCount(), kAtOnce);
        QVERIFY(set_->canFetchMore());
        QCOMPARE(countOf(*set_), qint64(kRecords));
        QSignalSpy fetched(set_.get(), &DataSet::rowsFetched);
        set_->fetchMore();
        QCOMPARE(set_->recordCount(), 2 * kAtOnce);
        QCOMPARE(fetched.count(), 1);
        QCOMPARE(fetched.first().value(0).toInt(), kAtOnce);
        QCOMPARE(fetched.first().value(1).toInt(), 2 * kAtOnce - 1);
        set_->fetchMore();
        QCOMPARE(set_->recordCount(), kRecords);
        QVERIFY(!set_->canFetchMore());
        QCOMPARE(countOf(*set_), qint64(kRecords));
        QCOMPARE(set_->valueAt(kRecords - 1, 0).toInt(), kRecords);
    }

    // Each way of reaching a record not read yet reads as far as it needs.
    void movingReadsOn_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("id");  // the current record after it
        QTest::addColumn<int>("read");
        QTest::newRow("next past the last read") << "next" << kAtOnce + 1 << 2 * kAtOnce;
        QTest::newRow("record number") << "recNo" << 150 << 2 * kAtOnce;
        QTest::newRow("locate") << "locate" << 240 << kRecords;
        QTest::newRow("last") << "last" << kRecords << kRecords;
        QTest::newRow("sort") << "sort" << kRecords << kRecords;
    }

    void movingReadsOn() {
        QFETCH(QString, move);
        QFETCH(int, id);
        QFETCH(int, read);
        if (move == "next") {
            set_->setRecNo(kAtOnce);
            set_->next();
        } else if (move == "recNo") {
            set_->setRecNo(150);
        } else if (move == "locate") {
            QVERIFY(set_->locate(QStringLiteral("id"), 240));
        } else if (move == "last") {
            set_->last();
        } else {
            set_->setSort(QStringLiteral("id DESC"));
            set_->first();
        }
        QCOMPARE(set_->value(QStringLiteral("id")).toInt(), id);
        QCOMPARE(set_->recordCount(), read);
        QVERIFY(!set_->eof() || move == "last");
    }

    void lookupReadsAll() {
        QCOMPARE(set_->lookup(QStringLiteral("id"), 230, QStringLiteral("name")).toString(),
                 QStringLiteral("Имя 230"));
        QCOMPARE(set_->recordCount(), kRecords);
    }

    // The rows not read yet are those of the moment of opening; the program's connection writes
    // and reads meanwhile as if no list were open, and a list opened again sees the write.
    void rowsOfTheMomentOfOpening() {
        connection_.execute(QStringLiteral("DELETE FROM person WHERE id > 200"));
        QCOMPARE(connection_.query(QStringLiteral("SELECT count(*) FROM person")).rows[0][0],
                 QVariant(qlonglong(200)));
        {
            Transaction transaction(connection_);
            connection_.execute(QStringLiteral("INSERT INTO person (name) VALUES ('Новый')"));
            transaction.commit();
        }
        set_->fetchAll();
        QCOMPARE(set_->recordCount(), kRecords);
        set_->close();
        set_->open();
        set_->fetchAll();
        QCOMPARE(set_->recordCount(), 201);
        QCOMPARE(countOf(*set_), qint64(201));
    }

    // Within a transaction the list reads what the transaction wrote.
    void openedInTransactionSeesItsWrites() {
        Transaction transaction(connection_);
        connection_.execute(QStringLiteral("DELETE FROM person WHERE id > 10"));
        openSet();
        QCOMPARE(set_->recordCount(), 10);
        QVERIFY(!set_->canFetchMore());
    }  // rolled back

    // A record appended goes after every record, those not read yet included.
    void appendGoesLast() {
        QVERIFY(set_->append());
        set_->fieldByName(QStringLiteral("name")).setValue(QStringLiteral("Последний"));
        QVERIFY(set_->post());
        QCOMPARE(set_->recordCount(), kRecords + 1);
        QCOMPARE(set_->valueAt(kRecords, 1).toString(), QStringLiteral("Последний"));
    }

    void closingDropsTheRest() {
        set_->close();
        QVERIFY(!set_->canFetchMore());
        QCOMPARE(countOf(*set_), qint64(0));
        set_->setFetchRows(0);
        set_->open();
        QCOMPARE(set_->recordCount(), kRecords);
        QVERIFY(!set_->canFetchMore());
    }
};

QTEST_GUILESS_MAIN(TestFetchOnDemand)
#include "tst_fetch_on_demand.moc"
