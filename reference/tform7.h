#pragma once
// "Счёт": the account rows of the cashier's cash desk, each with two account numbers and their
// names, edited in a grid.

#include <QDialog>

namespace zur::ui {
class DBGridEh;
class DBNavigator;
}  // namespace zur::ui

namespace zur::reference {

class TForm7 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm7(QWidget* parent = nullptr);

    ui::DBGridEh* DBGridEh1;
    ui::DBNavigator* DBNavigator1;
};

}  // namespace zur::reference
