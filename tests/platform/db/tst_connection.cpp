// The connection on both backends: the embedded SQLite file, and the same file reached through
// unixODBC and the SQLite3 ODBC driver with the T-SQL dialect translated.

#include "platform/db/connection.h"
#include "platform/db/connection_string.h"
#include "platform/db/procedures.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace zur::db;

namespace {

// Rows every test starts from. The first row has a NULL note and the second has a NULL born date,
// so a NULL can be read back in two columns of two types. Sorted by p1, 'Иванов' comes before
// 'Петров'.
const char* kSchema = R"(
CREATE TABLE person (id_person INTEGER PRIMARY KEY AUTOINCREMENT, p1 TEXT, amount FLOAT,
                     born DATETIME, note TEXT);
INSERT INTO person (p1, amount, born, note) VALUES ('Иванов', 1500.5, '2001-03-05 00:00:00', NULL);
INSERT INTO person (p1, amount, born, note) VALUES ('Петров', 20, NULL, 'примечание');
)";

// For "odbc" the file goes in Initial Catalog with dialect=sqlite. Any other backend value puts
// the file after "sqlite:" in Data Source, which is the form ConnectionString treats as embedded.
QString connectionStringFor(const QString& backend, const QString& file) {
    if (backend == u"odbc") {
        return QStringLiteral(
                   "Provider=SQLOLEDB.1;Password=x;User ID=u;Initial Catalog=%1;"
                   "Data Source=local;dialect=sqlite")
            .arg(file);
    }
    return QStringLiteral(
               "Provider=SQLOLEDB.1;Password=x;User ID=u;Initial Catalog=ZUR;"
               "Data Source=sqlite:%1")
        .arg(file);
}

}  // namespace

