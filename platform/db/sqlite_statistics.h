#pragma once
// The query planner's statistics of an embedded database kept in step with its tables. They are
// taken again, sampled, when a table has grown far beyond the size they record (or was never
// measured), so that no plan keeps resting on the size a table had when it was nearly empty.

struct sqlite3;

namespace zur::db {

// Checks every table's size against the recorded statistics (a few index look-ups) and takes
// them again when one is stale. Throws DbError.
void refreshStaleStatistics(sqlite3* db);

}  // namespace zur::db
