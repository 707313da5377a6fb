// Stored date-times read into local date-times: the same moment, wall-clock time and stored text
// as Qt's own local time gives them, on ordinary days, at midnight and across the time zone's
// daylight-saving changes. ctest runs it in zones with changes at night and at midnight (TZ).

#include "platform/db/sql_values.h"

#include <QtTest>

using namespace zur::db;

namespace {

const QString kStored = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// The days of 2023-2025 whose local offset changes between their midnight and the next.
QList<QDate> changeDays() {
    QList<QDate> days;
    for (QDate day(2023, 1, 1); day.year() < 2026; day = day.addDays(1)) {
        if (QDateTime(day, QTime(0, 0)).offsetFromUtc() !=
            QDateTime(day.addDays(1), QTime(0, 0)).offsetFromUtc()) {
            days.append(day);
        }
    }
    return days;
}

}  // namespace

class TestLocalTime : public QObject {
    Q_OBJECT
  private slots:
    void sameAsSystemLocalTime_data();
    void sameAsSystemLocalTime();
    void storedShapes_data();
    void storedShapes();
};

void TestLocalTime::sameAsSystemLocalTime_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("days");
    QTest::newRow("ordinary days") << QDate(2024, 1, 30) << 3;
    QTest::newRow("new year") << QDate(2024, 12, 31) << 2;
    const QList<QDate> changes = changeDays();
    // The zones ctest gives have two changes a year.
    QVERIFY2(changes.size() >= 6, qPrintable(QStringLiteral("Зона %1 без перехода на летнее время")
                                                 .arg(QString::fromLocal8Bit(qgetenv("TZ")))));
    for (const QDate& day : changes) {
        QTest::addRow("change %s", qPrintable(day.toString(Qt::ISODate))) << day.addDays(-1) << 3;
    }
}

// Every quarter of an hour (and each minute of the hour of a change): the value read is valid
// exactly when Qt's local time is, holds the same moment and the same wall-clock time, and is
// stored as it was read where Qt's local time keeps it.
void TestLocalTime::sameAsSystemLocalTime() {
    QFETCH(QDate, from);
    QFETCH(int, days);
    for (QDateTime at(from, QTime(0, 0), Qt::UTC); at.date() < from.addDays(days);
         at = at.addSecs(60)) {
        if (at.time().minute() % 15 != 0 && at.time().hour() != 2 && at.time().hour() != 0 &&
            at.time().hour() != 23) {
            continue;
        }
        const QString text = at.toString(kStored);
        const QDateTime system = QDateTime::fromString(text, kStored);
        const QDateTime read = parseStoredDateTime(text);
        QCOMPARE(read.isValid(), system.isValid());
        if (!system.isValid()) {
            continue;
        }
        QCOMPARE(read.toMSecsSinceEpoch(), system.toMSecsSinceEpoch());
        QCOMPARE(read.toString(kStored), system.toString(kStored));
        QCOMPARE(read.toString(QStringLiteral("dd.MM.yyyy hh:mm")),
                 system.toString(QStringLiteral("dd.MM.yyyy hh:mm")));
        QCOMPARE(storedDateTimeText(read), storedDateTimeText(system));
        QCOMPARE(read.date(), system.date());
        QCOMPARE(read == system, true);
    }
}

void TestLocalTime::storedShapes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");  // empty: not a date
    QTest::newRow("date and time") << "2024-03-05 14:40:11"
                                   << "2024-03-05 14:40:11";
    QTest::newRow("midnight") << "2024-03-05 00:00:00"
                              << "2024-03-05 00:00:00";
    QTest::newRow("date alone") << "2024-03-05"
                                << "2024-03-05 00:00:00";
    QTest::newRow("no seconds") << "2024-03-05 14:40"
                                << "2024-03-05 14:40:00";
    QTest::newRow("T and fraction") << "2024-03-05T14:40:11.123"
                                    << "2024-03-05 14:40:11";
    QTest::newRow("last second") << "2024-12-31 23:59:59"
                                 << "2024-12-31 23:59:59";
    QTest::newRow("no such day") << "2024-02-30 10:00:00"
                                 << "";
    QTest::newRow("no such hour") << "2024-03-05 24:00:00"
                                  << "";
    QTest::newRow("cut short") << "2024-03-05 14:4"
                               << "";
    QTest::newRow("day first") << "05.03.2024"
                               << "";
    QTest::newRow("letters") << "2024-0a-05 10:00:00"
                             << "";
}

// The shapes of a stored date-time; anything else is no date.
void TestLocalTime::storedShapes() {
    QFETCH(QString, text);
    QFETCH(QString, stored);
    const QDateTime read = parseStoredDateTime(text);
    QCOMPARE(read.isValid(), !stored.isEmpty());
    if (read.isValid()) {
        QCOMPARE(storedDateTimeText(read), stored);
    }
}

QTEST_GUILESS_MAIN(TestLocalTime)
#include "tst_local_time.moc"
