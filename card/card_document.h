#pragma once
// The student card and the student's movement as printed documents of the page model (A4
// portrait, as many pages as the rows take), read from the database by the card's own
// statements, so that the card window and the command-line printer print the same card.

#include "platform/db/result_set.h"
#include "platform/report/page_book.h"

#include <QString>
#include <QVector>
#include <memory>

namespace zur::db {
class Connection;
}

namespace zur::card {

// How a cell's value is written.
enum class CellKind { Text, Money, Date, Left };

struct CardColumn {
    QString title;
    QString field;
    report::Align align = report::Align::Left;
    CellKind kind = CellKind::Text;
};

struct CardTable {
    QString name;  // the labels of the table are named "<name>.<row>.<field>"
    QString title;
    QVector<CardColumn> columns;
    db::ResultSet rows;
};

struct CardContents {
    QString heading;
    QString person;
    QVector<CardTable> tables;
};

// The payers of the name search's choosers: an applicant (a row of Abiturient) or a listener of
// short courses (a row of Student).
enum class ChooserPerson { Applicant, Listener };

// The card of an applicant or a listener: the name as the chooser lists it, the payments and the
// refunds recorded for that person ("payments", "refunds").
CardContents load_chooser_card(db::Connection& connection, ChooserPerson kind, int person);
// The movement of an applicant or a listener: an applicant has no student movement, a listener
// the movement of the student row they are.
CardContents load_chooser_movement(db::Connection& connection, ChooserPerson kind, int person);

// The card of `student` as the user `user` sees it: the contract lines with the contract sum,
// the amount paid and the remainder ("lines"), the payments ("payments") and the refunds
// ("refunds").
CardContents load_card(db::Connection& connection, int student, int user);
// The student's movement rows: group, course, year, arrival, leave ("movement").
CardContents load_movement(db::Connection& connection, int student);
// The first user who sees the student's contract lines or payments; 0 when none does.
int first_user_seeing(db::Connection& connection, int student);

// The text of one cell as printed.
QString cell_text(const QVariant& value, CellKind kind);

// Lays the contents out on pages, columns as wide as their contents; a cell that wraps makes its
// row taller, and the table headings repeat on every page a table continues on.
std::unique_ptr<report::PageBook> card_document(const CardContents& contents);

}  // namespace zur::card
