// The events of the order search window and the steps they run.

#include "data/dm_smeta.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid_eh.h"
#include "platform/ui/db_lookup_combobox_eh.h"
#include "platform/ui/guard.h"
#include "search/tform3.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace zur::search {

namespace {

bool isEnter(const QKeyEvent& key) {
    // Accepts both the main keyboard's Return and the keypad's Enter.
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

}  // namespace

void TForm3::connectSearch() {
    // Each criterion's radio button runs RadioButtonClick for its own criterion, under the guard.
    for (const Criterion criterion : kCriteria) {
        ui::connect_guarded(others.of(criterion).radio, &QRadioButton::clicked, this,
                            [this, criterion] { RadioButtonClick(criterion); });
    }
    for (QCheckBox* box : {others.CheckBox1, others.CheckBox2, others.CheckBox3}) {
        connect(box, &QCheckBox::clicked, this, [this] { CheckBoxNameClick(); });
    }
    // The lookup boxes search as soon as their value changes. For this reason eventFilter ignores
    // Enter in them.
    ui::connect_guarded(others.DBLookupComboboxEh1, &ui::DBLookupComboboxEh::changed, this,
                        &TForm3::speciality_search);
    ui::connect_guarded(others.DBLookupComboboxEh2, &ui::DBLookupComboboxEh::changed, this,
                        &TForm3::purpose_search);
    ui::connect_guarded(others.SpeedButton3, &QToolButton::clicked, this,
                        &TForm3::SpeedButton3Click);
    ui::connect_guarded(applicants.SpeedButton1, &QToolButton::clicked, this,
                        &TForm3::SpeedButton1Click);
    ui::connect_guarded(listeners.SpeedButton4, &QToolButton::clicked, this,
                        &TForm3::SpeedButton4Click);
    // The grid's sort marker reaches the title handlers as an int: 0 none, 1 down, 2 up, by
    // order_by_formats.
    connect(lists.DBGridEh1, &ui::DBGridEh::titleButtonClicked, this,
            [this](int column, ui::SortMarker marker) {
                ui::run_guarded([&] { DBGridEh1TitleBtnClick(column, int(marker)); });
            });
    connect(lists.DBGridEh3, &ui::DBGridEh::titleButtonClicked, this,
            [this](int column, ui::SortMarker marker) {
                ui::run_guarded([&] { DBGridEh3TitleBtnClick(column, int(marker)); });
            });
    ui::connect_guarded(panel.PageControl2, &QTabWidget::currentChanged, this,
                        &TForm3::PageControl2Change);
    ui::connect_guarded(lists.PageControl1, &QTabWidget::currentChanged, this,
                        &TForm3::PageControl1Change);
    // These widgets feed eventFilter. The edits and date pickers are watched for Enter and focus,
    // the group boxes for clicks that choose their criterion, the receipts grid's viewport for
    // clicks that make it editable, and the payer text edits for Enter.
    for (QWidget* watched : {static_cast<QWidget*>(others.LabeledEdit1),
                             static_cast<QWidget*>(others.LabeledEdit2),
                             static_cast<QWidget*>(others.LabeledEdit3),
                             static_cast<QWidget*>(others.LabeledEdit4),
                             static_cast<QWidget*>(others.DateTimePicker1),
                             static_cast<QWidget*>(others.DBLookupComboboxEh1),
                             static_cast<QWidget*>(others.DBLookupComboboxEh2),
                             static_cast<QWidget*>(applicants.Ab_Student_FIO_Edt),
                             static_cast<QWidget*>(applicants.DateTimePicker2),
                             static_cast<QWidget*>(listeners.Edit1),
                             static_cast<QWidget*>(listeners.DateTimePicker3),
                             static_cast<QWidget*>(others.GroupBox1),
                             static_cast<QWidget*>(others.GroupBox2),
                             static_cast<QWidget*>(others.GroupBox3),
                             static_cast<QWidget*>(others.GroupBox4),
                             static_cast<QWidget*>(others.GroupBox5),
                             static_cast<QWidget*>(applicants.GroupBox7),
                             static_cast<QWidget*>(lists.DBGridEh1->viewport()),
                             static_cast<QWidget*>(receiptPayers.Dopol_Edit),
                             static_cast<QWidget*>(expensePayers.DBEdit1)}) {
        watched->installEventFilter(this);
    }
}

void TForm3::keyPressEvent(QKeyEvent* event) {
    if (!isEnter(*event)) {
        QDialog::keyPressEvent(event);  // Esc closes the window
        return;
    }
    // A command button with the focus is pressed as a click presses it; Enter reaching the window
    // from anywhere else is spent here.
    QWidget* focused = focusWidget();
    // Only a Return or Enter with no modifier other than the keypad's clicks the button.
    // Ctrl+Enter, for example, does nothing.
    if ((qobject_cast<QPushButton*>(focused) != nullptr ||
         qobject_cast<QToolButton*>(focused) != nullptr) &&
        focused->isEnabled() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        static_cast<QAbstractButton*>(focused)->click();
    }
    // Accepted in every case, so Enter never reaches a parent window.
    event->accept();
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys other than Enter go on to the watched widget untouched.
        if (!isEnter(*key)) {
            return false;
        }
        std::function<void()> step;
        const std::optional<Criterion> criterion = others.searchedBy(watched);
        // The lookup boxes search when a key is picked, not on Enter.
        if (criterion && *criterion != Criterion::Speciality && *criterion != Criterion::Purpose) {
            // The criterion is copied into the step, so the optional stays valid after the filter
            // returns.
            step = [this, criterion] { search_by(*criterion); };
        } else if (watched == applicants.Ab_Student_FIO_Edt) {
            step = [this] { applicant_search(true); };
        } else if (watched == applicants.DateTimePicker2) {
            step = [this] { applicant_search(false); };
        } else if (watched == receiptPayers.Dopol_Edit || watched == expensePayers.DBEdit1) {
            step = [this, watched] {
                (void)static_cast<ui::DBEdit*>(watched)->updateRecord();
                payerChosen(watched == receiptPayers.Dopol_Edit, Payer::FreeText);
            };
        }
        if (step) {
            ui::run_guarded(step);
            // Enter that ran a step is consumed, so the watched widget does not handle it again.
            return true;
        }
        return false;
    }
    if (type == QEvent::FocusIn) {
        // Entering an applicant or listener editor ticks the radio button of its search, so the
        // search button runs by name or by date to match.
        if (watched == applicants.Ab_Student_FIO_Edt) {
            applicants.RadioButton6->setChecked(true);
        } else if (watched == applicants.DateTimePicker2) {
            applicants.RadioButton7->setChecked(true);
        } else if (watched == listeners.Edit1) {
            listeners.RadioButton9->setChecked(true);
        } else if (watched == listeners.DateTimePicker3) {
            listeners.RadioButton10->setChecked(true);
        } else if (const std::optional<Criterion> criterion = others.searchedBy(watched);
                   criterion && *criterion != Criterion::Date) {
            // Entering a criterion's edit or lookup box: an edit not yet applied is offered.
            ui::run_guarded([this] { offer_to_apply(); });
        }
    } else if (type == QEvent::FocusOut && watched == others.DateTimePicker1) {
        // The date criterion offers the apply question when its picker loses focus, not when the
        // picker gains it.
        ui::run_guarded([this] { offer_to_apply(); });
    } else if (type == QEvent::MouseButtonPress) {
        if (watched == lists.DBGridEh1->viewport()) {
            // A click in the receipts grid lifts the read-only state that a declined payment edit
            // set.
            lists.DBGridEh1->setReadOnly(false);
        } else if (watched == applicants.GroupBox7) {
            applicants.RadioButton7->setChecked(true);
        } else if (const std::optional<Criterion> criterion = others.criterionOf(watched)) {
            others.of(*criterion).radio->setChecked(true);
            // Ticking the radio from code does not emit clicked, so RadioButtonClick is called
            // here directly.
            ui::run_guarded([this, criterion] { RadioButtonClick(*criterion); });
        }
    }
    // Focus and mouse events are only observed; the widget still receives them.
    return false;
}

