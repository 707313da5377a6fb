#pragma once
// The demo database with a second cash desk serving every faculty and its cashier (user 3)
// assigned to them, as well as the first desk's: a record meets several desk and user rows, which
// a statement's joins must not repeat it for.

#include "embedded/demo.h"
#include "platform/db/connection.h"

#include <QTemporaryDir>

namespace zur::search::test {

inline void openTwoDeskDemo(const QTemporaryDir& dir, db::Connection& connection) {
    const QString path = dir.filePath(QStringLiteral("demo.db"));
    embedded::createDemo(path);
    connection.setConnectionString(QStringLiteral("Data Source=sqlite:") + path);
    connection.open();
    connection.execute(
        QStringLiteral("INSERT INTO KasFak (id_kassa, id_faculty) SELECT 2, id_faculty FROM KasFak "
                       "WHERE id_kassa = 1"));
    connection.execute(QStringLiteral(
        "INSERT INTO ZUR_User (id_ZUR_user, ZUR_login, id_kassa) VALUES (3, 'vtoroy', 2)"));
    connection.execute(QStringLiteral(
        "INSERT INTO user_faculty (id_login, faculty) SELECT 3, faculty FROM user_faculty "
        "WHERE id_login = 1"));
}

}  // namespace zur::search::test
