#pragma once
// Date-times of the workstation's time zone, read from stored wall-clock texts at the cost of a
// few arithmetic steps: the system's zone rules (which on Linux look at /etc/localtime several
// times for every local date-time Qt makes) are asked twice per calendar day, and the day's
// offset is kept. A value keeps the wall-clock time it was stored with and the moment the
// system's local time gives it.

#include <QDateTime>

namespace zur::db {

// The local date-time of `date` and `time`, the moment QDateTime(date, time) gives, carrying
// the day's offset (Qt::OffsetFromUTC) when the day has one offset from midnight to midnight;
// invalid on a day of a daylight-saving change or whose midnight does not exist, which the
// caller makes by the system's rules.
QDateTime plainLocalDateTime(const QDate& date, const QTime& time);

}  // namespace zur::db
