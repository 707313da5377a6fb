// The order search window: creation, closing, and what it does on the data module's record
// notices.

#include "search/tform3.h"

#include "data/dm_smeta.h"
#include "platform/db/dataset/dataset.h"
#include "platform/ui/db_grid_eh.h"
#include "platform/ui/guard.h"
#include "session/workstation.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace zur::search {

namespace {

// Opens the set only when it is closed, so a set that is already open keeps its rows and position;
// the sort is set in either case.
void openSorted(db::DataSet& set, const QString& sort) {
    if (!set.isOpen()) {
        set.open();
    }
    set.setSort(sort);
}

}  // namespace

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
    data::dm().ADOQ_Group_slushatel2->open();
    createControls();
    // No button is a default one: Enter presses only the button that has the focus.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
    }
    const QDateTime now = QDateTime::currentDateTime();
    applicants.DateTimePicker2->setDate(now.date());
    listeners.DateTimePicker3->setDate(now.date());
    openSorted(*data::dm().ADOT_Update_Year, QStringLiteral("p32"));
    openSorted(*data::dm().ADOT_Update_V_Opl, QStringLiteral("p105"));
    data::dm().ADOQ_Update_s_fio->open();
    data::dm().ADOQ_Group->open();  // the group names of the receipts grid
    others.DateTimePicker1->setDate(now.date());
    computer_name = session::computer_name().left(100);
    update_history =
        std::make_unique<data::ChangeLog>(computer_name + u'\\' + session::local_ip_address());
    // The events and record notices are wired only after update_history exists, because the notice
    // handlers call it.
    connectSearch();
    connectEditing();
    followRecordNotices();
    // Maximised; also where no window manager maximises it.
    resize(screen()->availableGeometry().size());
    setWindowState(Qt::WindowMaximized);
    others.LabeledEdit1->setFocus();
}

TForm3::~TForm3() {
    // The subscription goes first, so no record notice can reach a handler that calls
    // update_history after the log is destroyed.
    recordNotices_.reset();
    update_history.reset();
}

void TForm3::followRecordNotices() {
    data::RecordListener listener;
    // The apply button's enabled state is what offer_to_apply reads as "an edit is pending".
    listener.unsavedEdit = [this](bool pending) { panel.SavBtn->setEnabled(pending); };
    listener.paymentEditDeclined = [this] { lists.DBGridEh1->setReadOnly(true); };
    listener.recordPosting = [this](db::DataSet& record, const QString& table,
                                    const QString& keyField) {
        update_history->recordChanges(record, table, keyField);
    };
    listener.recordWriting = [this](db::DataSet& record) { update_history->beginStore(record); };
    recordNotices_ = data::dm().notices.subscribe(std::move(listener));
}

void TForm3::closeEvent(QCloseEvent* event) {
    // The apply question runs under the guard: a failed save shows its error and the lists still
    // close, because the event is accepted whatever happened.
    ui::run_guarded([this] { offer_to_apply(); });
    for (db::DataSet* set :
         {data::dm().ADOQ_Group_slushatel2, data::dm().ADOT_Update_Year,
          data::dm().ADOT_Update_V_Opl, data::dm().ADOQ_Update_s_fio, data::dm().ADOQ_Payment}) {
        set->close();
    }
    event->accept();
}

db::DataSource* TForm3::source(db::DataSet* dataSet) {
    return new db::DataSource(dataSet, this);
}

db::DataSet& TForm3::receipts() const {
    // Both grids show the data module's own sets, so every step of the window works on those
    // shared lists.
    return *data::dm().ADOQ_Payment;
}

db::DataSet& TForm3::expenses() const {
    return *data::dm().ADOQ_Expense;
}

}  // namespace zur::search
