/*
 * Prepares exactly one statement of a text and records its column names, declared types, date
 * flags and parameter names. bindParams binds Params to those names, and readRow or SqliteRow turn
 * the engine's values into QVariants. Text in a column whose declared type mentions DATE or TIME
 * is read as QDateTime when it parses, otherwise it stays text.
 */
#include "platform/db/sqlite_statement.h"

#include "platform/db/db_error.h"
#include "platform/db/sql_values.h"
#include "platform/db/sqlite_faults.h"

#include <sqlite3.h>

namespace zur::db {

namespace {

bool isDateType(const char* declared) {
    // Expression columns have no declared type.
    if (declared == nullptr) {
        return false;
    }
    const QByteArray type = QByteArray(declared).toUpper();
    // Substring match, so "DATETIME", "TIMESTAMP" and "DATE" all count as date types.
    return type.contains("DATE") || type.contains("TIME");
}

// The database keeps text as UTF-8: decoded once, straight into the string.
QString text16(sqlite3_stmt* stmt, int column) {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    // The byte count is asked for after the text, so it measures the UTF-8 form just fetched.
    return QString::fromUtf8(data, sqlite3_column_bytes(stmt, column));
}

QVariant columnValue(sqlite3_stmt* stmt, int column, bool dateColumn) {
    // The type of this row's value, which need not match the declared type.
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_column_int64(stmt, column)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(stmt, column));
        case SQLITE_TEXT: {
            const QString text = text16(stmt, column);
            if (dateColumn) {
                const QDateTime stamp = parseStoredDateTime(text);
                if (stamp.isValid()) {
                    return stamp;
                }
            }
            // Text in a date column that does not parse is returned unchanged.
            return text;
        }
        case SQLITE_BLOB: {
            const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, column));
            return QByteArray(data, sqlite3_column_bytes(stmt, column));
        }
        default:
            // SQLITE_NULL becomes a null QVariant.
            return {};
    }
}

}  // namespace

SqliteStatement prepareStatement(sqlite3* db, const QString& sql, bool persistent) {
    sqlite3_stmt* stmt = nullptr;
    const void* tail = nullptr;
    // The length is in bytes: two per UTF-16 unit.
    if (sqlite3_prepare16_v3(db, sql.utf16(), int(sql.size() * 2),
                             persistent ? SQLITE_PREPARE_PERSISTENT : 0, &stmt,
                             &tail) != SQLITE_OK) {
        throw sqliteError(db);
    }
    const auto* rest = static_cast<const char16_t*>(tail);
    // tail points into sql's own buffer, so the difference counts the UTF-16 units the engine
    // consumed.
    const qsizetype consumed = rest - reinterpret_cast<const char16_t*>(sql.utf16());
    const QStringView after = QStringView(sql).mid(consumed).trimmed();
    // Only whitespace or a single ';' may follow the statement.
    if (!after.isEmpty() && after != u";") {
        sqlite3_finalize(stmt);
        throw DbError(QStringLiteral("Только одна инструкция в запросе: %1").arg(sql));
    }
    // The engine gives no statement for a text of only whitespace or comments.
    if (stmt == nullptr) {
        throw DbError(QStringLiteral("Пустой запрос"));
    }
    SqliteStatement prepared{stmt, {}, {}, {}};
    const int columns = sqlite3_column_count(stmt);
    for (int c = 0; c < columns; ++c) {
        const char* declared = sqlite3_column_decltype(stmt, c);
        prepared.columns.append(
            {QString::fromUtf16(static_cast<const char16_t*>(sqlite3_column_name16(stmt, c))),
             declared ? QString::fromUtf8(declared) : QString()});
        prepared.dateColumns.append(isDateType(declared));
    }
    // Parameter positions start at 1.
    for (int i = 1; i <= sqlite3_bind_parameter_count(stmt); ++i) {
        const char* name = sqlite3_bind_parameter_name(stmt, i);
        // The engine's name keeps its prefix, such as ":id"; findParam ignores it.
        prepared.parameterNames.append(name ? QString::fromUtf8(name) : QString());
    }
    return prepared;
}

