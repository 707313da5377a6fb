// The admin tool as a cashier's support person uses it: a demo database, statements, translations,
// and the administrator's commands on a database that a desk has open.

#include "platform/db/connection.h"
#include "platform/text/md5_hex.h"
#include "tests/tools/tool_run.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

using zur::test::Run;

// ZUR_DB_PROGRAM, defined outside this file, holds the path of the tool under test; run_tool
// starts it without display variables.
Run zurDb(const QStringList& arguments) {
    return zur::test::run_tool(QStringLiteral(ZUR_DB_PROGRAM), arguments);
}

// A desk's connection to `path`.
std::unique_ptr<zur::db::Connection> deskOn(const QString& path) {
    // The returned connection stays open as long as the caller holds the pointer, which is how
    // tests keep a desk on the file while the tool runs.
    auto desk = std::make_unique<zur::db::Connection>();
    desk->setConnectionString(QStringLiteral("Data Source=sqlite:") + path);
    desk->open();
    return desk;
}

}  // namespace

// All slots share database_, which initTestCase creates once. The slots run in declaration order,
// so later ones see the changes earlier ones made, such as kassir locked and then unlocked and the
// added cash desks.
class TestZurDb : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString database_;

  private Q_SLOTS:
    void initTestCase() {
        database_ = dir_.filePath(QStringLiteral("demo.db"));
        // A failed comparison in initTestCase stops the whole class before any slot uses the file.
        QCOMPARE(zurDb({QStringLiteral("create-demo"), database_}).exitCode, 0);
    }

    // database_ already exists, so a second create-demo must exit with 1 and explain why on
    // standard error.
    void refusesToOverwrite() {
        const Run run = zurDb({QStringLiteral("create-demo"), database_});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(!run.err.isEmpty());
    }

    void createDemoOptions_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // Each row names its own file after the data tag, and only exit code 0 may leave a file
        // behind.
        QTest::newRow("every share")
            << QStringList{"--students", "20",  "--payments",     "100", "--transferred", "0",
                           "--refunded", "2.5", "--other-payers", "100", "--privileged",  "50"}
            << 0 << "";
        // Percent options accept 0 to 100, fractions such as 2.5 included; 150, -1 and text are
        // all refused with exit 2 and the same message shape.
        QTest::newRow("above 100 %") << QStringList{"--refunded", "150"} << 2
                                     << "--refunded: нужен процент от 0 до 100, а не 150";
        QTest::newRow("negative") << QStringList{"--privileged", "-1"} << 2
                                  << "--privileged: нужен процент от 0 до 100, а не -1";
        QTest::newRow("not a number") << QStringList{"--transferred", "two"} << 2
                                      << "--transferred: нужен процент от 0 до 100, а не two";
        // --students must be a positive integer, so 0 is refused even though 0 is a valid percent
        // for the other options.
        QTest::newRow("no students") << QStringList{"--students", "0"} << 2
                                     << "--students: нужно целое число больше нуля, а не 0";
        // An option given as the last argument has no value to take.
        QTest::newRow("no value") << QStringList{"--other-payers"} << 2
                                  << "После --other-payers нет значения";
    }

    void createDemoOptions() {
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // The data tag names the file, e.g. "no students.db", so rows never collide and each row's
        // existence check sees only its own file.
        const QString path = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".db");
        const Run run = zurDb(QStringList{QStringLiteral("create-demo"), path} + options);
        QCOMPARE(run.exitCode, exitCode);
        // A refused command line must not create the file.
        QCOMPARE(QFileInfo::exists(path), exitCode == 0);
        if (exitCode == 2) {
            // A bad command line ends with the line pointing to --help.
            QCOMPARE(run.err, message + QStringLiteral("\nСправка: zur-db --help\n"));
        } else {
            QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        }
    }

    void printsAResultSet() {
        // The statement is T-SQL (TOP, an N'' literal, CONVERT with style 104) that the tool runs
        // on the SQLite file. The output is a tab-separated header and then one line per row, with
        // NULL printed literally.
        const Run run = zurDb({QStringLiteral("exec"), database_,
                               QStringLiteral("SELECT TOP 1 N'Касса' AS name, NULL AS empty, "
                                              "1.5 AS amount, CONVERT(NVARCHAR(10), "
                                              "'05.03.2024', 104) AS day")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out,
                 QStringLiteral("name\tempty\tamount\tday\nКасса\tNULL\t1.5\t05.03.2024\n"));
        QCOMPARE(run.err, QString());
    }

    void helpAndBadCommandLines_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");  // the first line on standard error
        // For exit 0, verify_answer checks the usage on standard output. For exit 2 with arguments
        // it also checks the pointer to --help after the message. An empty command line expects
        // the usage heading on standard error and no pointer.
        QTest::newRow("help") << QStringList{"--help"} << 0 << "";
        QTest::newRow("short help") << QStringList{"-h"} << 0 << "";
        QTest::newRow("nothing") << QStringList{} << 2 << "Использование:";
        QTest::newRow("unknown command")
            << QStringList{"drop", "x.db"} << 2 << "Неизвестная команда: drop";
        QTest::newRow("too few") << QStringList{"exec", "x.db"} << 2
                                 << "Команде exec нужны параметры: <файл> \"<T-SQL>\"";
        QTest::newRow("too many") << QStringList{"check", "x.db", "y.db"} << 2
                                  << "Команде check нужны параметры: <файл>";
        QTest::newRow("student no number") << QStringList{"barcode", "x.db", "пятый"} << 2
                                           << "<id_student> — не целое число: пятый";
        QTest::newRow("credentials without a password")
            << QStringList{"write-credentials", "ZUR", "--user",     "u",
                           "--server",          "s",   "--database", "d"}
            << 2 << "Не указан параметр --password";
        QTest::newRow("opening balance not an amount")
            << QStringList{"opening-balance", "x.db", "1", "01.01.2030", "сто"} << 2
            << "Сумма — не число вида 1500,00: сто";
        QTest::newRow("opening balance on no day")
            << QStringList{"opening-balance", "x.db", "1", "30.02.2030", "100"} << 2
            << "Дата не в виде дд.мм.гггг или такой даты нет: 30.02.2030";
        // A missing file exits with 1, a runtime failure rather than a bad command line, so only
        // the first error line is compared.
        QTest::newRow("missing database")
            << QStringList{"check", "/нет/такой.db"} << 1 << "Файл базы данных не найден.";
    }

    void helpAndBadCommandLines() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // The usage prefix checks both that the help text starts with the usage heading and that
        // create-demo is the first command listed.
        zur::test::verify_answer(zurDb(arguments), arguments, exitCode, message,
                                 QStringLiteral("zur-db"),
                                 QStringLiteral("Использование:\n  zur-db create-demo"));
    }

    void printsDateTimesOfDateColumns() {
        const Run run =
            zurDb({QStringLiteral("exec"), database_,
                   QStringLiteral("SELECT TOP 1 p103 FROM Payment ORDER BY id_payment")});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0), QStringLiteral("p103"));
        // Date columns print as yyyy-mm-dd hh:mm:ss, with no T and no fraction of a second.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                     .match(lines.value(1))
                     .hasMatch(),
                 qPrintable(run.out));
    }

    // visible = visible changes no value, yet the tool reports the one matched row, so a row with
    // id_v_opl 5 must exist in the demo.
    void printsTheRowsAffected() {
        const Run run =
            zurDb({QStringLiteral("exec"), database_,
                   QStringLiteral("UPDATE v_opl SET visible = visible WHERE id_v_opl = 5")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("1\n"));
    }

    void answersTheLoginProcedure_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        // Logins and passwords of demo users; each password reaches GET_USER as its md5_hex.
        QTest::newRow("kassir") << "kassir"
                                << "kassir1";
        QTest::newRow("starshiy") << "starshiy"
                                  << "starshiy1";
    }

    void answersTheLoginProcedure() {
        QFETCH(QString, login);
        QFETCH(QString, password);
        // %1 appears twice, as the login and again as a later argument; the other arguments are
        // fixed.
        const QString statement =
            QStringLiteral(
                "EXEC GET_USER '%1','%2',NULL, 'ZUR 10', '127.0.0.1', 'PC', '%1','0','4'")
                .arg(login, zur::text::md5_hex(password));
        const Run run = zurDb({QStringLiteral("exec"), database_, statement});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        // Expects a header line and exactly one result row of six tab-separated columns.
        QCOMPARE(lines.size(), 2);
        const QStringList row = lines[1].split(u'\t');
        QCOMPARE(row.size(), 6);
        QVERIFY2(row[2].toInt() > 0, qPrintable(run.out));  // the user's id
        QVERIFY2(row[4].isEmpty(), qPrintable(run.out));    // no message: the login is admitted
    }

    void failsWithTheDatabaseText() {
        const Run run =
            zurDb({QStringLiteral("exec"), database_, QStringLiteral("SELECT * FROM nowhere")});
        // A database error exits with 1 and passes on the database's own text, which names the
        // missing table.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("nowhere")), qPrintable(run.err));
    }

    void unlocksAUserWhileADeskIsOpen() {
        // The desk connection stays open through the whole slot, so the tool must change the row
        // while another connection holds the file.
        const auto desk = deskOn(database_);
        desk->execute(QStringLiteral(
            "UPDATE ZUR_User SET locked = 1, failed_logins = 5 WHERE ZUR_login = 'kassir'"));
        // The tool is given KASSIR while the row holds kassir, so the lookup ignores case, and the
        // reply echoes the name as typed.
        const Run run = zurDb({QStringLiteral("unlock-user"), database_, QStringLiteral("KASSIR")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("Пользователь KASSIR разблокирован\n"));
        // Read through the desk's connection, so the change must be visible to a session that was
        // already open.
        const zur::db::ResultSet user = desk->query(QStringLiteral(
            "SELECT locked, failed_logins FROM ZUR_User WHERE ZUR_login = 'kassir'"));
        QCOMPARE(user.rows[0][0].toInt(), 0);
        QCOMPARE(user.rows[0][1].toInt(), 0);

        // An unknown user exits with 1 and a one-line message.
        const Run unknown =
            zurDb({QStringLiteral("unlock-user"), database_, QStringLiteral("nobody")});
        QCOMPARE(unknown.exitCode, 1);
        QCOMPARE(unknown.err, QStringLiteral("Нет пользователя nobody\n"));
    }

    void backsUpWhileADeskWrites() {
        const auto desk = deskOn(database_);
        // The first insert is committed at once, and the second sits in an open transaction while
        // backup runs; the count below requires that only one of the two names is in the copy.
        desk->execute(QStringLiteral("INSERT INTO Kassa (name) VALUES ('Сохранённая касса')"));
        desk->beginTransaction();
        desk->execute(QStringLiteral("INSERT INTO Kassa (name) VALUES ('Незаписанная касса')"));
        const QString copy = dir_.filePath(QStringLiteral("copy.db"));
        const Run run = zurDb({QStringLiteral("backup"), database_, copy});
        // The commit comes only after the tool has exited, so backup ran while the transaction was
        // still open.
        desk->commit();
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("Копия записана: ") + copy + u'\n');
        // The copy is the database as committed when it was taken, and a sound one.
        const auto restored = deskOn(copy);
        QCOMPARE(
            restored
                ->query(QStringLiteral("SELECT name FROM Kassa WHERE name IN ('Сохранённая касса', "
                                       "'Незаписанная касса')"))
                .rows.size(),
            1);
        QCOMPARE(zurDb({QStringLiteral("check"), copy}).out, QStringLiteral("ok\n"));

        // A second backup to the same path exits with 1 instead of overwriting the copy.
        const Run again = zurDb({QStringLiteral("backup"), database_, copy});
        QCOMPARE(again.exitCode, 1);
        QVERIFY2(again.err.contains(QStringLiteral("уже есть")), qPrintable(again.err));
    }

    // `check` looks and changes nothing: a missing file stays missing, an empty one stays empty.
    // A backup into a folder that does not exist says so in Russian.
    void checkAndBackupChangeNothingThatIsNotTheirs() {
        // Checking a missing path must not create it, as opening a SQLite file normally would.
        const QString missing = dir_.filePath(QStringLiteral("missing.db"));
        const Run none = zurDb({QStringLiteral("check"), missing});
        QCOMPARE(none.exitCode, 1);
        QCOMPARE(none.err, QStringLiteral("Файл базы данных не найден.\n") + missing + u'\n');
        QVERIFY(!QFileInfo::exists(missing));

        // A zero-byte file is reported on standard output with exit 1, and the file keeps its size
        // of 0.
        const QString empty = dir_.filePath(QStringLiteral("empty.db"));
        QFile file(empty);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const Run blank = zurDb({QStringLiteral("check"), empty});
        QCOMPARE(blank.exitCode, 1);
        QCOMPARE(blank.out, QStringLiteral("Файл пуст: в нём нет базы данных.\n"));
        QCOMPARE(QFileInfo(empty).size(), 0);

        // The parent folder does not exist, and the message names the folder rather than the file.
        const QString away = dir_.filePath(QStringLiteral("нет/copy.db"));
        const Run backup = zurDb({QStringLiteral("backup"), database_, away});
        QCOMPARE(backup.exitCode, 1);
        QVERIFY2(backup.err.startsWith(QStringLiteral("Папки %1 нет: копия не записана.")
                                           .arg(dir_.filePath(QStringLiteral("нет")))),
                 qPrintable(backup.err));
    }

    void checksIntegrityAndTheDesksTablesViewsAndProcedures() {
        // The check runs with a desk connection open, so it must work beside one.
        const auto desk = deskOn(database_);
        const Run sound = zurDb({QStringLiteral("check"), database_});
        QCOMPARE(sound.exitCode, 0);
        QCOMPARE(sound.out, QStringLiteral("ok\n"));

        const QString stripped = dir_.filePath(QStringLiteral("stripped.db"));
        QVERIFY(QFile::copy(database_, stripped));
        // The temporary connection drops a view and a table in the copy only; the report lists
        // missing tables before missing views, in the opposite order to the drops.
        deskOn(stripped)->runNativeScript(
            QStringLiteral("DROP VIEW Lookup_S_FIO_Abit; DROP TABLE ZUR_Login_Log;"));
        const Run missing = zurDb({QStringLiteral("check"), stripped});
        QCOMPARE(missing.exitCode, 1);
        QCOMPARE(missing.out, QStringLiteral("Нет таблицы ZUR_Login_Log\nНет представления "
                                             "Lookup_S_FIO_Abit\n"));

        const QString garbage = dir_.filePath(QStringLiteral("garbage.db"));
        QFile file(garbage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 8192 bytes of 'z' are no SQLite header, so check reports damage rather than an empty
        // file.
        file.write(QByteArray(8192, 'z'));
        file.close();
        const Run damaged = zurDb({QStringLiteral("check"), garbage});
        QCOMPARE(damaged.exitCode, 1);
        QVERIFY2(damaged.out.startsWith(QStringLiteral("База данных повреждена.")),
                 qPrintable(damaged.out));
    }

    void translates() {
        // translate needs no database: it rewrites TOP n as LIMIT n and drops the [ZUR].dbo.
        // prefix, while TOP with PERCENT is refused with exit 1.
        const Run ok = zurDb({QStringLiteral("translate"),
                              QStringLiteral("SELECT TOP 1 id_kassa FROM [ZUR].dbo.ZUR_USER")});
        QCOMPARE(ok.exitCode, 0);
        QCOMPARE(ok.out.trimmed(), QStringLiteral("SELECT id_kassa FROM ZUR_USER LIMIT 1"));
        const Run refused =
            zurDb({QStringLiteral("translate"), QStringLiteral("SELECT TOP 5 PERCENT * FROM a")});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY(!refused.err.isEmpty());
    }

    void printsAStudentsBarcode() {
        // The barcode is six dash-separated pieces. Only the group (the fifth) and the student id
        // (the last) are checked, the group against the latest movement row read through exec.
        const Run run = zurDb({QStringLiteral("barcode"), database_, QStringLiteral("50")});
        QCOMPARE(run.exitCode, 0);
        // Faculty, year, speciality, course and group of the student's latest movement row.
        const QString group = zurDb({QStringLiteral("exec"), database_,
                                     QStringLiteral("SELECT TOP 1 id_group FROM movement_t WHERE "
                                                    "id_student = 50 ORDER BY come_date DESC")})
                                  .out.split(u'\n')
                                  .value(1);
        const QStringList pieces = run.out.trimmed().split(u'-');
        QCOMPARE(pieces.size(), 6);
        QCOMPARE(pieces[4], group);
        QCOMPARE(pieces[5], QStringLiteral("50"));

        // A student id with no movement row exits with 1 and a message naming the id.
        const Run none = zurDb({QStringLiteral("barcode"), database_, QStringLiteral("999999")});
        QCOMPARE(none.exitCode, 1);
        QCOMPARE(none.err.trimmed(),
                 QStringLiteral("У студента 999999 нет группы и курса для штрих-кода"));
    }
};

// QTEST_GUILESS_MAIN creates no GUI application, since this test only starts processes and opens
// database connections.
QTEST_GUILESS_MAIN(TestZurDb)
#include "tst_zur_db.moc"
