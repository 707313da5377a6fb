#pragma once
// What the transfer windows share: the groups of a target speciality, the reading of a typed
// amount, and the storing of a transfer within what its payment holds.

#include <QString>
#include <functional>
#include <optional>

namespace zur::data {
struct Replacing;
}

namespace zur::card {

// Fills the data module's ADOQ_Group2 with the groups of `speciality`.
void load_groups_of(int speciality);

// The typed amount of a transfer, more than nothing; nothing, after a message naming the field
// «Сумма», when it is not such an amount.
[[nodiscard]] std::optional<double> typed_transfer(const QString& typed);

// Stores a transfer of `amount` from `payment` (a change names the transfer it replaces in
// `replacing`): in one write transaction the payment's limit (its refunds and transfers with
// this one, data/payment_limit.h) is checked and `store` writes (false: nothing is kept). When
// the limit refuses, its message is shown once the transaction ended and nothing is written.
// Returns whether the transfer was stored. Throws db::DbError (nothing stored).
[[nodiscard]] bool store_within_payment(qint64 payment, double amount,
                                        const data::Replacing& replacing,
                                        const std::function<bool()>& store);

}  // namespace zur::card
