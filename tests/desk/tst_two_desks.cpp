// Two desks of one cash desk on one embedded database, each a process of its own registering at
// the same time: every stored order number is distinct and every printed number is the stored
// one; a desk killed as it commits leaves no record behind and the database goes on.

#include "tests/desk/desk_fixture.h"

#include <QDate>
#include <QProcess>
#include <QTest>

using namespace zur;

namespace {

struct DeskRun {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QStringList printed;
    QString messages;
};

QProcess* startDesk(const QString& login, const QString& password, int count,
                    const QStringList& extra = {}) {
    auto* process = new QProcess;
    process->start(QStringLiteral(DESK_DRIVER),
                   QStringList{login, password, QString::number(count)} + extra);
    return process;
}

DeskRun finish(QProcess* process) {
    process->waitForFinished(240000);
    DeskRun run{process->exitCode(),
                process->exitStatus(),
                {},
                QString::fromUtf8(process->readAllStandardError())};
    for (const QString& line :
         QString::fromUtf8(process->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("printed "))) {
            run.printed.append(line.mid(8).trimmed());
        }
    }
    delete process;
    return run;
}

}  // namespace

class TestTwoDesks : public QObject {
    Q_OBJECT

    std::unique_ptr<test::DeskFixture> fixture_;

    // The order numbers of the incomes `login` registered after the payment `after`, in order.
    QStringList stored(const QString& login, int after) {
        QStringList numbers;
        for (const QVector<QVariant>& row :
             fixture_
                 ->query(QStringLiteral("SELECT p104 FROM Payment WHERE ZUR_USER = '%1' AND "
                                        "id_payment > %2 ORDER BY id_payment")
                             .arg(login)
                             .arg(after))
                 .rows) {
            numbers.append(row[0].toString());
        }
        return numbers;
    }

    int payments() {
        return fixture_->scalar(QStringLiteral("SELECT COUNT(*) FROM Payment")).toInt();
    }

  private Q_SLOTS:
    void initTestCase() {
        fixture_ = std::make_unique<test::DeskFixture>(QStringLiteral("two_desks.db"));
    }

    void registeringAtOnceGivesDistinctNumbersAsPrinted() {
        const int count = 40;
        const int after =
            fixture_->scalar(QStringLiteral("SELECT max(id_payment) FROM Payment")).toInt();
        QProcess* first = startDesk(QStringLiteral("kassir"), QStringLiteral("kassir1"), count);
        QProcess* second =
            startDesk(QStringLiteral("starshiy"), QStringLiteral("starshiy1"), count);
        const DeskRun one = finish(first);
        const DeskRun two = finish(second);
        QCOMPARE(one.status, QProcess::NormalExit);
        QCOMPARE(one.exitCode, 0);
        QCOMPARE(two.exitCode, 0);
        QCOMPARE(one.printed.size(), count);
        QCOMPARE(two.printed.size(), count);
        QCOMPARE(one.printed, stored(QStringLiteral("kassir"), after));
        QCOMPARE(two.printed, stored(QStringLiteral("starshiy"), after));
        const db::ResultSet series = fixture_->query(
            QStringLiteral("SELECT COUNT(p104), COUNT(DISTINCT p104) FROM Payment WHERE id_kassa "
                           "= 1 AND YEAR(p103) = %1")
                .arg(QDate::currentDate().year()));
        QCOMPARE(series.rows[0][1], series.rows[0][0]);
        // Numbers drawn again are announced; nothing else is said.
        int redrawn = 0;
        for (const QString& messages : {one.messages, two.messages}) {
            for (const QString& line : messages.split(u'\n', Qt::SkipEmptyParts)) {
                if (line.startsWith(QStringLiteral("message "))) {
                    QVERIFY2(line.contains(QStringLiteral("тем временем получила другая запись")),
                             qPrintable(line));
                    ++redrawn;
                }
            }
        }
        qInfo("numbers drawn again: %d", redrawn);
    }

    void aDeskKilledAsItCommitsLeavesNothing() {
        const int before = payments();
        const DeskRun killed = finish(startDesk(QStringLiteral("kassir"), QStringLiteral("kassir1"),
                                                1, {QStringLiteral("--abort-at-commit")}));
        QCOMPARE(killed.exitCode, 70);
        QVERIFY(killed.printed.isEmpty());
        QCOMPARE(payments(), before);
        // The next desk finds the database sound and registers.
        const DeskRun next =
            finish(startDesk(QStringLiteral("kassir"), QStringLiteral("kassir1"), 1));
        QCOMPARE(next.exitCode, 0);
        QCOMPARE(next.printed.size(), 1);
        QCOMPARE(payments(), before + 1);
        QCOMPARE(fixture_
                     ->scalar(QStringLiteral("SELECT COUNT(*) FROM Payment WHERE p104 = %1 "
                                             "AND ZUR_USER = 'kassir' AND id_kassa = 1")
                                  .arg(next.printed[0]))
                     .toInt(),
                 1);
    }
};

QTEST_MAIN(TestTwoDesks)

#include "tst_two_desks.moc"
