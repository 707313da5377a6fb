#include "documents/day_report_document.h"

#include "documents/money.h"
#include "documents/order_text.h"
#include "platform/report/text_block.h"

#include <QStringList>

namespace zur::documents {

namespace {

const QMarginsF kMargins(15, 10, 10, 12);  // millimetres
constexpr double kHeaderMm = 16;           // the heading of every sheet, its rule included
constexpr double kPadMm = 0.8;             // above and below the text of a table row
constexpr double kBodyPoints = 9.5;

report::TextFont bodyFont() {
    return times(kBodyPoints, Weight::Regular);
}

double heightOf(const QString& text, const report::TextFont& font, double widthMm) {
    return report::setText(text, font, font.points, widthMm, 0, true).heightMm;
}

// Sheets of the report written from top to bottom, each with the heading; a block that does not
// fit the rest of a sheet goes onto a new one.
class Sheets {
  public:
    Sheets(report::PageBook& book, const DayReport& report, const QDateTime& printedAt)
        : book_(book), report_(report), printedAt_(printedAt) {
        newSheet();
    }

    double width() const { return area_.width(); }
    bool fits(double heightMm) const { return y_ + heightMm <= area_.height() || atTop(); }
    bool atTop() const { return y_ <= kHeaderMm + 0.01; }

    // The top of the next `heightMm` on this sheet, or on a new one when this one has no room.
    double take(double heightMm) {
        if (!fits(heightMm)) {
            newSheet();
        }
        const double top = y_;
        y_ += heightMm;
        return top;
    }

    void put(const QRectF& rect, const QString& text, const report::TextFont& font,
             report::Align align = report::Align::Left, const QString& name = {}) {
        report::Label label;
        label.name = name.isEmpty() ? QStringLiteral("t%1").arg(++labels_) : name;
        label.rect = rect;
        label.text = text;
        label.font = font;
        label.align = align;
        label.wrap = true;
        page_->add(label);
    }
    void rule(double y, double x1, double x2, double penMm = 0.1) {
        page_->addRule(QLineF(x1, y, x2, y), penMm);
    }

    void newSheet() {
        page_ = &book_.addPage(QPageSize(QPageSize::A4), QPageLayout::Portrait, kMargins);
        area_ = QRectF(QPointF(), page_->areaMm());
        const report::TextFont small = times(9, Weight::Regular);
        put(QRectF(0, 0, width() - 35, 7), page_->title(), times(13, Weight::Bold));
        put(QRectF(width() - 35, 0.5, 35, 5), QString(), small, report::Align::Right,
            QStringLiteral("SheetNumber"));
        put(QRectF(0, 7.5, width(), 5),
            QStringLiteral("Касса: %1. Отпечатан %2")
                .arg(report_.cashDeskName, printedAt_.toString(u"dd.MM.yyyy hh:mm")),
            small);
        rule(kHeaderMm - 2.5, 0, width(), 0.3);
        y_ = kHeaderMm;
    }

    // Writes "Лист N из M" on every sheet.
    void finish() {
        const int sheets = int(book_.pages().size());
        for (int i = 0; i < sheets; ++i) {
            book_.page(i).setText(QStringLiteral("SheetNumber"),
                                  QStringLiteral("Лист %1 из %2").arg(i + 1).arg(sheets));
        }
    }

  private:
    report::PageBook& book_;
    const DayReport& report_;
    QDateTime printedAt_;
    report::Page* page_ = nullptr;
    QRectF area_;
    double y_ = 0;
    int labels_ = 0;
};

// A paragraph across the sheet, kept whole on one sheet.
void paragraph(Sheets& sheets, const QString& text, const report::TextFont& font,
               double spaceAboveMm = 0) {
    const double height = heightOf(text, font, sheets.width());
    const double top = sheets.take(spaceAboveMm + height) + spaceAboveMm;
    sheets.put(QRectF(0, top, sheets.width(), height), text, font);
}

struct Column {
    QString title;
    double share;  // of the sheet's width
    report::Align align = report::Align::Left;
};

// A table: its caption, its title row, and its rows, each row kept whole; the title row is
// repeated at the top of every further sheet the table runs onto.
class Table {
  public:
    Table(Sheets& sheets, QVector<Column> columns) : sheets_(sheets), columns_(std::move(columns)) {
        for (const Column& column : columns_) {
            widths_.append(column.share * sheets_.width());
            titles_.append(column.title);
        }
    }

