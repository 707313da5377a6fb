/*
 * Gives each search control its meaning. OthersTab::of is the single table that ties each
 * criterion to its radio button, group box and input control. chosen, criterionOf and searchedBy
 * all walk kCriteria through that table, so a new criterion needs both a kCriteria entry and a
 * case in the switch. The payer panels' rows pair each check box with its control and lookup in
 * Payer order, and payer_column gives the record column for each payer kind.
 */
#include "search/search_controls.h"

#include "platform/ui/db_edit.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace zur::search {

// For the name criterion only the surname edit counts as the control. The first-name and
// patronymic edits have no entry here, so searchedBy has to match them separately.
CriterionControls OthersTab::of(Criterion criterion) const {
    switch (criterion) {
        case Criterion::OrderNumber:
            return {RadioButton1, GroupBox2, LabeledEdit1};
        case Criterion::Name:
            return {RadioButton2, GroupBox1, LabeledEdit2};
        case Criterion::Speciality:
            return {RadioButton3, GroupBox3, DBLookupComboboxEh1};
        case Criterion::Purpose:
            return {RadioButton4, GroupBox4, DBLookupComboboxEh2};
        case Criterion::Date:
            return {RadioButton5, GroupBox5, DateTimePicker1};
    }
    return {};
}

Criterion OthersTab::chosen() const {
    for (const Criterion criterion : kCriteria) {
        // Buttons are tried in kCriteria order and the first checked one wins.
        if (of(criterion).radio->isChecked()) {
            return criterion;
        }
    }
    return Criterion::OrderNumber;
}

std::optional<Criterion> OthersTab::criterionOf(const QObject* object) const {
    for (const Criterion criterion : kCriteria) {
        const CriterionControls controls = of(criterion);
        // A group box counts as well as its radio button, because a click on either stands for the
        // same criterion.
        if (object == controls.radio || object == controls.box) {
            return criterion;
        }
    }
    return std::nullopt;
}

std::optional<Criterion> OthersTab::searchedBy(const QObject* control) const {
    // These two edits belong to no CriterionControls entry, so they are checked before the scan;
    // Enter in either of them runs the name search.
    if (control == LabeledEdit3 || control == LabeledEdit4) {
        return Criterion::Name;
    }
    for (const Criterion criterion : kCriteria) {
        if (control == of(criterion).control) {
            return criterion;
        }
    }
    return std::nullopt;
}

std::array<PayerRow, 4> ReceiptPayers::rows() const {
    // The free-text row's control is a plain edit, so its lookup is nullptr; code that walks the
    // rows must check lookup before using it.
    return {{{Payer::Student, CheckBox6, Student_Lookup, Student_Lookup},
             {Payer::Staff, CheckBox7, Teacher_Lookup, Teacher_Lookup},
             {Payer::Applicant, CheckBox13, Abiturient_Lookup, Abiturient_Lookup},
             {Payer::FreeText, CheckBox8, Dopol_Edit, nullptr}}};
}

std::array<PayerRow, 4> ExpensePayers::rows() const {
    return {{{Payer::Student, CheckBox9, DBLookupComboBox1, DBLookupComboBox1},
             {Payer::Staff, CheckBox10, DBLookupComboBox2, DBLookupComboBox2},
             {Payer::Applicant, CheckBox12, DBLookupComboBox3, DBLookupComboBox3},
             {Payer::FreeText, CheckBox11, DBEdit1, nullptr}}};
}

// Each name is the record column that the matching lookup or edit fills in; the order follows the
// Payer enum.
const char* payer_column(Payer payer) {
    switch (payer) {
        case Payer::Student:
            return "id_student";
        case Payer::Staff:
            return "id_teacher";
        case Payer::Applicant:
            return "id_abiturient";
        case Payer::FreeText:
            return "dopol";
    }
    return "";
}

}  // namespace zur::search
