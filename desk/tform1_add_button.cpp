// "Произвести оплату" / "Произвести возврат": the registration of the page shown.

#include "data/dm_smeta.h"
#include "desk/desk_kit.h"
#include "desk/expense_registration.h"
#include "desk/income_registration.h"
#include "desk/tform1.h"
#include "desk/tuition_payment.h"

#include "platform/ui/db_lookup_combo_box.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

namespace zur::desk {

void TForm1::AddBtnClick() {
    switch (frame.PageControl1->currentIndex()) {
        case kTuitionPage:
            if (TuitionPayment(tuition, payment, data::dm(), session()).run()) {
                focusAfterTuitionPayment();
            }
            break;
        case kIncomePage:
            IncomeRegistration(income, payment, data::dm(), session()).run();
            break;
        case kExpensePage:
            ExpenseRegistration(expense, payment, data::dm(), session()).run();
            break;
    }
}

void TForm1::focusAfterTuitionPayment() {
    // Only a window on the screen hands the focus on (a list drops down).
    if (!isVisible()) {
        return;
    }
    // With the barcode box ticked the next payer comes from the barcode field; otherwise the
    // cascade starts again at the dropped-down faculty list.
    if (top.CheckBox1->isChecked() && can_focus(top.Edit2)) {
        top.Edit2->setFocus();
    } else if (can_focus(tuition.Faculty_Lookup)) {
        tuition.Faculty_Lookup->setFocus();
        tuition.Faculty_Lookup->showPopup();
    }
}

}  // namespace zur::desk
