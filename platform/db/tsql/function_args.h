#pragma once
// What the SQLite functions of the T-SQL dialect share: reading their arguments as values,
// giving their result, and turning a FunctionError into the error of the statement.

#include <QString>
#include <QVector>
#include <optional>
#include <span>

#include "platform/db/tsql/date_text.h"
#include "platform/db/tsql/sql_value.h"

struct sqlite3_context;
struct sqlite3_value;

namespace zur::tsql {

using FunctionCall = void (*)(sqlite3_context*, int, sqlite3_value**);

// One function to register: `arguments` -1 for any number; `data` reaches the function through
// sqlite3_user_data; `step` and `final` make an aggregate.
struct FunctionEntry {
    const char* name;
    int arguments;
    bool deterministic;
    FunctionCall call;
    const void* data = nullptr;
    FunctionCall step = nullptr;
    void (*final)(sqlite3_context*) = nullptr;
};

std::span<const FunctionEntry> textFunctions();
std::span<const FunctionEntry> dateFunctions();
std::span<const FunctionEntry> numberFunctions();
std::span<const FunctionEntry> conversionFunctions();

Value valueOf(sqlite3_value* value);
void setResult(sqlite3_context* context, const Value& value);
void setResult(sqlite3_context* context, const QString& text);

// A whole-number argument as T-SQL converts it: a float loses its fraction, a text must be a
// whole number.
qint64 integerOf(const Value& value, const char* function);

// A date argument: a text the date readers read, or a number of days after 1 January 1900.
// Nothing for NULL; a FunctionError for anything else.
std::optional<DateTime> dateOf(const Value& value);

// Runs `body` for the function call in `context`; a FunctionError it throws becomes the error of
// the statement.
template <class Body>
void guarded(sqlite3_context* context, Body&& body);

void setError(sqlite3_context* context, const QString& message);

// The arguments of one call, read once.
class Args {
  public:
    Args(int argc, sqlite3_value** argv);
    int size() const { return int(values_.size()); }
    const Value& operator[](int i) const { return values_[i]; }
    // True when one of the first `count` arguments is NULL.
    bool anyNull(int count) const;
    // The argument as SQL Server converts it to text.
    QString text(int i) const;
    qint64 integer(int i, const char* function) const { return integerOf(values_[i], function); }

  private:
    QVector<Value> values_;
};

// The SQLite function whose result `Body` gives; NULL when one of the first `Nullable`
// arguments is NULL.
template <Value (*Body)(const Args&), int Nullable>
void call(sqlite3_context* context, int argc, sqlite3_value** argv);

template <class Body>
void guarded(sqlite3_context* context, Body&& body) {
    try {
        body();
    } catch (const FunctionError& error) {
        setError(context, error.message());
    }
}

template <Value (*Body)(const Args&), int Nullable>
void call(sqlite3_context* context, int argc, sqlite3_value** argv) {
    guarded(context, [&] {
        const Args args(argc, argv);
        setResult(context, args.anyNull(Nullable) ? Value() : Body(args));
    });
}

}  // namespace zur::tsql
