#pragma once
// The order search window's controls grouped by who owns them: the search panel with its three
// tabs ("Остальные", "Абитуриент", "Слушатель"), the payment panel "  Оплата:" and the two lists
// with the payer panels above them. The window creates them; its steps ask a group what a
// control means (the criterion of a radio button, the payer of a check box) instead of comparing
// controls one by one.

#include "search/search_statements.h"

#include <array>
#include <optional>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QObject;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace zur::ui {
class DBDateEdit;
class DBEdit;
class DBGridEh;
class DBLookupComboBox;
class DBLookupComboboxEh;
class DBMemo;
class RecordCountLabel;
}  // namespace zur::ui

namespace zur::search {

using Criterion = OrderSearch::Criterion;

// The criteria of "Остальные" in the order of their radio buttons (RadioButton1..5).
inline constexpr std::array<Criterion, 5> kCriteria = {Criterion::OrderNumber, Criterion::Name,
                                                       Criterion::Speciality, Criterion::Purpose,
                                                       Criterion::Date};

// The search tabs and the two commands beside them.
struct SearchPanel {
    QTabWidget* PageControl2 = nullptr;
    QWidget* TabSheet2 = nullptr;   // "Остальные": the cashier's own receipts and expenses
    QWidget* TabSheet4 = nullptr;   // "Абитуриент": the records of applicants
    QWidget* TabSheet5 = nullptr;   // "Слушатель": the records of listeners
    QPushButton* SavBtn = nullptr;  // "Применить": stores the edit of the record shown
    QPushButton* PrintBtn = nullptr;  // "Печать": the record's cash order printed again
};

// The controls of one criterion of "Остальные": its radio button, the group box beside it (a
// click on the box selects the button) and the control the cashier types or picks in.
struct CriterionControls {
    QRadioButton* radio = nullptr;
    QGroupBox* box = nullptr;
    QWidget* control = nullptr;  // the surname's edit for the name criterion
};

// "Остальные": five criteria, each a radio button beside a group box; the one selected is the
// search a title click runs again.
struct OthersTab {
    QRadioButton* RadioButton1 = nullptr;  // the order number criterion (selected at start)
    QGroupBox* GroupBox2 = nullptr;        // " По № ордера"
    QLineEdit* LabeledEdit1 = nullptr;     // the order number; Enter searches
    QRadioButton* RadioButton2 = nullptr;  // the name criterion
    QGroupBox* GroupBox1 = nullptr;        // " ФИО "
    QLineEdit* LabeledEdit2 = nullptr;     // "Фамилия:", compared by prefix; Enter searches
    QLineEdit* LabeledEdit3 = nullptr;     // "Имя:", likewise
    QLineEdit* LabeledEdit4 = nullptr;     // "Отчество:", likewise
    QCheckBox* CheckBox1 = nullptr;        // the surname takes part (ticked at start)
    QCheckBox* CheckBox2 = nullptr;        // the first name takes part
    QCheckBox* CheckBox3 = nullptr;        // the patronymic takes part
    QRadioButton* RadioButton3 = nullptr;  // the speciality criterion
    QGroupBox* GroupBox3 = nullptr;        // " По специальности"
    ui::DBLookupComboboxEh* DBLookupComboboxEh1 = nullptr;  // the speciality; a pick searches
    QRadioButton* RadioButton4 = nullptr;                   // the purpose criterion
    QGroupBox* GroupBox4 = nullptr;  // " По целевому назначению:"
    ui::DBLookupComboboxEh* DBLookupComboboxEh2 = nullptr;  // the purpose; a pick searches
    QRadioButton* RadioButton5 = nullptr;                   // the date criterion
    QGroupBox* GroupBox5 = nullptr;                         // " По дате:"
    QDateEdit* DateTimePicker1 = nullptr;                   // the day; Enter searches
    QToolButton* SpeedButton3 = nullptr;  // "Поиск": the search of the focused control
    QPushButton* ReturnBtn = nullptr;  // "Возврат": the current receipt refunded on the desk

