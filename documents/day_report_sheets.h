#pragma once
// The day report as a spreadsheet ("Экспорт в Excel" of the day report, `zur-print day --xlsx`):
// the tables of the printed report, one worksheet each, with the report's heading above them,
// numbers as numbers and amounts with two decimals.

#include "documents/day_report.h"
#include "platform/sheet/sheet.h"

namespace zur::documents {

// "Приходные кассовые ордера" and "Расходные кассовые ордера" (with their "Итого" and the
// numbering finding), "Итоги по видам оплаты", and the totals by purpose and by account of
// each direction.
QVector<sheet::Worksheet> day_report_sheets(const DayReport& report);

}  // namespace zur::documents
