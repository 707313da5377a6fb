/*
 * Builds the till-count dialog: a date, one counter per denomination laid out in two columns, and
 * three result labels. Changing the date reloads the cash book's closing balance into expected_
 * and then recomputes. Changing any counter recomputes the counted sum and the difference through
 * count(). Saving stores the count for the chosen date and closes the dialog. Each step is
 * connected through the event guard, and the constructor runs the date step once so the labels are
 * filled from the start.
 */
#include "desk/cash_count_window.h"

#include "data/dm_smeta.h"
#include "documents/cash_book.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace zur::desk {

CashCountWindow::CashCountWindow(qlonglong cashDesk, const QString& login, const QDate& today,
                                 QWidget* parent)
    : QDialog(parent), cashDesk_(cashDesk), login_(login) {
    setWindowTitle(kCaption);
    auto* layout = new QVBoxLayout(this);
    auto* day = new QFormLayout;
    DateEdit = new QDateEdit(today, this);
    DateEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DateEdit->setCalendarPopup(true);
    day->addRow(QStringLiteral("Дата:"), DateEdit);
    layout->addLayout(day);

    auto* grid = new QGridLayout;
    const QVector<documents::Denomination>& all = documents::denominations();
    // The first column takes half the denominations, rounded up. For example, 11 denominations
    // give 6 rows: indexes 0–5 go to columns 0–1, and 6–10 go to columns 2–3 on rows 0–4.
    const int rows = int(all.size() + 1) / 2;
    for (int i = 0; i < all.size(); ++i) {
        auto* pieces = new QSpinBox(this);
        pieces->setRange(0, 1000000);
        pieces->setAccessibleName(all[i].name);
        Pieces.append(pieces);
        const int column = i < rows ? 0 : 2;
        grid->addWidget(new QLabel(all[i].name, this), i % rows, column);
        grid->addWidget(pieces, i % rows, column + 1);
    }
    layout->addLayout(grid);

    CountedLbl = new QLabel(this);
    ExpectedLbl = new QLabel(this);
    DifferenceLbl = new QLabel(this);
    QFont bold = DifferenceLbl->font();
    bold.setBold(true);
    DifferenceLbl->setFont(bold);
    for (QLabel* label : {CountedLbl, ExpectedLbl, DifferenceLbl}) {
        layout->addWidget(label);
    }

    SaveBtn = new QPushButton(QStringLiteral("Сохранить"), this);
    CloseBtn = new QPushButton(QStringLiteral("Закрыть"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SaveBtn);
    buttons->addWidget(CloseBtn);
    layout->addLayout(buttons);

    ui::connect_guarded(DateEdit, &QDateEdit::dateChanged, this, &CashCountWindow::DateEditChange);
    for (QSpinBox* pieces : Pieces) {
        ui::connect_guarded(pieces, &QSpinBox::valueChanged, this, &CashCountWindow::PiecesChange);
    }
    ui::connect_guarded(SaveBtn, &QPushButton::clicked, this, &CashCountWindow::SaveBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Run once so that the expected balance and all three labels match the initial date before the
    // window is used.
    ui::run_guarded([this] { DateEditChange(); });
}

documents::CashCount CashCountWindow::count() const {
    documents::CashCount count;
    for (const QSpinBox* pieces : Pieces) {
        // The counts follow the order of Pieces, which is the order denominations() lists, and
        // counted_sum receives them in that order.
        count.pieces.append(pieces->value());
    }
    count.counted = documents::counted_sum(count.pieces);
    count.expected = expected_;
    count.login = login_;
    // The time is taken at each call, so the count that SaveBtnClick stores carries the moment of
    // saving.
    count.countedAt = QDateTime::currentDateTime();
    return count;
}

void CashCountWindow::DateEditChange() {
    expected_ =
        documents::load_cash_book_day(data::dm().ADOCon, cashDesk_, DateEdit->date()).closing();
    ExpectedLbl->setText(QStringLiteral("Остаток по книге: ") + documents::tyiyn_text(expected_));
    PiecesChange();
}

void CashCountWindow::PiecesChange() {
    const documents::CashCount counted = count();
    CountedLbl->setText(QStringLiteral("Пересчитано: ") + documents::tyiyn_text(counted.counted));
    DifferenceLbl->setText(documents::difference_text(counted.difference()));
}

void CashCountWindow::SaveBtnClick() {
    const documents::CashCount counted = count();
    // Stored under the date in DateEdit, not the day of saving, and the message reports the same
    // difference that was stored.
    documents::save_cash_count(data::dm().ADOCon, cashDesk_, DateEdit->date(), counted);
    ui::message(kSaved.arg(documents::difference_text(counted.difference())), ui::kNotice,
                ui::Icon::Information);
    accept();
}

}  // namespace zur::desk
