#pragma once
// What several benchmarks set up the same way.

#include "desk/tform1.h"

#include <QString>
#include <QTemporaryDir>

namespace zur::data {
class TDM_Smeta;
}

namespace zur::bench {

// The size every goal is stated for: a large university's demo database with its realistic
// shares of transfers, refunds, other payers and privileges.
inline constexpr int kStudents = 100000;
inline constexpr int kPayments = 1000000;

// Benchmarks run without a display (a server, CI): the offscreen platform unless one is named.
void offscreenUnlessNamed();

// The database to measure: the file named as the program's first argument, or a demo database
// of the given size generated in `dir` (the time it took is printed). Registers the procedures
// and prints what the database holds.
QString benchDatabase(const QTemporaryDir& dir, int students = kStudents, int payments = kPayments);

// A copy of the database at `path` in `dir`, for benchmarks that write: the given file stays as
// generated (other measurements may be reading it).
QString writableCopy(const QString& path, const QTemporaryDir& dir);

// "N students, M payments" of the database at `path`.
QString databaseSize(const QString& path);

// Processor time of the calling thread so far, in milliseconds: what a window waits for,
// without what other programs of the machine took meanwhile.
double threadCpuMs();

// The process's resident memory now and at its peak so far, and of it the memory of its own
// (not pages of mapped files such as the database), in megabytes (0 where the system does not
// say).
struct Memory {
    double residentMb = 0;
    double peakMb = 0;
    double ownMb = 0;
};
Memory memoryNow();

// One figure next to its goal: "name  value ms  (goal < goal ms: met)".
void printFigure(const char* name, double ms, double goalMs);

// A login that leaves the session as the real one does, on `path`, without the login window:
// the cashier `kassir` (user 1) with the session context loaded.
desk::LoginRunner sessionWithoutLoginWindow(data::TDM_Smeta& dm, const QString& path);

}  // namespace zur::bench
