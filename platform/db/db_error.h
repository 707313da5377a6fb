#pragma once

#include <QString>
#include <stdexcept>

namespace zur::db {

// What kind of trouble a desk met, where the database's own text alone would mislead the
// cashier: each has a Russian sentence of its own.
enum class Fault {
    None,             // a statement failed
    Busy,             // another desk held the database longer than the wait
    ReadOnly,         // the database cannot be written
    Damaged,          // the file is not a sound database
    NotDeskDatabase,  // the tables of the desk are missing
    FileMissing,      // the database file does not exist
    Unreachable,      // the database server cannot be reached
    CannotOpen,       // the database file is there but cannot be opened
    DriverMissing,    // the ODBC driver of the connection is not installed
    LoginRefused,     // the server refused the connection's user or password
};

// The sentence the cashier reads for `fault`.
inline QString faultText(Fault fault) {
    switch (fault) {
        case Fault::None:
            return QStringLiteral("База данных не выполнила запрос.");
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
        case Fault::CannotOpen:
            return QStringLiteral(
                "Файл базы данных не удалось открыть: проверьте права на файл и его папку.");
        case Fault::DriverMissing:
            return QStringLiteral(
                "Драйвер ODBC для SQL Server не установлен на этом компьютере (или не тот, что "
                "назван в переменной ZUR_ODBC_DRIVER).");
        case Fault::LoginRefused:
            return QStringLiteral(
                "Сервер базы данных не принял имя пользователя или пароль соединения. Проверьте "
                "файл параметров соединения (Data/ZUR).");
    }
    return {};
}

// A failed database operation. The message of the program's own refusal is its Russian text;
// what the database engine or its driver says (in English) stands as a second line under the
// fault's Russian sentence.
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
