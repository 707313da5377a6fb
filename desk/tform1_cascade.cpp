// The tuition page's selection cascade: faculty, year, speciality, course, group and payer, each
// step filling the next list and clearing what lies after it.

#include "data/dm_smeta.h"
#include "desk/desk_kit.h"
#include "desk/tform1.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace zur::desk {

// Takes the date from the injected serverClock when one is set; otherwise it asks the database
// with GETDATE(). A result with no rows gives a null QDate.
QDate TForm1::serverDate() {
    if (serverClock) {
        return serverClock().date();
    }
    const db::ResultSet now = data::dm().ADOCon.query(QStringLiteral("SELECT GETDATE()"));
    return now.rows.isEmpty() ? QDate() : now.rows[0].value(0).toDateTime().date();
}

int TForm1::computeDefaultYear() {
    const QDate today = serverDate();
    // The academic year begins on 1 September.
    const int startYear = today.month() <= 8 ? today.year() - 1 : today.year();
    // Keeps the last two digits of a four-digit year, so 2023 becomes "23" and then 23, to match
    // sh_year.
    const int shortYear = QString::number(startYear).mid(2, 2).toInt();
    db::DataSet& years = *data::dm().ADOT_a_year;
    // The id is read from the ADOT_a_year row that locate leaves current.
    years.locate(QStringLiteral("sh_year"), shortYear);
    return years.value(QStringLiteral("id_a_year")).toInt();
}

void TForm1::Faculty_LookupClick() {
    if (tuition.Faculty_Lookup->hasValue()) {
        payment.reset_payment_group();
        tuition.Year_Lookup->setEnabled(true);
        clear_and_disable(
            {tuition.Ab_Speciality_Lookup, tuition.DBLookupComboBox2, tuition.DBLookupComboBox3});
        // The database is queried only on the first faculty pick. Later picks reuse
        // default_year_id, which Year_LookupClick overwrites with the year the cashier chose last.
        if (!tuition.default_year_computed) {
            tuition.default_year_id = computeDefaultYear();
            tuition.default_year_computed = true;
        }
        tuition.Year_Lookup->setKeyValue(
            tuition.default_year_id ? QVariant(*tuition.default_year_id) : QVariant());
        // With a year already set, the speciality and group lists are filled at once, without
        // waiting for a year pick.
        if (tuition.Year_Lookup->hasValue()) {
            Year_LookupClick();
        }
        // Runs even when no year could be proposed, so every list after the year is left empty and
        // disabled.
        clear_and_disable({tuition.Uslug_DBLookupComboBox, tuition.Rate_ComboBox,
                           tuition.Group_ComboBox, tuition.Student_Lookup,
                           tuition.Ab_Student_Lookup});
    }
    // Each step of the cascade disables AddBtn, even when its list is empty. The button is enabled
    // again only by later steps of the payment group.
    payment.AddBtn->setEnabled(false);
}

void TForm1::Year_LookupClick() {
    if (tuition.Year_Lookup->hasValue()) {
        // Remembered so that the next faculty pick proposes this year again.
        tuition.default_year_id = tuition.Year_Lookup->keyValue().toInt();
    }
    if (tuition.Faculty_Lookup->hasValue()) {
        payment.reset_payment_group();
        clear_and_disable({tuition.Speciality_Lookup, tuition.Rate_ComboBox, tuition.Group_ComboBox,
                           tuition.Uslug_DBLookupComboBox, tuition.Student_Lookup,
                           tuition.Ab_Student_Lookup});
        tuition.DBLookupComboBox2->clear();
        tuition.DBLookupComboBox3->clear();
        // The faculty id is a number, so it is appended straight into both SQL texts.
        const QString faculty = QString::number(tuition.facultyId());
        db::DataSet& specialities = *data::dm().ADOQ_Speciality;
        specialities.setSql(
            QStringLiteral(" SELECT  DISTINCT   id_speciality, p25_2, id_faculty, max_rate_id  "
                           "FROM         dbo.specialityRR  WHERE (visible = 1) AND              "
                           "(dbo.specialityRR.id_faculty = ") +
            faculty + QStringLiteral(")") + QStringLiteral(" ORDER BY ") +
            QStringLiteral("              dbo.specialityRR.[p25_2]"));
        specialities.open();
        db::DataSet& groups = *data::dm().ADOQ_group_slushatel;
        groups.setSql(QStringLiteral(" Select * from group_slushatel where id_faculty=") + faculty);
        groups.open();
        tuition.Speciality_Lookup->clear();
        tuition.Ab_Speciality_Lookup->clear();
        tuition.Speciality_Lookup->setEnabled(true);
        tuition.Ab_Speciality_Lookup->setEnabled(true);
        tuition.DBLookupComboBox3->setEnabled(true);
        // Focus goes to the speciality list of the sub-page that is shown, students or applicants.
        if (tuition.PageControl2->currentIndex() == kStudentSubPage) {
            focus_if_possible(tuition.Speciality_Lookup);
        } else if (tuition.PageControl2->currentIndex() == kApplicantSubPage) {
            focus_if_possible(tuition.Ab_Speciality_Lookup);
        }
    }
    payment.AddBtn->setEnabled(false);
}

