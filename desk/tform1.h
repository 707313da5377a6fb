#pragma once
// The cashier's desk: the main window with its three pages (tuition payment, other income,
// expense), the tuition page's selection cascade with the applicant and listener sub-pages, the
// payment group shared by all pages and its order numbers.
//
// Steps and errors. Every public step is the handler its name says and may be called directly by
// other windows; a step lets a database error (db::DbError) through, so that a step called from
// another step ends there as well. Every event of the window (a pick, a key, a click) runs its
// step through the guard of platform/ui/guard.h, which shows the database's text in the dialogs
// service and leaves the window usable. Code of other windows that calls a step from its own
// event runs it through ui::run_guarded() too.
//
// The name search. LookupBtnClick() lists the persons found in the student card, which the
// program plugs in as nameSearchCard; a confirmed person sets the tuition page through payFor().
//
// Registering a record. AddBtnClick() runs the registration of the page shown; a registration
// receives only the groups of controls it works on (its page and the payment group). The income
// and expense page steps declared below are defined in desk/income_expense_steps.cpp.

#include "data/return_request.h"
#include "desk/desk_controls.h"
#include "desk/name_search.h"
#include "platform/ui/screen_room.h"

#include <QDateTime>
#include <QHash>
#include <QMainWindow>
#include <functional>
#include <optional>

namespace zur::db {
class DataSource;
class DataSet;
struct ResultSet;
}  // namespace zur::db

namespace zur::session {
struct SessionSwitches;
}

namespace zur::desk {

// How the window's creation runs the login (the program gives the real login window). Returns
// false when the login was cancelled.
using LoginRunner = std::function<bool(class TForm1&)>;

class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    // Its frame included, the window fits a 1366×768 screen above the taskbar.
    static constexpr int kWidth = 697;
    static constexpr int kHeight = ui::kClientRoomHeight;
    static inline const QString kDesignCaption = QStringLiteral("ZUR 10");

    // Builds the window and runs FormCreate with `login`.
    explicit TForm1(const LoginRunner& login, QWidget* parent = nullptr);
    ~TForm1() override;

    // False when the login of the creation was cancelled: the program ends.
    bool loggedIn() const { return loggedIn_; }

    // ---- the controls, by owner
    TopBar top;
    WindowFrame frame;
    TuitionPage tuition;
    IncomePage income;
    ExpensePage expense;
    PaymentGroup payment;

    // The server's clock for the default academic year; empty: "SELECT GETDATE()".
    std::function<QDateTime()> serverClock;

    // ---- creation, activation, closing
    void FormCreate(const LoginRunner& login);
    void FormActivate();
    void FormClose();
    // The login's hooks.
    void setCaptionSuffix(const QString& suffix);
    void applySwitches(const session::SessionSwitches& switches);

    // ---- the tuition cascade
    void Faculty_LookupClick();
    void Year_LookupClick();
    void Speciality_LookupClick();
    void Rate_ComboBoxClick();
    void Group_ComboBoxClick();
    void Student_LookupClick();
    void Ab_Student_LookupChange();
    void DBLookupComboBox2Click();
    void Uslug_DBLookupComboBoxClick();
    void Ab_Speciality_LookupClick();
    void CheckBox3Click();
    void BitBtn1Click();
    void DBLookupComboBox3Click();
    void PageControl1Change();
    void PageControl2Change();

    // ---- payment group chain and keys
    void Oplata_EditChange();
    void Order_EditChange();
    void Osnovanie_RichEditChange();

    // ---- order numbers
    void Vid_Oplaty_ComboBoxClick();
    void draw_order_number();
    void CheckBox4Click();
    // The highest order number the statement returns, plus 1; 1 when it returns none.
    qint64 next_number(const QString& statement);
    // The date argument of the numbering procedures: the picker's date as "dd.MM.yyyy".
    QString orderDate() const;

    // ---- registration
    void AddBtnClick();

    // ---- top bar (desk/tform1_top_bar.cpp)
    void CheckBox1Click();
    void Label20DblClick();
    // Enter in the barcode field scans the barcode: the cascade chosen in one go, the purpose
    // list dropped down. A text that is not a barcode, or names nothing in the lists, is
    // refused with a message and changes nothing; the field keeps the text.
    void Edit2KeyPress(QChar key);
    void Celi__BtnClick();
    void SpeedButton2Click();
    void SpeedButton3Click();
    // "Отчёт за день": the day asked for (today by default), the cashier's day report of the
    // user's cash desk previewed, or, on "Экспорт в Excel", saved as a spreadsheet.
    void DayReportBtnClick();
    // "Кассовая книга": the day asked for, its sheet of the cash book previewed. "Сверка кассы":
    // the count of the till. On a database without the cash book's tables both say what is
    // missing and how to add it.
    void CashBookBtnClick();
    void CashCountBtnClick();
    static inline const QString kBarcodeUnreadable = QStringLiteral(
        "Штрих-код «%1» не распознан: нужны шесть чисел через «-» "
        "(факультет-год-специальность-курс-группа-студент).");
    static inline const QString kBarcodeUnknown =
        QStringLiteral("Штрих-код «%1» не подходит: в списках нет значения «%2» с кодом %3.");

