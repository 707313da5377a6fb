// The record rules of the reference data: the cash desk's accounts and purposes of payment.

#include "data/dm_smeta.h"
#include "data/record_refusal.h"
#include "data/session_context.h"

namespace zur::data {

using db::DataSet;

namespace {

void stampCashDesk(DataSet& set) {
    set.fieldByName(QStringLiteral("id_kassa")).setValue(SessionContext::instance().cash_desk_id);
}

// How many rows use the record: the sum of the counts the statement returns for its key.
int usesOf(DataSet& set, const QString& countSql, const char* key) {
    const db::ResultSet result = set.connection()->query(
        countSql, {{QStringLiteral("id"), set.value(QString::fromLatin1(key))}});
    int uses = 0;
    for (const QVector<QVariant>& row : result.rows) {
        uses += row.value(0).toInt();
    }
    return uses;
}

// A percentage of a purpose: empty, or 0 to 100.
void checkPercentages(DataSet& set) {
    for (const char* percent : {"proc1", "proc2"}) {
        const db::Field& field = set.fieldByName(QString::fromLatin1(percent));
        if (!field.isNull() && (field.asFloat() < 0 || field.asFloat() > 100)) {
            refuse_with(QStringLiteral("Процент должен быть от 0 до 100 (введено %1).")
                            .arg(field.asFloat()));
        }
    }
}

}  // namespace

void TDM_Smeta::attachReferenceRules() {
    ADOT_Shet->onCalcFields = [](DataSet& set) {
        for (const QString& suffix : {QString(), QStringLiteral("2")}) {
            set.fieldByName(QStringLiteral("Normal_Shet") + suffix)
                .setValue(set.fieldByName(QStringLiteral("shet") + suffix).asString() + u'(' +
                          set.fieldByName(QStringLiteral("n_shet") + suffix).asString() + u')');
        }
    };
    ADOT_Shet->beforePost = stampCashDesk;
    ADOT_Uslugi_2->beforePost = [](DataSet& set) {
        stampCashDesk(set);
        checkPercentages(set);
        if (set.state() != db::DataSetState::Insert) {
            return;
        }
        for (const char* percent : {"proc1", "proc2"}) {
            db::Field& field = set.fieldByName(QString::fromLatin1(percent));
            if (field.isNull()) {
                field.setValue(0.0);
            }
        }
        // "Показывать" left unticked is stored as it is shown, not as the column's default.
        db::Field& visible = set.fieldByName(QStringLiteral("is_visible"));
        if (visible.isNull()) {
            visible.setValue(false);
        }
    };

    // A purpose or an account that stored records use stays: a deleted one would leave payments
    // that no list can show.
    ADOT_Uslugi_2->beforeDelete = [](DataSet& set) {
        const int uses =
            usesOf(set,
                   QStringLiteral("SELECT COUNT(*) FROM Payment WHERE id_uslug = :id UNION ALL "
                                  "SELECT COUNT(*) FROM Expense WHERE id_uslug = :id"),
                   "id_uslug");
        if (uses > 0) {
            refuse_with(QStringLiteral("Целевое назначение «%1» нельзя удалить: по нему записано "
                                       "оплат и расходов: %2.")
                            .arg(set.value(QStringLiteral("uslugi")).toString())
                            .arg(uses));
        }
    };
    ADOT_Shet->beforeDelete = [](DataSet& set) {
        const int uses = usesOf(
            set, QStringLiteral("SELECT COUNT(*) FROM uslugi WHERE id_shet = :id"), "id_shet");
        if (uses > 0) {
            refuse_with(QStringLiteral("Счёт «%1» нельзя удалить: его используют целевые "
                                       "назначения: %2.")
                            .arg(set.value(QStringLiteral("Normal_Shet")).toString())
                            .arg(uses));
        }
    };
}

}  // namespace zur::data
