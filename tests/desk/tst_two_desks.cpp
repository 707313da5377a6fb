// Two desks of one cash desk on one embedded database, each a process of its own registering at
// the same time: every stored order number is distinct and every printed number is the stored
// one; a desk killed as it commits leaves no record behind and the database goes on. Two desks
// taking money out of one payment at once (refunds, transfers, a correction of its amount) never
// take out more than it holds.

#include "tests/desk/desk_fixture.h"

#include <QDate>
#include <QProcess>
#include <QTest>
#include <algorithm>

using namespace zur;

namespace {

struct DeskRun {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QStringList printed;
    QString messages;
    int done = 0;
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
        } else if (line == u"done") {
            ++run.done;  // the road stored what it adds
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

    // What has left `payment`: its refunds not annulled and its real and virtual transfers.
    double takenOut(qint64 payment) {
        double out = 0;
        for (const char* sum :
             {"SELECT SUM(p102) FROM Expense WHERE id_payment = %1 AND ISNULL(Onul, 0) = 0",
              "SELECT SUM(p102NewSpec) FROM PaymentTransfer WHERE id_payment = %1",
              "SELECT SUM(p102NewSpec) FROM PaymentTransfer_Virtual WHERE id_payment = %1"}) {
            out += fixture_->scalar(QString::fromLatin1(sum).arg(payment)).toDouble();
        }
        return out;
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

    // Each pair of roads on one payment of 15000 with 2000 already carried to another year, each
    // desk taking its road six times at once with the other: a refund or a transfer of 2000 each
    // time passes exactly as often as what is left holds (six of twelve), and a correction that
    // lowers the payment while the other desk refunds never leaves it below what went out.
    void twoDesksNeverTakeMorethanAPaymentHolds_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("firstAmount");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("secondAmount");
        QTest::addColumn<int>("passing");  // -1: as the race falls, within the payment
        QTest::newRow("return and return") << "return"
                                           << "2000"
                                           << "return"
                                           << "2000" << 6;
        QTest::newRow("return and transfer") << "return"
                                             << "2000"
                                             << "transfer"
                                             << "2000" << 6;
        QTest::newRow("transfer and transfer") << "transfer"
                                               << "2000"
                                               << "transfer"
                                               << "2000" << 6;
        QTest::newRow("correction and return") << "lower"
                                               << "2000"
                                               << "return"
                                               << "2000" << -1;
    }
    void twoDesksNeverTakeMorethanAPaymentHolds() {
        QFETCH(QString, first);
        QFETCH(QString, firstAmount);
        QFETCH(QString, second);
        QFETCH(QString, secondAmount);
        QFETCH(int, passing);
        const int count = 6;
        const qint64 payment =
            fixture_
                ->scalar(QStringLiteral("SELECT MIN(id_payment) FROM Payment WHERE id_student IS "
                                        "NOT NULL AND id_group IS NOT NULL AND id_rate IS NOT NULL "
                                        "AND id_speciality IS NOT NULL AND id_a_year IS NOT NULL "
                                        "AND id_v_opl = 1"))
                .toLongLong();
        QVERIFY(payment > 0);
        for (const char* statement :
             {"UPDATE Payment SET p102 = 15000 WHERE id_payment = %1",
              "DELETE FROM Expense WHERE id_payment = %1",
              "DELETE FROM PaymentTransfer_Virtual WHERE id_payment = %1",
              "DELETE FROM PaymentTransfer WHERE id_payment = %1",
              "INSERT INTO PaymentTransfer (id_payment, p102NewSpec, id_newSpecP102, id_newYear, "
              "id_newRate, id_newGroup) SELECT id_payment, 2000, id_speciality, id_a_year, "
              "id_rate, id_group FROM Payment WHERE id_payment = %1"}) {
            fixture_->execute(QString::fromLatin1(statement).arg(payment));
        }
        const auto road = [&](const QString& name, const QString& amount) {
            return QStringList{QStringLiteral("--road"),    name,
                               QStringLiteral("--payment"), QString::number(payment),
                               QStringLiteral("--amount"),  amount};
        };
        QProcess* one = startDesk(QStringLiteral("kassir"), QStringLiteral("kassir1"), count,
                                  road(first, firstAmount));
        QProcess* two = startDesk(QStringLiteral("starshiy"), QStringLiteral("starshiy1"), count,
                                  road(second, secondAmount));
        const DeskRun a = finish(one);
        const DeskRun b = finish(two);
        QCOMPARE(a.exitCode, 0);
        QCOMPARE(b.exitCode, 0);
        const double amount =
            fixture_
                ->scalar(
                    QStringLiteral("SELECT p102 FROM Payment WHERE id_payment = %1").arg(payment))
                .toDouble();
        const double out = takenOut(payment);
        QVERIFY2(out <= amount + 0.001, qPrintable(QStringLiteral("%1 out of %2; %3 %4")
                                                       .arg(out)
                                                       .arg(amount)
                                                       .arg(a.messages, b.messages)));
        if (passing >= 0) {
            QCOMPARE(a.done + b.done, passing);
            QCOMPARE(out, 2000.0 + 2000.0 * passing);
        } else {
            QVERIFY(a.done + b.done > 0);
        }
        // What the desks are told: the payment's limit, a number drawn again, and the search
        // window's own question and answer around a correction.
        const QStringList told{QStringLiteral("вернуть"),
                               QStringLiteral("превышает"),
                               QStringLiteral("не может быть меньше"),
                               QStringLiteral("тем временем получила"),
                               QStringLiteral("Были сделаны изменения"),
                               QStringLiteral("Сохранено")};
        for (const QString& messages : {a.messages, b.messages}) {
            for (const QString& line : messages.split(u'\n', Qt::SkipEmptyParts)) {
                if (line.startsWith(QStringLiteral("message "))) {
                    QVERIFY2(
                        std::any_of(told.begin(), told.end(),
                                    [&](const QString& words) { return line.contains(words); }),
                        qPrintable(line));
                }
            }
        }
    }
};

QTEST_MAIN(TestTwoDesks)

#include "tst_two_desks.moc"
