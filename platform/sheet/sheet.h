#pragma once
// A spreadsheet as the program hands it out: worksheets of a few title lines, a title row and
// typed cells (text, whole numbers, money with two decimals, dates and times as the
// spreadsheet's own dates), written as an XLSX file.

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace zur::sheet {

enum class CellType { Empty, Text, Integer, Money, Date, DateTime, Time, Boolean };

struct Cell {
    CellType type = CellType::Empty;
    QVariant value;

    static Cell text(const QString& text) { return {CellType::Text, text}; }
    static Cell integer(qlonglong number) { return {CellType::Integer, number}; }
    static Cell money(double amount) { return {CellType::Money, amount}; }
    static Cell date(const QDate& date) { return {CellType::Date, date}; }
    // A date with a time; one at midnight is a plain date.
    static Cell dateTime(const QDateTime& moment);
    static Cell time(const QTime& time) { return {CellType::Time, time}; }
    static Cell boolean(bool on) { return {CellType::Boolean, on}; }
    // A text that is a whole number (an order number) as that number, any other as text.
    static Cell numberOrText(const QString& text);

    bool operator==(const Cell&) const = default;
};

using Row = QVector<Cell>;

struct Worksheet {
    QString name;            // the tab; characters a tab cannot hold are replaced, 31 at most
    QStringList titleLines;  // bold lines above the table
    QStringList columns;     // the title row, which stays in view while scrolling
    QVector<Row> rows;
    QVector<Row> totals;  // bold rows after the table
    QStringList notes;    // lines after the table
};

// Writes `sheets` into the XLSX file `path`, replacing it; the file is whole or untouched.
// False when it cannot be written.
[[nodiscard]] bool write_xlsx(const QString& path, const QVector<Worksheet>& sheets,
                              QString* reason = nullptr);

// The tab names `names` become: forbidden characters replaced by "_", cut to 31 characters,
// empty ones "Лист N", repeated ones numbered " (2)".
QStringList tab_names(const QStringList& names);

}  // namespace zur::sheet
