#pragma once
// The order search window "Поиск по ордеру...": finds stored receipts and expenses by order
// number, name, speciality, purpose or date (and those of applicants and listeners), shows them
// in two grids over the data module's receipts and expenses lists, lets the cashier correct and
// delete them, and logs every correction and deletion in ZUR_LOG.
//
// Steps named after their events may be called directly; the window's own events run them
// through the guard of platform/ui/guard.h, which shows a database error in the error box.

#include "data/change_log.h"
#include "data/record_notices.h"
#include "data/return_request.h"
#include "search/search_controls.h"
#include "search/search_statements.h"

#include <QDialog>
#include <functional>

namespace zur::db {
class DataSource;
class DataSet;
}  // namespace zur::db

namespace zur::search {

class TForm3 : public QDialog {
    Q_OBJECT

  public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    // ---- the controls, by owner (search/search_controls.h)
    SearchPanel panel;
    OthersTab others;
    ApplicantTab applicants;
    ListenerTab listeners;
    PaymentPanel paymentPanel;
    RecordLists lists;
    ReceiptPayers receiptPayers;
    ExpensePayers expensePayers;

    // ---- state
    int receipts_sort_key = 0;
    int expenses_sort_key = 0;
    int receipts_sort_direction = 0;
    int expenses_sort_direction = 0;
    QString computer_name;
    data::ChangeLog& changeLog() { return *update_history; }

    // ---- criteria and searches (search/tform3_search.cpp)
    // The radio button of `criterion` clicked: its control enabled and focused, the others'
    // disabled, the lookup boxes emptied, the caption set.
    void RadioButtonClick(Criterion criterion);
    void CheckBoxNameClick();
    void order_number_search();
    void name_search();
    void speciality_search();
    void purpose_search();
    void date_search();
    // The search of `criterion` as its own control runs it.
    void search_by(Criterion criterion);
    void applicant_search(bool byName);
    void listener_search(bool byName);
    void SpeedButton3Click();
    void SpeedButton1Click();
    void SpeedButton4Click();
    void DBGridEh1TitleBtnClick(int column, int marker);
    void DBGridEh3TitleBtnClick(int column, int marker);
    void rerun_current_search(int marker);
    void PageControl2Change();
    void PageControl1Change();

    // ---- correction and deletion (search/tform3_edit.cpp)
    void SavBtnClick();
    void offer_to_apply();
    void CheckBox4Click();
    void CheckBox5Click();
    // Key guard and deletion of a grid; true when the key was consumed.
    bool gridKeyDown(ui::DBGridEh* grid, int key, Qt::KeyboardModifiers modifiers);
    // A payer of one kind chosen in a header panel: the other three payer columns are cleared.
    void payerChosen(bool receipts, Payer payer);

    // ---- reprint (search/tform3_print.cpp)
    // The cash order of the current receipt ("Приход" shown) or expense ("Расход") printed
    // again from the stored record; nothing without a current record.
    void PrintBtnClick();

    // ---- payment return (search/tform3_return.cpp)
    // The current receipt handed to the desk through startReturn; the window closes when the
    // desk took it. Nothing without a current receipt.
    void ReturnBtnClick();
    // ADOQ_Groups opened on the current receipt's group when it is listed for the receipt's
    // course and speciality; empty otherwise.
    void find_payment_group();
    // Sets the desk's expense page for the refund; false when the desk refused it. The program
    // connects it to the main window.
    std::function<bool(const data::ReturnRequest&)> startReturn;

    // Esc closes the window as its close box does: the apply question, then the lists close.
    void reject() override { close(); }

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter presses only the command button that has the focus: no button of the window is a
    // default one, so that a key pressed by mistake never begins a refund. Enter in a criterion
    // runs that criterion's search (eventFilter); anywhere else it does nothing.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // search/tform3_layout.cpp
    void createControls();
    QWidget* createSearchPanel();
    QWidget* createOthersTab();
    QWidget* createApplicantTab();
    QWidget* createListenerTab();
    QWidget* createPaymentPanel();
    QWidget* createLists();
    QWidget* createHeaderPanel(bool receipts);
    void defineGridColumns();
    // search/tform3.cpp
    void followRecordNotices();
    // search/tform3_events.cpp
    void connectSearch();
    void connectEditing();
    // search/tform3_search.cpp
    void runOrderSearch(const OrderSearch& search);
    void showResults(const QStringList& receipts, const QStringList& expenses);
    void rebindPaymentPanel(db::DataSource* source);
    // search/tform3_edit.cpp
    void deleteCurrent();
    bool currentIsTerminalPayment() const;
    // search/tform3_print.cpp
    void printReceipt(qlonglong id);
    void printExpense(qlonglong id);
    // search/tform3_return.cpp
    QString returnNote();

    db::DataSource* source(db::DataSet* dataSet);
    db::DataSet& receipts() const;
    db::DataSet& expenses() const;

    std::unique_ptr<data::ChangeLog> update_history;
    // What the data module's record rules announce, while the window exists: the apply button
    // follows an unsaved edit, a declined payment edit makes the receipts grid read-only, and
    // the change log records and stores each posted change.
    data::RecordNotices::Subscription recordNotices_;
};

}  // namespace zur::search
