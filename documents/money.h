#pragma once
// Money of the desk. Amounts are doubles rounded to the tyiyn (two decimals) and stay numbers from
// the typed text to the stored row; text is made only for display ("%10.2f", decimal comma).

#include <QString>

namespace zur::documents {

// `amount` rounded to two decimals, halves away from zero (as a cashier rounds, not to the
// nearest binary neighbour).
double round_money(double amount);

// An amount as the documents show it: two decimals, decimal comma, right-aligned in ten places.
QString money_text(double amount);

// The most digits an amount has before its decimal comma: 9 999 999 999,99 som, what the
// documents spell out and a double keeps to the tyiyn.
constexpr int kAmountDigits = 10;
// How many characters an amount edit holds: one more than the longest amount, so that a text
// cut at the edit's end is never taken for an amount.
constexpr int kAmountEditLength = kAmountDigits + 4;

// An amount as the cashier typed it into a field: the number, or the Russian message that
// refuses the text and names the field (then `value` is 0).
struct TypedAmount {
    double value = 0;
    QString refusal;
};

// The one reader of typed amounts, for every amount field of every window. Digits with a comma
// (or a point) before at most two decimals, blanks around them ignored: "1500", "1500,5",
// "0,75", ",5". Refused, each with its message naming `field`: nothing typed, a sign, more than
// two decimals, more than kAmountDigits digits before the comma, and anything else that is not
// such an amount (letters, an exponent, two commas, blanks inside). Zero is an amount; whether
// it may be stored is the caller's rule.
TypedAmount read_amount(const QString& typed, const QString& field);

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
