// Order numbers: the next number from the database when the date is left, the recent numbers
// beside it, and the additional number's automatic insert.

#include "data/dm_smeta.h"
#include "data/session_context.h"
#include "desk/desk_kit.h"
#include "desk/order_number_claim.h"
#include "desk/tform1.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/dialogs.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTabWidget>

namespace zur::desk {

namespace {

QString getThreeNums(const QString& date, int direction, int which) {
    return QStringLiteral("EXEC GetThreeNums '") + date + QStringLiteral("', ") +
           QString::number(data::SessionContext::instance().current_user_id) +
           QStringLiteral(", ") + QString::number(direction) + QStringLiteral(", ") +
           QString::number(which);
}

void reopen(db::DataSet& list, const QString& statement) {
    list.close();
    list.setSql(statement);
    list.open();
}

}  // namespace

QString TForm1::orderDate() const {
    return payment.DateTimePicker->date().toString(QStringLiteral("dd.MM.yyyy"));
}

void TForm1::Vid_Oplaty_ComboBoxClick() {
    payment.Oplata_Edit->setEnabled(payment.Vid_Oplaty_ComboBox->hasValue());
    // Without a kind the statement would be malformed: nothing is sent.
    if (!payment.Vid_Oplaty_ComboBox->hasValue()) {
        return;
    }
    data::dm().ADOCon.execute(
        get_num_statement(orderDate(), 1, payment.Vid_Oplaty_ComboBox->keyValue().toString()));
}

qint64 TForm1::next_number(const QString& statement) {
    const db::ResultSet drawn = data::dm().ADOCon.query(statement);
    // Read in 64 bits: a number beyond the column's range is refused at registration rather
    // than wrapped here.
    const qint64 number = number_after(drawn.rows.isEmpty() ? QVariant() : drawn.rows[0].value(0));
    data::dm().ADOQ_Order1->close();
    return number;
}

void TForm1::draw_order_number() {
    if (!payment.Order_Edit->text().isEmpty() || !payment.Vid_Oplaty_ComboBox->hasValue()) {
        return;
    }
    const int page = frame.PageControl1->currentIndex();
    const int direction = page == kExpensePage ? 0 : 1;
    const QString date = orderDate();
    const qint64 number = next_number(
        get_num_statement(date, direction, payment.Vid_Oplaty_ComboBox->keyValue().toString()));
    if (number > data::kMaxOrderNumber) {
        // Proposing a number the desk itself refuses would stop every registration of the year.
        ui::message(order_series_full(direction, payment.DateTimePicker->date().year()));
        return;
    }
    reopen(*data::dm().ADOQ_Order1, getThreeNums(date, direction, 1));
    reopen(*data::dm().ADOQ_Order2, getThreeNums(date, direction, 0));
    if (page == kTuitionPage) {
        CheckBox4Click();
    }
    payment.drawn_order_no = QString::number(number);
    payment.Order_Edit->setText(payment.drawn_order_no);
}

void TForm1::CheckBox4Click() {
    if (!payment.CheckBox4->isChecked()) {
        payment.Order_Edit2->clear();
        return;
    }
    db::DataSet& additional = *data::dm().ADOQ_Order2;
    if (!additional.isOpen()) {
        return;
    }
    additional.last();
    payment.Order_Edit2->setText(
        additional.isEmpty() ? QString() : additional.value(QStringLiteral("p104")).toString());
    payment.Order_Edit2->deselect();
    payment.Order_Edit2->setCursorPosition(payment.Order_Edit2->text().size());
}

}  // namespace zur::desk
