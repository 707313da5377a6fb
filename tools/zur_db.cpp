// zur-db: the embedded ZUR database from the command line.
//   zur-db create-demo <file> [--students N --payments M] [--transferred P --refunded P
//                                --other-payers P --privileged P]   (P: percent)
//   zur-db exec <file> "<T-SQL>"
//   zur-db translate "<T-SQL>"
//   zur-db write-credentials <file> --user U --password P --server S --database D
//   zur-db barcode <file> <id_student>
//   zur-db unlock-user <file> <login>
//   zur-db backup <file> <copy>
//   zur-db check <file>
//   zur-db opening-balance <file> <id_kassa> <dd.mm.yyyy> <amount>
//   zur-db add-cash-book <file>

#include "documents/cash_book.h"
#include "documents/money.h"
#include "embedded/admin.h"
#include "embedded/barcode.h"
#include "embedded/credentials_file.h"
#include "embedded/demo.h"
#include "embedded/procedures.h"
#include "embedded/schema.h"
#include "platform/db/connection.h"
#include "platform/db/tsql/translator.h"
#include "tools/command_line.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

using namespace zur;

using tools::err;
using tools::out;
using tools::UsageError;

const QString kUsage = QStringLiteral(
    "Использование:\n"
    "  zur-db create-demo <файл> [--students N --payments M]\n"
    "      [--transferred P --refunded P --other-payers P --privileged P]\n"
    "      демонстрационная база; P — процент оплат за обучение, переведённых (2) или\n"
    "      возвращённых (5), оплат абитуриентов и слушателей (10), этапов с льготой (3)\n"
    "  zur-db exec <файл> \"<T-SQL>\"         выполнить оператор и показать результат\n"
    "  zur-db translate \"<T-SQL>\"            оператор SQLite, в который переводится T-SQL\n"
    "  zur-db write-credentials <файл> --user U --password P --server S --database D\n"
    "                                        файл параметров соединения (Data/ZUR)\n"
    "  zur-db barcode <файл> <id_student>    штрих-код студента\n"
    "  zur-db unlock-user <файл> <логин>     снять блокировку после неверных паролей\n"
    "  zur-db backup <файл> <копия>          согласованная копия базы\n"
    "  zur-db check <файл>                   проверка целостности и состава базы\n"
    "  zur-db opening-balance <файл> <id_kassa> <дд.мм.гггг> <сумма>\n"
    "                                        остаток в кассе на начало дня, от которого\n"
    "                                        кассовая книга переносит остаток дальше\n"
    "  zur-db add-cash-book <файл>           добавить таблицы кассовой книги в прежнюю базу\n"
    "  zur-db --help                         эта справка");

// The value after `--name`, or `fallback` when the option is absent.
QString option(const QStringList& args, const QString& name, const QString& fallback = {}) {
    // Options are matched by exact text, and indexOf takes the first match, so a repeated option
    // uses its first value. A null fallback (the default {}) makes the option required. For
    // example, in "zur-db create-demo f.db --students 50" the flag sits at index 3 and "50" is
    // returned.
    const QString flag = QStringLiteral("--") + name;
    const qsizetype at = args.indexOf(flag);
    if (at < 0) {
        // count and percent pass QString::number(fallback), which is never null, so their options
        // are always optional.
        if (fallback.isNull()) {
            throw UsageError(QStringLiteral("Не указан параметр %1").arg(flag));
        }
        return fallback;
    }
    // A flag given as the last argument has no value after it, for example "--user" at index 5 of
    // six arguments.
    if (at + 1 >= args.size()) {
        throw UsageError(QStringLiteral("После %1 нет значения").arg(flag));
    }
    return args[at + 1];
}

// Parses a positive whole-number option. The fallback text goes through the same check, so
// "--payments 0" and "--payments 1.5" are both rejected with UsageError.
int count(const QStringList& args, const QString& name, int fallback) {
    bool ok = false;
    const QString text = option(args, name, QString::number(fallback));
    const int value = text.toInt(&ok);
    if (!ok || value <= 0) {
        throw UsageError(
            QStringLiteral("--%1: нужно целое число больше нуля, а не %2").arg(name, text));
    }
    return value;
}

