#pragma once
// What the registrations of the income page and of the expense page share: their form check
// and the payer's name as a person list shows it.

#include <QString>
#include <initializer_list>

namespace zur::desk {

// Shows kFormIncomplete (caption "Уведомление", warning icon) unless every one of `filled`
// holds; returns whether they all do.
bool check_form(std::initializer_list<bool> filled);

// The shown text of a person list up to its first "(" (the birth date that follows the name).
QString name_before_parenthesis(const QString& shown);

}  // namespace zur::desk
