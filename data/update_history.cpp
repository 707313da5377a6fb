// The change-history hook.

#include "data/update_history.h"

#include "platform/db/dataset/field_values.h"

namespace zur::data {

using db::Field;
using db::FieldFamily;

namespace {

// The text both value-text functions give for an empty value, in change descriptions and in
// deleted-record descriptions alike.
const QString kNull = QStringLiteral("NULL");

// A null is settled before QVariant's own comparison is reached: two nulls count as equal, and a
// null never equals a non-null. A field going from empty to a value, or back, is therefore always
// described as a change.
bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) {
        return a.isNull() == b.isNull();
    }
    return a == b;
}

// With no template the built-in sentence is used; otherwise every "<?>", "<old>" and "<new>" is
// replaced. For example, the template "<?>: <old> -> <new>" with field SUMMA going from 100 to 150
// gives "SUMMA: 100 -> 150".
QString describeChange(const QString& templateText, const Field& field) {
    const QString oldText = change_value_text(field, true);
    const QString newText = change_value_text(field, false);
    if (templateText.isEmpty()) {
        return QStringLiteral("The field \"%1\" has been changed from \"%2\" on \"%3\".")
            .arg(field.name(), oldText, newText);
    }
    QString description = templateText;
    description.replace(QStringLiteral("<?>"), field.name());
    description.replace(QStringLiteral("<old>"), oldText);
    description.replace(QStringLiteral("<new>"), newText);
    return description;
}

}  // namespace

QString change_value_text(const Field& field, bool oldValue) {
    const QVariant value = oldValue ? field.oldValue() : field.value();
    // The value is formatted by the field's type. An empty result is turned into "NULL" before the
    // family is looked at, so a null date never reaches toDateTime.
    const QString text = db::formatFieldValue(value, field.type(), {});
    if (text.isEmpty()) {
        return kNull;
    }
    switch (field.family()) {
        case FieldFamily::DateTime:
            // The date alone, in the program's one date form whatever the workstation's locale.
            return value.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
        default:
            return text;
    }
}

QString row_value_text(const Field& field) {
    // Reads only the field's current text, since a deleted record is described once and has no old
    // and new pair.
    const QString text = field.asString();
    if (text.isEmpty()) {
        return kNull;
    }
    switch (field.family()) {
        case FieldFamily::Float:
        case FieldFamily::DateTime:
        case FieldFamily::Text:
            // For example, a text field holding Ann gives 'Ann', while an integer 42 stays 42.
            return u'\'' + text + u'\'';
        default:
            return text;
    }
}

TADOUpdateHistoryExec::~TADOUpdateHistoryExec() {
    // Gives the data set back its six saved events, so a data set that outlives the hook keeps no
    // handlers bound to it.
    Detach();
}

void TADOUpdateHistoryExec::Attach(db::DataSet& dataSet, const QString& tableName,
                                   const QString& keyFieldName, bool hookBeforePost,
                                   bool chainBeforeDelete) {
    TableName = tableName;
    KeyFieldName = keyFieldName;
    HookBeforePost = hookBeforePost;
    ChainBeforeDelete = chainBeforeDelete;
    // All six slots are saved, before-post included even when it is not taken over, so Detach can
    // restore every slot without conditions.
    SavedBeforePost = dataSet.beforePost;
    SavedAfterPost = dataSet.afterPost;
    SavedBeforeDelete = dataSet.beforeDelete;
    SavedAfterDelete = dataSet.afterDelete;
    SavedOnEditError = dataSet.onEditError;
    SavedOnPostError = dataSet.onPostError;
    DataSet = &dataSet;
    // With hookBeforePost false, the data set's own before-post stays in place. LogChanges then
    // has to be called from outside before the post.
    if (hookBeforePost) {
        dataSet.beforePost = [this](db::DataSet& set) { LogChanges(&set); };
    }
    dataSet.afterPost = [this](db::DataSet& set) { FlushAfterPost(set); };
    dataSet.beforeDelete = [this](db::DataSet& set) { LogDeletion(&set); };
    dataSet.afterDelete = [this](db::DataSet& set) { FlushAfterDelete(&set); };
    // Edit errors and post errors share one handler, and either one detaches the hook and drops
    // the pending statements.
    const auto onError = [this](db::DataSet& set, const db::DbError& error,
                                db::ErrorAction& action) { DetachOnError(set, error, action); };
    dataSet.onEditError = onError;
    dataSet.onPostError = onError;
}

