// The login window against a scripted GET_USER on an embedded database file.

#include "embedded/credentials_file.h"
#include "platform/db/connection.h"
#include "platform/db/procedures.h"
#include "platform/text/md5_hex.h"
#include "platform/ui/shadow_label.h"
#include "session/first_connect_info.h"
#include "session/get_user.h"
#include "session/login_window.h"
#include "tests/support/open_windows.h"
#include "tests/support/scripted_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cmath>

using namespace zur;
using namespace zur::session;

namespace {

// What the scripted procedure answers, and the arguments of its last call.
struct ScriptedGetUser {
    // Read in the column order u, p, id, state, msg, version. id 7 becomes the current user id, p
    // comes back shifted (the credentials test expects "`tt" to give "auu"), and the tests
    // overwrite state, msg and version through row[3], row[4] and row[5].
    QVector<QVariant> row{QStringLiteral("sdbg"), QStringLiteral("`tt"), 7, 50, QString(), 8};
    QVector<QVariant> lastArguments;
    int calls = 0;
};
// A global, so the capture-less procedure can reach it; init() resets it before every test.
ScriptedGetUser procedure;

void registerScriptedGetUser() {
    // Tests that register a throwing GET_USER call this again afterwards to put the scripted one
    // back.
    db::registerProcedure(QStringLiteral("GET_USER"),
                          [](db::ProcedureContext&, const db::ProcedureArgs& args) {
                              ++procedure.calls;
                              procedure.lastArguments.clear();
                              // Arguments are kept by position; the tests read position 2 (the new
                              // password) and position 8.
                              for (int i = 0; i < args.size(); ++i) {
                                  procedure.lastArguments.append(args.get(i, {}));
                              }
                              db::ResultSet result;
                              for (const char* name : {"u", "p", "id", "state", "msg", "version"}) {
                                  result.columns.append({QString::fromLatin1(name), {}});
                              }
                              // Always exactly one row, whatever the arguments.
                              result.rows.append(procedure.row);
                              return result;
                          });
}

}  // namespace

