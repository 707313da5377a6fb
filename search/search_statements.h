#pragma once
// The statements of the order search: the receipts and expenses statements of each criterion on
// the tab "Остальные", of the applicant search and of the listener search, with their sort
// lines. Every text the cashier typed is put in as an SQL literal (quotes doubled); dates go in
// as day-month-year, the order the connection reads them in, whatever the workstation's locale.
// A statement of "Остальные" gives each record once without grouping its columns.

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace zur::search {

// The sort keys of the titles, by index 0-9.
extern const char* const receipt_sort_keys[10];
extern const char* const expense_sort_keys[10];
extern const char* const applicant_sort_keys[10];
// The speciality's, the date's and the year's keys among them.
inline constexpr int kSpecialitySortKey = 2;
inline constexpr int kDateSortKey = 6;
inline constexpr int kYearSortKey = 7;
// By the title's sort marker: none, down, up.
extern const char* const order_by_formats[3];

// "ORDER BY <key>" in the direction's format.
QString sortLine(const char* const keys[10], int key, int direction);

// The name parts of the enabled name edits; a part left out is not compared.
struct NameParts {
    std::optional<QString> surname, firstName, patronymic;
    bool isEmpty() const { return !surname && !firstName && !patronymic; }
};

// One search of the tab "Остальные".
struct OrderSearch {
    enum class Criterion { OrderNumber, Name, Speciality, Purpose, Date };
    Criterion criterion = Criterion::OrderNumber;
    QString orderNumber;
    NameParts names;
    QVariant key;  // speciality or purpose
    QDate date;
};

struct SortState {
    int key = 0;
    int direction = 0;
};

// The date as the statements write it.
QString dateText(const QDate& date);

// The two statements of a search on "Остальные" (`uid` is the user's id). A name search with no
// name part enabled has no statement: both are empty.
QStringList receiptsStatement(const OrderSearch& search, int uid, SortState sort);
QStringList expensesStatement(const OrderSearch& search, int uid, SortState sort);

// A search by speciality or purpose may find most receipts of the year. Sorted by the payer's
// name, the kind of payment or the year, the sample counts the students' receipts it finds, up
// to kManyStudentReceipts (countsStudentReceipts tells when).
inline constexpr int kManyStudentReceipts = 1000;
bool countsStudentReceipts(const OrderSearch& search, SortState sort);
QString studentReceiptsSample(const OrderSearch& search);
// The receipts statement of a search by the sample's count. With many students' receipts: sorted
// by name, one led by the students' names (receiptsByNameStatement); by the kind or the year,
// one led by those tables. Sorted by name with no student's receipt: one in date order, the order
// the empty names leave. A search by surname sorted by name: the one led by the names. A search
// by speciality sorted by the speciality: the date's order. Else the usual one. Each gives the
// usual statement's rows in its order, the first screen sooner. (The statements led by a table
// find a receipt through the row its key names: the program deletes no student, kind, year or
// speciality a receipt may name.)
QStringList receiptsStatementFor(const OrderSearch& search, int uid, SortState sort,
                                 int studentReceipts);
// The receipts of no student first (their name is empty), then each student's found by the
// student's key in the order of the names, so that the first screen does not wait for all of
// them to be sorted.
QStringList receiptsByNameStatement(const OrderSearch& search, int uid, SortState sort);

// The applicant search: by the name typed (found anywhere in the name), or by the date.
struct ApplicantSearch {
    bool byName = true;
    QString name;
    QDate date;
};
QStringList applicantReceiptsStatement(const ApplicantSearch& search, int uid, SortState sort);
// The same rows in the same order, sooner: sorted by the year, a search by name is led by the
// years (the applicants' receipts of each year found by key).
QStringList applicantReceiptsStatementFor(const ApplicantSearch& search, int uid, SortState sort);
QStringList applicantExpensesStatement(const ApplicantSearch& search, int uid);

// The listener search: no restriction to desk, faculty or user, no sort line.
QString listenerReceiptsStatement(const ApplicantSearch& search);
QString listenerExpensesStatement(const ApplicantSearch& search);

}  // namespace zur::search