// A percentage option: a number from 0 to 100.
double percent(const QStringList& args, const QString& name, double fallback) {
    bool ok = false;
    const QString text = option(args, name, QString::number(fallback));
    const double value = text.toDouble(&ok);
    if (!ok || value < 0 || value > 100) {
        throw UsageError(
            QStringLiteral("--%1: нужен процент от 0 до 100, а не %2").arg(name, text));
    }
    return value;
}

// Turns one result cell into text. A null becomes the word NULL, so it can be told apart from an
// empty string. Date-times use a fixed format, and doubles keep up to 15 significant digits:
// 1500.5 prints as "1500.5", not "1500.50".
QString cellText(const QVariant& value) {
    if (value.isNull()) {
        return QStringLiteral("NULL");
    }
    switch (value.typeId()) {
        case QMetaType::QDateTime:
            return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        case QMetaType::Double:
            return QString::number(value.toDouble(), 'g', 15);
        default:
            return value.toString();
    }
}

// A statement without columns prints only its affected-row count. Otherwise a tab-separated header
// line comes first, then one tab-separated line per row, with each cell passed through cellText.
void printResult(const db::ResultSet& result) {
    if (!result.hasColumns()) {
        out() << result.rowsAffected << Qt::endl;
        return;
    }
    QStringList header;
    for (const db::Column& column : result.columns) {
        header.append(column.name);
    }
    out() << header.join(u'\t') << Qt::endl;
    for (const QVector<QVariant>& row : result.rows) {
        QStringList cells;
        for (const QVariant& value : row) {
            cells.append(cellText(value));
        }
        out() << cells.join(u'\t') << Qt::endl;
    }
}

// Each share starts at its DemoShares value and is replaced only by a given percent option.
// args[2] is safe to read because run checks the count before calling the body.
int createDemo(const QStringList& args) {
    const QDateTime start = QDateTime::currentDateTime();
    embedded::DemoShares shares;
    shares.transferred = percent(args, QStringLiteral("transferred"), shares.transferred);
    shares.refunded = percent(args, QStringLiteral("refunded"), shares.refunded);
    shares.otherPayers = percent(args, QStringLiteral("other-payers"), shares.otherPayers);
    shares.privileged = percent(args, QStringLiteral("privileged"), shares.privileged);
    embedded::createDemo(args[2], count(args, QStringLiteral("students"), embedded::kDemoStudents),
                         count(args, QStringLiteral("payments"), embedded::kDemoPayments), shares);
    // The elapsed time covers the option checks and the whole creation. msecsTo divided by 1000.0
    // gives seconds, so 2345 ms prints as 2.345.
    out() << "Создана демонстрационная база " << args[2] << " за "
          << start.msecsTo(QDateTime::currentDateTime()) / 1000.0 << " с" << Qt::endl;
    return 0;
}

// How a command uses the database: a command that only reads changes nothing of the file, and
// reads a database in a folder it may not write.
enum class Use { Read, Write };

// Opens the existing database `path` (throws db::DbError, also when the file is missing).
void openDatabase(db::Connection& connection, const QString& path, Use use) {
    // Procedures are registered on every open, before the connection exists, so that commands such
    // as exec can call them once the connection is open.
    embedded::registerProcedures();
    // The path is made absolute, so a relative name resolves against the current directory. A read
    // produces "Data Source=sqlite:/data/zur.db;ReadOnly=1"; a write has no suffix.
    connection.setConnectionString(
        QStringLiteral("Data Source=sqlite:%1%2")
            .arg(QFileInfo(path).absoluteFilePath(),
                 use == Use::Read ? QStringLiteral(";ReadOnly=1") : QString()));
    connection.open();
}

int exec(const QStringList& args) {
    db::Connection connection;
    // Opened for writing because the statement may change data.
    openDatabase(connection, args[2], Use::Write);
    printResult(connection.query(args[3]));
    return 0;
}

int unlockUser(const QStringList& args) {
    db::Connection connection;
    openDatabase(connection, args[2], Use::Write);
    // A false result means no user has this login; the tool then exits with 1 and leaves the file
    // as it was.
    if (!embedded::unlockUser(connection, args[3])) {
        err() << "Нет пользователя " << args[3] << Qt::endl;
        return 1;
    }
    out() << "Пользователь " << args[3] << " разблокирован" << Qt::endl;
    return 0;
}

