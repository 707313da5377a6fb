#pragma once
// A student's barcode: six decimal identifiers joined by "-": faculty, academic year,
// speciality, course, group and student, e.g. "3-12-45-2-118-907".

#include <QString>
#include <array>
#include <optional>

namespace zur::desk {

struct Barcode {
    enum Piece { Faculty, Year, Speciality, Course, Group, Student, kPieces };
    std::array<int, kPieces> ids{};

    int operator[](Piece piece) const { return ids[piece]; }
};

// The identifiers of `text`; nothing unless it is exactly six decimal numbers (each within the
// range of a key) joined by "-".
std::optional<Barcode> read_barcode(const QString& text);

// The piece's name in a message: "факультет", "учебный год", ...
QString piece_name(Barcode::Piece piece);

}  // namespace zur::desk
