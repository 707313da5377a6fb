// A long list whose opening was deferred, reading its records ahead on another thread: it opens
// with every record once the program is idle, at once when something needs the records first
// (waiting for the rest), never after it was closed, and a statement that fails while reading
// leaves it deferred, the error reported to the one who needs it.

#include "platform/db/connection.h"
#include "platform/db/dataset/dataset.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace zur::db;

namespace {

constexpr int kRecords = 3000;

}  // namespace

class TestReadAhead : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    Connection connection_;
    std::unique_ptr<DataSet> set_;

    void deferSet(const QString& sql) {
        set_ = std::make_unique<DataSet>(&connection_);
        set_->setSql(sql);
        set_->deferOpen();
    }

  private slots:
    void init() {
        connection_.setConnectionString(QStringLiteral("Data Source=sqlite:%1;Create=1")
                                            .arg(dir_.filePath(QStringLiteral("ahead.db"))));
        connection_.open();
        connection_.runNativeScript(
            QStringLiteral("DROP TABLE IF EXISTS person;"
                           "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT);"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < %1) INSERT INTO person SELECT i, 'Имя ' || i FROM n;")
                .arg(kRecords));
        deferSet(QStringLiteral("SELECT id, name FROM person ORDER BY name"));
    }

    void cleanup() {
        set_.reset();
        connection_.close();
    }

    // Idle or needed first: the same records in the statement's order, opened once.
    void opensWithEveryRecord_data() {
        QTest::addColumn<bool>("neededFirst");
        QTest::newRow("when idle") << false;
        QTest::newRow("needed before the reading ends") << true;
    }
    void opensWithEveryRecord() {
        QFETCH(bool, neededFirst);
        DataSet plain(&connection_);
        plain.setSql(set_->sqlText());
        plain.open();
        QSignalSpy opened(set_.get(), &DataSet::opened);
        set_->readDeferredAhead();
        set_->readDeferredAhead();  // once started, started
        QVERIFY(!set_->isOpen());
        QVERIFY(set_->isOpenDeferred());
        if (neededFirst) {
            set_->openDeferred();
            QVERIFY(set_->isOpen());
        } else {
            QTRY_VERIFY(set_->isOpen());
        }
        QCoreApplication::processEvents();  // the idle opening comes to an open list
        QCOMPARE(opened.count(), 1);
        QVERIFY(!set_->isOpenDeferred());
        QCOMPARE(set_->recordCount(), kRecords);
        for (int row : {0, 1, kRecords / 2, kRecords - 1}) {
            QCOMPARE(set_->valueAt(row, 0), plain.valueAt(row, 0));
            QCOMPARE(set_->textAt(row, 1), plain.textAt(row, 1));
        }
        QCOMPARE(set_->value("name").toString(), "Имя 1");
    }

    void closedListStaysClosed() {
        set_->readDeferredAhead();
        set_->close();
        QVERIFY(!set_->isOpenDeferred());
        QTest::qWait(50);
        QVERIFY(!set_->isOpen());
        set_->deferOpen();
        set_->readDeferredAhead();
        set_.reset();  // gone while reading: waits for the reading to end
        QCoreApplication::processEvents();
    }

    void failureWhileReadingIsLeftToTheOneWhoNeeds() {
        deferSet(QStringLiteral("SELECT DATEPART(day, name) FROM person"));
        set_->readDeferredAhead();
        QTest::qWait(200);
        QCoreApplication::processEvents();
        QVERIFY(!set_->isOpen());
        QVERIFY(set_->isOpenDeferred());
        QVERIFY_THROWS_EXCEPTION(DbError, set_->openDeferred());
        QVERIFY(set_->isOpenDeferred());
    }

    void readsOnlyAListThatWaitsForIt() {
        set_->close();
        set_->readDeferredAhead();  // not deferred: nothing to read
        QTest::qWait(50);
        QVERIFY(!set_->isOpen());
        set_->setFetchRows(100);  // read as scrolled: nothing to read ahead
        set_->deferOpen();
        set_->readDeferredAhead();
        QTest::qWait(50);
        QVERIFY(!set_->isOpen());
        set_->openDeferred();
        QCOMPARE(set_->recordCount(), 100);
    }
};

QTEST_MAIN(TestReadAhead)
#include "tst_read_ahead.moc"
