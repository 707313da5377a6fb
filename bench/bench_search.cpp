// The order search on a demo database of 100 000 students and 1 000 000 payments: the order
// number, surname-prefix, date and purpose searches, each from Enter to both lists filled and
// shown in their grids. Give the database as the first argument, or one is generated.

#include "bench/bench_support.h"
#include "data/dm_smeta.h"
#include "desk/tform1.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "search/tform3.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRounds = 5;
constexpr double kGoalMs = 100.0;

using zur::data::dm;

void measure(const char* name, const std::function<void()>& step) {
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        step();
        QApplication::processEvents();  // the grids take the new rows
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    // The receipts statement alone on the connection, for where the time goes.
    QElapsedTimer timer;
    timer.start();
    const auto rows = dm().ADOCon.query(dm().ADOQ_Payment->sqlText()).rows.size();
    const double statement = double(timer.nsecsElapsed()) / 1e6;
    std::printf(
        "%-30s median %8.1f ms, worst %8.1f ms (goal < %.0f ms): %d receipts, %d "
        "expenses; receipts statement alone %.1f ms for %d rows\n",
        name, times[times.size() / 2], times.back(), kGoalMs, dm().ADOQ_Payment->recordCount(),
        dm().ADOQ_Expense->recordCount(), statement, int(rows));
}

QString firstValue(const QString& statement) {
    const auto result = dm().ADOCon.query(statement);
    return result.rows.isEmpty() ? QString() : result.rows.first().value(0).toString();
}

}  // namespace

int main(int argc, char** argv) {
    zur::bench::offscreenUnlessNamed();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = zur::bench::benchDatabase(dir);
    zur::data::TDM_Smeta dm;
    zur::desk::TForm1 desk(zur::bench::sessionWithoutLoginWindow(dm, path));
    zur::search::TForm3 w(&desk);
    w.show();

    const QString number = firstValue(
        "SELECT p104 FROM Payment WHERE p104_1 IS NULL AND id_student IS NOT NULL "
        "ORDER BY id_payment DESC LIMIT 1");
    w.others.LabeledEdit1->setText(number);
    measure(qPrintable("order number " + number), [&] { w.order_number_search(); });

    const QString surname =
        firstValue(
            "SELECT s.p1 FROM Student s JOIN Payment p ON p.id_student = s.id_student "
            "ORDER BY p.id_payment DESC LIMIT 1")
            .left(5);
    w.others.RadioButton2->click();
    w.others.LabeledEdit2->setText(surname);
    measure(qPrintable("surname prefix " + surname), [&] { w.name_search(); });

    const QDate day =
        QDateTime::fromString(firstValue("SELECT max(p103) FROM Payment"), Qt::ISODate)
            .date()
            .addDays(-1);
    w.others.RadioButton5->click();
    w.others.DateTimePicker1->setDate(day);
    measure(qPrintable("date " + day.toString("dd.MM.yyyy")), [&] { w.date_search(); });

    w.others.RadioButton4->click();
    for (const char* purpose : {"5", "4"}) {
        w.others.DBLookupComboboxEh2->setKeyValue(QString::fromLatin1(purpose).toInt());
        measure(qPrintable(QStringLiteral("purpose %1").arg(purpose)), [&] { w.purpose_search(); });
    }
    w.close();
    return 0;
}
