#include "documents/cash_book_document.h"

#include "documents/day_report_document.h"
#include "documents/form_kit.h"
#include "documents/money.h"
#include "documents/order_text.h"
#include "platform/db/connection.h"
#include "platform/report/sheet_flow.h"
#include "platform/report/table.h"
#include "platform/report/text_block.h"

#include <cstdlib>

namespace zur::documents {

namespace {

const QMarginsF kBookMargins(20, 10, 10, 12);  // millimetres
constexpr double kBookHeaderMm = 21;           // the heading of every sheet, its rule included
constexpr double kBookFootMm = 7;              // "Перенос" under the body
constexpr double kBookPoints = 10;
const QString kBookTable = QStringLiteral("book");
const QString kSheets = QStringLiteral("CashBookDay");  // the sheets each printed day took

report::TextFont bookFont() {
    return times(kBookPoints, Weight::Regular);
}

// The heading of every sheet: the title and "Лист N", the cash desk, what the sheet before
// carried over; and the room for what this sheet carries over at its foot. The sheet's number
// and the carried totals are written when the sheets are counted.
double putBookHeading(report::Page& page, const CashBookDay& book) {
    const QSizeF area = page.areaMm();
    const report::TextFont small = times(9, Weight::Regular);
    page.add(report::textLabel(QStringLiteral("Heading"), QRectF(0, 0, area.width() - 30, 7),
                               page.title(), times(13, Weight::Bold)));
    page.add(report::textLabel(QStringLiteral("SheetNumber"), QRectF(area.width() - 30, 0.5, 30, 5),
                               QString(), times(11, Weight::Bold), report::Align::Right));
    page.add(report::textLabel(QStringLiteral("DeskLine"), QRectF(0, 7.5, area.width(), 5),
                               QStringLiteral("Касса: ") + book.cashDeskName, small));
    page.add(report::textLabel(QStringLiteral("CarryIn"), QRectF(0, 12.5, area.width(), 5),
                               QString(), small));
    page.add(report::textLabel(QStringLiteral("CarryOut"),
                               QRectF(0, area.height() - kBookFootMm + 2, area.width(), 5),
                               QString(), small, report::Align::Right));
    page.addRule(QLineF(0, kBookHeaderMm - 2.5, area.width(), kBookHeaderMm - 2.5), 0.3);
    return kBookHeaderMm;
}

QString amountCell(qint64 tyiyn) {
    return tyiyn == 0 ? QString() : tyiyn_text(tyiyn);
}

// The rows of the book: the opening balance, the orders, the day's totals and the closing
// balance.
QVector<QStringList> bookRows(const CashBookDay& book) {
    QVector<QStringList> rows;
    rows.append({QString(), QStringLiteral("Остаток на начало дня"), QString(),
                 tyiyn_text(book.opening), QString()});
    for (const CashBookEntry& entry : book.entries) {
        rows.append({entry.printed, entry.person, entry.account, amountCell(entry.receipt),
                     amountCell(entry.expense)});
    }
    rows.append({QString(), QStringLiteral("Итого за день"), QString(), tyiyn_text(book.receipts),
                 tyiyn_text(book.expenses)});
    rows.append({QString(), QStringLiteral("Остаток на конец дня"), QString(),
                 tyiyn_text(book.closing()), QString()});
    return rows;
}

void bookTable(report::SheetFlow& flow, const CashBookDay& book) {
    report::Table table;
    table.name = kBookTable;
    table.columns = {
        {QStringLiteral("Номер документа"), QStringLiteral("number")},
        {QStringLiteral("От кого получено или кому выдано"), QStringLiteral("person")},
        {QStringLiteral("Номер корреспондирующего счёта, субсчёта"), QStringLiteral("account")},
        {QStringLiteral("Приход"), QStringLiteral("receipt"), report::Align::Right},
        {QStringLiteral("Расход"), QStringLiteral("expense"), report::Align::Right}};
    table.body = bookFont();
    table.head = times(9.5, Weight::Bold);
    table.captionAboveMm = 0;
    table.headFrameMm = 0.25;
    report::addTable(flow, table, bookRows(book));
}

QString amountWords(qint64 tyiyn) {
    const QString words = amount_line(double(std::llabs(tyiyn)) / 100.0, WordsVariant::Receipt);
    return tyiyn < 0 ? QStringLiteral("минус ") + words : words;
}

QString annulledLine(const CashBookDay& book) {
    QStringList orders;
    for (const DayOrder& order : book.annulled) {
        orders.append(QStringLiteral("№ %1 (%2, %3)")
                          .arg(order.printed, order.person, tyiyn_text(to_tyiyn(order.amount))));
    }
    return QStringLiteral("Аннулированные расходные ордера, не вошедшие в итоги: ") +
           orders.join(QStringLiteral("; ")) + QLatin1Char('.');
}

void bookClosing(report::SheetFlow& flow, const CashBookDay& book) {
    const double width = flow.widthMm();
    flow.add(
        report::paragraph(QStringLiteral("Остаток на конец дня: ") + amountWords(book.closing()),
                          bookFont(), width, 3));
    flow.add(report::paragraph(count_text(book.count), bookFont(), width, 2));
    flow.add(report::paragraph(
        QStringLiteral("Записи в кассовой книге проверил и документы в количестве %1 (%2) "
                       "приходных и %3 (%4) расходных получил.")
            .arg(number_in_words(book.receiptOrders))
            .arg(book.receiptOrders)
            .arg(number_in_words(book.expenseOrders))
            .arg(book.expenseOrders),
        bookFont(), width, 2));
    flow.add(signature_block(book.officials, width));
}

// The receipts and expenses of the rows up to each row of the book, in tyiyn.
QVector<std::pair<qint64, qint64>> runningTotals(const CashBookDay& book) {
    QVector<std::pair<qint64, qint64>> totals{{0, 0}};  // the opening balance's row
    for (const CashBookEntry& entry : book.entries) {
        totals.append({totals.last().first + entry.receipt, totals.last().second + entry.expense});
    }
    totals.append(totals.last());  // "Итого за день"
    totals.append(totals.last());  // "Остаток на конец дня"
    return totals;
}

// The last row of the book on `page`; -1 when it has none.
int lastRow(const report::Page& page) {
    int last = -1;
    const QString prefix = kBookTable + u'.';
    for (const report::Label& label : page.labels()) {
        if (label.name.startsWith(prefix)) {
            bool number = false;
            const int row = label.name.section(u'.', 1, 1).toInt(&number);
            if (number) {
                last = qMax(last, row);
            }
        }
    }
    return last;
}

// "Лист N" on every sheet, and what each sheet carries over to the next one.
void numberSheets(report::PageBook& pages, const CashBookDay& book) {
    const QVector<std::pair<qint64, qint64>> totals = runningTotals(book);
    std::pair<qint64, qint64> carried{0, 0};
    for (int i = 0; i < pages.pageCount(); ++i) {
        report::Page& page = pages.page(i);
        const int number = book.firstSheet + i;
        page.setText(QStringLiteral("SheetNumber"), QStringLiteral("Лист %1").arg(number));
        if (i > 0) {
            page.setText(QStringLiteral("CarryIn"),
                         QStringLiteral("Перенос с листа %1: приход %2, расход %3")
                             .arg(number - 1)
                             .arg(tyiyn_text(carried.first), tyiyn_text(carried.second)));
        }
        const int row = lastRow(page);
        if (row >= 0) {
            carried = totals.value(row, carried);
        }
        if (i + 1 < pages.pageCount()) {
            page.setText(QStringLiteral("CarryOut"),
                         QStringLiteral("Перенос на лист %1: приход %2, расход %3")
                             .arg(number + 1)
                             .arg(tyiyn_text(carried.first), tyiyn_text(carried.second)));
        }
    }
}

// A day as the database gives it: a DATETIME column, or the text of one of the embedded
// database's computed values.
QDate dayOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QDateTime) {
        return value.toDateTime().date();
    }
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}

