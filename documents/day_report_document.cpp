/*
 * Lays out a DayReport on A4 sheets through a SheetFlow. The heading callback draws the title, the
 * desk line and an empty "SheetNumber" label on every sheet. The order tables come first, and
 * after beginClosing() come the totals tables, the numbering check, the till count and the
 * signatures. Only after finish() is the number of sheets known, so "Лист N из M" is written into
 * each page afterwards. The text helpers at the end are shared with other documents.
 */
#include "documents/day_report_document.h"

#include "documents/money.h"
#include "documents/order_text.h"
#include "platform/report/sheet_flow.h"
#include "platform/report/table.h"
#include "platform/report/text_block.h"

#include <QStringList>

namespace zur::documents {

namespace {

// The order is left, top, right, bottom: 15, 10, 10 and 12 mm.
const QMarginsF kMargins(15, 10, 10, 12);  // millimetres
constexpr double kHeaderMm = 16;           // the heading of every sheet, its rule included
constexpr double kBodyPoints = 9.5;

report::TextFont bodyFont() {
    return times(kBodyPoints, Weight::Regular);
}

report::TextFont sectionFont() {
    return times(11, Weight::Bold);
}

// The heading of every sheet: the title, "Лист N из M" (written when the sheets are counted),
// the cash desk and when the report was printed.
double putHeading(report::Page& page, const DayReport& report, const QDateTime& printedAt) {
    // The return value tells the flow where the body starts. The sheet number sits in the
    // right-hand 35 mm and is filled in later by its label name, "SheetNumber", which must match
    // the setText call in day_report_document.
    const double width = page.areaMm().width();
    const report::TextFont small = times(9, Weight::Regular);
    page.add(report::textLabel(QStringLiteral("Heading"), QRectF(0, 0, width - 35, 7), page.title(),
                               times(13, Weight::Bold)));
    page.add(report::textLabel(QStringLiteral("SheetNumber"), QRectF(width - 35, 0.5, 35, 5),
                               QString(), small, report::Align::Right));
    page.add(
        report::textLabel(QStringLiteral("DeskLine"), QRectF(0, 7.5, width, 5),
                          QStringLiteral("Касса: %1. Отпечатан %2")
                              .arg(report.cashDeskName, printedAt.toString(u"dd.MM.yyyy hh:mm")),
                          small));
    // The rule lies 2.5 mm above the end of the header, at 13.5 mm.
    page.addRule(QLineF(0, kHeaderMm - 2.5, width, kHeaderMm - 2.5), 0.3);
    return kHeaderMm;
}

// A table of the report: its caption, its title row and its rows; "Нет." when it has none.
report::Table reportTable(const QString& name, const QString& caption,
                          const QVector<report::TableColumn>& columns) {
    // Every table of the report shares these fonts. A table without rows prints "Нет." under its
    // caption.
    report::Table table;
    table.name = name;
    table.columns = columns;
    table.body = bodyFont();
    table.head = times(kBodyPoints, Weight::Bold);
    table.caption = caption;
    table.captionFont = sectionFont();
    table.emptyText = QStringLiteral("Нет.");
    return table;
}

const report::Align kRight = report::Align::Right;

QVector<QStringList> orderRows(const DayDirection& direction) {
    QVector<QStringList> rows;
    for (const DayOrder& order : direction.orders) {
        // An annulled order is still listed, with "(аннулирован)" after the person. The cells
        // follow the column order in orders().
        rows.append(
            {order.printed,
             order.annulled ? order.person + QStringLiteral(" (аннулирован)") : order.person,
             order.purpose, order.kind, money_text(order.amount).trimmed()});
    }
    return rows;
}

void orders(report::SheetFlow& flow, const QString& name, const QString& caption,
            const QString& person, const DayDirection& direction) {
    // day_order_titles returns five titles, indexed 0 to 4 here, and only the amount column is
    // right-aligned.
    const QStringList titles = day_order_titles(person);
    report::addTable(flow,
                     reportTable(name, caption,
                                 {{titles[0], QStringLiteral("number")},
                                  {titles[1], QStringLiteral("person")},
                                  {titles[2], QStringLiteral("purpose")},
                                  {titles[3], QStringLiteral("kind")},
                                  {titles[4], QStringLiteral("amount"), kRight}}),
                     orderRows(direction));
}

// Names and amounts of two directions side by side, with the grand totals.
void kindTotals(report::SheetFlow& flow, const DayReport& report) {
    // A kind absent from a direction shows an empty cell, not a zero amount.
    const auto amount = [](const std::optional<double>& total) {
        return total ? money_text(*total).trimmed() : QString();
    };
    QVector<QStringList> rows;
    for (const DayKindTotals& totals : kind_totals(report)) {
        rows.append({totals.kind, amount(totals.receipts), amount(totals.expenses)});
    }
    // The "Итого" row uses each direction's own total, which already leaves annulled orders out.
    rows.append({QStringLiteral("Итого"), money_text(report.receipts.total).trimmed(),
                 money_text(report.expenses.total).trimmed()});
    report::addTable(flow,
                     reportTable(QStringLiteral("kinds"), QStringLiteral("Итоги по видам оплаты"),
                                 {{QStringLiteral("Вид оплаты"), QStringLiteral("kind")},
                                  {QStringLiteral("Приход"), QStringLiteral("receipts"), kRight},
                                  {QStringLiteral("Расход"), QStringLiteral("expenses"), kRight}}),
                     rows);
    flow.add(report::paragraph(
        QStringLiteral("Итого приход: ") + money_text(report.receipts.total).trimmed() +
            QStringLiteral(" (") + amount_line(report.receipts.total, WordsVariant::Receipt) +
            QStringLiteral(")"),
        bodyFont(), flow.widthMm(), 2));
    flow.add(report::paragraph(
        QStringLiteral("Итого расход: ") + money_text(report.expenses.total).trimmed() +
            QStringLiteral(" (") + amount_line(report.expenses.total, WordsVariant::Expense) +
            QStringLiteral(")"),
        bodyFont(), flow.widthMm(), 1));
}

void namedTotals(report::SheetFlow& flow, const QString& name, const QString& caption,
                 const QString& nameTitle, const QVector<DayTotal>& totals) {
    QVector<QStringList> rows;
    for (const DayTotal& total : totals) {
        rows.append({total.name, money_text(total.amount).trimmed()});
    }
    report::addTable(flow,
                     reportTable(name, caption,
                                 {{nameTitle, QStringLiteral("name")},
                                  {QStringLiteral("Сумма"), QStringLiteral("amount"), kRight}}),
                     rows);
}

// The numbering check, kept with the signatures under it.
void numbering(report::SheetFlow& flow, const DayReport& report) {
    // Each of the three blocks keeps with the next, so the heading, both findings and the block
    // after them, which is the count or the signatures, are not split over sheets.
    for (report::Block block :
         {report::paragraph(QStringLiteral("Проверка нумерации"), sectionFont(), flow.widthMm(), 3),
          report::paragraph(
              QStringLiteral("Приходные ордера: ") + numbering_finding(report.receipts), bodyFont(),
              flow.widthMm(), 1),
          report::paragraph(
              QStringLiteral("Расходные ордера: ") + numbering_finding(report.expenses), bodyFont(),
              flow.widthMm(), 1)}) {
        block.keepWithNext = true;
        flow.add(std::move(block));
    }
}

}  // namespace

// The heading lambda holds report and printedAt by reference. It is only called while the flow
// lays out sheets, inside this function.
report::PageBook day_report_document(const DayReport& report, const QDateTime& printedAt) {
    report::PageBook book(day_report_title(report));
    report::SheetSetup setup;
    setup.size = QPageSize(QPageSize::A4);
    setup.marginsMm = kMargins;
    setup.heading = [&](report::Page& page) { return putHeading(page, report, printedAt); };
    report::SheetFlow flow(book, setup);
    // A day without orders prints only the "no orders" line. The till count and the signatures
    // follow in either case.
    if (report.empty()) {
        flow.add(report::paragraph(QStringLiteral("За день ордеров нет"), sectionFont(),
                                   flow.widthMm(), 4));
    } else {
        orders(flow, QStringLiteral("receipts"), QStringLiteral("Приходные кассовые ордера"),
               QStringLiteral("Плательщик"), report.receipts);
        orders(flow, QStringLiteral("expenses"), QStringLiteral("Расходные кассовые ордера"),
               QStringLiteral("Получатель"), report.expenses);
        flow.beginClosing();
        kindTotals(flow, report);
        namedTotals(flow, QStringLiteral("receiptPurposes"),
                    QStringLiteral("Приход по целевым назначениям"),
                    QStringLiteral("Целевое назначение"), report.receipts.byPurpose);
        namedTotals(flow, QStringLiteral("receiptAccounts"), QStringLiteral("Приход по счетам"),
                    QStringLiteral("Счёт"), report.receipts.byAccount);
        namedTotals(flow, QStringLiteral("expensePurposes"),
                    QStringLiteral("Расход по целевым назначениям"),
                    QStringLiteral("Целевое назначение"), report.expenses.byPurpose);
        namedTotals(flow, QStringLiteral("expenseAccounts"), QStringLiteral("Расход по счетам"),
                    QStringLiteral("Счёт"), report.expenses.byAccount);
        numbering(flow, report);
    }
    if (report.count) {
        flow.add(report::paragraph(count_text(report.count), bodyFont(), flow.widthMm(), 3));
    }
    flow.add(signature_block(report.officials, flow.widthMm()));
    // The count of sheets is known only after finish(), so each sheet's number is written into the
    // page afterwards.
    const int sheets = flow.finish();
    for (int i = 0; i < sheets; ++i) {
        book.page(i).setText(QStringLiteral("SheetNumber"),
                             QStringLiteral("Лист %1 из %2").arg(i + 1).arg(sheets));
    }
    return book;
}

// Each official gets a caption from 0 to 40 mm, a signature rule from 40 to 85 mm at the foot of
// the first line, and the name from 88 mm to the right edge. The rows start at 8 mm, with 6 mm
// between them, and the block height is the final y.
report::Block signature_block(const Officials& officials, double widthMm) {
    const report::TextFont font = times(10, Weight::Regular);
    const double line = report::linePitchMm(font.points);
    constexpr double kCaptionMm = 40;
    constexpr double kRuleMm = 45;
    constexpr double kNameX = kCaptionMm + kRuleMm + 3;
    report::Block block;
    double y = 8;
    for (const auto& [name, caption, person] :
         {std::tuple{QStringLiteral("CashierSign"), QStringLiteral("Кассир"), officials.kasir},
          std::tuple{QStringLiteral("ChiefSign"), QStringLiteral("Главный бухгалтер"),
                     officials.glavBuh}}) {
        // The name is measured wrapped to its width, and the row is at least one line tall. For
        // example, widthMm 185 leaves 97 mm for the name.
        const double height =
            qMax(line, report::setText(person, font, font.points, widthMm - kNameX, true).heightMm);
        block.labels.append(report::textLabel(name, QRectF(0, y, kCaptionMm, line), caption, font));
        block.rules.append({QLineF(kCaptionMm, y + line, kCaptionMm + kRuleMm, y + line), 0.15});
        block.labels.append(report::textLabel(name + QStringLiteral("Name"),
                                              QRectF(kNameX, y, widthMm - kNameX, height), person,
                                              font));
        y += height + 6;
    }
    block.heightMm = y;
    return block;
}

QStringList day_order_titles(const QString& person) {
    return {QStringLiteral("№"), person, QStringLiteral("Целевое назначение"),
            QStringLiteral("Вид оплаты"), QStringLiteral("Сумма")};
}

QString day_report_title(const DayReport& report) {
    return QStringLiteral("Отчёт кассира за ") + report.day.toString(u"dd.MM.yyyy");
}

// A single number is printed when first equals last, otherwise first–last with an en dash. For
// example, (5, 5) and (7, 9) give "5, 7–9".
QString number_ranges(const QVector<QPair<qlonglong, qlonglong>>& ranges) {
    QStringList parts;
    for (const auto& [first, last] : ranges) {
        parts.append(first == last ? QString::number(first)
                                   : QStringLiteral("%1–%2").arg(first).arg(last));
    }
    return parts.join(QStringLiteral(", "));
}

QString numbering_finding(const DayDirection& direction) {
    QStringList findings;
    if (!direction.missing.isEmpty()) {
        findings.append(QStringLiteral("пропущены номера ") + number_ranges(direction.missing));
    }
    if (!direction.repeated.isEmpty()) {
        QStringList repeated;
        for (const auto& [number, times] : direction.repeated) {
            // This chooses the Russian plural. "раза" is used after 2–4 except in the teens 12–14,
            // and "раз" otherwise. For example, 3 and 22 get "раза", while 5 and 12 get "раз".
            const bool few = times % 10 >= 2 && times % 10 <= 4 && times % 100 / 10 != 1;
            repeated.append(QStringLiteral("%1 (%2 %3)")
                                .arg(number)
                                .arg(times)
                                .arg(few ? QStringLiteral("раза") : QStringLiteral("раз")));
        }
        findings.append(QStringLiteral("повторяются номера ") +
                        repeated.join(QStringLiteral(", ")));
    }
    // Missing and repeated findings are joined by "; " and closed with a full stop.
    return findings.isEmpty() ? QStringLiteral("Нарушений нумерации нет")
                              : findings.join(QStringLiteral("; ")) + QLatin1Char('.');
}

}  // namespace zur::documents
