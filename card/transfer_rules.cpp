/*
 * Helpers shared by the transfer windows. load_groups_of reloads the data module's ADOQ_Group2
 * with one speciality's groups. typed_transfer turns typed text into a positive amount, or shows
 * why it cannot. store_within_payment runs a caller's write inside a transaction, after the
 * payment's limit has allowed the amount.
 */
#include "card/transfer_rules.h"

#include "data/dm_smeta.h"
#include "data/payment_limit.h"
#include "documents/money.h"
#include "platform/notice/notices.h"

namespace zur::card {

namespace {

const QString kAmountField = QStringLiteral("Сумма");
const QString kZeroTransfer =
    QStringLiteral("Сумма переноса должна быть больше нуля: перенос не записан.");

}  // namespace

void load_groups_of(int speciality) {
    db::DataSet& groups = *data::dm().ADOQ_Group2;
    groups.close();
    // The speciality is an int written with QString::number, so only a number reaches the WHERE
    // clause.
    groups.setSql(
        QStringLiteral(
            " SELECT dbo.g_s.id_group, dbo.[group].p20, dbo.g_s.id_speciality FROM      "
            "   dbo.g_s INNER JOIN dbo.[group] ON dbo.g_s.id_group = dbo.[group].id_group "
            "WHERE     (dbo.g_s.id_speciality = ") +
        QString::number(speciality) + QStringLiteral(")"));
    groups.open();
}

std::optional<double> typed_transfer(const QString& typed) {
    const documents::TypedAmount amount = documents::read_amount(typed, kAmountField);
    if (!amount.refusal.isEmpty()) {
        ui::message(amount.refusal, ui::kNotice, ui::Icon::Warning, ui::Button::Ok);
        return std::nullopt;
    }
    // An amount that read_amount accepted but that rounds to zero or below is still refused, with
    // kZeroTransfer.
    if (documents::round_money(amount.value) <= 0) {
        ui::message(kZeroTransfer, ui::kNotice, ui::Icon::Warning, ui::Button::Ok);
        return std::nullopt;
    }
    return amount.value;
}

bool store_within_payment(qint64 payment, double amount, const data::Replacing& replacing,
                          const std::function<bool()>& store) {
    QString refusal;
    {
        // The write lock is taken before the payment's sums are read: no other desk can add a
        // refund or a transfer of this payment between the look and the write.
        db::Transaction transaction(data::dm().ADOCon);
        refusal = data::transfer_refusal(data::dm().ADOCon, payment, amount, replacing);
        if (refusal.isEmpty()) {
            // If store fails, the function returns false without a message and the transaction's
            // scope ends without commit.
            if (!store()) {
                return false;
            }
            transaction.commit();
        }
    }
    // The refusal is shown only here, after the block has closed, so the transaction has already
    // ended before the cashier reads it.
    if (!refusal.isEmpty()) {
        ui::message(refusal, ui::application_title(), ui::Icon::None, ui::Button::Ok);
        return false;
    }
    return true;
}

}  // namespace zur::card
