#pragma once

#include <QString>
#include <stdexcept>

namespace zur::db {

// What kind of trouble a desk met, where the database's own text alone would mislead the
// cashier: each has a Russian sentence of its own.
enum class Fault {
    None,             // a statement failed: the database's text is the message
    Busy,             // another desk held the database longer than the wait
    ReadOnly,         // the database cannot be written
    Damaged,          // the file is not a sound database
    NotDeskDatabase,  // the tables of the desk are missing
    FileMissing,      // the database file does not exist
    Unreachable,      // the database server cannot be reached
};

// The sentence the cashier reads for `fault` (empty for Fault::None).
inline QString faultText(Fault fault) {
    switch (fault) {
        case Fault::None:
            break;
        case Fault::Busy:
            return QStringLiteral(
                "База данных занята другой кассой и не освободилась за время ожидания. "
                "Повторите действие.");
        case Fault::ReadOnly:
            return QStringLiteral(
                "База данных открыта только для чтения: записать в неё нельзя. Проверьте права "
                "на файл базы данных и его папку.");
        case Fault::Damaged:
            return QStringLiteral(
                "База данных повреждена. Обратитесь к администратору (проверка: zur-db check).");
        case Fault::NotDeskDatabase:
            return QStringLiteral("Это не база данных кассы: в ней нет нужных таблиц.");
        case Fault::FileMissing:
            return QStringLiteral("Файл базы данных не найден.");
        case Fault::Unreachable:
            return QStringLiteral("Сервер базы данных недоступен. Проверьте сеть и имя сервера.");
    }
    return {};
}

// A failed database operation. The message is the database's own text; for a fault it is the
// fault's sentence with the database's text as a second line.
class DbError : public std::runtime_error {
  public:
    explicit DbError(const QString& message) : std::runtime_error(message.toStdString()) {}
    DbError(Fault fault, const QString& detail)
        : std::runtime_error((faultText(fault) + u'\n' + detail).toStdString()), fault_(fault) {}
    QString message() const { return QString::fromUtf8(what()); }
    Fault fault() const { return fault_; }
    // The message's first line: the fault's sentence, or the database's text.
    QString summary() const { return message().section(u'\n', 0, 0); }

  private:
    Fault fault_ = Fault::None;
};

}  // namespace zur::db
