#pragma once
// The columns of the row a statement stands on, read one by one as the caller asks for them: a
// statement that runs per keystroke or per row move reads what it needs and copies no row.

#include <QString>
#include <QVariant>
#include <functional>

namespace zur::db {

class RowReader {
  public:
    virtual ~RowReader() = default;
    virtual int columnCount() const = 0;
    // The value as a result set holds it (null, qlonglong, double, QString, QDateTime, QByteArray).
    virtual QVariant value(int column) const = 0;
    // Text (empty for NULL) and number (0 for NULL) without a QVariant in between.
    virtual QString text(int column) const = 0;
    virtual double number(int column) const = 0;
};

// Called for each row of a statement; returns false to stop before the next row.
using RowCallback = std::function<bool(const RowReader& row)>;

}  // namespace zur::db
