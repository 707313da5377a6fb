// The reference windows (purposes, accounts, speciality visibility) with the data module's rules,
// and the top bar of the desk: the barcode scan, the commands that open those windows, the
// day report, the cash book and the count of the till.

#include "desk/cash_count_window.h"
#include "desk/day_report_dialog.h"
#include "desk/tform1.h"
#include "embedded/barcode.h"
#include "platform/db/connection.h"
#include "platform/report/page_book.h"
#include "platform/ui/db_grid_eh.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "platform/ui/db_navigator.h"
#include "reference/tform11.h"
#include "reference/tform7.h"
#include "reference/tuslugi_form.h"
#include "tests/desk/desk_fixture.h"
#include "tests/support/open_windows.h"
#include "tests/support/xlsx_reader.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace zur;
using Kind = test::ScriptedDialogs::Kind;
using NavButton = ui::DBNavigator::Button;

// initTestCase builds the fixture once, so database changes persist from test to test. That is why
// some tests put rows back at their end. init opens a fresh, logged-in desk window for every test.
class TestReference : public QObject {
    Q_OBJECT

    std::unique_ptr<test::DeskFixture> fixture_;
    std::unique_ptr<test::ScriptedDialogs> dialogs_;
    // Recreated in init and reset in cleanup. newPurposeLeftUntickedStaysHidden also replaces it
    // in the middle of the test, to log in again.
    std::unique_ptr<desk::TForm1> window_;

    desk::TForm1& w() { return *window_; }
    data::TDM_Smeta& dm() { return fixture_->dm(); }

    // The barcode of a demo student, as zur-db prints it.
    QString barcodeOf(int student) {
        // Opens reference.db from the test executable's folder, separately from the fixture's
        // connection.
        db::Connection connection;
        connection.setConnectionString(QStringLiteral("Data Source=sqlite:%1/reference.db")
                                           .arg(QCoreApplication::applicationDirPath()));
        connection.open();
        // Returns an empty string when the student has no barcode. The caller's check that the
        // code has six parts then fails.
        return embedded::student_barcode(connection, student).value_or(QString());
    }

    void scan(const QString& code) {
        // A double click toggles CheckBox1, so this expects the box to be unticked beforehand.
        // labelAndSubPagesSwitchTheField shows that a second double click turns it off again.
        QTest::mouseDClick(w().top.Label20, Qt::LeftButton);
        QVERIFY(w().top.CheckBox1->isChecked());
        w().top.Edit2->setText(code);
        QTest::keyClick(w().top.Edit2, Qt::Key_Return);
    }

    QStringList purposeNames() {
        QStringList names;
        db::DataSet& purposes = *dm().ADOT_Uslugi_2;
        // Leaves the dataset's cursor past its last record. It lists only the rows the dataset's
        // current filter lets through.
        for (purposes.first(); !purposes.eof(); purposes.next()) {
            names.append(purposes.value(QStringLiteral("uslugi")).toString());
        }
        return names;
    }

  private Q_SLOTS:
    void initTestCase() {
        // Every test works on this one database.
        fixture_ = std::make_unique<test::DeskFixture>(QStringLiteral("reference.db"));
    }

    void init() {
        dialogs_ = std::make_unique<test::ScriptedDialogs>();
        window_ = fixture_->openWindow(*dialogs_);
        QVERIFY(w().loggedIn());
    }

    void cleanup() {
        window_.reset();
        test::verifyNoWindowLeft();
        QCOMPARE(dialogs_->pending(), 0);
        dialogs_.reset();
    }

