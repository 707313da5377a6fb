// The card's print commands on a demo database: the report server's addresses where it is set,
// the card and the movement printed by the desk where it is not, and zur-print's card.

#include "card/card_document.h"
#include "data/dm_smeta.h"
#include "documents/money.h"
#include "tests/card/card_search.h"
#include "tests/support/open_windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace zur;
using desk::NameField;
using Kind = test::ScriptedDialogs::Kind;

namespace {

// A database name of its own, shared by all the test functions here and passed to zur-print.
const QString kDbName = QStringLiteral("cprint.db");
const QString kAbdykerov = QStringLiteral("26000001");
constexpr int kAbdykerovId = 1;
// The base of every expected report address.
const QString kServer = QStringLiteral("http://reports.bgueip.kg");
// Three ways of leaving the server address of setting row 22 unset: null, blank or no row. Each
// must behave as no server at all.
const QString kNoServerSettings[] = {
    QStringLiteral("UPDATE VuzDefaults SET n_field = NULL WHERE id_vuz_defaults = 22"),
    QStringLiteral("UPDATE VuzDefaults SET n_field = '   ' WHERE id_vuz_defaults = 22"),
    QStringLiteral("DELETE FROM VuzDefaults WHERE id_vuz_defaults = 22"),
};

// The database path given to zur-print: the database name beside the test executable.
QString databasePath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(kDbName);
}

