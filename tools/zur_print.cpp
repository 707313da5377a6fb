// zur-print: the cash order of a stored record, a student's card, the cashier's day report or
// the day's sheet of the cash book, as a PDF file (the day report also as a spreadsheet).
//   zur-print payment|expense <database file> <id> <out.pdf>
//   zur-print card <database file> <id_student> <out.pdf>
//   zur-print day <database file> <id_kassa> <dd.mm.yyyy> <out> [--xlsx]
//   zur-print cashbook <database file> <id_kassa> <dd.mm.yyyy> <out.pdf>
// The former order `zur-print <database file> payment|expense <id> <out.pdf>` is accepted too.

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include "card/card_document.h"
#include "documents/cash_book_document.h"
#include "documents/day_report_document.h"
#include "documents/day_report_sheets.h"
#include "documents/stored_document.h"
#include "platform/db/connection.h"
#include "platform/report/painter.h"
#include "tools/command_line.h"

namespace {

using namespace zur;

using tools::err;

const QString kUsage = QStringLiteral(
    "Использование:\n"
    "  zur-print payment <файл базы> <id_payment> <файл.pdf>   приходный кассовый ордер\n"
    "  zur-print expense <файл базы> <id_expense> <файл.pdf>   расходный кассовый ордер\n"
    "  zur-print card <файл базы> <id_student> <файл.pdf>      карточка студента\n"
    "  zur-print day <файл базы> <id_kassa> <дд.мм.гггг> <файл> [--xlsx]\n"
    "                                    отчёт кассира за день (PDF или, с --xlsx, Excel)\n"
    "  zur-print cashbook <файл базы> <id_kassa> <дд.мм.гггг> <файл.pdf>\n"
    "                                    лист кассовой книги за день\n"
    "  zur-print --help                  эта справка\n"
    "Прежний порядок zur-print <файл базы> payment|expense <id> <файл.pdf> тоже принимается.");

// 0 when the file was written; otherwise the Russian message, the system's words below it, and 1.
int written(bool done, const QString& out, const QString& reason) {
    if (done) {
        return 0;
    }
    err() << "Не удалось записать файл: " << out << Qt::endl;
    if (!reason.isEmpty()) {
        err() << reason << Qt::endl;
    }
    return 1;
}

// Renders the card of the student as the first user who sees it sees it; 1 when there is no
// such student or the file cannot be written.
int printCard(db::Connection& connection, qlonglong student, const QString& out) {
    const card::CardContents contents = card::load_card(
        connection, int(student), card::first_user_seeing(connection, int(student)));
    if (contents.person.isEmpty()) {
        err() << "Нет студента с id_student = " << student << Qt::endl;
        return 1;
    }
    QString reason;
    return written(report::renderToPdf(*card::card_document(contents), out, &reason), out, reason);
}

// Renders the order of the record; 1 when there is no such record or the file cannot be written.
int printRecord(db::Connection& connection, const QString& kind, qlonglong id, const QString& out) {
    bool done = false;
    QString reason;
    if (kind == QStringLiteral("payment")) {
        const auto receipt = documents::load_stored_receipt(connection, id);
        if (!receipt) {
            err() << "Нет оплаты с id_payment = " << id << Qt::endl;
            return 1;
        }
        done = report::renderToPdf(documents::receipt_form(*receipt), out, &reason);
    } else {
        const auto expense = documents::load_stored_expense(connection, id);
        if (!expense) {
            err() << "Нет расхода с id_expense = " << id << Qt::endl;
            return 1;
        }
        done = report::renderToPdf(documents::expense_form(*expense), out, &reason);
    }
    return written(done, out, reason);
}

// Writes the day report of cash desk `cashDesk` as a PDF, or as a spreadsheet when `xlsx`; 1
// when there is no such cash desk or the file cannot be written.
int printDay(db::Connection& connection, qlonglong cashDesk, const QDate& day, const QString& out,
             bool xlsx) {
    if (!tools::cash_desk_exists(connection, cashDesk)) {
        return 1;
    }
    const documents::DayReport report = documents::load_day_report(connection, cashDesk, day);
    QString reason;
    const bool done = xlsx ? sheet::write_xlsx(out, documents::day_report_sheets(report), &reason)
                           : report::renderToPdf(documents::day_report_document(
                                                     report, QDateTime::currentDateTime()),
                                                 out, &reason);
    return written(done, out, reason);
}

// Writes the day's sheet of the cash book of cash desk `cashDesk` and records the sheets the day
// took; 1 when the database has no cash book or no such cash desk, or the file cannot be written.
int printCashBook(db::Connection& connection, qlonglong cashDesk, const QDate& day,
                  const QString& out) {
    const QString missing = documents::cash_book_missing(connection);
    if (!missing.isEmpty()) {
        err() << missing << Qt::endl;
        return 1;
    }
    if (!tools::cash_desk_exists(connection, cashDesk)) {
        return 1;
    }
    QString reason;
    return written(
        report::renderToPdf(documents::print_cash_book(connection, cashDesk, day), out, &reason),
        out, reason);
}

// The database `path` opened, or a message and nothing when there is no such file. Only the cash
// book writes (the sheets a printed day took); the rest open it for reading, so that a database
// in a folder the tool may not write is read all the same.
bool openDatabase(db::Connection& connection, const QString& path, bool writes = false) {
    if (!QFileInfo::exists(path)) {
        err() << "Нет файла базы данных: " << path << Qt::endl;
        return false;
    }
    connection.setConnectionString(QStringLiteral("Data Source=sqlite:%1%2")
                                       .arg(QFileInfo(path).absoluteFilePath(),
                                            writes ? QString() : QStringLiteral(";ReadOnly=1")));
    connection.open();
    return true;
}

// The arguments in the order of the present grammar: the former order of a payment or an
// expense (`<database> payment <id> <out>`) has its first two swapped.
QStringList inPresentOrder(QStringList args) {
    const QStringList records{QStringLiteral("payment"), QStringLiteral("expense")};
    if (args.size() > 2 && records.contains(args[2]) && !records.contains(args[1])) {
        args.swapItemsAt(1, 2);
    }
    return args;
}

// A command and the positional arguments after it, as messages name them.
struct Command {
    QString name;
    QStringList parameters;  // shown in messages
};

const QList<Command> kCommands{
    {QStringLiteral("payment"),
     {QStringLiteral("<файл базы>"), QStringLiteral("<id_payment>"), QStringLiteral("<файл.pdf>")}},
    {QStringLiteral("expense"),
     {QStringLiteral("<файл базы>"), QStringLiteral("<id_expense>"), QStringLiteral("<файл.pdf>")}},
    {QStringLiteral("card"),
     {QStringLiteral("<файл базы>"), QStringLiteral("<id_student>"), QStringLiteral("<файл.pdf>")}},
    {QStringLiteral("day"),
     {QStringLiteral("<файл базы>"), QStringLiteral("<id_kassa>"), QStringLiteral("<дд.мм.гггг>"),
      QStringLiteral("<файл>")}},
    {QStringLiteral("cashbook"),
     {QStringLiteral("<файл базы>"), QStringLiteral("<id_kassa>"), QStringLiteral("<дд.мм.гггг>"),
      QStringLiteral("<файл.pdf>")}},
};

int run(const QStringList& arguments) {
    const tools::CommandLine line(arguments, {QStringLiteral("--xlsx")});
    const QStringList args = inPresentOrder(line.positional());
    if (args.size() < 2) {
        throw tools::UsageError(QStringLiteral("Не указана команда"));
    }
    const auto command = std::find_if(kCommands.begin(), kCommands.end(),
                                      [&](const Command& known) { return known.name == args[1]; });
    if (command == kCommands.end()) {
        throw tools::UsageError(QStringLiteral("Неизвестная команда: %1").arg(args[1]));
    }
    tools::CommandLine::expectCount(args, command->name, command->parameters);
    const bool xlsx = line.has(QStringLiteral("--xlsx"));
    if (xlsx && command->name != QStringLiteral("day")) {
        throw tools::UsageError(
            QStringLiteral("--xlsx пишет только отчёт за день (zur-print day … --xlsx)"));
    }
    const qlonglong id = tools::whole_number(args[3], command->parameters[1]);
    db::Connection connection;
    if (command->name == QStringLiteral("day") || command->name == QStringLiteral("cashbook")) {
        const QDate day = tools::day_argument(args[4]);
        if (!openDatabase(connection, args[2], command->name == QStringLiteral("cashbook"))) {
            return 1;
        }
        return command->name == QStringLiteral("day") ? printDay(connection, id, day, args[5], xlsx)
                                                      : printCashBook(connection, id, day, args[5]);
    }
    if (!openDatabase(connection, args[2])) {
        return 1;
    }
    return command->name == QStringLiteral("card") ? printCard(connection, id, args[4])
                                                   : printRecord(connection, args[1], id, args[4]);
}

}  // namespace

int main(int argc, char** argv) {
    tools::prepare_environment(tools::Display::Offscreen);
    QGuiApplication app(argc, argv);
    return tools::run_tool(app.arguments(), kUsage, run);
}
