#pragma once
// What a cash document prints. The step that registers or reprints a record fills one record and
// hands it to the cash order it creates (TForm4, TForm9); the order keeps its own copy.

#include <QDateTime>
#include <QString>
#include <optional>

#include "documents/money.h"

namespace zur::documents {

// An overpayment carried to another academic year, announced on the receipt of the payment that
// carries it.
struct NextYearTransfer {
    QString sum;   // "%10.2f" text followed by " сом"
    QString name;  // the receiving academic year's shown name
};

struct TOplataRec {
    QString order_no;
    double total_sum = 0;  // amounts rounded to the tyiyn; money_text() shows them
    double sum1 = 0;
    double sum2 = 0;
    QString institution_name;
    QString purpose_name;
    QString basis;
    QString payer_name;  // the payer of a receipt, the recipient of an expense
    double percent1 = 0;
    double percent2 = 0;
    QString account1;
    QString account2;
    QString account2_name;
    QString note;
    QDateTime pay_date;
    // Only on the receipt of a tuition payment whose overpayment went to another year.
    std::optional<NextYearTransfer> next_year_transfer;
};

}  // namespace zur::documents