// Each slot runs once per row of initTestCase_data, so every test runs on both backends, each time
// against a freshly created file.
class TestConnection : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Path of the database file, set again by init before each test.
    QString file_;
    // Opened by openBackend from init and closed in cleanup, so every test slot finds it open on
    // the current backend.
    Connection connection_;

    // Reads the global "backend" row that is current, so it has a value only while a test function
    // or init runs for that row.
    void openBackend() {
        QFETCH_GLOBAL(QString, backend);
        connection_.setConnectionString(connectionStringFor(backend, file_));
        connection_.open();
    }

  private Q_SLOTS:
    void initTestCase_data() {
        QTest::addColumn<QString>("backend");
        QTest::newRow("sqlite") << "sqlite";
        QTest::newRow("odbc") << "odbc";
    }

    void initTestCase() {
        // Set before any connection opens, so the ODBC row reaches the file through the SQLite3
        // driver.
        qputenv("ZUR_ODBC_DRIVER", "SQLite3");
        // ECHO_ARGS returns its first two arguments as columns first and second. args.get takes a
        // position and a name, so the positional and the named forms of EXEC both reach :a and :b.
        registerProcedure(
            QStringLiteral("ECHO_ARGS"), [](ProcedureContext& context, const ProcedureArgs& args) {
                return context.run(QStringLiteral("SELECT :a AS first, :b AS second"),
                                   {{QStringLiteral("a"), args.get(0, QStringLiteral("first"))},
                                    {QStringLiteral("b"), args.get(1, QStringLiteral("second"))}});
            });
    }

    // The file is always built through the embedded form with Create=1, so the ODBC row also finds
    // the schema and both rows.
    void init() {
        file_ = dir_.filePath(QStringLiteral("t.db"));
        // Without removal the rows and the AUTOINCREMENT counter would carry over from the
        // previous test, and insertsAndReadsBackTheKey would no longer get key 3.
        QFile::remove(file_);
        Connection creator;
        creator.setConnectionString(connectionStringFor(QStringLiteral("sqlite"), file_) +
                                    QStringLiteral(";Create=1"));
        creator.open();
        creator.runNativeScript(QString::fromUtf8(kSchema));
        openBackend();
    }

    void cleanup() { connection_.close(); }

    // TOP 2 and the dbo. prefix must be accepted on both backends. A column is found by name
    // regardless of case ("P1" finds p1), and an unknown name throws DbError instead of giving an
    // empty value.
    void readsColumnsValuesAndNulls() {
        const ResultSet rs = connection_.query(
            QStringLiteral("SELECT TOP 2 p1, amount, born, note FROM dbo.person ORDER BY p1"));
        QCOMPARE(rs.columns.size(), 4);
        QCOMPARE(rs.columns[0].name, QStringLiteral("p1"));
        QCOMPARE(rs.rows.size(), 2);
        QCOMPARE(rs.value(0, QStringLiteral("P1")).toString(), QStringLiteral("Иванов"));
        QCOMPARE(rs.value(0, QStringLiteral("amount")).toDouble(), 1500.5);
        QCOMPARE(rs.value(0, QStringLiteral("born")).toDateTime(),
                 QDateTime(QDate(2001, 3, 5), QTime(0, 0)));
        QVERIFY(rs.value(0, QStringLiteral("note")).isNull());
        QVERIFY(rs.value(1, QStringLiteral("born")).isNull());
        QCOMPARE(rs.value(1, QStringLiteral("note")).toString(), QStringLiteral("примечание"));
        QVERIFY_THROWS_EXCEPTION(DbError, rs.value(0, QStringLiteral("missing")));
    }

    // The '@' belongs to the name in both the text and the map: ":@name" is bound from "@name".
    // Both rows have amount > 10 (1500.5 and 20), so only p1 <> 'Петров' leaves 'Иванов'. A
    // placeholder with no value in the map throws.
    void bindsNamedParameters() {
        const ResultSet rs = connection_.query(
            QStringLiteral("SELECT p1 FROM person WHERE amount > :low AND p1 <> :@name"),
            {{QStringLiteral("low"), 10}, {QStringLiteral("@name"), QStringLiteral("Петров")}});
        QCOMPARE(rs.rows.size(), 1);
        QCOMPARE(rs.rows[0][0].toString(), QStringLiteral("Иванов"));
        QVERIFY_THROWS_EXCEPTION(
            DbError,
            connection_.query(QStringLiteral("SELECT p1 FROM person WHERE id_person = :id")));
    }

    // The schema's two inserts used keys 1 and 2, so this row gets 3. The date, with its seconds,
    // must come back unchanged.
    void insertsAndReadsBackTheKey() {
        const qint64 affected = connection_.execute(
            QStringLiteral("INSERT INTO person (p1, amount, born) VALUES (:p1, :amount, :born)"),
            {{QStringLiteral("p1"), QStringLiteral("Сидорова")},
             {QStringLiteral("amount"), 12.25},
             {QStringLiteral("born"), QDateTime(QDate(1999, 12, 31), QTime(14, 40, 11))}});
        QCOMPARE(affected, 1);
        const qlonglong key = connection_.lastInsertId().toLongLong();
        QCOMPARE(key, 3);
        const ResultSet rs = connection_.query(
            QStringLiteral("SELECT born FROM person WHERE id_person = :id"), {{"id", key}});
        QCOMPARE(rs.rows[0][0].toDateTime(), QDateTime(QDate(1999, 12, 31), QTime(14, 40, 11)));
    }

    // The message must carry the database's own text, which names the missing table.
    void reportsTheDatabaseText() {
        try {
            connection_.query(QStringLiteral("SELECT * FROM no_such_table"));
            QFAIL("no error");
        } catch (const DbError& error) {
            QVERIFY2(error.message().contains(QStringLiteral("no_such_table")),
                     qPrintable(error.message()));
        }
    }

    // What the dialect does not run as SQL Server would is the database's error, in Russian,
    // before anything runs.
    void refusesWhatTheDialectDoesNotKnow() {
        try {
            connection_.query(QStringLiteral("SELECT ISNUMERIC(p1) FROM person"));
            QFAIL("no error");
        } catch (const DbError& error) {
            QCOMPARE(
                error.message(),
                QStringLiteral("Конструкция T-SQL «ISNUMERIC» не поддерживается встроенной базой"));
        }
    }

    // Reads the single cell of COUNT(*), as a QVariant.
    void transactionRollsBackUnlessCommitted() {
        const auto count = [this] {
            return connection_.query(QStringLiteral("SELECT COUNT(*) FROM person")).rows[0][0];
        };
        // The failing SELECT throws before commit is reached, so the Transaction must undo the
        // insert as it leaves scope. The schema's 2 rows remain.
        try {
            Transaction transaction(connection_);
            connection_.execute(QStringLiteral("INSERT INTO person (p1) VALUES ('А')"));
            connection_.query(QStringLiteral("SELECT * FROM no_such_table"));
            transaction.commit();
        } catch (const DbError&) {
        }
        QCOMPARE(count().toInt(), 2);
        {
            // Committed this time, so 'Б' stays and the count becomes 3.
            Transaction transaction(connection_);
            connection_.execute(QStringLiteral("INSERT INTO person (p1) VALUES ('Б')"));
            transaction.commit();
        }
        QCOMPARE(count().toInt(), 3);
    }

    // Positional arguments are taken in order. The named call has doubled spaces, a missing space
    // after the comma, reversed order and an N'' literal, yet it still maps by name. An
    // unregistered procedure throws.
    void execCallsTheRegisteredProcedure() {
        const ResultSet positional = connection_.query(QStringLiteral("EXEC ECHO_ARGS 'один', 2"));
        QCOMPARE(positional.rows[0][0].toString(), QStringLiteral("один"));
        QCOMPARE(positional.rows[0][1].toInt(), 2);
        const ResultSet named =
            connection_.query(QStringLiteral("EXEC  ECHO_ARGS  @second = 5,@first = N'два'"));
        QCOMPARE(named.rows[0][0].toString(), QStringLiteral("два"));
        QCOMPARE(named.rows[0][1].toInt(), 5);
        QVERIFY_THROWS_EXCEPTION(DbError, connection_.query(QStringLiteral("EXEC NO_SUCH_PROC 1")));
    }

    // The way of the statements run per keystroke: columns read as they are asked for, a stop
    // after any row, EXEC and a missing parameter as query() has them.
    void eachRowReadsColumnsOnDemand() {
        const QString sql = QStringLiteral(
            "SELECT p1, amount, born, note FROM person WHERE amount > :low ORDER BY p1");
        QStringList read;
        // Returning true asks for the next row. number(1) formats 1500.5 and 20, and text() of a
        // NULL or an unset date gives "". Only value().isNull() tells the NULL note apart from
        // text.
        connection_.eachRow(sql, {{QStringLiteral("low"), 0}}, [&read](const RowReader& row) {
            read << QString::number(row.columnCount()) << row.text(0)
                 << QString::number(row.number(1))
                 << row.value(2).toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"))
                 << row.text(3) << (row.value(3).isNull() ? "null" : "text");
            return true;
        });
        QCOMPARE(read, QStringList({"4", "Иванов", "1500.5", "2001-03-05 00:00", "", "null", "4",
                                    "Петров", "20", "", "примечание", "text"}));
        int rows = 0;
        // Returning false stops after the first row, so the count is 1 even though two rows match.
        connection_.eachRow(sql, {{QStringLiteral("low"), 0}}, [&rows](const RowReader&) {
            ++rows;
            return false;
        });
        QCOMPARE(rows, 1);
        // With low=1000 only 'Иванов' matches, and index 1 picks amount. With low=1e6 no row
        // matches and the result is a null QVariant. EXEC goes through firstValue as well, and a
        // missing :low throws.
        QCOMPARE(connection_.firstValue(sql, {{QStringLiteral("low"), 1000}}, 1).toDouble(),
                 1500.5);
        QVERIFY(connection_.firstValue(sql, {{QStringLiteral("low"), 1e6}}).isNull());
        QCOMPARE(connection_.firstValue(QStringLiteral("EXEC ECHO_ARGS 'один', 2")).toString(),
                 QStringLiteral("один"));
        QVERIFY_THROWS_EXCEPTION(DbError, connection_.firstValue(sql));
    }

    // Statements are kept by their text: texts built anew for each run, all of one length,
    // each give their own result, through both ways of running a statement.
    void keptStatementsAreTheirOwnText() {
        // The two texts differ only in their last digit and alternate 1, 2, 1, 2. A statement kept
        // by anything short of the whole text would therefore hand back the other name on the
        // second pass.
        for (const int id : {1, 2, 1, 2}) {
            const QString sql =
                QStringLiteral("SELECT p1 FROM person WHERE id_person = %1").arg(id);
            const QString name = id == 1 ? QStringLiteral("Иванов") : QStringLiteral("Петров");
            QCOMPARE(connection_.firstValue(sql).toString(), name);
            QCOMPARE(connection_.query(sql).rows[0][0].toString(), name);
        }
    }

    // A kept statement describes the table as a script has changed it.
    void keptStatementFollowsTheSchema() {
        // The schema gives 5 columns. After ALTER adds paid with a default, the existing row takes
        // that default, and the same text must now report 6 columns with paid at index 5.
        const QString sql = QStringLiteral("SELECT * FROM person WHERE id_person = 1");
        QCOMPARE(connection_.query(sql).columns.size(), 5);
        connection_.runNativeScript(QStringLiteral(
            "ALTER TABLE person ADD COLUMN paid DATETIME DEFAULT '2024-01-02 03:04:05'"));
        int columns = 0;
        QVariant paid;
        connection_.eachRow(sql, {}, [&](const RowReader& row) {
            columns = row.columnCount();
            paid = row.value(5);
            return true;
        });
        QCOMPARE(columns, 6);
        QCOMPARE(paid.toDateTime(), QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
    }

    // SET DATEFORMAT is accepted, and its result has no columns.
    void acceptsTheSessionDateFormat() {
        const ResultSet rs = connection_.query(QStringLiteral("SET DATEFORMAT dmy"));
        QVERIFY(!rs.hasColumns());
    }

    // After close, isOpen is false and any statement throws instead of running.
    void closedConnectionRefusesStatements() {
        connection_.close();
        QVERIFY(!connection_.isOpen());
        QVERIFY_THROWS_EXCEPTION(DbError, connection_.query(QStringLiteral("SELECT 1")));
    }
};