    void scanChoosesTheWholeCascade_data() {
        QTest::addColumn<int>("student");
        QTest::newRow("first course") << 1;
        QTest::newRow("second course") << 2;
        QTest::newRow("other faculty") << 50;
    }
    void scanChoosesTheWholeCascade() {
        QFETCH(int, student);
        const QString code = barcodeOf(student);
        // The six ids come in the order faculty, year, speciality, course, group and student, the
        // same order the error message spells out.
        const QStringList ids = code.split(u'-');
        QCOMPARE(ids.size(), 6);
        scan(code);
        // Each step of the cascade is checked against its own piece of the code, from the first
        // piece to the last.
        QCOMPARE(w().tuition.Faculty_Lookup->keyValue().toString(), ids[0]);
        QCOMPARE(w().tuition.Year_Lookup->keyValue().toString(), ids[1]);
        QCOMPARE(w().tuition.Speciality_Lookup->keyValue().toString(), ids[2]);
        QCOMPARE(w().tuition.Rate_ComboBox->keyValue().toString(), ids[3]);
        QCOMPARE(w().tuition.Group_ComboBox->keyValue().toString(), ids[4]);
        QCOMPARE(w().tuition.Student_Lookup->keyValue().toString(), ids[5]);
        // The student step proposed the faculty's purpose and a payment kind.
        QVERIFY(w().tuition.Uslug_DBLookupComboBox->isEnabled());
        QVERIFY(w().tuition.Uslug_DBLookupComboBox->hasValue());
        QVERIFY(w().payment.Vid_Oplaty_ComboBox->hasValue());
        QCOMPARE(w().focusWidget(), w().tuition.Uslug_DBLookupComboBox);
        // A good scan clears the field. A bad one leaves the code in place.
        QVERIFY(w().top.Edit2->text().isEmpty());
    }

