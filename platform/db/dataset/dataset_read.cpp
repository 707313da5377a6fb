/*
 * Opening takes its rows from one of three places: a result read ahead on a worker thread, the
 * first page of a cursor when fetchRows_ is positive, or one full query. It then makes fields from
 * the result's columns unless persistent fields are set, maps each field to a column, stores the
 * rows in their fields' types and builds the view. While d_->cursor remains, readMore adds further
 * pages and either extends the view or rebuilds it under a filter or sort. A deferred set opens on
 * its first lookup with a non-null key, or when its background read ends.
 */
#include "platform/db/dataset/dataset.h"

#include "platform/db/connection.h"
#include "platform/db/dataset/dataset_impl.h"
#include "platform/db/dataset/field_values.h"
#include "platform/db/dataset/statement_scan.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <utility>

// How a data set opens and reads its rows: the fields made from the columns, the values in
// their fields' types, and the rows read at once or as the grid asks for more.

namespace zur::db {

namespace {

// Used only when the column has no declared type; a null sample or any type not listed gives
// String.
FieldType typeOfValue(const QVariant& sample) {
    switch (sample.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
            return FieldType::Integer;
        case QMetaType::Double:
            return FieldType::Float;
        case QMetaType::Bool:
            return FieldType::Boolean;
        case QMetaType::QDateTime:
            return FieldType::DateTime;
        case QMetaType::QByteArray:
            return FieldType::Blob;
        default:
            return FieldType::String;
    }
}

// Substring tests in this order decide: SMALLINT is checked before INT, so BIGINT gives Integer;
// NUMERIC(10,2) gives Float; only the exact type DATE gives Date, while DATETIME or TIMESTAMP
// gives DateTime.
FieldType typeOfColumn(const QString& declared, const QVariant& sample) {
    const QString type = declared.toUpper();
    const auto has = [&type](const char* word) { return type.contains(QLatin1String(word)); };
    if (type.isEmpty()) {
        return typeOfValue(sample);
    }
    if (has("BOOL") || type == u"BIT") {
        return FieldType::Boolean;
    }
    if (has("SMALLINT") || has("TINYINT")) {
        return FieldType::SmallInt;
    }
    if (has("INT")) {
        return FieldType::Integer;
    }
    if (has("REAL") || has("FLOA") || has("DOUB") || has("MONEY") || has("DEC") || has("NUMERIC")) {
        return FieldType::Float;
    }
    if (has("DATE") || has("TIME")) {
        return type == u"DATE" ? FieldType::Date : FieldType::DateTime;
    }
    if (has("BLOB") || has("BINARY") || has("IMAGE")) {
        return FieldType::Blob;
    }
    if (has("NCHAR") || has("NVARCHAR") || has("NTEXT")) {
        return FieldType::WideString;
    }
    return FieldType::String;
}

int sizeOfColumn(const QString& declared) {
    // The first number after an opening parenthesis: VARCHAR(40) gives 40, NUMERIC(10,2) gives 10,
    // and a type with none gives 0.
    static const QRegularExpression size(QStringLiteral(R"(\(\s*(\d+))"));
    const QRegularExpressionMatch match = size.match(declared);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QVariant sampleOf(const ResultSet& result, int column) {
    // Only the first 100 rows are searched for a non-null value; a column empty there yields null.
    const int rows = std::min(int(result.rows.size()), 100);
    for (int row = 0; row < rows; ++row) {
        if (!result.rows[row][column].isNull()) {
            return result.rows[row][column];
        }
    }
    return {};
}

// The type a value is stored in after reading: every integer kind as LongLong, and Date as
// QDateTime too.
int expectedTypeId(FieldType type) {
    switch (type) {
        case FieldType::Integer:
        case FieldType::AutoInc:
        case FieldType::SmallInt:
            return QMetaType::LongLong;
        case FieldType::Float:
            return QMetaType::Double;
        case FieldType::Boolean:
            return QMetaType::Bool;
        case FieldType::Date:
        case FieldType::DateTime:
            return QMetaType::QDateTime;
        case FieldType::String:
        case FieldType::WideString:
            return QMetaType::QString;
        case FieldType::Blob:
            return QMetaType::QByteArray;
    }
    return QMetaType::UnknownType;
}

// A value read from the database in the field's own type; left as read when it cannot be.
void normalize(const Field& field, QVariant& value) {
    // Conversion runs only on a mismatch; nulls and values already in the stored type are left
    // untouched.
    if (value.isNull() || value.typeId() == expectedTypeId(field.type())) {
        return;
    }
    try {
        value = field.convert(value);
    } catch (const FieldError&) {
        // Shown as the database gave it.
    }
}

// Appends up to `rows` more rows of `cursor` to `into`; the cursor goes once it has given its
// last row, or failed.
void readFrom(std::unique_ptr<Cursor>& cursor, int rows, QVector<QVector<QVariant>>& into) {
    try {
        // fetch reports false once no rows remain; dropping the cursor then makes canFetchMore
        // false. A failing cursor is dropped too, so reading stops there.
        if (!cursor->fetch(rows, into)) {
            cursor.reset();
        }
    } catch (const DbError&) {
        cursor.reset();
        throw;
    }
}

}  // namespace

void DataSet::makeFields(const ResultSet& result) {
    fields_.clear();
    for (int column = 0; column < result.columns.size(); ++column) {
        const Column& source = result.columns[column];
        QString name = source.name;
        // Repeated names get a numbered suffix, trying numbers until one is free: a second ID
        // becomes ID_1, a third ID_2.
        for (int n = 1; findField(name) != nullptr; ++n) {
            name = QStringLiteral("%1_%2").arg(source.name).arg(n);
        }
        const FieldDef def =
            FieldDef::data(name, typeOfColumn(source.declaredType, sampleOf(result, column)),
                           sizeOfColumn(source.declaredType));
        fields_.push_back(std::make_unique<Field>(*this, def, column));
    }
}

void DataSet::mapColumns(const ResultSet& result) {
    const int count = fieldCount();
    d_->columnOf.assign(std::size_t(count), -1);
    d_->duplicate.assign(std::size_t(count), false);
    for (int i = 0; i < count; ++i) {
        const Field& field = *fields_[std::size_t(i)];
        if (field.kind() != FieldKind::Data) {
            continue;
        }
        // Persistent fields find their column by name, -1 when the result lacks it, which reads as
        // null; automatic fields map by position, and duplicate marks those makeFields renamed.
        // Fields of other kinds keep -1.
        if (persistentFields_) {
            d_->columnOf[std::size_t(i)] = result.columnIndex(field.name());
        } else {
            d_->columnOf[std::size_t(i)] = i;
            d_->duplicate[std::size_t(i)] = field.name() != result.columns[i].name;
        }
    }
}

void DataSet::appendRows(ResultSet& result) {
    const int count = fieldCount();
    d_->rows.reserve(d_->rows.size() + std::size_t(result.rows.size()));
    QVector<QVariant> placed(count);
    // The result's rows are consumed: their values are moved into the stored rows.
    for (QVector<QVariant>& source : result.rows) {
        Row row;
        if (persistentFields_) {
            for (int i = 0; i < count; ++i) {
                const int column = d_->columnOf[std::size_t(i)];
                placed[i] = column >= 0 ? std::move(source[column]) : QVariant();
            }
            // As many columns as fields (a long list's usual case): the row read keeps the
            // values, in their fields' order, and no second row is allocated.
            if (source.size() == count) {
                std::move(placed.begin(), placed.end(), source.begin());
                row.values = std::move(source);
            } else {
                // More or fewer columns than fields: the filled placed vector becomes the row and
                // a fresh one of field count takes its place.
                row.values = std::exchange(placed, QVector<QVariant>(count));
            }
        } else {
            row.values = std::move(source);
        }
        for (int i = 0; i < count; ++i) {
            normalize(*fields_[std::size_t(i)], row.values[i]);
        }
        d_->rows.push_back(std::move(row));
    }
}

bool DataSet::canFetchMore() const {
    return isOpen() && d_->cursor != nullptr;
}

bool DataSet::readMore(int rows) {
    if (!canFetchMore()) {
        return false;
    }
    ResultSet part;
    readFrom(d_->cursor, rows, part.rows);
    if (part.rows.isEmpty()) {
        return false;
    }
    const int first = int(d_->rows.size());
    appendRows(part);
    // A filter or sort of the data set's own needs the whole view rebuilt to place the new
    // records.
    if (filtered_ || !d_->sortKeys.isEmpty()) {
        refreshView();
        return true;
    }
    // No filter or sort of the data set's own: the records read follow the shown ones.
    for (int row = first; row < int(d_->rows.size()); ++row) {
        view_.push_back(row);
    }
    // The lookup index was built over the earlier records only.
    d_->lookupIndex.clear();
    // Records were just added, so the view is not empty and eof is cleared.
    eof_ = eof_ && view_.empty();
    emit rowsFetched(first, int(d_->rows.size()) - 1);
    return true;
}

void DataSet::fetchMore() {
    (void)readMore(fetchRows_ > 0 ? fetchRows_ : std::numeric_limits<int>::max());
}

void DataSet::fetchAll() {
    while (readMore(std::numeric_limits<int>::max())) {
    }
}

Cursor::Counter DataSet::totalCounter() const {
    if (isOpen() && d_->cursor) {
        return d_->cursor->totalCounter();
    }
    // Without a live cursor the count is just the records held, or 0 when closed; the stop flag is
    // ignored.
    return [rows = isOpen() ? qint64(recordCount()) : 0](const std::atomic<bool>&) { return rows; };
}

void DataSet::deferOpen() {
    openDeferred_ = !isOpen();
}

void DataSet::openDeferred() {
    if (openDeferred_) {
        open();
    }
}

void DataSet::readDeferredAhead() {
    // Reads ahead only for a deferred set not already reading, with a connection and no paging.
    if (!openDeferred_ || d_->ahead.valid() || connection_ == nullptr || fetchRows_ > 0) {
        return;
    }
    std::shared_ptr<Cursor> cursor = connection_->openCursor(sqlText(), boundParams());
    // The data set waits for the reading before it goes (close), so `this` outlives it.
    d_->ahead = std::async(std::launch::async, [this, cursor] {
        ResultSet result;
        result.columns = cursor->columns();
        const auto openWhenIdle = [this] {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    try {
                        openDeferred();
                    } catch (const DbError&) {
                        // Still deferred: the window that needs the records reports it.
                    }
                },
                Qt::QueuedConnection);
        };
        try {
            while (cursor->fetch(std::numeric_limits<int>::max(), result.rows)) {
            }
        } catch (const DbError&) {
            openWhenIdle();
            throw;
        }
        openWhenIdle();
        return result;
    });
}

