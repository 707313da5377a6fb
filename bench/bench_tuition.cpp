// One tuition payment registration on the large demo database (100 000 students, 1 000 000
// payments in realistic shares): from the click on "Произвести оплату" to the receipt shown in
// the preview (answered at once).
//   bench_tuition [database file]

#include "bench/bench_support.h"
#include "data/dm_smeta.h"
#include "desk/tform1.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 9;
constexpr double kGoalMs = 20.0;

using zur::desk::TForm1;

// Answers every dialog at once and notes when the preview was shown.
struct InstantDialogs : zur::ui::Dialogs {
    QElapsedTimer* timer = nullptr;
    double previewAt = -1;
    zur::ui::Button message(const QString& text, const QString&, zur::ui::Icon,
                            zur::ui::Buttons) override {
        std::printf("message: %s\n", qPrintable(text));
        return zur::ui::Button::Ok;
    }
    int runModal(QDialog&) override { return QDialog::Rejected; }
    void printPreview(const zur::report::Printable&) override {
        previewAt = double(timer->nsecsElapsed()) / 1e6;
    }
    bool openUrl(const QUrl&) override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
    zur::bench::offscreenUnlessNamed();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = zur::bench::writableCopy(zur::bench::benchDatabase(dir), dir);
    zur::data::TDM_Smeta dm;
    TForm1 w(zur::bench::sessionWithoutLoginWindow(dm, path));
    InstantDialogs dialogs;
    zur::ui::Dialogs::install(&dialogs);

    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        const auto pick = [](zur::ui::DBLookupComboBox* box, const QVariant& key) {
            box->setKeyValue(key);
            emit box->picked();
        };
        pick(w.tuition.Faculty_Lookup, 1);
        pick(w.tuition.Speciality_Lookup, 1);
        pick(w.tuition.Rate_ComboBox, 1);
        w.tuition.Student_Lookup->setKeyValue(w.tuition.Student_Lookup->list().keyAt(round));
        w.payment.Oplata_Edit->setText(QStringLiteral("1500"));
        // A typed number must be free in the cash desk's year: beyond every drawn one.
        w.payment.Order_Edit->setText(QString::number(2000000000 + round));
        w.payment.Osnovanie_RichEdit->setPlainText(QStringLiteral("Договор"));

        QElapsedTimer timer;
        dialogs.timer = &timer;
        dialogs.previewAt = -1;
        timer.start();
        w.payment.AddBtn->click();
        if (dialogs.previewAt < 0) {
            std::printf("round %d: no receipt was shown\n", round);
            return 1;
        }
        times.push_back(dialogs.previewAt);
    }
    zur::ui::Dialogs::install(nullptr);
    std::sort(times.begin(), times.end());
    zur::bench::printFigure("registration, click to receipt preview (median)",
                            times[times.size() / 2], kGoalMs);
    std::printf("    worst %.2f ms of %d rounds\n", times.back(), kRounds);
    return 0;
}
