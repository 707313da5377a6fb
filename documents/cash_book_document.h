#pragma once
// "Касса за <дата>": a day of the cash book as printed, A4 portrait, on as many sheets as the day
// takes. The sheets are numbered through the calendar year of each cash desk ("Лист N"); a day
// that goes on over a further sheet carries its running totals over ("Перенос").

#include "documents/cash_book.h"
#include "platform/report/page_book.h"

namespace zur::documents {

// The printed day, its first sheet numbered `book.firstSheet`.
report::PageBook cash_book_document(const CashBookDay& book);

// "Касса за 15.01.2030": the heading of each sheet and the name of its files.
QString cash_book_title(const QDate& day);

// The day of the book with its sheets numbered after the sheets of the days before it in the
// year, ready to print; records how many sheets it takes, and the sheets of the earlier days of
// the year with cash orders that were never printed. Throws db::DbError; check
// cash_book_missing() first.
report::PageBook print_cash_book(db::Connection& connection, qlonglong cashDesk, const QDate& day);

}  // namespace zur::documents
