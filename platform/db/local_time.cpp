#include "platform/db/local_time.h"

#include <QHash>

namespace zur::db {

namespace {

// What a calendar day's local time is: one offset all day long, or not (a change of offset, or
// a midnight that the clock skips).
struct DayOffset {
    bool plain = false;
    int offsetSeconds = 0;
};

DayOffset dayOffset(const QDate& date) {
    const QDateTime start(date, QTime(0, 0));
    const QDateTime end(date.addDays(1), QTime(0, 0));
    const bool midnightsExist = start.isValid() && start.date() == date &&
                                start.time() == QTime(0, 0) && end.isValid() &&
                                end.time() == QTime(0, 0);
    const int offset = start.offsetFromUtc();
    return {midnightsExist && offset == end.offsetFromUtc(), offset};
}

// Days are few (a search's records fall on some hundreds of days); a cache of each thread, so
// that a reader on another thread needs no lock.
const DayOffset& cachedDayOffset(const QDate& date) {
    thread_local QHash<qint64, DayOffset> days;
    constexpr qsizetype kMostDays = 100000;
    const qint64 day = date.toJulianDay();
    const auto found = days.constFind(day);
    if (found != days.constEnd()) {
        return *found;
    }
    if (days.size() >= kMostDays) {
        days.clear();
    }
    return *days.insert(day, dayOffset(date));
}

}  // namespace

QDateTime plainLocalDateTime(const QDate& date, const QTime& time) {
    if (!date.isValid() || !time.isValid()) {
        return {};
    }
    const DayOffset& day = cachedDayOffset(date);
    return day.plain ? QDateTime(date, time, Qt::OffsetFromUTC, day.offsetSeconds) : QDateTime();
}

}  // namespace zur::db
