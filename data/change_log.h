#pragma once
// The audit log of the order search window: the change-history hook with its three callbacks
// that turn a description into an INSERT on ZUR_LOG, collect the statements and run them once
// the change itself is stored.
//
// Each logged change is stored in one transaction with its log rows: the data module's record
// store (TDM_Smeta::recordStore), begun by the record's before-post rules (or at the latest right
// before the record is written, beginStore) or before a deletion's statement, and ended after the
// log statements ran. A change whose log is refused is rolled back with it and the error reaches
// the action that stored it.

#include "data/update_history.h"
#include "platform/db/connection.h"

namespace zur::data {

class ChangeLog {
  public:
    // `workstation` goes into the column [comp] (computer name, "\", local address).
    explicit ChangeLog(const QString& workstation);
    ~ChangeLog();

    // Detaches from whatever the hook watches, attaches it to `dataSet` (both flags false)
    // and collects the changes of the current record now.
    void recordChanges(db::DataSet& dataSet, const QString& table, const QString& keyField);
    // The record of `dataSet` is about to be written: the transaction that takes the change
    // and its log is begun (unless the record's rules began it).
    void beginStore(db::DataSet& dataSet);
    // Runs `statement` (a DELETE of the current record of `dataSet`) and logs the deletion in
    // one transaction, when the data module's deletion rule lets it (false, after its message,
    // when not); throws DbError and leaves nothing done when the statement or the log is
    // refused.
    [[nodiscard]] bool deleteRecord(db::DataSet& dataSet, const QString& statement,
                                    const QString& table, const QString& keyField);

    // The INSERT of one ZUR_LOG row; every value escaped.
    QString logStatement(const QString& description, const db::DataSet& dataSet,
                         const QString& table, const QString& keyField) const;

    TADOUpdateHistoryExec& hook() { return update_history; }

  private:
    void LogFieldChange(const QString& description, db::DataSet& dataSet, const QString& table,
                        const QString& keyField, QStringList& pending);
    void LogRowDeletion(const QString& description, db::DataSet& dataSet, const QString& table,
                        const QString& keyField, QStringList& pending);
    void ExecutePendingLog(QStringList& pending);
    void begin(db::DataSet& dataSet);
    void commit();
    void rollback();

    TADOUpdateHistoryExec update_history;
    QString workstation_;
};

}  // namespace zur::data
