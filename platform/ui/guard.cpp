/*
 * Runs a step and shows a db::DbError through reportError; any other exception passes on
 * unchanged.
 */
#include "platform/ui/guard.h"

#include "platform/db/db_error.h"
#include "platform/notice/notices.h"

namespace zur::ui {

void run_guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const db::DbError& error) {
        reportError(error);
    }
}

}  // namespace zur::ui
