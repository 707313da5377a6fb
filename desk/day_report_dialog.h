#pragma once
// "Отчёт за день": the day whose report the cashier prints or saves as a spreadsheet.

#include <QDialog>

class QDateEdit;
class QPushButton;

namespace zur::desk {

class DayReportDialog : public QDialog {
    Q_OBJECT
  public:
    // The result of "Экспорт в Excel".
    static constexpr int kExport = 2;

    DayReportDialog(const QDate& today, QWidget* parent = nullptr);

    QDateEdit* DateEdit;
    QPushButton* ShowButton;    // "Показать"
    QPushButton* ExportButton;  // "Экспорт в Excel": closes with kExport
    QPushButton* CancelButton;  // "Отмена"
};

}  // namespace zur::desk
