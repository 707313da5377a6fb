// Which step each event of the window runs. Every event runs its step through the guard.

#include "desk/tform1.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "platform/ui/guard.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace zur::desk {

namespace {

// The character limit shared by the basis and the remark.
constexpr int kTextMax = 200;

// Keeps a multi-line text within `max` characters.
void limitText(QPlainTextEdit* edit, int max) {
    const QString text = edit->toPlainText();
    if (text.size() > max) {
        // setPlainText emits textChanged again. That nested call finds the text within the limit
        // and stops, so the cut never loops.
        edit->setPlainText(text.left(max));
        // setPlainText puts the caret at the start; moving it to the end lets typing continue
        // after the kept text.
        edit->moveCursor(QTextCursor::End);
    }
}

// Connects an event to a step of the window, run through the guard.
struct StepBinder {
    TForm1* window;
    // Every connection made through a binder routes its step through ui::connect_guarded, so each
    // handler of the window runs under the guard.
    template <typename Sender, typename Signal>
    void operator()(Sender* sender, Signal signal, void (TForm1::*step)()) const {
        ui::connect_guarded(sender, signal, window, step);
    }
};

}  // namespace

void TForm1::connectCascade() {
    const StepBinder on{this};
    using Box = ui::DBLookupComboBox;
    using EhBox = ui::DBLookupComboboxEh;
    on(tuition.Faculty_Lookup, &Box::picked, &TForm1::Faculty_LookupClick);
    on(tuition.Year_Lookup, &Box::picked, &TForm1::Year_LookupClick);
    on(tuition.Speciality_Lookup, &Box::picked, &TForm1::Speciality_LookupClick);
    on(tuition.Rate_ComboBox, &Box::picked, &TForm1::Rate_ComboBoxClick);
    on(tuition.Group_ComboBox, &Box::picked, &TForm1::Group_ComboBoxClick);
    // The payer lists report a change through their own changed signal, not picked.
    on(tuition.Student_Lookup, &EhBox::changed, &TForm1::Student_LookupClick);
    on(tuition.Uslug_DBLookupComboBox, &Box::picked, &TForm1::Uslug_DBLookupComboBoxClick);
    on(tuition.Ab_Speciality_Lookup, &Box::picked, &TForm1::Ab_Speciality_LookupClick);
    on(tuition.CheckBox3, &QCheckBox::clicked, &TForm1::CheckBox3Click);
    on(tuition.Ab_Student_Lookup, &EhBox::changed, &TForm1::Ab_Student_LookupChange);
    on(tuition.BitBtn1, &QPushButton::clicked, &TForm1::BitBtn1Click);
    on(tuition.DBLookupComboBox3, &Box::picked, &TForm1::DBLookupComboBox3Click);
    on(tuition.DBLookupComboBox2, &Box::picked, &TForm1::DBLookupComboBox2Click);
    // A change of the main page or of the tuition sub-page runs its own step as well.
    on(frame.PageControl1, &QTabWidget::currentChanged, &TForm1::PageControl1Change);
    on(tuition.PageControl2, &QTabWidget::currentChanged, &TForm1::PageControl2Change);
}

void TForm1::connectPaymentGroup() {
    const StepBinder on{this};
    on(payment.Vid_Oplaty_ComboBox, &ui::DBLookupComboBox::picked,
       &TForm1::Vid_Oplaty_ComboBoxClick);
    on(payment.Oplata_Edit, &QLineEdit::textChanged, &TForm1::Oplata_EditChange);
    on(payment.Order_Edit, &QLineEdit::textChanged, &TForm1::Order_EditChange);
    // Both order fields share one step, as do the basis and the remark just below.
    on(payment.Order_Edit2, &QLineEdit::textChanged, &TForm1::Order_EditChange);
    on(payment.Osnovanie_RichEdit, &QPlainTextEdit::textChanged, &TForm1::Osnovanie_RichEditChange);
    on(payment.Primechanie_RichEdit, &QPlainTextEdit::textChanged,
       &TForm1::Osnovanie_RichEditChange);
    on(payment.CheckBox4, &QCheckBox::clicked, &TForm1::CheckBox4Click);
    on(payment.AddBtn, &QPushButton::clicked, &TForm1::AddBtnClick);
    // These length checks are connected after the guarded steps above. Qt calls the slots of one
    // signal in connection order, so the step for the same edit runs before the text is cut.
    for (QPlainTextEdit* text : {payment.Osnovanie_RichEdit, payment.Primechanie_RichEdit}) {
        connect(text, &QPlainTextEdit::textChanged, this, [text] { limitText(text, kTextMax); });
    }
}

