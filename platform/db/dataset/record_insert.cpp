/*
 * Inserts one record: reopens the set on a template statement, appends a row, assigns the column
 * values in order, posts, reads the key and closes the set. An aborted append or post, or any
 * DbError, goes through drop, so the set is left closed on every path.
 */
#include "platform/db/dataset/record_insert.h"

#include "platform/db/dataset/dataset.h"

namespace zur::db {

namespace {

// Only DbError (FieldError included) is swallowed for quiet values; other exceptions always pass
// through.
void assign(DataSet& set, const ColumnValue& value) {
    try {
        set.fieldByName(value.column).setValue(value.value);
    } catch (const DbError&) {
        if (!value.quiet) {
            throw;
        }
    }
}

// Leaves `set` closed whatever became of the record.
void drop(DataSet& set) {
    // Cancelling first discards an unposted record before the set closes; its result is ignored.
    if (set.isEditing()) {
        (void)set.cancel();
    }
    set.close();
}

}  // namespace

std::optional<QVariant> insert_record(DataSet& set, const QStringList& templateSql,
                                      const QVector<ColumnValue>& values,
                                      const QString& keyColumn) {
    set.reopen(templateSql);
    try {
        if (!set.append()) {
            drop(set);
            return std::nullopt;
        }
        for (const ColumnValue& value : values) {
            assign(set, value);
        }
        if (!set.post()) {
            drop(set);
            return std::nullopt;
        }
    } catch (const DbError&) {
        drop(set);
        throw;
    }
    // The key is read after the post and before close, while the posted row is still the current
    // record.
    const QVariant key = set.value(keyColumn);
    set.close();
    return key;
}

}  // namespace zur::db
