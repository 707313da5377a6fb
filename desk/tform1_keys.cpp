// The keyboard of the window: the amount filter, Enter moving the focus, and the few keys that
// are swallowed.

#include "desk/desk_kit.h"
#include "desk/tform1.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "platform/ui/guard.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace zur::desk {

namespace {

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// The basis and the remark keep their texts for the next payment, and a return proposes a
// basis: reached from the keyboard or by a step, the kept text is selected so that the first
// key replaces it. A click places the caret as usual; coming back from another window keeps
// the caret where it was.
void selectKeptText(QPlainTextEdit* text, Qt::FocusReason reason) {
    if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason &&
        reason != Qt::ActiveWindowFocusReason) {
        text->selectAll();
    }
}

}  // namespace

std::optional<QChar> TForm1::amountKey(const QString& text, int caret, QChar typed) {
    if (typed == u'\b') {
        return typed;
    }
    if (!typed.isDigit() && typed != u',' && typed != u'.') {
        return std::nullopt;
    }
    const qsizetype comma = text.indexOf(u',');
    if (comma >= 0 && comma < caret && text.size() - comma - 1 >= 2) {
        return std::nullopt;
    }
    return typed == u'.' ? QChar(u',') : typed;
}

void TForm1::installKeyFilters() {
    for (QObject* control : findChildren<QWidget*>()) {
        control->installEventFilter(this);
    }
    watchOtherWindows();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            return handleKey(watched, static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonDblClick:
            if (watched == top.Label20) {
                ui::run_guarded([this] { Label20DblClick(); });
                return true;
            }
            break;
        case QEvent::FocusIn:
            if (watched == payment.Order_Edit || watched == payment.Osnovanie_RichEdit ||
                watched == payment.Primechanie_RichEdit) {
                ui::run_guarded([this] { Osnovanie_RichEditChange(); });
            }
            if (watched == payment.Osnovanie_RichEdit || watched == payment.Primechanie_RichEdit) {
                selectKeptText(static_cast<QPlainTextEdit*>(watched),
                               static_cast<QFocusEvent*>(event)->reason());
            }
            break;
        case QEvent::FocusOut:
            // Opening the calendar or leaving the program's window is not leaving the picker.
            if (watched == payment.DateTimePicker &&
                static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
                static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
                ui::run_guarded([this] { draw_order_number(); });
            }
            break;
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TForm1::handleKey(QObject* watched, QKeyEvent* key) {
    // Only a printable character is typed; Tab, Delete, the arrows and the other navigation and
    // editing keys reach the field as they are.
    const bool typed = !key->text().isEmpty() && key->text().at(0).isPrint() &&
                       !(key->modifiers() & Qt::ControlModifier);
    if (watched == payment.Oplata_Edit && typed) {
        const auto accepted = amountKey(payment.Oplata_Edit->text(),
                                        payment.Oplata_Edit->cursorPosition(), key->text().at(0));
        if (accepted && *accepted != key->text().at(0)) {
            payment.Oplata_Edit->insert(QString(*accepted));
        }
        return !accepted || *accepted != key->text().at(0);
    }
    // Esc on the expense page abandons a return (not in a list's open drop-down).
    if (key->key() == Qt::Key_Escape && expense.return_mode &&
        frame.PageControl1->currentIndex() == kExpensePage &&
        qobject_cast<QWidget*>(watched) != nullptr &&
        qobject_cast<QWidget*>(watched)->window() == this) {
        ui::run_guarded([this] { CancelReturn_BtnClick(); });
        return true;
    }
    if (watched == top.Edit2 && isEnter(key)) {
        ui::run_guarded([this] { Edit2KeyPress(u'\r'); });
        return true;
    }
    if (watched == payment.Order_Edit2 && key->key() == Qt::Key_Space) {
        return true;
    }
    // Tab leaves the date picker as it leaves every other field; the arrows move between its
    // day, month and year.
    if (watched == payment.DateTimePicker &&
        (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
        !(key->modifiers() & Qt::ControlModifier)) {
        focusNextPrevChild(key->key() == Qt::Key_Tab);
        return true;
    }
    if (!isEnter(key)) {
        return false;
    }
    if (watched == payment.AddBtn) {
        // Reached with Ctrl+Enter from the basis or the remark: Enter presses it.
        if (payment.AddBtn->isEnabled()) {
            payment.AddBtn->click();
        }
        return true;
    }
    const bool control = key->modifiers() & Qt::ControlModifier;
    if (watched == payment.Osnovanie_RichEdit || watched == payment.Primechanie_RichEdit) {
        if (control && payment.AddBtn->isEnabled()) {
            const bool toRemark = watched == payment.Osnovanie_RichEdit &&
                                  frame.PageControl1->currentIndex() == kExpensePage;
            (toRemark ? static_cast<QWidget*>(payment.Primechanie_RichEdit) : payment.AddBtn)
                ->setFocus();
        }
        return true;  // both stay single paragraphs
    }
    return moveOnEnter(watched, key->modifiers());
}

QWidget* TForm1::targetOnShownPage(QWidget* from) const {
    // The lists of the income and expense pages whose Enter names a list of the tuition page: on
    // their own page the expense year goes on to the purpose, a payer to the payment kind. On
    // the tuition page a hidden target stays where it is.
    if (tuition.TabSheet1->isAncestorOf(from)) {
        return nullptr;
    }
    if (from == expense.DBLookupComboBox1) {
        return expense.Expense_CellNaznachenie_ComboBox;
    }
    return payment.Vid_Oplaty_ComboBox;
}

bool TForm1::moveOnEnter(QObject* watched, Qt::KeyboardModifiers modifiers) {
    // Lists whose Enter moves to one target, if enabled.
    const std::pair<QWidget*, QWidget*> moves[] = {
        {tuition.Faculty_Lookup, tuition.Year_Lookup},
        {tuition.Year_Lookup, tuition.Speciality_Lookup},
        {expense.DBLookupComboBox1, tuition.Speciality_Lookup},
        {tuition.Speciality_Lookup, tuition.Rate_ComboBox},
        {tuition.Rate_ComboBox, tuition.Group_ComboBox},
        {tuition.Group_ComboBox, tuition.Student_Lookup},
        {tuition.Student_Lookup, tuition.Uslug_DBLookupComboBox},
        {tuition.Ab_Student_Lookup, tuition.Uslug_DBLookupComboBox},
        {income.Slushatel_Lookup, tuition.Uslug_DBLookupComboBox},
        {income.Student_2_Lookup, tuition.Uslug_DBLookupComboBox},
        {income.Teacher_Lookup, tuition.Uslug_DBLookupComboBox},
        {expense.Expense_StudentComboBox, tuition.Uslug_DBLookupComboBox},
        {expense.Expense_TeacherComboBox, tuition.Uslug_DBLookupComboBox},
        {expense.Expense_AbiturientComboBox, tuition.Uslug_DBLookupComboBox},
        {tuition.Uslug_DBLookupComboBox, tuition.Student_Lookup},
        {income.Faculty_2_Lookup, income.Usluga_Lookup},
        {income.Usluga_Lookup, income.Student_2_Lookup},
        {expense.Expense_FacultyComboBox, expense.Expense_CellNaznachenie_ComboBox},
        {expense.Expense_CellNaznachenie_ComboBox, expense.Expense_StudentComboBox},
    };
    for (const auto& [from, to] : moves) {
        if (watched == from) {
            QWidget* target = to->isVisibleTo(this) ? to : targetOnShownPage(from);
            if (target != nullptr) {
                focus_if_possible(target);
            }
            return true;
        }
    }
    if (watched == income.Dopol_edit || watched == expense.Expense_DopolEdit) {
        if (payment.Vid_Oplaty_ComboBox->isEnabled()) {
            payment.Vid_Oplaty_ComboBox->setFocus();
            payment.proposePaymentKind();
            payment.Oplata_Edit->setEnabled(true);
        }
        return true;
    }
    const bool paymentField = watched == payment.Vid_Oplaty_ComboBox ||
                              watched == payment.Oplata_Edit || watched == payment.Order_Edit ||
                              watched == payment.Order_Edit2 || watched == payment.DateTimePicker;
    if (!paymentField) {
        return false;
    }
    if (modifiers == Qt::ControlModifier) {
        focusNextPrevChild(false);
    } else if (modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier) {
        if (watched == payment.DateTimePicker) {
            payment.Order_Edit->clear();  // leaving the picker then draws a fresh number
        }
        focusNextPrevChild(true);
    }
    return true;
}

}  // namespace zur::desk
