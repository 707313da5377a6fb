/*
 * Reads SQL scripts from the ":/embedded/" Qt resources and runs them as native scripts on a
 * connection. createSchema runs the table script, then the cash book, then the views.
 */
#include "embedded/schema.h"

#include "platform/db/connection.h"

#include <QFile>

namespace zur::embedded {

QString sqlScript(const char* name) {
    QFile file(QStringLiteral(":/embedded/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) {
        // A script that is absent from the resources, or cannot be opened, throws DbError with the
        // script's name.
        throw db::DbError(QStringLiteral("Нет сценария %1").arg(QLatin1String(name)));
    }
    return QString::fromUtf8(file.readAll());
}

void createSchema(db::Connection& connection) {
    connection.runNativeScript(sqlScript("schema.sql"));
    addCashBook(connection);
    connection.runNativeScript(sqlScript("views.sql"));
}

void addCashBook(db::Connection& connection) {
    connection.runNativeScript(sqlScript("cash_book.sql"));
}

}  // namespace zur::embedded