void DataSet::open() {
    if (isOpen()) {
        openDeferred_ = false;
        return;
    }
    if (connection_ == nullptr) {
        throw DbError(QStringLiteral("%1: не задано соединение").arg(objectName()));
    }
    try {
        // An Abort from beforeOpen cancels the open quietly, leaving the set closed.
        fire(beforeOpen);
    } catch (const Abort&) {
        return;
    }
    ResultSet result;
    if (d_->ahead.valid()) {
        result = d_->ahead.get();
    } else if (fetchRows_ > 0) {
        d_->cursor = connection_->openCursor(sqlText(), boundParams());
        result.columns = d_->cursor->columns();
        // A sort of the data set's own needs every record.
        const int rows = d_->sortKeys.isEmpty() ? fetchRows_ : std::numeric_limits<int>::max();
        readFrom(d_->cursor, rows, result.rows);
    } else {
        result = connection_->query(sqlText(), boundParams());
    }
    // Persistent fields are kept; otherwise the fields are made anew from this result's columns.
    if (!persistentFields_) {
        makeFields(result);
    }
    mapColumns(result);
    d_->rows.clear();
    appendRows(result);
    d_->editRow = -1;
    modified_ = false;
    // state_ is set directly, and stateChanged is emitted below once the view and position are
    // ready.
    state_ = DataSetState::Browse;
    openDeferred_ = false;
    rebuildView();
    current_ = view_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = view_.empty();
    emit stateChanged();
    emit opened();
    rowsReset();
    emit scrolled();
    // Aborts from the after-handlers are swallowed: the set stays open.
    try {
        fire(afterOpen);
        fire(afterScroll);
    } catch (const Abort&) {
    }
}

}  // namespace zur::db
