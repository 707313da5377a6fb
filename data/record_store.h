#pragma once
// The write transaction of one found record's post. The rules that must see the stored rows (the
// record unchanged since it was read, its order number free, its payment's limit) run in it,
// then the record is written and its change log stored, and it commits; a refusal or an error
// rolls it back. On the embedded database it takes the write lock first, on SQL Server it runs
// serializable: two desks correcting at once are served one after the other.

#include "platform/db/connection.h"

#include <memory>

namespace zur::data {

class RecordStore {
  public:
    // Begins the transaction on `connection`; nothing when one is begun already.
    void begin(db::Connection& connection);
    bool active() const { return transaction_ != nullptr; }
    void commit();
    // Rolls back what was begun; nothing when nothing was.
    void rollback();

  private:
    std::unique_ptr<db::Transaction> transaction_;
};

}  // namespace zur::data
