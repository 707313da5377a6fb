/*
 * Keeps subscribers as weak pointers, so a subscriber's handlers live only as long as the handle
 * returned by subscribe. Each announcement first locks the still-live subscribers into a local
 * list, then calls the chosen handler member on each in subscription order, skipping empty
 * handlers.
 */
#include "data/record_notices.h"

namespace zur::data {

template <typename Handler, typename... Args>
void RecordNotices::announce(Handler RecordListener::*handler, Args&... args) const {
    // Held for the round: a handler may subscribe or let go meanwhile.
    std::vector<Subscription> live;
    for (const auto& listener : listeners_) {
        // An expired subscriber is skipped here, but it stays in listeners_ until the next
        // subscribe prunes it.
        if (Subscription held = listener.lock()) {
            live.push_back(std::move(held));
        }
    }
    for (const Subscription& listener : live) {
        // The member pointer picks which of the four handlers is called; an empty std::function
        // tests false.
        if (const Handler& call = (*listener).*handler) {
            // An exception from a handler leaves the loop at once, so the subscribers after it are
            // not called in that round.
            call(args...);
        }
    }
}

RecordNotices::Subscription RecordNotices::subscribe(RecordListener listener) {
    // Dead entries are pruned only here, so the vector never grows with subscribers that have let
    // go.
    std::erase_if(listeners_, [](const auto& held) { return held.expired(); });
    auto subscription = std::make_shared<const RecordListener>(std::move(listener));
    listeners_.push_back(subscription);
    return subscription;
}

void RecordNotices::unsavedEdit(bool pending) const {
    announce(&RecordListener::unsavedEdit, pending);
}

void RecordNotices::paymentEditDeclined() const {
    announce(&RecordListener::paymentEditDeclined);
}

void RecordNotices::recordPosting(db::DataSet& record, const QString& table,
                                  const QString& keyField) const {
    announce(&RecordListener::recordPosting, record, table, keyField);
}

void RecordNotices::recordWriting(db::DataSet& record) const {
    announce(&RecordListener::recordWriting, record);
}

}  // namespace zur::data
