#pragma once
// A statement's rows read a part at a time: what a long list shows first, and more as it is
// scrolled, without reading rows nobody looks at.

#include "platform/db/result_set.h"

#include <atomic>
#include <functional>
#include <memory>

namespace zur::db {

class Cursor {
  public:
    virtual ~Cursor() = default;
    const QVector<Column>& columns() const { return columns_; }
    // Appends up to `count` more rows to `rows`; false when none is left after them. Throws
    // DbError.
    virtual bool fetch(int count, QVector<QVector<QVariant>>& rows) = 0;
    // How many rows the statement gives in all, read or not: a count that may run on another
    // thread, on a connection of its own where the database counts them, and that gives up
    // (with -1) once `cancelled` turns true. The counter throws DbError.
    using Counter = std::function<qint64(const std::atomic<bool>& cancelled)>;
    virtual Counter totalCounter() = 0;

  protected:
    QVector<Column> columns_;
};

// A cursor over rows already read at once (an engine without cursors, a procedure's result).
std::unique_ptr<Cursor> cursorOver(ResultSet result);

}  // namespace zur::db
