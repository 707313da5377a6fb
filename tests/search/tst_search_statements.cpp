// The statements of the order search against their expected text in
// tests/search/search_statements.txt: a change of any line of any statement (a join, the place
// of the condition, a grouping column, the sort line) fails here with the statement and the line
// named. Where a statement is meant to change, its expected text changes with it.

#include "search/search_statements.h"

#include <QFile>
#include <QMap>
#include <QTest>

using namespace zur::search;

namespace {

using Statements = QMap<QString, QStringList>;

// One fixed user id for every statement, so the expected text does not change from run to run.
constexpr int kUser = 7;

// Every statement of the window, by a name of its own.
Statements built() {
    // Only the order number is set; the criterion is left at its default.
    OrderSearch number;
    number.orderNumber = QStringLiteral("12/1");
    OrderSearch wholeName;
    wholeName.criterion = OrderSearch::Criterion::Name;
    // One name part holds an apostrophe, so the expected text also fixes how a quote inside a name
    // is written into the statement.
    wholeName.names = {QStringLiteral("Ив"), QStringLiteral("Пётр"), QStringLiteral("О'Н")};
    OrderSearch firstName;
    firstName.criterion = OrderSearch::Criterion::Name;
    firstName.names.firstName = QStringLiteral("Ай");
    OrderSearch speciality;
    speciality.criterion = OrderSearch::Criterion::Speciality;
    speciality.key = 4;
    OrderSearch purpose;
    purpose.criterion = OrderSearch::Criterion::Purpose;
    purpose.key = 6;
    OrderSearch date;
    date.criterion = OrderSearch::Criterion::Date;
    date.date = QDate(2016, 3, 5);
    // byName carries a text and no date with the flag true; byDay carries a date and no text with
    // the flag false.
    const ApplicantSearch byName{true, QStringLiteral("ова"), {}};
    const ApplicantSearch byDay{false, {}, QDate(2016, 3, 5)};

    Statements statements;
    // Adds the receipts and the expenses statement for one search under the same suffix;
    // QMap::insert would overwrite an entry whose name was reused.
    const auto both = [&](const QString& name, const OrderSearch& search, SortState sort) {
        statements.insert(QStringLiteral("receipts ") + name,
                          receiptsStatement(search, kUser, sort));
        statements.insert(QStringLiteral("expenses ") + name,
                          expensesStatement(search, kUser, sort));
    };
    both(QStringLiteral("by order number"), number, {});
    // The row name records the SortState passed; states left as {} are compared in their default
    // form.
    both(QStringLiteral("by whole name, by amount descending"), wholeName, {5, 1});
    both(QStringLiteral("by first name"), firstName, {});
    both(QStringLiteral("by speciality, by speciality ascending"), speciality, {2, 2});
    both(QStringLiteral("by purpose"), purpose, {});
    both(QStringLiteral("by date"), date, {});
    statements.insert(QStringLiteral("applicant receipts by name, by number descending"),
                      applicantReceiptsStatement(byName, kUser, {3, 1}));
    statements.insert(QStringLiteral("applicant expenses by name"),
                      applicantExpensesStatement(byName, kUser));
    statements.insert(QStringLiteral("applicant receipts by date"),
                      applicantReceiptsStatement(byDay, kUser, {}));
    statements.insert(QStringLiteral("applicant expenses by date"),
                      applicantExpensesStatement(byDay, kUser));
    // The listener builders return a single string, wrapped here in a one-element list, so the
    // whole statement is compared as one line.
    statements.insert(QStringLiteral("listener receipts by name"),
                      {listenerReceiptsStatement(byName)});
    statements.insert(QStringLiteral("listener expenses by name"),
                      {listenerExpensesStatement(byName)});
    statements.insert(QStringLiteral("listener receipts by date"),
                      {listenerReceiptsStatement(byDay)});
    statements.insert(QStringLiteral("listener expenses by date"),
                      {listenerExpensesStatement(byDay)});
    return statements;
}

// The expected statements: "== name" starts one, each of its lines ends at "|" (so that blanks
// at the end of a line show), "#" lines are comments.
Statements expected(const QString& path) {
    // A file that cannot be opened gives an empty map; the key comparison in the data function
    // then fails with every built name missing.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    Statements statements;
    QString name;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // A header starts a statement, with the name being the rest of the line after "== ". Lines
        // with no bar at the end (comments, blank lines) are skipped, and so is any line before
        // the first header.
        if (line.startsWith(QStringLiteral("== "))) {
            name = line.mid(3);
            statements.insert(name, {});
        } else if (line.endsWith(u'|') && !name.isEmpty()) {
            // chopped(1) removes only the bar: "  FROM Payment |" is kept as "  FROM Payment ",
            // trailing blank included.
            statements[name].append(line.chopped(1));
        }
    }
    return statements;
}

}  // namespace

class TestSearchStatements : public QObject {
    Q_OBJECT

  private slots:
    void statementsKeepTheirShape_data() {
        QTest::addColumn<QStringList>("statement");
        QTest::addColumn<QStringList>("expectedText");
        // The file is found through ZUR_SOURCE_DIR; with the variable unset, the path starts at
        // "/tests".
        const Statements want = expected(qEnvironmentVariable("ZUR_SOURCE_DIR") +
                                         QStringLiteral("/tests/search/search_statements.txt"));
        const Statements have = built();
        // Fails the data function when either side has a statement the other lacks, before any row
        // is added.
        QCOMPARE(want.keys(), have.keys());
        for (auto it = have.begin(); it != have.end(); ++it) {
            QTest::newRow(qPrintable(it.key())) << it.value() << want.value(it.key());
        }
    }
    void statementsKeepTheirShape() {
        QFETCH(QStringList, statement);
        QFETCH(QStringList, expectedText);
        // Lines are compared up to the shorter length first, so the first differing line is the
        // one named. For example, if 12 lines are built and 11 are expected and the first 11
        // match, the size check below then fails with 12 against 11.
        for (int line = 0; line < qMin(statement.size(), expectedText.size()); ++line) {
            // The message counts lines from one, the way the expected file is read.
            QVERIFY2(statement[line] == expectedText[line],
                     qPrintable(QStringLiteral("line %1:\n  built:    %2\n  expected: %3")
                                    .arg(line + 1)
                                    .arg(statement[line], expectedText[line])));
        }
        QCOMPARE(statement.size(), expectedText.size());
    }
};

QTEST_MAIN(TestSearchStatements)
#include "tst_search_statements.moc"
