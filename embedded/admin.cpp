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

// What a page of the file holds, by the root page of its b-tree: "таблица Payment",
// "индекс Payment_kassa таблицы Payment"; empty when the schema names no such tree.
QString objectAtRoot(db::Connection& connection, qint64 root) {
    const db::ResultSet found = connection.queryNative(
        QStringLiteral("SELECT type, name, tbl_name FROM sqlite_schema WHERE rootpage = %1")
            .arg(root));
    if (found.rows.isEmpty()) {
        return {};
    }
    const QVector<QVariant>& object = found.rows.first();
    return object.value(0).toString() == u"index"
               ? QStringLiteral("индекс %1 таблицы %2")
                     .arg(object.value(1).toString(), object.value(2).toString())
               : QStringLiteral("таблица %1").arg(object.value(1).toString());
}

// The table (or index) a page belongs to, as the engine's page statistics tell; empty when they
// cannot (the page is lost to every tree, or the statistics are not built in).
QString objectOnPage(db::Connection& connection, qint64 page) {
    try {
        const db::ResultSet found = connection.queryNative(
            QStringLiteral("SELECT name FROM dbstat WHERE pageno = %1").arg(page));
        if (!found.rows.isEmpty()) {
            const QString name = found.rows.first().value(0).toString();
            const QString root = connection
                                     .queryNative(QStringLiteral("SELECT rootpage FROM "
                                                                 "sqlite_schema WHERE name = %1")
                                                      .arg(db::sqlString(name)))
                                     .first(QStringLiteral("rootpage"))
                                     .toString();
            const QString object = objectAtRoot(connection, root.toLongLong());
            return object.isEmpty() ? name : object;
        }
    } catch (const db::DbError&) {
    }
    return {};
}

// One finding of the engine's integrity check in Russian, naming the table or index and the
// page it concerns, with the engine's own words as its second line.
QString integrityFinding(db::Connection& connection, QString finding) {
    finding.remove(QRegularExpression(QStringLiteral("^\\*\\*\\* in database \\w+ \\*\\*\\*\\s*")));
    finding = finding.trimmed();
    static const QRegularExpression tree(QStringLiteral("Tree (\\d+) page (\\d+)"));
    static const QRegularExpression index(QStringLiteral("index (\\w+)"));
    static const QRegularExpression page(QStringLiteral("page (\\d+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString where;
    if (const QRegularExpressionMatch m = tree.match(finding); m.hasMatch()) {
        const QString object = objectAtRoot(connection, m.captured(1).toLongLong());
        where = (object.isEmpty() ? QStringLiteral("дерево со страницы %1").arg(m.captured(1))
                                  : object) +
                QStringLiteral(", страница %1").arg(m.captured(2));
    } else if (const QRegularExpressionMatch m = index.match(finding); m.hasMatch()) {
        const QString root = connection
                                 .queryNative(QStringLiteral("SELECT rootpage FROM sqlite_schema "
                                                             "WHERE name = %1")
                                                  .arg(db::sqlString(m.captured(1))))
                                 .first(QStringLiteral("rootpage"))
                                 .toString();
        where = objectAtRoot(connection, root.toLongLong());
    } else if (const QRegularExpressionMatch m = page.match(finding); m.hasMatch()) {
        const QString object = objectOnPage(connection, m.captured(1).toLongLong());
        where = (object.isEmpty() ? QString() : object + QStringLiteral(", ")) +
                QStringLiteral("страница %1").arg(m.captured(1));
    }
    return QStringLiteral("Повреждение: %1\n%2")
        .arg(where.isEmpty() ? QStringLiteral("место не указано") : where, finding);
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
    const QFileInfo folder(QFileInfo(out).absolutePath());
    if (!folder.isDir()) {
        throw db::DbError(
            QStringLiteral("Папки %1 нет: копия не записана.").arg(folder.absoluteFilePath()));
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
            problems.append(integrityFinding(connection, finding));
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
