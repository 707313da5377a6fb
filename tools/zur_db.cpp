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

#include "embedded/admin.h"
#include "embedded/barcode.h"
#include "embedded/credentials_file.h"
#include "embedded/demo.h"
#include "embedded/procedures.h"
#include "platform/db/connection.h"
#include "platform/db/tsql/translator.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <stdexcept>

namespace {

using namespace zur;

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

class UsageError : public std::runtime_error {
  public:
    UsageError() : std::runtime_error("usage") {}
};

// The value after `--name`, or `fallback` when the option is absent.
QString option(const QStringList& args, const QString& name, const QString& fallback = {}) {
    const qsizetype at = args.indexOf(QStringLiteral("--") + name);
    if (at < 0) {
        if (fallback.isNull()) {
            throw UsageError();
        }
        return fallback;
    }
    if (at + 1 >= args.size()) {
        throw UsageError();
    }
    return args[at + 1];
}

int count(const QStringList& args, const QString& name, int fallback) {
    bool ok = false;
    const int value = option(args, name, QString::number(fallback)).toInt(&ok);
    if (!ok || value <= 0) {
        throw UsageError();
    }
    return value;
}

// A percentage option: a number from 0 to 100.
double percent(const QStringList& args, const QString& name, double fallback) {
    bool ok = false;
    const double value = option(args, name, QString::number(fallback)).toDouble(&ok);
    if (!ok || value < 0 || value > 100) {
        throw UsageError();
    }
    return value;
}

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

int createDemo(const QStringList& args) {
    const QDateTime start = QDateTime::currentDateTime();
    embedded::DemoShares shares;
    shares.transferred = percent(args, QStringLiteral("transferred"), shares.transferred);
    shares.refunded = percent(args, QStringLiteral("refunded"), shares.refunded);
    shares.otherPayers = percent(args, QStringLiteral("other-payers"), shares.otherPayers);
    shares.privileged = percent(args, QStringLiteral("privileged"), shares.privileged);
    embedded::createDemo(args[2], count(args, QStringLiteral("students"), embedded::kDemoStudents),
                         count(args, QStringLiteral("payments"), embedded::kDemoPayments), shares);
    out() << "Создана демонстрационная база " << args[2] << " за "
          << start.msecsTo(QDateTime::currentDateTime()) / 1000.0 << " с" << Qt::endl;
    return 0;
}

// Opens the existing database `path` (throws db::DbError, also when the file is missing).
void openDatabase(db::Connection& connection, const QString& path) {
    embedded::registerProcedures();
    connection.setConnectionString(
        QStringLiteral("Data Source=sqlite:%1").arg(QFileInfo(path).absoluteFilePath()));
    connection.open();
}

int exec(const QStringList& args) {
    db::Connection connection;
    openDatabase(connection, args[2]);
    printResult(connection.query(args[3]));
    return 0;
}

int unlockUser(const QStringList& args) {
    db::Connection connection;
    openDatabase(connection, args[2]);
    if (!embedded::unlockUser(connection, args[3])) {
        err() << "Нет пользователя " << args[3] << Qt::endl;
        return 1;
    }
    out() << "Пользователь " << args[3] << " разблокирован" << Qt::endl;
    return 0;
}

int backup(const QStringList& args) {
    db::Connection connection;
    openDatabase(connection, args[2]);
    embedded::backupDatabase(connection, args[3]);
    out() << "Копия записана: " << args[3] << Qt::endl;
    return 0;
}

int check(const QStringList& args) {
    db::Connection connection;
    openDatabase(connection, args[2]);
    const QStringList problems = embedded::checkDatabase(connection);
    for (const QString& problem : problems) {
        out() << problem << Qt::endl;
    }
    if (!problems.isEmpty()) {
        return 1;
    }
    out() << "ok" << Qt::endl;
    return 0;
}

int barcode(const QStringList& args) {
    bool ok = false;
    const qlonglong student = args[3].toLongLong(&ok);
    if (!ok) {
        throw UsageError();
    }
    db::Connection connection;
    openDatabase(connection, args[2]);
    const std::optional<QString> code = embedded::student_barcode(connection, student);
    if (!code) {
        err() << "У студента " << student << " нет группы и курса для штрих-кода" << Qt::endl;
        return 1;
    }
    out() << *code << Qt::endl;
    return 0;
}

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
    const QByteArray bytes = embedded::credentialsFile(
        {option(args, QStringLiteral("user")), option(args, QStringLiteral("password")),
         option(args, QStringLiteral("server")), option(args, QStringLiteral("database"))});
    QFile file(args[2]);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        err() << "Не удалось записать " << args[2] << ": " << file.errorString() << Qt::endl;
        return 1;
    }
    return 0;
}

int run(const QStringList& args) {
    const QString command = args.value(1);
    if (command == u"create-demo" && args.size() >= 3) {
        return createDemo(args);
    }
    if (command == u"exec" && args.size() == 4) {
        return exec(args);
    }
    if (command == u"translate" && args.size() == 3) {
        return translate(args);
    }
    if (command == u"write-credentials" && args.size() >= 3) {
        return writeCredentials(args);
    }
    if (command == u"barcode" && args.size() == 4) {
        return barcode(args);
    }
    if (command == u"unlock-user" && args.size() == 4) {
        return unlockUser(args);
    }
    if (command == u"backup" && args.size() == 4) {
        return backup(args);
    }
    if (command == u"check" && args.size() == 3) {
        return check(args);
    }
    throw UsageError();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        return run(app.arguments());
    } catch (const UsageError&) {
        err() << "usage:\n"
                 "  zur-db create-demo <file> [--students N --payments M]\n"
                 "      [--transferred P --refunded P --other-payers P --privileged P]\n"
                 "      P: percent of tuition payments transferred (2) or refunded (5), of\n"
                 "      payments by applicants and listeners (10), of stages with a privilege (3)\n"
                 "  zur-db exec <file> \"<T-SQL>\"\n"
                 "  zur-db translate \"<T-SQL>\"\n"
                 "  zur-db write-credentials <file> --user U --password P --server S "
                 "--database D\n"
                 "  zur-db barcode <file> <id_student>\n"
                 "  zur-db unlock-user <file> <login>\n"
                 "  zur-db backup <file> <copy>\n"
                 "  zur-db check <file>"
              << Qt::endl;
        return 2;
    } catch (const db::DbError& error) {
        err() << error.message() << Qt::endl;
    } catch (const tsql::TranslateError& error) {
        err() << error.message() << Qt::endl;
    } catch (const std::invalid_argument& error) {
        err() << QString::fromUtf8(error.what()) << Qt::endl;
    }
    return 1;
}