int backup(const QStringList& args) {
    db::Connection connection;
    // A read-only open is enough for the source, so a database in a folder the tool may not write
    // can still be copied to args[3].
    openDatabase(connection, args[2], Use::Read);
    embedded::backupDatabase(connection, args[3]);
    out() << "Копия записана: " << args[3] << Qt::endl;
    return 0;
}

int check(const QStringList& args) {
    // Nothing is created or changed: a missing file is said so, an empty one is no database.
    if (!QFileInfo::exists(args[2])) {
        err() << db::faultText(db::Fault::FileMissing) << Qt::endl << args[2] << Qt::endl;
        return 1;
    }
    if (QFileInfo(args[2]).size() == 0) {
        out() << "Файл пуст: в нём нет базы данных." << Qt::endl;
        return 1;
    }
    db::Connection connection;
    QStringList problems;
    // A DbError from opening or from checking becomes one problem line. Problems go to standard
    // output, and any problem makes the exit code 1.
    try {
        openDatabase(connection, args[2], Use::Read);
        problems = embedded::checkDatabase(connection);
    } catch (const db::DbError& error) {
        problems.append(error.message());  // a file too damaged to be looked into
    }
    for (const QString& problem : problems) {
        out() << problem << Qt::endl;
    }
    if (!problems.isEmpty()) {
        return 1;
    }
    out() << "ok" << Qt::endl;
    return 0;
}

// Every argument is parsed before the database is opened, so a malformed id, date or amount never
// reaches the file.
int openingBalance(const QStringList& args) {
    const qlonglong cashDesk = tools::whole_number(args[3], QStringLiteral("<id_kassa>"));
    const QDate day = tools::day_argument(args[4]);
    const documents::TypedAmount amount =
        documents::read_amount(args[5], QStringLiteral("<сумма>"));
    // A non-empty refusal means read_amount rejected the text, and that is reported as a usage
    // error.
    if (!amount.refusal.isEmpty()) {
        throw UsageError(QStringLiteral("Сумма — не число вида 1500,00: %1").arg(args[5]));
    }
    db::Connection connection;
    openDatabase(connection, args[2], Use::Write);
    // A non-empty text names what the cash book lacks; the balance is only written once its tables
    // exist.
    const QString missing = documents::cash_book_missing(connection);
    if (!missing.isEmpty()) {
        err() << missing << Qt::endl;
        return 1;
    }
    // An unknown cash desk ends the command with 1 before anything is written.
    if (!tools::cash_desk_exists(connection, cashDesk)) {
        return 1;
    }
    documents::set_opening_balance(connection, cashDesk, day, amount.value);
    out() << "Остаток кассы " << cashDesk << " на начало " << args[4] << ": "
          << documents::money_text(amount.value).trimmed() << Qt::endl;
    return 0;
}

// Running this again is harmless: when cash_book_missing is empty the tables already exist, and
// the command returns 0 without changing anything.
int addCashBook(const QStringList& args) {
    db::Connection connection;
    openDatabase(connection, args[2], Use::Write);
    if (documents::cash_book_missing(connection).isEmpty()) {
        out() << "Таблицы кассовой книги уже есть" << Qt::endl;
        return 0;
    }
    embedded::addCashBook(connection);
    out() << "Таблицы кассовой книги добавлены; наличными считается вид оплаты «Наличными»"
          << Qt::endl;
    return 0;
}

int barcode(const QStringList& args) {
    // The id is checked before the database is opened, and the database is opened read-only.
    const qlonglong student = tools::whole_number(args[3], QStringLiteral("<id_student>"));
    db::Connection connection;
    openDatabase(connection, args[2], Use::Read);
    const std::optional<QString> code = embedded::student_barcode(connection, student);
    // No value from student_barcode gives exit code 1 and a message on standard error.
    if (!code) {
        err() << "У студента " << student << " нет группы и курса для штрих-кода" << Qt::endl;
        return 1;
    }
    out() << *code << Qt::endl;
    return 0;
}

