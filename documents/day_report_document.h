#pragma once
// "Отчёт кассира за <дата>": the day report as printed, A4 portrait on as many sheets as it takes,
// each sheet with the heading and "Лист N из M".

#include "documents/day_report.h"
#include "platform/report/page_book.h"
#include "platform/report/sheet_flow.h"

namespace zur::documents {

// The printed report; `printedAt` is stated under the heading.
report::PageBook day_report_document(const DayReport& report, const QDateTime& printedAt);

// The signature lines of the cashier and the chief accountant, each with the name.
report::Block signature_block(const Officials& officials, double widthMm);

// "Отчёт кассира за 15.01.2030": the heading of the report and the name of its files.
QString day_report_title(const DayReport& report);

// The columns of the order lists; `person` titles the payer or the recipient.
QStringList day_order_titles(const QString& person);

// "5, 7–9": ranges of numbers as the report lists them.
QString number_ranges(const QVector<QPair<qlonglong, qlonglong>>& ranges);

// The numbering finding of one direction: "Нарушений нумерации нет", or the numbers missing
// and the numbers used twice.
QString numbering_finding(const DayDirection& direction);

}  // namespace zur::documents
