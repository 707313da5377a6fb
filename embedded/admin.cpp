#include "embedded/admin.h"

#include "embedded/procedures.h"
#include "embedded/schema.h"
#include "platform/db/connection.h"
#include "platform/db/procedures.h"
#include "platform/db/sql_text.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace zur::embedded {

namespace {

// The names a script creates with "CREATE <kind> <name>", brackets removed.
QStringList createdNames(const QString& script, const QString& kind) {
    const QRegularExpression created(
        QStringLiteral("CREATE\\s+%1\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?\\[?(\\w+)\\]?").arg(kind),
        QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const QRegularExpressionMatch& match : created.globalMatch(script)) {
        names.append(match.captured(1));
    }
    return names;
}

bool present(db::Connection& connection, const QString& name) {
    try {
        (void)connection.query(QStringLiteral("SELECT TOP(0) * FROM [%1]").arg(name));
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

}  // namespace

bool unlockUser(db::Connection& connection, const QString& login) {
    return connection.execute(QStringLiteral("UPDATE ZUR_User SET locked = 0, failed_logins = 0 "
                                             "WHERE ZUR_login = :login AND visible = 1"),
                              {{QStringLiteral("login"), login}}) > 0;
}

void backupDatabase(db::Connection& connection, const QString& out) {
    if (QFileInfo::exists(out)) {
        throw db::DbError(QStringLiteral("Файл %1 уже есть: копия не записана.").arg(out));
    }
    // One read transaction: the copy is the database as of one moment, and the desks' writes go
    // on meanwhile (a reader does not hold writers up).
    connection.runNativeScript(QStringLiteral("VACUUM INTO ") + db::sqlString(out));
}

QStringList checkDatabase(db::Connection& connection) {
    QStringList problems;
    for (const QVector<QVariant>& row :
         connection.queryNative(QStringLiteral("PRAGMA integrity_check")).rows) {
        const QString finding = row.value(0).toString();
        if (finding != u"ok") {
            problems.append(QStringLiteral("Целостность: ") + finding);
        }
    }
    for (const auto& [script, kind, what] : {std::tuple{"schema.sql", "TABLE", "таблицы"},
                                             std::tuple{"cash_book.sql", "TABLE", "таблицы"},
                                             std::tuple{"views.sql", "VIEW", "представления"}}) {
        for (const QString& name : createdNames(sqlScript(script), QString::fromLatin1(kind))) {
            if (!present(connection, name)) {
                problems.append(QStringLiteral("Нет %1 %2").arg(QString::fromUtf8(what), name));
            }
        }
    }
    registerProcedures();
    for (const QString& name : procedureNames()) {
        if (db::findProcedure(name) == nullptr) {
            problems.append(QStringLiteral("Нет процедуры %1").arg(name));
        }
    }
    return problems;
}

}  // namespace zur::embedded
