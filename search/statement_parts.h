#pragma once
// The pieces the receipts statements of the order search are built of, shared by the usual
// statements (search_statements.cpp) and those that give the same rows sooner, led by a table of
// names or a small table (led_statements.cpp).

#include "search/search_statements.h"

#include <QStringList>

namespace zur::search::parts {

// The receipts statement's columns, as the usual statement selects them (TOP (100) PERCENT).
QStringList receiptColumns();
// Its joins: the payment with its kind, the desk's faculties, the user and the staff payer (the
// name search's in an order of its own); then the names shown: student, year, speciality.
QStringList receiptJoins(bool byName);
QStringList receiptNamedJoins();
// The criterion's condition on the receipt, and the user's (desk and faculties) after it.
QString receiptsCondition(const OrderSearch& search);
QString receiptsUserCondition(int uid);
// The name parts compared with the staff member's name.
QString staffNameCondition(const NameParts& names);

// The applicants' receipts statement's columns and joins, and its condition of a search by name.
QStringList applicantReceipts();
QString applicantNameCondition(const ApplicantSearch& search, int uid);

// A statement from its parts: the columns, the joins, the condition and the last line (the sort
// line, or what joins the next part).
QStringList assembled(const QStringList& columns, const QStringList& joins,
                      const QString& condition, const QString& lastLine);

}  // namespace zur::search::parts