void TForm1::connectTopBar() {
    const StepBinder on{this};
    on(top.SpeedButton1, &QToolButton::clicked, &TForm1::SpeedButton1Click);
    // The menu that holds the command is hidden: the window itself takes its shortcut.
    addAction(top.Find_M);
    on(top.Find_M, &QAction::triggered, &TForm1::Find_MClick);
    // toggled fires on changes made by code as well as by clicks, unlike clicked on the buttons.
    on(top.CheckBox1, &QCheckBox::toggled, &TForm1::CheckBox1Click);
    on(top.Celi__Btn, &QToolButton::clicked, &TForm1::Celi__BtnClick);
    on(top.SpeedButton2, &QToolButton::clicked, &TForm1::SpeedButton2Click);
    on(top.SpeedButton3, &QToolButton::clicked, &TForm1::SpeedButton3Click);
    on(top.DayReportBtn, &QToolButton::clicked, &TForm1::DayReportBtnClick);
    on(top.CashBookBtn, &QToolButton::clicked, &TForm1::CashBookBtnClick);
    on(top.CashCountBtn, &QToolButton::clicked, &TForm1::CashCountBtnClick);
}

void TForm1::connectOtherPages() {
    const StepBinder on{this};
    // A radio button's step runs when it becomes selected, by the cashier or by code.
    const auto onRadio = [this](QRadioButton* button, int tag, void (TForm1::*step)(int)) {
        connect(button, &QRadioButton::toggled, this, [this, tag, step](bool selected) {
            // toggled fires for both the button that is cleared and the one that is selected; only
            // the selected one runs the step.
            if (selected) {
                ui::run_guarded([this, tag, step] { (this->*step)(tag); });
            }
        });
    };
    using Box = ui::DBLookupComboBox;
    using EhBox = ui::DBLookupComboboxEh;
    on(income.Faculty_2_Lookup, &Box::picked, &TForm1::Faculty_2_LookupClick);
    on(income.Usluga_Lookup, &Box::picked, &TForm1::Usluga_LookupClick);
    onRadio(income.Student_RBtn, 1, &TForm1::Student_RBtnClick);
    onRadio(income.Teacher_RBtn, 2, &TForm1::Student_RBtnClick);
    onRadio(income.Dopol_RBtn, 3, &TForm1::Student_RBtnClick);
    onRadio(income.RadioButton4, 4, &TForm1::Student_RBtnClick);
    // All three income payer lists run the same step.
    for (EhBox* payer : {income.Student_2_Lookup, income.Teacher_Lookup, income.Slushatel_Lookup}) {
        on(payer, &EhBox::changed, &TForm1::Student_2_LookupChange);
    }
    on(income.Dopol_edit, &QLineEdit::textChanged, &TForm1::Dopol_editChange);

    on(expense.Expense_FacultyComboBox, &Box::picked, &TForm1::Expense_FacultyComboBoxClick);
    on(expense.DBLookupComboBox1, &Box::picked, &TForm1::DBLookupComboBox1Click);
    on(expense.Expense_CellNaznachenie_ComboBox, &Box::picked,
       &TForm1::Expense_CellNaznachenie_ComboBoxClick);
    onRadio(expense.Expense_Student_RBtn, 1, &TForm1::Expense_Student_RBtnClick);
    onRadio(expense.Expense_Teacher_RBtn, 2, &TForm1::Expense_Student_RBtnClick);
    onRadio(expense.Expense_Dopol_RBtn, 3, &TForm1::Expense_Student_RBtnClick);
    onRadio(expense.Expense_Abiturient_RBtn, 4, &TForm1::Expense_Student_RBtnClick);
    onRadio(expense.Expense_slushatel_RBtn, 5, &TForm1::Expense_Student_RBtnClick);
    // The four expense recipient lists share one step in the same way.
    for (EhBox* recipient :
         {expense.Expense_StudentComboBox, expense.Expense_TeacherComboBox,
          expense.Expense_AbiturientComboBox, expense.Expense_SlushatelComboBox}) {
        on(recipient, &EhBox::changed, &TForm1::Expense_RecipientChange);
    }
    on(expense.Expense_DopolEdit, &QLineEdit::textChanged, &TForm1::Expense_DopolEditChange);
    on(expense.CancelReturn_Btn, &QPushButton::clicked, &TForm1::CancelReturn_BtnClick);
}

}  // namespace zur::desk
