// The XLSX file of a spreadsheet, through libxlsxwriter. The library writes into a temporary
// file; its bytes then replace the chosen file at once, so that a failure leaves no half file.

#include "platform/sheet/sheet.h"
#include "platform/text/saved_file.h"

#include <QFile>
#include <QMap>
#include <QTemporaryFile>
#include <cmath>

#include <xlsxwriter.h>

namespace zur::sheet {

namespace {

// text() cuts longer texts to this many characters before writing them.
constexpr int kMaxText = 32767;  // characters a cell holds
// Column widths are two characters wider than their widest text, then held between these bounds.
constexpr double kMinWidth = 8;
constexpr double kMaxWidth = 60;

// The number formats of the cell types, in the spreadsheet's own notation.
const char* numberFormat(CellType type) {
    switch (type) {
        case CellType::Money:
            return "0.00";
        case CellType::Date:
            return "dd.mm.yyyy";
        case CellType::DateTime:
            return "dd.mm.yyyy hh:mm";
        case CellType::Time:
            return "hh:mm";
        default:
            return nullptr;
    }
}

// The width a cell's shown text takes, in characters.
int shownLength(const Cell& cell) {
    // This length is used only for column widths. The date and time formats have fixed lengths
    // ("dd.mm.yyyy hh:mm" is 16), a boolean counts as 6, and integers and texts count the
    // characters of their string form.
    switch (cell.type) {
        case CellType::Empty:
            return 0;
        case CellType::Money:
            return int(QString::number(cell.value.toDouble(), 'f', 2).size());
        case CellType::Date:
            return 10;
        case CellType::DateTime:
            return 16;
        case CellType::Time:
            return 5;
        case CellType::Boolean:
            return 6;
        default:
            return int(cell.value.toString().size());
    }
}

// Milliseconds go into the seconds as a fraction: 12:30:15.250 gives 15.25 seconds.
lxw_datetime lxwDate(const QDate& date, const QTime& time = QTime(0, 0)) {
    return {date.year(), date.month(),  date.day(),
            time.hour(), time.minute(), time.second() + time.msec() / 1000.0};
}

// Owns one libxlsxwriter workbook. add() is called once per sheet, then close() writes the file;
// the destructor closes a workbook that was never closed. ok_ gathers failed writes across all
// sheets, so once it is false every later add() and close() returns false.
class Book {
  public:
    // A null workbook means it could not be made; callers check isOpen() before add().
    explicit Book(const QByteArray& path) : book_(workbook_new(path.constData())) {}
    ~Book() {
        if (book_ != nullptr) {
            (void)workbook_close(book_);
        }
    }
    Book(const Book&) = delete;
    Book& operator=(const Book&) = delete;

    bool isOpen() const { return book_ != nullptr; }