namespace {

int bindText(sqlite3_stmt* stmt, int position, const QString& text) {
    // SQLITE_TRANSIENT makes the engine copy the text, because the string may be a temporary such
    // as stored.toString().
    return sqlite3_bind_text16(stmt, position, text.utf16(), int(text.size() * 2),
                               SQLITE_TRANSIENT);
}

// Binds `value` as the engine stores it (storedValue); the common types straight from the
// value, without a converted copy.
int bindValue(sqlite3_stmt* stmt, int position, const QVariant& value) {
    if (value.isNull()) {
        return sqlite3_bind_null(stmt, position);
    }
    switch (value.typeId()) {
        case QMetaType::Int:
            // Reads the int in place from the variant, avoiding a converted copy.
            return sqlite3_bind_int64(stmt, position, *static_cast<const int*>(value.constData()));
        case QMetaType::LongLong:
            return sqlite3_bind_int64(stmt, position,
                                      *static_cast<const qlonglong*>(value.constData()));
        case QMetaType::Double:
            return sqlite3_bind_double(stmt, position,
                                       *static_cast<const double*>(value.constData()));
        case QMetaType::QString:
            return bindText(stmt, position, *static_cast<const QString*>(value.constData()));
        default:
            break;
    }
    // Every other type goes through the same conversion the engine's stored form uses.
    const QVariant stored = storedValue(value);
    switch (stored.typeId()) {
        case QMetaType::LongLong:
            return sqlite3_bind_int64(stmt, position, stored.toLongLong());
        case QMetaType::Double:
            return sqlite3_bind_double(stmt, position, stored.toDouble());
        case QMetaType::QByteArray: {
            const QByteArray bytes = stored.toByteArray();
            return sqlite3_bind_blob(stmt, position, bytes.constData(), int(bytes.size()),
                                     SQLITE_TRANSIENT);
        }
        default:
            return bindText(stmt, position, stored.toString());
    }
}

}  // namespace

void bindParams(sqlite3* db, const SqliteStatement& statement, const Params& params) {
    // Every parameter of the statement must be found; extra entries in params are ignored.
    for (int i = 1; i <= statement.parameterNames.size(); ++i) {
        const QString& name = statement.parameterNames[i - 1];
        // A nameless `?` can never be bound, so its position number is reported instead.
        const QVariant* value = name.isEmpty() ? nullptr : findParam(params, name);
        if (value == nullptr) {
            throw DbError(QStringLiteral("Параметр %1 не задан")
                              .arg(name.isEmpty() ? QString::number(i) : name));
        }
        if (bindValue(statement.stmt, i, *value) != SQLITE_OK) {
            throw sqliteError(db);
        }
    }
}

QVariant SqliteRow::value(int column) const {
    // QVector::value gives false for a column past the list, so such a column is read without date
    // parsing.
    return columnValue(statement_.stmt, column, statement_.dateColumns.value(column));
}

QString SqliteRow::text(int column) const {
    // No text for NULL (a text, even an empty one, is never a null pointer).
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_.stmt, column));
    return data == nullptr ? QString()
                           : QString::fromUtf8(data, sqlite3_column_bytes(statement_.stmt, column));
}

double SqliteRow::number(int column) const {
    // NULL reads as 0.0, and text is converted to a number by the engine.
    return sqlite3_column_double(statement_.stmt, column);
}

QVector<QVariant> readRow(const SqliteStatement& statement) {
    const int columns = int(statement.columns.size());
    QVector<QVariant> row(columns);
    for (int c = 0; c < columns; ++c) {
        // Reads every column of the current row in column order.
        row[c] = columnValue(statement.stmt, c, statement.dateColumns[c]);
    }
    return row;
}

}  // namespace zur::db