// Drives the login window through its click handlers. The hooks record what would otherwise change
// the whole program (user id, login, waits, termination), so each test reads the results from the
// fields below.
class TestLogin : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    db::Connection connection_;
    QString credentials_;
    // Sums the waits asked for instead of sleeping, so the 5-second pause before termination costs
    // no time.
    int waitedMs_ = 0;
    bool terminated_ = false;
    int sessionLoads_ = 0;
    // Makes the session-load hook throw, to test a failure after a successful GET_USER.
    bool failSessionLoad_ = false;
    int userId_ = 0;
    QString login_;

    // Every window starts with the same login and password typed in, and with hooks pointing at
    // this object's fields.
    std::unique_ptr<TForm8> makeWindow() {
        LoginHooks hooks;
        hooks.setProgramCaption = [](const QString&) {};
        hooks.setCurrentUserId = [this](int id) { userId_ = id; };
        hooks.setCurrentLogin = [this](const QString& login) { login_ = login; };
        hooks.loadSessionContext = [this] {
            ++sessionLoads_;
            if (failSessionLoad_) {
                // The message names Def_Uslug; failuresKeepTheWindowOpen looks for that name in
                // the dialog shown.
                throw db::DbError(QStringLiteral("Invalid object name 'Def_Uslug'."));
            }
        };
        hooks.waitMilliseconds = [this](int ms) { waitedMs_ += ms; };
        hooks.terminateProgram = [this] { terminated_ = true; };
        hooks.credentialsPath = [this] { return credentials_; };
        auto window = std::make_unique<TForm8>(connection_, hooks);
        window->Login_Edit->setText(QStringLiteral("kassir"));
        window->Password_Edit->setText(QStringLiteral("kassir1"));
        return window;
    }

    // Truncates, so a shorter content leaves no bytes from an earlier write.
    void writeCredentials(const QByteArray& bytes) {
        QFile file(credentials_);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

  private Q_SLOTS:
    void initTestCase() {
        registerScriptedGetUser();
        // The file's server field holds 20 characters: the database lies beside the test program.
        const QString database = QStringLiteral("tst_login.db");
        // A database left by an earlier run is removed, so Create=1 starts from an empty file.
        QFile::remove(QDir(QCoreApplication::applicationDirPath()).filePath(database));
        db::Connection creator;
        creator.setConnectionString(QStringLiteral("Data Source=sqlite:%1;Create=1").arg(database));
        creator.open();
        // The credentials file is named ZUR inside the temporary directory; the hooks hand its
        // path to every window.
        credentials_ = dir_.filePath(QStringLiteral("ZUR"));
        writeCredentials(embedded::credentialsFile(
            {QStringLiteral("tech"), QStringLiteral("secret"), QStringLiteral("sqlite:") + database,
             QStringLiteral("ZUR")}));
    }

    // GET_USER answers, counters and the connection are reset, so each test sees an open
    // connection only from its own login.
    void init() {
        procedure = ScriptedGetUser{};
        waitedMs_ = 0;
        terminated_ = false;
        sessionLoads_ = 0;
        failSessionLoad_ = false;
        connection_.close();
    }

    void cleanup() { test::verifyNoWindowLeft(); }

    void statementCarriesTheNineArguments_data() {
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("third");
        QTest::addColumn<QString>("ninth");
        // "NULL" stands for no new password, giving a bare NULL third argument and '4' as the
        // ninth; a new password gives its quoted MD5 and '34'.
        QTest::newRow("no change") << "NULL"
                                   << "NULL"
                                   << "'4'";
        QTest::newRow("new password") << "abc_12"
                                      << "'" + text::md5_hex(u"abc_12") + "'"
                                      << "'34'";
    }

    void statementCarriesTheNineArguments() {
        QFETCH(QString, newPassword);
        QFETCH(QString, third);
        QFETCH(QString, ninth);
        const QString statement =
            get_user_statement({QStringLiteral("o'neil"), QStringLiteral("pw"), newPassword,
                                QStringLiteral("10.0.0.5"), QStringLiteral("KASSA-1")});
        // Both occurrences of the login double its apostrophe, the password is sent as its MD5,
        // and 'ZUR 10' and '0' are fixed in the statement.
        QCOMPARE(statement,
                 QStringLiteral("EXEC GET_USER 'o''neil','%1',%2, 'ZUR 10', '10.0.0.5', 'KASSA-1', "
                                "'o''neil','0',%3")
                     .arg(text::md5_hex(u"pw"), third, ninth));
    }

    void logsInWithTheWorkingCredentials() {
        auto window = makeWindow();
        // The login button's handler, called directly without a click.
        window->SpeedButton2Click();
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QVERIFY(connection_.isOpen());
        QCOMPARE(sessionLoads_, 1);
        QCOMPARE(userId_, 7);
        QCOMPARE(login_, QStringLiteral("kassir"));
        // The user comes from the credentials file, and the password is the p column of the
        // GET_USER row after the shift is undone.
        QVERIFY(connection_.connectionString().contains(QStringLiteral("User ID=tech;")));
        QVERIFY(connection_.connectionString().contains(QStringLiteral("Password=auu;")));
        QCOMPARE(procedure.lastArguments.value(0).toString(), QStringLiteral("kassir"));
        QCOMPARE(procedure.lastArguments.value(1).toString(), text::md5_hex(u"kassir1"));
        // No new password typed: the third argument reaches the procedure as null and the ninth as
        // "4".
        QVERIFY(procedure.lastArguments.value(2).isNull());
        QCOMPARE(procedure.lastArguments.value(8).toString(), QStringLiteral("4"));
    }

    void minimalVersion_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("ends");
        // A version of 8 in the row is let through and 9 ends the program, matching the V.8 of the
        // version line.
        QTest::newRow("8 admitted") << 8 << false;
        QTest::newRow("9 ends the program") << 9 << true;
    }

    void minimalVersion() {
        QFETCH(int, version);
        QFETCH(bool, ends);
        procedure.row[5] = version;
        auto window = makeWindow();
        window->SpeedButton2Click();
        QCOMPARE(terminated_, ends);
        // The window waits 5000 ms through the hook before it ends the program, and not at all
        // otherwise.
        QCOMPARE(waitedMs_, ends ? 5000 : 0);
        QCOMPARE(window->Label1->text() == QStringLiteral("Скачайте новую версию с портала ZUR !"),
                 ends);
        QCOMPARE(window->result() == QDialog::Accepted, !ends);
    }

    void passwordState_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("firstAsks");
        QTest::addColumn<bool>("secondAsks");
        // With state 19 the window asks once and can be closed; with 20 it never asks; with -1 it
        // asks again even after a new password is given.
        QTest::newRow("19 asks once") << 19 << true << false;
        QTest::newRow("20 never asks") << 20 << false << false;
        QTest::newRow("-1 always asks") << -1 << true << true;
    }

    void passwordState() {
        QFETCH(int, state);
        QFETCH(bool, firstAsks);
        QFETCH(bool, secondAsks);
        procedure.row[3] = state;
        auto window = makeWindow();
        const QString mustChange = QStringLiteral(
            "Вы должны поменять пароль\rЭто делается для безопастности и сохранения данных от "
            "злоумышлеников");
        window->SpeedButton2Click();
        QCOMPARE(window->RzLabel1->text() == mustChange, firstAsks);
        QCOMPARE(window->change_panel_open(), firstAsks);
        // While a change is asked for, the connection stays closed.
        QCOMPARE(connection_.isOpen(), !firstAsks);
        if (!firstAsks) {
            return;
        }
        // The close button of the change panel is disabled only when the change cannot be skipped.
        QCOMPARE(window->SpeedButton3->isEnabled(), !secondAsks);
        if (window->SpeedButton3->isEnabled()) {
            window->SpeedButton3Click();  // the cashier closes the panel and keeps the password
        }
        // Cleared so the second check sees only the text left by the second press.
        window->RzLabel1->clear();
        window->Edit1->setText(QStringLiteral("abc_12"));
        window->Edit2->setText(QStringLiteral("abc_12"));
        window->SpeedButton2Click();
        QCOMPARE(window->RzLabel1->text() == mustChange, secondAsks);
        QCOMPARE(window->result() == QDialog::Accepted, !secondAsks);
    }

    void newPasswordChecks_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message");
        QTest::newRow("mismatch")
            << "abcdef"
            << "abcdeg"
            << "Новый пароль подтвержден не верно!!!\rПодтвердите пароль заново.";
        QTest::newRow("five characters")
            << "abcde"
            << "abcde"
            << "Пароль должен состоять не менее чем из 6 символов!!!\rВведите новый пароль заново.";
        QTest::newRow("six characters") << "abc_12"
                                        << "abc_12"
                                        << "";
    }

    // The new password is checked before GET_USER: a failed check calls no procedure and empties
    // both edits; a good one is sent as its MD5 with "34" as the ninth argument.
    void newPasswordChecks() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, message);
        auto window = makeWindow();
        // SpeedButton3 toggles the change panel: here it opens it, in passwordState it closes it.
        window->SpeedButton3Click();
        window->Edit1->setText(first);
        window->Edit2->setText(second);
        window->SpeedButton2Click();
        QCOMPARE(window->RzLabel1->text(), message);
        if (!message.isEmpty()) {
            QCOMPARE(procedure.calls, 0);
            QVERIFY(window->Edit1->text().isEmpty() && window->Edit2->text().isEmpty());
            return;
        }
        QCOMPARE(procedure.lastArguments.value(2).toString(), text::md5_hex(first));
        QCOMPARE(procedure.lastArguments.value(8).toString(), QStringLiteral("34"));
        QCOMPARE(window->result(), int(QDialog::Accepted));
    }

    void newPasswordAcceptsOnlyLettersDigitsAndUnderscore() {
        auto window = makeWindow();
        window->SpeedButton3Click();
        window->Edit1->setFocus();
        // The hyphen and the blank are dropped, and so is the Cyrillic ё sent after them: "ab-c
        // d_1" leaves "abcd_1".
        QTest::keyClicks(window->Edit1, QStringLiteral("ab-c d_1"));
        QTest::sendKeyEvent(QTest::Click, window->Edit1, Qt::Key_unknown, QStringLiteral("ё"),
                            Qt::NoModifier);
        QCOMPARE(window->Edit1->text(), QStringLiteral("abcd_1"));
    }

    void messageLineShowsBothSentencesReadably() {
        auto window = makeWindow();
        window->SpeedButton3Click();
        window->Edit1->setText(QStringLiteral("abcdef"));
        // Edit2 is left empty, so the press gives the mismatch message, which holds a carriage
        // return.
        window->SpeedButton2Click();
        const QString shown = window->RzLabel1->text();
        QVERIFY(shown.contains(u'\r'));
        // Drawn as two lines: as the same text with a line feed, not as with a blank.
        const QImage asShown = window->RzLabel1->grab().toImage();
        // A line feed must draw the same picture as the carriage return, and a blank a different
        // one: the \r has to break the line.
        window->RzLabel1->setText(QString(shown).replace(u'\r', u'\n'));
        QCOMPARE(window->RzLabel1->grab().toImage(), asShown);
        window->RzLabel1->setText(QString(shown).replace(u'\r', u' '));
        QVERIFY(window->RzLabel1->grab().toImage() != asShown);
        // The letters stand out from the picture behind them (contrast of at least 4.5 : 1).
        const auto luminance = [](const QColor& colour) {
            const auto linear = [](double c) {
                return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
                   0.0722 * linear(colour.blueF());
        };
        const QImage picture = window->Image1->pixmap().toImage();
        const double letters = luminance(window->RzLabel1->palette().color(QPalette::WindowText));
        // The background is read from the picture at the centre of the label's rectangle.
        const double behind = luminance(picture.pixelColor(window->RzLabel1->geometry().center()));
        QVERIFY((std::max(letters, behind) + 0.05) / (std::min(letters, behind) + 0.05) >= 4.5);
    }

    void versionLineShowsTheBuildStampAsDayMonthYearHoursMinutes() {
        auto window = makeWindow();
        // "V.8", three blanks, then the build stamp as dd.MM.yyyy hh:mm between brackets with a
        // blank inside each.
        const QRegularExpression line(
            QStringLiteral("^V\\.8   \\[ \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d \\]$"));
        QVERIFY2(line.match(window->Label1->text()).hasMatch(), qPrintable(window->Label1->text()));
    }

    void enterInEveryEditLogsIn() {
        auto window = makeWindow();
        // A message in the row makes every attempt fail, so the window stays open and each Enter
        // counts as one more attempt.
        procedure.row[4] = QStringLiteral("Пользователь заблокирован");
        window->SpeedButton3Click();
        int presses = 0;
        for (QLineEdit* edit :
             {window->Login_Edit, window->Password_Edit, window->Edit1, window->Edit2}) {
            // Refilled before every press so the new-password checks pass and each Enter reaches
            // GET_USER, four calls in all.
            window->Edit1->setText(QStringLiteral("abc_12"));
            window->Edit2->setText(QStringLiteral("abc_12"));
            QTest::keyClick(edit, Qt::Key_Return);
            QCOMPARE(int(window->attempt_count()), ++presses);
        }
        QCOMPARE(window->Login_Edit->text(), QStringLiteral("kassir"));
        QCOMPARE(window->RzLabel1->text(), QStringLiteral("Пользователь заблокирован"));
        QCOMPARE(procedure.calls, 4);
    }

    void failuresKeepTheWindowOpen() {
        test::ScriptedDialogs dialogs;
        // Two answers for the two dialogs the failures raise; cleanup's check for leftover windows
        // would catch a third that is never closed.
        dialogs.answer(ui::Button::Ok).answer(ui::Button::Ok);
        auto window = makeWindow();

        db::registerProcedure(QStringLiteral("GET_USER"),
                              [](db::ProcedureContext&, const db::ProcedureArgs&) -> db::ResultSet {
                                  throw db::DbError(QStringLiteral("Login failed for user"));
                              });
        window->SpeedButton2Click();
        QCOMPARE(window->RzLabel1->text(), QStringLiteral("Неверно ввели логин или пароль."));
        QVERIFY(!connection_.isOpen());
        // The scripted GET_USER is back, so the second attempt reaches the session load, which is
        // then made to fail.
        registerScriptedGetUser();

        failSessionLoad_ = true;
        window->SpeedButton2Click();
        QCOMPARE(window->RzLabel1->text(), QString());
        QVERIFY(!connection_.isOpen());
        QCOMPARE(window->result(), int(QDialog::Rejected));
        QCOMPARE(dialogs.calls().size(), 2);
        QVERIFY(dialogs.calls()[1].text.contains(QStringLiteral("Def_Uslug")));
    }

    void databaseFaultsAreNoWrongPassword_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("busy after the wait")
            << int(db::Fault::Busy)
            << "База данных занята другой кассой и не освободилась за время ожидания. Повторите "
               "действие.";
        QTest::newRow("not a desk database")
            << int(db::Fault::NotDeskDatabase)
            << "Это не база данных кассы: в ней нет нужных таблиц.";
        QTest::newRow("damaged") << int(db::Fault::Damaged)
                                 << "База данных повреждена. Обратитесь к администратору "
                                    "(проверка: zur-db check).";
    }

    // Each database fault shows its own sentence in the message line instead of the wrong-password
    // one, and the dialog adds the engine's text on a second line.
    void databaseFaultsAreNoWrongPassword() {
        QFETCH(int, fault);
        QFETCH(QString, sentence);
        test::ScriptedDialogs dialogs;
        dialogs.answer(ui::Button::Ok);
        auto window = makeWindow();
        db::registerProcedure(
            QStringLiteral("GET_USER"),
            [fault](db::ProcedureContext&, const db::ProcedureArgs&) -> db::ResultSet {
                throw db::DbError(db::Fault(fault), QStringLiteral("engine text"));
            });
        window->SpeedButton2Click();
        // Restored before the checks: a failing QCOMPARE returns at once and would otherwise leave
        // the throwing GET_USER for the tests after this one.
        registerScriptedGetUser();
        QCOMPARE(window->RzLabel1->text(), sentence);
        QCOMPARE(dialogs.calls().at(0).text, sentence + QStringLiteral("\nengine text"));
        QVERIFY(!connection_.isOpen());
    }

    void missingDatabaseFileIsSaid() {
        const QString saved = credentials_;
        credentials_ = dir_.filePath(QStringLiteral("to_missing"));
        writeCredentials(
            embedded::credentialsFile({QStringLiteral("tech"), QStringLiteral("secret"),
                                       QStringLiteral("sqlite:gone.db"), QStringLiteral("ZUR")}));
        test::ScriptedDialogs dialogs;
        auto window = makeWindow();
        window->SpeedButton2Click();
        // Put back before the checks, so a failure cannot leave later tests reading the
        // missing-database file.
        credentials_ = saved;
        QCOMPARE(procedure.calls, 0);
        const QStringList lines = window->RzLabel1->text().split(u'\n');
        // Two lines: the sentence, then a line ending with the file name from the credentials.
        QCOMPARE(lines.value(0), QStringLiteral("Файл базы данных не найден."));
        QVERIFY2(lines.value(1).endsWith(QStringLiteral("gone.db")), qPrintable(lines.value(1)));
        QVERIFY(dialogs.calls().isEmpty());
    }

    void credentialsFileProblemsAreShown_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        // A missing file and an 83-byte one: both end the login with one message, a rejected
        // window and no GET_USER call.
        QTest::newRow("short") << QByteArray(83, 'a') << true;
    }

    void credentialsFileProblemsAreShown() {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        const QString saved = credentials_;
        credentials_ = dir_.filePath(QStringLiteral("other"));
        // Removes the file an earlier row wrote, so the "missing" row really finds none.
        QFile::remove(credentials_);
        if (exists) {
            writeCredentials(content);
        }
        test::ScriptedDialogs dialogs;
        dialogs.answer(ui::Button::Ok);
        auto window = makeWindow();
        window->SpeedButton2Click();
        credentials_ = saved;
        QCOMPARE(procedure.calls, 0);
        QCOMPARE(window->result(), int(QDialog::Rejected));
        QCOMPARE(dialogs.calls(test::ScriptedDialogs::Kind::Message).size(), 1);
    }

    // The leave button closes the window as Rejected.
    void leaveEndsWithCancel() {
        auto window = makeWindow();
        window->SpeedButton1Click();
        QCOMPARE(window->result(), int(QDialog::Rejected));
    }
};

