#pragma once
// A new expense row as the expenses grid stores it: complete, to a free-text recipient.

namespace zur::db {
class DataSet;
}

namespace zur::test {

// Fills the new row of `expense` with a recipient and every field the grid shows: the order
// number `orderNo` of today for `amount`.
void fill_expense_row(db::DataSet& expense, int orderNo, double amount);

}  // namespace zur::test
