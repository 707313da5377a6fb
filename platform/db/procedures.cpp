/*
 * ProcedureContext hands each call to the Backend it wraps, and ProcedureArgs reads the arguments
 * of one EXEC call. A process-wide registry maps lower-cased names to procedures, so registration
 * and lookup ignore letter case.
 */
#include "platform/db/procedures.h"

#include "platform/db/backend.h"

#include <QHash>

namespace zur::db {

ResultSet ProcedureContext::run(const QString& sql, const Params& params) {
    return backend_.run(sql, params);
}

QVariant ProcedureContext::lastInsertId() {
    return backend_.lastInsertId();
}

bool ProcedureContext::inTransaction() const {
    return backend_.inTransaction();
}

void ProcedureContext::begin() {
    backend_.begin();
}

void ProcedureContext::commit() {
    backend_.commit();
}

void ProcedureContext::rollback() {
    backend_.rollback();
}

QVariant ProcedureArgs::get(int position, const QString& name) const {
    for (const tsql::ExecArgument& arg : args_) {
        // A named argument wins, with names compared without regard to case; e.g. for EXEC p 5, @b
        // = 7, get(0, "a") gives 5 and get(1, "b") gives 7.
        if (!arg.name.isEmpty() && arg.name.compare(name, Qt::CaseInsensitive) == 0) {
            return arg.value;
        }
    }
    // A position counts only when that argument is unnamed, so get(1, "c") in the example above
    // gives null.
    if (position < args_.size() && args_[position].name.isEmpty()) {
        return args_[position].value;
    }
    return {};
}

static QHash<QString, Procedure>& registry() {
    // A function-local static is built on first use, so it exists whenever registerProcedure is
    // first called.
    static QHash<QString, Procedure> procedures;
    return procedures;
}

void registerProcedure(const QString& name, Procedure procedure) {
    registry().insert(name.toLower(), std::move(procedure));
}

const Procedure* findProcedure(const QString& name) {
    const auto it = registry().constFind(name.toLower());
    return it == registry().constEnd() ? nullptr : &it.value();
}

}  // namespace zur::db
