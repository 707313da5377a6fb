// The steps of the desk's tuition cascade on the large demo database (100 000 students,
// 1 000 000 payments in realistic shares): each step from the pick to the next list ready.
//   bench_cascade [database file]

#include "bench/bench_support.h"
#include "data/dm_smeta.h"
#include "desk/tform1.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// An odd count gives a single middle value: the median is the fifth of nine sorted times.
constexpr int kRounds = 9;
constexpr double kGoalMs = 30.0;

using zur::desk::TForm1;

// The median and the worst of `kRounds` runs of `prepare` then the timed `step`.
void measure(const char* name, const std::function<void()>& prepare,
             const std::function<void()>& step) {
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        // prepare runs outside the timed span, so only the step's cost is counted.
        prepare();
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    // printFigure weighs the median against the 30 ms goal; the worst follows on its own line.
    zur::bench::printFigure(name, times[times.size() / 2], kGoalMs);
    std::printf("    worst %.2f ms of %d\n", times.back(), kRounds);
}

}  // namespace

int main(int argc, char** argv) {
    zur::bench::offscreenUnlessNamed();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = zur::bench::benchDatabase(dir);
    zur::data::TDM_Smeta dm;
    TForm1 w(zur::bench::sessionWithoutLoginWindow(dm, path));
    // Only sets the box's key; the click handler that reacts to the choice is the timed step.
    const auto pick = [](zur::ui::DBLookupComboBox* box, const QVariant& key) {
        box->setKeyValue(key);
    };
    // For steps that rerun on the state the previous measurement left, with nothing to reset.
    const auto nothing = [] {};

    measure(
        "faculty (default year, specialities)", [&] { pick(w.tuition.Faculty_Lookup, 1); },
        [&] { w.Faculty_LookupClick(); });
    // Counts left by the last faculty round, to show that the lists the later steps pick from are
    // filled.
    std::printf("  year %d, specialities: %d, listener groups: %d\n",
                w.tuition.Year_Lookup->keyValue().toInt(),
                w.tuition.Speciality_Lookup->list().rowCount(),
                w.tuition.DBLookupComboBox3->list().rowCount());
    measure("year", nothing, [&] { w.Year_LookupClick(); });
    measure(
        "speciality", [&] { pick(w.tuition.Speciality_Lookup, 1); },
        [&] { w.Speciality_LookupClick(); });
    measure(
        "course (groups, first group, students)", [&] { pick(w.tuition.Rate_ComboBox, 1); },
        [&] { w.Rate_ComboBoxClick(); });
    std::printf("  groups of the course: %d, students of the first group: %d\n",
                w.tuition.Group_ComboBox->list().rowCount(),
                w.tuition.Student_Lookup->list().rowCount());
    measure("group (students)", nothing, [&] { w.Group_ComboBoxClick(); });
    // The student box is cleared untimed before each round, and the timed step picks the first key
    // of the list the group step left.
    measure(
        "student (default purpose, kind)", [&] { w.tuition.Student_Lookup->clear(); },
        [&] { w.tuition.Student_Lookup->setKeyValue(w.tuition.Student_Lookup->list().keyAt(0)); });
    // Each draw starts with 100 in the payment field and an empty order number field.
    measure(
        "order number (GetNum, recent lists)",
        [&] {
            w.payment.Oplata_Edit->setText(QStringLiteral("100"));
            w.payment.Order_Edit->clear();
        },
        [&] { w.draw_order_number(); });
    // The applicant and listener steps run with their own sub-page made current first.
    w.tuition.PageControl2->setCurrentIndex(zur::desk::kApplicantSubPage);
    measure(
        "applicant speciality (applicants)", [&] { pick(w.tuition.Ab_Speciality_Lookup, 1); },
        [&] { w.Ab_Speciality_LookupClick(); });
    w.tuition.PageControl2->setCurrentIndex(zur::desk::kListenerSubPage);
    measure(
        "listener group (listeners)", [&] { pick(w.tuition.DBLookupComboBox3, 1); },
        [&] { w.DBLookupComboBox3Click(); });
    return 0;
}
