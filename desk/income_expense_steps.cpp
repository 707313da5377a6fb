// The steps of the income page "Приход" and the expense page "Расход": the faculty or cash desk,
// the year and the purpose open the payer choice; the radio buttons choose the kind of payer and
// paint its field; a chosen payer opens the payment group.

#include "data/dm_smeta.h"
#include "data/session_context.h"
#include "desk/desk_kit.h"
#include "desk/tform1.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zur::desk {

namespace {

// Each page has one colour for its open payer fields and a deeper one for the field of the chosen
// kind. The expense free-text edit has its own chosen shade and a dark blue text.
const QColor kIncomeField(192, 220, 192);  // money green
const QColor kIncomeChosen(159, 202, 159);
const QColor kExpenseField(252, 210, 160);
const QColor kExpenseChosen(251, 192, 121);
const QColor kExpenseChosenEdit(251, 197, 130);
const QColor kExpenseText(0, 0, 125);

// The background of an open payer field; `text` keeps a field's own text colour. A closed field
// keeps the page's grey.
void paint(QWidget* field, const QColor& background, const QColor& text = QColor()) {
    // Example: paint(field, kIncomeField) sets "QComboBox:enabled, QLineEdit:enabled { background:
    // #c0dcc0; }".
    QString style = QStringLiteral("background: %1;").arg(background.name());
    if (text.isValid()) {
        style += QStringLiteral(" color: %1;").arg(text.name());
    }
    // The :enabled selectors are what let a closed field keep the page's grey.
    field->setStyleSheet(QStringLiteral("QComboBox:enabled, QLineEdit:enabled { %1 }").arg(style));
}

// Of the payer fields (index = radio button tag - 1), enables the one of `tag` only.
void enableOnly(const QList<QWidget*>& fields, int tag) {
    // Example: tag 3 enables fields[2] only. Tag 0 enables none.
    for (int i = 0; i < fields.size(); ++i) {
        fields[i]->setEnabled(i == tag - 1);
    }
}

// The recipient choice of the expense page emptied and closed.
void closeRecipients(ExpensePage& expense) {
    // The student, teacher, free-text and applicant fields are emptied and closed, and three
    // recipient buttons are disabled.
    clear_and_disable({expense.Expense_StudentComboBox, expense.Expense_TeacherComboBox});
    expense.Expense_DopolEdit->setEnabled(false);
    expense.Expense_DopolEdit->clear();
    clear_and_disable({expense.Expense_AbiturientComboBox});
    disable(
        {expense.Expense_Student_RBtn, expense.Expense_Teacher_RBtn, expense.Expense_Dopol_RBtn});
}

}  // namespace

// ---- income page

void TForm1::Faculty_2_LookupClick() {
    // Any change of faculty empties the payment group and closes every payer field and button
    // first.
    payment.reset_payment_group();
    clear_and_disable({income.Student_2_Lookup, income.Teacher_Lookup});
    income.Dopol_edit->setEnabled(false);
    income.Dopol_edit->clear();
    clear_and_disable({income.Slushatel_Lookup});
    disable({income.Student_RBtn, income.Teacher_RBtn, income.Dopol_RBtn, income.RadioButton4});
    income.Usluga_Lookup->setEnabled(income.Faculty_2_Lookup->hasValue());
    if (income.Usluga_Lookup->isEnabled()) {
        // The purpose remembered in the session is proposed, and its step runs at once, so the
        // payer buttons open without another click.
        income.Usluga_Lookup->setKeyValue(session().income_purpose_id);
        Usluga_LookupClick();
    }
    // Registering stays closed until a payer and payment are given again.
    payment.AddBtn->setEnabled(false);
}

void TForm1::Usluga_LookupClick() {
    payment.reset_payment_group();
    // A chosen listener keeps its list (its button's step is not run again).
    if (income.Student_RBtn->isChecked()) {
        Student_RBtnClick(1);
    } else if (income.Teacher_RBtn->isChecked()) {
        Student_RBtnClick(2);
    } else if (income.Dopol_RBtn->isChecked()) {
        Student_RBtnClick(3);
    }
    for (QRadioButton* button :
         {income.Student_RBtn, income.Teacher_RBtn, income.Dopol_RBtn, income.RadioButton4}) {
        button->setEnabled(true);
    }
    payment.AddBtn->setEnabled(false);
}

// Tags follow the fields list: 1 student, 2 teacher, 3 free text, 4 listener.
void TForm1::Student_RBtnClick(int tag) {
    for (ui::DBLookupComboBox* list :
         {income.Student_2_Lookup, income.Teacher_Lookup, income.Slushatel_Lookup}) {
        list->clear();
    }
    income.Dopol_edit->clear();
    const QList<QWidget*> fields{income.Student_2_Lookup, income.Teacher_Lookup, income.Dopol_edit,
                                 income.Slushatel_Lookup};
    enableOnly(fields, tag);
    for (QWidget* field : fields) {
        paint(field, kIncomeField);
    }
    // Example: tag 2 paints Teacher_Lookup in the chosen green and the other three in the field
    // green.
    paint(fields[tag - 1], kIncomeChosen);
}

