#pragma once
// How the data module's record rules refuse an operation: the post, delete or edit is abandoned
// (db::Abort) and the record stays as it was.

#include <QString>

namespace zur::db {
class DbError;
}

namespace zur::data {

// Shows `text` as a notice and abandons the operation.
[[noreturn]] void refuse_with(const QString& text);
// Shows a database error of a rule's own statement and abandons the operation.
[[noreturn]] void report_and_abort(const db::DbError& error);

}  // namespace zur::data
