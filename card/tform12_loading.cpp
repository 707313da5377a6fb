// The card's loading rule for the person under the cursor, the left-group notice and the
// colouring of contract lines and payments.

#include "card/tform12.h"

#include "data/dm_smeta.h"
#include "data/session_context.h"

#include <QLabel>
#include <QToolButton>

namespace zur::card {

namespace {

// Left-group lines use a blue background when selected and pink otherwise; the first cell of a
// payment with transfers is green.
const QColor kLeftSelected(129, 187, 252);
const QColor kLeftRow(255, 230, 230);
const QColor kMoneyGreen(192, 220, 192);

// Reads the setting row 54; virtualTransfersOn treats an id_field of 1 as on.
const QString kVirtualSwitch =
    QStringLiteral("SELECT  TOP (1) id_field  FROM  VuzDefaults  WHERE  (id_vuz_defaults = 54)");

// Opens a set of the card for the student and the current user.
void openFor(db::DataSet& set, int student, int user) {
    // The set is closed so the new parameters take effect when it opens. A user of 0 skips the
    // user parameter, as for the refunds set.
    set.close();
    set.setParam(QStringLiteral("@id_student"), student);
    if (user) {
        set.setParam(QStringLiteral("@id_ZUR_user"), user);
    }
    set.open();
}

// Sorts an opened set on the client and makes its last record current.
void sortToLast(db::DataSet& set, const QString& field) {
    // The sort is applied on the client to the opened rows, so the last record after sorting is
    // the newest one by `field`.
    set.setSort(field);
    set.last();
}

}  // namespace

bool TForm12::virtualTransfersOn() {
    // The query runs again on every call, so each person loaded and each card shown read the
    // setting fresh. Any value other than 1 counts as off.
    return data::dm().ADOCon.query(kVirtualSwitch).first(QStringLiteral("id_field")).toInt() == 1;
}

void TForm12::ADOQ_LookupAfterScroll() {
    if (layout_ != CardLayout::Full) {
        return;  // applicants and listeners have no card
    }
    // A new person may have been loaded, so no payment of theirs counts as clicked.
    SpeedButton3->setEnabled(false);  // no payment of this person clicked yet
    data::TDM_Smeta& dm = data::dm();
    const db::DataSet& persons = *dm.ADOQ_Lookup;
    // With no person found, the four right-hand sets are closed and the left groups cleared, so
    // the grids show nothing.
    if (persons.isEmpty()) {
        for (db::DataSet* set : {dm.ADOQ_Payment1V, dm.ADOQ_Payment2V, dm.ADOQ_Payment3V,
                                 dm.ADOQ_V_PaymentTransferVirtual}) {
            set->close();
        }
        dm.left_groups.clear();
        ADOQ_Payment1VAfterScroll();
        return;
    }
    loadPerson(persons.value(QStringLiteral("id_student")).toInt());
}

// The contract lines are opened twice. The first statement, ordered by id_rate, only counts the
// rows. The second takes that many rows (for 4 lines: "SELECT top 4* …") without ordering, and
// sortToLast then orders them by come_date and makes the newest current.
void TForm12::loadPerson(int student) {
    data::TDM_Smeta& dm = data::dm();
    const int user = data::SessionContext::instance().current_user_id;
    const QString id = QString::number(student);

    dm.ADOQ_P102NewSpec->close();
    dm.ADOQ_P102NewSpec->setParam(QStringLiteral("id_login"), user);
    dm.ADOQ_P102NewSpec->setParam(QStringLiteral("id_student"), student);
    dm.ADOQ_P102NewSpec->open();

    db::DataSet& lines = *dm.ADOQ_Payment1V;
    lines.close();
    lines.setSql(
        QStringLiteral("SELECT * FROM Payment1V WHERE id_student=:@id_student AND "
                       "id_ZUR_user=:@id_ZUR_user ORDER BY id_rate"));
    openFor(lines, student, user);

    // Reads the student's latest movement row by come_date, then by semester. id_bk 1 shows
    // "Бюджет" and 2 shows "Контракт"; any other value leaves Label2 as it was.
    const int budget = dm.ADOCon
                           .query(QStringLiteral(" SELECT TOP 1 id_bk,come_date,id_semester  FROM "
                                                 "[ZUR].[dbo].[movement_t]  WHERE id_student=") +
                                  id + QStringLiteral(" ORDER BY come_date DESC,id_semester DESC"))
                           .first(QStringLiteral("id_bk"))
                           .toInt();
    if (budget == 1) {
        Label2->setText(QStringLiteral("Бюджет"));
    } else if (budget == 2) {
        Label2->setText(QStringLiteral("Контракт"));
    }

    const int count = lines.recordCount();
    lines.close();
    lines.setSql(QStringLiteral("SELECT top ") + QString::number(count) +
                 QStringLiteral("* FROM Payment1V WHERE id_student=:@id_student AND "
                                "id_ZUR_user=:@id_ZUR_user"));
    openFor(lines, student, user);

    // The virtual transfers are read only while the switch is on, ordered by year and course.
    if (virtualTransfersOn()) {
        dm.ADOQ_V_PaymentTransferVirtual->close();
        dm.ADOQ_V_PaymentTransferVirtual->reopen(
            QStringLiteral("SELECT  id_student, id_PaymentTransferVirtual, Year, rate, groups, "
                           "orders, SummaFrom, Dates, SUMMA, speciality FROM "
                           "V_PaymentTransferVirtual WHERE id_student =") +
            id + QStringLiteral(" ORDER BY Year, rate"));
    }
    sortToLast(lines, QStringLiteral("come_date"));
    openFor(*dm.ADOQ_Payment2V, student, user);
    sortToLast(*dm.ADOQ_Payment2V, QStringLiteral("p103"));
    // Refunds are read for the student alone, without the user parameter.
    openFor(*dm.ADOQ_Payment3V, student, 0);
    sortToLast(*dm.ADOQ_Payment3V, QStringLiteral("p103"));

    // Groups with an id_leave above 1 are kept as decimal strings, so the notice and the styler
    // must compare them with QString::number of the same integer.
    dm.left_groups.clear();
    const db::ResultSet left = dm.ADOCon.query(
        QStringLiteral("SELECT DISTINCT id_group FROM movement_t where id_leave > 1 AND "
                       "id_student = ") +
        id);
    for (int row = 0; row < left.rows.size(); ++row) {
        dm.left_groups.append(QString::number(left.value(row, QStringLiteral("id_group")).toInt()));
    }
    ADOQ_Payment1VAfterScroll();
}

// The notice needs open, non-empty lines and a current person. It names the person (SS_FIO) and
// the group (p20) of the current line when that line's group is one the student left; otherwise it
// is cleared.
void TForm12::ADOQ_Payment1VAfterScroll() {
    data::TDM_Smeta& dm = data::dm();
    const db::DataSet& lines = *dm.ADOQ_Payment1V;
    if (!lines.isOpen()) {
        return;
    }
    const bool left =
        !lines.isEmpty() && !dm.ADOQ_Lookup->isEmpty() &&
        dm.left_groups.contains(QString::number(lines.value(QStringLiteral("id_group")).toInt()));
    Label1->setText(left ? QStringLiteral("Студент \"") +
                               dm.ADOQ_Lookup->value(QStringLiteral("SS_FIO")).toString() +
                               QStringLiteral("\" ушёл с группы \"") +
                               lines.value(QStringLiteral("p20")).toString() + QStringLiteral("\".")
                         : QString());
}

// Fields are looked up by name on every call. A missing field reads as null, then 0, so the line
// is neither bold nor coloured. A line with isPrivelag 1 is drawn bold.
ui::CellStyle TForm12::contractLineStyle(int row, bool selected) const {
    const db::DataSet& lines = *data::dm().ADOQ_Payment1V;
    ui::CellStyle style;
    const auto at = [&lines, row](const char* field) {
        const db::Field* found = lines.findField(QString::fromLatin1(field));
        return found ? lines.valueAt(row, found->index()) : QVariant();
    };
    style.bold = at("isPrivelag").toInt() == 1;
    if (data::dm().left_groups.contains(QString::number(at("id_group").toInt()))) {
        style.background = selected ? kLeftSelected : kLeftRow;
        style.foreground = Qt::black;
    }
    return style;
}

ui::CellStyle TForm12::paymentStyle(int row, int column) const {
    const db::DataSet& payments = *data::dm().ADOQ_Payment2V;
    const db::Field* transfers = payments.findField(QStringLiteral("SumP102"));
    ui::CellStyle style;
    // Only the first column is coloured, and only when the payment's SumP102 exists and is not
    // null.
    if (column == 0 && transfers && !payments.valueAt(row, transfers->index()).isNull()) {
        style.background = kMoneyGreen;
    }
    return style;
}

}  // namespace zur::card
