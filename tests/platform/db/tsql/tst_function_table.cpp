// The table of T-SQL functions (functions.md beside the corpus): each expression gives on the
// embedded database the answer the table writes, and that answer is SQL Server's documented one
// or a refusal. The expressions of the table that read the clock are checked against it here.

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include "platform/db/tsql/sql_value.h"
#include "platform/db/tsql/translator.h"
#include "tests/platform/db/tsql/memory_database.h"

using namespace zur::tsql;

namespace {

struct Row {
    QString expression;
    QString embedded;
    QString sqlServer;
    int line = 0;
};

QString tablePath() {
    return qEnvironmentVariable("ZUR_SOURCE_DIR") + "/tests/platform/db/tsql/functions.md";
}

// The cells of a table line "| a | b \| c |": a backslash keeps a bar inside a cell.
QStringList cellsOf(const QString& line) {
    QStringList cells;
    QString cell;
    for (qsizetype i = 1; i < line.size(); ++i) {
        if (line[i] == u'\\' && i + 1 < line.size() && line[i + 1] == u'|') {
            cell += u'|';
            ++i;
        } else if (line[i] == u'|') {
            cells.append(cell.trimmed());
            cell.clear();
        } else {
            cell += line[i];
        }
    }
    return cells;
}

QVector<Row> readTable() {
    QFile file(tablePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QVector<Row> rows;
    int lineNo = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        ++lineNo;
        if (!line.startsWith(QLatin1String("| `")))
            continue;
        const QStringList cells = cellsOf(line);
        if (cells.size() >= 3)
            rows.append({cells[0].mid(1, cells[0].size() - 2), cells[1], cells[2], lineNo});
    }
    return rows;
}

// What the embedded database answers to the expression (or statement) of a row.
QString embeddedAnswer(const QString& expression) {
    static const QRegularExpression refusal(refusalMessage(QStringLiteral("(.*)")));
    const QString statement = expression.startsWith(QLatin1String("SELECT "))
                                  ? expression
                                  : "SELECT " + expression + " AS v";
    QString answer;
    try {
        answer = test::MemoryDatabase().answer(translate(statement).sql);
    } catch (const TranslateError& e) {
        answer = "error: " + e.message();
    }
    const QRegularExpressionMatch m = refusal.match(answer.mid(7));
    return answer.startsWith(QLatin1String("error: ")) && m.hasMatch()
               ? QStringLiteral("refused: «%1»").arg(m.captured(1))
               : answer;
}

bool isNumber(const QString& cell, double* value) {
    bool ok = false;
    *value = cell.toDouble(&ok);
    return ok;
}

// The embedded answer says the same as SQL Server's: a refusal, an error for an error, the same
// number, or the same text (a datetime's ".000" aside).
bool agrees(const QString& embedded, const QString& sqlServer) {
    if (embedded.startsWith(QLatin1String("refused: ")))
        return true;
    if (embedded.startsWith(QLatin1String("error")) || sqlServer.startsWith(QLatin1String("error")))
        return embedded.startsWith(QLatin1String("error")) &&
               sqlServer.startsWith(QLatin1String("error"));
    double a = 0, b = 0;
    if (isNumber(embedded, &a) && isNumber(sqlServer, &b))
        return qAbs(a - b) <= 1e-9 * qMax(1.0, qAbs(b));
    if (embedded == sqlServer)
        return true;
    QString withoutMilliseconds = sqlServer;
    return withoutMilliseconds.replace(QRegularExpression(QStringLiteral(R"(\.000'$)")),
                                       QStringLiteral("'")) == embedded;
}

}  // namespace

class TstFunctionTable : public QObject {
    Q_OBJECT

  private slots:
    void table_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("embedded");
        QTest::addColumn<QString>("sqlServer");
        const QVector<Row> rows = readTable();
        QVERIFY2(rows.size() > 100, qPrintable("no table in " + tablePath()));
        for (const Row& r : rows) {
            QTest::addRow("line %d %s", r.line, qPrintable(r.expression.left(60)))
                << r.expression << r.embedded << r.sqlServer;
        }
    }
    void table() {
        QFETCH(QString, expression);
        QFETCH(QString, embedded);
        QFETCH(QString, sqlServer);
        QCOMPARE(embeddedAnswer(expression), embedded);
        QVERIFY2(agrees(embedded, sqlServer),
                 qPrintable(embedded + " is not SQL Server's " + sqlServer));
    }

    // The expressions of the table that read the clock, as an administrator types them.
    void clock_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("answer");  // a pattern
        const QDate today = QDate::currentDate();
        QTest::newRow("FORMAT of today") << "FORMAT(GETDATE(), 'dd.MM.yyyy')"
                                         << "'" + today.toString("dd.MM.yyyy") + "'";
        QTest::newRow("tomorrow") << "DATEADD(day, 1, GETDATE())"
                                  << "'" + today.addDays(1).toString(Qt::ISODate) +
                                         R"( \d\d:\d\d:\d\d')";
        QTest::newRow("days since 1 January 2026")
            << "DATEDIFF(day, '2026-01-01', GETDATE())"
            << QString::number(QDate(2026, 1, 1).daysTo(today));
        QTest::newRow("time of day") << "CONVERT(VARCHAR(8), GETDATE(), 108)"
                                     << R"('\d\d:\d\d:\d\d')";
        QTest::newRow("end of this month")
            << "EOMONTH(GETDATE())"
            << "'" + QDate(today.year(), today.month(), today.daysInMonth()).toString(Qt::ISODate) +
                   "'";
        QTest::newRow("seven digits of a second")
            << "SYSDATETIME()"
            << "'" + today.toString(Qt::ISODate) + R"( \d\d:\d\d:\d\d\.\d{7}')";
        QTest::newRow("CURRENT_TIMESTAMP is local time")
            << "CURRENT_TIMESTAMP"
            << "'" + today.toString(Qt::ISODate) + R"( \d\d:\d\d:\d\d')";
        QTest::newRow("a new identifier")
            << "NEWID()"
            << R"('[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}')";
    }
    void clock() {
        QFETCH(QString, expression);
        QFETCH(QString, answer);
        const QString got = embeddedAnswer(expression);
        QVERIFY2(
            QRegularExpression(QRegularExpression::anchoredPattern(answer)).match(got).hasMatch(),
            qPrintable(got));
    }
};

QTEST_GUILESS_MAIN(TstFunctionTable)
#include "tst_function_table.moc"
