#pragma once
// "Особая оплата": the special terms (a percent off the price list or a fixed sum instead of
// it) of the card's current student, per group and course, kept in the movement rows.
//
// Works on the data module's ADOQ_movemntGroup (opened by the card for the student) and
// ADOQ_movement_t (one row per course of the chosen group); each save writes one row at once.

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zur::db {
class DataSet;
}

namespace zur::ui {
class DBEdit;
class DBLookupComboBox;
class DBMemo;
class DBText;
}  // namespace zur::ui

namespace zur::card {

class TForm113 : public QDialog {
    Q_OBJECT
  public:
    static inline const QString kCaption = QStringLiteral("Особая оплата");
    static inline const QString kCommentMissing =
        QStringLiteral("Пожалуйста, заполните комментарий!");
    static inline const QString kAmountNotNumber =
        QStringLiteral("Особая оплата должна быть целым числом. Исправьте сумму или процент.");

    explicit TForm113(QWidget* parent = nullptr);
    ~TForm113() override;

    // ---- controls
    ui::DBText* DBText1 = nullptr;                      // the student's name
    ui::DBLookupComboBox* DBLookupComboBox2 = nullptr;  // group
    ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;  // course
    ui::DBEdit* DBEdit1 = nullptr;                      // percent or sum
    QRadioButton* RadioButton1 = nullptr;               // percent of the price list
    QRadioButton* RadioButton2 = nullptr;               // fixed sum
    QToolButton* SpeedButton1 = nullptr;                // "Убрать льготу"
    ui::DBMemo* DBMemo1 = nullptr;                      // the reason
    QPushButton* BitBtn1 = nullptr;                     // "Сохранить"
    QPushButton* BitBtn2 = nullptr;                     // "Отмена", hidden

    // ---- steps
    void FormCreate();
    void DBLookupComboBox2Click();
    void DBLookupComboBox1Click();
    void DBLookupComboBox1Enter();
    void RadioButton1Click();
    void RadioButton2Click();
    void DBEdit1Change();
    void DBEdit1Exit();
    void DBMemo1Change();
    void BitBtn1Click();
    void SpeedButton1Click();
    void FormClose();

    void done(int result) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createControls();
    void connectSteps();
    // Checks `button` from code, running its step when it was not checked before.
    void check(QRadioButton* button, void (TForm113::*step)());
    // The movement rows of the chosen group, one per course.
    static db::DataSet& movement();
    // The movement row of the chosen course, when there is one.
    bool hasRow() const;
    // Cancels changes of the current movement row that were not saved.
    void dropPendingEdit();
    // Puts the current movement row into editing; false when a handler refused.
    bool editRow();
    // The amount typed and not yet assigned: an empty one becomes 0; one that is no whole
    // number is refused with a message and the stored amount shown again. False when refused.
    bool acceptTypedAmount();
};

}  // namespace zur::card
