/*
 * Builds cells from dates and texts, and turns worksheet names into tab names a spreadsheet
 * accepts. tab_names keeps a set of the names already given, in lower case, so two names that
 * differ only in case are numbered apart.
 */
#include "platform/sheet/sheet.h"

#include <QRegularExpression>
#include <QSet>

namespace zur::sheet {

namespace {

constexpr int kTabNameLength = 31;

}  // namespace

// Only a time of exactly 00:00:00.000 makes a plain Date cell; a moment one millisecond past
// midnight stays DateTime.
Cell Cell::dateTime(const QDateTime& moment) {
    if (moment.time() == QTime(0, 0)) {
        return date(moment.date());
    }
    return {CellType::DateTime, moment};
}

Cell Cell::numberOrText(const QString& text) {
    // Only 1 to 15 digits with no leading zero count, so "007" and "0" stay text and the number
    // stays below 2^53, where the double it is written as holds it exactly.
    static const QRegularExpression whole(QStringLiteral("^[1-9][0-9]{0,14}$"));
    return whole.match(text.trimmed()).hasMatch() ? integer(text.trimmed().toLongLong())
                                                  : Cell::text(text);
}

QStringList tab_names(const QStringList& names) {
    static const QRegularExpression forbidden(QStringLiteral("[\\[\\]:*?/\\\\]"));
    QStringList tabs;
    QSet<QString> taken;
    for (const QString& name : names) {
        QString base = QString(name).replace(forbidden, QStringLiteral("_")).trimmed();
        // A tab name may not begin or end with an apostrophe.
        while (base.startsWith(u'\'') || base.endsWith(u'\'')) {
            base = base.startsWith(u'\'') ? base.mid(1) : base.chopped(1);
        }
        if (base.isEmpty()) {
            // The number counts the tabs made so far, so an empty third name becomes "Лист 3".
            base = QStringLiteral("Лист %1").arg(tabs.size() + 1);
        }
        QString tab = base.left(kTabNameLength);
        // The cut to 31 comes before the check; on a clash the base is cut shorter to make room
        // for the suffix, so a 31-character name seen twice gets its first 27 characters plus "
        // (2)".
        for (int n = 2; taken.contains(tab.toLower()); ++n) {
            const QString suffix = QStringLiteral(" (%1)").arg(n);
            tab = base.left(kTabNameLength - int(suffix.size())) + suffix;
        }
        taken.insert(tab.toLower());
        tabs.append(tab);
    }
    return tabs;
}

}  // namespace zur::sheet
