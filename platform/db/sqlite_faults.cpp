#include "platform/db/sqlite_faults.h"

#include <sqlite3.h>

namespace zur::db {

namespace {

Fault faultOf(int code, const QString& text) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Fault::Busy;
        case SQLITE_READONLY:
            return Fault::ReadOnly;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return Fault::Damaged;
        case SQLITE_CANTOPEN:
            return Fault::CannotOpen;
        case SQLITE_ERROR:
            // Every table the desk names belongs to the database contract: a missing one means
            // the file is not (or not yet) a desk database.
            return text.startsWith(QLatin1String("no such table")) ? Fault::NotDeskDatabase
                                                                   : Fault::None;
        default:
            return Fault::None;
    }
}

}  // namespace

DbError sqliteError(sqlite3* db) {
    return sqliteError(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
}

DbError sqliteError(int code, const QString& text) {
    return DbError(faultOf(code, text), text);
}

}  // namespace zur::db
