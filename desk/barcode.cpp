/*
 * Parses a student's barcode into its six identifiers and gives each piece its name for messages.
 */
#include "desk/barcode.h"

#include <QStringList>
#include <limits>

namespace zur::desk {

std::optional<Barcode> read_barcode(const QString& text) {
    const QStringList pieces = text.trimmed().split(QLatin1Char('-'));
    if (pieces.size() != Barcode::kPieces) {
        return std::nullopt;
    }
    Barcode barcode;
    for (int i = 0; i < Barcode::kPieces; ++i) {
        const QString& piece = pieces[i];
        // An empty piece or any character outside 0–9 rejects the whole barcode, so signs, spaces
        // and "3--5" fail. "3-12-45-2-118-907" gives 3, 12, 45, 2, 118 and 907.
        bool ok = !piece.isEmpty();
        for (const QChar c : piece) {
            ok = ok && c >= u'0' && c <= u'9';
        }
        const qlonglong id = ok ? piece.toLongLong(&ok) : 0;
        // Numbers above int's maximum are rejected because the identifiers are stored as int.
        if (!ok || id > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        barcode.ids[std::size_t(i)] = int(id);
    }
    return barcode;
}

QString piece_name(Barcode::Piece piece) {
    static const char* const names[] = {"факультет", "учебный год", "специальность",
                                        "курс",      "группа",      "студент"};
    // Indexed in Piece order, so only Faculty to Student are valid arguments.
    return QString::fromUtf8(names[piece]);
}

}  // namespace zur::desk
