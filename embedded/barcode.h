#pragma once
// The barcode text of a student's slip, as the desk's barcode field reads it.

#include <QString>
#include <optional>

namespace zur::db {
class Connection;
}

namespace zur::embedded {

// "faculty-year-speciality-course-group-student" from the student's latest movement row: the
// group's faculty, and the latest academic year of the group's price list at that course with its
// speciality (the lists the desk's cascade offers); nothing when there is none. Throws DbError.
std::optional<QString> student_barcode(db::Connection& connection, qlonglong idStudent);

}  // namespace zur::embedded