// The first day from `from` up to (not including) `to` with a cash order of the cash desk;
// invalid when there is none.
QDate nextCashDay(db::Connection& connection, qlonglong cashDesk, const QDate& from,
                  const QDate& to) {
    QDate first;
    for (const QString& table :
         {QStringLiteral("CashDayReceipts"), QStringLiteral("CashDayExpenses")}) {
        const QDate day =
            dayOf(connection
                      .query(QStringLiteral("SELECT MIN(t.ondate) AS first FROM %1 t "
                                            "INNER JOIN CashKind c ON c.id_v_opl = t.id_v_opl "
                                            "WHERE t.id_kassa = :kassa AND t.ondate >= :from AND "
                                            "t.ondate < :to AND t.orders > 0")
                                 .arg(table),
                             {{QStringLiteral("kassa"), cashDesk},
                              {QStringLiteral("from"), from},
                              {QStringLiteral("to"), to}})
                      .first(QStringLiteral("first")));
        if (day.isValid() && (!first.isValid() || day < first)) {
            first = day;
        }
    }
    return first;
}

// What CashBookDay holds of the days from `from` up to (not including) `to`: the last recorded
// day (`what` "MAX(ondate)") or the sheets recorded ("SUM(sheets)").
QVariant recorded(db::Connection& connection, const QString& what, qlonglong cashDesk,
                  const QDate& from, const QDate& to) {
    return connection
        .query(QStringLiteral("SELECT %1 AS value FROM %2 WHERE id_kassa = :kassa AND "
                              "ondate >= :from AND ondate < :to")
                   .arg(what, kSheets),
               {{QStringLiteral("kassa"), cashDesk},
                {QStringLiteral("from"), from},
                {QStringLiteral("to"), to}})
        .first(QStringLiteral("value"));
}

}  // namespace

