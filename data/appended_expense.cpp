/*
 * Checks a new expense row that the grid appends before it is posted, and gives it the cash desk
 * afterwards. missing_expense_fields lists the empty fields by the grid's titles, and
 * incomplete_expense_notice quotes them into one sentence. check_appended_expense refuses the row
 * with that sentence, or sets a null Onul to false. assign_cash_desk is a separate UPDATE, run
 * once the inserted row's id is known.
 */
#include "data/appended_expense.h"

#include "data/record_refusal.h"
#include "platform/db/connection.h"
#include "platform/db/dataset/dataset.h"

namespace zur::data {

namespace {

// A field counts as empty when its value, read as text and trimmed, is blank, so null, "" and "
// " are all empty.
bool empty(const db::DataSet& record, const char* field) {
    return record.value(QString::fromLatin1(field)).toString().trimmed().isEmpty();
}

}  // namespace

QStringList missing_expense_fields(const db::DataSet& record) {
    QStringList missing;
    // Any one of the four payer fields is enough. Only when all four are empty is "Получатель"
    // listed, once, ahead of the others.
    const bool recipient = !empty(record, "id_student") || !empty(record, "id_teacher") ||
                           !empty(record, "id_abiturient") || !empty(record, "dopol");
    if (!recipient) {
        missing << QStringLiteral("Получатель");
    }
    // In the order of the grid's columns.
    const std::pair<const char*, QString> fields[] = {
        {"id_uslug", QStringLiteral("Услуга")},     {"p104", QStringLiteral("№ Ордера")},
        {"id_v_opl", QStringLiteral("Вид оплаты")}, {"p102", QStringLiteral("Сумма")},
        {"p103", QStringLiteral("Дата")},           {"id_a_year", QStringLiteral("Уч. год")},
    };
    for (const auto& [field, title] : fields) {
        if (empty(record, field)) {
            missing << title;
        }
    }
    return missing;
}

QString incomplete_expense_notice(const QStringList& missing) {
    QStringList quoted;
    for (const QString& field : missing) {
        quoted << QStringLiteral("«%1»").arg(field);
    }
    // For example, {"Сумма","Дата"} gives "…не заполнены поля «Сумма», «Дата».", while a single
    // field takes the singular "поле".
    return QStringLiteral("Новая строка расхода не сохранена: ") +
           (missing.size() == 1 ? QStringLiteral("не заполнено поле ")
                                : QStringLiteral("не заполнены поля ")) +
           quoted.join(QStringLiteral(", ")) + u'.';
}

void check_appended_expense(db::DataSet& record) {
    const QStringList missing = missing_expense_fields(record);
    if (!missing.isEmpty()) {
        refuse_with(incomplete_expense_notice(missing));
    }
    db::Field& annulled = record.fieldByName(QStringLiteral("Onul"));
    // Only a null Onul is set; a value already present is kept.
    if (annulled.isNull()) {
        annulled.setValue(false);
    }
}

void assign_cash_desk(db::Connection& connection, qint64 expense, int cashDesk) {
    // The desk and the id go as bound parameters, not into the statement's text.
    connection.execute(
        QStringLiteral("UPDATE Expense SET id_kassa = :kassa WHERE id_expense = :id"),
        {{QStringLiteral("kassa"), cashDesk}, {QStringLiteral("id"), expense}});
}

}  // namespace zur::data
