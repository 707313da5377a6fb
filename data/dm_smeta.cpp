/*
 * Builds the data module that every window shares. The constructor creates each data set and data
 * source as a QObject child bound to ADOCon, names it after its member, then adds the fields,
 * attaches the rules, and last publishes the module for dm(). Because each object carries its
 * member's name, dataSet() and dataSource() can find it by that name. Statements with named
 * parameters such as :id_student are only stored here; the windows set the parameters and open the
 * sets. The destructor unpublishes the module and closes every child data set while ADOCon still
 * exists.
 */
#include "data/dm_smeta.h"

namespace zur::data {

using db::DataSet;
using db::DataSource;

namespace {

// The module of the run (`DM_Smeta`).
TDM_Smeta* DM_Smeta = nullptr;

// The statement of `ADOQ_specForNewSpec`, with the column it reads the speciality from.
QString specialitiesOfStudent(const QString& column) {
    // Both %1 take the same column. The result joins two groups of specialities: those the
    // student's Payment rows point to through that column, and those of the faculties of the
    // logged-in user's cash desk. The UNION and the outer DISTINCT leave one row per speciality,
    // ordered by p25_2. :id_student and :id_login must both be set before the set is opened.
    return QStringLiteral(
               "SELECT DISTINCT T.* FROM ( SELECT Payment.%1 AS id_speciality, "
               "dbo.specialityRR.p25_2 FROM Payment INNER JOIN specialityRR ON Payment.%1 = "
               "specialityRR.id_speciality Where id_student=:id_student UNION SELECT DISTINCT "
               "dbo.specialityRR.id_speciality, dbo.specialityRR.p25_2 FROM dbo.specialityRR "
               "INNER JOIN dbo.KasFak ON dbo.specialityRR.id_faculty = dbo.KasFak.id_faculty "
               "INNER JOIN dbo.ZUR_User ON dbo.KasFak.id_kassa = dbo.ZUR_User.id_kassa WHERE "
               "dbo.ZUR_User.id_ZUR_user =:id_login ) AS T ORDER BY T.p25_2")
        .arg(column);
}

// The display name of a student with the birth date, as the person lists build it.
const char* kBirthDate =
    "CASE WHEN dbo.Student.BirthDate IS NULL THEN '' ELSE CAST(DATEPART(day, "
    "dbo.Student.BirthDate) AS VARCHAR(2)) + '.' + CAST(DATEPART(month, dbo.Student.BirthDate) "
    "AS VARCHAR(2)) + '.' + CAST(DATEPART(year, dbo.Student.BirthDate) AS VARCHAR(4)) END";

// The all-students list's statement: what follows SELECT, then the columns and tables, then
// `rest` (its order, or the condition of one student).
QString allStudents(const QString& head, const QString& rest) {
    // %1 is pasted directly before dbo.s_fio.s_fio, so a non-empty head must end with a space, as
    // "DISTINCT TOP (100) PERCENT " does. An empty head gives a plain "SELECT dbo.s_fio.s_fio …".
    // The multi-argument arg() fills all three placeholders in one pass, so a % inside the
    // birth-date text is never read as a placeholder.
    return QStringLiteral(
               "SELECT %1dbo.s_fio.s_fio AS Normal_s_fio, dbo.s_fio.s_fio + ' (' + %2 "
               "+ ')' AS s_fio, dbo.s_fio.id_student FROM         dbo.s_fio INNER "
               "JOIN dbo.Student ON dbo.Student.id_student = dbo.s_fio.id_student %3")
        .arg(head, QLatin1String(kBirthDate), rest);
}

}  // namespace

QString TDM_Smeta::studentListText(const QVariant& idStudent) {
    // A null key, meaning there is no current record, returns an empty string without querying the
    // database.
    if (idStudent.isNull()) {
        return {};
    }
    // Per move of the search window's current record: a statement kept prepared, one column.
    static const QString byKey =
        allStudents({}, QStringLiteral("WHERE dbo.s_fio.id_student = :id_student"));
    // The statement is a function-local static, so it is built once, on the first call with a key,
    // and reused on every later move.
    return ADOCon.firstValue(byKey, {{QStringLiteral("id_student"), idStudent}}, 1).toString();
}

// The order of these calls matters. The field definitions hold lookups that point to data sets by
// pointer, so both create functions must run before them.
TDM_Smeta::TDM_Smeta(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("DM_Smeta"));
    createLists();
    createCardLists();
    defineRecordFields();
    defineListFields();
    attachRules();
    // DM_Smeta is set last, so dm() asserts while the module is still being built instead of
    // returning a half-built one.
    DM_Smeta = this;
}

