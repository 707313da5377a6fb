#pragma once
// The demo database: one university with three faculties, one cash desk and two cashiers
// ("kassir" / "kassir1" without terminal rights, "starshiy" / "starshiy1" with them).

#include <QString>

namespace zur::embedded {

inline constexpr int kDemoStudents = 150;
inline constexpr int kDemoPayments = 400;

// Shares of the generated records, in percent.
struct DemoShares {
    double transferred = 2;   // tuition payments partly carried to the next course and year
    double refunded = 5;      // tuition payments partly refunded
    double otherPayers = 10;  // payments by applicants and listeners instead of students
    double privileged = 3;    // stages of study with a privilege
};

// Creates the demo database in the new file `path` with about `students` students and
// `payments` generated payments (at least 10 and 50); applicants, listeners and staff grow with
// the students, transfers, refunds and privileges with `shares`. The first kDemoStudents
// students have the demo's own names; those beyond them, and the applicants, listeners and
// staff beyond the fixed ones, names spread as a large university's (a couple of thousand
// surnames, the most common about 1 % of the persons). Refuses an existing file.
// Throws db::DbError.
void createDemo(const QString& path, int students = kDemoStudents, int payments = kDemoPayments,
                const DemoShares& shares = {});

}  // namespace zur::embedded