void TForm3::connectEditing() {
    ui::connect_guarded(panel.SavBtn, &QPushButton::clicked, this, &TForm3::SavBtnClick);
    ui::connect_guarded(panel.PrintBtn, &QPushButton::clicked, this, &TForm3::PrintBtnClick);
    ui::connect_guarded(others.ReturnBtn, &QPushButton::clicked, this, &TForm3::ReturnBtnClick);
    // The applicants' SpeedButton2 starts the same return as ReturnBtn.
    ui::connect_guarded(applicants.SpeedButton2, &QToolButton::clicked, this,
                        &TForm3::ReturnBtnClick);
    connect(paymentPanel.CheckBox4, &QCheckBox::clicked, this, [this] { CheckBox4Click(); });
    connect(paymentPanel.CheckBox5, &QCheckBox::clicked, this, [this] { CheckBox5Click(); });
    for (const bool receipts : {true, false}) {
        for (const PayerRow& row : receipts ? receiptPayers.rows() : expensePayers.rows()) {
            QCheckBox* box = row.box;
            QWidget* control = row.control;
            const bool applicant = row.payer == Payer::Applicant;
            // Unticking from code disables the control as a click would.
            connect(box, &QCheckBox::toggled, this, [box, control, applicant](bool on) {
                ui::run_guarded([&] {
                    if (applicant && on) {
                        data::dm().ADOQ_Abiturient2->open();
                    }
                    control->setEnabled(box->isChecked());
                });
            });
            // A pick in a payer lookup box clears the other payer columns of the same list.
            if (row.lookup != nullptr) {
                ui::connect_guarded(
                    row.lookup, &ui::DBLookupComboBox::picked, this,
                    [this, receipts, payer = row.payer] { payerChosen(receipts, payer); });
            }
        }
    }
    for (ui::DBGridEh* grid : {lists.DBGridEh1, lists.DBGridEh3}) {
        grid->onKeyDown = [this, grid](QKeyEvent& key) {
            bool consumed = false;
            // If gridKeyDown throws, the guard shows the error and the key is reported as not
            // consumed, so the grid handles it.
            ui::run_guarded([&] { consumed = gridKeyDown(grid, key.key(), key.modifiers()); });
            return consumed;
        };
    }
}

}  // namespace zur::search
