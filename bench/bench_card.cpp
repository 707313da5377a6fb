// The name search and the student card on a demo database of 100 000 students: a surname search
// until the card is shown with the first person loaded, a move to the next person in the list,
// and the card of a student with five years of payments printed to PDF.

#include "bench/bench_support.h"
#include "card/card_document.h"
#include "card/tform12.h"
#include "data/dm_smeta.h"
#include "desk/name_search.h"
#include "desk/tform1.h"
#include "platform/report/painter.h"
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kStudents = 100000;
constexpr int kPayments = 1000000;
constexpr int kRounds = 9;
constexpr int kMoves = 20;

// Notes when the card is shown, then moves through its name list, timing each move.
struct CardDialogs : zur::ui::Dialogs {
    QElapsedTimer* timer = nullptr;
    double shownAt = -1;
    std::vector<double> moves;
    zur::ui::Button message(const QString& text, const QString&, zur::ui::Icon,
                            zur::ui::Buttons) override {
        std::printf("message: %s\n", qPrintable(text));
        return zur::ui::Button::Ok;
    }
    int runModal(QDialog&) override {
        shownAt = double(timer->nsecsElapsed()) / 1e6;
        zur::db::DataSet& persons = *zur::data::DM_Smeta->ADOQ_Lookup;
        for (int i = 0; i < kMoves && persons.recNo() < persons.recordCount(); ++i) {
            QElapsedTimer move;
            move.start();
            persons.next();
            moves.push_back(double(move.nsecsElapsed()) / 1e6);
        }
        return QDialog::Rejected;
    }
    void printPreview(const zur::report::Printable&) override {}
    bool openUrl(const QUrl&) override { return true; }
};

struct Figures {
    double median;
    double worst;
};

Figures figures(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

void report(const char* what, const std::vector<double>& times, double goal) {
    const Figures f = figures(times);
    std::printf("%-52s median %7.2f ms, worst %7.2f ms (goal < %.0f ms)\n", what, f.median, f.worst,
                goal);
}

// The student with the most academic years of payments (five in the generated demo).
int studentWithFiveYears(zur::db::Connection& connection) {
    const zur::db::ResultSet row = connection.query(
        QStringLiteral("SELECT TOP 1 id_student FROM Payment WHERE id_student IS NOT NULL GROUP "
                       "BY id_student ORDER BY COUNT(DISTINCT id_a_year) DESC, COUNT(*) DESC"));
    return row.rows.isEmpty() ? 0 : row.rows.first().value(0).toInt();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = zur::bench::benchDatabase(dir, kStudents, kPayments);
    zur::data::TDM_Smeta dm;
    zur::desk::TForm1 w(zur::bench::sessionWithoutLoginWindow(dm, path));
    w.nameSearchCard = [](zur::desk::SubPage kind) {
        return zur::card::run_name_search_card(zur::card::CardLayout(int(kind)));
    };
    CardDialogs dialogs;
    zur::ui::Dialogs::install(&dialogs);

    for (const QString& fragment : {QStringLiteral("Нуралиев"), QStringLiteral("Абдыкер")}) {
        std::vector<double> searches;
        std::vector<double> moves;
        int listed = 0;
        for (int round = 0; round < kRounds; ++round) {
            w.tuition.LookupFIOEdit->setText(fragment);
            QElapsedTimer timer;
            dialogs.timer = &timer;
            dialogs.shownAt = -1;
            dialogs.moves.clear();
            dm.ADOQ_Lookup->afterOpen = [&listed](zur::db::DataSet& set) {
                listed = set.recordCount();
            };
            timer.start();
            w.LookupBtnClick();
            if (dialogs.shownAt < 0) {
                std::printf("the card was not shown\n");
                return 1;
            }
            searches.push_back(dialogs.shownAt);
            moves.insert(moves.end(), dialogs.moves.begin(), dialogs.moves.end());
        }
        dm.ADOQ_Lookup->afterOpen = nullptr;
        std::printf("surname fragment \"%s\": %d persons listed\n", qPrintable(fragment), listed);
        report("  search until the card shows the first person", searches, 50);
        report("  move to the next person", moves, 20);
    }

    // Where the search's time goes: the statement alone, and an empty card window.
    std::vector<double> statements;
    std::vector<double> windows;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        dm.ADOQ_Lookup->close();
        dm.ADOQ_Lookup->setSql(zur::desk::name_search_statement(zur::desk::kStudentSubPage,
                                                                zur::desk::NameField::Surname,
                                                                QStringLiteral("Нуралиев"), 1, 1));
        dm.ADOQ_Lookup->open();
        statements.push_back(double(timer.nsecsElapsed()) / 1e6);
        dm.ADOQ_Lookup->close();
        timer.restart();
        { zur::card::TForm12 card(zur::card::CardLayout::Full); }
        windows.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    report("  of which the surname statement (\"Нуралиев\")", statements, 50);
    report("  of which creating the card window", windows, 50);

    const int student = studentWithFiveYears(dm.ADOCon);
    std::vector<double> prints;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const auto document = zur::card::card_document(zur::card::load_card(dm.ADOCon, student, 1));
        if (!zur::report::renderToPdf(*document, dir.filePath(QStringLiteral("card.pdf")))) {
            std::printf("the PDF could not be written\n");
            return 1;
        }
        prints.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("card of student %d (five years of payments) to PDF:\n", student);
    report("  read, laid out and written", prints, 50);
    return 0;
}
