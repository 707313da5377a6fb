#include "documents/money.h"

#include <QRegularExpression>
#include <cmath>

namespace zur::documents {

double round_money(double amount) {
    return std::round(amount * 100.0) / 100.0;
}

QString money_text(double amount) {
    return QString::asprintf("%10.2f", round_money(amount))
        .replace(QLatin1Char('.'), QLatin1Char(','));
}

std::optional<double> read_amount(const QString& typed) {
    static const QRegularExpression number(QStringLiteral("^(\\d+,?\\d*|,\\d+)$"));
    QString comma = typed;
    comma.replace(QLatin1Char('.'), QLatin1Char(','));
    if (!number.match(comma).hasMatch()) {
        return std::nullopt;
    }
    return comma.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

AmountSplit split_between_accounts(double amount, double percent1, double percent2) {
    const double first = amount / (percent1 / 100.0 + 1.0);
    AmountSplit split;
    split.sum1 = round_money(first);
    split.sum2 = round_money(first * (percent2 / 100.0));
    split.total = round_money(split.sum1 + split.sum2);
    return split;
}

AmountSplit split_stored_amount(double amount, double percent1, double percent2) {
    const double sum1 = amount / ((percent1 * percent2 / 100 + percent2) / (100 + percent1) + 1);
    const double sum2 = amount * percent2 / (100 + percent2);
    return {round_money(amount), round_money(sum1), round_money(sum2)};
}

}  // namespace zur::documents
