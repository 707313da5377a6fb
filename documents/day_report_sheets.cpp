/*
 * Builds the day report's spreadsheet as seven worksheets: the receipt and expense order lists,
 * the totals by payment kind, and the totals by purpose and by account of each direction. Every
 * sheet starts from headed(), which sets the shared title lines and the column heads. Each builder
 * then appends its rows, and some add a totals row and notes. The sheets are returned in a fixed
 * order, and the report is only read.
 */
#include "documents/day_report_sheets.h"

#include "documents/day_report_document.h"

namespace zur::documents {

namespace {

using sheet::Cell;

// The sheet's name is repeated as the third title line, so every table's heading names the table
// under the report title and cash desk.
sheet::Worksheet headed(const DayReport& report, const QString& name, const QStringList& columns) {
    sheet::Worksheet worksheet;
    worksheet.name = name;
    worksheet.titleLines = {day_report_title(report),
                            QStringLiteral("Касса: ") + report.cashDeskName, name};
    worksheet.columns = columns;
    return worksheet;
}

sheet::Worksheet orders(const DayReport& report, const QString& name, const QString& person,
                        const DayDirection& direction) {
    // The column heads come from day_order_titles(person), so the person column reads "Плательщик"
    // for receipts and "Получатель" for expenses.
    sheet::Worksheet worksheet = headed(report, name, day_order_titles(person));
    for (const DayOrder& order : direction.orders) {
        // An annulled order stays in the list with its printed number and amount; only the
        // person's name is marked.
        worksheet.rows.append(
            {Cell::numberOrText(order.printed),
             Cell::text(order.annulled ? order.person + QStringLiteral(" (аннулирован)")
                                       : order.person),
             Cell::text(order.purpose), Cell::text(order.kind), Cell::money(order.amount)});
    }
    // Five cells match the five order columns. Only the caption and the amount are filled, and the
    // amount is the direction's own total, not a sum of the rows built here.
    worksheet.totals.append(
        {Cell::text(QStringLiteral("Итого")), {}, {}, {}, Cell::money(direction.total)});
    // The numbering check of the direction goes under the table as a note.
    worksheet.notes.append(QStringLiteral("Проверка нумерации: ") + numbering_finding(direction));
    return worksheet;
}

sheet::Worksheet kinds(const DayReport& report) {
    sheet::Worksheet worksheet =
        headed(report, QStringLiteral("Итоги по видам оплаты"),
               {QStringLiteral("Вид оплаты"), QStringLiteral("Приход"), QStringLiteral("Расход")});
    // A kind with no receipts or no expenses gets an empty cell rather than 0,00, so "none" reads
    // differently from a zero total.
    const auto amount = [](const std::optional<double>& total) {
        return total ? Cell::money(*total) : Cell();
    };
    for (const DayKindTotals& totals : kind_totals(report)) {
        worksheet.rows.append(
            {Cell::text(totals.kind), amount(totals.receipts), amount(totals.expenses)});
    }
    // The grand totals are taken from the two directions, not summed from the kind rows above.
    worksheet.totals.append({Cell::text(QStringLiteral("Итого")),
                             Cell::money(report.receipts.total),
                             Cell::money(report.expenses.total)});
    return worksheet;
}

sheet::Worksheet named(const DayReport& report, const QString& name, const QString& nameTitle,
                       const QVector<DayTotal>& totals) {
    // These sheets have two columns and no totals row.
    sheet::Worksheet worksheet = headed(report, name, {nameTitle, QStringLiteral("Сумма")});
    for (const DayTotal& total : totals) {
        worksheet.rows.append({Cell::text(total.name), Cell::money(total.amount)});
    }
    return worksheet;
}

}  // namespace

QVector<sheet::Worksheet> day_report_sheets(const DayReport& report) {
    // The purpose and account sheets of both directions share these column heads.
    const QString purpose = QStringLiteral("Целевое назначение");
    const QString account = QStringLiteral("Счёт");
    return {orders(report, QStringLiteral("Приходные кассовые ордера"),
                   QStringLiteral("Плательщик"), report.receipts),
            orders(report, QStringLiteral("Расходные кассовые ордера"),
                   QStringLiteral("Получатель"), report.expenses),
            kinds(report),
            named(report, QStringLiteral("Приход по целевым назначениям"), purpose,
                  report.receipts.byPurpose),
            named(report, QStringLiteral("Приход по счетам"), account, report.receipts.byAccount),
            named(report, QStringLiteral("Расход по целевым назначениям"), purpose,
                  report.expenses.byPurpose),
            named(report, QStringLiteral("Расход по счетам"), account, report.expenses.byAccount)};
}

}  // namespace zur::documents
