/*
 * Binds each procedure name to the C++ function that implements it and registers the whole set
 * with the database layer. The name table is built once, on first use, and both registration and
 * the name listing read from it. facultiesOfUser is the one procedure defined here: a single
 * parameterised SELECT.
 */
#include "embedded/procedures.h"

#include "embedded/enrolment.h"
#include "embedded/login_procedure.h"
#include "embedded/order_numbers.h"
#include "embedded/procedure_support.h"

#include <vector>

namespace zur::embedded {

namespace {

// Joins faculty to the cash desk through KasFak, then to ZUR_User by id_kassa, so only faculties
// of the desk of the user in argument 0 come back.
db::ResultSet facultiesOfUser(db::ProcedureContext& context, const db::ProcedureArgs& args) {
    return context.run(
        QStringLiteral("SELECT f.id_faculty, f.[p23-1], f.[p23-2], f.RS_opl, f.id_vuz "
                       "FROM faculty f JOIN KasFak k ON k.id_faculty = f.id_faculty "
                       "JOIN ZUR_User u ON u.id_kassa = k.id_kassa "
                       "WHERE u.id_ZUR_user = :user ORDER BY f.[p23-1]"),
        {{QStringLiteral("user"), integerArgument(args, 0, QStringLiteral("id_user"))}});
}

}  // namespace

namespace {

struct Named {
    const char* name;
    db::Procedure procedure;
};

const std::vector<Named>& procedures() {
    // This is a function-local static, so it is initialised once, on the first call. Its entry
    // order is the order in which names are registered and listed.
    static const std::vector<Named> all{{"GET_USER", getUser},
                                        {"GetNum", getNum},
                                        {"GetThreeNums", getThreeNums},
                                        {"DoAutoRecepted", doAutoRecepted},
                                        {"GetFacultyFromKassaForUser", facultiesOfUser}};
    return all;
}

}  // namespace

void registerProcedures() {
    for (const Named& named : procedures()) {
        // The names are plain ASCII, so Latin-1 conversion gives them unchanged.
        db::registerProcedure(QString::fromLatin1(named.name), named.procedure);
    }
}

QStringList procedureNames() {
    QStringList names;
    for (const Named& named : procedures()) {
        names.append(QString::fromLatin1(named.name));
    }
    return names;
}

}  // namespace zur::embedded