void TForm1::Speciality_LookupClick() {
    if (tuition.Speciality_Lookup->hasValue()) {
        // Stored for the group query in Rate_ComboBoxClick, which reads the speciality from here
        // rather than from the list.
        tuition.selected_speciality_id = tuition.Speciality_Lookup->keyValue().toInt();
        payment.reset_payment_group();
        clear_and_disable({tuition.Uslug_DBLookupComboBox, tuition.Student_Lookup});
        tuition.Rate_ComboBox->clear();
        tuition.Rate_ComboBox->setEnabled(true);
        focus_if_possible(tuition.Rate_ComboBox);
        // Rate_ComboBoxClick returns at once while the rate list has no value.
        Rate_ComboBoxClick();
        // When a group was found, Group_ComboBoxClick has already moved the focus to the payer
        // list; this check keeps it there.
        if (tuition.Group_ComboBox->isEnabled() && focusWidget() != tuition.Student_Lookup) {
            focus_if_possible(tuition.Group_ComboBox);
        }
    }
    payment.AddBtn->setEnabled(false);
}

void TForm1::Rate_ComboBoxClick() {
    if (!tuition.Rate_ComboBox->hasValue()) {
        return;
    }
    payment.reset_payment_group();
    db::DataSet& groups = *data::dm().ADOQ_Groups;
    groups.setSql(
        QStringLiteral("SELECT DISTINCT dbo.Groups_payment.p20 AS gr, dbo.Groups_payment.id_group, "
                       "dbo.[group].p20 FROM         dbo.Groups_payment INNER JOIN dbo.[group] ON "
                       "dbo.Groups_payment.id_group = dbo.[group].id_group WHERE     "
                       "(dbo.Groups_payment.id_rate = ") +
        QString::number(tuition.Rate_ComboBox->keyValue().toInt()) +
        QStringLiteral(") AND (dbo.Groups_payment.id_a_year = ") +
        QString::number(tuition.Year_Lookup->keyValue().toInt()) +
        QStringLiteral(") AND (dbo.Groups_payment.id_speciality = ") +
        QString::number(tuition.selected_speciality_id) + QStringLiteral(") ") +
        QStringLiteral("ORDER BY dbo.Groups_payment.p20 "));
    groups.open();
    clear_and_disable({tuition.Uslug_DBLookupComboBox});
    // The group list is usable only when some group exists for this rate, year and speciality.
    tuition.Group_ComboBox->setEnabled(!groups.isEmpty());
    tuition.Group_ComboBox->clear();
    clear_and_disable({tuition.Student_Lookup});
    if (tuition.Group_ComboBox->isEnabled()) {
        // The first group in p20 order is chosen for the cashier, and its payers are loaded at
        // once.
        groups.first();
        tuition.Group_ComboBox->setKeyValue(groups.value(QStringLiteral("id_group")));
        Group_ComboBoxClick();
    }
}

void TForm1::Group_ComboBoxClick() {
    if (!tuition.Group_ComboBox->hasValue()) {
        return;
    }
    payment.reset_payment_group();
    tuition.Student_Lookup->setEnabled(true);
    tuition.Student_Lookup->clear();
    db::DataSet& students = *data::dm().ADOQ_Grid1;
    // The dataset is closed before the new parameters are set, so reopening it runs the query with
    // them.
    students.close();
    students.setParam(QStringLiteral("id_rate"), tuition.Rate_ComboBox->keyValue().toInt());
    students.setParam(QStringLiteral("id_group"), tuition.Group_ComboBox->keyValue().toInt());
    students.open();
    focus_if_possible(tuition.Student_Lookup);
}

// Proposes the purpose from column f1 of the faculty's Def_Uslug row, then runs the purpose step
// as if it had been picked, which opens the payment group.
void TForm1::proposeDefaultPurpose() {
    tuition.Uslug_DBLookupComboBox->setKeyValue(
        data::dm()
            .ADOCon
            .query(QStringLiteral("SELECT * FROM [ZUR].[dbo].[Def_Uslug] WHERE id_faculty = ") +
                   QString::number(tuition.facultyId()))
            .first(QStringLiteral("f1")));
    tuition.Uslug_DBLookupComboBox->setEnabled(true);
    Uslug_DBLookupComboBoxClick();
}

void TForm1::Student_LookupClick() {
    if (!tuition.Student_Lookup->hasValue()) {
        return;
    }
    payment.reset_payment_group();
    tuition.Student_Lookup->setEnabled(true);
    proposeDefaultPurpose();
}

void TForm1::Ab_Student_LookupChange() {
    if (!tuition.Ab_Student_Lookup->hasValue()) {
        return;
    }
    payment.reset_payment_group();
    proposeDefaultPurpose();
}

void TForm1::DBLookupComboBox2Click() {
    if (!tuition.DBLookupComboBox2->hasValue()) {
        return;
    }
    payment.reset_payment_group();
    proposeDefaultPurpose();
}

// Starts the payment group. Kind and amount become editable, while the date, order and basis stay
// disabled, with the date reset to today, until later steps enable them.
void TForm1::Uslug_DBLookupComboBoxClick() {
    if (!tuition.Uslug_DBLookupComboBox->hasValue()) {
        return;
    }
    payment.Vid_Oplaty_ComboBox->setEnabled(true);
    payment.Vid_Oplaty_ComboBox->clear();
    focus_if_possible(payment.Vid_Oplaty_ComboBox);
    payment.proposePaymentKind();
    payment.Oplata_Edit->setEnabled(true);
    payment.Oplata_Edit->clear();
    payment.DateTimePicker->setEnabled(false);
    payment.DateTimePicker->setDate(QDate::currentDate());
    payment.Order_Edit->setEnabled(false);
    payment.Order_Edit->clear();
    payment.Osnovanie_RichEdit->setEnabled(false);
}

}  // namespace zur::desk
