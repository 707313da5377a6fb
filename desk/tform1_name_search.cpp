// The name search of the tuition page: the search text and its button, the search itself, and
// the payer the cashier confirmed in the student card set into the page.

#include "data/dm_smeta.h"
#include "data/session_context.h"
#include "desk/desk_kit.h"
#include "desk/tform1.h"
#include "documents/money.h"
#include "platform/notice/notices.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "platform/ui/guard.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

namespace zur::desk {

// Runs the name search on the tuition page. The edit's text enables the button, and both Return
// and the button lead to LookupBtnClick. LookupBtnClick puts a query into ADOQ_Lookup built from
// the current sub-page and the checked radio button, then asks nameSearchCard. If that returns
// true, chosenPayer reads the found row and payFor sets the page's lists from the top down. Every
// data set involved is closed when LookupBtnClick returns.
void TForm1::connectNameSearch() {
    LookupFIOEditChange();  // "Найти" waits for a name
    ui::connect_guarded(tuition.LookupFIOEdit, &QLineEdit::textChanged, this,
                        &TForm1::LookupFIOEditChange);
    ui::connect_guarded(tuition.LookupFIOEdit, &QLineEdit::returnPressed, this,
                        [this] { LookupFIOEditKeyDown(Qt::Key_Return); });
    ui::connect_guarded(tuition.LookupBtn, &QPushButton::clicked, this, &TForm1::LookupBtnClick);
}

void TForm1::LookupFIOEditChange() {
    QString text = tuition.LookupFIOEdit->text();
    // remove works on a copy, so spaces are dropped only for the test: two spaces leave the button
    // disabled, while " a " enables it.
    tuition.LookupBtn->setEnabled(!text.remove(u' ').isEmpty());
}

void TForm1::LookupFIOEditKeyDown(int key) {
    // Return and keypad Enter both start a search, but only Return from the edit is connected
    // here.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        LookupBtnClick();  // whether or not the button is enabled
    }
}

void TForm1::LookupBtnClick() {
    // The current sub-page index becomes the SubPage, following the addTab order in
    // createStudentSubPages.
    const auto kind = SubPage(tuition.PageControl2->currentIndex());
    const NameField field = tuition.RadioButton2->isChecked()   ? NameField::FirstName
                            : tuition.RadioButton3->isChecked() ? NameField::FullName
                                                                : NameField::Surname;
    data::TDM_Smeta& module = data::dm();
    // No search leaves data behind, whatever happens.
    const auto closeAll = qScopeGuard([&module] {
        for (db::DataSet* set :
             {module.ADOQ_P102NewSpec, module.ADOQ_Payment1V, module.ADOQ_Payment2V,
              module.ADOQ_Payment3V, module.ADOQ_V_PaymentTransferVirtual, module.ADOQ_Lookup}) {
            set->close();
        }
    });
    // The query is closed before its SQL changes. The scope guard closes it again, along with the
    // payment sets, when this method returns, after PageControl1Change has run.
    module.ADOQ_Lookup->close();
    module.ADOQ_Lookup->setSql(name_search_statement(kind, field, tuition.LookupFIOEdit->text(),
                                                     session().cash_desk_id,
                                                     session().current_user_id));
    // nameSearchCard may be empty. The payer is read only when it is set and returns true for this
    // sub-page.
    if (nameSearchCard && nameSearchCard(kind)) {
        if (const std::optional<PayerChoice> choice = chosenPayer(kind)) {
            payFor(*choice);
        }
    }
    PageControl1Change();
}

