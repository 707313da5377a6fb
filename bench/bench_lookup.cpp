// The all-students list of the data module (ADOQ_Grid2, the real statement) in the typed-search
// lookup box the income and expense pages show: its opening when first needed, a keystroke of
// typed search, and setting the key by code (the return, the card's "Оплатить"). Given two
// databases (e.g. 100 000 and 1 000 000 students), both lists stay open and their keystrokes
// take turns, so that their ratio shows how the search grows with the list.
//   bench_lookup [database file] [second database file]

#include "bench/bench_support.h"
#include "data/dm_smeta.h"
#include "platform/ui/db_lookup_combobox_eh.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace zur;

constexpr double kKeystrokeGoalMs = 5;
constexpr double kKeyGoalMs = 5;
constexpr int kSamples = 300;

double millis(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double worst(const std::vector<double>& times) {
    return *std::max_element(times.begin(), times.end());
}

// One database with its data module and the lookup box over its all-students list.
struct StudentList {
    explicit StudentList(const QString& path) {
        dm.ADOCon.setConnectionString(QStringLiteral("Data Source=sqlite:") + path);
        dm.ADOCon.open();
        dm.ADOQ_Grid2->deferOpen();  // as the login leaves it
        box.setListSource(&source);
        box.setListField(QStringLiteral("s_fio"));
        box.setKeyField(QStringLiteral("id_student"));
    }

    int rows() { return box.list().rowCount(); }

    // The typed texts: beginnings (1 to 12 letters) of names spread over the list, and a miss.
    QStringList keystrokes() {
        QStringList typed;
        for (int i = 0; i < kSamples; ++i) {
            const QString name = box.list().textAt(int((qint64(i) * 7919 * 104729) % rows()));
            typed << name.left(1 + i % 12).toLower();
        }
        typed << QStringLiteral("щщ");
        return typed;
    }

    double type(const QString& text) {
        QElapsedTimer timer;
        timer.start();
        box.typeText(text);
        return millis(timer);
    }

    double setKey(int sample) {
        const QVariant key = box.list().keyAt(int((qint64(sample) * 104729) % rows()));
        QElapsedTimer timer;
        timer.start();
        box.setKeyValue(key);
        return millis(timer);
    }

    data::TDM_Smeta dm;
    db::DataSource source{dm.ADOQ_Grid2};
    ui::DBLookupComboboxEh box;
};

void measure(StudentList& list, const char* label) {
    std::printf("-- %s\n", label);
    QElapsedTimer timer;
    timer.start();
    list.box.list().needRows();
    std::printf("first use: the list opened in the box (%d students): %.1f ms\n", list.rows(),
                millis(timer));
    std::printf("key set by code at once, before the indexes (one pass): %.3f ms\n",
                list.setKey(7));
    timer.start();
    QApplication::processEvents();
    std::printf("then, while idle, its search and key indexes: %.1f ms\n", millis(timer));
    const QStringList typed = list.keystrokes();
    std::printf("first keystroke: %.3f ms\n", list.type(typed[0]));
    std::vector<double> keystrokes;
    for (const QString& text : typed) {
        keystrokes.push_back(list.type(text));
    }
    bench::printFigure("typed-search keystroke (median)", median(keystrokes), kKeystrokeGoalMs);
    std::printf("    worst %.3f ms of %zu, \"щщ\" (no such name) %.3f ms\n", worst(keystrokes),
                keystrokes.size(), keystrokes.back());
    std::printf("first key set by code: %.3f ms\n", list.setKey(0));
    std::vector<double> keys;
    for (int i = 1; i <= kSamples; ++i) {
        keys.push_back(list.setKey(i));
    }
    bench::printFigure("setting the key by code (median)", median(keys), kKeyGoalMs);
    std::printf("    worst %.3f ms of %d\n", worst(keys), kSamples);
}

// Keystrokes of both lists in turns: the ratio of their medians against the ratio of the
// logarithms of their lengths.
void growth(StudentList& small, StudentList& large) {
    const QStringList typedSmall = small.keystrokes();
    const QStringList typedLarge = large.keystrokes();
    std::vector<double> a;
    std::vector<double> b;
    for (int round = 0; round < 5; ++round) {
        for (qsizetype i = 0; i < typedSmall.size(); ++i) {
            a.push_back(small.type(typedSmall[i]));
            b.push_back(large.type(typedLarge[i]));
        }
    }
    std::printf(
        "-- growth, keystrokes in turns: %d students %.3f ms, %d students %.3f ms: "
        "%.2fx (logarithmic growth would be %.2fx, linear %.0fx)\n",
        small.rows(), median(a), large.rows(), median(b), median(b) / median(a),
        std::log2(large.rows()) / std::log2(small.rows()), double(large.rows()) / small.rows());
}

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessNamed();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    StudentList first(bench::benchDatabase(dir));
    measure(first, "first database");
    if (argc > 2) {
        const QString second = QString::fromLocal8Bit(argv[2]);
        std::printf("second database: %s\n", qPrintable(bench::databaseSize(second)));
        StudentList other(second);
        measure(other, "second database");
        growth(first, other);
    }
    return 0;
}