    void write(const QString& caption, const QVector<QStringList>& rows) {
        const report::TextFont captionFont = times(11, Weight::Bold);
        const double first = heightOf(caption, captionFont, sheets_.width()) + 3 +
                             rowHeight(titles_, head()) +
                             (rows.isEmpty() ? 0 : rowHeight(rows.first(), bodyFont()));
        if (!sheets_.fits(first)) {
            sheets_.newSheet();
        }
        paragraph(sheets_, caption, captionFont, 3);
        if (rows.isEmpty()) {
            paragraph(sheets_, QStringLiteral("Нет."), bodyFont(), 1);
            return;
        }
        writeRow(titles_, head());
        for (const QStringList& row : rows) {
            if (!sheets_.fits(rowHeight(row, bodyFont()))) {
                sheets_.newSheet();
                writeRow(titles_, head());
            }
            writeRow(row, bodyFont());
        }
    }

  private:
    static report::TextFont head() { return times(kBodyPoints, Weight::Bold); }

    double rowHeight(const QStringList& cells, const report::TextFont& font) const {
        double height = 0;
        for (int i = 0; i < widths_.size(); ++i) {
            height = qMax(height, heightOf(cells[i], font, widths_[i] - 2 * kPadMm));
        }
        return height + 2 * kPadMm;
    }

    void writeRow(const QStringList& cells, const report::TextFont& font) {
        const double height = rowHeight(cells, font);
        const double top = sheets_.take(height);
        double x = 0;
        for (int i = 0; i < widths_.size(); ++i) {
            if (!cells[i].isEmpty()) {
                sheets_.put(
                    QRectF(x + kPadMm, top + kPadMm, widths_[i] - 2 * kPadMm, height - 2 * kPadMm),
                    cells[i], font, columns_[i].align);
            }
            x += widths_[i];
        }
        sheets_.rule(top + height, 0, sheets_.width(), font.bold ? 0.25 : 0.1);
    }