// The text of a PDF file; empty when pdftotext is missing.
QString pdfText(const QString& pdf) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        return {};
    }
    QProcess process;
    process.start(tool, {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The preview hands over a Printable; casting a reference with dynamic_cast throws std::bad_cast
// if the document is not a page book.
const report::PageBook& book(const report::Printable& document) {
    return dynamic_cast<const report::PageBook&>(document);
}

// The values index the buttons array in press, so their order must match it.
enum Command { kCard, kMovement, kContract };

// Presses the print command in the card of Абдыкеров, or for the contract in the applicants'
// chooser on Алиев (applicant 1); `expect` scripts the dialogs the command is to show.
void press(test::CardSearch& search, Command command,
           const std::function<void(test::ScriptedDialogs&)>& expect) {
    // The contract is printed only from the applicants' chooser, which needs another sub-page,
    // another name and the surname field.
    const bool applicant = command == kContract;
    search.search(
        applicant ? desk::kApplicantSubPage : desk::kStudentSubPage,
        applicant ? QStringLiteral("Алиев") : kAbdykerov,
        [&search, command, expect](card::TForm12& card) {
            // The dialogs are scripted before the click, because the command shows them while
            // click runs.
            expect(search.dialogs);
            // Indexed by Command: kCard is SpeedButton2, kMovement is SpeedButton5 and kContract
            // is Label3.
            QAbstractButton* const buttons[] = {card.SpeedButton2, card.SpeedButton5, card.Label3};
            buttons[command]->click();
            return int(QDialog::Rejected);
        },
        applicant ? NameField::Surname : NameField::FullName);
}

}  // namespace

class TestCardPrint : public QObject {
    Q_OBJECT

    std::unique_ptr<test::CardSearch> s_;

    // Contract sums and remainders of Абдыкеров's lines as printed from the view.
    QStringList lineSums() {
        // Sums in the card's order: contract, paid and remainder for each line by arrival date,
        // each formatted as money and trimmed. Two lines, for example, give six strings.
        QStringList sums;
        const db::ResultSet rows = s_->fixture.query(
            QStringLiteral("SELECT p106, sum_opl, ost_sum FROM Payment1V WHERE id_student = 1 "
                           "AND id_ZUR_user = 1 ORDER BY come_date"));
        for (const auto& row : rows.rows) {
            for (const QVariant& value : row) {
                sums << documents::money_text(value.toDouble()).trimmed();
            }
        }
        return sums;
    }

  private slots:
    void init() { s_ = std::make_unique<test::CardSearch>(kDbName); }
    void cleanup() {
        s_.reset();
        test::verifyNoWindowLeft();
    }

    void reportServerAddresses_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("address");
        // Each address is the viewer page plus an escaped report path and its parameters. It is
        // compared after QUrl::fromUserInput normalises it.
        const QString viewer = kServer + QStringLiteral("/reportserver/Pages/ReportViewer.aspx?");
        QTest::newRow("Печать") << int(kCard)
                                << viewer + "%2fVUZ%2fuch_kart_o&rs:Command=Render&st=1";
        QTest::newRow("Печать(движение студента)")
            << int(kMovement) << viewer + "%2fVUZ%2fuch_kart_mov&rs:Command=Render&st=1";
        QTest::newRow("Печать договора")
            << int(kContract) << viewer + "%2fVUZ%2fabit_agreement&rs:Command=Render&id_abit=1";
    }
    void reportServerAddresses() {
        QFETCH(int, command);
        QFETCH(QString, address);
        // Scripts a single opening of an address; the check that exactly one happened follows.
        press(*s_, Command(command), [](test::ScriptedDialogs& dialogs) { dialogs.url(); });
        const auto opened = s_->dialogs.calls(Kind::Url);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().text, QUrl::fromUserInput(address).toString());
    }

    // Without a server address the browser is never started: the desk prints the card itself.
    void cardWithoutServer_data() {
        QTest::addColumn<QString>("setting");
        for (const QString& setting : kNoServerSettings) {
            // Each row is named by its SQL.
            QTest::newRow(qPrintable(setting)) << setting;
        }
    }
    void cardWithoutServer() {
        QFETCH(QString, setting);
        s_->fixture.execute(setting);
        QStringList printed;
        press(*s_, kCard, [&printed](test::ScriptedDialogs& dialogs) {
            dialogs.preview([&printed](const report::Printable& document) {
                const report::Page& page = book(document).pages().front();
                printed << document.title() << page.text(QStringLiteral("person"));
                // Rows are read until the first missing "lines.N.p106", so the loop stops after
                // the page's last contract line.
                for (int row = 0; page.contains(QStringLiteral("lines.%1.p106").arg(row)); ++row) {
                    for (const char* field : {"p106", "sum_opl", "ost_sum"}) {
                        printed << page.text(QStringLiteral("lines.%1.%2").arg(row).arg(field));
                    }
                }
            });
        });
        QCOMPARE(printed.mid(0, 2),
                 (QStringList{"Карточка студента", "ФИО: Абдыкеров Ислам Сергеевич"}));
        // The printed sums must equal, row for row, those the view gives for the same student.
        QCOMPARE(printed.mid(2), lineSums());
        QVERIFY(s_->dialogs.calls(Kind::Url).isEmpty());
    }

    void movementWithoutServer() {
        s_->fixture.execute(kNoServerSettings[0]);
        QStringList printed;
        press(*s_, kMovement, [&printed](test::ScriptedDialogs& dialogs) {
            dialogs.preview([&printed](const report::Printable& document) {
                const report::Page& page = book(document).pages().front();
                printed << document.title();
                // Only the first movement row is read; its group is the first field printed after
                // the title.
                for (const char* field : {"p20", "p22", "p32", "come_date", "id_leave"}) {
                    printed << page.text(QStringLiteral("movement.0.%1").arg(field));
                }
            });
        });
        QCOMPARE(printed.first(), QStringLiteral("Движение студента"));
        QCOMPARE(printed.at(1), QStringLiteral("ЭК-26-1"));
        // The title plus the five fields of the first row.
        QCOMPARE(printed.size(), 6);
    }

    void contractWithoutServer() {
        s_->fixture.execute(kNoServerSettings[0]);
        // The message about the missing server must be answered with Ok.
        press(*s_, kContract,
              [](test::ScriptedDialogs& dialogs) { dialogs.answer(ui::Button::Ok); });
        const auto messages = s_->dialogs.calls(Kind::Message);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().text,
                 QStringLiteral("Адрес сервера отчётов не задан: договор напечатать нельзя."));
        QCOMPARE(messages.first().caption, QStringLiteral("Уведомление"));
        QVERIFY(s_->dialogs.calls(Kind::Url).isEmpty());
    }

    // The choosers of applicants and listeners print the person they list, with or without a
    // report server (whose cards are keyed by students' ids): an applicant's number is never read
    // as a student's. The listener's commands are hidden; their steps print the listener too.
    void chooserPrintsItsPerson_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("server");
        QTest::addColumn<QString>("title");
        QTest::newRow("applicant's card") << int(desk::kApplicantSubPage) << "Бекова" << int(kCard)
                                          << true << "Карточка абитуриента";
        QTest::newRow("applicant's card, no server")
            << int(desk::kApplicantSubPage) << "Бекова" << int(kCard) << false
            << "Карточка абитуриента";
        QTest::newRow("applicant's movement") << int(desk::kApplicantSubPage) << "Бекова"
                                              << int(kMovement) << true << "Движение студента";
        QTest::newRow("listener's card") << int(desk::kListenerSubPage) << "Касымова" << int(kCard)
                                         << true << "Карточка слушателя";
        QTest::newRow("listener's movement") << int(desk::kListenerSubPage) << "Касымова"
                                             << int(kMovement) << false << "Движение студента";
    }
    void chooserPrintsItsPerson() {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(int, command);
        QFETCH(bool, server);
        QFETCH(QString, title);
        // The server is left set unless the row asks for none.
        if (!server) {
            s_->fixture.execute(kNoServerSettings[0]);
        }
        const bool applicant = kind == desk::kApplicantSubPage;
        int person = 0;
        QString listed, printedTitle, printedPerson;
        int payments = 0;
        bool commandShown = false;
        // No name field is passed, so the surname field is used.
        s_->search(desk::SubPage(kind), typed, [&](card::TForm12& card) {
            const db::DataSet& persons = *data::dm().ADOQ_Lookup;
            person = persons.value(QStringLiteral("id_student")).toInt();
            listed = persons.value(QStringLiteral("s_fio")).toString();
            // Counts the payment rows in the preview while it is open; the count is compared only
            // for card commands.
            s_->dialogs.preview([&](const report::Printable& document) {
                const report::Page& page = book(document).pages().front();
                printedTitle = document.title();
                printedPerson = page.text(QStringLiteral("person"));
                while (page.contains(QStringLiteral("payments.%1.p102").arg(payments))) {
                    ++payments;
                }
            });
            // The command is shown for applicants and hidden for listeners, yet clicking it still
            // prints.
            commandShown = !card.SpeedButton2->isHidden();
            (command == kCard ? card.SpeedButton2 : card.SpeedButton5)->click();
            return int(QDialog::Rejected);
        });
        QCOMPARE(commandShown, applicant);
        QVERIFY(s_->dialogs.calls(Kind::Url).isEmpty());
        QCOMPARE(printedTitle, title);
        // The name as the chooser lists it; a listener's without the group after it.
        const QString name = applicant ? listed : listed.section(QStringLiteral(" ["), 0, 0);
        QCOMPARE(printedPerson, QStringLiteral("ФИО: ") + name);
        if (command == kCard) {
            // The printed payments must be those stored against the applicant's or listener's own
            // id, never against a student with the same number.
            QCOMPARE(payments,
                     s_->fixture
                         .scalar(QStringLiteral("SELECT COUNT(*) FROM Payment WHERE %1 = %2")
                                     .arg(applicant ? "id_abiturient" : "id_slushatel")
                                     .arg(person))
                         .toInt());
        }
    }

    // A left student's movement row says so; a person without rows prints an empty table.
    void movementRows() {
        db::Connection& connection = data::dm().ADOCon;
        // Student 5 has four movement rows; the Left cell kind prints "выбыл" only for the last
        // and leaves the others blank.
        const card::CardContents usenov = card::load_movement(connection, 5);
        const db::ResultSet& rows = usenov.tables.first().rows;
        QStringList left;
        for (int row = 0; row < rows.rows.size(); ++row) {
            left << card::cell_text(rows.value(row, QStringLiteral("id_leave")),
                                    card::CellKind::Left);
        }
        QCOMPARE(left, (QStringList{"", "", "", "выбыл"}));
        // Person 151 has no movement rows, yet the document still has one page.
        const card::CardContents listener = card::load_movement(connection, 151);
        QVERIFY(listener.tables.first().rows.rows.isEmpty());
        QCOMPARE(card::card_document(listener)->pageCount(), 1);
    }

    // As many pages as the rows take, each continued table under its own header again.
    void manyPayments() {
        // 120 extra payments of 100 with order numbers 5000 to 5119, enough to spread over at
        // least three pages.
        for (int i = 0; i < 120; ++i) {
            s_->fixture.execute(
                QStringLiteral(
                    "INSERT INTO Payment (id_student, id_faculty, id_group, id_rate, id_a_year, "
                    "id_uslug, p102, p103, p104) VALUES (1, 1, 1, 1, 7, 1, 100, "
                    "'2024-10-01', %1)")
                    .arg(5000 + i));
        }
        const auto document =
            card::card_document(card::load_card(data::dm().ADOCon, kAbdykerovId, 1));
        QVERIFY2(document->pageCount() >= 3, qPrintable(QString::number(document->pageCount())));
        int rows = 0;
        for (int index = 0; index < document->pageCount(); ++index) {
            const report::Page& page = document->pages()[std::size_t(index)];
            // Each page carries "Страница n из N" with the final page count.
            QCOMPARE(page.text(QStringLiteral("page")),
                     QStringLiteral("Страница %1 из %2").arg(index + 1).arg(document->pageCount()));
            for (const report::Label& label : page.labels()) {
                // Counts the payment-sum cells on this page; labels whose names contain "head" are
                // header cells and are skipped.
                rows += label.name.startsWith(QStringLiteral("payments.")) &&
                        label.name.endsWith(QStringLiteral(".p102")) &&
                        !label.name.contains(QStringLiteral("head"));
            }
            // Every page strictly between the first and the last must repeat the payments header.
            if (index > 0 && index + 1 < document->pageCount()) {
                QVERIFY(page.contains(QStringLiteral("payments.head.uslugi")));
            }
        }
        const int stored = s_->fixture
                               .scalar(QStringLiteral("SELECT count(*) FROM Payment2V WHERE "
                                                      "id_student = 1 AND id_ZUR_user = 1"))
                               .toInt();
        // Across all pages, every stored payment is printed exactly once.
        QCOMPARE(rows, stored);
    }

    // zur-print prints the card of the desk: name, contract sums and remainders read back.
    void zurPrintCard() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("card.pdf"));
        QProcess program;
        // ZUR_PRINT_PROGRAM comes from the build. The arguments are the command, the database
        // path, the student id and the output PDF.
        program.start(QStringLiteral(ZUR_PRINT_PROGRAM),
                      {QStringLiteral("card"), databasePath(), QString::number(kAbdykerovId), pdf});
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitCode(), 0);
        const QString text = pdfText(pdf);
        // The skip comes only after the exit code has been checked, so a failing run is never
        // hidden by a missing tool.
        if (text.isEmpty()) {
            QSKIP("pdftotext is not installed");
        }
        QVERIFY(text.contains(QStringLiteral("ФИО: Абдыкеров Ислам Сергеевич")));
        for (const QString& sum : lineSums()) {
            QVERIFY2(text.contains(sum), qPrintable(sum));
        }
    }

    void zurPrintNoStudent() {
        QTemporaryDir dir;
        QProcess program;
        program.start(QStringLiteral(ZUR_PRINT_PROGRAM),
                      {QStringLiteral("card"), databasePath(), QStringLiteral("99999"),
                       dir.filePath(QStringLiteral("none.pdf"))});
        QVERIFY(program.waitForFinished());
        // For an id that has no student, the program exits with 1 and reports it on standard
        // error.
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(QString::fromUtf8(program.readAllStandardError())
                    .contains(QStringLiteral("Нет студента с id_student = 99999\n")));
    }
};

QTEST_MAIN(TestCardPrint)
#include "tst_card_print.moc"
