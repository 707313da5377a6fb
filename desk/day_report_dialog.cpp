#include "desk/day_report_dialog.h"

#include "platform/ui/grid_export.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace zur::desk {

// Lays out the day-report dialog: a date picker and three buttons whose results are Accepted to
// show the report, kExport to save it as a spreadsheet, and Rejected to cancel. The chosen date
// stays in DateEdit for reading after the dialog closes.
DayReportDialog::DayReportDialog(const QDate& today, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Отчёт за день"));
    DateEdit = new QDateEdit(today, this);
    DateEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DateEdit->setCalendarPopup(true);
    ShowButton = new QPushButton(QStringLiteral("Показать"), this);
    // Being the default button, "Показать" is what Enter triggers.
    ShowButton->setDefault(true);
    ExportButton = new QPushButton(ui::kExportToExcel, this);
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    connect(ShowButton, &QPushButton::clicked, this, &QDialog::accept);
    // kExport (2) differs from Accepted (1) and Rejected (0), so the dialog's result tells the
    // three buttons apart.
    connect(ExportButton, &QPushButton::clicked, this, [this] { done(kExport); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Дата:"), DateEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ShowButton);
    buttons->addWidget(ExportButton);
    buttons->addWidget(CancelButton);
    form->addRow(buttons);
}

}  // namespace zur::desk
