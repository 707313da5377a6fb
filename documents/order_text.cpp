/*
 * Builds the texts a cash order prints from its record: the amount split into integer digits and a
 * two-digit fraction, that amount in words with its fraction, and the payment date in words with
 * or without the printing time.
 */
#include "documents/order_text.h"

#include <cmath>

namespace zur::documents {

AmountParts split_amount(double amount) {
    // llround rounds halves away from zero, so the fraction always has whole tyiyn, e.g. 12.5
    // gives 1250 cents, then "12" and "50".
    const qint64 cents = std::llround(amount * 100.0);
    return {QString::number(cents / 100),
            QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'))};
}

QString amount_line(double amount, WordsVariant variant) {
    const AmountParts parts = split_amount(amount);
    QString words = amount_in_words(parts.integer, variant);
    if (words == QStringLiteral("Ноль")) {
        // Zero som still needs its currency word, or the kopecks run into the word.
        words = QStringLiteral("НОЛЬ ") + currency_word(parts.integer, variant);
    }
    // The words already end in a blank, so 1500 on a receipt joins as "… СОМОВ " + "00" + " т.".
    return words + parts.fraction + QStringLiteral(" т.");
}

QString date_time_line(const QDateTime& payDate, const QTime& now) {
    // Only the minute is padded to two digits, so 9:05 prints as "9:05", not "09:05".
    return date_in_words(payDate.toString(QStringLiteral("dd.MM.yyyy"))) + QLatin1Char(' ') +
           QString::number(now.hour()) + QLatin1Char(':') +
           QStringLiteral("%1").arg(now.minute(), 2, 10, QLatin1Char('0'));
}

QString short_date_line(const QDateTime& payDate) {
    // date_in_words always ends in " года", which is shortened here to "г.".
    return date_in_words(payDate.toString(QStringLiteral("dd.MM.yyyy")))
        .replace(QStringLiteral("года"), QStringLiteral("г."));
}

}  // namespace zur::documents
