/*
 * Drives the order search window over a DeskFixture database for tests. openWindow logs the main
 * window in once, through the scripted dialogs, and reuses it after that. Each call builds a new
 * TForm3 whose startReturn forwards to that main window. shownIds reads the key column of the data
 * module's receipts or expenses list, and idsOf reads the first column of a statement run on the
 * fixture's connection, so a test can compare the two sets.
 */
#include "tests/search/search_fixture.h"

#include "data/dm_smeta.h"
#include "platform/ui/guard.h"

#include <QKeyEvent>
#include <QTest>

namespace zur::test {

SearchFixture::SearchFixture(const QString& name) : fixture_(name) {}

search::TForm3& SearchFixture::openWindow(ScriptedDialogs& dialogs) {
    // The main window is opened and logged in only the first time, so later calls reuse the same
    // session and never consume login answers again.
    if (!desk_) {
        desk_ = fixture_.openWindow(dialogs);
    }
    // Any search window still held is destroyed when the new one takes its place in window_.
    window_ = std::make_unique<search::TForm3>();
    // As the program connects it.
    window_->startReturn = [this](const data::ReturnRequest& request) {
        bool started = false;
        // started stays false unless the guarded call runs through and assigns the main window's
        // result.
        ui::run_guarded([&] { started = desk_->startReturn(request); });
        return started;
    };
    window_->show();
    return *window_;
}

void SearchFixture::closeWindow() {
    if (window_) {
        window_->close();
        window_.reset();
    }
}

QSet<qint64> SearchFixture::shownIds(bool receipts) const {
    db::DataSet& list = receipts ? *data::dm().ADOQ_Payment : *data::dm().ADOQ_Expense;
    QSet<qint64> ids;
    if (!list.isOpen()) {
        return ids;
    }
    list.fetchAll();  // the grid reads the rest as it is scrolled
    // The key column's index is resolved once and reused for every row.
    const int key =
        list.fieldByName(receipts ? QStringLiteral("id_payment") : QStringLiteral("id_expense"))
            .index();
    for (int row = 0; row < list.recordCount(); ++row) {
        ids.insert(list.valueAt(row, key).toLongLong());
    }
    return ids;
}

QSet<qint64> SearchFixture::idsOf(const QString& statement) {
    QSet<qint64> ids;
    for (const auto& row : fixture_.query(statement).rows) {
        ids.insert(row.value(0).toLongLong());
    }
    return ids;
}

void SearchFixture::press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(widget, Qt::Key(key), modifiers);
}

}  // namespace zur::test
