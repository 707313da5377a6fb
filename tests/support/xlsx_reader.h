#pragma once
// Reading a written spreadsheet back as another program would: openpyxl (Debian:
// python3-openpyxl) opens the XLSX file and reports every cell's type, value, number format and
// boldness, and each sheet's frozen rows.

#include "platform/sheet/sheet.h"

#include <QString>
#include <QVariant>
#include <QVector>

namespace zur::test {

struct ReadCell {
    QString type;    // "empty", "text", "number", "bool", "datetime", "time"
    QVariant value;  // a datetime as QDateTime, a time as QTime
    QString format;  // the number format ("General", "0.00", "dd.mm.yyyy"...)
    bool bold = false;
};

struct ReadSheet {
    QString name;
    QString frozen;  // the top-left cell of the scrolling part ("A4"), "" when nothing is frozen
    QVector<QVector<ReadCell>> rows;

    // The cell at `row` and `column` (0-based); an empty cell beyond the written ones.
    ReadCell at(int row, int column) const;
};

// True when python3 can import openpyxl; tests that read spreadsheets skip without it.
bool can_read_xlsx();

// The sheets of `path`; empty (and a warning) when it cannot be read.
QVector<ReadSheet> read_xlsx(const QString& path);

// What differs between the cell the program meant to write and the one read back; "" when
// they agree: texts and whole numbers equal, amounts to the tyiyn with two decimals shown,
// dates and times as the spreadsheet's own with the program's formats.
QString cell_mismatch(const sheet::Cell& expected, const ReadCell& read);

}  // namespace zur::test