// An empty choice only closes the payment kind. The payment edit keeps its state.
void TForm1::payerChosen(bool chosen) {
    payment.Vid_Oplaty_ComboBox->setEnabled(chosen);
    if (chosen) {
        payment.proposePaymentKind();
        payment.Oplata_Edit->setEnabled(true);
    }
}

void TForm1::Student_2_LookupChange() {
    // The list whose shown text changed; called from code, the list of the chosen payer kind.
    auto* list = qobject_cast<ui::DBLookupComboBox*>(sender());
    if (list != income.Student_2_Lookup && list != income.Teacher_Lookup &&
        list != income.Slushatel_Lookup) {
        list = income.Teacher_RBtn->isChecked()   ? income.Teacher_Lookup
               : income.RadioButton4->isChecked() ? income.Slushatel_Lookup
                                                  : income.Student_2_Lookup;
    }
    payerChosen(list->hasValue());
}

void TForm1::Dopol_editChange() {
    // Each edit of the free text empties the payment group. The payment kind stays open while any
    // text is present.
    payment.reset_payment_group();
    payment.Vid_Oplaty_ComboBox->setEnabled(!income.Dopol_edit->text().isEmpty());
}

// ---- expense page

void TForm1::Expense_FacultyComboBoxClick() {
    // Empties the payment group, closes the recipient choice and the purpose before the year is
    // chosen again.
    payment.reset_payment_group();
    closeRecipients(expense);
    clear_and_disable({expense.Expense_CellNaznachenie_ComboBox});

    // The year opens only once the list that DBLookupComboBox1Click later uses as id_kassa has a
    // value.
    expense.DBLookupComboBox1->setEnabled(expense.Expense_FacultyComboBox->hasValue());
    if (expense.DBLookupComboBox1->isEnabled()) {
        // An expense belongs to the calendar year (no shift to the academic year's start).
        const int shortYear = QString::number(serverDate().year()).mid(2, 2).toInt();
        db::DataSet& years = *data::dm().ADOT_a_year;
        years.locate(QStringLiteral("sh_year"), shortYear);
        // The year table's row found by locate gives the key of the year list.
        expense.DBLookupComboBox1->setKeyValue(years.value(QStringLiteral("id_a_year")));
        DBLookupComboBox1Click();
    }

    // The applicant list is closed on every change and reopened only with a value chosen. It holds
    // the applicants of the faculties that KasFak links to the session's cash desk, with any code
    // appended as " - [ code ]".
    db::DataSet& applicants = *data::dm().ADOQ_ExpensiveAbit;
    applicants.close();
    if (expense.Expense_FacultyComboBox->hasValue()) {
        applicants.setSql(
            QStringLiteral("SELECT id_student,  ab_fio + CASE WHEN idid IS NULL THEN '' ELSE ' - "
                           "[ ' + idid + ' ]' END AS [ab_fio]  FROM         dbo.ab_fio INNER JOIN  "
                           "dbo.ReceptInfo ON dbo.ab_fio.id_student = dbo.ReceptInfo.IDStudent "
                           "INNER JOIN  dbo.KasFak ON dbo.ReceptInfo.Faculties = "
                           "dbo.KasFak.id_faculty  WHERE     (dbo.KasFak.id_kassa = ") +
            QString::number(session().cash_desk_id) + QStringLiteral(") ") +
            QStringLiteral(" ORDER BY ab_fio.ab_fio"));
        applicants.open();
    }
    payment.AddBtn->setEnabled(false);
}

void TForm1::DBLookupComboBox1Click() {
    payment.reset_payment_group();
    closeRecipients(expense);
    // The purpose opens only with a year chosen.
    expense.Expense_CellNaznachenie_ComboBox->setEnabled(expense.DBLookupComboBox1->hasValue());
    // A returned payment has put its own faculty and purpose into the page: they stay.
    if (!expense.return_mode) {
        // A shown Label24 means a faculty is chosen. The first faculty linked to the chosen cash
        // desk is preselected, or the key is emptied when there is none.
        if (!expense.Label24->isHidden()) {
            db::DataSet& faculties = *data::dm().ADOQ_facExpence;
            faculties.close();
            faculties.setSql(
                QStringLiteral(" SELECT     dbo.KasFak.id_kassa, dbo.faculty.[p23-2] AS nameFac, "
                               "dbo.faculty.id_faculty FROM         dbo.KasFak INNER JOIN "
                               "dbo.faculty ON dbo.KasFak.id_faculty = dbo.faculty.id_faculty "
                               "WHERE     (dbo.KasFak.id_kassa = ") +
                QString::number(expense.Expense_FacultyComboBox->keyValue().toInt()) +
                QStringLiteral(")"));
            faculties.open();
            faculties.first();
            expense.DBLookupComboBox4->setKeyValue(
                faculties.isEmpty() ? QVariant() : faculties.value(QStringLiteral("id_faculty")));
        }
        // The remembered purpose is proposed, and its step runs directly.
        expense.Expense_CellNaznachenie_ComboBox->setKeyValue(session().expense_purpose_id);
        Expense_CellNaznachenie_ComboBoxClick();
    }
    payment.AddBtn->setEnabled(false);
}

