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
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

}  // namespace

void TForm3::connectSearch() {
    for (QRadioButton* radio :
         {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5}) {
        connect(radio, &QRadioButton::clicked, this,
                [this, radio] { ui::run_guarded([this, radio] { RadioButtonClick(radio); }); });
    }
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3}) {
        connect(box, &QCheckBox::clicked, this, [this] { CheckBoxNameClick(); });
    }
    ui::connect_guarded(DBLookupComboboxEh1, &ui::DBLookupComboboxEh::changed, this,
                        &TForm3::speciality_search);
    ui::connect_guarded(DBLookupComboboxEh2, &ui::DBLookupComboboxEh::changed, this,
                        &TForm3::purpose_search);
    ui::connect_guarded(SpeedButton3, &QToolButton::clicked, this, &TForm3::SpeedButton3Click);
    ui::connect_guarded(SpeedButton1, &QToolButton::clicked, this, &TForm3::SpeedButton1Click);
    ui::connect_guarded(SpeedButton4, &QToolButton::clicked, this, &TForm3::SpeedButton4Click);
    connect(DBGridEh1, &ui::DBGridEh::titleButtonClicked, this,
            [this](int column, ui::SortMarker marker) {
                ui::run_guarded([&] { DBGridEh1TitleBtnClick(column, int(marker)); });
            });
    connect(DBGridEh3, &ui::DBGridEh::titleButtonClicked, this,
            [this](int column, ui::SortMarker marker) {
                ui::run_guarded([&] { DBGridEh3TitleBtnClick(column, int(marker)); });
            });
    ui::connect_guarded(PageControl2, &QTabWidget::currentChanged, this,
                        &TForm3::PageControl2Change);
    ui::connect_guarded(PageControl1, &QTabWidget::currentChanged, this,
                        &TForm3::PageControl1Change);
    for (QWidget* watched :
         {static_cast<QWidget*>(LabeledEdit1),        static_cast<QWidget*>(LabeledEdit2),
          static_cast<QWidget*>(LabeledEdit3),        static_cast<QWidget*>(LabeledEdit4),
          static_cast<QWidget*>(DateTimePicker1),     static_cast<QWidget*>(DBLookupComboboxEh1),
          static_cast<QWidget*>(DBLookupComboboxEh2), static_cast<QWidget*>(Ab_Student_FIO_Edt),
          static_cast<QWidget*>(DateTimePicker2),     static_cast<QWidget*>(Edit1),
          static_cast<QWidget*>(DateTimePicker3),     static_cast<QWidget*>(GroupBox1),
          static_cast<QWidget*>(GroupBox2),           static_cast<QWidget*>(GroupBox3),
          static_cast<QWidget*>(GroupBox4),           static_cast<QWidget*>(GroupBox5),
          static_cast<QWidget*>(GroupBox7),           static_cast<QWidget*>(DBGridEh1->viewport()),
          static_cast<QWidget*>(Dopol_Edit),          static_cast<QWidget*>(DBEdit1)}) {
        watched->installEventFilter(this);
    }
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isEnter(*key)) {
            return false;
        }
        std::function<void()> step;
        if (watched == LabeledEdit1) {
            step = [this] { order_number_search(); };
        } else if (watched == LabeledEdit2 || watched == LabeledEdit3 || watched == LabeledEdit4) {
            step = [this] { name_search(); };
        } else if (watched == DateTimePicker1) {
            step = [this] { date_search(); };
        } else if (watched == Ab_Student_FIO_Edt) {
            step = [this] { applicant_search(true); };
        } else if (watched == DateTimePicker2) {
            step = [this] { applicant_search(false); };
        } else if (watched == Dopol_Edit || watched == DBEdit1) {
            step = [this, watched] {
                (void)static_cast<ui::DBEdit*>(watched)->updateRecord();
                payerChosen(watched == Dopol_Edit, 3);
            };
        }
        if (step) {
            ui::run_guarded(step);
            return true;
        }
        return false;
    }
    if (type == QEvent::FocusIn) {
        if (watched == Ab_Student_FIO_Edt) {
            RadioButton6->setChecked(true);
        } else if (watched == DateTimePicker2) {
            RadioButton7->setChecked(true);
        } else if (watched == Edit1) {
            RadioButton9->setChecked(true);
        } else if (watched == DateTimePicker3) {
            RadioButton10->setChecked(true);
        } else if (watched == LabeledEdit1 || watched == LabeledEdit2 || watched == LabeledEdit3 ||
                   watched == LabeledEdit4 || watched == DBLookupComboboxEh1 ||
                   watched == DBLookupComboboxEh2) {
            ui::run_guarded([this] { offer_to_apply(); });
        }
    } else if (type == QEvent::FocusOut && watched == DateTimePicker1) {
        ui::run_guarded([this] { offer_to_apply(); });
    } else if (type == QEvent::MouseButtonPress) {
        if (watched == DBGridEh1->viewport()) {
            DBGridEh1->setReadOnly(false);
        } else if (watched == GroupBox7) {
            RadioButton7->setChecked(true);
        } else if (auto* box = qobject_cast<QGroupBox*>(watched)) {
            QRadioButton* radio = box == GroupBox2   ? RadioButton1
                                  : box == GroupBox1 ? RadioButton2
                                  : box == GroupBox3 ? RadioButton3
                                  : box == GroupBox4 ? RadioButton4
                                                     : RadioButton5;
            radio->setChecked(true);
            ui::run_guarded([this, radio] { RadioButtonClick(radio); });
        }
    }
    return false;
}

