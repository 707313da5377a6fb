// The order search on a demo database of 100 000 students and 1 000 000 payments: every
// criterion from Enter to the first screen of both grids filled, the first search of the window
// included, and the "Сумма" title clicks after the search that finds most. Give the database as
// the first argument, or one is generated.
//
// Each figure is the main thread's processor time (what the window waits for); the wall time
// beside it includes what other programs of the machine took meanwhile. The count of the
// records found runs on another thread and is not part of either.

#include "bench/bench_support.h"
#include "data/dm_smeta.h"
#include "desk/tform1.h"
#include "platform/ui/db_grid_eh.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "search/tform3.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int kRounds = 5;
constexpr double kGoalMs = 100.0;

using zur::data::dm;

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Times {
    double cpu;
    double wall;
};

Times timed(const std::function<void()>& step) {
    QElapsedTimer wall;
    wall.start();
    const double cpu = threadCpuMs();
    step();
    QApplication::processEvents();  // the grids read and paint their first screen
    return {threadCpuMs() - cpu, double(wall.nsecsElapsed()) / 1e6};
}

// The first run (caches cold) and the median and worst of the next ones.
void measure(const QString& name, const std::function<void()>& step) {
    const Times first = timed(step);
    std::vector<double> cpu;
    std::vector<double> wall;
    for (int round = 0; round < kRounds; ++round) {
        const Times t = timed(step);
        cpu.push_back(t.cpu);
        wall.push_back(t.wall);
    }
    std::sort(cpu.begin(), cpu.end());
    std::sort(wall.begin(), wall.end());
    const double worst = std::max(first.cpu, cpu.back());
    std::printf(
        "%-42s first %7.1f ms, median %7.1f ms, worst %7.1f ms (wall median %7.1f ms) "
        "goal < %.0f ms: %s; %d + %d rows read\n",
        qPrintable(name), first.cpu, cpu[cpu.size() / 2], worst, wall[wall.size() / 2], kGoalMs,
        worst < kGoalMs ? "met" : "NOT met", dm().ADOQ_Payment->recordCount(),
        dm().ADOQ_Expense->recordCount());
}

QVector<QVector<QVariant>> rowsOf(const QString& nativeStatement) {
    return dm().ADOCon.queryNative(nativeStatement).rows;
}

}  // namespace

int main(int argc, char** argv) {
    zur::bench::offscreenUnlessNamed();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = zur::bench::benchDatabase(dir);
    zur::data::TDM_Smeta dm;
    zur::desk::TForm1 desk(zur::bench::sessionWithoutLoginWindow(dm, path));

    QElapsedTimer opening;
    opening.start();
    const double openingCpu = threadCpuMs();
    zur::search::TForm3 w(&desk);
    w.show();
    QApplication::processEvents();
    std::printf("%-42s %7.1f ms (wall %7.1f ms)\n", "opening the window",
                threadCpuMs() - openingCpu, double(opening.nsecsElapsed()) / 1e6);

    const QString number =
        rowsOf(QStringLiteral("SELECT p104 FROM Payment WHERE p104_1 IS NULL AND "
                              "id_student IS NOT NULL ORDER BY id_payment DESC LIMIT 1"))
            .value(0)
            .value(0)
            .toString();
    w.others.LabeledEdit1->setText(number);
    measure("order number " + number + " (first of the session)", [&] { w.order_number_search(); });

    // Five-letter surname prefixes by how many students carry them.
    const auto prefixes =
        rowsOf(QStringLiteral("SELECT substr(p1, 1, 5), count(*) AS n FROM Student "
                              "GROUP BY substr(p1, 1, 5) ORDER BY n, 1"));
    w.others.RadioButton2->click();
    for (const auto& [label, row] : {std::pair{"median", prefixes.value(prefixes.size() / 2)},
                                     {"most common", prefixes.last()}}) {
        const QString prefix = row.value(0).toString();
        w.others.LabeledEdit2->setText(prefix);
        measure(QStringLiteral("surname prefix %1 (%2, %3 students)")
                    .arg(prefix, QLatin1String(label))
                    .arg(row.value(1).toLongLong()),
                [&] { w.name_search(); });
    }

    const QDate day =
        QDate::fromString(rowsOf(QStringLiteral("SELECT substr(max(p103), 1, 10) FROM Payment"))
                              .value(0)
                              .value(0)
                              .toString(),
                          QStringLiteral("yyyy-MM-dd"))
            .addDays(-1);
    w.others.RadioButton5->click();
    w.others.DateTimePicker1->setDate(day);
    measure("date " + day.toString("dd.MM.yyyy"), [&] { w.date_search(); });

    const auto busiest = rowsOf(QStringLiteral(
        "SELECT id_speciality, count(*) AS n FROM Payment GROUP BY id_speciality ORDER BY n DESC"));
    w.others.RadioButton3->click();
    w.others.DBLookupComboboxEh1->setKeyValue(busiest.value(0).value(0));
    measure(QStringLiteral("speciality %1 (%2 receipts)")
                .arg(busiest.value(0).value(0).toString(), busiest.value(0).value(1).toString()),
            [&] { w.speciality_search(); });

    w.others.RadioButton4->click();
    for (const int purpose : {5, 1}) {
        w.others.DBLookupComboboxEh2->setKeyValue(purpose);
        measure(QStringLiteral("purpose %1").arg(purpose), [&] { w.purpose_search(); });
    }
    w.panel.PageControl2->setCurrentWidget(w.panel.TabSheet4);
    w.applicants.Ab_Student_FIO_Edt->setText(QStringLiteral("ова"));
    measure("applicant name \"ова\"", [&] { w.applicant_search(true); });

    w.panel.PageControl2->setCurrentWidget(w.panel.TabSheet5);
    w.listeners.Edit1->setText(QStringLiteral("ова"));
    measure("listener name \"ова\"", [&] { w.listener_search(true); });

    // After the search that finds most: "Сумма" (column 8) down, then up, then down again...
    w.panel.PageControl2->setCurrentWidget(w.panel.TabSheet2);
    w.others.RadioButton4->click();
    w.others.DBLookupComboboxEh2->setKeyValue(1);
    w.purpose_search();
    // Every title that sorts, clicked after it (the marker turns: down, up, down...).
    const std::pair<int, const char*> titles[] = {
        {8, "Сумма"}, {5, "№ Ордера"}, {6, "№ Ордера (доп.)"}, {7, "Вид оплаты"},
        {9, "Дата"},  {10, "Уч. год"}, {2, "Специальность"},   {0, "ФИО"}};
    for (const auto& [column, title] : titles) {
        measure(QStringLiteral("\"%1\" title click after purpose 1").arg(QString::fromUtf8(title)),
                [&] { w.lists.DBGridEh1->gridModel().clickTitle(column); });
    }
    // ...and the applicants' search in the amount's order a click leaves.
    w.lists.DBGridEh1->gridModel().clickTitle(8);
    w.panel.PageControl2->setCurrentWidget(w.panel.TabSheet4);
    measure("applicant name \"ова\", by amount", [&] { w.applicant_search(true); });

    w.close();
    return 0;
}
