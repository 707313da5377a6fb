// The group special payment on a demo database of 100 000 students: 60 students of one group and
// course ticked and saved (one transaction), from the press of "Сохранить" until the result line
// is written. Elapsed time per save, median and worst of the rounds.

#include "bench/bench_support.h"
#include "card/tform24.h"
#include "data/dm_smeta.h"
#include "platform/ui/check_list_box.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kGroupSize = 60;
constexpr int kRounds = 9;
constexpr double kGoalMs = 200;

// Messages are printed (none is expected); no window is run.
struct PrintingDialogs : zur::ui::Dialogs {
    zur::ui::Button message(const QString& text, const QString&, zur::ui::Icon,
                            zur::ui::Buttons) override {
        std::printf("message: %s\n", qPrintable(text));
        return zur::ui::Button::Ok;
    }
    int runModal(QDialog&) override { return 0; }
    void printPreview(const zur::report::Printable&) override {}
    bool openUrl(const QUrl&) override { return false; }
};

}  // namespace

int main(int argc, char** argv) {
    zur::bench::offscreenUnlessNamed();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = zur::bench::writableCopy(zur::bench::benchDatabase(dir), dir);
    zur::data::TDM_Smeta dm;
    zur::desk::TForm1 w(zur::bench::sessionWithoutLoginWindow(dm, path));
    PrintingDialogs dialogs;
    zur::ui::Dialogs::install(&dialogs);

    // Sixty more students in group 3's third course (year 7 offers it).
    dm.ADOCon.execute(QStringLiteral("DELETE FROM movement_t WHERE id_group = 3 AND id_rate = 3"));
    dm.ADOCon.execute(
        QStringLiteral("INSERT INTO movement_t (id_student, id_group, id_rate, id_bk) SELECT TOP "
                       "(%1) id_student, 3, 3, 2 FROM Student WHERE Citizenship = 1 ORDER BY "
                       "id_student")
            .arg(kGroupSize));

    zur::card::TForm24 window;
    window.DBLookupComboBox1->setKeyValue(1);
    window.DBLookupComboBox1Click();
    window.DBLookupComboBox4->setKeyValue(7);
    window.DBLookupComboBox4Click();
    window.DBLookupComboBox2->setKeyValue(3);
    window.DBLookupComboBox2Click();
    window.DBLookupComboBox3->setKeyValue(3);
    window.DBLookupComboBox3Click();
    window.Button1Click();
    std::printf("%d students listed, %d ticked\n", window.CheckListBox1->count(),
                int(window.CheckListBox1->checkedLines().size()));

    std::vector<double> laps;
    for (int round = 0; round < kRounds; ++round) {
        window.Edit1->setText(QString::number(10 + round));
        QElapsedTimer save;
        save.start();
        window.Button2Click();
        laps.push_back(double(save.nsecsElapsed()) / 1e6);
    }
    std::printf("result line: %s\n", qPrintable(window.Label7->text()));
    std::sort(laps.begin(), laps.end());
    zur::bench::printFigure("group save of 60 students (median)", laps[laps.size() / 2], kGoalMs);
    zur::bench::printFigure("group save of 60 students (worst)", laps.back(), kGoalMs);
    return 0;
}