void TForm3::connectEditing() {
    ui::connect_guarded(SavBtn, &QPushButton::clicked, this, &TForm3::SavBtnClick);
    ui::connect_guarded(PrintBtn, &QPushButton::clicked, this, &TForm3::PrintBtnClick);
    ui::connect_guarded(ReturnBtn, &QPushButton::clicked, this, &TForm3::ReturnBtnClick);
    ui::connect_guarded(SpeedButton2, &QToolButton::clicked, this, &TForm3::ReturnBtnClick);
    connect(CheckBox4, &QCheckBox::clicked, this, [this] { CheckBox4Click(); });
    connect(CheckBox5, &QCheckBox::clicked, this, [this] { CheckBox5Click(); });
    const struct {
        bool receipts;
        QCheckBox* box;
        QWidget* control;
        ui::DBLookupComboBox* lookup;
    } payers[] = {
        {true, CheckBox6, Student_Lookup, Student_Lookup},
        {true, CheckBox7, Teacher_Lookup, Teacher_Lookup},
        {true, CheckBox13, Abiturient_Lookup, Abiturient_Lookup},
        {true, CheckBox8, Dopol_Edit, nullptr},
        {false, CheckBox9, DBLookupComboBox1, DBLookupComboBox1},
        {false, CheckBox10, DBLookupComboBox2, DBLookupComboBox2},
        {false, CheckBox12, DBLookupComboBox3, DBLookupComboBox3},
        {false, CheckBox11, DBEdit1, nullptr},
    };
    int kind = 0;
    for (const auto& payer : payers) {
        const bool applicant = payer.box == CheckBox13 || payer.box == CheckBox12;
        QCheckBox* box = payer.box;
        QWidget* control = payer.control;
        // Unticking from code disables the control as a click would.
        connect(box, &QCheckBox::toggled, this, [this, box, control, applicant](bool on) {
            ui::run_guarded([&] {
                if (applicant && on) {
                    data::dm().ADOQ_Abiturient2->open();
                }
                control->setEnabled(box->isChecked());
            });
        });
        if (payer.lookup != nullptr) {
            const bool receipts = payer.receipts;
            const int chosen = kind % 4;
            connect(payer.lookup, &ui::DBLookupComboBox::picked, this, [this, receipts, chosen] {
                ui::run_guarded([&] { payerChosen(receipts, chosen); });
            });
        }
        ++kind;
    }
    for (ui::DBGridEh* grid : {DBGridEh1, DBGridEh3}) {
        grid->onKeyDown = [this, grid](QKeyEvent& key) {
            bool consumed = false;
            ui::run_guarded([&] { consumed = gridKeyDown(grid, key.key(), key.modifiers()); });
            return consumed;
        };
    }
}

}  // namespace zur::search