// Options of the connection string, independent of any backend.
class TestConnectionString : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Both rows start from the same OLE DB text. The second row's password contains ';' and '}',
    // and it must stay braced in the ODBC form. The FreeTDS row also gets TDS_Version and
    // ClientCharset, while options with no ODBC counterpart do not appear in either output.
    void parsesAndBuildsOdbc_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("odbc");
        const QString base = QStringLiteral(
            "Provider=SQLOLEDB.1;Password=%1;Persist Security Info=True;User ID=%2;"
            "Initial Catalog=ZUR;Data Source=srv\\sql;Use Procedure for Prepare=1;"
            "Auto Translate=True;Packet Size=4096;Use Encryption for Data=False;"
            "Tag with column collation when possible=False");
        QTest::newRow("plain") << base.arg("pw", "tech") << "ODBC Driver 18 for SQL Server"
                               << "Driver={ODBC Driver 18 for SQL Server};Server=srv\\sql;"
                                  "Database=ZUR;UID=tech;PWD=pw;Encrypt=no;";
        QTest::newRow("braced") << base.arg("{a;b}}}", "tech") << "FreeTDS"
                                << "Driver={FreeTDS};Server=srv\\sql;Database=ZUR;UID=tech;"
                                   "PWD={a;b}}};Encrypt=no;TDS_Version=7.3;ClientCharset=UTF-8;";
    }

    void parsesAndBuildsOdbc() {
        QFETCH(QString, text);
        QFETCH(QString, driver);
        QFETCH(QString, odbc);
        const ConnectionString options(text);
        QVERIFY(!options.isEmbedded());
        QCOMPARE(options.odbcString(driver), odbc);
    }

    // The key and the "sqlite:" prefix are matched regardless of case. A relative path is resolved
    // against the program's folder, and an absolute one is kept as given.
    void embeddedPathIsTakenFromTheProgramFolder() {
        const ConnectionString relative(QStringLiteral("User ID=u;data source=SQLITE:Data/zur.db"));
        QVERIFY(relative.isEmbedded());
        QCOMPARE(relative.embeddedPath(),
                 QDir(QCoreApplication::applicationDirPath()).filePath("Data/zur.db"));
        const ConnectionString absolute(QStringLiteral("Data Source=sqlite:/tmp/x.db"));
        QCOMPARE(absolute.embeddedPath(), QStringLiteral("/tmp/x.db"));
    }

    // Without Create=1 a missing file makes open throw and leaves the connection closed.
    void missingEmbeddedFileIsAnError() {
        Connection connection;
        connection.setConnectionString(QStringLiteral("Data Source=sqlite:/nonexistent/zur.db"));
        QVERIFY_THROWS_EXCEPTION(DbError, connection.open());
        QVERIFY(!connection.isOpen());
    }
};

// Both test objects run in one process, and their statuses are OR-ed so that any failure gives a
// nonzero exit. Each object sits in its own scope, so it is destroyed before the next one runs.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        TestConnectionString strings;
        status |= QTest::qExec(&strings, argc, argv);
    }
    {
        TestConnection connection;
        status |= QTest::qExec(&connection, argc, argv);
    }
    return status;
}

#include "tst_connection.moc"