TDM_Smeta::~TDM_Smeta() {
    // The global is cleared only when it points at this module, so destroying some other instance
    // leaves the module in use published.
    if (DM_Smeta == this) {
        DM_Smeta = nullptr;
    }
    // The data sets refer to the connection: close them before it goes.
    for (DataSet* set : findChildren<DataSet*>()) {
        set->close();
    }
}

TDM_Smeta& dm() {
    // Precondition: the module has been constructed and not yet destroyed. Q_ASSERT checks this
    // only in debug builds.
    Q_ASSERT(DM_Smeta != nullptr);
    return *DM_Smeta;
}

// The module owns each set as a QObject child. The set's object name equals its member's name,
// which is what dataSet() looks up. An empty sql list, the default, leaves the statement to be
// given later, or leaves a table name to be set instead, as the ADOT_ sets do.
DataSet* TDM_Smeta::make(const char* name, const QStringList& sql) {
    auto* set = new DataSet(&ADOCon, this);
    set->setObjectName(QString::fromLatin1(name));
    set->setSql(sql);
    return set;
}

// Same ownership and naming as make(). The source shows whatever rows its data set currently
// holds.
DataSource* TDM_Smeta::source(const char* name, DataSet* dataSet) {
    auto* result = new DataSource(dataSet, this);
    result->setObjectName(QString::fromLatin1(name));
    return result;
}

DataSet* TDM_Smeta::dataSet(const QString& name) const {
    // Only direct children are searched; make() and source() put every object there.
    return findChild<DataSet*>(name, Qt::FindDirectChildrenOnly);
}

DataSource* TDM_Smeta::dataSource(const QString& name) const {
    return findChild<DataSource*>(name, Qt::FindDirectChildrenOnly);
}

// The records of a search read at once: some screens of the search window's grids.
constexpr int kFoundRowsAtOnce = 100;