void TForm1::Expense_CellNaznachenie_ComboBoxClick() {
    // Read once, to decide below whether the applicant list may open.
    const bool applicantsListed = !data::dm().ADOQ_ExpensiveAbit->isEmpty();
    if (!expense.return_mode) {
        // Remembered, so that the next registration proposes the same purpose.
        session().expense_purpose_id = expense.Expense_CellNaznachenie_ComboBox->keyValue().toInt();
        payment.reset_payment_group();
        // A chosen listener keeps its list (its button's step is not run again).
        if (expense.Expense_Student_RBtn->isChecked()) {
            Expense_Student_RBtnClick(1);
        } else if (expense.Expense_Teacher_RBtn->isChecked()) {
            Expense_Student_RBtnClick(2);
        } else if (expense.Expense_Dopol_RBtn->isChecked()) {
            Expense_Student_RBtnClick(3);
        } else if (expense.Expense_Abiturient_RBtn->isChecked()) {
            Expense_Student_RBtnClick(4);
        }
    }
    // Applies in return mode too: the applicant list opens only when it has rows.
    if (expense.Expense_Abiturient_RBtn->isChecked()) {
        expense.Expense_AbiturientComboBox->setEnabled(applicantsListed);
    }
    // All five recipient buttons are enabled, in return mode as well.
    for (QRadioButton* button :
         {expense.Expense_Student_RBtn, expense.Expense_Teacher_RBtn, expense.Expense_Dopol_RBtn,
          expense.Expense_Abiturient_RBtn, expense.Expense_slushatel_RBtn}) {
        button->setEnabled(true);
    }
    payment.AddBtn->setEnabled(false);
}

// Tags follow the fields list: 1 student, 2 teacher, 3 free text, 4 applicant, 5 listener.
void TForm1::Expense_Student_RBtnClick(int tag) {
    for (ui::DBLookupComboBox* list :
         {expense.Expense_StudentComboBox, expense.Expense_TeacherComboBox,
          expense.Expense_AbiturientComboBox, expense.Expense_SlushatelComboBox}) {
        list->clear();
    }
    expense.Expense_DopolEdit->clear();
    const QList<QWidget*> fields{expense.Expense_StudentComboBox, expense.Expense_TeacherComboBox,
                                 expense.Expense_DopolEdit, expense.Expense_AbiturientComboBox,
                                 expense.Expense_SlushatelComboBox};
    enableOnly(fields, tag);
    for (QWidget* field : fields) {
        // Only the free-text edit keeps the dark blue text. The lists keep their own text colour.
        paint(field, kExpenseField, field == expense.Expense_DopolEdit ? kExpenseText : QColor());
    }
    // The chosen free-text edit gets its own shade, not the lists' chosen colour.
    if (fields[tag - 1] == expense.Expense_DopolEdit) {
        paint(expense.Expense_DopolEdit, kExpenseChosenEdit, kExpenseText);
    } else {
        paint(fields[tag - 1], kExpenseChosen);
    }
}

void TForm1::Expense_RecipientChange() {
    // The list whose shown text changed; called from code, the list of the chosen recipient kind.
    auto* list = qobject_cast<ui::DBLookupComboBox*>(sender());
    const QList<ui::DBLookupComboBox*> lists{
        expense.Expense_StudentComboBox, expense.Expense_TeacherComboBox,
        expense.Expense_AbiturientComboBox, expense.Expense_SlushatelComboBox};
    if (!lists.contains(list)) {
        list = expense.Expense_Teacher_RBtn->isChecked()      ? expense.Expense_TeacherComboBox
               : expense.Expense_Abiturient_RBtn->isChecked() ? expense.Expense_AbiturientComboBox
               : expense.Expense_slushatel_RBtn->isChecked()  ? expense.Expense_SlushatelComboBox
                                                              : expense.Expense_StudentComboBox;
    }
    payerChosen(list->hasValue());
}

void TForm1::Expense_DopolEditChange() {
    // In return mode typing leaves the payment group and payment kind as they are.
    if (expense.return_mode) {
        return;
    }
    payment.reset_payment_group();
    payment.Vid_Oplaty_ComboBox->setEnabled(!expense.Expense_DopolEdit->text().isEmpty());
}

}  // namespace zur::desk
