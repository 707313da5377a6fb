/*
 * A small dialog that shows the recipient's identity-document line in an editable field beside one
 * button that accepts. The line is looked up from the database the first time the dialog is shown,
 * not in the constructor, and never again after that even if the dialog is shown again. The caller
 * reads the text, possibly edited by the cashier, through text() once the dialog is accepted.
 */
#include "documents/passport_dialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/guard.h"

namespace zur::documents {

TForm18::TForm18(db::Connection& connection, const Recipient& recipient, QWidget* parent)
    : QDialog(parent), connection_(connection), recipient_(recipient) {
    setWindowTitle(QStringLiteral("Паспортные данные"));
    setObjectName(QStringLiteral("TForm18"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumWidth(320);
    Button1 = new QPushButton(QStringLiteral("Готово"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    QFont bold = Button1->font();
    bold.setBold(true);
    Button1->setFont(bold);
    Button1->setDefault(true);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Edit1);
    layout->addWidget(Button1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    // Enter in the field clicks the button, so it accepts the dialog the same way a mouse click
    // does.
    connect(Edit1, &QLineEdit::returnPressed, Button1, &QPushButton::click);
}

QString TForm18::text() const {
    return Edit1->text();
}

void TForm18::lookUp() {
    // The flag is set before the lookup, so a lookup that fails is not run again the next time the
    // dialog is shown.
    lookedUp_ = true;
    // The field is cleared first, so a lookup that sets no text leaves it empty rather than
    // showing an earlier line.
    Edit1->clear();
    ui::run_guarded([this] { Edit1->setText(passport_line(connection_, recipient_)); });
}

void TForm18::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!lookedUp_) {
        lookUp();
    }
    // With focus on the default button, a single Enter accepts the looked-up line.
    Button1->setFocus();
}

}  // namespace zur::documents
