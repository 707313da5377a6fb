/*
 * Asks whether the rest of a sum should be carried over to another academic year. The dialog shows
 * a read-only amount, a year list fed by DS_adot_a_year2, and Yes/No buttons that accept or reject
 * it. The year table ADOT_a_year2 is opened in the constructor and closed in the destructor, so it
 * is open for as long as the dialog exists. Yes is enabled only while a year is chosen.
 */
#include "desk/tform19.h"

#include "data/dm_smeta.h"
#include "platform/ui/db_lookup_combo_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zur::desk {

TForm19::TForm19(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Оплата на следующий год"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    Edit1 = new QLineEdit(this);
    Edit1->setReadOnly(true);
    Year_Lookup = new ui::DBLookupComboBox(this);
    Year_Lookup->setListSource(data::dm().DS_adot_a_year2);
    Year_Lookup->setListField(QStringLiteral("p32"));
    Year_Lookup->setKeyField(QStringLiteral("id_a_year"));
    // The list shows rows only while its table is open; the destructor closes it again.
    data::dm().ADOT_a_year2->open();

    YesButton = new QPushButton(QStringLiteral("Да"), this);
    YesButton->setDefault(true);
    NoButton = new QPushButton(QStringLiteral("Нет"), this);
    connect(YesButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(NoButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(Year_Lookup, &QComboBox::currentTextChanged, this, &TForm19::updateYesButton);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Сумма:"), this), 0, 0);
    fields->addWidget(Edit1, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("На учебный год:"), this), 1, 0);
    fields->addWidget(Year_Lookup, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(YesButton);
    buttons->addWidget(NoButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Остаток суммы можно перевести на другой учебный год:"), this));
    layout->addLayout(fields);
    layout->addWidget(
        new QLabel(QStringLiteral("Вы хотите перевести остаток суммы на другой год?"), this));
    layout->addLayout(buttons);
    // Pins the dialog to its layout's size hint, so the fixed-size window hint has a size to keep.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Run once so that Yes starts disabled while the list holds no year; after that the
    // currentTextChanged connection keeps it in step.
    updateYesButton();
}

TForm19::~TForm19() {
    data::dm().ADOT_a_year2->close();
}

void TForm19::updateYesButton() {
    YesButton->setEnabled(Year_Lookup->hasValue());
}

}  // namespace zur::desk
