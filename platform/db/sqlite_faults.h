#pragma once
// The embedded engine's failures in the words of the desk: what SQLite reports as busy, read-only,
// damaged, missing tables or a file it cannot open becomes a DbError of that fault, SQLite's own
// text kept as its detail line.

#include "platform/db/db_error.h"

struct sqlite3;

namespace zur::db {

// The error of the last failed call on `db` (code and text from the connection).
DbError sqliteError(sqlite3* db);
// The error for result `code` with SQLite's `text`.
DbError sqliteError(int code, const QString& text);

}  // namespace zur::db
