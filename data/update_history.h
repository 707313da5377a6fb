#pragma once
// The change-history hook: attached to one data set, it takes over six of its event slots,
// compares every data field before and after an edit, describes a deleted record field by field
// and hands each description to a callback. The callbacks build and run the log statements.

#include "platform/db/dataset/dataset.h"

#include <QStringList>
#include <functional>

namespace zur::data {

class TADOUpdateHistoryExec {
  public:
    using DescriptionEvent = std::function<void(
        const QString& description, db::DataSet& dataSet, const QString& tableName,
        const QString& keyFieldName, QStringList& pendingLog)>;
    using FlushEvent = std::function<void(QStringList& pendingLog)>;

    TADOUpdateHistoryExec() = default;
    ~TADOUpdateHistoryExec();
    TADOUpdateHistoryExec(const TADOUpdateHistoryExec&) = delete;
    TADOUpdateHistoryExec& operator=(const TADOUpdateHistoryExec&) = delete;

    // Every caller detaches first: Attach does not look at an earlier attachment.
    void Attach(db::DataSet& dataSet, const QString& tableName, const QString& keyFieldName,
                bool hookBeforePost, bool chainBeforeDelete);
    void Detach();

    void LogChanges() { LogChanges(DataSet); }
    void LogChanges(db::DataSet* dataSet);
    void LogDeletion() { LogDeletion(DataSet); }
    void LogDeletion(db::DataSet* dataSet);
    void FlushAfterPost(db::DataSet& dataSet);
    void FlushAfterDelete() { FlushAfterDelete(DataSet); }
    void FlushAfterDelete(db::DataSet* dataSet);
    // Lets the error through unchanged. The statements collected for the refused change are
    // dropped at once, so that no later flush can run them.
    void DetachOnError(db::DataSet& dataSet, const db::DbError& error, db::ErrorAction& action);

    db::DataSet* DataSet = nullptr;
    QString TableName;
    QString KeyFieldName;
    QStringList PendingLog;
    // "<?>" stands for the field name, "<old>" and "<new>" for the values; empty: the built-in
    // English sentence.
    QString Template;
    bool HookBeforePost = true;
    bool ChainBeforeDelete = false;

    db::DataSet::Event SavedBeforePost, SavedAfterPost, SavedBeforeDelete, SavedAfterDelete;
    db::DataSet::ErrorEvent SavedOnEditError, SavedOnPostError;

    DescriptionEvent OnFieldChange;
    FlushEvent OnFlush;
    DescriptionEvent OnRowDelete;
};

// Descriptions are the texts as the log stores them; the statement that writes one escapes it.
// The text of a field's value in a change description: "NULL" when empty, dates without their
// time (dd.MM.yyyy), anything else as the field's text.
QString change_value_text(const db::Field& field, bool oldValue);
// The text of a field's value in a deleted-record description: "NULL" when empty; floating
// point numbers, dates and texts between single quotes.
QString row_value_text(const db::Field& field);

}  // namespace zur::data
