// The name search and the student card on a demo database of 100 000 students: a surname search
// until the card is shown with the first person loaded, a move to the next person in the list,
// and the card of a student with five years of payments printed to PDF. Each figure is given as
// elapsed time and as the processor time of the program, which other programs running on the
// machine do not inflate.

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
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int kRounds = 9;
constexpr int kMoves = 20;

// Elapsed and processor time since it was started, in milliseconds.
class Stopwatch {
  public:
    Stopwatch() : cpu_(std::clock()) { wall_.start(); }
    struct Lap {
        double wall;
        double cpu;
    };
    Lap lap() const {
        return {double(wall_.nsecsElapsed()) / 1e6,
                double(std::clock() - cpu_) * 1000.0 / CLOCKS_PER_SEC};
    }

  private:
    QElapsedTimer wall_;
    std::clock_t cpu_;
};

using Laps = std::vector<Stopwatch::Lap>;

void report(const char* what, Laps laps, double goal) {
    const auto median = [&laps](double Stopwatch::Lap::*part) {
        std::sort(laps.begin(), laps.end(),
                  [part](const auto& a, const auto& b) { return a.*part < b.*part; });
        return std::pair{laps[laps.size() / 2].*part, laps.back().*part};
    };
    const auto [cpu, cpuWorst] = median(&Stopwatch::Lap::cpu);
    const auto [wall, wallWorst] = median(&Stopwatch::Lap::wall);
    std::printf(
        "%-46s elapsed median %7.2f ms (worst %7.2f), processor median %7.2f ms "
        "(worst %7.2f); goal < %.0f ms\n",
        what, wall, wallWorst, cpu, cpuWorst, goal);
}

// Notes when the card is shown, then moves through its name list, timing each move.
struct CardDialogs : zur::ui::Dialogs {
    const Stopwatch* search = nullptr;
    Stopwatch::Lap shownAt{-1, -1};
    Laps moves;
    zur::ui::Button message(const QString& text, const QString&, zur::ui::Icon,
                            zur::ui::Buttons) override {
        std::printf("message: %s\n", qPrintable(text));
        return zur::ui::Button::Ok;
    }
    int runModal(QDialog&) override {
        shownAt = search->lap();
        zur::db::DataSet& persons = *zur::data::dm().ADOQ_Lookup;
        for (int i = 0; i < kMoves && persons.recNo() < persons.recordCount(); ++i) {
            const Stopwatch move;
            persons.next();
            moves.push_back(move.lap());
        }
        return QDialog::Rejected;
    }
    void printPreview(const zur::report::Printable&) override {}
    bool openUrl(const QUrl&) override { return true; }
};

// The student with the most academic years of payments (five in the generated demo).
int studentWithFiveYears(zur::db::Connection& connection) {
    const zur::db::ResultSet row = connection.query(
        QStringLiteral("SELECT TOP 1 id_student FROM Payment WHERE id_student IS NOT NULL GROUP "
                       "BY id_student ORDER BY COUNT(DISTINCT id_a_year) DESC, COUNT(*) DESC"));
    return row.rows.isEmpty() ? 0 : row.rows.first().value(0).toInt();
}

}  // namespace

int main(int argc, char** argv) {
    zur::bench::offscreenUnlessNamed();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = zur::bench::benchDatabase(dir);
    zur::data::TDM_Smeta dm;
    zur::desk::TForm1 w(zur::bench::sessionWithoutLoginWindow(dm, path));
    w.nameSearchCard = [](zur::desk::SubPage kind) {
        return zur::card::run_name_search_card(zur::card::CardLayout(int(kind)));
    };
    CardDialogs dialogs;
    zur::ui::Dialogs::install(&dialogs);

    for (const QString& fragment : {QStringLiteral("Нуралиев"), QStringLiteral("Абдыкер")}) {
        Laps searches;
        Laps moves;
        int listed = 0;
        dm.ADOQ_Lookup->afterOpen = [&listed](zur::db::DataSet& set) {
            listed = set.recordCount();
        };
        for (int round = 0; round < kRounds; ++round) {
            w.tuition.LookupFIOEdit->setText(fragment);
            dialogs.shownAt = {-1, -1};
            dialogs.moves.clear();
            const Stopwatch search;
            dialogs.search = &search;
            w.LookupBtnClick();
            if (dialogs.shownAt.wall < 0) {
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
    Laps statements;
    Laps windows;
    for (int round = 0; round < kRounds; ++round) {
        const Stopwatch statement;
        dm.ADOQ_Lookup->close();
        dm.ADOQ_Lookup->setSql(zur::desk::name_search_statement(zur::desk::kStudentSubPage,
                                                                zur::desk::NameField::Surname,
                                                                QStringLiteral("Нуралиев"), 1, 1));
        dm.ADOQ_Lookup->open();
        statements.push_back(statement.lap());
        dm.ADOQ_Lookup->close();
        const Stopwatch window;
        { zur::card::TForm12 card(zur::card::CardLayout::Full); }
        windows.push_back(window.lap());
    }
    report("  of which the surname statement (\"Нуралиев\")", statements, 50);
    report("  of which creating the card window", windows, 50);

    const int student = studentWithFiveYears(dm.ADOCon);
    Laps prints;
    for (int round = 0; round < kRounds; ++round) {
        const Stopwatch print;
        const auto document = zur::card::card_document(zur::card::load_card(dm.ADOCon, student, 1));
        if (!zur::report::renderToPdf(*document, dir.filePath(QStringLiteral("card.pdf")))) {
            std::printf("the PDF could not be written\n");
            return 1;
        }
        prints.push_back(print.lap());
    }
    std::printf("card of student %d (five years of payments) to PDF:\n", student);
    report("  read, laid out and written", prints, 50);
    return 0;
}
