// zur-print: the cash order of a stored record, a student's card or the cashier's day report, as
// a PDF file.
//   zur-print <database file> payment|expense <id> <out.pdf>
//   zur-print card <database file> <id_student> <out.pdf>
//   zur-print day <database file> <id_kassa> <dd.mm.yyyy> <out.pdf>

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include "card/card_document.h"
#include "documents/day_report_document.h"
#include "documents/stored_document.h"
#include "platform/db/connection.h"
#include "platform/report/painter.h"

namespace {

using namespace zur;

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

int usage() {
    err() << "usage: zur-print <database file> payment|expense <id> <out.pdf>\n"
             "       zur-print card <database file> <id_student> <out.pdf>\n"
             "       zur-print day <database file> <id_kassa> <dd.mm.yyyy> <out.pdf>"
          << Qt::endl;
    return 2;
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
    if (!report::renderToPdf(*card::card_document(contents), out)) {
        err() << "Не удалось записать файл: " << out << Qt::endl;
        return 1;
    }
    return 0;
}

// Renders the order of the record; 1 when there is no such record or the file cannot be written.
int printRecord(db::Connection& connection, const QString& kind, qlonglong id, const QString& out) {
    bool written = false;
    if (kind == QStringLiteral("payment")) {
        const auto receipt = documents::load_stored_receipt(connection, id);
        if (!receipt) {
            err() << "Нет оплаты с id_payment = " << id << Qt::endl;
            return 1;
        }
        documents::TForm4 form(receipt->document, receipt->inputs);
        form.bindFaculty(receipt->inputs.faculty_doc_name);
        written = report::renderToPdf(form, out);
    } else {
        const auto expense = documents::load_stored_expense(connection, id);
        if (!expense) {
            err() << "Нет расхода с id_expense = " << id << Qt::endl;
            return 1;
        }
        documents::TForm9 form(expense->document, expense->inputs);
        form.showCashDesk(expense->cash_desk_name);
        form.setIdentityDocument(expense->passport);
        written = report::renderToPdf(form, out);
    }
    if (!written) {
        err() << "Не удалось записать файл: " << out << Qt::endl;
        return 1;
    }
    return 0;
}

// Renders the day report of cash desk `cashDesk`; 1 when the file cannot be written.
int printDay(db::Connection& connection, qlonglong cashDesk, const QDate& day, const QString& out) {
    const documents::DayReport report = documents::load_day_report(connection, cashDesk, day);
    if (!report::renderToPdf(documents::day_report_document(report, QDateTime::currentDateTime()),
                             out)) {
        err() << "Не удалось записать файл: " << out << Qt::endl;
        return 1;
    }
    return 0;
}

// The database `path` opened, or a message and nothing when there is no such file.
bool openDatabase(db::Connection& connection, const QString& path) {
    if (!QFileInfo::exists(path)) {
        err() << "Нет файла базы данных: " << path << Qt::endl;
        return false;
    }
    connection.setConnectionString(
        QStringLiteral("Data Source=sqlite:%1").arg(QFileInfo(path).absoluteFilePath()));
    connection.open();
    return true;
}

int run(const QStringList& args) {
    if (args.size() != 5 && !(args.size() == 6 && args[1] == QStringLiteral("day"))) {
        return usage();
    }
    bool idOk = false;
    if (args[1] == QStringLiteral("day")) {
        const qlonglong cashDesk = args[3].toLongLong(&idOk);
        const QDate day = QDate::fromString(args[4], QStringLiteral("dd.MM.yyyy"));
        db::Connection connection;
        if (!idOk || !day.isValid()) {
            return usage();
        }
        return openDatabase(connection, args[2]) ? printDay(connection, cashDesk, day, args[5]) : 1;
    }
    const qlonglong id = args[3].toLongLong(&idOk);
    db::Connection connection;
    if (args[1] == QStringLiteral("card")) {
        return !idOk                               ? usage()
               : openDatabase(connection, args[2]) ? printCard(connection, id, args[4])
                                                   : 1;
    }
    if (!idOk || (args[2] != QStringLiteral("payment") && args[2] != QStringLiteral("expense"))) {
        return usage();
    }
    return openDatabase(connection, args[1]) ? printRecord(connection, args[2], id, args[4]) : 1;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // A command-line tool: without a display it renders offscreen instead of failing to start.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#endif
    QGuiApplication app(argc, argv);
    try {
        return run(app.arguments());
    } catch (const db::DbError& error) {
        err() << error.message() << Qt::endl;
        return 1;
    }
}
