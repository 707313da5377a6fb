// The receipts statements of a search by speciality or purpose sorted by the payer's name, the
// kind of payment or the year find the same rows as the usual one, in the same order: the one led
// by the students' names (many students' receipts, or a search by surname), the ones led by the
// kinds and the years, the one in date order (no student's receipt). On the
// demo database, where a purpose searched for has receipts of staff and others as well as of
// students, for both users of a second desk, each way of sorting by the payer's name and each
// direction.

#include "platform/db/connection.h"
#include "search/search_statements.h"
#include "tests/search/two_desk_demo.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace zur;
using search::OrderSearch;

namespace {

struct Found {
    QStringList rows;   // every row as one text, column by column, sorted
    QStringList order;  // the sort key of each row in the order given
};

// The text a row sorts by under `sortKey`: the payer's name as shown (from `names`), then the
// date; or the kind of payment; or the year. Empty names and texts read "-".
QString sortText(const db::ResultSet& result, const QVector<QVariant>& row,
                 const QHash<qint64, QString>& names, int sortKey) {
    const auto text = [&](const char* column) {
        const QVariant value = row[result.columnIndex(QString::fromLatin1(column))];
        return value.isNull() ? QStringLiteral("-") : value.toString().trimmed().toCaseFolded();
    };
    if (sortKey == 4) {
        return text("v_opl");
    }
    if (sortKey == 7) {
        return text("Year");
    }
    if (sortKey == 2) {
        return text("Speciality");
    }
    const QVariant id = row[result.columnIndex(QStringLiteral("id_student"))];
    const QString name =
        id.isNull() ? QStringLiteral("-") : names.value(id.toLongLong()).toCaseFolded();
    return sortKey == 0 ? name + u'|' + text("p103") : name;
}

// The rows of a receipts statement and the text each sorts by in the order given.
Found found(db::Connection& connection, const QStringList& statement, int columns,
            const QHash<qint64, QString>& names, int sortKey) {
    const db::ResultSet result = connection.query(statement.join(u'\n'));
    Found out;
    for (const QVector<QVariant>& row : result.rows) {
        QStringList cells;
        for (int column = 0; column < columns; ++column) {
            const QVariant& value = row[column];
            cells.append(value.isNull() ? QStringLiteral("NULL") : value.toString());
        }
        out.rows.append(cells.join(u'|'));
        out.order.append(sortText(result, row, names, sortKey));
    }
    std::sort(out.rows.begin(), out.rows.end());
    return out;
}

}  // namespace