// Creates the edited record sets, the reference and person lists, the general queries, and the
// data sources over some of them. The TOP(0) statements return the table's columns with no rows.
void TDM_Smeta::createLists() {
    ADOQ_Payment = make("ADOQ_Payment", {"SELECT TOP(0) Payment.* FROM Payment"});
    ADOQ_Expense = make("ADOQ_Expense", {"Select TOP(0) Expense.* From Expense"});
    // The search statements join many tables; edits go to the record's own table.
    ADOQ_Payment->setUpdateTable(QStringLiteral("Payment"), {QStringLiteral("id_payment")});
    ADOQ_Expense->setUpdateTable(QStringLiteral("Expense"), {QStringLiteral("id_expense")});
    // A search may find hundreds of thousands of records: the grids read what they show.
    for (DataSet* found : {ADOQ_Payment, ADOQ_Expense}) {
        // With 100 rows per fetch, a search that finds 250 000 records reads 100 at first and more
        // as the grid scrolls, up to 2 500 reads if it is scrolled to the end.
        found->setFetchRows(kFoundRowsAtOnce);
    }
    ADOQ_PayTransfer = make("ADOQ_PayTransfer");
    // This reads one row per payment through :id_payment. Because of the inner join on rate, a
    // payment whose id_rate matches no rate row gives no row. Edits are written to Payment by
    // id_payment; p22 comes from rate.
    ADOQ_NewSpeciality =
        make("ADOQ_NewSpeciality",
             {"SELECT new_speciality, rate.p22, Payment.p102 FROM Payment INNER JOIN rate on "
              "Payment.id_rate = rate.id_rate Where id_payment=:id_payment"});
    ADOQ_NewSpeciality->setUpdateTable(QStringLiteral("Payment"), {QStringLiteral("id_payment")});
    ADOT_Shet = make("ADOT_Shet");
    ADOT_Uslugi_2 = make("ADOT_Uslugi_2");
    // The p25_2 label is built as A(B)(C), for example "X(Y)(Z)". Under SQL Server's default
    // string rules, a NULL in any part makes the whole label NULL.
    ADOQ_SpecialVisible = make(
        "ADOQ_SpecialVisible",
        {"SELECT dbo.com_sfe.id_speciality, dbo.special.[p25-2] + '(' + dbo.f_educ.p108 + ')' + "
         "'(' + dbo.faculty.[p23-1] + ')' AS p25_2, dbo.com_sfe.visible FROM dbo.com_sfe INNER "
         "JOIN dbo.f_educ ON dbo.com_sfe.id_f_educ = dbo.f_educ.id_f_educ INNER JOIN "
         "dbo.special ON dbo.com_sfe.id_special = dbo.special.id_special INNER JOIN dbo.faculty "
         "ON dbo.com_sfe.id_faculty = dbo.faculty.id_faculty WHERE dbo.com_sfe.id_faculty "
         "=:id_faculty ORDER BY special.[p25-2]"});
    // Rows are written back to com_sfe by the pair of speciality and faculty, so the visible flag
    // changes for one speciality in one faculty only.
    ADOQ_SpecialVisible->setUpdateTable(
        QStringLiteral("com_sfe"), {QStringLiteral("id_speciality"), QStringLiteral("id_faculty")});

    ADOT_a_year = make("ADOT_a_year");
    ADOT_a_year2 = make("ADOT_a_year2");
    ADOT_Update_Year = make("ADOT_Update_Year");
    // All three sets read a_year sorted by p32, but they are separate objects, so each window
    // moves its own current record without moving the others.
    for (DataSet* years : {ADOT_a_year, ADOT_a_year2, ADOT_Update_Year}) {
        years->setTableName(QStringLiteral("a_year"));
        years->setSort(QStringLiteral("p32"));
    }
    ADOT_Rate = make("ADOT_Rate");
    ADOT_Rate->setTableName(QStringLiteral("rate"));
    ADOT_Rate->setSort(QStringLiteral("p22"));
    ADOT_Teacher = make("ADOT_Teacher");
    ADOT_Teacher->setTableName(QStringLiteral("t_fio"));
    // Only visible kinds are read here. ADOT_Update_V_Opl reads the whole v_opl table, so a found
    // record whose kind was later hidden still shows the kind's name through its lookup.
    ADOT_V_Opl =
        make("ADOT_V_Opl", {"SELECT     TOP (100) PERCENT id_v_opl, p105, visible FROM         "
                            "dbo.v_opl WHERE     (visible = 1) ORDER BY id_v_opl"});
    ADOT_Update_V_Opl = make("ADOT_Update_V_Opl");
    ADOT_Update_V_Opl->setTableName(QStringLiteral("v_opl"));
    ADOQ_Faculty = make("ADOQ_Faculty", {"select top(0) speciality.* from speciality"});
    // Returns the cash desk of one user. Because of the inner join, a user with no desk gives no
    // row.
    ADOQ_kassa = make("ADOQ_kassa",
                      {"SELECT     dbo.Kassa.name, dbo.ZUR_User.id_ZUR_user, dbo.Kassa.id_kassa "
                       "FROM         dbo.Kassa INNER JOIN dbo.ZUR_User ON dbo.Kassa.id_kassa = "
                       "dbo.ZUR_User.id_kassa WHERE     (dbo.ZUR_User.id_ZUR_user = "
                       ":id_ZUR_user);"});
    ADOQ_Speciality = make("ADOQ_Speciality", {"select top(0) specialityRR.* from specialityRR"});
    ADOQ_Update_Spec = make("ADOQ_Update_Spec");
    // The label puts the id first, so id 7 with the name X becomes "(7) X". The statement reads
    // every row, and the filter below then hides those whose is_visible isn't 1.
    ADOQ_Uslug = make("ADOQ_Uslug",
                      {"SELECT id_uslug, ('(' + CAST(id_uslug AS NVARCHAR(10)) + ') ' + uslugi) "
                       "AS [uslugi], is_visible FROM uslugi ORDER BY uslugi.uslugi"});
    ADOQ_Uslug->setFilter(QStringLiteral("is_visible = 1"));
    ADOQ_Uslug->setFiltered(true);
    ADOT_Pay_Educ = make("ADOT_Pay_Educ");
    ADOT_Pay_Educ->setTableName(QStringLiteral("pay_educ"));
    ADOQ_Group = make("ADOQ_Group", {"SELECT * FROM [ZUR].[dbo].[group] ORDER BY p20"});
    // This has the same statement as ADOQ_Group but is a separate set, so it can be given other
    // rows or moved on its own.
    ADOQ_Group2 = make("ADOQ_Group2", {"SELECT * FROM [ZUR].[dbo].[group] ORDER BY p20"});
    ADOQ_group_slushatel =
        make("ADOQ_group_slushatel", {"Select * FROM [ZUR].[dbo].[group_slushatel]"});
    ADOQ_Group_slushatel2 =
        make("ADOQ_Group_slushatel2", {"Select * FROM [ZUR].[dbo].[group_slushatel]"});
    // Reads every student, because the name lookups of both record lists resolve through this set.
    ADOQ_Update_s_fio = make(
        "ADOQ_Update_s_fio",
        {"SELECT     TOP (100) PERCENT dbo.s_fio.s_fio as Normal_s_fio, dbo.s_fio.s_fio + ' (' "
         "+ CASE WHEN dbo.Student.BirthDate IS NULL THEN '' ELSE CAST(DATEPART(day, "
         "dbo.Student.BirthDate)AS VARCHAR(2))+'.'+ CAST(DATEPART(month, dbo.Student.BirthDate) "
         "AS VARCHAR(2))+'.'+ CAST(DATEPART(year, dbo.Student.BirthDate) AS VARCHAR(4)) END + "
         "')' AS s_fio, dbo.s_fio.id_student FROM         dbo.Student INNER JOIN dbo.s_fio ON "
         "dbo.Student.id_student = dbo.s_fio.id_student ORDER BY dbo.s_fio.s_fio"});

    // Builds the name, then " - [ idid ]" when idid is set, then the birth date, which is not
    // zero-padded. For example, name N, idid 12 and a birth date of 5 March 2001 give "N - [ 12 ]
    // (5.3.2001)". A missing birth date leaves "()".
    const QString idid =
        QStringLiteral(
            "dbo.s_fio.s_fio + CASE WHEN dbo.s_fio.idid IS NULL THEN '' ELSE ' - [ ' + "
            "dbo.s_fio.idid + ' ]' END + ' (' + %1 + ')'")
            .arg(QLatin1String(kBirthDate));
    // Lists the students that have movement_t rows for :id_rate and :id_group. Grouping by the
    // three selected values leaves one row for a student with several such rows. The label
    // expression is repeated in GROUP BY because its columns aren't grouped otherwise.
    ADOQ_Grid1 = make(
        "ADOQ_Grid1",
        {QStringLiteral(
             "SELECT dbo.s_fio.s_fio AS Normal_s_fio, %1 AS s_fio, dbo.s_fio.id_student FROM "
             "dbo.Student INNER JOIN dbo.s_fio ON dbo.Student.id_student = dbo.s_fio.id_student "
             "INNER JOIN dbo.movement_t ON dbo.Student.id_student = dbo.movement_t.id_student "
             "WHERE dbo.movement_t.id_rate =:id_rate and dbo.movement_t.id_group =:id_group "
             "GROUP BY dbo.s_fio.s_fio, %1, dbo.s_fio.id_student ORDER BY s_fio.s_fio")
             .arg(idid)});
    // The view first: the same rows in the same order, without a separate DISTINCT step.
    ADOQ_Grid2 = make("ADOQ_Grid2", {allStudents(QStringLiteral("DISTINCT TOP (100) PERCENT "),
                                                 QStringLiteral("ORDER BY s_fio"))});
    ADOQ_Abiturient =
        make("ADOQ_Abiturient", {"SELECT TOP(0) Abiturient_Info.* FROM Abiturient_Info"});
    ADOQ_ExpensiveAbit =
        make("ADOQ_ExpensiveAbit", {"SELECT TOP(0) Abiturient_Info.* FROM Abiturient_Info"});
    // Each NULL part becomes '', so one missing part doesn't turn the whole name NULL. For
    // example, p1 A, p2 NULL, p3 C and idid NULL give "A  C-".
    ADOQ_Abiturient2 = make(
        "ADOQ_Abiturient2",
        {"SELECT     TOP (100) PERCENT id_student, CASE WHEN p1 IS NULL THEN '' ELSE p1 END + "
         "N' ' + CASE WHEN p2 IS NULL THEN '' ELSE p2 END + N' ' + CASE WHEN p3 IS NULL THEN '' "
         "ELSE p3 END + N'-' + CASE WHEN idid IS NULL THEN '' ELSE idid END AS abi_fio FROM     "
         "    dbo.Abiturient ORDER BY abi_fio"});
    // There is one row per listener and group, so a listener in two groups appears twice, as "N
    // [G1]" and "N [G2]".
    ADOQ_slushatel2 =
        make("ADOQ_slushatel2",
             {"SELECT    distinct TOP (100) PERCENT dbo.s_fio.s_fio + ' [' + "
              "dbo.group_slushatel.name_short + ']' AS s_fio, dbo.s_fio.id_student, "
              "dbo.group_slushatel.name_short,dbo.group_slushatel.id_group_slushatel FROM         "
              "dbo.movement_slushatel INNER JOIN dbo.s_fio ON dbo.s_fio.id_student = "
              "dbo.movement_slushatel.id_student INNER JOIN dbo.group_slushatel ON "
              "dbo.movement_slushatel.id_group_slushatel = dbo.group_slushatel.id_group_slushatel "
              "ORDER BY dbo.s_fio.s_fio + ' [' + dbo.group_slushatel.name_short + ']'"});
    ADOQ_slushatel = make("ADOQ_slushatel");

    // These sets have no statement here; the windows that use them give them one.
    ADOQ_Exec = make("ADOQ_Exec");
    ADOQ_temp = make("ADOQ_temp");
    ADOQ_Order1 = make("ADOQ_Order1");
    ADOQ_Order2 = make("ADOQ_Order2");
    ADOQ_Groups = make("ADOQ_Groups");
    ADOQ_facExpence = make("ADOQ_facExpence");
    ADOQ_uslug_tx = make("ADOQ_uslug_tx");

    // The sources for ADOQ_Lookup and ADOQ_P102NewSpec are made in createCardLists, after those
    // sets exist.
    DS_Payment = source("DS_Payment", ADOQ_Payment);
    DS_Expense = source("DS_Expense", ADOQ_Expense);
    DS_faculty = source("DS_faculty", ADOQ_Faculty);
    DS_Spec = source("DS_Spec", ADOQ_Speciality);
    DS_kassa = source("DS_kassa", ADOQ_kassa);
    DS_V_Opl = source("DS_V_Opl", ADOT_V_Opl);
    DS_PaymentOrder = source("DS_PaymentOrder", ADOQ_Order1);
    DS_expanceOrder = source("DS_expanceOrder", ADOQ_Order2);
    DS_adot_a_year2 = source("DS_adot_a_year2", ADOT_a_year2);
}

