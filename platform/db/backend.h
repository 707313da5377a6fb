#pragma once
// One database engine behind the connection. Statements given to a backend are already in the
// engine's own language.

#include "platform/db/cursor.h"
#include "platform/db/result_set.h"
#include "platform/db/row_reader.h"

namespace zur::db {

// The columns of a row already read.
class ReadRow : public RowReader {
  public:
    ReadRow(const QVector<Column>& columns, const QVector<QVariant>& values)
        : columns_(columns), values_(values) {}
    int columnCount() const override { return int(columns_.size()); }
    QVariant value(int column) const override { return values_.value(column); }
    QString text(int column) const override { return values_.value(column).toString(); }
    double number(int column) const override { return values_.value(column).toDouble(); }

  private:
    const QVector<Column>& columns_;
    const QVector<QVariant>& values_;
};

class Backend {
  public:
    virtual ~Backend() = default;
    virtual ResultSet run(const QString& sql, const Params& params) = 0;
    // Runs a statement and hands each row to `row`, its columns read on demand; the statement
    // is done when this returns.
    virtual void eachRow(const QString& sql, const Params& params, const RowCallback& row);
    // The rows of a statement read a part at a time, from the database as it is when the
    // cursor opens (the engine's snapshot, or all rows at once where it has none to offer).
    virtual std::unique_ptr<Cursor> openCursor(const QString& sql, const Params& params) {
        return cursorOver(run(sql, params));
    }
    // Runs several statements separated by ';' (schema scripts); no parameters, no result.
    virtual void runScript(const QString& sql) = 0;
    virtual QVariant lastInsertId() = 0;
    // A transaction that takes the write lock first (every transaction of the program writes).
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;
};

inline void Backend::eachRow(const QString& sql, const Params& params, const RowCallback& row) {
    const ResultSet result = run(sql, params);
    for (const QVector<QVariant>& values : result.rows) {
        if (!row(ReadRow(result.columns, values))) {
            return;
        }
    }
}

}  // namespace zur::db
