#include "card/transfer_rules.h"

#include "data/dm_smeta.h"
#include "documents/money.h"
#include "platform/notice/notices.h"

namespace zur::card {

namespace {

const QString kOverTransfer = QStringLiteral(
    "Переводимая сумма превышает исходную сумму денег! Общая сумма оплаты составляет ");
const QString kNotANumber =
    QStringLiteral("Сумма переноса должна быть числом, например 1500 или 0,5.");

double sumOf(const QString& table, int payment) {
    return data::dm()
        .ADOCon
        .query(QStringLiteral("Select SUM(p102NewSpec)as Summa From [ZUR].[dbo].[") + table +
               QStringLiteral("]Where id_payment=") + QString::number(payment))
        .first(QStringLiteral("Summa"))
        .toDouble();
}

}  // namespace

void load_groups_of(int speciality) {
    db::DataSet& groups = *data::dm().ADOQ_Group2;
    groups.close();
    groups.setSql(
        QStringLiteral(
            " SELECT dbo.g_s.id_group, dbo.[group].p20, dbo.g_s.id_speciality FROM      "
            "   dbo.g_s INNER JOIN dbo.[group] ON dbo.g_s.id_group = dbo.[group].id_group "
            "WHERE     (dbo.g_s.id_speciality = ") +
        QString::number(speciality) + QStringLiteral(")"));
    groups.open();
}

double transferred_from(int payment) {
    return sumOf(QStringLiteral("PaymentTransfer"), payment) +
           sumOf(QStringLiteral("PaymentTransfer_Virtual"), payment);
}

bool within_payment(double total) {
    const db::Field& amount = data::dm().ADOQ_Payment2V->fieldByName(QStringLiteral("p102"));
    if (documents::round_money(total) <= documents::round_money(amount.value().toDouble())) {
        return true;
    }
    ui::message(kOverTransfer + amount.asString() + QStringLiteral(" сом"), ui::application_title(),
                ui::Icon::None, ui::Button::Ok);
    return false;
}

std::optional<double> typed_transfer(const QString& typed) {
    const std::optional<double> amount = documents::read_amount(typed);
    if (!amount) {
        ui::message(kNotANumber, ui::kNotice, ui::Icon::Warning, ui::Button::Ok);
    }
    return amount;
}

}  // namespace zur::card
