#include "platform/ui/record_count_label.h"

#include <QCoreApplication>
#include <QLocale>
#include <QThreadPool>
#include <QTimer>

namespace zur::ui {

RecordCountLabel::RecordCountLabel(db::DataSource* source, QWidget* parent)
    : QLabel(parent), dataSet_(source ? source->dataSet() : nullptr) {
    if (!dataSet_) {
        return;
    }
    // After the events that show the first records.
    const auto later = [this] {
        if (!pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] { recount(); });
        }
    };
    connect(dataSet_, &db::DataSet::opened, this, later);
    connect(dataSet_, &db::DataSet::rowsChanged, this, later);
    connect(dataSet_, &db::DataSet::closed, this, [this] {
        stopCounting();
        clear();
    });
}

RecordCountLabel::~RecordCountLabel() {
    stopCounting();
}

QString RecordCountLabel::textOf(qint64 count) {
    return QStringLiteral("Найдено записей: ") + QLocale(QLocale::Russian).toString(count);
}

void RecordCountLabel::stopCounting() {
    if (cancelled_) {
        *cancelled_ = true;
        cancelled_.reset();
    }
}

void RecordCountLabel::recount() {
    pending_ = false;
    stopCounting();
    if (!dataSet_ || !dataSet_->isOpen()) {
        clear();
        return;
    }
    const db::Cursor::Counter counter = dataSet_->totalCounter();
    if (!dataSet_->canFetchMore()) {
        const std::atomic<bool> never{false};
        setText(textOf(counter(never)));
        return;
    }
    // Records remain to be read: the database counts them on another thread, and the window
    // goes on meanwhile. A newer count or the data set's closing cancels this one.
    setText(QStringLiteral("Найдено записей: идёт подсчёт…"));
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    cancelled_ = cancelled;
    QPointer<RecordCountLabel> label(this);
    QThreadPool::globalInstance()->start([counter, cancelled, label] {
        qint64 count = -1;
        try {
            count = counter(*cancelled);
        } catch (const db::DbError&) {
            // Shown as not counted: the records themselves are what the cashier works with.
        }
        QCoreApplication* application = QCoreApplication::instance();
        if (application == nullptr || *cancelled) {
            return;
        }
        QMetaObject::invokeMethod(
            application,
            [count, cancelled, label] {
                if (label && !*cancelled) {
                    label->setText(count < 0 ? QString() : textOf(count));
                }
            },
            Qt::QueuedConnection);
    });
}

}  // namespace zur::ui