    CriterionControls of(Criterion criterion) const;
    // The criterion selected; the order number when none is.
    Criterion chosen() const;
    // The criterion whose radio button or group box `object` is; nothing for any other.
    std::optional<Criterion> criterionOf(const QObject* object) const;
    // The criterion whose search `control` runs on Enter or a pick; nothing for any other.
    std::optional<Criterion> searchedBy(const QObject* control) const;
};

// "Абитуриент": an applicant's records by name or by day.
struct ApplicantTab {
    QRadioButton* RadioButton6 = nullptr;     // by name (selected at start)
    QLineEdit* Ab_Student_FIO_Edt = nullptr;  // "ФИО:", found anywhere in the name; Enter searches
    QRadioButton* RadioButton7 = nullptr;     // by day
    QGroupBox* GroupBox7 = nullptr;           // "   По дате:"
    QDateEdit* DateTimePicker2 = nullptr;     // the day; Enter searches
    QToolButton* SpeedButton1 = nullptr;      // "Найти": the search of the selected button
    QToolButton* SpeedButton2 = nullptr;      // "Возврат", as ReturnBtn
};

// "Слушатель": a listener's records by name or by day, on every desk.
struct ListenerTab {
    QRadioButton* RadioButton9 = nullptr;   // "по ФИО" (selected at start)
    QLineEdit* Edit1 = nullptr;             // the name, found anywhere in it
    QRadioButton* RadioButton10 = nullptr;  // "по Дате"
    QDateEdit* DateTimePicker3 = nullptr;   // the day
    QToolButton* SpeedButton4 = nullptr;    // "Найти": the search of the selected button
};

// "  Оплата:": the fields of the record shown, bound to the list shown; closed at start.
struct PaymentPanel {
    QGroupBox* GroupBox6 = nullptr;
    QCheckBox* CheckBox4 = nullptr;                       // opens and closes the panel
    ui::DBLookupComboBox* Vid_Oplaty_ComboBox = nullptr;  // the payment kind
    ui::DBEdit* Oplata_Edit = nullptr;                    // the amount
    ui::DBDateEdit* DBDateTimeEdit = nullptr;             // the date
    ui::DBEdit* Order_Edit = nullptr;                     // the order number
    QCheckBox* CheckBox5 = nullptr;   // the order number may be changed (read-only while clear)
    ui::DBMemo* Osnovanie = nullptr;  // the basis
    ui::DBMemo* Memo1 = nullptr;      // the remark
};

// The two lists: the receipts found ("Приход") and the expenses found ("Расход").
struct RecordLists {
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;       // "Приход"
    QWidget* TabSheet3 = nullptr;       // "Расход"
    ui::DBGridEh* DBGridEh1 = nullptr;  // the receipts (ADOQ_Payment)
    ui::DBGridEh* DBGridEh3 = nullptr;  // the expenses (ADOQ_Expense)
    // How many records each list found (the grids read them as they are scrolled).
    ui::RecordCountLabel* ReceiptsCount = nullptr;
    ui::RecordCountLabel* ExpensesCount = nullptr;
};

// The payer kinds of a record, in the order of the payer panels' rows.
enum class Payer { Student, Staff, Applicant, FreeText };

// One row of a payer panel: ticking the box frees the control; choosing a payer there clears the
// record's other payer columns.
struct PayerRow {
    Payer payer;
    QCheckBox* box;
    QWidget* control;
    ui::DBLookupComboBox* lookup;  // nullptr for the typed-in payer
};

// The payer panel above the receipts list (`Panel2`).
struct ReceiptPayers {
    QWidget* Panel2 = nullptr;
    QCheckBox* CheckBox6 = nullptr;                     // "Студент"
    ui::DBLookupComboBox* Student_Lookup = nullptr;     // id_student
    QCheckBox* CheckBox7 = nullptr;                     // "Преподаватель"
    ui::DBLookupComboBox* Teacher_Lookup = nullptr;     // id_teacher
    QCheckBox* CheckBox13 = nullptr;                    // "Абитуриент"
    ui::DBLookupComboBox* Abiturient_Lookup = nullptr;  // id_abiturient
    QCheckBox* CheckBox8 = nullptr;                     // "Дополнительно"
    ui::DBEdit* Dopol_Edit = nullptr;                   // dopol; Enter stores it

    std::array<PayerRow, 4> rows() const;
};

// The payer panel above the expenses list (`Panel3`).
struct ExpensePayers {
    QWidget* Panel3 = nullptr;
    QCheckBox* CheckBox9 = nullptr;                     // "Студент"
    ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;  // id_student
    QCheckBox* CheckBox10 = nullptr;                    // "Преподаватель"
    ui::DBLookupComboBox* DBLookupComboBox2 = nullptr;  // id_teacher
    QCheckBox* CheckBox12 = nullptr;                    // "Абитуриент"
    ui::DBLookupComboBox* DBLookupComboBox3 = nullptr;  // id_abiturient
    QCheckBox* CheckBox11 = nullptr;                    // "Дополнительно"
    ui::DBEdit* DBEdit1 = nullptr;                      // dopol; Enter stores it

    std::array<PayerRow, 4> rows() const;
};

// The column of a record that names a payer of that kind.
const char* payer_column(Payer payer);

}  // namespace zur::search
