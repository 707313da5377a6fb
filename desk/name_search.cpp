/*
 * Builds the SQL text for the tuition page's name search and for a listener's remaining debt, plus
 * the texts the tuition page shows in the payment field and in its no-debt notice. The typed
 * fragment passes once through anywhere(), which escapes and quotes it, and is then pasted into
 * every search statement. Numeric keys are pasted in as plain numbers. A search of students by
 * surname runs a two-branch union. Every other search is a single LIKE on the column that column()
 * picks.
 */
#include "desk/name_search.h"

#include "documents/money.h"
#include "platform/db/sql_text.h"

#include <QRegularExpression>

namespace zur::desk {

namespace {

// The fragment between two '%' wildcards, as a quoted literal. The typed text is matched as
// typed: its own wildcard characters are each put in a one-character set ("[%]"), which both
// database engines read as the character itself.
QString anywhere(const QString& typed) {
    // Example: typed "5_A" becomes 5[_]A, and sqlString then turns '%5[_]A%' into a quoted
    // literal. '[' is escaped as well, because left bare it would open a set.
    QString literal;
    for (const QChar c : typed) {
        const bool wildcard = c == u'%' || c == u'_' || c == u'[';
        literal += wildcard ? u'[' + QString(c) + u']' : QString(c);
    }
    return db::sqlString(u'%' + literal + u'%');
}

// The first branch matches the current surname p1, the second the earlier surname first_p1. The
// outer DISTINCT merges a student found by both, and when first_p1 is set it is shown after s_fio
// in parentheses, as "s_fio (first_p1) ".
QString studentsBySurname(const QString& pattern, const QString& desk) {
    return QStringLiteral(
               " SELECT DISTINCT id_student,  (case when first_p1 is null then s_fio else "
               "s_fio+' ('+ first_p1 + ') ' end) as s_fio,   s, p1, p2, id_kassa,SS_FIO  FROM   "
               "      (SELECT DISTINCT id_student, s_fio, s, p1, p2, id_kassa, first_p1,SS_FIO   "
               "                     FROM          dbo.Lookup_S_FIO_Payment                     "
               "   WHERE      (p1 LIKE   ") +
           pattern + QStringLiteral(" ) ") +
           QStringLiteral("                       AND (id_kassa =  ") + desk +
           QStringLiteral(" )") + QStringLiteral("                       UNION ALL ") +
           QStringLiteral(
               "                       SELECT DISTINCT id_student, s_fio, s, p1, p2, "
               "id_kassa,first_p1,SS_FIO  ") +
           QStringLiteral(
               "                       FROM         dbo.Lookup_S_FIO_Payment AS "
               "Lookup_S_FIO_Payment_1") +
           QStringLiteral("                       WHERE      (first_p1 LIKE   ") + pattern +
           QStringLiteral(" ) ") + QStringLiteral("                     AND (id_kassa =  ") + desk +
           QStringLiteral(")) AS t ORDER BY s");
}

// FullName, and any value outside the three, falls through to s_fio, so a column is always
// returned.
QString column(NameField field) {
    switch (field) {
        case NameField::Surname:
            return QStringLiteral("p1");
        case NameField::FirstName:
            return QStringLiteral("p2");
        case NameField::FullName:
            break;
    }
    return QStringLiteral("s_fio");
}

}  // namespace

// The kind picks the view and its filter. Students are filtered by cash desk (id_kassa);
// applicants and listeners are filtered by user (id_zur_user). Listeners are ordered by s_fio, the
// others by s. A kind outside the three cases gets the listener statement.
QString name_search_statement(SubPage kind, NameField field, const QString& typed, int cashDesk,
                              int user) {
    const QString pattern = anywhere(typed);
    switch (kind) {
        case kStudentSubPage:
            if (field == NameField::Surname) {
                return studentsBySurname(pattern, QString::number(cashDesk));
            }
            return QStringLiteral("SELECT DISTINCT * FROM Lookup_S_FIO_Payment  WHERE ") +
                   column(field) + QStringLiteral(" like ") + pattern +
                   QStringLiteral(" AND id_kassa = ") + QString::number(cashDesk) +
                   QStringLiteral(" ORDER BY s");
        case kApplicantSubPage:
            return QStringLiteral("SELECT DISTINCT * FROM Lookup_S_FIO_Abit  WHERE ") +
                   column(field) + QStringLiteral(" like ") + pattern +
                   QStringLiteral(" AND id_zur_user = ") + QString::number(user) +
                   QStringLiteral(" ORDER BY s");
        case kListenerSubPage:
            break;
    }
    return QStringLiteral("SELECT DISTINCT * FROM Lookup_S_FIO_Slushatel  WHERE ") + column(field) +
           QStringLiteral(" like ") + pattern + QStringLiteral(" AND id_zur_user = ") +
           QString::number(user) + QStringLiteral(" ORDER BY s_fio");
}

// The paid sum appears twice so that a listener with no payment for the group owes the full price
// instead of NULL. Example: price 10000 and payments 3000 and 2000 give ostatok 5000; with no
// payments it is 10000.
QString listener_remainder_statement(int listenerGroup, int listener) {
    const QString group = QString::number(listenerGroup);
    const QString paid = QStringLiteral("(select SUM(p102) from payment where id_slushatel=") +
                         QString::number(listener) + QStringLiteral(" and id_group_slushatel=") +
                         group + u')';
    return QStringLiteral(
               " select (select oplata  from group_slushatel where "
               "id_group_slushatel=") +
           group + QStringLiteral(") - ") + QStringLiteral(" (case when ") + paid +
           QStringLiteral(" ") + QStringLiteral(" IS null then 0 else ") + paid +
           QStringLiteral(" end) as ostatok");
}

// A remainder that rounds to 0 gets the plain notice. A negative one is an overpayment, shown as a
// positive amount through -remainder: for example, -150.5 gives "переплата " followed by the text
// of 150.5.
QString no_debt_notice(double remainder) {
    const QString notice = QStringLiteral("По этой строке договора долга нет");
    if (documents::round_money(remainder) == 0) {
        return notice + u'.';
    }
    return notice + QStringLiteral(": переплата ") + documents::money_text(-remainder).trimmed() +
           u'.';
}

// Two decimals are written first, then trailing zeros and a bare dot are stripped. Examples:
// 1500.5 becomes "1500.50", then "1500.5", then "1500,5"; 1200 becomes "1200.00", then "1200"; 0
// becomes "0".
QString amount_field_text(double amount) {
    return QString::number(amount, 'f', 2)
        .remove(QRegularExpression(QStringLiteral("\\.?0+$")))
        .replace(u'.', u',');
}

}  // namespace zur::desk