// Works on the text alone and opens no database. The Exec kind prints the procedure name, then one
// indented line per argument: "@name = value" when the argument is named, the bare value
// otherwise, both through cellText.
int translate(const QStringList& args) {
    const tsql::Translation translation = tsql::translate(args[2]);
    switch (translation.kind) {
        case tsql::Translation::Kind::Statement:
            out() << translation.sql << Qt::endl;
            break;
        case tsql::Translation::Kind::NoOp:
            out() << "-- ничего не выполняется" << Qt::endl;
            break;
        case tsql::Translation::Kind::Exec:
            out() << "EXEC " << translation.procedure << Qt::endl;
            for (const tsql::ExecArgument& argument : translation.arguments) {
                out() << "  ";
                if (!argument.name.isEmpty()) {
                    out() << '@' << argument.name << " = ";
                }
                out() << cellText(argument.value) << Qt::endl;
            }
            break;
    }
    return 0;
}

int writeCredentials(const QStringList& args) {
    // All four options are required because none has a fallback. Their order is user, password,
    // server, database.
    const QByteArray bytes = embedded::credentialsFile(
        {option(args, QStringLiteral("user")), option(args, QStringLiteral("password")),
         option(args, QStringLiteral("server")), option(args, QStringLiteral("database"))});
    QFile file(args[2]);
    // Opening with WriteOnly replaces an existing file. A short write counts as a failure, just
    // like a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        err() << "Не удалось записать " << args[2] << ": " << file.errorString() << Qt::endl;
        return 1;
    }
    return 0;
}

// One subcommand. The number of its parameters is what expectCount checks, and options decides
// whether extra option arguments may follow.
struct Command {
    QString name;
    QStringList parameters;  // the positional ones, shown in messages
    bool options;            // options may follow them
    int (*body)(const QStringList&);
};

// Bodies read args[0] as the program, args[1] as the command name and args[2] onward in the order
// of parameters, so an entry's list must match the indexes its body uses.
const QList<Command> kCommands{
    {QStringLiteral("create-demo"), {QStringLiteral("<файл>")}, true, createDemo},
    {QStringLiteral("exec"),
     {QStringLiteral("<файл>"), QStringLiteral("\"<T-SQL>\"")},
     false,
     exec},
    {QStringLiteral("translate"), {QStringLiteral("\"<T-SQL>\"")}, false, translate},
    {QStringLiteral("write-credentials"), {QStringLiteral("<файл>")}, true, writeCredentials},
    {QStringLiteral("barcode"),
     {QStringLiteral("<файл>"), QStringLiteral("<id_student>")},
     false,
     barcode},
    {QStringLiteral("unlock-user"),
     {QStringLiteral("<файл>"), QStringLiteral("<логин>")},
     false,
     unlockUser},
    {QStringLiteral("backup"),
     {QStringLiteral("<файл>"), QStringLiteral("<копия>")},
     false,
     backup},
    {QStringLiteral("check"), {QStringLiteral("<файл>")}, false, check},
    {QStringLiteral("opening-balance"),
     {QStringLiteral("<файл>"), QStringLiteral("<id_kassa>"), QStringLiteral("<дд.мм.гггг>"),
      QStringLiteral("<сумма>")},
     false,
     openingBalance},
    {QStringLiteral("add-cash-book"), {QStringLiteral("<файл>")}, false, addCashBook},
};

// Finds the command by its exact name. args.value(1) yields an empty string when no command is
// given, which ends in "unknown command".
int run(const QStringList& args) {
    const QString name = args.value(1);
    for (const Command& command : kCommands) {
        if (command.name != name) {
            continue;
        }
        // The count is checked before the body runs, so bodies index args without checking its
        // size themselves.
        tools::CommandLine::expectCount(args, name, command.parameters, command.options);
        return command.body(args);
    }
    throw UsageError(QStringLiteral("Неизвестная команда: %1").arg(name));
}

}  // namespace

// The tool needs no display: QCoreApplication is used, and run_tool receives the arguments
// together with the help text and the dispatcher.
int main(int argc, char** argv) {
    tools::prepare_environment(tools::Display::None);
    QCoreApplication app(argc, argv);
    return tools::run_tool(app.arguments(), kUsage, run);
}