    void badCodeChangesNothing_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        const QString unreadable = QStringLiteral(
            "Штрих-код «%1» не распознан: нужны шесть чисел через «-» "
            "(факультет-год-специальность-курс-группа-студент).");
        // Five pieces instead of six gives the unreadable message.
        QTest::newRow("five pieces") << "1-7-1-1-1" << unreadable.arg("1-7-1-1-1");
        QTest::newRow("letters") << "abc" << unreadable.arg("abc");
        QTest::newRow("sign") << "1-7-1-1-1--1" << unreadable.arg("1-7-1-1-1--1");
        // An eleven-digit student code, above 2147483647, gets the unreadable message rather than
        // a not-found message.
        QTest::newRow("too large")
            << "1-7-1-1-1-99999999999" << unreadable.arg("1-7-1-1-1-99999999999");
        QTest::newRow("no such student")
            << "1-7-1-1-1-9999"
            << "Штрих-код «1-7-1-1-1-9999» не подходит: в списках нет значения «студент» с кодом "
               "9999.";
        QTest::newRow("no such faculty")
            << "77-7-1-1-1-1"
            << "Штрих-код «77-7-1-1-1-1» не подходит: в списках нет значения «факультет» с кодом "
               "77.";
        // Group 1 belongs to course 1. Under course 2 it is reported as missing, named by its
        // code.
        QTest::newRow("group of another course")
            << "1-7-1-2-1-1"
            << "Штрих-код «1-7-1-2-1-1» не подходит: в списках нет значения «группа» с кодом 1.";
    }
    void badCodeChangesNothing() {
        QFETCH(QString, code);
        QFETCH(QString, message);
        // The one queued Ok answers the error message. cleanup then finds nothing pending.
        dialogs_->answer(ui::Button::Ok);
        scan(code);
        QCOMPARE(dialogs_->calls(Kind::Message).size(), 1);
        QCOMPARE(dialogs_->calls(Kind::Message).at(0).text, message);
        // No step of the cascade was filled, because the faculty stays empty and the year stays
        // disabled.
        QVERIFY(!w().tuition.Faculty_Lookup->hasValue());
        QVERIFY(!w().tuition.Year_Lookup->isEnabled());
        QCOMPARE(w().top.Edit2->text(), code);
    }

    void labelAndSubPagesSwitchTheField() {
        // The barcode field starts disabled until the label is double-clicked.
        QVERIFY(!w().top.Edit2->isEnabled());
        QTest::mouseDClick(w().top.Label20, Qt::LeftButton);
        QVERIFY(w().top.CheckBox1->isChecked());
        QVERIFY(w().top.Edit2->isEnabled());
        QCOMPARE(w().focusWidget(), w().top.Edit2);
        QTest::mouseDClick(w().top.Label20, Qt::LeftButton);
        QVERIFY(!w().top.CheckBox1->isChecked());
        QVERIFY(!w().top.Edit2->isEnabled());

        // On the applicant sub-page, both the tick box and the field are disabled.
        w().tuition.PageControl2->setCurrentIndex(desk::kApplicantSubPage);
        QVERIFY(!w().top.CheckBox1->isEnabled());
        QVERIFY(!w().top.Edit2->isEnabled());
    }

    void purposesWindowListsHiddenPurposesOnlyWhileOpen() {
        const QString hidden = QStringLiteral("Оплата за обучение (тариф 2015 г.)");
        // While no purposes window is open, the desk's list hides this purpose.
        QVERIFY(!purposeNames().contains(hidden));
        QStringList shown;
        dialogs_->modal([&](QDialog& dialog) {
            // QVERIFY returns from the function that contains it. Wrapping it in a lambda that
            // returns void and is called at once lets the outer callback still return its int.
            [&] { QVERIFY(qobject_cast<reference::TUslugi_Form*>(&dialog)); }();
            shown = purposeNames();
            return int(QDialog::Rejected);
        });
        // Opens the purposes window modally. The scripted callback runs while it is open and
        // closes it by returning Rejected.
        w().Celi__BtnClick();
        QVERIFY(shown.contains(hidden));
        // Once the window is closed, the hidden purpose is filtered out again.
        QVERIFY(!purposeNames().contains(hidden));
    }

    void accountsWindowSeesPurposesByAccount() {
        QStringList accounts;
        // Records each purpose's account as the purposes dataset orders them while the accounts
        // window is open.
        dialogs_->modal([&](QDialog&) {
            db::DataSet& purposes = *dm().ADOT_Uslugi_2;
            for (purposes.first(); !purposes.eof(); purposes.next()) {
                accounts.append(purposes.value(QStringLiteral("Shet")).toString());
            }
            return int(QDialog::Rejected);
        });
        w().SpeedButton2Click();
        QStringList sorted = accounts;
        sorted.sort();
        QCOMPARE(accounts, sorted);
        // After closing, the list goes back to its own order, with this purpose first.
        QCOMPARE(purposeNames().first(), QStringLiteral("Возврат оплаты за обучение"));
    }

    void newPurposeStoresZeroPercentagesAndTheCashDesk() {
        db::DataSet& accounts = *dm().ADOT_Shet;
        QVERIFY(accounts.append());
        accounts.fieldByName(QStringLiteral("shet")).setValue(QStringLiteral("2210"));
        QVERIFY(accounts.post());
        // The new account's id is read only after post, which is when the record has one.
        const QVariant account = accounts.value(QStringLiteral("id_shet"));

        db::DataSet& purposes = *dm().ADOT_Uslugi_2;
        QVERIFY(purposes.append());
        purposes.fieldByName(QStringLiteral("uslugi")).setValue(QStringLiteral("Новая цель"));
        purposes.fieldByName(QStringLiteral("id_shet")).setValue(account);
        purposes.fieldByName(QStringLiteral("is_visible")).setValue(true);
        QVERIFY(purposes.post());
        // The Shet field is the account followed by its name in parentheses. An account saved with
        // no name gives "2210()".
        QCOMPARE(purposes.value(QStringLiteral("Shet")).toString(), QStringLiteral("2210()"));
        const QString where = QStringLiteral(" FROM uslugi WHERE uslugi = 'Новая цель'");
        // The new purpose gets both percentages as 0 and cash desk 1, and so does its account.
        QCOMPARE(fixture_->scalar("SELECT proc1" + where).toDouble(), 0.0);
        QCOMPARE(fixture_->scalar("SELECT proc2" + where).toDouble(), 0.0);
        QCOMPARE(fixture_->scalar("SELECT id_kassa" + where).toInt(), 1);
        QCOMPARE(fixture_->scalar("SELECT id_kassa FROM shet WHERE shet = '2210'").toInt(), 1);

        // Unused, the purpose and then its account can go.
        ScriptedConfirm(*dialogs_, 2);
        // The window is only constructed, never shown. Its navigator deletes the dataset's current
        // record, so each locate must come before its press.
        reference::TUslugi_Form purposesWindow;
        QVERIFY(purposes.locate(QStringLiteral("uslugi"), QStringLiteral("Новая цель")));
        purposesWindow.DBNavigator1->press(NavButton::Delete);
        QCOMPARE(fixture_->scalar("SELECT COUNT(*)" + where).toInt(), 0);
        reference::TForm7 accountsWindow;
        QVERIFY(accounts.locate(QStringLiteral("shet"), QStringLiteral("2210")));
        accountsWindow.DBNavigator1->press(NavButton::Delete);
        QCOMPARE(fixture_->scalar("SELECT COUNT(*) FROM shet WHERE shet = '2210'").toInt(), 0);
    }

    // A new purpose saved through the purposes window with "Показывать" left as the grid shows
    // it, unticked, is stored hidden and stays so after the next login: the desk never offers it.
    void newPurposeLeftUntickedStaysHidden() {
        const QString name = QStringLiteral("Скрытая цель");
        // Starts as Checked, so a callback that never ran fails the comparison with Unchecked.
        Qt::CheckState shown = Qt::Checked;
        dialogs_->modal([&](QDialog& dialog) {
            auto& window = static_cast<reference::TUslugi_Form&>(dialog);
            db::DataSet& purposes = *dm().ADOT_Uslugi_2;
            window.DBNavigator1->press(NavButton::Insert);
            purposes.fieldByName(QStringLiteral("uslugi")).setValue(name);
            purposes.fieldByName(QStringLiteral("id_shet")).setValue(1);
            const QAbstractItemModel* grid = window.DBGridEh1->model();
            // recNo counts from 1, while model rows count from 0. Column 5 is the grid's
            // "Показывать" tick.
            shown = grid->index(purposes.recNo() - 1, 5)
                        .data(Qt::CheckStateRole)
                        .value<Qt::CheckState>();
            window.DBNavigator1->press(NavButton::Post);
            return int(QDialog::Rejected);
        });
        w().Celi__BtnClick();
        QCOMPARE(shown, Qt::Unchecked);
        const QString where = QStringLiteral(" FROM uslugi WHERE uslugi = 'Скрытая цель'");
        QCOMPARE(fixture_->scalar("SELECT COUNT(*)" + where).toInt(), 1);
        QCOMPARE(fixture_->scalar("SELECT is_visible" + where).toInt(), 0);
        QVERIFY(!purposeNames().contains(name));

        window_.reset();  // the next login reads the purposes again
        window_ = fixture_->openWindow(*dialogs_);
        QVERIFY(!purposeNames().contains(name));
        db::DataSet& purposes = *dm().ADOT_Uslugi_2;
        // The filter hides invisible purposes, so it is turned off to find this one and turned
        // back on afterwards.
        purposes.setFiltered(false);
        QVERIFY(purposes.locate(QStringLiteral("uslugi"), name));
        QVERIFY(!purposes.value(QStringLiteral("is_visible")).toBool());
        purposes.setFiltered(true);
        fixture_->execute("DELETE" + where);  // the accounts' counts below know no such purpose
    }

    // Each reference grid exports from its context menu under its window's caption: the
    // accounts' list, row by row as the grid holds it.
    void referenceGridExportsToExcel() {
        reference::TForm7 accountsWindow;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("счета.xlsx"));
        // The grid's context menu holds exactly one entry.
        const QList<QAction*> entries = accountsWindow.DBGridEh1->actions();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0]->text(), QStringLiteral("Экспорт в Excel"));
        dialogs_->saveFile(file);
        entries[0]->trigger();
        // The proposed file name comes from the window's caption, "Счёт".
        QCOMPARE(QFileInfo(dialogs_->calls(Kind::SaveFile).value(0).text).fileName(),
                 QStringLiteral("Счёт.xlsx"));
        if (!test::can_read_xlsx()) {
            QSKIP("python3-openpyxl is not installed");
        }
        const auto sheets = test::read_xlsx(file);
        QCOMPARE(sheets.size(), 1);
        const ui::DataSetModel& model = accountsWindow.DBGridEh1->gridModel();
        // The sheet has three rows before the data. For example, 4 accounts give 7 rows. Each data
        // cell is compared with the grid's display text.
        QCOMPARE(sheets[0].rows.size(), 3 + model.rowCount());
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                QCOMPARE(sheets[0].at(3 + row, column).value.toString(),
                         model.index(row, column).data().toString());
            }
        }
    }

    void percentageOutsideTheRangeIsRefused() {
        db::DataSet& purposes = *dm().ADOT_Uslugi_2;
        QVERIFY(purposes.locate(QStringLiteral("id_uslug"), 2));
        QVERIFY(purposes.edit());
        // 150 is outside the range of 0 to 100 that the post checks.
        purposes.fieldByName(QStringLiteral("proc1")).setValue(150);
        dialogs_->answer(ui::Button::Ok);
        QVERIFY(!purposes.post());
        QCOMPARE(dialogs_->calls(Kind::Message).at(0).text,
                 QStringLiteral("Процент должен быть от 0 до 100 (введено 150)."));
        // After the refusal, the record stays in edit mode with 150 unsaved. cancel drops it, so
        // the database keeps 0.
        QVERIFY(purposes.isEditing());
        QVERIFY(purposes.cancel());
        QCOMPARE(fixture_->scalar("SELECT proc1 FROM uslugi WHERE id_uslug = 2").toDouble(), 0.0);
    }

    void recordsInUseCannotBeDeleted() {
        reference::TUslugi_Form purposesWindow;
        QVERIFY(dm().ADOT_Uslugi_2->locate(QStringLiteral("id_uslug"), 1));
        // The delete confirmation is answered first, then the Ok for the refusal message.
        ScriptedConfirm(*dialogs_, 1);
        dialogs_->answer(ui::Button::Ok);
        purposesWindow.DBNavigator1->press(NavButton::Delete);
        // The refusal is the latest message. The text is matched only up to the count of records
        // that use the purpose.
        const QString refused = dialogs_->calls(Kind::Message).last().text;
        QVERIFY2(refused.startsWith(QStringLiteral(
                     "Целевое назначение «Оплата за обучение (контракт)» нельзя удалить: по нему "
                     "записано оплат и расходов: ")),
                 qPrintable(refused));
        QCOMPARE(fixture_->scalar("SELECT COUNT(*) FROM uslugi WHERE id_uslug = 1").toInt(), 1);

        reference::TForm7 accountsWindow;
        QVERIFY(dm().ADOT_Shet->locate(QStringLiteral("id_shet"), 1));
        ScriptedConfirm(*dialogs_, 1);
        dialogs_->answer(ui::Button::Ok);
        accountsWindow.DBNavigator1->press(NavButton::Delete);
        // The account is refused because 4 purposes use it.
        QCOMPARE(dialogs_->calls(Kind::Message).last().text,
                 QStringLiteral("Счёт «1110(Расчётный счёт университета)» нельзя удалить: его "
                                "используют целевые назначения: 4."));
        QCOMPARE(fixture_->scalar("SELECT COUNT(*) FROM shet WHERE id_shet = 1").toInt(), 1);
    }

    // A purpose no record uses yet but that a faculty proposes by default stays, named.
    void defaultPurposeCannotBeDeleted() {
        // Inserts a purpose that no payment uses and makes it faculty 2's default in f3_2. The
        // default alone must then block the delete.
        fixture_->execute(
            "INSERT INTO uslugi (uslugi, proc1, proc2, id_shet, is_visible, id_kassa) VALUES "
            "('Возврат по умолчанию', 0, 0, 1, 1, 1)");
        const int id =
            fixture_->scalar("SELECT id_uslug FROM uslugi WHERE uslugi = 'Возврат по умолчанию'")
                .toInt();
        fixture_->execute(
            QStringLiteral("UPDATE Def_Uslug SET f3_2 = %1 WHERE id_faculty = 2").arg(id));
        reference::TUslugi_Form purposesWindow;
        // The row was inserted by SQL, so the dataset is requeried to see it.
        dm().ADOT_Uslugi_2->requery();
        QVERIFY(dm().ADOT_Uslugi_2->locate(QStringLiteral("id_uslug"), id));
        ScriptedConfirm(*dialogs_, 1);
        dialogs_->answer(ui::Button::Ok);
        purposesWindow.DBNavigator1->press(NavButton::Delete);
        const QString refused = dialogs_->calls(Kind::Message).last().text;
        QVERIFY2(refused == QStringLiteral("Целевое назначение «Возврат по умолчанию» нельзя "
                                           "удалить: оно назначено по умолчанию для факультета "
                                           "«Юридический». Сначала назначьте по умолчанию "
                                           "другое."),
                 qPrintable(refused));
        QCOMPARE(
            fixture_
                ->scalar(QStringLiteral("SELECT COUNT(*) FROM uslugi WHERE id_uslug = %1").arg(id))
                .toInt(),
            1);
        // Puts faculty 2's default back for the later tests that use this database.
        fixture_->execute("UPDATE Def_Uslug SET f3_2 = 6 WHERE id_faculty = 2");
    }

    void visibilityTickIsKeptOnClose() {
        db::DataSet& specialities = *dm().ADOQ_SpecialVisible;
        {
            reference::TForm11 window;
            // Picking faculty 1 opens the visibility list, which has 2 specialities.
            test::pick(window.Faculty_Lookup, 1);
            QCOMPARE(specialities.recordCount(), 2);
            // Ctrl+N in the lookup clears the faculty, which closes the list.
            QTest::keyClick(window.Faculty_Lookup, Qt::Key_N, Qt::ControlModifier);
            QVERIFY(!specialities.isOpen());
            test::pick(window.Faculty_Lookup, 1);
            QVERIFY(specialities.locate(QStringLiteral("id_speciality"), 2));
            QVERIFY(specialities.edit());
            // The change is never posted explicitly. Destroying the window at the end of this
            // block is what stores it, as the closed dataset and the stored 0 show.
            specialities.fieldByName(QStringLiteral("visible")).setValue(false);
        }
        QVERIFY(!specialities.isOpen());
        QCOMPARE(fixture_->scalar("SELECT visible FROM com_sfe WHERE id_speciality = 2").toInt(),
                 0);

        // The desk's speciality list leaves the hidden one out.
        test::pick(w().tuition.Faculty_Lookup, 1);
        QVERIFY(dm().ADOQ_Speciality->locate(QStringLiteral("id_speciality"), 1));
        // The desk's speciality list for faculty 1 keeps speciality 1 and leaves out the hidden 2.
        // Speciality 2 is made visible again afterwards.
        QVERIFY(!dm().ADOQ_Speciality->locate(QStringLiteral("id_speciality"), 2));
        fixture_->execute(QStringLiteral("UPDATE com_sfe SET visible = 1 WHERE id_speciality = 2"));
    }

    void dayReportCommandPreviewsTheDayAsked() {
        int sheets = 0;
        QString heading;
        dialogs_->modal([](QDialog& dialog) {
            auto& ask = static_cast<desk::DayReportDialog&>(dialog);
            // The day dialog opens on today's date before the test changes it.
            [&] { QCOMPARE(ask.DateEdit->date(), QDate::currentDate()); }();
            ask.DateEdit->setDate(QDate(2030, 1, 13));
            ask.ShowButton->click();
            // The button click set the dialog's result. Returning that result lets the command see
            // what a real exec would have returned.
            return dialog.result();
        });
        dialogs_->preview([&](const report::Printable& document) {
            const auto& book = static_cast<const report::PageBook&>(document);
            sheets = book.pageCount();
            heading = book.pages().front().title();
        });
        w().DayReportBtnClick();
        QCOMPARE(heading, QStringLiteral("Отчёт кассира за 13.01.2030"));
        QCOMPARE(sheets, 1);

        // "Отмена" previews nothing.
        dialogs_->modal([](QDialog& dialog) {
            static_cast<desk::DayReportDialog&>(dialog).CancelButton->click();
            return dialog.result();
        });
        w().DayReportBtnClick();
        // Calls accumulate over the test, so 1 means the cancelled run added no preview.
        QCOMPARE(dialogs_->calls(Kind::Preview).size(), 1);
    }

    // "Экспорт в Excel" in the day dialog saves the day's report as a spreadsheet where the
    // cashier chooses, the report's heading proposed as the name.
    void dayReportCommandExportsTheDayAsked() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("день.xlsx"));
        dialogs_->modal([](QDialog& dialog) {
            auto& ask = static_cast<desk::DayReportDialog&>(dialog);
            [&] { QCOMPARE(ask.ExportButton->text(), QStringLiteral("Экспорт в Excel")); }();
            ask.DateEdit->setDate(QDate(2030, 1, 13));
            ask.ExportButton->click();
            return dialog.result();
        });
        dialogs_->saveFile(file);
        w().DayReportBtnClick();
        const auto asked = dialogs_->calls(Kind::SaveFile);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(QFileInfo(asked[0].text).fileName(),
                 QStringLiteral("Отчёт кассира за 13.01.2030.xlsx"));
        QVERIFY(dialogs_->calls(Kind::Preview).isEmpty());
        QVERIFY(QFileInfo(file).size() > 0);
        if (test::can_read_xlsx()) {
            const auto sheets = test::read_xlsx(file);
            // The export has 7 sheets, and the first starts with the report's heading.
            QCOMPARE(sheets.size(), 7);
            QCOMPARE(sheets[0].at(0, 0).value.toString(),
                     QStringLiteral("Отчёт кассира за 13.01.2030"));
        }
    }

    // "Кассовая книга" previews the day's sheet of the user's cash desk, numbered in the year.
    void cashBookCommandPreviewsTheDaysSheet() {
        QString heading;
        QString sheet;
        dialogs_->modal([](QDialog& dialog) {
            auto& ask = static_cast<desk::DayReportDialog&>(dialog);
            [&] {
                // The cash book reuses the day dialog under its own title, with its export button
                // hidden.
                QCOMPARE(dialog.windowTitle(), QStringLiteral("Кассовая книга"));
                QVERIFY(ask.ExportButton->isHidden());
            }();
            ask.DateEdit->setDate(QDate(2030, 1, 13));
            ask.ShowButton->click();
            return dialog.result();
        });
        dialogs_->preview([&](const report::Printable& document) {
            const auto& book = static_cast<const report::PageBook&>(document);
            heading = book.pages().front().title();
            // The sheet number is read from the first page's SheetNumber text.
            sheet = book.pages().front().text(QStringLiteral("SheetNumber"));
        });
        w().CashBookBtnClick();
        QCOMPARE(heading, QStringLiteral("Касса за 13.01.2030"));
        QVERIFY2(sheet.startsWith(QStringLiteral("Лист ")), qPrintable(sheet));
    }

    // "Сверка кассы": the counts typed in, the sum and the difference shown as they change, the
    // count stored with its difference, and the cashier told.
    void cashCountRecordsTheDifference() {
        const QDate today = QDate::currentDate();
        const QString day = today.toString(Qt::ISODate);
        // Counts today's checks before saving, so the test needs exactly one new row, whatever
        // earlier runs left.
        const int before =
            fixture_->scalar("SELECT COUNT(*) FROM CashCount WHERE ondate LIKE '" + day + "%'")
                .toInt();
        QString shown;
        dialogs_->modal([&](QDialog& dialog) {
            auto& window = static_cast<desk::CashCountWindow&>(dialog);
            [&] {
                QCOMPARE(window.windowTitle(), QStringLiteral("Сверка кассы"));
                QCOMPARE(window.DateEdit->date(), today);
                // There are 14 count fields. Field 2 is worth 1000 сом and field 13 is worth 10
                // тыйын, so 3 and 2 give 3000,20.
                QCOMPARE(window.Pieces.size(), 14);
                window.Pieces[2]->selectAll();
                QTest::keyClicks(window.Pieces[2], QStringLiteral("3"));  // 3 × 1000 сом
                window.Pieces[13]->selectAll();
                QTest::keyClicks(window.Pieces[13], QStringLiteral("2"));  // 2 × 10 тыйын
                QCOMPARE(window.CountedLbl->text(), QStringLiteral("Пересчитано: 3000,20"));
                shown = window.DifferenceLbl->text();
            }();
            window.SaveBtn->click();
            return dialog.result();
        });
        dialogs_->answer(ui::Button::Ok);
        w().CashCountBtnClick();
        const double expected =
            fixture_->lastRow(QStringLiteral("CashCount"), QStringLiteral("id_cash_count"))
                .value(QStringLiteral("expected"))
                .toDouble();
        // Recomputes the difference from the stored expected sum with the same functions, in
        // tyiyn. The captured label and the final message must both match it.
        const QString difference = documents::difference_text(
            documents::counted_sum({0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}) -
            documents::to_tyiyn(expected));
        QCOMPARE(shown, difference);
        QCOMPARE(dialogs_->calls(Kind::Message).last().text,
                 QStringLiteral("Сверка сохранена. %1.").arg(difference));
        const QVariantMap row =
            fixture_->lastRow(QStringLiteral("CashCount"), QStringLiteral("id_cash_count"));
        QCOMPARE(row[QStringLiteral("zur_login")].toString(), QStringLiteral("kassir"));
        QCOMPARE(row[QStringLiteral("n1000")].toInt(), 3);
        QCOMPARE(row[QStringLiteral("t10")].toInt(), 2);
        QCOMPARE(row[QStringLiteral("counted")].toDouble(), 3000.2);
        // Exactly one row is added for today.
        QCOMPARE(fixture_->scalar("SELECT COUNT(*) FROM CashCount WHERE ondate LIKE '" + day + "%'")
                     .toInt(),
                 before + 1);
    }

    void failingPostOnCloseIsShown() {
        db::DataSet& specialities = *dm().ADOQ_SpecialVisible;
        {
            reference::TForm11 window;
            test::pick(window.Faculty_Lookup, 1);
            QVERIFY(specialities.edit());
            specialities.fieldByName(QStringLiteral("visible")).setValue(false);
            // QtTest runs slots in declaration order, so this test drops com_sfe from the shared
            // database after every test that reads it. The table is dropped before the window
            // closes, so the post made on closing fails.
            fixture_->execute(QStringLiteral("DROP TABLE com_sfe"));
            // The Ok answers the error shown as the window is destroyed at the end of this block.
            dialogs_->answer(ui::Button::Ok);
        }
        const auto messages = dialogs_->calls(Kind::Message);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].text.startsWith(
                     QStringLiteral("Изменение видимости специальности не сохранено:\n")),
                 qPrintable(messages[0].text));
        QCOMPARE(messages[0].caption, QStringLiteral("Ошибка"));
    }

  private:
    // The navigator's delete confirmation answered "Ok" `times` times.
    static void ScriptedConfirm(test::ScriptedDialogs& dialogs, int times) {
        // Queues one Ok for each expected confirmation. cleanup fails if any of them is left
        // unused.
        for (int i = 0; i < times; ++i) {
            dialogs.answer(ui::Button::Ok);
        }
    }
};

QTEST_MAIN(TestReference)
#include "tst_reference.moc"
