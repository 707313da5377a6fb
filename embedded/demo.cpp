#include "embedded/demo.h"

#include "embedded/procedures.h"
#include "embedded/schema.h"
#include "platform/db/connection.h"
#include "platform/db/sql_values.h"
#include "platform/text/md5_hex.h"

#include <QDateTime>
#include <QFileInfo>
#include <cmath>

namespace zur::embedded {

namespace {

constexpr int kStudentsPerGroup = 25;
constexpr int kGroupSlots = 6 * 5;  // specialities with groups times intakes
// Per 1 000 students, beyond the fixed ones of the demo: applicants, listeners, staff.
constexpr int kApplicantsPerMille = 50;
constexpr int kListenersPerMille = 20;
constexpr int kStaffPerMille = 25;
constexpr int kFixedApplicants = 10;
constexpr int kFixedListeners = 6;
constexpr int kFixedStaff = 4;

// The calendar year in which the current academic year began (September).
int currentAcademicYear() {
    const QDate today = QDate::currentDate();
    return today.month() >= 9 ? today.year() : today.year() - 1;
}

QString usersScript() {
    const QString stamp = db::storedDateTimeText(QDateTime::currentDateTime());
    return QStringLiteral(
               "INSERT INTO ZUR_User (id_ZUR_user, ZUR_login, id_kassa, canTerminal, visible, "
               "password, password_date) VALUES "
               "(1, 'kassir', 1, 0, 1, '%1', '%3'), (2, 'starshiy', 1, 1, 1, '%2', '%3');"
               "INSERT INTO user_faculty VALUES (1, 1), (1, 2), (1, 3), (2, 1), (2, 2), (2, 3);")
        .arg(text::md5_hex(u"kassir1"), text::md5_hex(u"starshiy1"), stamp);
}

// How many of a kind beyond the `fixed` ones the demo already has.
int beyond(int students, int perMille, int fixed) {
    return qMax(0, int(qint64(students) * perMille / 1000) - fixed);
}

QString perTenThousand(double percent) {
    return QString::number(qRound(qBound(0.0, percent, 100.0) * 100));
}

using ScriptValues = QList<std::pair<const char*, QString>>;

QString filledScript(const char* name, const ScriptValues& values) {
    QString script = sqlScript(name);
    for (const auto& [placeholder, value] : values) {
        script.replace(QLatin1String(placeholder), value);
    }
    return script;
}

// The names script first (the persons' names drawn as a large university's), then the records.
QString scaleScript(int students, int payments, const DemoShares& shares) {
    const int groups =
        qMax(1, int(std::ceil(double(students) / (kGroupSlots * kStudentsPerGroup))));
    const int applicants = beyond(students, kApplicantsPerMille, kFixedApplicants);
    const int listeners = beyond(students, kListenersPerMille, kFixedListeners);
    const int staff = beyond(students, kStaffPerMille, kFixedStaff);
    const ScriptValues values{{"{CUR}", QString::number(currentAcademicYear())},
                              {"{N}", QString::number(students)},
                              {"{M}", QString::number(payments)},
                              {"{G}", QString::number(groups)},
                              {"{APPLICANTS}", QString::number(applicants)},
                              {"{LISTENERS}", QString::number(listeners)},
                              {"{STAFF}", QString::number(staff)},
                              {"{FIXED_STUDENTS}", QString::number(kDemoStudents)},
                              {"{TRANSFERRED}", perTenThousand(shares.transferred)},
                              {"{REFUNDED}", perTenThousand(shares.refunded)},
                              {"{OTHER}", perTenThousand(shares.otherPayers)},
                              {"{PRIVILEGED}", perTenThousand(shares.privileged)}};
    const int persons = students + applicants + listeners + staff;
    return filledScript("demo_names.sql", {{"{PERSONS}", QString::number(persons)}}) +
           filledScript("demo_scale.sql", values);
}

}  // namespace

void createDemo(const QString& path, int students, int payments, const DemoShares& shares) {
    if (QFileInfo::exists(path)) {
        throw db::DbError(QStringLiteral("Файл уже существует: %1").arg(path));
    }
    registerProcedures();
    db::Connection connection;
    connection.setConnectionString(
        QStringLiteral("Data Source=sqlite:%1;Create=1").arg(QFileInfo(path).absoluteFilePath()));
    connection.open();
    connection.runNativeScript(
        QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; "
                       "PRAGMA cache_size = -262144; PRAGMA temp_store = MEMORY;"));
    {
        db::Transaction transaction(connection);
        createSchema(connection);
        connection.runNativeScript(sqlScript("demo.sql"));
        connection.runNativeScript(usersScript());
        connection.runNativeScript(scaleScript(qMax(students, 10), qMax(payments, 50), shares));
        // Applicant 10 has paid: the university enrols the applicant as it would after the desk.
        connection.execute(
            QStringLiteral("EXEC DoAutoRecepted @id_abiturient = 10, "
                           "@id_speciality = 4, @id_rate = 1, @id_a_year = 7"));
        transaction.commit();
    }
    // Write-ahead logging: a commit writes and syncs the log once, where a rollback journal
    // syncs the journal, the database and the journal's removal.
    connection.runNativeScript(
        QStringLiteral("ANALYZE; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"));
    connection.close();
}

}  // namespace zur::embedded
