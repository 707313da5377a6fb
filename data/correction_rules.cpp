// The rules of a found record's correction that see the stored rows: they run inside the
// record's write transaction, so that what they saw is still so when the record is written.

#include "data/dm_smeta.h"
#include "data/payment_limit.h"
#include "data/record_refusal.h"
#include "platform/db/dataset/field_values.h"

#include <QStringList>

namespace zur::data {

using db::DataSet;
using db::Field;

namespace {

const QString kAmountNotPositive =
    QStringLiteral("Сумма должна быть больше нуля: исправление не сохранено.");
// %1 what changed, and who changed it when.
const QString kChangedMeanwhile = QStringLiteral(
    "Запись изменена другим пользователем: %1.\nИсправление не сохранено. Запись перечитана: "
    "внесите исправление снова, если оно ещё нужно.");
const QString kDeletedMeanwhile = QStringLiteral(
    "Запись изменена другим пользователем: она удалена.\nИсправление не сохранено, список "
    "перечитан.");

// The stamps of the last write: whoever corrected a record last, not part of what it says.
bool isStamp(const Field& field) {
    return field.name().compare(u"ZUR_USER", Qt::CaseInsensitive) == 0 ||
           field.name().compare(u"ZUR_Update", Qt::CaseInsensitive) == 0;
}

bool sameValue(const Field& field, const QVariant& a, const QVariant& b) {
    return db::valueKey(field.convert(a)) == db::valueKey(field.convert(b));
}

bool changed(const Field& field) {
    return !sameValue(field, field.value(), field.oldValue());
}

QString shown(const Field& field, const QVariant& value) {
    const QString text = field.format(field.convert(value));
    return text.isEmpty() ? QStringLiteral("NULL") : text;
}

qint64 tyiyns(const Field& amount) {
    return qRound64(amount.asFloat() * 100);
}

}  // namespace

void TDM_Smeta::underRecordStore(const std::function<void()>& rules) {
    recordStore.begin(ADOCon);
    try {
        rules();
    } catch (...) {
        recordStore.rollback();
        throw;
    }
}

void TDM_Smeta::refuseRecord(DataSet& record, const QString& text) {
    // The message waits for nobody's lock: other desks go on while the cashier reads it.
    recordStore.rollback();
    try {
        refuse_with(text);
    } catch (const db::Abort&) {
        // The edit stays to be corrected and applied again.
        if (record.isEditing()) {
            notices.unsavedEdit(true);
        }
        throw;
    }
}

void TDM_Smeta::abortRecord(const db::DbError& error) {
    recordStore.rollback();
    report_and_abort(error);
}

void TDM_Smeta::checkUnchanged(DataSet& record, const QString& table, const QString& keyField) {
    if (record.state() != db::DataSetState::Edit) {
        return;
    }
    const QVariant key = record.fieldByName(keyField).oldValue();
    db::ResultSet stored;
    try {
        stored =
            ADOCon.query(QStringLiteral("SELECT * FROM %1 WHERE %2 = :key").arg(table, keyField),
                         {{QStringLiteral("key"), key}});
    } catch (const db::DbError& error) {
        abortRecord(error);
    }
    QString text = kDeletedMeanwhile;
    if (!stored.rows.isEmpty()) {
        const QVector<QVariant>& row = stored.rows.first();
        QStringList changes;
        QString who;
        for (int column = 0; column < stored.columns.size(); ++column) {
            const Field* field = record.findField(stored.columns[column].name);
            if (field == nullptr || field->kind() != db::FieldKind::Data) {
                continue;
            }
            if (isStamp(*field)) {
                who +=
                    (who.isEmpty() ? QString() : QStringLiteral(", ")) + shown(*field, row[column]);
            } else if (!sameValue(*field, row[column], field->oldValue())) {
                changes.append(QStringLiteral("%1 «%2» вместо «%3»")
                                   .arg(field->name(), shown(*field, row[column]),
                                        shown(*field, field->oldValue())));
            }
        }
        if (changes.isEmpty()) {
            return;
        }
        text =
            kChangedMeanwhile.arg(changes.join(QStringLiteral("; ")) +
                                  (who.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(who)));
    }
    // The list shows the record as it is stored now; the cashier corrects that.
    recordStore.rollback();
    (void)record.cancel();
    record.requery();
    (void)record.locate(keyField, key);
    refuse_with(text);
}

void TDM_Smeta::checkPaymentAmount(DataSet& payment) {
    const Field& amount = payment.fieldByName(QStringLiteral("p102"));
    if (!changed(amount)) {
        return;
    }
    if (amount.isNull() || tyiyns(amount) <= 0) {
        refuseRecord(payment, kAmountNotPositive);
    }
    QString refusal;
    try {
        refusal = payment_amount_refusal(
            ADOCon, payment.fieldByName(QStringLiteral("id_payment")).asInteger(),
            amount.asFloat());
    } catch (const db::DbError& error) {
        abortRecord(error);
    }
    if (!refusal.isEmpty()) {
        refuseRecord(payment, refusal);
    }
}

void TDM_Smeta::checkExpenseAmount(DataSet& expense) {
    const Field& amount = expense.fieldByName(QStringLiteral("p102"));
    const Field& annulled = expense.fieldByName(QStringLiteral("Onul"));
    const Field& payment = expense.fieldByName(QStringLiteral("id_payment"));
    const bool inserting = expense.state() == db::DataSetState::Insert;
    if (changed(amount) && (!amount.isNull() || !inserting) &&
        (amount.isNull() || tyiyns(amount) <= 0)) {
        refuseRecord(expense, kAmountNotPositive);
    }
    // A refund counts against its payment unless annulled: a new amount, a refund annulled no
    // more, or a refund moved to another payment are measured again.
    if (payment.isNull() || annulled.asBoolean() ||
        !(changed(amount) || changed(annulled) || changed(payment))) {
        return;
    }
    QString refusal;
    try {
        refusal = refund_refusal(
            ADOCon, payment.asInteger(), amount.asFloat(),
            inserting ? 0 : expense.fieldByName(QStringLiteral("id_expense")).asInteger());
    } catch (const db::DbError& error) {
        abortRecord(error);
    }
    if (!refusal.isEmpty()) {
        refuseRecord(expense, refusal);
    }
}

QString TDM_Smeta::deletionRefusal(const QString& table, qint64 id) {
    return table.compare(u"Payment", Qt::CaseInsensitive) == 0
               ? payment_deletion_refusal(ADOCon, id)
               : QString();
}

}  // namespace zur::data