// The credentials file and its text shift.
class TestCredentials : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The byte at offset 40 is the length of the user field, which holds 20 characters: 0 gives an
    // empty user, 5 gives "abcde", and 25 is cut to the whole field.
    void lengthBytesLimitTheTexts_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("user");
        QTest::newRow("0 gives an empty text") << 0 << "";
        QTest::newRow("5") << 5 << "abcde";
        QTest::newRow("25 gives the whole field") << 25 << "abcdefghijklmnopqrst";
    }

    void lengthBytesLimitTheTexts() {
        QFETCH(int, length);
        QFETCH(QString, user);
        QByteArray bytes = embedded::credentialsFile(
            {QStringLiteral("abcdefghijklmnopqrst"), QStringLiteral("пароль"),
             QStringLiteral("SERVER\\SQL"), QStringLiteral("ZUR")});
        // Only the length byte changes; the password, database and server must still decode, so
        // this byte reaches no other field.
        bytes[40] = char(length);
        const TFirstConnectInfo info = decode_first_connect_info(bytes);
        QCOMPARE(info.user, user);
        QCOMPARE(info.password, QStringLiteral("пароль"));
        QCOMPARE(info.database, QStringLiteral("ZUR"));
        QCOMPARE(info.server, QStringLiteral("SERVER\\SQL"));
    }

    // An installed desk reads the file beside the program, else the user's, else the machine's.
    void placesRunFromTheProgramToTheMachine() {
        QTemporaryDir home;
        // XDG_CONFIG_HOME is pointed into a temporary directory so the user's place can be
        // predicted; it is restored right after the call, before any check can return.
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        const QStringList places = credentials_places();
        qputenv("XDG_CONFIG_HOME", saved);
        QCOMPARE(places.value(0),
                 QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Data/ZUR")));
        QCOMPARE(places.value(1), home.filePath(QStringLiteral("config/zur-kassa/ZUR")));
#ifdef Q_OS_LINUX
        QCOMPARE(places.value(2), QStringLiteral("/etc/zur-kassa/ZUR"));
#endif
    }

    void firstExistingPlaceIsRead_data() {
        // Each letter names a place that holds a file; the expected result is the first of a, b, c
        // in that order.
        QTest::addColumn<QString>("existing");  // of the places a, b, c
        QTest::addColumn<QString>("read");      // "" when none is found
        QTest::newRow("all") << "abc"
                             << "a";
        QTest::newRow("the user's and the machine's") << "bc"
                                                      << "b";
        QTest::newRow("the machine's") << "c"
                                       << "c";
        QTest::newRow("beside the program and the machine's") << "ac"
                                                              << "a";
        QTest::newRow("none") << ""
                              << "";
    }

    void firstExistingPlaceIsRead() {
        QFETCH(QString, existing);
        QFETCH(QString, read);
        QTemporaryDir dir;
        QStringList places;
        for (const QChar name : QStringLiteral("abc")) {
            places.append(dir.filePath(name + QStringLiteral("/ZUR")));
            if (existing.contains(name)) {
                QVERIFY(QDir().mkpath(dir.filePath(name)));
                QFile file(places.last());
                QVERIFY(file.open(QIODevice::WriteOnly));
            } else if (name == u'a') {
                QVERIFY(QDir().mkpath(places.last()));  // a folder of that name is no file
            }
        }
        // With no file found a CredentialsError is thrown, listing the three places in native
        // separators; the row must then expect none.
        try {
            const QString found = first_credentials_file(places);
            QCOMPARE(found, dir.filePath(read + QStringLiteral("/ZUR")));
        } catch (const CredentialsError& error) {
            QVERIFY(read.isEmpty());
            QCOMPARE(
                error.message(),
                QStringLiteral("Не найден файл параметров соединения. Искали:\n  %1\n  %2\n  %3")
                    .arg(QDir::toNativeSeparators(places[0]), QDir::toNativeSeparators(places[1]),
                         QDir::toNativeSeparators(places[2])));
        }
    }

    // Each byte is moved up by one and 0xFF wraps to 0x00, so the two-byte input gives 0x00
    // followed by 'b'; the explicit size keeps the zero byte. The text overload gives "auu" for
    // "`tt".
    void shiftWrapsAround() {
        QCOMPARE(unshift_text(QByteArray("\xFF"
                                         "a",
                                         2)),
                 QByteArray("\x00"
                            "b",
                            2));
        QCOMPARE(unshift_text(QStringLiteral("`tt")), QStringLiteral("auu"));
    }
};

// A QApplication is needed for the windows. Each test object is run in its own scope, so it is
// destroyed before the next starts, and the results are OR'ed so any failure gives a nonzero exit
// code.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int status = 0;
    {
        TestCredentials credentials;
        status |= QTest::qExec(&credentials, argc, argv);
    }
    {
        TestLogin login;
        status |= QTest::qExec(&login, argc, argv);
    }
    return status;
}

#include "tst_login.moc"
