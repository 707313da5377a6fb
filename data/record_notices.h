#pragma once
// What the data module's record rules announce while a found receipt or expense is edited. The
// order search window subscribes for as long as it is open: its apply button, its payment grid
// and its change log follow the announcements. With nobody subscribed they go nowhere. An error
// a subscriber throws goes through to the rule that announced, which refuses the post as it
// does for an error of its own.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace zur::db {
class DataSet;
}

namespace zur::data {

// One subscriber's handlers; a handler left empty is not called.
struct RecordListener {
    // A found record has an edit not yet stored (true: the edit or insert began) or no longer
    // has one (false: it was cancelled, or its post begins).
    std::function<void(bool pending)> unsavedEdit;
    // The cashier declined to keep the edit of a payment.
    std::function<void()> paymentEditDeclined;
    // `record` passed the rules and is about to be posted: its changes against the stored row of
    // `table` (key `keyField`) are final.
    std::function<void(db::DataSet& record, const QString& table, const QString& keyField)>
        recordPosting;
    // The before-post rules of `record` have ended and its row is about to be written.
    std::function<void(db::DataSet& record)> recordWriting;
};

class RecordNotices {
  public:
    // Keeps the subscriber's handlers for as long as it holds the returned handle.
    using Subscription = std::shared_ptr<const RecordListener>;
    [[nodiscard]] Subscription subscribe(RecordListener listener);

    void unsavedEdit(bool pending) const;
    void paymentEditDeclined() const;
    void recordPosting(db::DataSet& record, const QString& table, const QString& keyField) const;
    void recordWriting(db::DataSet& record) const;

  private:
    // Calls `handler` of every subscriber still holding its handle, in the order they
    // subscribed.
    template <typename Handler, typename... Args>
    void announce(Handler RecordListener::*handler, Args&... args) const;

    std::vector<std::weak_ptr<const RecordListener>> listeners_;
};

}  // namespace zur::data
