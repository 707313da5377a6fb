// The date functions of T-SQL as SQLite functions. Dates travel as texts in the stored form
// (yyyy-mm-dd for a date alone); the date part comes as its full name, which the translation
// writes.

#include <sqlite3.h>

#include "platform/db/tsql/date_math.h"
#include "platform/db/tsql/function_args.h"

namespace zur::tsql {

namespace {

constexpr qint64 kIntMin = -2147483648LL;
constexpr qint64 kIntMax = 2147483647LL;

DatePart partOf(const Args& a) {
    const std::optional<DatePart> part = datePartOf(a.text(0));
    if (!part)
        throw FunctionError(QStringLiteral("Неизвестная часть даты «%1»").arg(a.text(0)));
    return *part;
}

DateTime dateArgument(const Args& a, int i) {
    return *dateOf(a[i]);  // the callers give NULL for a NULL argument first
}

Value dateAddOf(const Args& a) {
    const qint64 number = a.integer(1, "DATEADD");
    if (number < kIntMin || number > kIntMax)
        throw FunctionError(
            QStringLiteral("Арифметическое переполнение: %1 не помещается в int").arg(number));
    const DateTime date = dateArgument(a, 2);
    const std::optional<DateTime> sum = dateAdd(partOf(a), number, date);
    if (!sum || (!sum->dateOnly && sum->date < QDate(1753, 1, 1)))
        throw FunctionError(QStringLiteral("Переполнение даты: DATEADD выходит за пределы дат"));
    return Value::of(dateTimeText(*sum));
}

Value dateDiffOf(const Args& a) {
    const qint64 difference = dateDiff(partOf(a), dateArgument(a, 1), dateArgument(a, 2));
    if (difference < kIntMin || difference > kIntMax)
        throw FunctionError(QStringLiteral("Переполнение: разность DATEDIFF не помещается в int"));
    return Value::of(difference);
}

Value datePartOfDate(const Args& a) {
    return Value::of(qint64(datePart(partOf(a), dateArgument(a, 1))));
}

Value dateNameOf(const Args& a) {
    return Value::of(dateName(partOf(a), dateArgument(a, 1)));
}

template <DatePart Part>
Value partOfDate(const Args& a) {
    return Value::of(qint64(datePart(Part, dateArgument(a, 0))));
}

Value endOfMonthOf(const Args& a) {
    const QDate end =
        endOfMonth(dateArgument(a, 0).date, a.size() > 1 ? a.integer(1, "EOMONTH") : 0);
    if (!end.isValid())
        throw FunctionError(QStringLiteral("Переполнение даты: EOMONTH выходит за пределы дат"));
    return Value::of(dateTimeText(DateTime{end, QTime(0, 0), true}));
}

Value dateFromParts(const Args& a) {
    const qint64 y = a.integer(0, "DATEFROMPARTS");
    const qint64 m = a.integer(1, "DATEFROMPARTS");
    const qint64 d = a.integer(2, "DATEFROMPARTS");
    if (y < 1 || y > 9999 || !QDate::isValid(int(y), int(m), int(d)))
        throw FunctionError(
            QStringLiteral("DATEFROMPARTS: даты %1-%2-%3 нет").arg(y).arg(m).arg(d));
    return Value::of(dateTimeText(DateTime{QDate(int(y), int(m), int(d)), QTime(0, 0), true}));
}

// The year, month and day of a stored date are read straight from its bytes: statements ask
// for them on every row of a search.
template <DatePart Part>
void storedDatePart(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        const auto date = readStoredDate({bytes, size_t(sqlite3_value_bytes(argv[0]))});
        if (date) {
            return sqlite3_result_int(context, Part == DatePart::Year    ? date->year()
                                               : Part == DatePart::Month ? date->month()
                                                                         : date->day());
        }
    }
    call<partOfDate<Part>, 1>(context, argc, argv);
}

// The day, month and year of a date as texts joined by dots, without leading zeros ("5.3.2004"):
// what converting the three parts to text and joining them gives, in one call. The person lists
// write every student's birth date so.
Value dayMonthYearOf(const Args& a) {
    const QDate date = dateArgument(a, 0).date;
    return Value::of(QStringLiteral("%1.%2.%3").arg(date.day()).arg(date.month()).arg(date.year()));
}

// Writes the digits of `number` (0 to 9999) at `out`; gives the end.
char* writeWhole(char* out, int number) {
    char digits[4];
    int count = 0;
    do {
        digits[count++] = char('0' + number % 10);
        number /= 10;
    } while (number > 0 && count < 4);
    while (count > 0) {
        *out++ = digits[--count];
    }
    return out;
}

void dayMonthYear(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        const auto date = readStoredDate({bytes, size_t(sqlite3_value_bytes(argv[0]))});
        if (date) {
            char text[16];
            char* end = writeWhole(text, date->day());
            *end++ = '.';
            end = writeWhole(end, date->month());
            *end++ = '.';
            end = writeWhole(end, date->year());
            return sqlite3_result_text(context, text, int(end - text), SQLITE_TRANSIENT);
        }
    }
    call<dayMonthYearOf, 1>(context, argc, argv);
}

// The clock: local time (GETDATE, SYSDATETIME) or universal time, to the second or with the
// seven digits of a datetime2.
template <bool Utc, bool Precise>
Value now(const Args&) {
    const QDateTime t = Utc ? QDateTime::currentDateTimeUtc() : QDateTime::currentDateTime();
    const QString seconds = t.toString(QLatin1String(kStoredDateFormat));
    return Value::of(Precise ? seconds + t.toString(QStringLiteral(".zzz0000")) : seconds);
}

constexpr FunctionEntry kDateFunctions[] = {
    {"year", 1, true, storedDatePart<DatePart::Year>},
    {"month", 1, true, storedDatePart<DatePart::Month>},
    {"day", 1, true, storedDatePart<DatePart::Day>},
    {"zur_day_month_year", 1, true, dayMonthYear},
    {"getdate", 0, false, call<now<false, false>, 0>},
    {"zur_sysdatetime", 0, false, call<now<false, true>, 0>},
    {"zur_getutcdate", 0, false, call<now<true, false>, 0>},
    {"zur_sysutcdatetime", 0, false, call<now<true, true>, 0>},
    {"zur_dateadd", 3, true, call<dateAddOf, 3>},
    {"zur_datediff", 3, true, call<dateDiffOf, 3>},
    {"zur_datepart", 2, true, call<datePartOfDate, 2>},
    {"zur_datename", 2, true, call<dateNameOf, 2>},
    {"zur_eomonth", -1, true, call<endOfMonthOf, 2>},
    {"zur_datefromparts", 3, true, call<dateFromParts, 3>},
};

}  // namespace

std::span<const FunctionEntry> dateFunctions() {
    return kDateFunctions;
}

}  // namespace zur::tsql
