/*
 * Serves the rows of a ResultSet that was read in full, a chunk at a time, through the Cursor
 * interface. cursorOver wraps a result in this in-memory cursor.
 */
#include "platform/db/cursor.h"

namespace zur::db {

namespace {

class ReadCursor : public Cursor {
  public:
    // The columns are assigned in the body because columns_ belongs to the base class and cannot
    // be set in this initialiser list.
    explicit ReadCursor(ResultSet result) : rows_(std::move(result.rows)) {
        columns_ = std::move(result.columns);
    }

    // Rows are moved out, so each is handed out once. With 5 rows, fetch(2) appends rows 0 and 1
    // and returns true; fetch(10) then appends rows 2 to 4 and returns false.
    bool fetch(int count, QVector<QVector<QVariant>>& rows) override {
        for (; next_ < rows_.size() && count > 0; ++next_, --count) {
            rows.append(std::move(rows_[next_]));
        }
        return next_ < rows_.size();
    }

    Counter totalCounter() override {
        // The count is the full row total, fetched or not, captured when the counter is made. It
        // returns at once and never looks at the cancel flag.
        return [rows = qint64(rows_.size())](const std::atomic<bool>&) { return rows; };
    }

  private:
    QVector<QVector<QVariant>> rows_;
    qsizetype next_ = 0;
};

}  // namespace

std::unique_ptr<Cursor> cursorOver(ResultSet result) {
    return std::make_unique<ReadCursor>(std::move(result));
}

}  // namespace zur::db
