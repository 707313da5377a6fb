/*
 * Reads an XLSX file back through an external Python process running openpyxl, so tests check what
 * another reader sees rather than what the writer meant. read_xlsx runs the embedded script, which
 * prints every sheet's title, freeze-pane cell and rows as JSON, with a type tag, value, number
 * format and bold flag for each cell. cellOf turns each JSON cell into a ReadCell and rebuilds
 * datetimes and times from their ISO text. can_read_xlsx lets tests skip when python3 lacks
 * openpyxl. cell_mismatch compares one expected sheet::Cell with its ReadCell and returns an empty
 * string when they agree, or a text naming both sides.
 */
#include "tests/support/xlsx_reader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QtGlobal>

namespace zur::test {

namespace {

// Passed to python with -c, with the file path as sys.argv[1]. bool is tested before int and float
// because Python's bool is a subclass of int, so True would otherwise be reported as the number 1.
// Datetimes and times are sent as isoformat() text since JSON has no date type, and any other
// value becomes text through str(). ensure_ascii=False keeps non-ASCII text as UTF-8 in the
// output.
const char* kReader = R"(
import datetime, json, sys
import openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheets = []
for sheet in book.worksheets:
    rows = []
    for row in sheet.iter_rows():
        cells = []
        for cell in row:
            value = cell.value
            if value is None:
                kind = "empty"
            elif isinstance(value, bool):
                kind = "bool"
            elif isinstance(value, (int, float)):
                kind = "number"
            elif isinstance(value, datetime.datetime):
                kind, value = "datetime", value.isoformat()
            elif isinstance(value, datetime.time):
                kind, value = "time", value.isoformat()
            else:
                kind, value = "text", str(value)
            cells.append({"type": kind, "value": value, "format": cell.number_format,
                          "bold": bool(cell.font is not None and cell.font.b)})
        rows.append(cells)
    sheets.append({"name": sheet.title, "frozen": sheet.freeze_panes or "", "rows": rows})
json.dump(sheets, sys.stdout, ensure_ascii=False)
)";

// The system's Python, where the system's openpyxl is, ahead of any other on the PATH (pyenv).
QString python() {
    // With a path list, findExecutable searches only /usr/bin; when no python3 is found there, the
    // bare name leaves the lookup to QProcess and the PATH.
    const QString system =
        QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    return system.isEmpty() ? QStringLiteral("python3") : system;
}

// Missing keys give empty strings and false. Only the datetime and time tags are converted from
// ISO text, and ISODateWithMs also accepts the fractional seconds isoformat may add; other values
// keep their JSON type through toVariant.
ReadCell cellOf(const QJsonObject& object) {
    ReadCell cell;
    cell.type = object.value(QStringLiteral("type")).toString();
    cell.format = object.value(QStringLiteral("format")).toString();
    cell.bold = object.value(QStringLiteral("bold")).toBool();
    const QJsonValue value = object.value(QStringLiteral("value"));
    if (cell.type == QStringLiteral("datetime")) {
        cell.value = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    } else if (cell.type == QStringLiteral("time")) {
        cell.value = QTime::fromString(value.toString(), Qt::ISODateWithMs);
    } else {
        cell.value = value.toVariant();
    }
    return cell;
}

QString shown(const ReadCell& read) {
    return QStringLiteral("%1 %2 [%3]").arg(read.type, read.value.toString(), read.format);
}

}  // namespace

// A cell beyond the last read row, or past the end of its row, comes back as an empty cell in
// General format, the same tags the script gives a written but empty cell.
ReadCell ReadSheet::at(int row, int column) const {
    if (row < rows.size() && column < rows[row].size()) {
        return rows[row][column];
    }
    return {QStringLiteral("empty"), {}, QStringLiteral("General"), false};
}

