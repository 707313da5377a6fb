#pragma once
// The administrator's tools for an embedded database that desks may have open: unlocking a user,
// a consistent copy, and a check that the file is a sound desk database.

#include <QStringList>

namespace zur::db {
class Connection;
}

namespace zur::embedded {

// Clears the lock and the count of wrong passwords of the visible user `login` (letter case
// ignored). False when there is no such user.
[[nodiscard]] bool unlockUser(db::Connection& connection, const QString& login);

// Writes a consistent copy of the database to the new file `out` while desks go on working.
// Throws db::DbError (also when `out` exists or its folder does not).
void backupDatabase(db::Connection& connection, const QString& out);

// What is wrong with the database: the engine's integrity findings ("Повреждение: таблица
// Payment, страница 5" with the engine's words as a second line), and every table, view and
// procedure of the desk that is missing. Empty when the database is sound. Reads only. Throws
// db::DbError when the file cannot be looked into at all.
QStringList checkDatabase(db::Connection& connection);

}  // namespace zur::embedded
