#pragma once
// The number of records a data set found, shown under its grid: "Найдено записей: N", as the
// database counts them (on another thread) when the grid has read only the first of them;
// empty while the data set is closed. Counted after the data set's first records are shown.

#include "platform/db/dataset/dataset.h"

#include <QLabel>
#include <QPointer>
#include <atomic>
#include <memory>

namespace zur::ui {

class RecordCountLabel : public QLabel {
    Q_OBJECT
  public:
    explicit RecordCountLabel(db::DataSource* source, QWidget* parent = nullptr);
    ~RecordCountLabel() override;

    // The text for `count` records.
    static QString textOf(qint64 count);

  private:
    void recount();
    void stopCounting();

    QPointer<db::DataSet> dataSet_;
    bool pending_ = false;
    std::shared_ptr<std::atomic<bool>> cancelled_;  // of the count running, if any
};

}  // namespace zur::ui
