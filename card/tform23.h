#pragma once
// "Изменить": changes the transfer record current in the data module's ADOQ_PayTransfer.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zur::ui {
class DBLookupComboBox;
}

namespace zur::card {

class TForm23 : public QDialog {
    Q_OBJECT
  public:
    static inline const QString kCaption = QStringLiteral("Изменить");

    explicit TForm23(QWidget* parent = nullptr);

    ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;  // year
    ui::DBLookupComboBox* DBLookupComboBox2 = nullptr;  // course
    ui::DBLookupComboBox* DBLookupComboBox3 = nullptr;  // speciality
    ui::DBLookupComboBox* DBLookupComboBox4 = nullptr;  // group
    QLineEdit* Edit1 = nullptr;                         // amount
    QPushButton* Button1 = nullptr;                     // "ОК"
    QPushButton* Button2 = nullptr;                     // "Отмена"

    void FormCreate();
    void DBLookupComboBox3Click();
    void Button1Click();
};

}  // namespace zur::card
