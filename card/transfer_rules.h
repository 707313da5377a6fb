#pragma once
// What the transfer windows share: the groups of a target speciality, the amount already moved
// from a payment, the over-transfer check and the reading of a typed amount.

#include <QString>
#include <optional>

namespace zur::card {

// Fills the data module's ADOQ_Group2 with the groups of `speciality`.
void load_groups_of(int speciality);

// The amount moved from `payment` by the transfers of both tables (real and virtual), read now.
double transferred_from(int payment);

// False, after the message naming the payment's amount, when `total` moved from the card's
// current payment would exceed it (equality is allowed).
[[nodiscard]] bool within_payment(double total);

// The typed amount; nothing, after a message, when it is not a number.
[[nodiscard]] std::optional<double> typed_transfer(const QString& typed);

}  // namespace zur::card
