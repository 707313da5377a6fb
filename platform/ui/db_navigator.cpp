/*
 * A row of tool buttons that moves through and edits the data set of a data source. The
 * constructor builds one button per entry of the look table, in the table's order. Each click goes
 * through press, which does nothing for an absent or closed data set, runs the operation in act,
 * and reports a database error instead of emitting clicked. setDataSource moves the signal
 * connections to the new data set, so every open, close, state change, scroll or row change
 * recomputes which buttons are enabled.
 */
#include "platform/ui/db_navigator.h"

#include "platform/ui/data_link.h"
#include "platform/ui/dialogs.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace zur::ui {

namespace {

using B = DBNavigator::Button;

// Pairs each button with the text it shows and its tooltip; the order of the table below is the
// order of the buttons from left to right.
struct ButtonLook {
    B button;
    const char* glyph;
    const char* hint;
};

const ButtonLook kNavigatorButtons[] = {
    {B::First, "|◀", "Первая запись"},      {B::Prior, "◀", "Предыдущая запись"},
    {B::Next, "▶", "Следующая запись"},     {B::Last, "▶|", "Последняя запись"},
    {B::Insert, "+", "Вставить запись"},    {B::Delete, "−", "Удалить запись"},
    {B::Edit, "▲", "Изменить запись"},      {B::Post, "✔", "Сохранить изменения"},
    {B::Cancel, "✖", "Отменить изменения"}, {B::Refresh, "↻", "Обновить данные"},
};

}  // namespace

DBNavigator::DBNavigator(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const ButtonLook& look : kNavigatorButtons) {
        auto* button = new QToolButton(this);
        button->setText(QString::fromUtf8(look.glyph));
        button->setToolTip(QString::fromUtf8(look.hint));
        layout->addWidget(button);
        // The map lets setVisibleButtons and updateButtons reach a button by its kind.
        buttons_.insert(look.button, button);
        connect(button, &QToolButton::clicked, this, [this, which = look.button] { press(which); });
    }
    // Without a data set every button starts disabled.
    updateButtons();
}

void DBNavigator::setDataSource(db::DataSource* source) {
    // The old data set's connections are dropped first, or its signals would keep updating the
    // buttons after a switch.
    for (const auto& connection : connections_) {
        disconnect(connection);
    }
    connections_.clear();
    dataSet_ = source ? source->dataSet() : nullptr;
    if (dataSet_) {
        using DS = db::DataSet;
        for (auto signal :
             {&DS::opened, &DS::closed, &DS::stateChanged, &DS::scrolled, &DS::rowsChanged}) {
            // Each of these signals can change the position, the record count or the editing state
            // that the buttons depend on.
            connections_ << connect(dataSet_, signal, this, &DBNavigator::updateButtons);
        }
    }
    updateButtons();
}

// A button not named in `visible` is hidden; the order of the list does not change the order of
// the buttons.
void DBNavigator::setVisibleButtons(const QList<Button>& visible) {
    for (auto it = buttons_.begin(); it != buttons_.end(); ++it) {
        it.value()->setVisible(visible.contains(it.key()));
    }
}

void DBNavigator::updateButtons() {
    const bool open = dataSet_ && dataSet_->isOpen();
    const bool editing = open && dataSet_->isEditing();
    const bool browsing = open && !editing;
    const bool hasRecords = open && !dataSet_->isEmpty();
    // Record numbers start at 1 here: with 5 records, number 1 disables First and Prior and number
    // 5 disables Next and Last; an empty or closed data set counts as both at the first and at the
    // last record.
    const bool atFirst = !hasRecords || dataSet_->recNo() <= 1;
    const bool atLast = !hasRecords || dataSet_->recNo() >= dataSet_->recordCount();
    const QHash<Button, bool> enabled = {
        {B::First, open && !atFirst},
        {B::Prior, open && !atFirst},
        {B::Next, open && !atLast},
        {B::Last, open && !atLast},
        {B::Insert, open},
        {B::Delete, hasRecords},
        {B::Edit, browsing && hasRecords},
        {B::Post, editing},
        {B::Cancel, editing},
        {B::Refresh, open},
    };
    for (auto it = buttons_.begin(); it != buttons_.end(); ++it) {
        // A button missing from the table reads false from QHash::value and stays disabled.
        it.value()->setEnabled(enabled.value(it.key()));
    }
}

void DBNavigator::press(Button which) {
    // A click can still arrive for a data set that has closed since the buttons were last updated;
    // nothing runs then.
    if (!dataSet_ || !dataSet_->isOpen()) {
        return;
    }
    try {
        act(which);
    } catch (const db::DbError& error) {
        reportError(error);
        return;
    }
    emit clicked(which);
}

// An operation that an event handler aborts leaves the data set as it was: the button has no
// more to do, so the results of the editing operations are not looked at.
void DBNavigator::act(Button which) {
    db::DataSet& data = *dataSet_;
    switch (which) {
        case B::First:
            return data.first();
        case B::Prior:
            return data.prior();
        case B::Next:
            return data.next();
        case B::Last:
            return data.last();
        case B::Insert:
            (void)data.insert();
            return;
        case B::Delete:
            // Delete asks for confirmation; any answer but Ok, closing the box included, deletes
            // nothing.
            if (message(QStringLiteral("Удалить запись?"), QStringLiteral("Подтверждение"),
                        Icon::Question,
                        zur::ui::Button::Ok | zur::ui::Button::Cancel) == zur::ui::Button::Ok) {
                (void)data.deleteRecord();
            }
            return;
        case B::Edit:
            (void)data.edit();
            return;
        case B::Post:
            (void)data.post();
            return;
        case B::Cancel:
            (void)data.cancel();
            return;
        case B::Refresh: {
            // Refresh keeps the cursor near where it was: at record 7 of a set that requery leaves
            // with 4 records, it goes to record 4; from record 1, or when the set comes back
            // empty, the position stays where requery left it.
            const int recNo = data.recNo();
            data.requery();
            if (recNo > 1 && !data.isEmpty()) {
                data.setRecNo(qMin(recNo, data.recordCount()));
            }
            return;
        }
    }
}

}  // namespace zur::ui