    Sheets& sheets_;
    QVector<Column> columns_;
    QVector<double> widths_;
    QStringList titles_;
};

QVector<QStringList> orderRows(const DayDirection& direction) {
    QVector<QStringList> rows;
    for (const DayOrder& order : direction.orders) {
        rows.append(
            {order.printed, order.time.toString(u"hh:mm"),
             order.annulled ? order.person + QStringLiteral(" (аннулирован)") : order.person,
             order.purpose, order.kind, money_text(order.amount).trimmed()});
    }
    return rows;
}

void orders(Sheets& sheets, const QString& caption, const QString& person,
            const DayDirection& direction) {
    const QStringList titles = day_order_titles(person);
    Table(sheets, {{titles[0], 0.08},
                   {titles[1], 0.07},
                   {titles[2], 0.33},
                   {titles[3], 0.24},
                   {titles[4], 0.14},
                   {titles[5], 0.14, report::Align::Right}})
        .write(caption, orderRows(direction));
}

// Names and amounts of two directions side by side, with the grand totals.
void kindTotals(Sheets& sheets, const DayReport& report) {
    const auto amount = [](const std::optional<double>& total) {
        return total ? money_text(*total).trimmed() : QString();
    };
    QVector<QStringList> rows;
    for (const DayKindTotals& totals : kind_totals(report)) {
        rows.append({totals.kind, amount(totals.receipts), amount(totals.expenses)});
    }
    rows.append({QStringLiteral("Итого"), money_text(report.receipts.total).trimmed(),
                 money_text(report.expenses.total).trimmed()});
    Table(sheets, {{QStringLiteral("Вид оплаты"), 0.5},
                   {QStringLiteral("Приход"), 0.25, report::Align::Right},
                   {QStringLiteral("Расход"), 0.25, report::Align::Right}})
        .write(QStringLiteral("Итоги по видам оплаты"), rows);
    paragraph(sheets,
              QStringLiteral("Итого приход: ") + money_text(report.receipts.total).trimmed() +
                  QStringLiteral(" (") + amount_line(report.receipts.total, WordsVariant::Receipt) +
                  QStringLiteral(")"),
              bodyFont(), 2);
    paragraph(sheets,
              QStringLiteral("Итого расход: ") + money_text(report.expenses.total).trimmed() +
                  QStringLiteral(" (") + amount_line(report.expenses.total, WordsVariant::Expense) +
                  QStringLiteral(")"),
              bodyFont(), 1);
}

void namedTotals(Sheets& sheets, const QString& caption, const QString& nameTitle,
                 const QVector<DayTotal>& totals) {
    QVector<QStringList> rows;
    for (const DayTotal& total : totals) {
        rows.append({total.name, money_text(total.amount).trimmed()});
    }
    Table(sheets, {{nameTitle, 0.75}, {QStringLiteral("Сумма"), 0.25, report::Align::Right}})
        .write(caption, rows);
}

void signatures(Sheets& sheets, const Officials& officials) {
    const report::TextFont font = times(10, Weight::Regular);
    const double line = heightOf(QStringLiteral("Кассир"), font, sheets.width());
    const double top = sheets.take(2 * line + 14) + 8;
    const double captionMm = 40;
    const double ruleMm = 45;
    for (const auto& [caption, name, y] :
         {std::tuple{QStringLiteral("Кассир"), officials.kasir, top},
          std::tuple{QStringLiteral("Главный бухгалтер"), officials.glavBuh, top + line + 6}}) {
        sheets.put(QRectF(0, y, captionMm, line), caption, font);
        sheets.rule(y + line, captionMm, captionMm + ruleMm, 0.15);
        sheets.put(QRectF(captionMm + ruleMm + 3, y, sheets.width() - captionMm - ruleMm - 3, line),
                   name, font);
    }
}

}  // namespace

report::PageBook day_report_document(const DayReport& report, const QDateTime& printedAt) {
    report::PageBook book(day_report_title(report));
    Sheets sheets(book, report, printedAt);
    if (report.empty()) {
        paragraph(sheets, QStringLiteral("За день ордеров нет"), times(11, Weight::Bold), 4);
    } else {
        orders(sheets, QStringLiteral("Приходные кассовые ордера"), QStringLiteral("Плательщик"),
               report.receipts);
        orders(sheets, QStringLiteral("Расходные кассовые ордера"), QStringLiteral("Получатель"),
               report.expenses);
        kindTotals(sheets, report);
        namedTotals(sheets, QStringLiteral("Приход по целевым назначениям"),
                    QStringLiteral("Целевое назначение"), report.receipts.byPurpose);
        namedTotals(sheets, QStringLiteral("Приход по счетам"), QStringLiteral("Счёт"),
                    report.receipts.byAccount);
        namedTotals(sheets, QStringLiteral("Расход по целевым назначениям"),
                    QStringLiteral("Целевое назначение"), report.expenses.byPurpose);
        namedTotals(sheets, QStringLiteral("Расход по счетам"), QStringLiteral("Счёт"),
                    report.expenses.byAccount);
        paragraph(sheets, QStringLiteral("Проверка нумерации"), times(11, Weight::Bold), 3);
        paragraph(sheets, QStringLiteral("Приходные ордера: ") + numbering_finding(report.receipts),
                  bodyFont(), 1);
        paragraph(sheets, QStringLiteral("Расходные ордера: ") + numbering_finding(report.expenses),
                  bodyFont(), 1);
    }
    signatures(sheets, report.officials);
    sheets.finish();
    return book;
}

QStringList day_order_titles(const QString& person) {
    return {QStringLiteral("№"),
            QStringLiteral("Время"),
            person,
            QStringLiteral("Целевое назначение"),
            QStringLiteral("Вид оплаты"),
            QStringLiteral("Сумма")};
}

QString day_report_title(const DayReport& report) {
    return QStringLiteral("Отчёт кассира за ") + report.day.toString(u"dd.MM.yyyy");
}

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
            const bool few = times % 10 >= 2 && times % 10 <= 4 && times % 100 / 10 != 1;
            repeated.append(QStringLiteral("%1 (%2 %3)")
                                .arg(number)
                                .arg(times)
                                .arg(few ? QStringLiteral("раза") : QStringLiteral("раз")));
        }
        findings.append(QStringLiteral("повторяются номера ") +
                        repeated.join(QStringLiteral(", ")));
    }
    return findings.isEmpty() ? QStringLiteral("Нарушений нумерации нет")
                              : findings.join(QStringLiteral("; ")) + QLatin1Char('.');
}

}  // namespace zur::documents