class TestReceiptsByName : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    db::Connection connection_;
    QHash<qint64, QString> names_;

  private slots:
    void initTestCase() {
        search::test::openTwoDeskDemo(dir_, connection_);
        // Some of the others' receipts under the tuition purpose as well; a staff member
        // (Абдыкадыров) paid some of them.
        connection_.execute(QStringLiteral(
            "UPDATE Payment SET id_uslug = 1 WHERE id_uslug = 5 AND id_payment % 2 = 0"));
        connection_.execute(QStringLiteral(
            "UPDATE Payment SET dopol = NULL, id_teacher = (SELECT id_teacher FROM teacher WHERE "
            "p26 = 'Абдыкадыров') WHERE id_uslug IN (1, 5) AND id_student IS NULL AND "
            "id_abiturient IS NULL AND id_payment % 3 = 0"));
        for (const QVector<QVariant>& row :
             connection_.query(QStringLiteral("SELECT id_student, s_fio FROM s_fio")).rows) {
            names_.insert(row[0].toLongLong(), row[1].toString());
        }
    }

    void sameRowsInTheSameOrder_data() {
        QTest::addColumn<int>("criterion");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("studentReceipts");
        QTest::addColumn<int>("sortKey");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<bool>("others");
        struct Case {
            const char* name;
            OrderSearch::Criterion criterion;
            int key;
            int studentReceipts;
            bool others;            // receipts of no student among those found
            bool byTables = false;  // also sorted by the speciality, the kind and the year
            const char* surname = nullptr;
            const char* firstName = nullptr;
        };
        const Case cases[] = {
            {"purpose, many", OrderSearch::Criterion::Purpose, 1, search::kManyStudentReceipts,
             true, true},
            {"speciality, many", OrderSearch::Criterion::Speciality, 1,
             search::kManyStudentReceipts, false, true},
            {"purpose of no student, by date", OrderSearch::Criterion::Purpose, 5, 0, true},
            // Students' and the staff member's surnames begin so.
            {"surname", OrderSearch::Criterion::Name, 0, 0, true, false, "абд"},
            {"surname and first name", OrderSearch::Criterion::Name, 0, 0, false, false, "Т", "а"},
            {"empty surname", OrderSearch::Criterion::Name, 0, 0, true, false, ""},
        };
        const char* const sortNames[] = {"name and date", "name", "speciality", "",
                                         "kind",          "",     "",           "year"};
        for (const Case& c : cases) {
            for (int direction : {0, 1, 2}) {
                for (int sortKey : {0, 1, 2, 4, 7}) {
                    // By one speciality, its own order is the date's (oneSpecialityInDateOrder).
                    const bool ownSpeciality =
                        sortKey == 2 && c.criterion == OrderSearch::Criterion::Speciality;
                    if (sortKey > 1 && (!c.byTables || ownSpeciality)) {
                        continue;
                    }
                    QTest::addRow("%s, %s, direction %d", c.name, sortNames[sortKey], direction)
                        << int(c.criterion) << c.key << c.studentReceipts << sortKey << direction
                        << QString::fromUtf8(c.surname) << QString::fromUtf8(c.firstName)
                        << c.others;
                }
            }
        }
    }

    void sameRowsInTheSameOrder() {
        QFETCH(int, criterion);
        QFETCH(int, key);
        QFETCH(int, studentReceipts);
        QFETCH(int, sortKey);
        QFETCH(int, direction);
        QFETCH(QString, surname);
        QFETCH(QString, firstName);
        QFETCH(bool, others);
        OrderSearch search;
        search.criterion = OrderSearch::Criterion(criterion);
        search.key = key;
        if (search.criterion == OrderSearch::Criterion::Name) {
            search.names.surname = surname;
            if (!firstName.isNull()) {
                search.names.firstName = firstName;
            }
        }
        const search::SortState sort{sortKey, direction};
        for (int user : {1, 3}) {
            const QStringList usual = search::receiptsStatement(search, user, sort);
            const QStringList chosen =
                search::receiptsStatementFor(search, user, sort, studentReceipts);
            QVERIFY(chosen != usual);
            const int columns = connection_.query(usual.join(u'\n')).columns.size();
            const Found expected = found(connection_, usual, columns, names_, sortKey);
            const Found given = found(connection_, chosen, columns, names_, sortKey);
            if (user == 1 && sortKey <= 1) {
                QVERIFY(expected.rows.size() > 3);
                QCOMPARE(std::any_of(expected.order.cbegin(), expected.order.cend(),
                                     [](const QString& key) { return key.startsWith(u'-'); }),
                         others);
            }
            QCOMPARE(given.rows, expected.rows);
            QCOMPARE(given.order, expected.order);
        }
    }

    // Sorted by the year, the applicants' search by name led by the years.
    void applicantsByYear() {
        const search::ApplicantSearch search{true, QStringLiteral("ова"), {}};
        for (int direction : {0, 1, 2}) {
            const search::SortState sort{search::kYearSortKey, direction};
            const QStringList usual = search::applicantReceiptsStatement(search, 1, sort);
            const QStringList chosen = search::applicantReceiptsStatementFor(search, 1, sort);
            QVERIFY(chosen != usual);
            const int columns = connection_.query(usual.join(u'\n')).columns.size();
            const Found expected = found(connection_, usual, columns, names_, sort.key);
            const Found given = found(connection_, chosen, columns, names_, sort.key);
            QVERIFY(expected.rows.size() > 3);
            QCOMPARE(given.rows, expected.rows);
            QCOMPARE(given.order, expected.order);
        }
    }

    // Sorted by the speciality, a search by one speciality gives its rows in date order.
    void oneSpecialityInDateOrder() {
        OrderSearch search;
        search.criterion = OrderSearch::Criterion::Speciality;
        search.key = 1;
        for (int direction : {0, 1}) {
            const search::SortState sort{search::kSpecialitySortKey, direction};
            const QStringList usual = search::receiptsStatement(search, 1, sort);
            const QStringList chosen = search::receiptsStatementFor(search, 1, sort, 1);
            QVERIFY(chosen != usual);
            const int columns = connection_.query(usual.join(u'\n')).columns.size();
            const Found expected = found(connection_, usual, columns, names_, 0);
            QCOMPARE(found(connection_, chosen, columns, names_, 0).rows, expected.rows);
            const db::ResultSet rows = connection_.query(chosen.join(u'\n'));
            const int date = rows.columnIndex(QStringLiteral("p103"));
            for (qsizetype i = 1; i < rows.rows.size(); ++i) {
                const QDateTime before = rows.rows[i - 1][date].toDateTime();
                const QDateTime after = rows.rows[i][date].toDateTime();
                QVERIFY(direction == 0 ? before <= after : before >= after);
            }
        }
    }

    // The usual statement wherever no other is sooner: a few students' receipts, another sort,
    // another criterion.
    void usualStatementOtherwise() {
        OrderSearch search;
        search.criterion = OrderSearch::Criterion::Purpose;
        search.key = 1;
        const auto usual = [&](search::SortState sort, int students) {
            return search::receiptsStatementFor(search, 1, sort, students) ==
                   search::receiptsStatement(search, 1, sort);
        };
        QVERIFY(usual({0, 0}, search::kManyStudentReceipts - 1));
        QVERIFY(usual({0, 0}, 1));
        QVERIFY(!usual({0, 0}, 0));
        QVERIFY(!usual({1, 1}, search::kManyStudentReceipts));
        QVERIFY(usual({5, 0}, search::kManyStudentReceipts));
        QVERIFY(usual({5, 0}, 0));
        search.criterion = OrderSearch::Criterion::Date;
        QVERIFY(usual({0, 0}, search::kManyStudentReceipts));
        QVERIFY(usual({0, 0}, 0));
        // A name search without the surname has no place to begin in the names.
        search.criterion = OrderSearch::Criterion::Name;
        search.names.firstName = QStringLiteral("Азамат");
        QVERIFY(usual({0, 0}, search::kManyStudentReceipts));
        search.names.surname = QStringLiteral("Абд");
        QVERIFY(!usual({0, 0}, 0));
        QVERIFY(!search::countsStudentReceipts(search, {0, 0}));
    }

    // The sample counts the students' receipts of the search, up to the many that make the names
    // lead.
    void sampleCountsStudentsReceipts() {
        OrderSearch search;
        search.criterion = OrderSearch::Criterion::Purpose;
        search.key = 1;
        const qint64 students =
            connection_
                .queryNative(QStringLiteral("SELECT count(*) FROM Payment WHERE id_uslug = 1 AND "
                                            "id_student IS NOT NULL AND id_abiturient IS NULL"))
                .rows[0][0]
                .toLongLong();
        QVERIFY(students > 0 && students < search::kManyStudentReceipts);
        QCOMPARE(connection_.firstValue(search::studentReceiptsSample(search)).toLongLong(),
                 students);
    }
};

QTEST_GUILESS_MAIN(TestReceiptsByName)
#include "tst_receipts_by_name.moc"
