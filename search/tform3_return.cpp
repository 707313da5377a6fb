// "Возврат": the current receipt handed to the desk's expense page to be refunded.

#include "data/dm_smeta.h"
#include "platform/db/dataset/dataset.h"
#include "search/tform3.h"

#include <QTabWidget>

namespace zur::search {

// Reloads ADOQ_Groups for the current receipt. The query joins Groups_payment to group for p20 and
// filters on the receipt's id_rate, id_speciality and id_group, spliced in as text. For example,
// 2, 15 and 40 give "id_rate = 2 … id_speciality = 15 … id_group = 40". An empty list or any empty
// key gives a TOP(0) query instead, so the set still opens, with the p20 field but no rows.
void TForm3::find_payment_group() {
    db::DataSet& groups = *data::dm().ADOQ_Groups;
    const auto text = [this](const char* column) {
        return receipts().value(QString::fromLatin1(column)).toString();
    };
    // The set is closed before its statement is replaced, and then reopened with the new one.
    groups.close();
    if (!receipts().isEmpty() && !text("id_rate").isEmpty() && !text("id_a_year").isEmpty() &&
        !text("id_speciality").isEmpty() && !text("id_group").isEmpty()) {
        groups.setSql(
            QStringLiteral(
                " SELECT     TOP (100) PERCENT dbo.Groups_payment.id_group, dbo.[group].p20  FROM  "
                "       dbo.Groups_payment INNER JOIN  dbo.[group] ON "
                "dbo.Groups_payment.id_group = dbo.[group].id_group  WHERE     "
                "(dbo.Groups_payment.id_rate = ") +
            text("id_rate") + QStringLiteral(") ") +
            QStringLiteral(" AND (dbo.Groups_payment.id_speciality = ") + text("id_speciality") +
            QStringLiteral(") ") + QStringLiteral(" AND (dbo.Groups_payment.id_group = ") +
            text("id_group") + QStringLiteral(") ") +
            QStringLiteral(" ORDER BY dbo.Groups_payment.p20"));
    } else {
        groups.setSql(QStringLiteral(
            "SELECT TOP(0) Groups_payment.p20, Groups_payment.id_group FROM  Groups_payment "));
    }
    groups.open();
}

// Outside the "Остальные" tab, the note is the fixed first-course text with the year. On that tab
// it is built as rate + " гр." + group + " за " + year + " уч. год.". The group part is dropped
// when no group is found, and the note is empty when the year is empty too.
QString TForm3::returnNote() {
    const QString year = receipts().value(QStringLiteral("Year")).toString();
    if (panel.PageControl2->currentWidget() != panel.TabSheet2) {
        return QStringLiteral("На 1 курс за ") + year + QStringLiteral(" уч. год.");
    }
    find_payment_group();
    const QString rate = receipts().value(QStringLiteral("Rate")).toString();
    const db::DataSet& groups = *data::dm().ADOQ_Groups;
    // Without a row, p20 is not read and the group counts as empty.
    const QString group = groups.isEmpty() ? QString() : groups.value("p20").toString();
    if (!group.isEmpty()) {
        return rate + QStringLiteral(" гр.") + group + QStringLiteral(" за ") + year +
               QStringLiteral(" уч. год.");
    }
    if (!year.isEmpty()) {
        return rate + QStringLiteral(" за ") + year + QStringLiteral(" уч. год.");
    }
    return {};
}

// A return needs an open receipts list with a current id_payment and a startReturn handler;
// otherwise nothing happens. The window closes only when the handler reports success.
void TForm3::ReturnBtnClick() {
    if (!receipts().isOpen() || receipts().isEmpty() ||
        receipts().value(QStringLiteral("id_payment")).isNull() || !startReturn) {
        return;
    }
    data::ReturnRequest request;
    request.payment_id = receipts().value(QStringLiteral("id_payment")).toLongLong();
    const QString additional = receipts().value(QStringLiteral("p104_1")).toString();
    // The additional order number p104_1 is used in preference to p104 whenever it is not empty.
    request.order_no =
        additional.isEmpty() ? receipts().value(QStringLiteral("p104")).toString() : additional;
    request.pay_date = receipts().value(QStringLiteral("p103")).toDateTime();
    request.amount = receipts().value(QStringLiteral("p102")).toDouble();
    request.year_id = receipts().value(QStringLiteral("id_a_year"));
    request.note = returnNote();
    if (startReturn(request)) {
        close();
    }
}

}  // namespace zur::search
