#pragma once
// "Отчёт за день": the day whose report the cashier prints.

#include <QDialog>

class QDateEdit;
class QPushButton;

namespace zur::desk {

class DayReportDialog : public QDialog {
    Q_OBJECT
  public:
    DayReportDialog(const QDate& today, QWidget* parent = nullptr);

    QDateEdit* DateEdit;
    QPushButton* ShowButton;    // "Показать"
    QPushButton* CancelButton;  // "Отмена"
};

}  // namespace zur::desk
