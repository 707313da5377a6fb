// The statements of the order search that give the usual statement's rows in its order sooner:
// led by a table of names or of few rows, walked in the order asked through its index, each of
// its rows' records found by key, so that the first screen does not wait for a sort of them all.

#include "platform/db/sql_text.h"
#include "search/search_statements.h"
#include "search/statement_parts.h"

#include <algorithm>

namespace zur::search {

using Criterion = OrderSearch::Criterion;

namespace {

bool byPayerName(SortState sort) {
    return sort.key == 0 || sort.key == 1;
}

// The searches that may find most receipts of the year.
bool findsMost(const OrderSearch& search) {
    return search.criterion == Criterion::Speciality || search.criterion == Criterion::Purpose;
}

// A table of few rows whose text a title of the receipts sorts by, the receipt's key to it, and
// whether a receipt may lack it (a left join).
struct SortTable {
    int sortKey;
    const char* table;
    const char* key;
    bool optional;
};
const SortTable kSortTables[] = {
    {4, "v_opl", "id_v_opl", false},
    {kYearSortKey, "a_year", "id_a_year", true},
    {kSpecialitySortKey, "specialityRR", "id_speciality", true},
};

const SortTable* sortTableOf(SortState sort) {
    for (const SortTable& table : kSortTables) {
        if (table.sortKey == sort.key) {
            return &table;
        }
    }
    return nullptr;
}

// The usual columns of the receipts without TOP, which a part of a UNION does not take.
QStringList unionColumns() {
    QStringList columns = parts::receiptColumns();
    columns.first().replace(QStringLiteral("SELECT TOP (100) PERCENT "), QStringLiteral("SELECT "));
    return columns;
}

// A statement's columns and joins led by `table`: it stands first, before the record (CROSS
// JOIN: the records are found by its key), and its own join goes; a join left last loses its
// dangling keyword.
QStringList ledByTable(QStringList lines, const QString& table) {
    const QString joinStart = QStringLiteral("dbo.%1 ON ").arg(table);
    const auto join = std::find_if(lines.cbegin(), lines.cend(), [&](const QString& line) {
        return line.trimmed().startsWith(joinStart);
    });
    Q_ASSERT(join != lines.cend());
    const qsizetype joinAt = join - lines.cbegin();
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
    const QStringList columns = unionColumns();
    const QString common = QStringLiteral("(dbo.payment.id_abiturient IS NULL) AND ") +
                           parts::receiptsCondition(search) + parts::receiptsUserCondition(uid);
    const QStringList usualJoins = parts::receiptJoins(false) + parts::receiptNamedJoins();
    const QString name = QLatin1String(table.table);
    const QString key = QLatin1String(table.key);
    QStringList lines;
    if (table.optional) {
        lines = parts::assembled(
            columns, usualJoins,
            QStringLiteral("WHERE (dbo.payment.%1 IS NULL) AND ").arg(key) + common,
            QStringLiteral("UNION ALL"));
    }
    return lines +
           parts::assembled(
               columns, ledByTable(usualJoins, name),
               QStringLiteral("WHERE (dbo.payment.%2 = dbo.%1.%2) AND ").arg(name, key) + common,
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
           parts::receiptsCondition(search) + QStringLiteral(") AS sample");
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
    return parts::assembled(
        columns,
        ledByTable(parts::receiptJoins(true), QStringLiteral("teacher")) +
            parts::receiptNamedJoins(),
        QStringLiteral("WHERE (dbo.payment.id_teacher = dbo.teacher.id_teacher) AND ") + condition,
        QStringLiteral("UNION ALL"));
}

}  // namespace

QStringList receiptsByNameStatement(const OrderSearch& search, int uid, SortState sort) {
    // The columns of both parts, with the student's name the rows are sorted by.
    QStringList columns = unionColumns();
    columns.last() += QStringLiteral(", dbo.s_fio.s_fio AS s_fio");
    const bool byName = search.criterion == Criterion::Name;
    const QStringList joins = parts::receiptJoins(byName) + parts::receiptNamedJoins();
    const QString userCondition = parts::receiptsUserCondition(uid);
    const QString common = parts::receiptsCondition(search) + userCondition;
    // The receipts of no student: their name is empty, they come first (last when sorted down).
    const QString noStudent = QStringLiteral(
        "(dbo.payment.id_abiturient IS NULL) AND (dbo.payment.id_student IS NULL) AND ");
    // By name, only a staff member's name can match a receipt of no student.
    const QStringList others =
        byName ? staffReceipts(columns, noStudent + u'(' + parts::staffNameCondition(search.names) +
                                            u')' + userCondition)
               : parts::assembled(columns, joins, QStringLiteral("WHERE ") + noStudent + common,
                                  QStringLiteral("UNION ALL"));
    // The students' receipts, the student first: the names' index gives them in the shown order,
    // and each student's receipts are found by key.
    QString studentCondition = QStringLiteral(
        "WHERE (dbo.payment.id_student = dbo.s_fio.id_student) AND (dbo.payment.id_abiturient "
        "IS NULL) AND ");
    if (byName) {
        // The name shown begins with the surname: the names are read from there on.
        studentCondition += QStringLiteral("(dbo.s_fio.s_fio LIKE ") +
                            db::sqlString(*search.names.surname + u'%') + QStringLiteral(") AND ");
    }
    QString sortBy = sortLine(receipt_sort_keys, sort.key, sort.direction);
    sortBy.replace(QStringLiteral("s_fio.s_fio"), QStringLiteral("s_fio"));
    return others + parts::assembled(columns, ledByTable(joins, QStringLiteral("s_fio")),
                                     studentCondition + common, sortBy);
}

namespace {

// The applicants' receipts of a search by name sorted by the year, led by the years: the
// receipts without a year first, then the years in the order of their names, each year's
// receipts found by key.
QStringList applicantReceiptsByYear(const ApplicantSearch& search, int uid, SortState sort) {
    const QStringList lines = parts::applicantReceipts();
    const QString condition = parts::applicantNameCondition(search, uid);
    return lines +
           QStringList{condition + QStringLiteral(" AND (dbo.payment.id_a_year IS NULL)"),
                       QStringLiteral("UNION ALL")} +
           ledByTable(lines, QStringLiteral("a_year")) +
           QStringList{
               condition + QStringLiteral(" AND (dbo.payment.id_a_year = dbo.a_year.id_a_year)"),
               sortLine(applicant_sort_keys, sort.key, sort.direction)};
}

}  // namespace

QStringList applicantReceiptsStatementFor(const ApplicantSearch& search, int uid, SortState sort) {
    if (search.byName && sort.key == kYearSortKey) {
        return applicantReceiptsByYear(search, uid, sort);
    }
    return applicantReceiptsStatement(search, uid, sort);
}

}  // namespace zur::search