// Creates the sets of the student card, the transfers and the group special payments, along with
// their two data sources.
void TDM_Smeta::createCardLists() {
    ADOQ_Lookup = make("ADOQ_Lookup");
    ADOQ_Payment1V =
        make("ADOQ_Payment1V", {"SELECT * FROM Payment1V WHERE id_student=:@id_student AND "
                                "id_ZUR_user=:@id_ZUR_user ORDER BY id_rate"});
    // SUM over no rows is NULL, so a payment without transfers has a SumP102 of NULL, not 0.
    ADOQ_Payment2V =
        make("ADOQ_Payment2V",
             // SumP102 per payment read beside it: summing every payment's transfers first
             // and joining them afterwards costs a scan of all transfers for each student.
             {"SELECT zur.dbo.Payment2V.*, (SELECT SUM(p102NewSpec) FROM ZUR.dbo.PaymentTransfer "
              "WHERE PaymentTransfer.id_payment = Payment2V.id_payment) AS SumP102 FROM "
              "zur.dbo.Payment2V WHERE id_student=:@id_student AND id_ZUR_user=:@id_ZUR_user"});
    // Unlike Payment1V and Payment2V, this one filters by student only, not by user.
    ADOQ_Payment3V =
        make("ADOQ_Payment3V", {"SELECT * FROM Payment3V WHERE id_student=:@id_student"});
    ADOQ_V_PaymentTransferVirtual = make("ADOQ_V_PaymentTransferVirtual");
    ADOQ_movement_t = make(
        "ADOQ_movement_t",
        {"SELECT movement_t.id_protocols, movement_t.percent_privilege, "
         "movement_t.privilege_coment, movement_t.priv_var, movement_t.id_rate, rate.p22, "
         "movement_t.id_group, [group].p20 FROM movement_t INNER JOIN rate on movement_t.id_rate "
         "= rate.id_rate INNER JOIN [group] ON movement_t.id_group = [group].id_group WHERE "
         "movement_t.id_student =:id_student AND movement_t.id_group=:id_group ORDER BY   "
         "rate.p22"});
    // Rows are written back by the triple of student, group and course; the joins to rate and
    // [group] add only display columns.
    ADOQ_movement_t->setUpdateTable(
        QStringLiteral("movement_t"),
        {QStringLiteral("id_student"), QStringLiteral("id_group"), QStringLiteral("id_rate")});
    // DISTINCT leaves one row per group even when the student has several courses in it.
    ADOQ_movemntGroup = make(
        "ADOQ_movemntGroup",
        {"SELECT DISTINCT movement_t.id_group, [group].p20 FROM movement_t INNER JOIN [group] ON "
         "movement_t.id_group = [group].id_group WHERE movement_t.id_student =:id_student ORDER "
         "BY [group].p20"});
    ADOQ_specForNewSpec =
        make("ADOQ_specForNewSpec", {specialitiesOfStudent(QStringLiteral("new_speciality"))});
    // Same statement as ADOQ_specForNewSpec, but the student's specialities are read through
    // id_newSpecP102.
    ADOQ_P102NewSpec =
        make("ADOQ_P102NewSpec", {specialitiesOfStudent(QStringLiteral("id_newSpecP102"))});

    ADOQ_FacultyF24 =
        make("ADOQ_FacultyF24", {"SELECT id_faculty,[p23-1] FROM [ZUR].[dbo].[faculty] Order by "
                                 "[p23-1]"});
    ADOQ_RateF24 = make("ADOQ_RateF24", {"SELECT id_rate,p22 FROM [ZUR].[dbo].[rate]"});
    // For a current year Y, this keeps the u_god values from Y−5 to Y+5, which is eleven years,
    // because both bounds are strict.
    ADOQ_YearF24 =
        make("ADOQ_YearF24", {"SELECT [id_a_year],[p32] FROM [ZUR].[dbo].[a_year] where u_god > "
                              "YEAR(GETDATE())-6 and u_god < YEAR(GETDATE())+6"});
    ADOQ_GroupF24 = make("ADOQ_GroupF24");
    ADOQ_studentF24 = make("ADOQ_studentF24");

    DS_lookup = source("DS_lookup", ADOQ_Lookup);
    DS_p102NewSpec = source("DS_p102NewSpec", ADOQ_P102NewSpec);
}

}  // namespace zur::data