// Runs python -c "import openpyxl" and waits up to 60 seconds; a timeout, a crash or a non-zero
// exit such as an ImportError all count as no.
bool can_read_xlsx() {
    QProcess process;
    process.start(python(), {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

QVector<ReadSheet> read_xlsx(const QString& path) {
    QProcess process;
    // The script is the -c argument, and the path that follows it becomes sys.argv[1].
    process.start(python(), {QStringLiteral("-c"), QString::fromUtf8(kReader), path});
    // Any failure, a timeout included, returns no sheets after a warning that carries the script's
    // standard error, e.g. Python's traceback.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("openpyxl could not read %s: %s", qPrintable(path),
                 process.readAllStandardError().constData());
        return {};
    }
    QVector<ReadSheet> sheets;
    // Output that is not a JSON array gives an empty array, and so no sheets.
    const QJsonArray all = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    for (const QJsonValue& one : all) {
        const QJsonObject object = one.toObject();
        ReadSheet sheet;
        sheet.name = object.value(QStringLiteral("name")).toString();
        sheet.frozen = object.value(QStringLiteral("frozen")).toString();
        for (const QJsonValue& row : object.value(QStringLiteral("rows")).toArray()) {
            QVector<ReadCell> cells;
            for (const QJsonValue& cell : row.toArray()) {
                cells.append(cellOf(cell.toObject()));
            }
            sheet.rows.append(cells);
        }
        sheets.append(sheet);
    }
    return sheets;
}

// Each case requires the openpyxl type tag that matches the expected cell type, plus an equal
// value; money, dates and times also require the exact number format the program writes. differs
// builds the mismatch text from the wanted description and the read cell.
QString cell_mismatch(const sheet::Cell& expected, const ReadCell& read) {
    using T = sheet::CellType;
    const auto differs = [&](const QString& wanted) {
        return QStringLiteral("expected %1, read %2").arg(wanted, shown(read));
    };
    switch (expected.type) {
        case T::Empty:
            return read.type == QStringLiteral("empty") ? QString()
                                                        : differs(QStringLiteral("empty"));
        case T::Text:
            return read.type == QStringLiteral("text") &&
                           read.value.toString() == expected.value.toString()
                       ? QString()
                       : differs(QStringLiteral("text ") + expected.value.toString());
        // Compared as doubles, since the read number may come back as a double; an expected 42
        // matches a read 42.0.
        case T::Integer:
            return read.type == QStringLiteral("number") &&
                           read.value.toDouble() == double(expected.value.toLongLong())
                       ? QString()
                       : differs(QStringLiteral("number ") + expected.value.toString());
        // An amount must be a number in 0.00 format within half a hundredth: an expected 12.34
        // accepts a read 12.344 (difference 0.004) but not 12.346 (difference 0.006).
        case T::Money:
            return read.type == QStringLiteral("number") && read.format == QStringLiteral("0.00") &&
                           qAbs(read.value.toDouble() - expected.value.toDouble()) < 0.005
                       ? QString()
                       : differs(QStringLiteral("amount %1 [0.00]")
                                     .arg(expected.value.toDouble(), 0, 'f', 2));
        case T::Boolean:
            return read.type == QStringLiteral("bool") &&
                           read.value.toBool() == expected.value.toBool()
                       ? QString()
                       : differs(QStringLiteral("flag ") + expected.value.toString());
        // A date is read back as a datetime, so the read value must equal the expected day at
        // 00:00:00 and carry the dd.mm.yyyy format.
        case T::Date:
            return read.type == QStringLiteral("datetime") &&
                           read.value.toDateTime() ==
                               QDateTime(expected.value.toDate(), QTime(0, 0)) &&
                           read.format == QStringLiteral("dd.mm.yyyy")
                       ? QString()
                       : differs(QStringLiteral("date ") + expected.value.toString());
        // Times of day are compared as hh:mm:ss text, so milliseconds are ignored, while the
        // required format shows only hours and minutes.
        case T::DateTime: {
            const QDateTime wanted = expected.value.toDateTime();
            return read.type == QStringLiteral("datetime") &&
                           read.value.toDateTime().date() == wanted.date() &&
                           read.value.toDateTime().time().toString(u"hh:mm:ss") ==
                               wanted.time().toString(u"hh:mm:ss") &&
                           read.format == QStringLiteral("dd.mm.yyyy hh:mm")
                       ? QString()
                       : differs(QStringLiteral("date and time ") + wanted.toString(Qt::ISODate));
        }
        // A time alone is likewise compared to the second and must carry the hh:mm format.
        case T::Time:
            return read.type == QStringLiteral("time") &&
                           read.value.toTime().toString(u"hh:mm:ss") ==
                               expected.value.toTime().toString(u"hh:mm:ss") &&
                           read.format == QStringLiteral("hh:mm")
                       ? QString()
                       : differs(QStringLiteral("time ") + expected.value.toString());
    }
    // Reached only for a CellType value outside the cases above, and it returns the empty
    // agreement text.
    return {};
}

}  // namespace zur::test
