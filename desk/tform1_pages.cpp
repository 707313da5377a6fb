// Page and sub-page changes and the enabling chain of the payment group.

#include "desk/tform1.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace zur::desk {

namespace {

// The tuition page hides the note editor and gives the basis editor the taller height.
constexpr int kBasisHeightTuition = 90;
constexpr int kBasisHeightOther = 44;

}  // namespace

// The name-search radio buttons show only on the tuition page, and the note label and editor only
// on the other pages.
void TForm1::PageControl1Change() {
    const bool tuitionShown = frame.PageControl1->currentIndex() == kTuitionPage;
    for (QRadioButton* search :
         {tuition.RadioButton1, tuition.RadioButton2, tuition.RadioButton3}) {
        search->setVisible(tuitionShown);
    }
    payment.Label17->setVisible(!tuitionShown);
    payment.Primechanie_RichEdit->setVisible(!tuitionShown);
    payment.Osnovanie_RichEdit->setFixedHeight(tuitionShown ? kBasisHeightTuition
                                                            : kBasisHeightOther);
    updateAddButtonForPage();
}

// On tuition a chosen student is required. Income and expense accept a student, a teacher or a
// typed additional name. Any other page leaves the button as it is.
void TForm1::updateAddButtonForPage() {
    switch (frame.PageControl1->currentIndex()) {
        case kTuitionPage:
            payment.AddBtn->setEnabled(tuition.Student_Lookup->hasValue());
            payment.AddBtn->setText(QStringLiteral("Произвести оплату"));
            break;
        case kIncomePage:
            payment.AddBtn->setEnabled(income.Student_2_Lookup->hasValue() ||
                                       income.Teacher_Lookup->hasValue() ||
                                       !income.Dopol_edit->text().isEmpty());
            payment.AddBtn->setText(QStringLiteral("Произвести оплату"));
            break;
        case kExpensePage:
            payment.AddBtn->setEnabled(expense.Expense_StudentComboBox->hasValue() ||
                                       expense.Expense_TeacherComboBox->hasValue() ||
                                       !expense.Expense_DopolEdit->text().isEmpty());
            payment.AddBtn->setText(QStringLiteral("Произвести возврат"));
            break;
    }
}

// The barcode switch and field work only on the students sub-page, because a scan ends by choosing
// a student.
void TForm1::PageControl2Change() {
    const bool students = tuition.PageControl2->currentIndex() == kStudentSubPage;
    tuition.BitBtn1->setVisible(tuition.PageControl2->currentIndex() == kApplicantSubPage);
    top.CheckBox1->setEnabled(students);
    top.Edit2->setEnabled(students);
}

// Amount, date, order number, basis and note, then the add button form a chain. Each control
// follows the one before it, so clearing the amount also disables the order number.
void TForm1::Oplata_EditChange() {
    payment.DateTimePicker->setEnabled(!payment.Oplata_Edit->text().isEmpty());
    payment.Order_Edit->setEnabled(payment.DateTimePicker->isEnabled());
}

void TForm1::Order_EditChange() {
    payment.Osnovanie_RichEdit->setEnabled(!payment.Order_Edit->text().isEmpty());
    payment.Primechanie_RichEdit->setEnabled(payment.Osnovanie_RichEdit->isEnabled());
}

// Any non-empty basis enables the add button, overriding the page rule until
// updateAddButtonForPage runs again.
void TForm1::Osnovanie_RichEditChange() {
    payment.AddBtn->setEnabled(!payment.Osnovanie_RichEdit->toPlainText().isEmpty());
}

}  // namespace zur::desk
