// Edit, insert, post, cancel and delete with their events.

#include "platform/db/dataset/dataset_impl.h"

namespace zur::db {

namespace {

[[noreturn]] void notOpen(const DataSet& dataSet) {
    throw DbError(QStringLiteral("%1: набор данных закрыт").arg(dataSet.objectName()));
}

}  // namespace

// Returns true once the operation succeeds. Each DbError goes to the handler with the action
// preset to Fail; Fail, which is also the result when there is no handler, rethrows the error,
// Abort returns false, and any other action runs the operation again.
bool DataSet::runChecked(const ErrorEvent& handler, const std::function<void()>& operation) {
    for (;;) {
        try {
            operation();
            return true;
        } catch (const DbError& error) {
            ErrorAction action = ErrorAction::Fail;
            if (handler) {
                handler(*this, error, action);
            }
            if (action == ErrorAction::Fail) {
                throw;
            }
            if (action == ErrorAction::Abort) {
                return false;
            }
        }
    }
}

// Clearing the lookup index matters because a post changes a stored row and a cancelled insert
// removes one, so cached keys could point at stale values.
void DataSet::leaveEditing(DataSetState next) {
    d_->editRow = -1;
    modified_ = false;
    d_->lookupIndex.clear();
    setState(next);
}

// Posts a changed record, else cancels it; false means a handler stopped that, and callers then
// stop too.
bool DataSet::checkBrowseMode() {
    if (!isEditing()) {
        return true;
    }
    return modified_ ? post() : cancel();
}

bool DataSet::edit() {
    if (!isOpen()) {
        notOpen(*this);
    }
    if (isEditing()) {
        return true;
    }
    if (view_.empty()) {
        return insert();
    }
    try {
        fire(beforeEdit);
        // Checked after beforeEdit because a handler may have moved or changed the state; this
        // refusal returns false without raising.
        if (state_ != DataSetState::Browse || current_ < 0) {
            return false;
        }
        d_->editRow = sourceRow(current_);
        // Changes go to the buffer, not the stored row, so a cancel needs nothing restored; old
        // keeps the values as the edit began.
        d_->buffer = d_->rows[std::size_t(d_->editRow)];
        d_->old = d_->buffer;
        modified_ = false;
        setState(DataSetState::Edit);
        fire(afterEdit);
    } catch (const Abort&) {
        return false;
    }
    return true;
}

bool DataSet::insert() {
    return insertAt(false);
}

bool DataSet::append() {
    return insertAt(true);
}

bool DataSet::insertAt(bool atEnd) {
    if (!isOpen()) {
        notOpen(*this);
    }
    if (!checkBrowseMode()) {
        return false;
    }
    if (atEnd) {
        fetchAll();  // the end of the records, not of those read so far
    }
    try {
        fire(beforeInsert);
        fire(beforeScroll);
        Row row;
        row.values.resize(fieldCount());
        d_->rows.push_back(row);
        // New rows always go to the end of rows; only their view place varies: with current_ 1 the
        // new record takes view position 1 and the record there shifts to 2, while append or no
        // current record puts it after the last.
        const int position = atEnd || current_ < 0 ? recordCount() : current_;
        view_.insert(view_.begin() + position, int(d_->rows.size()) - 1);
        current_ = position;
        bof_ = eof_ = false;
        // Being the last row is what lets cancel remove it with pop_back.
        d_->editRow = int(d_->rows.size()) - 1;
        d_->buffer = row;
        d_->old = row;
        modified_ = false;
        setState(DataSetState::Insert);
        rowsReset();
        emit scrolled();
        fire(onNewRecord);
        fire(afterInsert);
        fire(afterScroll);
    } catch (const Abort&) {
        return false;
    }
    return true;
}

bool DataSet::post() {
    if (!isEditing()) {
        return true;
    }
    try {
        fire(beforePost);
        if (!isEditing()) {
            return false;
        }
        const bool inserting = state_ == DataSetState::Insert;
        // On Abort from onPostError the state and buffer stay as they are, so the edit can be
        // posted again.
        if (!runChecked(onPostError, [&] { inserting ? writeInsert() : writeUpdate(); })) {
            return false;
        }
        Row& stored = d_->rows[std::size_t(d_->editRow)];
        // Stored only after the write succeeded; clearing calculated gets the calculated fields
        // filled again from the new values.
        stored = d_->buffer;
        stored.calculated = false;
        leaveEditing(DataSetState::Browse);
        emit recordChanged(current_);
        if (inserting) {
            rowsReset();
        }
        fire(afterPost);
    } catch (const Abort&) {
        return false;
    }
    return true;
}

bool DataSet::cancel() {
    if (!isEditing()) {
        return true;
    }
    try {
        fire(beforeCancel);
        if (!isEditing()) {
            return false;
        }
        const bool inserting = state_ == DataSetState::Insert;
        if (inserting) {
            // The inserted row is last in rows and at current_ in the view; after an append to
            // three records current_ goes from 3 to min(3, 2) = 2.
            view_.erase(view_.begin() + current_);
            d_->rows.pop_back();
            current_ = std::min(current_, recordCount() - 1);
        }
        leaveEditing(DataSetState::Browse);
        if (inserting) {
            rowsReset();
            emit scrolled();
        } else {
            emit recordChanged(current_);
        }
        fire(afterCancel);
    } catch (const Abort&) {
        return false;
    }
    return true;
}

bool DataSet::deleteRecord() {
    if (!isOpen()) {
        notOpen(*this);
    }
    if (state_ == DataSetState::Insert) {
        return cancel();
    }
    if (view_.empty()) {
        throw DbError(QStringLiteral("%1: нет записи для удаления").arg(objectName()));
    }
    try {
        fire(beforeDelete);
        fire(beforeScroll);
        if (state_ == DataSetState::Edit) {
            leaveEditing(DataSetState::Browse);
            emit recordChanged(current_);
        }
        if (!runChecked(onDeleteError, [&] { writeDelete(); })) {
            return false;
        }
        // Only marked, so view indices stay valid and rebuildView skips it; deleting the last of
        // three records moves current_ from 2 to 1.
        d_->rows[std::size_t(sourceRow(current_))].deleted = true;
        view_.erase(view_.begin() + current_);
        current_ = std::min(current_, recordCount() - 1);
        eof_ = view_.empty();
        rowsReset();
        emit scrolled();
        fire(afterDelete);
        fire(afterScroll);
    } catch (const Abort&) {
        return false;
    }
    return true;
}

}  // namespace zur::db
