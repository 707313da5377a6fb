#pragma once
// "Целевые назначения": the purposes of payment of the cashier's cash desk with their two
// percentages, their account row and whether the desk offers them.

#include <QDialog>

namespace zur::ui {
class DBGridEh;
class DBNavigator;
}  // namespace zur::ui

namespace zur::reference {

class TUslugi_Form : public QDialog {
    Q_OBJECT
  public:
    explicit TUslugi_Form(QWidget* parent = nullptr);

    ui::DBGridEh* DBGridEh1;
    ui::DBNavigator* DBNavigator1;
};

}  // namespace zur::reference
