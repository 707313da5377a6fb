// The statements of the order search.

#include "search/search_statements.h"

#include "platform/db/sql_text.h"

namespace zur::search {

using db::sqlString;
using Criterion = OrderSearch::Criterion;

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

const char* const kReceiptTeacherJoin =
    "     dbo.teacher ON dbo.payment.id_teacher = dbo.teacher.id_teacher LEFT OUTER JOIN";
// The joins of the name search, in place of kReceiptJoins: the payer's names joined too. The
// payment kind is joined last and on the receipt's side, so that a receipt whose kind is missing
// from v_opl is still found (what a right join of v_opl to the rest gives) while the receipts
// are reached through the payer's index.
const char* const kReceiptNameJoins[] = {
    "FROM dbo.payment INNER JOIN",
    "     dbo.KasFak ON dbo.payment.id_faculty = dbo.KasFak.id_faculty INNER JOIN",
    "     dbo.ZUR_User ON dbo.ZUR_User.id_kassa = dbo.KasFak.id_kassa LEFT OUTER JOIN",
    kReceiptTeacherJoin,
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

template <int N>
QStringList linesOf(const char* const (&lines)[N]) {
    QStringList result;
    for (const char* line : lines) {
        result.append(QString::fromUtf8(line));
    }
    return result;
}

QString number(const QVariant& value) {
    return QString::number(value.toLongLong());
}

// The records of that calendar day: from its midnight to the next, so that the date index
// serves the search.
QString sameDay(const QString& table, const QDate& date) {
    return QStringLiteral("(%1.p103 >= %2 AND %1.p103 < %3)")
        .arg(table, sqlString(dateText(date)), sqlString(dateText(date.addDays(1))));
}

// The name parts joined with " AND ", each compared by prefix, on the student's or the
// employee's columns.
QString nameCondition(const NameParts& names, const char* const columns[3]) {
    QStringList parts;
    const std::optional<QString>* values[3] = {&names.surname, &names.firstName, &names.patronymic};
    for (int i = 0; i < 3; ++i) {
        if (*values[i]) {
            parts.append(QString::fromLatin1(columns[i]) + QStringLiteral(" LIKE ") +
                         sqlString(**values[i] + u'%'));
        }
    }
    return parts.join(QStringLiteral(" AND "));
}

const char* const kStudentNames[3] = {"student.p1", "student.p2", "student.p3"};
const char* const kTeacherNames[3] = {"teacher.p26", "teacher.p27", "teacher.p28"};

// The name condition on the joined student and employee, and the same condition on the record's
// payer keys, which lets the payer indexes find the records instead of a pass over all of them.
QString bothNames(const NameParts& names, const QString& table) {
    const QString student = nameCondition(names, kStudentNames);
    const QString teacher = nameCondition(names, kTeacherNames);
    return QStringLiteral(
               "((%1) OR (%2)) AND ((dbo.%3.id_student IN (SELECT student.id_student "
               "FROM dbo.Student student WHERE %1)) OR (dbo.%3.id_teacher IN (SELECT "
               "teacher.id_teacher FROM dbo.teacher teacher WHERE %2)))")
        .arg(student, teacher, table);
}

QString orderNumberMatch(const QString& table, const QString& text) {
    return QStringLiteral(
               "CASE WHEN (dbo.%1.p104_1 IS NOT NULL) AND (dbo.%1.p104_1 <> '') THEN "
               "dbo.%1.p104_1 ELSE CAST(dbo.%1.p104 AS NVARCHAR(20)) END = ")
               .arg(table) +
           sqlString(text);
}

QString receiptsCondition(const OrderSearch& search) {
    switch (search.criterion) {
        case Criterion::OrderNumber:
            return u'(' + orderNumberMatch(QStringLiteral("payment"), search.orderNumber) + u')';
        case Criterion::Name:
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

QString sortLine(const char* const keys[10], int key, int direction) {
    return QString::fromLatin1(order_by_formats[direction])
        .replace(QStringLiteral("%s"), QString::fromLatin1(keys[key]));
}

QString dateText(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

namespace {

bool nothingToCompare(const OrderSearch& search) {
    return search.criterion == Criterion::Name && search.names.isEmpty();
}

// A statement of "Остальные" from its parts: the columns, the joins, the condition and the last
// line (the sort line, or what joins the next part).
QStringList assembled(const QStringList& columns, const QStringList& joins,
                      const QString& condition, const QString& lastLine) {
    return columns + joins + QStringList{condition, lastLine};
}

}  // namespace

QStringList receiptsStatement(const OrderSearch& search, int uid, SortState sort) {
    if (nothingToCompare(search)) {
        return {};
    }
    const bool byName = search.criterion == Criterion::Name;
    QStringList joins = byName ? linesOf(kReceiptNameJoins) : linesOf(kReceiptJoins);
    joins += linesOf(kReceiptNamedJoins);
    const QString user = QString::number(uid);
    // No grouping: a receipt meets the user's cash desk in one KasFak row (its key is desk and
    // faculty) and the user in one user_faculty row (user and faculty), so every receipt is one
    // row already, and grouping its 37 columns would only cost the time of a sort.
    return assembled(linesOf(kReceiptColumns), joins,
                     QStringLiteral("WHERE (dbo.payment.id_abiturient IS NULL) AND ") +
                         receiptsCondition(search) +
                         QStringLiteral(" AND (dbo.user_faculty.id_login = ") + user +
                         QStringLiteral(") AND (Zur_User.id_zur_user = ") + user + u')',
                     sortLine(receipt_sort_keys, sort.key, sort.direction));
}

namespace {

bool byPayerName(SortState sort) {
    return sort.key == 0 || sort.key == 1;
}

// The searches that may find most receipts of the year.
bool findsMost(const OrderSearch& search) {
    return search.criterion == Criterion::Speciality || search.criterion == Criterion::Purpose;
}

// A table of few rows whose text a title of the receipts sorts by: the receipt's key to it, its
// join in the usual statement, and whether a receipt may lack it (a left join).
struct SortTable {
    int sortKey;
    const char* table;
    const char* key;
    const char* join;
    bool optional;
};
const SortTable kSortTables[] = {
    {4, "v_opl", "id_v_opl", kReceiptJoins[1], false},
    {kYearSortKey, "a_year", "id_a_year", kReceiptNamedJoins[1], true},
    {kSpecialitySortKey, "specialityRR", "id_speciality", kReceiptNamedJoins[2], true},
};

const SortTable* sortTableOf(SortState sort) {
    for (const SortTable& table : kSortTables) {
        if (table.sortKey == sort.key) {
            return &table;
        }
    }
    return nullptr;
}

}  // namespace

namespace {

// A statement's columns and joins led by `table`: it stands first, before the record (CROSS
// JOIN: the records are found by its key), and its own join goes; a join left last loses its
// dangling keyword.
QStringList ledByTable(QStringList lines, const QString& table, const QString& join) {
    const qsizetype joinAt = lines.indexOf(join);
    lines.removeAt(joinAt);
    if (joinAt == lines.size()) {
        QString& last = lines.last();
        last = last.trimmed();
        last.chop(QStringLiteral("LEFT OUTER JOIN").size());
    }
    for (QString& line : lines) {
        if (line.trimmed() == QStringLiteral("FROM dbo.payment INNER JOIN")) {
            line = QStringLiteral("FROM dbo.%1 CROSS JOIN dbo.payment INNER JOIN").arg(table);
        }
    }
    return lines;
}

// The receipts of a search that finds most, sorted by the text of a table of few rows: that
// table first, walked in the order of its text through its index, and the receipts of each of
// its rows found by key; the receipts without one (when a receipt may lack it) first, as their
// empty text sorts.
QStringList receiptsByTableStatement(const OrderSearch& search, int uid, SortState sort,
                                     const SortTable& table) {
    QStringList columns = linesOf(kReceiptColumns);
    columns.first().replace(QStringLiteral("SELECT TOP (100) PERCENT "), QStringLiteral("SELECT "));
    const QString user = QString::number(uid);
    const QString common = QStringLiteral("(dbo.payment.id_abiturient IS NULL) AND ") +
                           receiptsCondition(search) +
                           QStringLiteral(" AND (dbo.user_faculty.id_login = ") + user +
                           QStringLiteral(") AND (Zur_User.id_zur_user = ") + user + u')';
    const QStringList usualJoins = linesOf(kReceiptJoins) + linesOf(kReceiptNamedJoins);
    const QString key = QString::fromLatin1(table.key);
    QStringList lines;
    if (table.optional) {
        lines = assembled(columns, usualJoins,
                          QStringLiteral("WHERE (dbo.payment.%1 IS NULL) AND ").arg(key) + common,
                          QStringLiteral("UNION ALL"));
    }
    const QStringList joins =
        ledByTable(usualJoins, QLatin1String(table.table), QString::fromUtf8(table.join));
    return lines + assembled(columns, joins,
                             QStringLiteral("WHERE (dbo.payment.%2 = dbo.%1.%2) AND ")
                                     .arg(QLatin1String(table.table), key) +
                                 common,
                             sortLine(receipt_sort_keys, sort.key, sort.direction));
}

}  // namespace

bool countsStudentReceipts(const OrderSearch& search, SortState sort) {
    return findsMost(search) && (byPayerName(sort) || sortTableOf(sort) != nullptr);
}

QString studentReceiptsSample(const OrderSearch& search) {
    return QStringLiteral(
               "SELECT COUNT(*) FROM (SELECT TOP (%1) dbo.payment.id_payment FROM dbo.payment "
               "WHERE (dbo.payment.id_abiturient IS NULL) AND (dbo.payment.id_student IS NOT "
               "NULL) AND ")
               .arg(kManyStudentReceipts) +
           receiptsCondition(search) + QStringLiteral(") AS sample");
}

QStringList receiptsStatementFor(const OrderSearch& search, int uid, SortState sort,
                                 int studentReceipts) {
    if (search.criterion == Criterion::Speciality && sort.key == kSpecialitySortKey) {
        // One speciality: the rows are equal in the order asked; the date's order stands.
        return receiptsStatement(search, uid, {kDateSortKey, sort.direction});
    }
    if (byPayerName(sort) && search.criterion == Criterion::Name && search.names.surname) {
        // The students whose surname begins so stand together in the names' index.
        return receiptsByNameStatement(search, uid, sort);
    }
    if (!countsStudentReceipts(search, sort)) {
        return receiptsStatement(search, uid, sort);
    }
    if (byPayerName(sort) && studentReceipts == 0) {
        // Every name to sort by is empty: the order is the date's, which an index gives.
        return receiptsStatement(search, uid, {kDateSortKey, sort.direction});
    }
    if (studentReceipts < kManyStudentReceipts) {
        return receiptsStatement(search, uid, sort);
    }
    if (const SortTable* table = sortTableOf(sort)) {
        return receiptsByTableStatement(search, uid, sort, *table);
    }
    return receiptsByNameStatement(search, uid, sort);
}

namespace {

// The staff's receipts of a search by name (`condition` without WHERE), the staff member first:
// those whose surname begins so stand together in the surnames' index.
QStringList staffReceipts(const QStringList& columns, const QString& condition) {
    QStringList joins = linesOf(kReceiptNameJoins);
    joins.removeAll(QString::fromUtf8(kReceiptTeacherJoin));
    joins.first() = QStringLiteral("FROM dbo.teacher CROSS JOIN dbo.payment INNER JOIN");
    joins += linesOf(kReceiptNamedJoins);
    return assembled(
        columns, joins,
        QStringLiteral("WHERE (dbo.payment.id_teacher = dbo.teacher.id_teacher) AND ") + condition,
        QStringLiteral("UNION ALL"));
}

}  // namespace

QStringList receiptsByNameStatement(const OrderSearch& search, int uid, SortState sort) {
    // The columns of both parts, with the student's name the rows are sorted by.
    QStringList columns = linesOf(kReceiptColumns);
    columns.first().replace(QStringLiteral("SELECT TOP (100) PERCENT "), QStringLiteral("SELECT "));
    columns.last() += QStringLiteral(", dbo.s_fio.s_fio AS s_fio");
    const bool byName = search.criterion == Criterion::Name;
    const QStringList joins = byName ? linesOf(kReceiptNameJoins) : linesOf(kReceiptJoins);
    const QString user = QString::number(uid);
    const QString userCondition = QStringLiteral(" AND (dbo.user_faculty.id_login = ") + user +
                                  QStringLiteral(") AND (Zur_User.id_zur_user = ") + user + u')';
    const QString common = receiptsCondition(search) + userCondition;
    // The receipts of no student: their name is empty, they come first (last when sorted down).
    const QString noStudent = QStringLiteral(
        "(dbo.payment.id_abiturient IS NULL) AND (dbo.payment.id_student IS NULL) AND ");
    // By name, only a staff member's name can match a receipt of no student.
    const QStringList others =
        byName
            ? staffReceipts(columns, noStudent + u'(' + nameCondition(search.names, kTeacherNames) +
                                         u')' + userCondition)
            : assembled(columns, joins + linesOf(kReceiptNamedJoins),
                        QStringLiteral("WHERE ") + noStudent + common, QStringLiteral("UNION ALL"));
    // The students' receipts, the student first: the names' index gives them in the shown order,
    // and each student's receipts are found by key.
    QStringList studentJoins = joins;
    studentJoins.first() = QStringLiteral("FROM dbo.s_fio CROSS JOIN dbo.payment INNER JOIN");
    studentJoins += linesOf(kReceiptNamedJoins).mid(1);
    QString studentCondition = QStringLiteral(
        "WHERE (dbo.payment.id_student = dbo.s_fio.id_student) AND (dbo.payment.id_abiturient "
        "IS NULL) AND ");
    if (byName) {
        // The name shown begins with the surname: the names are read from there on.
        studentCondition += QStringLiteral("(dbo.s_fio.s_fio LIKE ") +
                            sqlString(*search.names.surname + u'%') + QStringLiteral(") AND ");
    }
    QString sortBy = sortLine(receipt_sort_keys, sort.key, sort.direction);
    sortBy.replace(QStringLiteral("s_fio.s_fio"), QStringLiteral("s_fio"));
    return others + assembled(columns, studentJoins, studentCondition + common, sortBy);
}

QStringList expensesStatement(const OrderSearch& search, int uid, SortState sort) {
    if (nothingToCompare(search)) {
        return {};
    }
    const bool byName = search.criterion == Criterion::Name;
    QStringList joins =
        byName ? linesOf(kExpenseNameFrom) : QStringList{QString::fromUtf8(kExpenseFrom)};
    joins += linesOf(kExpenseJoins);
    if (byName) {
        joins.append(QString::fromUtf8(kExpenseStudentJoin));
    }
    joins += linesOf(kExpenseNamedJoins);
    // The desk's faculties are asked for, not joined: joined, they repeated an expense once per
    // faculty of the desk, and a grouping of every column had to merge the repeats again. The
    // user is one row (the key).
    return assembled(linesOf(kExpenseColumns), joins,
                     QStringLiteral("WHERE (dbo.Expense.id_abiturient IS NULL) AND ") +
                         expensesCondition(search) +
                         QStringLiteral("  AND (Zur_User.id_zur_user = ") + QString::number(uid) +
                         QStringLiteral(") AND EXISTS (SELECT * FROM dbo.KasFak WHERE "
                                        "dbo.KasFak.id_kassa = dbo.Expense.id_kassa)"),
                     sortLine(expense_sort_keys, sort.key, sort.direction));
}

namespace {

// The applicant receipts' condition of a search by name.
QString applicantNameCondition(const ApplicantSearch& search, int uid) {
    return QStringLiteral(
               "WHERE (dbo.payment.id_student IS NULL) AND "
               "(dbo.payment.id_teacher IS NULL) AND "
               "(dbo.user_faculty.id_login = ") +
           QString::number(uid) + QStringLiteral(") AND (ab_fio.ab_fio LIKE ") +
           sqlString(u'%' + search.name + u'%') + u')';
}

// The applicants' receipts of a search by name sorted by the year, led by the years: the
// receipts without a year first, then the years in the order of their names, each year's
// receipts found by key.
QStringList applicantReceiptsByYear(const ApplicantSearch& search, int uid, SortState sort) {
    const QStringList lines = linesOf(kApplicantReceipts);
    const QString condition = applicantNameCondition(search, uid);
    const QString yearJoin = lines.last();
    return lines +
           QStringList{condition + QStringLiteral(" AND (dbo.payment.id_a_year IS NULL)"),
                       QStringLiteral("UNION ALL")} +
           ledByTable(lines, QStringLiteral("a_year"), yearJoin) +
           QStringList{
               condition + QStringLiteral(" AND (dbo.payment.id_a_year = dbo.a_year.id_a_year)"),
               sortLine(applicant_sort_keys, sort.key, sort.direction)};
}

}  // namespace

QStringList applicantReceiptsStatement(const ApplicantSearch& search, int uid, SortState sort) {
    QStringList lines = linesOf(kApplicantReceipts);
    const QString user = QString::number(uid);
    if (search.byName) {
        lines.append(applicantNameCondition(search, uid));
    } else {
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

QStringList applicantReceiptsStatementFor(const ApplicantSearch& search, int uid, SortState sort) {
    if (search.byName && sort.key == kYearSortKey) {
        return applicantReceiptsByYear(search, uid, sort);
    }
    return applicantReceiptsStatement(search, uid, sort);
}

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
        lines.append(QStringLiteral("WHERE ") + common.trimmed() + QStringLiteral("  ") +
                     sameDay(QStringLiteral("expense"), search.date) +
                     QStringLiteral(" AND (dbo.user_faculty.id_login = ") + user + u')');
    }
    return lines;
}

namespace {

QString listenerStatement(const QString& table, const ApplicantSearch& search) {
    const QString head = QStringLiteral(
                             " SELECT     dbo.s_fio.s_fio AS FIO, dbo.%1.*  FROM         "
                             "dbo.%1 INNER JOIN  dbo.s_fio ON dbo.%1.id_slushatel = "
                             "dbo.s_fio.id_student WHERE ")
                             .arg(table);
    if (search.byName) {
        return head + QStringLiteral("s_fio like ") + sqlString(u'%' + search.name + u'%');
    }
    return head + u' ' + sameDay(table, search.date);
}

}  // namespace

QString listenerReceiptsStatement(const ApplicantSearch& search) {
    return listenerStatement(QStringLiteral("payment"), search);
}

QString listenerExpensesStatement(const ApplicantSearch& search) {
    return listenerStatement(QStringLiteral("expense"), search);
}

}  // namespace zur::search
