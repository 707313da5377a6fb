#pragma once
// The main window's controls grouped by who owns them: the top bar, the window frame, the three
// pages and the payment group they share. The window creates them; each registration receives
// the groups it works on and nothing else. Other windows never reach the controls: they set the
// desk through the window's named steps.

#include <QDateTime>
#include <QString>
#include <optional>

class QAction;
class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class QToolButton;
class QWidget;

namespace zur::ui {
class DBLookupComboBox;
class DBLookupComboboxEh;
class DBLookupListBox;
class DBText;
}  // namespace zur::ui

namespace zur::desk {

// Pages of PageControl1 and PageControl2, by index.
enum Page { kTuitionPage = 0, kIncomePage = 1, kExpensePage = 2 };
enum SubPage { kStudentSubPage = 0, kApplicantSubPage = 1, kListenerSubPage = 2 };

// The commands above the pages.
struct TopBar {
    QToolButton* SpeedButton1 = nullptr;  // order search
    QToolButton* Celi__Btn = nullptr;     // purposes
    QToolButton* SpeedButton2 = nullptr;  // accounts
    QCheckBox* CheckBox1 = nullptr;       // barcode field on/off
    QLabel* Label20 = nullptr;            // "№ штрих кода:"
    QLineEdit* Edit2 = nullptr;           // barcode field
    QToolButton* SpeedButton3 = nullptr;  // speciality visibility
    QToolButton* DayReportBtn = nullptr;  // "Отчёт за день"
    QToolButton* CashBookBtn = nullptr;   // "Кассовая книга"
    QToolButton* CashCountBtn = nullptr;  // "Сверка кассы"
    QAction* Find_M = nullptr;            // "Найти..." Ctrl+F, in the hidden menu item Edit1
    QAction* Edit1 = nullptr;
};

// The page control holding the three pages, and the status bar.
struct WindowFrame {
    QTabWidget* PageControl1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
};

// "Оплата за обучение": the selection cascade with its three sub-pages and the name search.
struct TuitionPage {
    QWidget* TabSheet1 = nullptr;
    ui::DBLookupComboBox* Faculty_Lookup = nullptr;
    ui::DBLookupComboBox* Year_Lookup = nullptr;
    ui::DBLookupComboBox* Uslug_DBLookupComboBox = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QWidget* TabSheet4 = nullptr;  // "Студент"
    QWidget* TabSheet5 = nullptr;  // "Абитуриент"
    QWidget* TabSheet6 = nullptr;  // "Слушатель"
    ui::DBLookupComboBox* Speciality_Lookup = nullptr;
    ui::DBLookupComboBox* Rate_ComboBox = nullptr;
    ui::DBLookupComboBox* Group_ComboBox = nullptr;
    ui::DBLookupComboboxEh* Student_Lookup = nullptr;
    ui::DBLookupComboBox* Ab_Speciality_Lookup = nullptr;
    QCheckBox* CheckBox3 = nullptr;  // recommended applicants only
    ui::DBLookupComboboxEh* Ab_Student_Lookup = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Обновить абитуриентов"
    ui::DBLookupComboBox* DBLookupComboBox3 = nullptr;  // listener group
    ui::DBText* DBText1 = nullptr;                      // its short name
    ui::DBLookupComboBox* DBLookupComboBox2 = nullptr;  // listener
    // name search
    QLabel* StaticText1 = nullptr;
    QLineEdit* LookupFIOEdit = nullptr;
    QPushButton* LookupBtn = nullptr;
    QRadioButton* RadioButton1 = nullptr;  // "По фамилии"
    QRadioButton* RadioButton2 = nullptr;  // "По имени"
    QRadioButton* RadioButton3 = nullptr;  // "По ФИО"

    // The cascade's state.
    int selected_speciality_id = 0;
    std::optional<int> default_year_id;
    bool default_year_computed = false;  // the year list's Tag

