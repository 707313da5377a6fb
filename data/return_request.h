#pragma once
// A payment found in the order search, handed to the desk's expense page to be refunded.

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace zur::data {

struct ReturnRequest {
    qlonglong payment_id = 0;
    QString order_no;    // the payment's order number as its receipt shows it
    QDateTime pay_date;  // the payment's date
    double amount = 0;   // the payment's amount, before the refunds already stored against it
    QVariant year_id;    // the payment's academic year
    QString note;        // course, group and year; empty: the note box keeps its text
};

}  // namespace zur::data