QString cash_book_title(const QDate& day) {
    return QStringLiteral("Касса за ") + day.toString(u"dd.MM.yyyy");
}

report::PageBook cash_book_document(const CashBookDay& book) {
    report::PageBook pages(cash_book_title(book.day));
    report::SheetSetup setup;
    setup.size = QPageSize(QPageSize::A4);
    setup.marginsMm = kBookMargins;
    setup.heading = [&](report::Page& page) { return putBookHeading(page, book); };
    setup.footMm = kBookFootMm;
    report::SheetFlow flow(pages, setup);
    bookTable(flow, book);
    if (!book.annulled.isEmpty()) {
        flow.add(report::paragraph(annulledLine(book), bookFont(), flow.widthMm(), 2));
    }
    flow.beginClosing();
    bookClosing(flow, book);
    flow.finish();
    numberSheets(pages, book);
    return pages;
}

report::PageBook print_cash_book(db::Connection& connection, qlonglong cashDesk, const QDate& day) {
    const QDate yearStart(day.year(), 1, 1);
    // The days never printed since the last recorded one take their sheets first.
    const QDate last =
        dayOf(recorded(connection, QStringLiteral("MAX(ondate)"), cashDesk, yearStart, day));
    QDate from = last.isValid() ? last.addDays(1) : yearStart;
    for (QDate earlier = nextCashDay(connection, cashDesk, from, day); earlier.isValid();
         earlier = nextCashDay(connection, cashDesk, from, day)) {
        replace_day_value(
            connection, kSheets, QStringLiteral("sheets"), cashDesk, earlier,
            cash_book_document(load_cash_book_day(connection, cashDesk, earlier)).pageCount());
        from = earlier.addDays(1);
    }
    CashBookDay book = load_cash_book_day(connection, cashDesk, day);
    book.firstSheet =
        1 + recorded(connection, QStringLiteral("SUM(sheets)"), cashDesk, yearStart, day).toInt();
    report::PageBook pages = cash_book_document(book);
    replace_day_value(connection, kSheets, QStringLiteral("sheets"), cashDesk, day,
                      pages.pageCount());
    return pages;
}

}  // namespace zur::documents
