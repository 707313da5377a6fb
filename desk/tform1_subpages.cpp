// The applicant and listener sub-pages of the tuition page.

#include "data/dm_smeta.h"
#include "desk/tform1.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "platform/ui/db_text.h"

#include <QCheckBox>

namespace zur::desk {

// Nothing happens without a speciality. The list holds undeleted applicants of the speciality and
// faculty who have not taken back their documents. With CheckBox3 checked, only recommended
// applicants are listed.
void TForm1::Ab_Speciality_LookupClick() {
    if (!tuition.Ab_Speciality_Lookup->hasValue()) {
        return;
    }
    db::DataSet& applicants = *data::dm().ADOQ_Abiturient;
    applicants.setSql(
        QStringLiteral("SELECT id_student,  ab_fio + CASE WHEN idid IS NULL THEN '' ELSE ' - [ ' + "
                       "idid + ' ]' END AS [ab_fio] FROM Ab_fio, ReceptInfo WHERE "
                       "Ab_fio.id_student = ReceptInfo.IDStudent and ReceptInfo.Speciality = ") +
        QString::number(tuition.Ab_Speciality_Lookup->keyValue().toInt()) +
        QStringLiteral(" AND ReceptInfo.Faculties  = ") + QString::number(tuition.facultyId()) +
        QStringLiteral(" AND Ab_fio.del = 0") +
        (tuition.CheckBox3->isChecked() ? QStringLiteral(" AND ReceptInfo.Recom_for_reccept = 1 ")
                                        : QString()) +
        QStringLiteral(
            " AND ((ReceptInfo.Takebackdocs IS NULL) OR(ReceptInfo.Takebackdocs = 0)) ") +
        QStringLiteral(" ORDER BY ab_fio.ab_fio"));
    applicants.open();
    // The earlier choice is cleared, and the list is enabled only when some applicant matches.
    tuition.Ab_Student_Lookup->clear();
    tuition.Ab_Student_Lookup->setEnabled(!applicants.isEmpty());
}

// Toggling rebuilds the list with or without the recommended-only condition.
void TForm1::CheckBox3Click() {
    Ab_Speciality_LookupClick();
}

// Re-runs the statement set by the last speciality click, picking up changes made since. Without a
// speciality, nothing is run.
void TForm1::BitBtn1Click() {
    if (!tuition.Ab_Speciality_Lookup->hasValue()) {
        return;
    }
    db::DataSet& applicants = *data::dm().ADOQ_Abiturient;
    applicants.close();
    applicants.open();
}

// Clearing the group only hides DBText1, and DBLookupComboBox2 keeps its state.
void TForm1::DBLookupComboBox3Click() {
    if (!tuition.DBLookupComboBox3->hasValue()) {
        tuition.DBText1->setVisible(false);
        return;
    }
    tuition.DBText1->setVisible(true);
    tuition.DBLookupComboBox2->setEnabled(true);
    // Choosing a group clears the earlier listener and lists the group's listeners by name.
    tuition.DBLookupComboBox2->clear();
    db::DataSet& listeners = *data::dm().ADOQ_slushatel;
    listeners.close();
    listeners.setSql(
        QStringLiteral(" SELECT s_fio,s_fio.id_student  FROM [ZUR].[dbo].[movement_slushatel] "
                       "inner join s_fio  ON s_fio.id_student=movement_slushatel.id_student  WHERE "
                       "id_group_slushatel=") +
        QString::number(tuition.DBLookupComboBox3->keyValue().toInt()) +
        QStringLiteral(" Order by s_fio"));
    listeners.open();
}

}  // namespace zur::desk
