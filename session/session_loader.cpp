/*
 * Loads a logged-in user's session over the working connection. It reads the desk id from ZUR_USER
 * and opens the data module's sets filtered to that desk or user. It then takes the desk's default
 * purposes from Def_Uslug and turns two VuzDefaults settings into the main window's switches.
 * current_user_id must already be set in the context. cash_desk_id and the three purpose ids are
 * written back into it, and the desk id must come first because the later desk queries are built
 * from it.
 */
#include "session/session_loader.h"

#include "data/dm_smeta.h"
#include "data/session_context.h"

namespace zur::session {

namespace {

// A column of the first row as an integer; a missing row, column or value gives 0.
int firstInt(const db::ResultSet& result, const QString& column) {
    const int index = result.columnIndex(column);
    return result.rows.isEmpty() || index < 0 ? 0 : result.rows[0][index].toInt();
}

// Closing first lets a set left open from an earlier session take the new SQL.
void openTable(db::DataSet& set, const QString& sql) {
    set.close();
    set.setSql(sql);
    set.open();
}

// Setting 34: 0 (or no row) makes the order number read-only, 1 editable, others keep it.
std::optional<bool> readOnlyBySetting(int value) {
    if (value == 0) {
        return true;
    }
    if (value == 1) {
        return false;
    }
    return std::nullopt;
}

// Setting 40: 0 (or no row) hides the expense page's faculty choice, 1 shows it.
std::optional<bool> visibleBySetting(int value) {
    if (value == 0) {
        return false;
    }
    if (value == 1) {
        return true;
    }
    return std::nullopt;
}

// Takes id_field from the VuzDefaults row whose id is the setting number, or 0 when that row is
// missing.
int setting(data::TDM_Smeta& dm, int number) {
    return firstInt(
        dm.ADOCon.query(QStringLiteral(" SELECT TOP(1) * FROM VuzDefaults WHERE id_vuz_defaults=%1")
                            .arg(number)),
        QStringLiteral("id_field"));
}

}  // namespace

SessionSwitches load_session_context(data::TDM_Smeta& dm, data::SessionContext& context) {
    const QString user = QString::number(context.current_user_id);
    // With no ZUR_USER row the desk is 0, and the desk-filtered queries below then ask for
    // id_kassa = 0.
    context.cash_desk_id = firstInt(
        dm.ADOCon.query(QStringLiteral("SELECT TOP 1 id_kassa FROM ZUR_USER WHERE id_zur_user = ") +
                        user),
        QStringLiteral("id_kassa"));
    const QString desk = QString::number(context.cash_desk_id);

    // Closed before the parameter changes, so reopening runs the query for the current user.
    dm.ADOQ_kassa->close();
    dm.ADOQ_kassa->setParam(QStringLiteral("id_ZUR_user"), context.current_user_id);
    dm.ADOQ_kassa->open();

    openTable(*dm.ADOT_Shet, QStringLiteral("SELECT * FROM shet where id_kassa = ") + desk);
    dm.ADOT_Shet->setSort(QStringLiteral("shet"));
    openTable(*dm.ADOQ_Faculty, QStringLiteral("EXEC GetFacultyFromKassaForUser ") + user);
    dm.ADOT_a_year->open();
    dm.ADOT_Rate->open();
    // Every student: the longest list, opened when a window first needs it.
    dm.ADOQ_Grid2->deferOpen();
    dm.ADOQ_slushatel2->open();
    dm.ADOT_Teacher->open();
    dm.ADOT_Teacher->setSort(QStringLiteral("t_fio"));
    // Services are limited to visible ones of this desk and sorted on Uslugi.
    openTable(*dm.ADOT_Uslugi_2, QStringLiteral("SELECT * FROM uslugi where id_kassa = ") + desk);
    dm.ADOT_Uslugi_2->setSort(QStringLiteral("Uslugi"));
    dm.ADOT_Uslugi_2->setFilter(QStringLiteral("is_visible = 1"));
    dm.ADOT_Uslugi_2->setFiltered(true);
    openTable(
        *dm.ADOQ_Update_Spec,
        QStringLiteral(" SELECT specialityRR.id_speciality, specialityRR.p25_2 FROM "
                       "dbo.specialityRR, KasFak, ZUR_User  WHERE (dbo.specialityRR.id_faculty "
                       "= KasFak.id_faculty) AND (KasFak.id_kassa = ZUR_User.id_kassa)GROUP BY "
                       "specialityRR.id_speciality, specialityRR.p25_2  ORDER BY "
                       "dbo.specialityRR.[p25_2]"));
    dm.ADOQ_Speciality->open();
    dm.ADOT_V_Opl->open();
    // A cashier without terminal rights is not offered the terminal payment kind.
    const bool terminal = dm.userCanTerminal();
    // The filter text is cleared as well as switched off for a user with terminal rights, so a
    // filter left from an earlier session does not linger.
    dm.ADOT_V_Opl->setFilter(
        terminal ? QString()
                 : QStringLiteral("id_v_opl <> %1").arg(data::TDM_Smeta::kTerminalPayment));
    dm.ADOT_V_Opl->setFiltered(!terminal);

    // With no Def_Uslug row for the desk, all three purpose ids become 0.
    const db::ResultSet defaults =
        dm.ADOCon.query(QStringLiteral("SELECT TOP 1 Def_Uslug.* From  [ZUR].dbo.Def_Uslug Where "
                                       "Def_Uslug.id_kassa = ") +
                        desk);
    context.income_purpose_id = firstInt(defaults, QStringLiteral("f2"));
    context.expense_purpose_id = firstInt(defaults, QStringLiteral("f3_1"));
    context.refund_purpose_id = firstInt(defaults, QStringLiteral("f3_2"));

    SessionSwitches switches;
    // A row with id_field 1 makes the order editable, 0 or no row makes it read-only, and any
    // other value such as 2 gives nullopt, so the window keeps its current state.
    switches.orderEditReadOnly = readOnlyBySetting(setting(dm, 34));
    switches.expenseFacultyVisible = visibleBySetting(setting(dm, 40));
    return switches;
}

}  // namespace zur::session
