// The record rules of the data module.

#include "data/appended_expense.h"
#include "data/dm_smeta.h"
#include "data/order_number_series.h"
#include "data/record_refusal.h"
#include "data/session_context.h"
#include "platform/db/sql_text.h"
#include "platform/notice/notices.h"

#include <QDate>
#include <QGuiApplication>
#include <utility>

namespace zur::data {

using db::DataSet;

namespace {

// The data set is ignored: the operation is abandoned by throwing db::Abort, and no notice is
// shown.
void refuse(DataSet&) {
    throw db::Abort{};
}

}  // namespace

// Wires the rules onto the data sets. The applicant lists get copies of the payment's before-post
// handler, so those copies must be taken after that handler is assigned. The reference-data rules
// are attached last.
void TDM_Smeta::attachRules() {
    // The applicant lists share the rule, which acts on the payment being edited; only a post
    // of the payment list itself stores that change.
    ADOQ_Payment->beforePost = [this](DataSet& set) {
        paymentBeforePost();
        // The check compares addresses, so the write announcement goes out only for a post of the
        // payment list itself, and only while it is in edit.
        if (&set == ADOQ_Payment) {
            announceWriting(set);
        }
    };
    // The std::function is copied at this point; a later reassignment of ADOQ_Payment->beforePost
    // would not reach the applicant lists.
    ADOQ_Abiturient->beforePost = ADOQ_Payment->beforePost;
    ADOQ_Abiturient2->beforePost = ADOQ_Payment->beforePost;
    // Any refusal in expenseBeforePost throws, so the write announcement is reached only when
    // every expense check has passed.
    ADOQ_Expense->beforePost = [this](DataSet&) {
        expenseBeforePost();
        announceWriting(*ADOQ_Expense);
    };
    // An appended expense takes the cashier's cash desk before its insert is committed.
    ADOQ_Expense->afterPost = [this](DataSet& set) {
        // std::exchange reads the insert flag and clears it in one step, so a later post that
        // updates the same row does not assign the cash desk again. The flag is set afresh at the
        // start of every expense before-post.
        if (std::exchange(expenseAppended_, false)) {
            assign_cash_desk(ADOCon, set.value(QStringLiteral("id_expense")).toLongLong(),
                             SessionContext::instance().cash_desk_id);
        }
    };
    ADOQ_Payment->beforeEdit = [this](DataSet&) { paymentBeforeEdit(); };
    // A transfer always belongs to the payment the card has selected.
    ADOQ_PayTransfer->beforePost = [this](DataSet& transfer) {
        // At post time, the key is overwritten with the current row of ADOQ_Payment2V, whatever
        // the transfer row held before.
        transfer.fieldByName(QStringLiteral("id_Payment"))
            .setValue(ADOQ_Payment2V->value(QStringLiteral("id_payment")));
    };

    // The expense list also reports an unsaved edit on insert; inserts on the other three are
    // cancelled at once.
    const auto editBegun = [this](DataSet&) { notices.unsavedEdit(true); };
    const auto editDropped = [this](DataSet&) { notices.unsavedEdit(false); };
    for (DataSet* set : {ADOQ_Payment, ADOQ_Expense, ADOQ_Abiturient, ADOQ_Abiturient2}) {
        set->afterEdit = editBegun;
        set->afterCancel = editDropped;
    }
    ADOQ_Expense->afterInsert = editBegun;

    // No payment row is ever appended through a grid; a cancel refused by a handler leaves the
    // row for the cashier to cancel.
    const auto dropInsert = [this](DataSet&) { (void)ADOQ_Payment->cancel(); };
    // Whichever of these lists inserts, it is the payment list that gets cancelled.
    for (DataSet* set : {ADOQ_Payment, ADOQ_Abiturient, ADOQ_Abiturient2}) {
        set->afterInsert = dropInsert;
    }

    // These lists refuse every insert, and the new speciality list refuses deletes as well.
    for (DataSet* set : {ADOQ_SpecialVisible, ADOQ_Lookup, ADOQ_Payment1V, ADOQ_Payment2V,
                         ADOQ_Payment3V, ADOQ_NewSpeciality}) {
        set->beforeInsert = refuse;
    }
    ADOQ_NewSpeciality->beforeDelete = refuse;

    attachReferenceRules();
}

void TDM_Smeta::announceWriting(DataSet& record) {
    // A post reached without an open edit announces nothing.
    if (record.isEditing()) {
        notices.recordWriting(record);
    }
}

void TDM_Smeta::stampRecord(DataSet& record) {
    record.fieldByName(QStringLiteral("ZUR_USER"))
        .setValue(SessionContext::instance().current_login);
    // startOfDay stores the current date at midnight, with no time of day.
    record.fieldByName(QStringLiteral("ZUR_Update")).setValue(QDate::currentDate().startOfDay());
}

bool TDM_Smeta::userCanTerminal() {
    // The login goes through db::sqlString into an N-prefixed literal, and only a visible user row
    // counts. Errors of the query reach the caller.
    return ADOCon
        .query(QStringLiteral(" SELECT  ZUR_login, canTerminal  FROM  dbo.ZUR_User  WHERE     "
                              "(ZUR_login = N%1) AND (visible = 1) ")
                   .arg(db::sqlString(SessionContext::instance().current_login)))
        .first(QStringLiteral("canTerminal"))
        .toBool();
}

// Order of steps: the pending edit is reported as ended, the terminal rule runs, the order number
// is checked as a receipt (direction 1), subscribers see the final changes, and the record is
// stamped last, after that announcement.
void TDM_Smeta::paymentBeforePost() {
    DataSet& payment = *ADOQ_Payment;
    if (!payment.isEditing()) {
        return;  // posted from an applicant list while no payment is being edited
    }
    notices.unsavedEdit(false);
    // The terminal rule comes before the change log: a kind put back is no change.
    applyTerminalRule(payment);
    checkOrderNumber(payment, 1);
    notices.recordPosting(payment, QStringLiteral("Payment"), QStringLiteral("id_payment"));
    stampRecord(payment);
}

// A user without the terminal right cannot move a payment into or out of the terminal kind. The
// kind is put back to its stored value, a notice is shown, and the post continues. For example,
// stored 3 changed to the terminal kind returns to 3. The notice also appears when a terminal
// payment keeps its kind and only other fields change.
void TDM_Smeta::applyTerminalRule(DataSet& payment) {
    try {
        if (userCanTerminal()) {
            return;
        }
    } catch (const db::DbError& error) {
        // report_and_abort never returns, so a failed permission query abandons the post.
        report_and_abort(error);
    }
    db::Field& kind = payment.fieldByName(QStringLiteral("id_v_opl"));
    const QVariant before = kind.oldValue();
    const auto isTerminal = [](const QVariant& value) {
        // A null kind never counts as terminal, even though toLongLong would read it as 0.
        return !value.isNull() && value.toLongLong() == kTerminalPayment;
    };
    if (isTerminal(kind.value()) || isTerminal(before)) {
        kind.setValue(before);
        ui::message(QStringLiteral("Вы не можете менять вид оплаты по терминалу"), ui::kNotice,
                    ui::Icon::None, ui::Button::Ok);
    }
}

void TDM_Smeta::checkOrderNumber(DataSet& record, int direction) {
    const db::Field& number = record.fieldByName(QStringLiteral("p104"));
    const db::Field& date = record.fieldByName(QStringLiteral("p103"));
    // Only a changed number (p104) or date (p103) is checked, so posting a record with both
    // unchanged costs no query.
    if (number.value() == number.oldValue() && date.value() == date.oldValue()) {
        return;
    }
    const std::optional<qint64> wanted = read_order_number(number.value().toString());
    if (!wanted) {
        refuse_with(kOrderNumberInvalid);
    }
    // Any non-zero direction means a receipt, checked against Payment and id_payment; 0 means
    // Expense and id_expense.
    const bool receipt = direction != 0;
    const qint64 id =
        record.value(receipt ? QStringLiteral("id_payment") : QStringLiteral("id_expense"))
            .toLongLong();
    const QDate day = date.value().toDate();
    bool taken = false;
    try {
        // A new record is of the cashier's cash desk; a stored one of its own.
        qint64 cashDesk = SessionContext::instance().cash_desk_id;
        bool known = true;
        if (record.state() != db::DataSetState::Insert) {
            const db::ResultSet stored = ADOCon.query(
                receipt ? QStringLiteral("SELECT id_kassa FROM Payment WHERE id_payment = :id")
                        : QStringLiteral("SELECT id_kassa FROM Expense WHERE id_expense = :id"),
                {{QStringLiteral("id"), id}});
            // When the stored row has disappeared, known turns false and the number is not checked
            // at all.
            known = !stored.rows.isEmpty();
            cashDesk = known ? stored.rows[0][0].toLongLong() : 0;
        }
        // The record's own key is left out of the count, so a stored record keeps its number. For
        // example, a receipt set to 42 is refused only if another receipt of the same desk already
        // has 42 in that year.
        taken = known && OrderNumberSeries{ADOCon, cashDesk, direction, day}.taken(*wanted, id);
    } catch (const db::DbError& error) {
        report_and_abort(error);
    }
    if (taken) {
        refuse_with(kOrderNumberTaken.arg(*wanted).arg(day.year()));
    }
}

void TDM_Smeta::expenseBeforePost() {
    // The flag is taken from the state before any check, so a refused insert still leaves it true
    // until the next before-post resets it.
    expenseAppended_ = ADOQ_Expense->state() == db::DataSetState::Insert;
    if (expenseAppended_) {
        check_appended_expense(*ADOQ_Expense);
    }
    // Direction 0 checks the number in the expense series.
    checkOrderNumber(*ADOQ_Expense, 0);
    // Unlike the payment rule, the pending edit is reported as ended only after the checks pass,
    // so a refused expense stays marked unsaved.
    notices.unsavedEdit(false);
    notices.recordPosting(*ADOQ_Expense, QStringLiteral("Expense"), QStringLiteral("id_expense"));
    stampRecord(*ADOQ_Expense);
}

// Runs before each payment edit begins. Yes only shows a confirmation and writes nothing here; No
// tells the subscribers that the edit was declined.
void TDM_Smeta::paymentBeforeEdit() {
    const ui::Button answer =
        ui::message(QStringLiteral("Были сделаны изменения...\rХотите их сохранить?"), ui::kNotice,
                    ui::Icon::Question, ui::Button::Yes | ui::Button::No);
    if (answer == ui::Button::Yes) {
        ui::message(QStringLiteral("Сохранено!"), QGuiApplication::applicationDisplayName(),
                    ui::Icon::None, ui::Button::Ok);
    } else {
        notices.paymentEditDeclined();
    }
}

}  // namespace zur::data
