/*
 * Money rules for the cash documents: rounding to the tyiyn, the printed form of an amount,
 * reading a typed amount, and splitting an amount between two accounts. Amounts are doubles, and
 * each result is rounded to two decimals at the end. read_amount returns a value with an empty
 * message, or zero with a message in Russian.
 */
#include "documents/money.h"

#include <QRegularExpression>
#include <cmath>

namespace zur::documents {

// Rounding is in hundredths, with halves going away from zero: 0.125 becomes 12.5, then 13, then
// 0.13.
double round_money(double amount) {
    return std::round(amount * 100.0) / 100.0;
}

// The text is padded to ten characters and uses a comma: 1500.5 gives "   1500,50".
QString money_text(double amount) {
    return QString::asprintf("%10.2f", round_money(amount))
        .replace(QLatin1Char('.'), QLatin1Char(','));
}

TypedAmount read_amount(const QString& typed, const QString& field) {
    // Either separator is accepted and either side may be empty, so ",5" reads as 0.5 and "12."
    // reads as 12.
    static const QRegularExpression amount(QStringLiteral("^([0-9]*)[,.]?([0-9]*)$"));
    const QString text = typed.trimmed();
    const auto refused = [&](const QString& message) {
        return TypedAmount{0, message.arg(field, text)};
    };
    if (text.isEmpty()) {
        return {
            0,
            QStringLiteral("Поле «%1» не заполнено: введите сумму, например 1500,50.").arg(field)};
    }
    // The Unicode minus sign is refused like the ASCII signs.
    if (text.startsWith(u'-') || text.startsWith(u'+') || text.startsWith(u'\u2212')) {
        return refused(QStringLiteral("В поле «%1» введено «%2»: сумма вводится без знака."));
    }
    const QRegularExpressionMatch parts = amount.match(text);
    const QString whole = parts.captured(1);
    const QString decimals = parts.captured(2);
    // A lone "," or "." matches the pattern with both parts empty and is refused here.
    if (!parts.hasMatch() || (whole.isEmpty() && decimals.isEmpty())) {
        return refused(QStringLiteral(
            "В поле «%1» введено «%2» — это не сумма. Введите сумму цифрами, например 1500,50."));
    }
    if (decimals.size() > 2) {
        return refused(QStringLiteral(
            "В поле «%1» введено «%2»: после запятой не больше двух цифр (тыйыны)."));
    }
    // Leading zeros do not count toward the digit limit, so "000000000001" has one digit.
    qsizetype leadingZeros = 0;
    while (leadingZeros < whole.size() && whole[leadingZeros] == u'0') {
        ++leadingZeros;
    }
    if (whole.size() - leadingZeros > kAmountDigits) {
        static_assert(kAmountDigits == 10, "the message names ten digits");
        return refused(
            QStringLiteral("В поле «%1» введено «%2»: в сумме не больше десяти цифр до запятой."));
    }
    return {(whole + u'.' + decimals).toDouble(), {}};
}

// The amount is taken to include the percent1 surcharge. With 1100, 10 and 5: first is 1000, sum2
// is 50 and the total is 1050, not 1100.
AmountSplit split_between_accounts(double amount, double percent1, double percent2) {
    const double first = amount / (percent1 / 100.0 + 1.0);
    AmountSplit split;
    split.sum1 = round_money(first);
    split.sum2 = round_money(first * (percent2 / 100.0));
    split.total = round_money(split.sum1 + split.sum2);
    return split;
}

// With 1050, 0 and 5: sum1 = 1050 / (5/100 + 1) = 1000 and sum2 = 1050 × 5 / 105 = 50. The total
// is the rounded amount itself.
AmountSplit split_stored_amount(double amount, double percent1, double percent2) {
    const double sum1 = amount / ((percent1 * percent2 / 100 + percent2) / (100 + percent1) + 1);
    const double sum2 = amount * percent2 / (100 + percent2);
    return {round_money(amount), round_money(sum1), round_money(sum2)};
}

}  // namespace zur::documents
