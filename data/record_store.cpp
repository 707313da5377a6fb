#include "data/record_store.h"

namespace zur::data {

void RecordStore::begin(db::Connection& connection) {
    if (!transaction_) {
        transaction_ = std::make_unique<db::Transaction>(connection);
    }
}

void RecordStore::commit() {
    if (transaction_) {
        // Ended whether or not the commit goes through: a refused commit leaves nothing begun.
        const std::unique_ptr<db::Transaction> ending = std::move(transaction_);
        ending->commit();
    }
}

void RecordStore::rollback() {
    transaction_.reset();  // rolls back unless committed
}

}  // namespace zur::data
