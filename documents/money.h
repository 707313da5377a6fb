#pragma once
// Money of the desk. Amounts are doubles rounded to the tyiyn (two decimals) and stay numbers from
// the typed text to the stored row; text is made only for display ("%10.2f", decimal comma).

#include <QString>
#include <optional>

namespace zur::documents {

// `amount` rounded to two decimals, halves away from zero (as a cashier rounds, not to the
// nearest binary neighbour).
double round_money(double amount);

// An amount as the documents show it: two decimals, decimal comma, right-aligned in ten places.
QString money_text(double amount);

// A typed amount: a comma (or a point) as the decimal separator. Nothing when the text is not a
// number (empty, a lone comma, two commas, blanks, a sign).
std::optional<double> read_amount(const QString& typed);

// An amount and its parts for the purpose's two accounts, each rounded to the tyiyn.
struct AmountSplit {
    double total = 0;
    double sum1 = 0;
    double sum2 = 0;
};

// The split of a registration:
//   sum1  = amount / (percent1 / 100 + 1)
//   sum2  = amount / (percent1 / 100 + 1) * (percent2 / 100)
//   total = sum1 + sum2 (the rounded parts are added).
// With different percentages the total is not the amount (1100 at 10 / 0 gives 1000,00): the
// total is what a registration stores.
AmountSplit split_between_accounts(double amount, double percent1, double percent2);

// The split of a reprint: only `percent2` decides, so the parts always add up to the amount.
AmountSplit split_stored_amount(double amount, double percent1, double percent2);

}  // namespace zur::documents
