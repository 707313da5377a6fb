// The audit log of the order search window.

#include "data/change_log.h"

#include "data/dm_smeta.h"
#include "data/session_context.h"
#include "platform/db/sql_text.h"
#include "platform/notice/notices.h"

namespace zur::data {

using db::DataSet;

ChangeLog::ChangeLog(const QString& workstation) : workstation_(workstation) {
    using namespace std::placeholders;
    update_history.OnFieldChange = std::bind(&ChangeLog::LogFieldChange, this, _1, _2, _3, _4, _5);
    update_history.OnRowDelete = std::bind(&ChangeLog::LogRowDeletion, this, _1, _2, _3, _4, _5);
    update_history.OnFlush = [this](QStringList& pending) { ExecutePendingLog(pending); };
    update_history.Template =
        QStringLiteral("Поле \"<?>\" изменило значение \"<old>\" на \"<new>\".");
}

ChangeLog::~ChangeLog() {
    update_history.Detach();
    rollback();
}

void ChangeLog::recordChanges(DataSet& dataSet, const QString& table, const QString& keyField) {
    // The record's write transaction may be begun already: its rules run in it.
    update_history.Detach();
    update_history.Attach(dataSet, table, keyField, false, false);
    update_history.LogChanges();
}

void ChangeLog::beginStore(DataSet& dataSet) {
    if (update_history.DataSet != &dataSet) {
        return;
    }
    begin(dataSet);
    // The stored change and its log end together: after the flush the transaction commits
    // (also when nothing changed: the stamps are written), a refused write rolls it back.
    // The hook puts the data set's own handlers back while these run, which destroys them:
    // they work on copies.
    const DataSet::Event flush = dataSet.afterPost;
    dataSet.afterPost = [this, flush](DataSet& set) {
        ChangeLog* self = this;
        const DataSet::Event run = flush;
        run(set);
        self->commit();
    };
    const DataSet::ErrorEvent detach = dataSet.onPostError;
    dataSet.onPostError = [this, detach](DataSet& set, const db::DbError& error,
                                         db::ErrorAction& action) {
        ChangeLog* self = this;
        const DataSet::ErrorEvent run = detach;
        run(set, error, action);
        self->rollback();
    };
}

bool ChangeLog::deleteRecord(DataSet& dataSet, const QString& statement, const QString& table,
                             const QString& keyField) {
    update_history.Detach();
    rollback();
    begin(dataSet);
    try {
        const QString refusal =
            dm().deletionRefusal(table, dataSet.fieldByName(keyField).asInteger());
        if (!refusal.isEmpty()) {
            rollback();
            ui::message(refusal, ui::kNotice, ui::Icon::Warning, ui::Button::Ok);
            return false;
        }
        dataSet.connection()->execute(statement);
        update_history.Attach(dataSet, table, keyField, false, false);
        update_history.LogDeletion();
        update_history.FlushAfterDelete();
        update_history.Detach();
        commit();
    } catch (const db::DbError&) {
        update_history.Detach();
        update_history.PendingLog.clear();
        rollback();
        throw;
    }
    return true;
}

QString ChangeLog::logStatement(const QString& description, const DataSet& dataSet,
                                const QString& table, const QString& keyField) const {
    // The key is a number; one that is not reads as NULL rather than breaking the statement.
    bool number = false;
    const qint64 key = dataSet.fieldByName(keyField).asString().toLongLong(&number);
    return QStringLiteral(
               "INSERT INTO ZUR_LOG([table], [row_id], [descr], [ZUR_User], [comp]) "
               "VALUES(") +
           db::sqlString(table) + QStringLiteral(", ") +
           (number ? QString::number(key) : QStringLiteral("NULL")) + QStringLiteral(", ") +
           db::sqlString(description) + QStringLiteral(", ") +
           db::sqlString(SessionContext::instance().current_login) + QStringLiteral(", ") +
           db::sqlString(workstation_) + u')';
}

void ChangeLog::LogFieldChange(const QString& description, DataSet& dataSet, const QString& table,
                               const QString& keyField, QStringList& pending) {
    pending.append(logStatement(description, dataSet, table, keyField));
}

void ChangeLog::LogRowDeletion(const QString& description, DataSet& dataSet, const QString& table,
                               const QString& keyField, QStringList& pending) {
    const QString key = dataSet.fieldByName(keyField).asString();
    pending.append(logStatement(QStringLiteral("Запись с уникальным номером - '") + key +
                                    QStringLiteral("' была удалена - ") + description + u'.',
                                dataSet, table, keyField));
}

void ChangeLog::ExecutePendingLog(QStringList& pending) {
    try {
        for (const QString& line : pending) {
            dm().ADOCon.execute(line);
        }
    } catch (const db::DbError&) {
        // The change goes back with its log; the hook lets go and nothing stays pending.
        update_history.Detach();
        pending.clear();
        rollback();
        throw;
    }
    update_history.Detach();
}

void ChangeLog::begin(DataSet& dataSet) {
    dm().recordStore.begin(*dataSet.connection());
}

void ChangeLog::commit() {
    dm().recordStore.commit();
}

void ChangeLog::rollback() {
    dm().recordStore.rollback();
}

}  // namespace zur::data