    // The faculty key of Faculty_Lookup as a number.
    int facultyId() const;
};

// "Приход": other income from a student, an employee, a typed-in payer or a listener.
struct IncomePage {
    QWidget* TabSheet2 = nullptr;
    ui::DBLookupComboBox* Faculty_2_Lookup = nullptr;
    ui::DBLookupComboBox* Usluga_Lookup = nullptr;
    QRadioButton* Student_RBtn = nullptr;  // tag 1
    ui::DBLookupComboboxEh* Student_2_Lookup = nullptr;
    QRadioButton* Teacher_RBtn = nullptr;  // tag 2
    ui::DBLookupComboboxEh* Teacher_Lookup = nullptr;
    QRadioButton* Dopol_RBtn = nullptr;  // tag 3
    QLineEdit* Dopol_edit = nullptr;
    QRadioButton* RadioButton4 = nullptr;  // tag 4
    ui::DBLookupComboboxEh* Slushatel_Lookup = nullptr;
};

// "Расход": an expense, also the refund of a found payment (return mode).
struct ExpensePage {
    QWidget* TabSheet3 = nullptr;
    ui::DBLookupComboBox* Expense_FacultyComboBox = nullptr;  // cash desk
    ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;        // year
    QLabel* Label24 = nullptr;                                // "Факультет:"
    ui::DBLookupComboBox* DBLookupComboBox4 = nullptr;        // faculty of the cash desk
    ui::DBLookupComboBox* Expense_CellNaznachenie_ComboBox = nullptr;
    QRadioButton* Expense_Student_RBtn = nullptr;  // tag 1
    ui::DBLookupComboboxEh* Expense_StudentComboBox = nullptr;
    QRadioButton* Expense_Teacher_RBtn = nullptr;  // tag 2
    ui::DBLookupComboboxEh* Expense_TeacherComboBox = nullptr;
    QRadioButton* Expense_Dopol_RBtn = nullptr;  // tag 3
    QLineEdit* Expense_DopolEdit = nullptr;
    QRadioButton* Expense_Abiturient_RBtn = nullptr;  // tag 4
    ui::DBLookupComboboxEh* Expense_AbiturientComboBox = nullptr;
    QRadioButton* Expense_slushatel_RBtn = nullptr;  // tag 5
    ui::DBLookupComboboxEh* Expense_SlushatelComboBox = nullptr;

    // Shown in return mode only: what the page refunds, and the command that abandons it.
    QWidget* Return_Panel = nullptr;
    QLabel* Return_Label = nullptr;  // "Возврат оплаты по ордеру № … от …"
    QPushButton* CancelReturn_Btn = nullptr;  // "Отменить возврат" (also Esc on the page)

    // Return mode: the expense being prepared refunds the payment return_payment_id.
    bool return_mode = false;
    int return_payment_id = 0;

    // Return mode set for the payment `paymentId` of the order `orderNo` of `payDate`, and said.
    void enterReturnMode(int paymentId, const QString& orderNo, const QDateTime& payDate);
    // Return mode left: the page no longer refunds a payment.
    void leaveReturnMode();
};

// The payment group shared by the three pages: kind, amount, date, order numbers, basis, remark
// and the button that registers.
struct PaymentGroup {
    QGroupBox* GroupBox1 = nullptr;
    ui::DBLookupComboBox* Vid_Oplaty_ComboBox = nullptr;
    QLineEdit* Oplata_Edit = nullptr;
    QDateTimeEdit* DateTimePicker = nullptr;
    QLineEdit* Order_Edit = nullptr;
    QLineEdit* Order_Edit2 = nullptr;
    QCheckBox* CheckBox4 = nullptr;  // "Авто вставка"
    ui::DBLookupListBox* DBLookupListBox1 = nullptr;
    ui::DBLookupListBox* DBLookupListBox2 = nullptr;
    QPlainTextEdit* Osnovanie_RichEdit = nullptr;
    QLabel* Label17 = nullptr;  // "Примечание:"
    QPlainTextEdit* Primechanie_RichEdit = nullptr;
    QPushButton* AddBtn = nullptr;
    // The number the desk last put into Order_Edit; any other text there was typed.
    QString drawn_order_no;

    // The kind, the amount, the date, the order number and the basis emptied and closed.
    void reset_payment_group();
    // Puts the payment kind at which the kind list stands into Vid_Oplaty_ComboBox.
    void proposePaymentKind();
    // True when the group holds a payment kind, an amount and an order number.
    bool filled() const;
    // The additional order number when there is one, else the order number.
    QString documentOrderNo() const;
    // After a registration: the group empty and closed, the remark closed, the button off.
    void clearAfterRegistration();
};

}  // namespace zur::desk
