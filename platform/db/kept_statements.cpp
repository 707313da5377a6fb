/*
 * Finds kept statements in two steps: a 64-slot cache keyed by the string's storage address, then
 * a hash by text. A hash hit in find refills the slot, add fills both, and clear empties both.
 */
#include "platform/db/kept_statements.h"

namespace zur::db {

KeptStatements::Recent& KeptStatements::recentSlot(const QString& text) {
    // Statements are longer than 8 bytes: the bits above tell two texts apart.
    const auto address = reinterpret_cast<quintptr>(text.constData());
    // E.g. address 0x1040 >> 3 = 520, and 520 % 64 = 8, so slot 8.
    return recent_[(address >> 3) % kRecent];
}

const SqliteStatement* KeptStatements::find(const QString& text) {
    Recent& recent = recentSlot(text);
    // Another string landing in the same slot just misses here, falls to the hash and then takes
    // the slot over.
    if (recent.statement != nullptr && recent.text.constData() == text.constData() &&
        recent.text.size() == text.size()) {
        return recent.statement;
    }
    const SqliteStatement* statement = byText_.value(text);
    if (statement != nullptr) {
        recent = {text, statement};
    }
    return statement;
}

void KeptStatements::add(const QString& text, const SqliteStatement& statement) {
    byText_.insert(text, &statement);
    recentSlot(text) = {text, &statement};
}

void KeptStatements::clear() {
    // Both are emptied so that no slot keeps a pointer to a statement the hash no longer holds.
    recent_.fill({});
    byText_.clear();
}

}  // namespace zur::db
