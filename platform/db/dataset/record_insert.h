#pragma once
// Storing one new record through a data set: the one way the registrations insert a row.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

namespace zur::db {

class DataSet;

// One column of the new record. A quiet value that the column cannot take, or a column the
// record lacks, leaves the column as it was; any other such value is an error.
struct ColumnValue {
    QString column;
    QVariant value;
    bool quiet = false;
};

// Opens `templateSql` on `set` (a "SELECT TOP(0) <columns> FROM <table>" template), appends a
// record, assigns `values` in their order, posts it and closes `set`. Returns the new record's
// `keyColumn`; nothing when an event handler aborted the append or the post (nothing was
// stored). A database error cancels the record, closes `set` and goes through (DbError).
// Statements that must stand or fall with it run in the caller's db::Transaction.
[[nodiscard]] std::optional<QVariant> insert_record(DataSet& set, const QStringList& templateSql,
                                                    const QVector<ColumnValue>& values,
                                                    const QString& keyColumn);

}  // namespace zur::db
