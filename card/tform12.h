#pragma once
// The student card "Карточка студента": the persons the name search found on the left; for the
// person under the cursor the contract lines, the payments, the refunds and the virtual transfers
// on the right; the print commands above and "Оплатить" below.
//
// The card reads and positions the data module's card data sets (ADOQ_Lookup, ADOQ_Payment1V,
// ADOQ_Payment2V, ADOQ_Payment3V, ADOQ_V_PaymentTransferVirtual); its caller reads the person
// and the contract line the cashier confirmed from them after the card closed with OK.

#include "platform/ui/dataset_model.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QSplitter;
class QToolButton;

namespace zur::db {
class DataSource;
}

namespace zur::ui {
class DBGridEh;
}

namespace zur::card {

// The payers the card lists: students get the whole card, applicants and listeners only the
// name list (in the order of the tuition page's sub-pages).
enum class CardLayout { Full = 0, Applicants = 1, Listeners = 2 };

class TForm12 : public QDialog {
    Q_OBJECT
  public:
    static inline const QString kCaption = QStringLiteral("Карточка студента");

    explicit TForm12(CardLayout layout, QWidget* parent = nullptr);
    ~TForm12() override;

    // ---- controls
    QWidget* Panel3 = nullptr;
    QToolButton* SpeedButton2 = nullptr;  // "Печать"
    QToolButton* SpeedButton5 = nullptr;  // "Печать(движение студента)"
    QPushButton* Label3 = nullptr;        // "Печать договора"
    QLabel* Label1 = nullptr;             // the left-group notice
    QLabel* Label2 = nullptr;             // budget or contract
    QFrame* Bevel1 = nullptr;
    ui::DBGridEh* DBGridEh1 = nullptr;  // names
    QWidget* Panel2 = nullptr;
    QSplitter* Splitters = nullptr;     // Splitter1..3 between the grids
    ui::DBGridEh* DBGridEh3 = nullptr;  // contract lines
    ui::DBGridEh* DBGridEh2 = nullptr;  // payments
    ui::DBGridEh* DBGridEh4 = nullptr;  // refunds
    ui::DBGridEh* DBGridEh5 = nullptr;  // virtual transfers
    QWidget* Panel1 = nullptr;
    // "Дополнительные параметры прихода": disabled until the cashier clicks a payment, disabled
    // again by a click in another grid or another person loaded.
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton1111 = nullptr;  // "Виртуальный перенос денег"
    QToolButton* SpeedButton4 = nullptr;     // "Особая оплата"
    QPushButton* Button1 = nullptr;          // "Особая оплата на группу"
    QPushButton* BitBtn1 = nullptr;          // "Оплатить"

    // ---- steps
    void FormShow();
    // The loading rule: the right-hand side for the person now current in ADOQ_Lookup.
    void ADOQ_LookupAfterScroll();
    // The left-group notice for the contract line now current.
    void ADOQ_Payment1VAfterScroll();
    void SpeedButton2Click();
    void SpeedButton5Click();
    void Label3Click();
    // "Особая оплата": the special payment dialog for the current person, then the contract
    // lines read again (the same line stays current).
    void SpeedButton4Click();
    // "Дополнительные параметры прихода" (also a double click on a payment) and "Виртуальный
    // перенос денег": the transfer window for the current payment, real or virtual.
    void SpeedButton3Click();
    // "Особая оплата на группу": the group window, then the contract lines read again.
    void Button1Click();
    void SpeedButton1111Click();

    // How the grids draw a contract line and a payment cell.
    ui::CellStyle contractLineStyle(int row, bool selected) const;
    ui::CellStyle paymentStyle(int row, int column) const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void createControls();
    void createGrids();
    void cutDown();
    void connectSteps();
    void loadPerson(int student);
    bool virtualTransfersOn();
    void openTransfers(bool virtualTransfers);
    // Reads the contract lines again with the statement they were loaded with.
    void reloadContractLines();
    // The report server's base address (row 22), read fresh; empty when there is none.
    QString reportServer();
    // The print commands: the report `reportPath` of the current person on the report server,
    // or, without a server, the card (with `movement`: the movement) in the print preview;
    // nothing without a person. The choosers of applicants and listeners print their person's
    // own card or movement in the preview, whether or not there is a server.
    void printCard(const QString& reportPath, bool movement);

    CardLayout layout_;
    bool shownOnce_ = false;
    db::DataSource* linesSource_;
    db::DataSource* paymentsSource_;
    db::DataSource* refundsSource_;
    db::DataSource* transfersSource_;
};

// The name search's card: creates the card for `layout`, opens ADOQ_Lookup (its statement set
// by the caller), applies the notice once and shows the card modally through the dialogs
// service; true when the cashier confirmed a person ("Оплатить" or a double click on a name).
bool run_name_search_card(CardLayout layout);

}  // namespace zur::card
