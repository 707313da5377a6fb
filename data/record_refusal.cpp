/*
 * Both helpers show something to the cashier, then throw db::Abort, so they never return to the
 * rule that called them.
 */
#include "data/record_refusal.h"

#include "platform/db/dataset/dataset.h"
#include "platform/notice/notices.h"

namespace zur::data {

void refuse_with(const QString& text) {
    ui::message(text, ui::kNotice, ui::Icon::Warning, ui::Button::Ok);
    throw db::Abort{};
}

void report_and_abort(const db::DbError& error) {
    ui::reportError(error);
    throw db::Abort{};
}

}  // namespace zur::data