    // ---- the name search (desk/tform1_name_search.cpp)
    void LookupFIOEditChange();
    void LookupFIOEditKeyDown(int key);
    void LookupBtnClick();
    // Sets the tuition page to a payer and proposes the amount: each list takes its key and runs
    // its step as if the cashier had picked it.
    void payFor(const PayerChoice& choice);
    // Shows the persons of ADOQ_Lookup (its statement set, closed) for the payers of the sub-page
    // modally; true when the cashier confirmed one. Unset: the search shows nothing.
    std::function<bool(SubPage)> nameSearchCard;
    // Shows the order search window modally until it closes; the program sets it.
    std::function<void()> orderSearch;
    void SpeedButton1Click();
    // Ctrl+F as well as the search button.
    void Find_MClick();

    // ---- income and expense page steps (desk/income_expense_steps.cpp)
    void Faculty_2_LookupClick();
    void Usluga_LookupClick();
    void Student_RBtnClick(int tag);
    void Student_2_LookupChange();
    void Dopol_editChange();
    void Expense_FacultyComboBoxClick();
    void DBLookupComboBox1Click();
    void Expense_CellNaznachenie_ComboBoxClick();
    void Expense_Student_RBtnClick(int tag);
    void Expense_RecipientChange();
    void Expense_DopolEditChange();

    // ---- the refund of a found payment (desk/tform1_return.cpp)
    // Fills the expense page from the payment in return mode: the cash desk, the payer as
    // recipient, the refund purpose, what is left of the payment after the refunds and transfers
    // already stored against it, a fresh order number, the note and the year. A payment refunded
    // or moved in full, or deleted meanwhile, is refused with its message
    // (data/payment_limit.h) and changes nothing; false then.
    bool startReturn(const data::ReturnRequest& request);
    // "Отменить возврат" (also Esc on the expense page in return mode): return mode left and
    // the page back at its start, the note and the basis of the refund emptied; nothing stored.
    void CancelReturn_BtnClick();

    // ---- helpers shared by the steps
    // A payer list of the income or expense page has a value or not: the payment kind opens
    // with its proposal, or stays closed.
    void payerChosen(bool chosen);
    // The server's calendar date: serverClock when set, else "SELECT GETDATE()".
    QDate serverDate();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The controls, their events and the registrations; once.
    void build();
    // desk/tform1_layout.cpp
    void createControls();
    QWidget* createTopBar();
    void createTuitionPage();
    void createStudentSubPages();
    void createIncomePage();
    void createExpensePage();
    void createPaymentGroup();
    void bindLists();
    // desk/tform1_events.cpp
    void connectCascade();
    void connectPaymentGroup();
    void connectOtherPages();
    void connectTopBar();
    void installKeyFilters();
    // desk/tform1_keys.cpp
    bool handleKey(QObject* watched, QKeyEvent* key);
    bool moveOnEnter(QObject* watched, Qt::KeyboardModifiers modifiers);
    // Where Enter in `from` goes when its target lies on the tuition page and that page is not
    // shown.
    QWidget* targetOnShownPage(QWidget* from) const;
    // desk/tform1_activation.cpp
    void watchOtherWindows();
    void noteOtherWindowActivated(QObject* watched);
    // desk/tform1_name_search.cpp
    void connectNameSearch();
    std::optional<PayerChoice> chosenPayer(SubPage kind);
    // desk/tform1_add_button.cpp
    void focusAfterTuitionPayment();
    // desk/tform1_cascade.cpp
    int computeDefaultYear();
    void proposeDefaultPurpose();
    // desk/tform1_return.cpp
    // The recipient of the refund chosen as the payment `payer` (its first row) names it.
    void chooseReturnRecipient(const db::ResultSet& payer);
    // desk/tform1_pages.cpp
    void updateAddButtonForPage();

    db::DataSource* source(db::DataSet* dataSet);

    QHash<db::DataSet*, db::DataSource*> sources_;
    bool built_ = false;
    bool loggedIn_ = false;
    bool activatedOnce_ = false;
    bool otherWindowCounts_ = false;  // the last other window active was not modal
};

}  // namespace zur::desk