void TADOUpdateHistoryExec::Detach() {
    // Calling Detach before any Attach, or a second time, does nothing.
    if (DataSet == nullptr) {
        return;
    }
    DataSet->beforePost = SavedBeforePost;
    DataSet->afterPost = SavedAfterPost;
    DataSet->beforeDelete = SavedBeforeDelete;
    DataSet->afterDelete = SavedAfterDelete;
    DataSet->onEditError = SavedOnEditError;
    DataSet->onPostError = SavedOnPostError;
    // Cleared so that the destructor's Detach, coming after an explicit one, leaves the data set
    // alone.
    DataSet = nullptr;
}

void TADOUpdateHistoryExec::LogChanges(db::DataSet* dataSet) {
    // Whatever an earlier pass left is stale: a post of a new record must not run it.
    PendingLog.clear();
    // Only a record in edit state is compared, and only when a change callback is set. A posted
    // insert therefore collects nothing for the after-post flush.
    if (dataSet != nullptr && OnFieldChange && dataSet->state() == db::DataSetState::Edit &&
        dataSet->fieldCount() > 0) {
        for (int i = 0; i < dataSet->fieldCount(); ++i) {
            const Field& field = dataSet->field(i);
            // Fields that are not data fields are skipped, as are fields whose value equals their
            // old value under sameValue.
            if (field.kind() != db::FieldKind::Data || sameValue(field.value(), field.oldValue())) {
                continue;
            }
            OnFieldChange(describeChange(Template, field), *dataSet, TableName, KeyFieldName,
                          PendingLog);
        }
    }
    // The saved before-post rule runs only when this hook replaced it, and only after the
    // comparison. When before-post was left alone, the data set calls its own rule.
    if (HookBeforePost && SavedBeforePost && dataSet != nullptr) {
        SavedBeforePost(*dataSet);
    }
}

void TADOUpdateHistoryExec::LogDeletion(db::DataSet* dataSet) {
    if (dataSet != nullptr && dataSet->fieldCount() > 0) {
        PendingLog.clear();
        QString text;
        // A ", " follows every data field but the last. If the last field is not a data field, the
        // separator left by the previous one is chopped. For example, ID=5, NAME=Ann and a last
        // non-data field give "ID[5], NAME['Ann']", and then "(ID[5], NAME['Ann'])".
        const int last = dataSet->fieldCount() - 1;
        for (int i = 0; i <= last; ++i) {
            const Field& field = dataSet->field(i);
            if (field.kind() == db::FieldKind::Data) {
                text += field.name() + u'[' + row_value_text(field) + u']';
                if (i < last) {
                    text += QStringLiteral(", ");
                }
            } else if (i == last) {
                text.chop(2);
            }
        }
        if (OnRowDelete) {
            OnRowDelete(u'(' + text + u')', *dataSet, TableName, KeyFieldName, PendingLog);
        }
    }
    // The earlier before-delete runs only when chainBeforeDelete was set; otherwise it is not
    // called while the hook is attached.
    if (ChainBeforeDelete && SavedBeforeDelete && dataSet != nullptr) {
        SavedBeforeDelete(*dataSet);
    }
}

void TADOUpdateHistoryExec::FlushAfterPost(db::DataSet& dataSet) {
    // OnFlush runs the statements the before-post pass collected, then the earlier after-post rule
    // runs. The list is cleared last, so nothing carries over to the next post.
    if (!PendingLog.isEmpty() && OnFlush) {
        OnFlush(PendingLog);
    }
    if (SavedAfterPost) {
        SavedAfterPost(dataSet);
    }
    PendingLog.clear();
}

void TADOUpdateHistoryExec::FlushAfterDelete(db::DataSet* dataSet) {
    // The same order as after a post: the deletion's statements first, then the earlier
    // after-delete rule, then an empty list.
    if (!PendingLog.isEmpty() && OnFlush) {
        OnFlush(PendingLog);
    }
    if (SavedAfterDelete && dataSet != nullptr) {
        SavedAfterDelete(*dataSet);
    }
    PendingLog.clear();
}

void TADOUpdateHistoryExec::DetachOnError(db::DataSet&, const db::DbError&, db::ErrorAction&) {
    // After this the data set's own events are back in place, so a retried post is not logged
    // unless the hook is attached again.
    Detach();
    PendingLog.clear();
}

}  // namespace zur::data
