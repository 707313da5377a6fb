#pragma once
// "Особая оплата на группу": the same special terms for the ticked students of one group and
// course, chosen through faculty, academic year, course and group; saved in one transaction.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace zur::ui {
class CheckListBox;
class DBLookupComboBox;
}  // namespace zur::ui

namespace zur::card {

class TForm24 : public QDialog {
    Q_OBJECT
  public:
    static inline const QString kCaption = QStringLiteral("Особая оплата на группу");
    static inline const QString kSelectAll = QStringLiteral("Выбрать всех");
    static inline const QString kUnselect = QStringLiteral("Убрать выбор");
    static inline const QString kSavedCount = QStringLiteral("Количество записанных особых оплат:");

    explicit TForm24(QWidget* parent = nullptr);
    ~TForm24() override;

    // ---- controls
    QPushButton* Button1 = nullptr;  // "Выбрать всех" / "Убрать выбор"
    ui::CheckListBox* CheckListBox1 = nullptr;
    ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;  // faculty
    ui::DBLookupComboBox* DBLookupComboBox4 = nullptr;  // year
    ui::DBLookupComboBox* DBLookupComboBox2 = nullptr;  // course
    ui::DBLookupComboBox* DBLookupComboBox3 = nullptr;  // group
    QLineEdit* Edit1 = nullptr;                         // percent or sum
    QRadioButton* RadioButton1 = nullptr;               // percent of the price list
    QRadioButton* RadioButton2 = nullptr;               // fixed sum
    QPlainTextEdit* Memo1 = nullptr;                    // comment
    QPushButton* Button2 = nullptr;                     // "Сохранить"
    QPushButton* Button3 = nullptr;                     // "Отмена"
    QLabel* Label7 = nullptr;                           // the result line

    // ---- steps
    void FormCreate();
    void DBLookupComboBox1Click();
    void DBLookupComboBox4Click();
    void DBLookupComboBox2Click();
    void DBLookupComboBox3Click();
    void Button1Click();
    void Button2Click();
    // The amount left or the percent mode chosen: a percent is limited to 0..100 as in the
    // single student's dialog, shown in the edit.
    void Edit1Exit();

  private:
    void createControls();
    void connectSteps();
    // Writes the terms to the ticked students' movement rows in one transaction; the number of
    // rows written (none when the database refused one of them).
    int saveTicked(int amount, int ticked);
};

}  // namespace zur::card
