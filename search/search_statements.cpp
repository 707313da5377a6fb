// The statements of the order search.

#include "search/search_statements.h"

#include "search/statement_parts.h"

#include "platform/db/sql_text.h"

namespace zur::search {

using db::sqlString;
using Criterion = OrderSearch::Criterion;

// The receipts grid's sort keys, indexed by SortState::key as sortLine reads them. For example,
// key 0 sorts by name and then by p103, and key 4 sorts by the payment kind alias v_opl. The key
// must lie in 0..9, because sortLine indexes the array without a check.
const char* const receipt_sort_keys[10] = {"s_fio.s_fio, P103",
                                           "s_fio",
                                           "Speciality",
                                           "p104",
                                           "v_opl",
                                           "p102",
                                           "p103",
                                           "Year",
                                           "",
                                           "p104_1"};
// Same layout as receipt_sort_keys; only key 1 differs, written as s_fio.s_fio.
const char* const expense_sort_keys[10] = {"s_fio.s_fio, P103",
                                           "s_fio.s_fio",
                                           "Speciality",
                                           "p104",
                                           "v_opl",
                                           "p102",
                                           "p103",
                                           "Year",
                                           "",
                                           "p104_1"};
// Keys for the applicant receipts statement: the two name keys read ab_fio, which
// kApplicantReceipts joins; the rest match the receipts keys.
const char* const applicant_sort_keys[10] = {"ab_fio.ab_fio, P103",
                                             "ab_fio",
                                             "Speciality",
                                             "p104",
                                             "v_opl",
                                             "p102",
                                             "p103",
                                             "Year",
                                             "",
                                             "p104_1"};
// Indexed by SortState::direction in 0..2: 1 sorts descending, while 0 and 2 both sort ascending,
// SQL's default.
const char* const order_by_formats[3] = {"ORDER BY %s", "ORDER BY %s DESC", "ORDER BY %s"};

namespace {

// The receipts statement: the columns the grid and the payment panel show.
const char* const kReceiptColumns[] = {
    "SELECT TOP (100) PERCENT dbo.payment.p104_1, CASE WHEN dbo.s_fio.idid IS NULL THEN'' ELSE '[ "
    "' + dbo.s_fio.idid + ' ] - ' END + (CASE WHEN Payment.id_student IS NOT NULL",
    "     THEN dbo.s_fio.s_fio + '- [студент]' ELSE CASE WHEN Payment.id_teacher IS NOT NULL",
    "     THEN t_fio.t_fio + '- [сотрудник]' ELSE CASE WHEN Payment.dopol IS NOT NULL THEN "
    "Payment.dopol + '- [дополнительно]' ELSE'' END END END)",
    "     AS FIO, dbo.specialityRR.p25_2 AS Speciality, dbo.a_year.p32 AS Year, dbo.v_opl.p105 AS "
    "v_opl, dbo.payment.id_payment, dbo.payment.id_student,",
    "     dbo.payment.id_teacher, dbo.payment.id_abiturient, dbo.payment.id_faculty, "
    "dbo.payment.id_oplata, dbo.payment.osnovanie, dbo.payment.id_speciality, dbo.payment.id_rate,",
    "     dbo.payment.id_group, dbo.payment.id_a_year, dbo.payment.id_uslug, dbo.payment.p102, "
    "dbo.payment.p103, dbo.payment.p104,",
    "     dbo.payment.id_v_opl, dbo.payment.dopol, dbo.payment.data_prikaz, dbo.payment.dop_info, "
    "dbo.payment.num_prikaz, dbo.payment.oper,",
    "     dbo.payment.u_date, dbo.payment.primech, dbo.payment.ZUR_user, "
    "dbo.payment.ZUR_update,id_group_slushatel",
};
// The payment with its kind, the desk's faculties, the user and the staff payer; the name
// search joins these in an order of its own (kReceiptNameJoins).
const char* const kReceiptJoins[] = {
    "FROM dbo.payment INNER JOIN",
    "     dbo.v_opl ON dbo.payment.id_v_opl = dbo.v_opl.id_v_opl INNER JOIN",
    "     dbo.KasFak ON dbo.payment.id_faculty = dbo.KasFak.id_faculty INNER JOIN",
    "     dbo.ZUR_User ON dbo.KasFak.id_kassa = dbo.ZUR_User.id_kassa LEFT OUTER JOIN",
    "     dbo.user_faculty ON dbo.payment.id_faculty = dbo.user_faculty.faculty LEFT OUTER JOIN",
    "     dbo.t_fio ON dbo.payment.id_teacher = dbo.t_fio.id_teacher LEFT OUTER JOIN",
};
// The names shown: the student, the year and the speciality.
const char* const kReceiptNamedJoins[] = {
    "     dbo.s_fio ON dbo.payment.id_student = dbo.s_fio.id_student LEFT OUTER JOIN",
    "     dbo.a_year ON dbo.payment.id_a_year = dbo.a_year.id_a_year LEFT OUTER JOIN",
    "     dbo.specialityRR ON dbo.payment.id_speciality = dbo.specialityRR.id_speciality",
};
// The expenses statement: the columns the grid and the payment panel show.
const char* const kExpenseColumns[] = {
    "SELECT TOP (100) PERCENT dbo.Expense.p104_1, dbo.Expense.id_abiturient,(CASE WHEN "
    "Expense.id_student IS NOT NULL",
    "     THEN dbo.s_fio.s_fio + '- [студент]' ELSE CASE WHEN Expense.id_teacher IS NOT NULL",
    "     THEN t_fio.t_fio + '- [сотрудник]' ELSE CASE WHEN Expense.dopol IS NOT NULL THEN "
    "Expense.dopol + '- [дополнительно]' ELSE'' END END END)",
    "     AS FIO, dbo.specialityRR.p25_2 AS Speciality, dbo.a_year.p32 AS Year, dbo.v_opl.p105 AS "
    "v_opl, dbo.Expense.id_Expense, dbo.Expense.id_student,",
    "     dbo.Expense.id_teacher, dbo.Expense.Onul, dbo.Expense.id_faculty, dbo.Expense.osnovanie, "
    "dbo.Expense.id_speciality, dbo.Expense.id_rate,",
    "     dbo.Expense.id_payment, dbo.Expense.id_group, dbo.Expense.id_a_year, "
    "dbo.Expense.id_uslug, dbo.Expense.p102, dbo.Expense.p103, dbo.Expense.p104,",
    "     dbo.Expense.id_v_opl, dbo.Expense.dopol, dbo.Expense.data_prikaz, dbo.Expense.dop_info, "
    "dbo.Expense.num_prikaz, dbo.Expense.oper,",
    "     dbo.Expense.u_date, dbo.Expense.primech, dbo.Expense.ZUR_user, dbo.Expense.ZUR_update",
};
// The expense first; the name search joins the staff member's name to it (kExpenseNameFrom).
const char* const kExpenseFrom = "FROM dbo.Expense INNER JOIN";
// The expense with its kind, the user of its desk and the staff recipient.
const char* const kExpenseJoins[] = {
    "     dbo.v_opl ON dbo.Expense.id_v_opl = dbo.v_opl.id_v_opl INNER JOIN",
    "     dbo.ZUR_User ON dbo.Expense.id_kassa = dbo.ZUR_User.id_kassa LEFT OUTER JOIN",
    "     dbo.t_fio ON dbo.Expense.id_teacher = dbo.t_fio.id_teacher LEFT OUTER JOIN",
};
// The names shown: the student, the year and the speciality.
const char* const kExpenseNamedJoins[] = {
    "     dbo.s_fio ON dbo.Expense.id_student = dbo.s_fio.id_student LEFT OUTER JOIN",
    "     dbo.a_year ON dbo.Expense.id_a_year = dbo.a_year.id_a_year LEFT OUTER JOIN",
    "     dbo.specialityRR ON dbo.Expense.id_speciality = dbo.specialityRR.id_speciality",
};
// A complete applicant receipts statement up to its WHERE. Inner joins to ab_fio, KasFak (on both
// faculty and desk), user_faculty and ZUR_User keep only receipts that have an applicant and
// belong to a faculty of a user on that desk. The callers append the condition and the ORDER BY.
const char* const kApplicantReceipts[] = {
    "SELECT p104_1, dbo.a_year.p32 AS Year, dbo.payment.id_abiturient, dbo.v_opl.p105 AS v_opl, "
    "dbo.payment.id_payment, dbo.payment.id_student, dbo.payment.id_teacher,",
    "       dbo.payment.id_faculty, dbo.payment.id_student AS Expr1, dbo.payment.id_oplata, "
    "dbo.payment.osnovanie, dbo.payment.id_speciality,",
    "       dbo.payment.id_rate, dbo.payment.id_group, dbo.payment.id_a_year, "
    "dbo.payment.id_uslug, dbo.payment.p102, dbo.payment.p103,",
    "       dbo.payment.p104, dbo.payment.id_v_opl, dbo.payment.dopol, dbo.payment.data_prikaz, "
    "dbo.payment.dop_info, dbo.payment.num_prikaz,",
    "       dbo.payment.oper, dbo.payment.u_date, dbo.payment.primech, dbo.payment.ZUR_user, "
    "dbo.payment.ZUR_update, dbo.specialityRR.p25_2 AS [Speciality],",
    "       CASE WHEN ab_fio.idid IS NULL THEN '' ELSE '[ ' + ab_fio.idid + ' ] - ' END + "
    "ab_fio.ab_fio AS FIO,id_group_slushatel",
    " FROM dbo.payment INNER JOIN   ",
    "     dbo.ab_fio ON dbo.payment.id_abiturient = dbo.ab_fio.id_student INNER JOIN   ",
    "     dbo.specialityRR ON dbo.payment.id_speciality = dbo.specialityRR.id_speciality INNER "
    "JOIN   ",
    "     dbo.v_opl ON dbo.payment.id_v_opl = dbo.v_opl.id_v_opl INNER JOIN   ",
    "     dbo.KasFak ON dbo.payment.id_faculty = dbo.KasFak.id_faculty AND dbo.payment.id_kassa = "
    "dbo.KasFak.id_kassa INNER JOIN   ",
    "     dbo.user_faculty ON dbo.KasFak.id_faculty = dbo.user_faculty.faculty INNER JOIN  ",
    "     dbo.ZUR_User ON dbo.user_faculty.id_login = dbo.ZUR_User.id_ZUR_user AND "
    "dbo.KasFak.id_kassa = dbo.ZUR_User.id_kassa LEFT OUTER JOIN  ",
    "     dbo.a_year ON dbo.payment.id_a_year = dbo.a_year.id_a_year  ",
};
// A complete applicant expenses statement up to its WHERE. KasFak is joined on the desk alone, so
// an expense would repeat once per faculty of its desk; DISTINCT merges those repeats. ab_fio is
// an outer join here, so the day search does not require an applicant.
const char* const kApplicantExpenses[] = {
    "SELECT DISTINCT dbo.Expense.p104_1, dbo.Expense.id_abiturient, ('[ ' + dbo.ab_fio.idid + ' ] "
    "- ' + dbo.ab_fio.ab_fio) AS FIO, dbo.specialityRR.p25_2 AS Speciality, dbo.a_year.p32 AS "
    "Year, dbo.v_opl.p105 AS v_opl, dbo.Expense.id_Expense, dbo.Expense.id_student,",
    "     dbo.Expense.id_payment, dbo.Expense.primech, dbo.Expense.id_teacher, "
    "dbo.Expense.id_faculty, dbo.Expense.osnovanie, dbo.Expense.id_speciality, "
    "dbo.Expense.id_rate,",
    "     dbo.Expense.id_group, dbo.Expense.id_a_year, dbo.Expense.id_uslug, dbo.Expense.p102, "
    "dbo.Expense.p103, dbo.Expense.p104,",
    "     dbo.Expense.id_v_opl, dbo.Expense.dopol, dbo.Expense.data_prikaz, dbo.Expense.dop_info, "
    "dbo.Expense.num_prikaz, dbo.Expense.oper,",
    "     dbo.Expense.u_date, dbo.Expense.primech, dbo.Expense.Onul, dbo.Expense.ZUR_user, "
    "dbo.Expense.ZUR_update",
    " FROM dbo.expense INNER JOIN  ",
    "      dbo.v_opl ON dbo.expense.id_v_opl = dbo.v_opl.id_v_opl INNER JOIN  ",
    "      dbo.KasFak ON dbo.expense.id_kassa = dbo.KasFak.id_kassa INNER JOIN  ",
    "      dbo.ZUR_User ON dbo.ZUR_User.id_kassa = dbo.KasFak.id_kassa LEFT OUTER JOIN  ",
    "      dbo.user_faculty ON dbo.KasFak.id_faculty = dbo.user_faculty.faculty AND "
    "dbo.user_faculty.id_login = dbo.ZUR_User.id_ZUR_user LEFT OUTER JOIN   ",
    "      dbo.ab_fio ON dbo.expense.id_abiturient = dbo.ab_fio.id_student LEFT OUTER JOIN  ",
    "      dbo.a_year ON dbo.expense.id_a_year = dbo.a_year.id_a_year LEFT OUTER JOIN   ",
    "      dbo.specialityRR ON dbo.expense.id_speciality = dbo.specialityRR.id_speciality   ",
};

// The joins of the name search, in place of kReceiptJoins: the payer's names joined too. The
// payment kind is joined last and on the receipt's side, so that a receipt whose kind is missing
// from v_opl is still found (what a right join of v_opl to the rest gives) while the receipts
// are reached through the payer's index.
const char* const kReceiptNameJoins[] = {
    "FROM dbo.payment INNER JOIN",
    "     dbo.KasFak ON dbo.payment.id_faculty = dbo.KasFak.id_faculty INNER JOIN",
    "     dbo.ZUR_User ON dbo.ZUR_User.id_kassa = dbo.KasFak.id_kassa LEFT OUTER JOIN",
    "     dbo.teacher ON dbo.payment.id_teacher = dbo.teacher.id_teacher LEFT OUTER JOIN",
    "     dbo.v_opl ON dbo.v_opl.id_v_opl = dbo.payment.id_v_opl LEFT OUTER JOIN",
    "     dbo.user_faculty ON dbo.payment.id_faculty = dbo.user_faculty.faculty LEFT OUTER JOIN",
    "     dbo.t_fio ON dbo.payment.id_teacher = dbo.t_fio.id_teacher LEFT OUTER JOIN",
    "     dbo.Student ON dbo.payment.id_student = dbo.Student.id_student LEFT OUTER JOIN",
};

// The expenses' name search begins with the expense and its staff member's name; the student's
// name follows kExpenseJoins (kExpenseStudentJoin).
const char* const kExpenseNameFrom[] = {
    "FROM dbo.Expense LEFT OUTER JOIN",
    "     dbo.teacher ON dbo.expense.id_teacher = dbo.teacher.id_teacher LEFT OUTER JOIN",
};
const char* const kExpenseStudentJoin =
    "     dbo.student ON dbo.Expense.id_student = dbo.student.id_student LEFT OUTER JOIN";

// Turns a fixed array of UTF-8 statement lines into a list with one entry per line. N is deduced
// from the array, so adding a line needs no count change.
template <int N>
QStringList linesOf(const char* const (&lines)[N]) {
    QStringList result;
    for (const char* line : lines) {
        result.append(QString::fromUtf8(line));
    }
    return result;
}

// Writes the key as an integer literal. toLongLong gives 0 for a value that does not convert, so
// such a key compares against id 0.
QString number(const QVariant& value) {
    return QString::number(value.toLongLong());
}

// The records of that calendar day: from its midnight to the next, so that the date index
// serves the search.
QString sameDay(const QString& table, const QDate& date) {
    // A half-open range from the day to the next day, both written as dd.MM.yyyy text through
    // sqlString. addDays(1) also rolls over month and year ends.
    return QStringLiteral("(%1.p103 >= %2 AND %1.p103 < %3)")
        .arg(table, sqlString(dateText(date)), sqlString(dateText(date.addDays(1))));
}

// The name parts joined with " AND ", each compared by prefix, on the student's or the
// employee's columns.
QString nameCondition(const NameParts& names, const char* const columns[3]) {
    // One LIKE term is built per name part that is present, each paired with the column at the
    // same position.
    QStringList parts;
    const std::optional<QString>* values[3] = {&names.surname, &names.firstName, &names.patronymic};
    for (int i = 0; i < 3; ++i) {
        // For example, a surname and a patronymic alone give columns[0] LIKE '<surname>%' AND
        // columns[2] LIKE '<patronymic>%'. With no part present the result is an empty string.
        if (*values[i]) {
            // The % is appended before sqlString, so the wildcard lands inside the literal and
            // gives a prefix match.
            parts.append(QString::fromLatin1(columns[i]) + QStringLiteral(" LIKE ") +
                         sqlString(**values[i] + u'%'));
        }
    }
    return parts.join(QStringLiteral(" AND "));
}

// Surname, first name and patronymic, in the order of the three NameParts fields. The table names
// are the unaliased student and teacher that the name joins bring in.
const char* const kStudentNames[3] = {"student.p1", "student.p2", "student.p3"};
const char* const kTeacherNames[3] = {"teacher.p26", "teacher.p27", "teacher.p28"};

// The name condition on the joined student and employee, and the same condition on the record's
// payer keys, which lets the payer indexes find the records instead of a pass over all of them.
QString bothNames(const NameParts& names, const QString& table) {
    // The same parts produce two conditions: one over student columns and one over employee
    // columns. Either may match, and each is also repeated as an IN subquery on the record's own
    // id_student or id_teacher.
    const QString student = nameCondition(names, kStudentNames);
    const QString teacher = nameCondition(names, kTeacherNames);
    return QStringLiteral(
               "((%1) OR (%2)) AND ((dbo.%3.id_student IN (SELECT student.id_student "
               "FROM dbo.Student student WHERE %1)) OR (dbo.%3.id_teacher IN (SELECT "
               "teacher.id_teacher FROM dbo.teacher teacher WHERE %2)))")
        .arg(student, teacher, table);
}

// Compares against the order number as shown: p104_1 when it is set and not empty, otherwise p104
// cast to text. Equality is exact, so with p104 = 57 and an empty p104_1, only the text "57"
// matches.
QString orderNumberMatch(const QString& table, const QString& text) {
    return QStringLiteral(
               "CASE WHEN (dbo.%1.p104_1 IS NOT NULL) AND (dbo.%1.p104_1 <> '') THEN "
               "dbo.%1.p104_1 ELSE CAST(dbo.%1.p104 AS NVARCHAR(20)) END = ")
               .arg(table) +
           sqlString(text);
}

// The expenses counterpart of parts::receiptsCondition, on the Expense table. The name case reads
// teacher and student, which only the name joins built in expensesStatement supply.
QString expensesCondition(const OrderSearch& search) {
    switch (search.criterion) {
        case Criterion::OrderNumber:
            return QStringLiteral("( ") +
                   orderNumberMatch(QStringLiteral("Expense"), search.orderNumber) + u')';
        case Criterion::Name:
            return bothNames(search.names, QStringLiteral("Expense"));
        case Criterion::Speciality:
            return QStringLiteral("(dbo.Expense.id_speciality = ") + number(search.key) + u')';
        case Criterion::Purpose:
            return QStringLiteral("(dbo.Expense.id_uslug = ") + number(search.key) + u')';
        case Criterion::Date:
            return sameDay(QStringLiteral("Expense"), search.date);
    }
    return {};
}

}  // namespace

// Replaces %s in the direction's format with the key. For example, receipt_sort_keys with key 4
// and direction 1 gives "ORDER BY v_opl DESC".
QString sortLine(const char* const keys[10], int key, int direction) {
    return QString::fromLatin1(order_by_formats[direction])
        .replace(QStringLiteral("%s"), QString::fromLatin1(keys[key]));
}

// Zero-padded day.month.year, the text that sameDay compares p103 with.
QString dateText(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

namespace parts {

QStringList receiptColumns() {
    return linesOf(kReceiptColumns);
}

// byName picks the join set that also brings in teacher and Student for the name condition. Both
// sets end in LEFT OUTER JOIN, so receiptNamedJoins must come right after either one.
QStringList receiptJoins(bool byName) {
    return byName ? linesOf(kReceiptNameJoins) : linesOf(kReceiptJoins);
}

QStringList receiptNamedJoins() {
    return linesOf(kReceiptNamedJoins);
}

// Each case yields one self-contained condition, because the caller puts it after "WHERE (...) AND
// " and follows it with the user condition.
QString receiptsCondition(const OrderSearch& search) {
    switch (search.criterion) {
        case Criterion::OrderNumber:
            return u'(' + orderNumberMatch(QStringLiteral("payment"), search.orderNumber) + u')';
        case Criterion::Name:
            // bothNames gives "(...) AND (...)". Since every clause here is joined with AND, it
            // needs no extra parentheses.
            return u' ' + bothNames(search.names, QStringLiteral("payment"));
        case Criterion::Speciality:
            return QStringLiteral("(dbo.payment.id_speciality = ") + number(search.key) + u')';
        case Criterion::Purpose:
            return QStringLiteral(" (dbo.payment.id_uslug = ") + number(search.key) + u')';
        case Criterion::Date:
            return u' ' + sameDay(QStringLiteral("payment"), search.date);
    }
    return {};
}

// Ties the receipt to the logged-in user twice: through user_faculty, so the receipt's faculty is
// one of the user's, and through the ZUR_User row reached by way of the desk. uid is an int, so
// only digits go into the text.
QString receiptsUserCondition(int uid) {
    const QString user = QString::number(uid);
    return QStringLiteral(" AND (dbo.user_faculty.id_login = ") + user +
           QStringLiteral(") AND (Zur_User.id_zur_user = ") + user + u')';
}

// nameCondition over the employee columns teacher.p26..p28 alone.
QString staffNameCondition(const NameParts& names) {
    return nameCondition(names, kTeacherNames);
}

QStringList applicantReceipts() {
    return linesOf(kApplicantReceipts);
}

// Begins with WHERE because kApplicantReceipts has none. It keeps receipts with neither a student
// nor an employee payer, from the user's faculties, whose applicant name contains the text
// anywhere, since % is on both sides.
QString applicantNameCondition(const ApplicantSearch& search, int uid) {
    return QStringLiteral(
               "WHERE (dbo.payment.id_student IS NULL) AND "
               "(dbo.payment.id_teacher IS NULL) AND "
               "(dbo.user_faculty.id_login = ") +
           QString::number(uid) + QStringLiteral(") AND (ab_fio.ab_fio LIKE ") +
           sqlString(u'%' + search.name + u'%') + u')';
}

// Columns, then joins, then the condition line (which carries its own WHERE), then the ORDER BY
// line.
QStringList assembled(const QStringList& columns, const QStringList& joins,
                      const QString& condition, const QString& lastLine) {
    return columns + joins + QStringList{condition, lastLine};
}

}  // namespace parts

namespace {

// A name search with no part given has no condition to build, so the two statement functions
// return an empty list instead of a statement.
bool nothingToCompare(const OrderSearch& search) {
    return search.criterion == Criterion::Name && search.names.isEmpty();
}

}  // namespace

// Applicant receipts are left out through id_abiturient IS NULL; applicantReceiptsStatement finds
// them instead. A day search, for example, yields WHERE (id_abiturient IS NULL) AND (the day
// range) AND (the user_faculty login) AND (the ZUR_User id), and then the ORDER BY.
QStringList receiptsStatement(const OrderSearch& search, int uid, SortState sort) {
    if (nothingToCompare(search)) {
        return {};
    }
    // The name criterion swaps in kReceiptNameJoins, which supply the teacher and Student tables
    // that bothNames reads.
    const bool byName = search.criterion == Criterion::Name;
    // No grouping: a receipt meets the user's cash desk in one KasFak row (its key is desk and
    // faculty) and the user in one user_faculty row (user and faculty), so every receipt is one
    // row already, and grouping its 37 columns would only cost the time of a sort.
    return parts::assembled(
        parts::receiptColumns(), parts::receiptJoins(byName) + parts::receiptNamedJoins(),
        QStringLiteral("WHERE (dbo.payment.id_abiturient IS NULL) AND ") +
            parts::receiptsCondition(search) + parts::receiptsUserCondition(uid),
        sortLine(receipt_sort_keys, sort.key, sort.direction));
}

// Expenses of the user's desk, excluding those with an applicant, filtered by the same criteria as
// the receipts.
QStringList expensesStatement(const OrderSearch& search, int uid, SortState sort) {
    if (nothingToCompare(search)) {
        return {};
    }
    const bool byName = search.criterion == Criterion::Name;
    // By name, the statement starts with kExpenseNameFrom, which already joins teacher and ends in
    // LEFT OUTER JOIN. As a result, v_opl from kExpenseJoins is joined outer and expenses whose
    // kind is missing are kept. Otherwise the bare FROM line's INNER JOIN leads into v_opl.
    QStringList joins =
        byName ? linesOf(kExpenseNameFrom) : QStringList{QString::fromUtf8(kExpenseFrom)};
    joins += linesOf(kExpenseJoins);
    // Placed after t_fio's trailing LEFT OUTER JOIN and before s_fio, so each line's trailing join
    // keyword meets the next table.
    if (byName) {
        joins.append(QString::fromUtf8(kExpenseStudentJoin));
    }
    joins += linesOf(kExpenseNamedJoins);
    // The desk's faculties are asked for, not joined: joined, they repeated an expense once per
    // faculty of the desk, and a grouping of every column had to merge the repeats again. The
    // user is one row (the key).
    return parts::assembled(linesOf(kExpenseColumns), joins,
                            QStringLiteral("WHERE (dbo.Expense.id_abiturient IS NULL) AND ") +
                                expensesCondition(search) +
                                QStringLiteral("  AND (Zur_User.id_zur_user = ") +
                                QString::number(uid) +
                                QStringLiteral(") AND EXISTS (SELECT * FROM dbo.KasFak WHERE "
                                               "dbo.KasFak.id_kassa = dbo.Expense.id_kassa)"),
                            sortLine(expense_sort_keys, sort.key, sort.direction));
}

// By name, the contains-name condition is appended. By day, TOP (100) PERCENT is spliced into the
// first line and the day condition is added. Both paths end with the applicant sort line.
QStringList applicantReceiptsStatement(const ApplicantSearch& search, int uid, SortState sort) {
    QStringList lines = linesOf(kApplicantReceipts);
    const QString user = QString::number(uid);
    if (search.byName) {
        lines.append(parts::applicantNameCondition(search, uid));
    } else {
        // Acts only when the first line starts exactly with "SELECT p104_1, "; otherwise the line
        // stays as it is.
        lines[0].replace(QStringLiteral("SELECT p104_1, "),
                         QStringLiteral("SELECT TOP (100) PERCENT p104_1, "));
        lines.append(QStringLiteral(" WHERE (dbo.payment.id_student IS NULL) AND "
                                    "(dbo.payment.id_teacher IS NULL) AND  ") +
                     sameDay(QStringLiteral("payment"), search.date) +
                     QStringLiteral(" AND (dbo.user_faculty.id_login = ") + user + u')');
    }
    lines.append(sortLine(applicant_sort_keys, sort.key, sort.direction));
    return lines;
}

// There is no sort parameter and no ORDER BY, so rows come back in whatever order the server
// returns them.
QStringList applicantExpensesStatement(const ApplicantSearch& search, int uid) {
    QStringList lines = linesOf(kApplicantExpenses);
    const QString user = QString::number(uid);
    const QString common = QStringLiteral(
        "(dbo.Expense.id_student IS NULL) AND (dbo.Expense.id_teacher IS NULL) AND  ");
    if (search.byName) {
        lines.append(QStringLiteral("WHERE  ") + common +
                     QStringLiteral("(dbo.user_faculty.id_login = ") + user +
                     QStringLiteral(") AND (ab_fio.ab_fio LIKE ") +
                     sqlString(u'%' + search.name + u'%') + u')');
    } else {
        // trimmed() drops common's trailing spaces and two spaces are then put back, so both
        // branches produce the same clauses.
        lines.append(QStringLiteral("WHERE ") + common.trimmed() + QStringLiteral("  ") +
                     sameDay(QStringLiteral("expense"), search.date) +
                     QStringLiteral(" AND (dbo.user_faculty.id_login = ") + user + u')');
    }
    return lines;
}

namespace {

// Listener records of either table, joined to s_fio through id_slushatel. No user or faculty
// condition is added, and the single-string result has no ORDER BY.
QString listenerStatement(const QString& table, const ApplicantSearch& search) {
    const QString head = QStringLiteral(
                             " SELECT     dbo.s_fio.s_fio AS FIO, dbo.%1.*  FROM         "
                             "dbo.%1 INNER JOIN  dbo.s_fio ON dbo.%1.id_slushatel = "
                             "dbo.s_fio.id_student WHERE ")
                             .arg(table);
    if (search.byName) {
        // Contains-match on the listener's name, with % on both sides of the text.
        return head + QStringLiteral("s_fio like ") + sqlString(u'%' + search.name + u'%');
    }
    // The table name also qualifies p103 inside sameDay, so the range reads the same table as the
    // SELECT.
    return head + u' ' + sameDay(table, search.date);
}

}  // namespace

// Listener receipts from the payment table.
QString listenerReceiptsStatement(const ApplicantSearch& search) {
    return listenerStatement(QStringLiteral("payment"), search);
}

// Listener expenses from the expense table.
QString listenerExpensesStatement(const ApplicantSearch& search) {
    return listenerStatement(QStringLiteral("expense"), search);
}

}  // namespace zur::search
