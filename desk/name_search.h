#pragma once
// The name search of the tuition page: the statements that list the persons whose name holds a
// typed fragment, and the payer the cashier confirmed in the student card.

#include "desk/desk_controls.h"

#include <QString>

namespace zur::desk {

// The part of the name the fragment is looked for in ("По фамилии", "По имени", "По ФИО").
enum class NameField { Surname, FirstName, FullName };

// The statement of ADOQ_Lookup listing the payers of `kind` whose `field` holds `typed` anywhere.
// Students are those of the cash desk `cashDesk` (by surname also those whose earlier surname
// holds it), applicants and listeners those the user `user` sees. The typed text is written as a
// quoted literal.
QString name_search_statement(SubPage kind, NameField field, const QString& typed, int cashDesk,
                              int user);

// The amount a listener still owes for the listener group: its price less the listener's
// payments recorded for that group (`id_group_slushatel`); column `ostatok`.
QString listener_remainder_statement(int listenerGroup, int listener);

// The payer confirmed in the student card, as the tuition page takes it.
struct PayerChoice {
    SubPage kind = kStudentSubPage;
    QVariant faculty;
    QVariant year;        // students and applicants
    QVariant speciality;  // students (of the contract line's group) and applicants
    QVariant rate;        // students
    QVariant group;       // the student's group or the listener's group
    QVariant person;      // id_student of the student, applicant or listener
    QString amount;       // proposed amount (students and listeners); empty: none
    QString notice;       // said once the page is set: why no amount is proposed; empty: nothing
};

// A contract line with nothing left to pay (`remainder` 0 or less) proposes no amount: what the
// cashier is told instead.
QString no_debt_notice(double remainder);

// The amount as the payment field takes it: plain number text with a decimal comma.
QString amount_field_text(double amount);

}  // namespace zur::desk
