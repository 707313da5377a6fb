/*
 * Writes one fixed set of field values into the current row of a data set, looking each field up
 * by name.
 */
#include "tests/support/expense_row.h"

#include "platform/db/dataset/dataset.h"

#include <QDateTime>

namespace zur::test {

void fill_expense_row(db::DataSet& expense, int orderNo, double amount) {
    // Each field name is paired with its value. The date field gets the start of today, so every
    // run dates the row on the day it runs.
    const std::pair<const char*, QVariant> fields[] = {
        {"dopol", QStringLiteral("Подотчётное лицо")},
        {"id_uslug", 2},
        {"p104", orderNo},
        {"id_v_opl", 1},
        {"p102", amount},
        {"p103", QDate::currentDate().startOfDay()},
        {"id_a_year", 7},
    };
    for (const auto& [field, value] : fields) {
        expense.fieldByName(QString::fromLatin1(field)).setValue(value);
    }
}

}  // namespace zur::test