    // Rows from the top are: bold title lines, one blank row if there were any, the header row,
    // the data rows, the bold totals, one blank row if there are notes, then the notes. Returns
    // false when the tab cannot be added or any write so far failed.
    bool add(const QString& tab, const Worksheet& sheet) {
        lxw_worksheet* worksheet = workbook_add_worksheet(book_, tab.toUtf8().constData());
        if (worksheet == nullptr) {
            return false;
        }
        lxw_row_t row = 0;
        for (const QString& line : sheet.titleLines) {
            ok_ &= text(worksheet, row++, 0, line, format(CellType::Text, true)) == LXW_NO_ERROR;
        }
        if (!sheet.titleLines.isEmpty()) {
            ++row;
        }
        // The frozen pane and the autofilter need the header row. writeRow is given ++row, so the
        // first data row is header + 1.
        const lxw_row_t header = row;
        // Each width starts at its title's length and grows with every data and total cell; there
        // are only as many widths as titles.
        QVector<int> widths(sheet.columns.size(), 0);
        for (int column = 0; column < sheet.columns.size(); ++column) {
            ok_ &= text(worksheet, header, lxw_col_t(column), sheet.columns[column],
                        headerFormat()) == LXW_NO_ERROR;
            widths[column] = int(sheet.columns[column].size());
        }
        for (const Row& cells : sheet.rows) {
            writeRow(worksheet, ++row, cells, false, widths);
        }
        // The filter range ends at the last data row, so the totals stay outside it; with no rows
        // it covers only the header.
        const lxw_row_t last = row;
        for (const Row& cells : sheet.totals) {
            writeRow(worksheet, ++row, cells, true, widths);
        }
        if (!sheet.notes.isEmpty()) {
            ++row;
        }
        for (const QString& line : sheet.notes) {
            ok_ &= text(worksheet, ++row, 0, line, nullptr) == LXW_NO_ERROR;
        }
        if (!sheet.columns.isEmpty()) {
            // Freezing at header + 1 keeps the title lines and the header in view while scrolling.
            worksheet_freeze_panes(worksheet, header + 1, 0);
            const lxw_col_t lastColumn = lxw_col_t(sheet.columns.size() - 1);
            ok_ &= worksheet_autofilter(worksheet, header, 0, last, lastColumn) == LXW_NO_ERROR;
        }
        for (int column = 0; column < widths.size(); ++column) {
            // A column whose widest cell has 30 characters gets 32; one with 2 characters gets the
            // minimum of 8.
            const double width = qBound(kMinWidth, widths[column] + 2.0, kMaxWidth);
            worksheet_set_column(worksheet, lxw_col_t(column), lxw_col_t(column), width, nullptr);
        }
        return ok_;
    }

    // Writes the file; false when it could not be written.
    bool close() {
        // book_ is nulled so the destructor does not close it a second time, which is also why
        // close() may be called only once.
        const lxw_error error = workbook_close(book_);
        book_ = nullptr;
        return ok_ && error == LXW_NO_ERROR;
    }

  private:
    lxw_format* format(CellType type, bool bold) {
        // Each type has a plain and a bold variant, keyed type * 2 + bold: bold Money (3) is key
        // 7.
        const int key = int(type) * 2 + (bold ? 1 : 0);
        if (lxw_format* known = formats_.value(key)) {
            return known;
        }
        const char* number = numberFormat(type);
        // A plain cell with no number format uses the default (null) and is not cached. Other
        // formats are made on first use and reused for every later cell with the same key.
        if (number == nullptr && !bold) {
            return nullptr;
        }
        lxw_format* made = workbook_add_format(book_);
        if (number != nullptr) {
            format_set_num_format(made, number);
        }
        if (bold) {
            format_set_bold(made);
        }
        formats_.insert(key, made);
        return made;
    }

    // All header cells of every sheet share one format: bold, wrapped, top-aligned, with a thin
    // bottom border.
    lxw_format* headerFormat() {
        if (header_ == nullptr) {
            header_ = workbook_add_format(book_);
            format_set_bold(header_);
            format_set_text_wrap(header_);
            format_set_align(header_, LXW_ALIGN_VERTICAL_TOP);
            format_set_bottom(header_, LXW_BORDER_THIN);
        }
        return header_;
    }

    static lxw_error text(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t column,
                          const QString& value, lxw_format* format) {
        // Texts are cut, not refused. The length is counted in UTF-16 units before the UTF-8
        // conversion.
        return worksheet_write_string(worksheet, row, column, value.left(kMaxText).toUtf8(),
                                      format);
    }

    void writeRow(lxw_worksheet* worksheet, lxw_row_t row, const Row& cells, bool bold,
                  QVector<int>& widths) {
        for (int column = 0; column < cells.size(); ++column) {
            const Cell& cell = cells[column];
            ok_ &= write(worksheet, row, lxw_col_t(column), cell, format(cell.type, bold)) ==
                   LXW_NO_ERROR;
            // Cells beyond the title row are written but do not widen any column.
            if (column < widths.size()) {
                widths[column] = qMax(widths[column], shownLength(cell));
            }
        }
    }

