// One cash receipt order filled and rendered to PDF, repeated; prints the median time per order.
// An optional argument keeps the last PDF at that path for a look. Runs without a display.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/bench_support.h"
#include "documents/document_record.h"
#include "documents/receipt_order.h"
#include "platform/report/painter.h"

using namespace zur::documents;

namespace {

// Builds one record whose sums agree, sum1 12000 plus sum2 500 giving total_sum 12500; the note
// holds a carriage return before its second line, and pay_date takes the current time of the call.
TOplataRec filledRecord() {
    TOplataRec rec;
    rec.order_no = QStringLiteral("1024");
    rec.total_sum = 12500;
    rec.sum1 = 12000;
    rec.sum2 = 500;
    rec.institution_name = QStringLiteral("Кыргызский национальный университет");
    rec.purpose_name = QStringLiteral("Оплата за обучение");
    rec.basis = QStringLiteral("Договор № 17 от 01.09.2015");
    rec.payer_name = QStringLiteral("Иванов Иван Иванович");
    rec.account1 = QStringLiteral("142101");
    rec.account2 = QStringLiteral("142102");
    rec.account2_name = QStringLiteral("Фонд развития");
    rec.note = QStringLiteral("2 курс гр.ЭК-21 за 2015-2016 уч. год. \rЭкономика");
    rec.pay_date = QDateTime::currentDateTime();
    return rec;
}

}  // namespace

int main(int argc, char** argv) {
    zur::bench::offscreenUnlessNamed();
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    // With an argument the last PDF stays at that path; without one it goes into the temporary
    // directory and is removed with it.
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath("receipt.pdf");
    const TOplataRec rec = filledRecord();
    ReceiptInputs inputs;
    inputs.faculty_doc_name = QStringLiteral("Экономический факультет");
    inputs.officials = {QString(), QStringLiteral("Бекова Б."), QStringLiteral("Токтоева Т.")};

    constexpr int kRuns = 30;
    std::vector<double> ms;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        // Each run times both building the form from the record and rendering it, and every run
        // writes over the same file.
        const TForm4 form(rec, inputs);
        // A failed write ends the benchmark with exit code 1 before any figure is printed.
        if (!zur::report::renderToPdf(form, path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    // After sorting, index kRuns / 2 (15 of 30) is the upper of the two middle times; 50 ms is the
    // goal it is printed against.
    zur::bench::printFigure("receipt order to PDF (median)", ms[kRuns / 2], 50);
    std::printf("    fastest %.1f ms of %d\n", ms.front(), kRuns);
    return 0;
}