// Applicant and listener choices come from the ADOQ_Lookup row alone. A student choice also needs
// the current ADOQ_Payment1V line, and returns nothing if that line is closed or empty.
std::optional<PayerChoice> TForm1::chosenPayer(SubPage kind) {
    data::TDM_Smeta& module = data::dm();
    const db::DataSet& person = *module.ADOQ_Lookup;
    if (!person.isOpen() || person.isEmpty()) {
        return std::nullopt;
    }
    PayerChoice choice;
    choice.kind = kind;
    choice.person = person.value(QStringLiteral("id_student"));
    if (kind == kApplicantSubPage) {
        choice.faculty = person.value(QStringLiteral("id_faculty"));
        choice.year = person.value(QStringLiteral("id_a_year"));
        choice.speciality = person.value(QStringLiteral("id_speciality"));
        return choice;
    }
    if (kind == kListenerSubPage) {
        choice.faculty = person.value(QStringLiteral("id_faculty"));
        choice.group = person.value(QStringLiteral("id_group_slushatel"));
        const QVariant owed =
            module.ADOCon
                .query(listener_remainder_statement(choice.group.toInt(), choice.person.toInt()))
                .first(QStringLiteral("ostatok"));
        // A null remainder leaves the amount empty, and a negative one proposes "0".
        if (!owed.isNull()) {
            choice.amount =
                owed.toDouble() >= 0 ? amount_field_text(owed.toDouble()) : QStringLiteral("0");
        }
        return choice;
    }
    const db::DataSet& line = *module.ADOQ_Payment1V;
    if (!line.isOpen() || line.isEmpty()) {
        return std::nullopt;
    }
    choice.faculty = line.value(QStringLiteral("id_faculty"));
    choice.year = line.value(QStringLiteral("id_a_year"));
    choice.rate = line.value(QStringLiteral("id_rate"));
    choice.group = line.value(QStringLiteral("id_group"));
    choice.person = line.value(QStringLiteral("id_student"));
    // The speciality is taken from the first g_s row that has the line's group.
    choice.speciality =
        module.ADOCon
            .query(QStringLiteral("SELECT TOP 1 id_speciality FROM g_s WHERE id_group = ") +
                   QString::number(choice.group.toInt()))
            .first(QStringLiteral("id_speciality"));
    const db::Field& owed = line.fieldByName(QStringLiteral("ost_sum"));
    if (owed.isNull()) {
        return choice;
    }
    // An overpaid or settled line proposes nothing: a negative amount would only be refused.
    if (documents::round_money(owed.asFloat()) > 0) {
        choice.amount = amount_field_text(owed.asFloat());
    } else {
        choice.notice = no_debt_notice(owed.asFloat());
    }
    return choice;
}

// Sets each list's key and then runs its click step, from faculty down to person, so every list is
// filled before the one below it is set.
void TForm1::payFor(const PayerChoice& choice) {
    tuition.Faculty_Lookup->setKeyValue(choice.faculty);
    Faculty_LookupClick();
    // The listener choice carries no year, so the year list is left as it is, but its click step
    // still runs.
    if (choice.kind != kListenerSubPage) {
        tuition.Year_Lookup->setKeyValue(choice.year);
    }
    Year_LookupClick();
    switch (choice.kind) {
        case kStudentSubPage:
            tuition.selected_speciality_id = choice.speciality.toInt();
            tuition.Speciality_Lookup->setKeyValue(choice.speciality);
            Speciality_LookupClick();
            tuition.Rate_ComboBox->setKeyValue(choice.rate);
            Rate_ComboBoxClick();
            tuition.Group_ComboBox->setKeyValue(choice.group);
            Group_ComboBoxClick();
            tuition.Student_Lookup->setKeyValue(choice.person);  // its change step runs
            payment.Oplata_Edit->setText(choice.amount);
            // Focus goes to the amount when none was proposed, otherwise to the date.
            focus_if_possible(choice.amount.isEmpty()
                                  ? static_cast<QWidget*>(payment.Oplata_Edit)
                                  : static_cast<QWidget*>(payment.DateTimePicker));
            if (!choice.notice.isEmpty()) {
                ui::message(choice.notice);
            }
            break;
        case kApplicantSubPage:
            tuition.Ab_Speciality_Lookup->setKeyValue(choice.speciality);
            Ab_Speciality_LookupClick();
            tuition.Ab_Student_Lookup->setKeyValue(choice.person);  // its change step runs
            break;
        case kListenerSubPage:
            tuition.DBLookupComboBox3->setKeyValue(choice.group);
            DBLookupComboBox3Click();
            tuition.DBLookupComboBox2->setKeyValue(choice.person);
            DBLookupComboBox2Click();
            // Last: the listener's step clears the amount.
            payment.Oplata_Edit->setText(choice.amount);
            break;
    }
}

}  // namespace zur::desk