    static lxw_error write(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t column,
                           const Cell& cell, lxw_format* format) {
        // Empty cells write nothing and stay blank. Integers are written as doubles.
        switch (cell.type) {
            case CellType::Empty:
                return LXW_NO_ERROR;
            case CellType::Text:
                return text(worksheet, row, column, cell.value.toString(), format);
            case CellType::Integer:
                return worksheet_write_number(worksheet, row, column,
                                              double(cell.value.toLongLong()), format);
            case CellType::Money:
                // Money is kept to the tyiyn; a sum of doubles may lie a hair beside it.
                return worksheet_write_number(
                    worksheet, row, column, std::round(cell.value.toDouble() * 100) / 100, format);
            case CellType::Boolean:
                return worksheet_write_boolean(worksheet, row, column, cell.value.toBool(), format);
            case CellType::Date:
            case CellType::DateTime:
            case CellType::Time:
                return writeMoment(worksheet, row, column, cell, format);
        }
        return LXW_NO_ERROR;
    }

    // Dates the spreadsheet cannot hold (before 1900) are written as their text.
    static lxw_error writeMoment(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t column,
                                 const Cell& cell, lxw_format* format) {
        if (cell.type == CellType::Time) {
            const QTime time = cell.value.toTime();
            // An invalid time, date or moment leaves the cell blank rather than failing the write.
            if (!time.isValid()) {
                return LXW_NO_ERROR;
            }
            // A time is written as a fraction of a day: 06:00 is 21600000 / 86400000 = 0.25, and
            // the hh:mm format shows it.
            const double day = time.msecsSinceStartOfDay() / 86400000.0;
            return worksheet_write_number(worksheet, row, column, day, format);
        }
        const QDateTime moment = cell.value.toDateTime();
        if (!moment.isValid()) {
            return LXW_NO_ERROR;
        }
        // Years after 9999 are written as text too; such cells get no number format.
        if (moment.date().year() < 1900 || moment.date().year() > 9999) {
            return text(
                worksheet, row, column,
                moment.toString(cell.type == CellType::Date ? u"dd.MM.yyyy" : u"dd.MM.yyyy hh:mm"),
                nullptr);
        }
        // A Date cell drops any time it carries, so it lands on midnight.
        lxw_datetime value =
            lxwDate(moment.date(), cell.type == CellType::Date ? QTime(0, 0) : moment.time());
        return worksheet_write_datetime(worksheet, row, column, &value, format);
    }

    lxw_workbook* book_;
    QMap<int, lxw_format*> formats_;
    lxw_format* header_ = nullptr;
    bool ok_ = true;
};

}  // namespace

bool write_xlsx(const QString& path, const QVector<Worksheet>& sheets, QString* reason) {
    QTemporaryFile scratch;
    if (!scratch.open()) {
        return false;
    }
    // The file is closed so libxlsxwriter can create it by name; the QTemporaryFile object still
    // removes it when it goes out of scope.
    scratch.close();
    {
        // The inner block makes Book close before the file is read back. An early return leaves
        // path untouched.
        Book book(QFile::encodeName(scratch.fileName()));
        if (!book.isOpen()) {
            return false;
        }
        QStringList names;
        for (const Worksheet& sheet : sheets) {
            names.append(sheet.name);
        }
        // Names are made unique over all sheets together, so tabs[i] belongs to sheets[i].
        const QStringList tabs = tab_names(names);
        for (int i = 0; i < sheets.size(); ++i) {
            if (!book.add(tabs[i], sheets[i])) {
                return false;
            }
        }
        if (!book.close()) {
            return false;
        }
    }
    // Reopening reads back what libxlsxwriter wrote; an empty result counts as a failure.
    if (!scratch.open()) {
        return false;
    }
    const QByteArray bytes = scratch.readAll();
    return !bytes.isEmpty() && text::save_file(path, bytes, reason);
}

}  // namespace zur::sheet
