/*
 * Translates between program values and what the engine stores. Dates are stored as "yyyy-MM-dd
 * hh:mm:ss" text and read back by parseStoredDateTime. It first tries a digit-by-digit reader and
 * falls back to Qt's format parser. storedValue reduces any QVariant to a null, qlonglong, double,
 * QByteArray or QString, which bindValue in the statement code relies on.
 */
#include "platform/db/sql_values.h"

#include "platform/db/local_time.h"

namespace zur::db {

QString storedDateTimeText(const QDateTime& value) {
    return value.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

namespace {

// The number of `count` digits at `at`, or -1 when one of them is no digit.
int digitsAt(QStringView text, qsizetype at, int count) {
    // Callers must keep at + count within the text; readStoredForm's size checks ensure this.
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') {
            return -1;
        }
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The stored form read digit by digit: "yyyy-MM-dd", "yyyy-MM-dd hh:mm" or "yyyy-MM-dd hh:mm:ss"
// with anything after the seconds ignored; false for another shape.
bool readStoredForm(QStringView text, QDate& date, QTime& time) {
    const qsizetype size = text.size();
    // Accepts exactly 10 or 16 characters, or 19 or more. A text of 12 or 17 characters fails
    // here. The dashes at 4 and 7 are checked only by parseStoredDateTime.
    if (size != 10 && size != 16 && size < 19) {
        return false;
    }
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int day = digitsAt(text, 8, 2);
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (size > 10) {
        // Index 13 exists because size is at least 16 here.
        if ((text[10] != u' ' && text[10] != u'T') || text[13] != u':') {
            return false;
        }
        hour = digitsAt(text, 11, 2);
        minute = digitsAt(text, 14, 2);
        if (size >= 19) {
            if (text[16] != u':') {
                return false;
            }
            second = digitsAt(text, 17, 2);
        }
    }
    // digitsAt returns -1 for a non-digit, so any bad field ends up here.
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) {
        return false;
    }
    // Out-of-range fields, such as month 13 or hour 25, give an invalid date or time and so false.
    date = QDate(year, month, day);
    time = QTime(hour, minute, second);
    return date.isValid() && time.isValid();
}

}  // namespace

QDateTime parseStoredDateTime(const QString& text) {
    // Also makes the indices 4 and 7 safe to read.
    if (text.size() < 10 || text[4] != u'-' || text[7] != u'-') {
        return {};
    }
    QDate date;
    QTime time;
    if (readStoredForm(text, date, time)) {
        const QDateTime plain = plainLocalDateTime(date, time);
        if (plain.isValid()) {
            return plain;
        }
    }
    // A day of a daylight-saving change, or another shape that Qt's reading may still take.
    QString normal = text.left(19);
    normal.replace(u'T', u' ');
    // A bare date (10 characters) becomes midnight, and a 16-character text gains ":00" seconds.
    if (normal.size() == 10) {
        normal += QStringLiteral(" 00:00:00");
    }
    if (normal.size() == 16) {
        normal += QStringLiteral(":00");
    }
    // Returns an invalid QDateTime when the text does not fit the format.
    return QDateTime::fromString(normal, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

bool isIntegerType(int typeId) {
    switch (typeId) {
        // Bool counts as an integer, so true is stored as 1.
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return true;
        default:
            return false;
    }
}

bool isFloatType(int typeId) {
    return typeId == QMetaType::Double || typeId == QMetaType::Float;
}

QVariant storedValue(const QVariant& value) {
    // Checked first, so a null of any type stays null.
    if (value.isNull()) {
        return {};
    }
    if (isIntegerType(value.typeId())) {
        return value.toLongLong();
    }
    if (isFloatType(value.typeId())) {
        return value.toDouble();
    }
    switch (value.typeId()) {
        case QMetaType::QDateTime:
            return storedDateTimeText(value.toDateTime());
        case QMetaType::QDate:
            // A QDate is stored as its start of day, with " 00:00:00" after the date.
            return storedDateTimeText(value.toDate().startOfDay());
        case QMetaType::QByteArray:
            return value;
        default:
            return value.toString();
    }
}

}  // namespace zur::db
