#pragma once
// "Дополнительные параметры прихода": the transfers of the card's current payment (real ones,
// or dated virtual ones) listed, added, changed (TForm23), deleted; on closing the card shows
// the new remainders on the same payment and contract line.

#include <QDialog>

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zur::ui {
class DBGridEh;
class DBLookupComboBox;
class DBNavigator;
}  // namespace zur::ui

namespace zur::card {

// Keys accepted in a transfer amount: digits, one decimal comma (not first), backspace; after a
// lone "0" only the comma or backspace.
bool transfer_key_accepted(const QString& text, QChar typed);

class TForm22 : public QDialog {
    Q_OBJECT
  public:
    static inline const QString kCaption = QStringLiteral("Дополнительные параметры прихода");

    explicit TForm22(QWidget* parent = nullptr);
    ~TForm22() override;

    // Set by the opener before ActivateTransferPayment: virtual transfers instead of real ones.
    bool virtual_mode = false;

    // ---- controls
    QLabel* Label1 = nullptr;
    QLabel* Payment_Label = nullptr;  // the payment whose money is moved: order, date, amount
    ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;    // year
    ui::DBLookupComboBox* DBLookupComboBox2 = nullptr;    // course
    ui::DBLookupComboBox* DBLookupComboboxEh1 = nullptr;  // speciality
    ui::DBLookupComboBox* DBLookupComboBox4 = nullptr;    // group
    QLineEdit* Edit1 = nullptr;                           // amount
    QLabel* Label8 = nullptr;                             // "На дату:"
    QDateTimeEdit* DateTimePicker1 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Добавить запись"
    ui::DBGridEh* DBGridEh1 = nullptr;
    ui::DBNavigator* DBNavigator1 = nullptr;

    // ---- steps
    QString GetTransferTableName() const;
    // The transfers of the card's current payment listed, and the payment named above them.
    void ActivateTransferPayment();
    void FormShow();
    void DBLookupComboBox1Click();
    void DBLookupComboBox2Click();
    void DBLookupComboboxEh1Change();
    void DBLookupComboBox4Click();
    void BitBtn1Click();
    void DBGridEh1DblClick();
    void FormClose();

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createControls();
    void connectSteps();
    bool shownOnce_ = false;
};

}  // namespace zur::card
