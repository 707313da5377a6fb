#pragma once
// Texts both cash orders derive from the document record.

#include <QDateTime>
#include <QString>

#include "documents/words.h"

namespace zur::documents {

// The integer part and the two-digit fraction of an amount rounded to the tyiyn.
struct AmountParts {
    QString integer;   // digits only
    QString fraction;  // two digits
};
AmountParts split_amount(double amount);

// The amount in words with its fraction: "ОДНА ТЫСЯЧА ПЯТЬСОТ  СОМОВ 00 т." on a receipt.
QString amount_line(double amount, WordsVariant variant);

// The operation's date in words followed by the time of printing: "05 Марта 2016 года 9:05".
QString date_time_line(const QDateTime& payDate, const QTime& now);

// The date in words with "г." for "года": "19 Июня 2015 г.".
QString short_date_line(const QDateTime& payDate);

}  // namespace zur::documents
