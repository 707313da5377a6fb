/*
 * Looks up the student's latest movement row, joins it to its group and to the group's price-list
 * entry for that row's rate, and returns the six selected ids as integers joined by hyphens, in
 * the query's column order.
 */
#include "embedded/barcode.h"

#include "platform/db/connection.h"

#include <QStringList>

namespace zur::embedded {

std::optional<QString> student_barcode(db::Connection& connection, qlonglong idStudent) {
    // One movement can match several price-list rows that differ only by academic year, and the
    // last ORDER BY key then picks the one with the latest u_god.
    const db::ResultSet result = connection.query(
        QStringLiteral("SELECT TOP 1 g.id_faculty, gp.id_a_year, gp.id_speciality, m.id_rate, "
                       "m.id_group, m.id_student FROM movement_t m "
                       "INNER JOIN [group] g ON g.id_group = m.id_group "
                       "INNER JOIN Groups_payment gp ON gp.id_group = m.id_group "
                       "AND gp.id_rate = m.id_rate "
                       "INNER JOIN a_year a ON a.id_a_year = gp.id_a_year "
                       "WHERE m.id_student = :id "
                       "ORDER BY m.come_date DESC, m.id_movement DESC, a.u_god DESC"),
        {{QStringLiteral("id"), idStudent}});
    if (result.rows.isEmpty()) {
        return std::nullopt;
    }
    QStringList pieces;
    for (const QVariant& id : result.rows[0]) {
        pieces.append(QString::number(id.toLongLong()));
    }
    return pieces.join(QLatin1Char('-'));
}

}  // namespace zur::embedded
