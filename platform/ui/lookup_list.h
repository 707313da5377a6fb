#pragma once
// The rows a lookup control chooses from: the shown text and the key of every record of a list
// data set, in the data set's order (filter and sort applied), re-read whenever its rows change.
// Typed search and keys are found through indexes prepared after each re-read.

#include "platform/db/dataset/dataset.h"
#include "platform/ui/list_index.h"

#include <QAbstractListModel>
#include <QPointer>

namespace zur::ui {

class LookupList : public QAbstractListModel {
    Q_OBJECT
  public:
    enum Role { KeyRole = Qt::UserRole + 1 };

    explicit LookupList(QObject* parent = nullptr);

    void setListSource(db::DataSource* source);
    db::DataSource* listSource() const { return source_; }
    db::DataSet* listDataSet() const { return dataSet_; }
    void setListField(const QString& name);
    const QString& listField() const { return listField_; }
    void setKeyField(const QString& name);
    const QString& keyField() const { return keyField_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    QString textAt(int row) const;
    QVariant keyAt(int row) const;
    // The row whose key equals `key` (numbers of any type meet); -1 when none or null.
    int rowOfKey(const QVariant& key) const;
    // The first row whose text begins with `prefix`, letter case ignored (Cyrillic too); -1
    // when none does.
    int findPrefix(const QString& prefix) const;
    // Makes `row` the current record of the list data set.
    void moveListTo(int row);
    // Opens a list data set whose opening was deferred, now that its rows are needed; a
    // failure is shown as database errors are.
    void needRows() const;
    // Starts reading the rows of such a list ahead, while the window goes on (a control that a
    // cashier is about to use); the first use that needs them waits for the rest.
    void readRowsAhead() const;

  signals:
    void reloaded();

  private:
    void connectDataSet();
    void reload();
    QString searchTextAt(int row) const;
    // Runs `step` on a list data set whose opening was deferred; a failure is shown.
    void onDeferredList(void (db::DataSet::*step)()) const;
    // Prepares the indexes once the program is idle, so that the first search finds them.
    void prepareWhenIdle();

    QPointer<db::DataSource> source_;
    QPointer<db::DataSet> dataSet_;
    QString listField_;
    QString keyField_;
    int rows_ = 0;
    int textIndex_ = -1;
    int keyIndex_ = -1;
    bool plainText_ = false;  // the list field holds text
    mutable KeyIndex keys_;
    mutable PrefixSearch texts_;
    bool preparing_ = false;
    QList<QMetaObject::Connection> connections_;
};

}  // namespace zur::ui
