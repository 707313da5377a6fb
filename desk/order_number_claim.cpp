/*
 * Decides the order number a record is stored under and builds the texts used while deciding it.
 * store_under_order_number checks the typed number, opens the write transaction, lets claim()
 * settle the number, runs the caller's store with it and commits. Messages wait until the
 * transaction scope has ended. claim() keeps the wanted number when it is free and refuses a taken
 * number the cashier typed. A taken number the desk drew itself is replaced by the one after
 * GetNum's highest, stepping past taken numbers.
 */
#include "desk/order_number_claim.h"

#include "data/dm_smeta.h"
#include "data/session_context.h"
#include "desk/desk_controls.h"
#include "desk/desk_kit.h"
#include "platform/db/connection.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/dialogs.h"

#include <QDateTimeEdit>
#include <QLineEdit>

namespace zur::desk {

namespace {

// The number claimed, or the refusal to show once the transaction has ended.
struct Claim {
    qint64 number = 0;
    QString refusal;
};

Claim claim(const data::OrderNumberSeries& series, const PaymentGroup& payment, qint64 wanted) {
    if (!series.taken(wanted)) {
        return {wanted, {}};
    }
    // Order_Edit still equal to drawn_order_no means the number came from this desk's own draw, so
    // it may be replaced. Example: the desk drew 57, another desk meanwhile stored 57 and 58, and
    // GetNum answers 58, so 59 is tried.
    if (payment.Order_Edit->text() != payment.drawn_order_no) {
        return {0, data::kOrderNumberTaken.arg(wanted).arg(series.date.year())};
    }
    const db::ResultSet highest = series.connection.query(
        get_num_statement(payment.DateTimePicker->date().toString(QStringLiteral("dd.MM.yyyy")),
                          series.direction, payment.Vid_Oplaty_ComboBox->keyValue().toString()));
    qint64 next = number_after(highest.rows.isEmpty() ? QVariant() : highest.rows[0].value(0));
    // The walk stops above kMaxOrderNumber, so the loop ends even when every higher number is
    // taken.
    while (next <= data::kMaxOrderNumber && series.taken(next)) {
        ++next;
    }
    if (next > data::kMaxOrderNumber) {
        return {0, order_series_full(series.direction, series.date.year())};
    }
    return {next, {}};
}

}  // namespace

QString order_series_full(int direction, int year) {
    return kOrderSeriesFull
        .arg(direction != 0 ? QStringLiteral("приходных") : QStringLiteral("расходных"))
        .arg(year);
}

// A series with no number yet starts at 1; a highest of 41 gives 42.
qint64 number_after(const QVariant& highest) {
    return highest.isNull() ? 1 : highest.toLongLong() + 1;
}

// The user is read from the session singleton, not passed in. The date goes inside quotes; the
// direction and kind are pasted as they are.
QString get_num_statement(const QString& date, int direction, const QString& kind) {
    return QStringLiteral("EXEC GetNum '") + date + QStringLiteral("', ") +
           QString::number(data::SessionContext::instance().current_user_id) +
           QStringLiteral(", ") + QString::number(direction) + QStringLiteral(", ") + kind;
}

bool store_under_order_number(data::TDM_Smeta& dm, PaymentGroup& payment, qint64 cashDesk,
                              int direction, const std::function<bool(qint64 number)>& store) {
    const std::optional<qint64> wanted = data::read_order_number(payment.Order_Edit->text());
    if (!wanted) {
        ui::message(data::kOrderNumberInvalid);
        return false;
    }
    Claim claimed;
    {
        // Takes the write lock before the number is looked at: no other desk can store the same
        // number between the look and the insert.
        db::Transaction transaction(dm.ADOCon);
        claimed = claim({dm.ADOCon, cashDesk, direction, payment.DateTimePicker->date()}, payment,
                        *wanted);
        if (claimed.refusal.isEmpty()) {
            // A refusal by store returns before commit() is reached.
            if (!store(claimed.number)) {
                return false;
            }
            transaction.commit();
        }
    }
    // Messages only once the lock is released: the other desks go on meanwhile.
    if (!claimed.refusal.isEmpty()) {
        ui::message(claimed.refusal);
        return false;
    }
    payment.Order_Edit->setText(QString::number(claimed.number));
    // The numbers differ only when claim() drew again, so a free typed number is stored without a
    // notice.
    if (claimed.number != *wanted) {
        ui::message(kOrderNumberRedrawn.arg(*wanted).arg(claimed.number), kNotice,
                    ui::Icon::Information);
    }
    return true;
}

}  // namespace zur::desk
