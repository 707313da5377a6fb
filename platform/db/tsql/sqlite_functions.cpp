/*
 * Registers the program's own like, the text, date, number and conversion function lists, and the
 * collation named kCollation on one connection. The collation orders texts through compareFolded.
 * Text arguments are read as UTF-8 bytes. like returns 1 or 0. A two-argument like compiles its
 * pattern once and keeps it as SQLite auxiliary data, while a like with ESCAPE builds its pattern
 * on every call.
 */
#include "platform/db/tsql/sqlite_functions.h"

#include <sqlite3.h>

#include "platform/db/tsql/case_fold.h"
#include "platform/db/tsql/function_args.h"
#include "platform/db/tsql/like_pattern.h"

namespace zur::tsql {

namespace {

std::string_view utf8Argument(sqlite3_value* value) {
    // Text is fetched before its byte count so that the length is that of the UTF-8 form.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return {bytes, size_t(sqlite3_value_bytes(value))};
}

QString textArgument(sqlite3_value* value) {
    const std::string_view bytes = utf8Argument(value);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// like(pattern, value [, escape]) as SQLite calls it for `value LIKE pattern [ESCAPE e]`. The
// pattern of a two-argument call is read once per statement and kept with it.
void like(sqlite3_context* context, int argc, sqlite3_value** argv) {
    // Any NULL argument makes the result NULL.
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return sqlite3_result_null(context);
    }
    const std::string_view value = utf8Argument(argv[1]);
    if (argc == 2) {
        // Slot 0 holds the pattern compiled on an earlier row for the same pattern argument.
        if (const auto* kept = static_cast<const LikePattern*>(sqlite3_get_auxdata(context, 0)))
            return sqlite3_result_int(context, kept->matchesUtf8(value) ? 1 : 0);
        auto* pattern = new LikePattern(textArgument(argv[0]));
        sqlite3_result_int(context, pattern->matchesUtf8(value) ? 1 : 0);
        // Last: SQLite may drop the pattern at once when it cannot keep it.
        return sqlite3_set_auxdata(context, 0, pattern,
                                   [](void* kept) { delete static_cast<LikePattern*>(kept); });
    }
    const QString e = textArgument(argv[2]);
    // An escape of zero or several characters is an SQL error.
    if (e.size() != 1) {
        return sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
    }
    sqlite3_result_int(context,
                       LikePattern(textArgument(argv[0]), e.front()).matchesUtf8(value) ? 1 : 0);
}

int collate(void*, int sizeA, const void* a, int sizeB, const void* b) {
    return compareFolded({static_cast<const char*>(a), size_t(sizeA)},
                         {static_cast<const char*>(b), size_t(sizeB)});
}

}  // namespace

int registerFunctions(sqlite3* db) {
    static const FunctionEntry likeFunctions[] = {
        {"like", 2, true, like},
        {"like", 3, true, like},
    };
    // Registration stops at the first failure and returns its code, so later lists stay
    // unregistered.
    for (const std::span<const FunctionEntry> list :
         {std::span<const FunctionEntry>(likeFunctions), textFunctions(), dateFunctions(),
          numberFunctions(), conversionFunctions()}) {
        for (const FunctionEntry& f : list) {
            const int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
            const int rc = sqlite3_create_function_v2(db, f.name, f.arguments, flags,
                                                      const_cast<void*>(f.data), f.call, f.step,
                                                      f.final, nullptr);
            if (rc != SQLITE_OK)
                return rc;
        }
    }
    return sqlite3_create_collation_v2(db, kCollation, SQLITE_UTF8, nullptr, collate, nullptr);
}

}  // namespace zur::tsql
