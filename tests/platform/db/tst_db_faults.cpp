// What a desk meets on a shared database and how it is reported: the fault's Russian sentence
// first, the database's own text as the detail line; a busy database waits before it says so;
// the embedded database runs in WAL mode with full sync.

#include "platform/db/connection.h"
#include "platform/db/sqlite_backend.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <future>
#include <thread>

using namespace zur::db;

namespace {

// There is no VuzDefaults table, so the lookup in the fault test fails with "no such table" on any
// file that does open.
const char* kSchema = "CREATE TABLE person (id_person INTEGER PRIMARY KEY, p1 TEXT);";

}  // namespace

class TestDbFaults : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Paths inside one temporary directory that every test of this object shares.
    QString file(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    static void open(Connection& connection, const QString& path, bool create = false) {
        connection.setConnectionString(QStringLiteral("Data Source=sqlite:") + path +
                                       (create ? QStringLiteral(";Create=1") : QString()));
        connection.open();
    }

    // Creates desk.db only on first use. Later tests reopen the same file, so rows written by one
    // test remain for the next.
    QString desk() {
        const QString path = file("desk.db");
        if (!QFile::exists(path)) {
            Connection creator;
            open(creator, path, true);
            creator.runNativeScript(QString::fromLatin1(kSchema));
        }
        return path;
    }

    // The error `step` throws.
    template <typename Step>
    static DbError errorOf(Step step) {
        // If the step throws nothing, a DbError saying "no error" is returned, and the comparisons
        // that follow then fail on its fault and text.
        try {
            step();
        } catch (const DbError& error) {
            return error;
        }
        return DbError(QStringLiteral("no error"));
    }

  private Q_SLOTS:
    // Each row names a setup. "missing" opens a file that is never written, "empty" and "garbage"
    // write a file first, and "readonly" uses the desk file with query_only switched on.
    void faultsAreSaidInRussianWithTheDatabaseTextBelow_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("detail");
        QTest::newRow("file missing")
            << "missing" << int(Fault::FileMissing) << "Файл базы данных не найден."
            << "missing.db";
        QTest::newRow("empty file: not a desk database")
            << "empty" << int(Fault::NotDeskDatabase)
            << "Это не база данных кассы: в ней нет нужных таблиц."
            << "no such table: VuzDefaults";
        QTest::newRow("damaged") << "garbage" << int(Fault::Damaged)
                                 << "База данных повреждена. Обратитесь к администратору "
                                    "(проверка: zur-db check)."
                                 << "file is not a database";
        QTest::newRow("read-only")
            << "readonly" << int(Fault::ReadOnly)
            << "База данных открыта только для чтения: записать в неё нельзя. Проверьте права на "
               "файл базы данных и его папку."
            << "readonly database";
    }

    void faultsAreSaidInRussianWithTheDatabaseTextBelow() {
        QFETCH(QString, setup);
        QFETCH(int, fault);
        QFETCH(QString, sentence);
        QFETCH(QString, detail);
        // Only "readonly" needs the tables. The other setups use <setup>.db, which "missing" never
        // creates.
        const QString path = setup == u"readonly" ? desk() : file(qPrintable(setup + ".db"));
        if (setup == u"empty" || setup == u"garbage") {
            QFile bytes(path);
            QVERIFY(bytes.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // An empty file opens without complaint, so only the VuzDefaults read fails. The 4096
            // bytes of 'x' are not recognised as a database at all.
            bytes.write(setup == u"garbage" ? QByteArray(4096, 'x') : QByteArray());
        }
        const DbError error = errorOf([&] {
            Connection connection;
            open(connection, path);
            if (setup == u"readonly") {
                // With query_only on, the insert is refused as read-only before VuzDefaults is
                // ever reached.
                connection.runNativeScript(QStringLiteral("PRAGMA query_only = 1"));
                connection.execute(QStringLiteral("INSERT INTO person (p1) VALUES ('x')"));
            }
            connection.query(QStringLiteral("SELECT id_field FROM VuzDefaults"));
        });
        QCOMPARE(int(error.fault()), fault);
        QCOMPARE(error.summary(), sentence);
        // The message is the Russian summary, then exactly one line with the database's text.
        const QStringList lines = error.message().split(u'\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[1].contains(detail), qPrintable(lines[1]));
    }

    // A program statement naming an unknown column is no fault. It keeps Fault::None and the
    // general sentence, with SQLite's text below it.
    void aStatementOfTheProgramFailingIsNoFault() {
        Connection connection;
        open(connection, desk());
        const DbError error =
            errorOf([&] { connection.query(QStringLiteral("SELECT nobody FROM person")); });
        QCOMPARE(int(error.fault()), int(Fault::None));
        QCOMPARE(error.message(),
                 QStringLiteral("База данных не выполнила запрос.\nno such column: nobody"));
    }

    void embeddedDatabaseRunsInWalModeWithFullSync() {
        Connection connection;
        open(connection, desk());
        QCOMPARE(
            connection.queryNative(QStringLiteral("PRAGMA journal_mode")).rows[0][0].toString(),
            QStringLiteral("wal"));
        // synchronous reports 2 for FULL.
        QCOMPARE(connection.queryNative(QStringLiteral("PRAGMA synchronous")).rows[0][0].toInt(),
                 2);
    }

    // holder keeps a transaction open on the shared file. desk2 can still read, but its own
    // beginTransaction fails only after waiting close to kBusyWaitMs, with 500 ms allowed for
    // timer slack.
    void aBusyDatabaseWaitsThenSaysSo() {
        Connection holder;
        open(holder, desk());
        holder.beginTransaction();
        Connection desk2;
        open(desk2, desk());
        // A read goes on while another desk writes.
        QCOMPARE(desk2.query(QStringLiteral("SELECT COUNT(*) FROM person")).rows.size(), 1);
        QElapsedTimer waited;
        waited.start();
        const DbError error = errorOf([&] { desk2.beginTransaction(); });
        QVERIFY(waited.elapsed() >= SqliteBackend::kBusyWaitMs - 500);
        QCOMPARE(int(error.fault()), int(Fault::Busy));
        QCOMPARE(error.summary(),
                 QStringLiteral("База данных занята другой кассой и не освободилась за время "
                                "ожидания. Повторите действие."));
        // Releases the file so that later tests can write to desk.db.
        holder.rollback();
    }

    // The other thread inserts inside a transaction, signals through the promise, and holds for
    // 700 ms before committing. Here beginTransaction must wait at least 300 ms, after which both
    // inserts ending in 'касса' are in the table.
    void aWriteWaitsForAnotherDesksWrite() {
        const QString path = desk();
        std::promise<void> holding;
        // path is copied into the thread. holding is taken by reference and outlives the thread,
        // because join comes before the function returns.
        std::thread other([path, &holding] {
            Connection holder;
            open(holder, path);
            holder.beginTransaction();
            holder.runNativeScript(
                QStringLiteral("INSERT INTO person (p1) VALUES ('другая касса')"));
            holding.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            holder.commit();
        });
        holding.get_future().wait();
        Connection connection;
        open(connection, path);
        QElapsedTimer waited;
        waited.start();
        connection.beginTransaction();  // waits for the other desk's commit
        QVERIFY(waited.elapsed() >= 300);
        connection.execute(QStringLiteral("INSERT INTO person (p1) VALUES ('эта касса')"));
        connection.commit();
        other.join();
        QCOMPARE(
            connection.query(QStringLiteral("SELECT COUNT(*) FROM person WHERE p1 LIKE '%касса'"))
                .rows[0][0]
                .toInt(),
            2);
    }

    // Nothing is assumed to listen at 127.0.0.1. When the FreeTDS driver itself is absent, the
    // error mentions IM002 or "not found" and the test is skipped.
    void unreachableServer() {
        qputenv("ZUR_ODBC_DRIVER", "FreeTDS");
        Connection connection;
        connection.setConnectionString(
            QStringLiteral("Provider=SQLOLEDB.1;Password=x;User ID=u;Initial Catalog=ZUR;"
                           "Data Source=127.0.0.1"));
        const DbError error = errorOf([&] { connection.open(); });
        if (error.message().contains(QLatin1String("IM002")) ||
            error.message().contains(QLatin1String("not found"), Qt::CaseInsensitive)) {
            QSKIP("no FreeTDS ODBC driver");
        }
        QCOMPARE(error.summary(),
                 QStringLiteral("Сервер базы данных недоступен. Проверьте сеть и имя сервера."));
        QVERIFY(error.message().contains(u'\n'));
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestDbFaults)

#include "tst_db_faults.moc"
