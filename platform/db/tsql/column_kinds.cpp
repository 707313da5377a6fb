/*
 * Decides what kind of value a column holds from its name alone, by lowercasing the name and
 * looking it up in fixed sets of text, date and number columns. Any name starting with "id",
 * except idid, also counts as a number. A name found in no set is Unknown. holdsWholeNumbers uses
 * the same "id" rule and adds p104, which sits in no set.
 */
#include "platform/db/tsql/column_kinds.h"

#include <QSet>

namespace zur::tsql {

namespace {

// Columns of the database that hold text, by name.
bool isTextColumn(const QString& lower) {
    // Built once, on the first call. Lookups use the lowercased name, so every entry must be
    // written in lower case. Both spellings of the same column, with an underscore and with a
    // hyphen, are listed because names are matched exactly.
    static const QSet<QString> names = {
        "s_fio",      "normal_s_fio", "p1",          "p2",
        "p3",         "idid",         "p20",         "p22",
        "p32",        "p25_2",        "p25-2",       "p108",
        "p23-1",      "p23-2",        "uslugi",      "name_short",
        "name_full",  "ab_fio",       "abi_fio",     "t_fio",
        "p26",        "p27",          "p28",         "p105",
        "p104_1",     "osnovanie",    "primech",     "dopol",
        "serialpas",  "numberpas",    "s_p",         "n_p",
        "codemvd",    "v2",           "rukov",       "glavbuh",
        "kasir",      "n_shet",       "n_shet2",     "shet2",
        "num_prikaz", "dop_info",     "zur_login",   "privilege_coment",
        "sh_st",      "fio",          "gr",          "namefac",
        "ss_fio",     "first_p1",     "citizenship", "descr"};
    return names.contains(lower);
}

// The listed names plus every key column, matched by prefix in the return below.
bool isNumberColumn(const QString& lower) {
    static const QSet<QString> names = {"p102",
                                        "p106",
                                        "sum_opl",
                                        "ost_sum",
                                        "p102newspec",
                                        "sump102",
                                        "u_god",
                                        "sh_year",
                                        "proc1",
                                        "proc2",
                                        "percent_privilege",
                                        "oplata",
                                        "summa",
                                        "summafrom",
                                        "orders",
                                        "max_rate_id",
                                        "id_field",
                                        "canterminal",
                                        "visible",
                                        "is_visible",
                                        "del",
                                        "isstudent",
                                        "rs_opl",
                                        "onul",
                                        "f1",
                                        "f2",
                                        "f3_1",
                                        "f3_2"};
    // idid holds text, so it is kept out of the prefix rule: "id_fac" gives true, "idid" gives
    // false.
    return names.contains(lower) || (lower.startsWith(QLatin1String("id")) && lower != "idid");
}

// Columns that hold dates and times.
bool isDateColumn(const QString& lower) {
    static const QSet<QString> names = {
        "p103",       "birthdate", "dategivenpas", "d_given_p", "datepayment_fr_kass", "dateresept",
        "zur_update", "come_date", "data_prikaz",  "ondate",    "password_date",       "u_date"};
    return names.contains(lower);
}

}  // namespace

// Checks text first, then date, then number, so a name that ever sits in two sets takes the
// earlier kind.
ValueKind columnKind(const QString& name) {
    const QString lower = name.toLower();
    if (isTextColumn(lower))
        return ValueKind::Text;
    if (isDateColumn(lower))
        return ValueKind::Date;
    if (isNumberColumn(lower))
        return ValueKind::Number;
    return ValueKind::Unknown;
}

bool holdsWholeNumbers(const QString& name) {
    const QString lower = name.toLower();
    // Any letter case matches: "ID_ABI" becomes "id_abi" and gives true, "IDID" gives false.
    // columnKind gives Unknown for p104, yet this gives true for it.
    return lower == u"p104" || (lower.startsWith(QLatin1String("id")) && lower != u"idid");
}

}  // namespace zur::tsql
