#pragma once
// The rewriting rules of the translation, applied in the order translate() calls them. Each
// edits the token list in place and throws TranslateError on a shape it does not know.

#include "platform/db/tsql/tokenizer.h"

namespace zur::tsql {

struct Translation;

// [ZUR].[dbo].x, ZUR.dbo.x, dbo.x (any letter case, bracketed or not) -> x.
void dropSchemaPrefixes(Tokens& tokens);

// N'text' -> 'text' (SQLite texts are Unicode anyway).
void dropNationalPrefixes(Tokens& tokens);

// :@name -> @name (SQLite binds both @name and :name by name).
void rewriteParameters(Tokens& tokens);

// Function calls -> the SQLite functions of the same meaning (ISNULL -> ifnull, DATEPART(day, x)
// -> day(x), CAST(x AS NVARCHAR(10)) -> zur_to_nvarchar(x, 10), ...); a name the catalogue does
// not know, followed by a bracket, is refused.
void rewriteFunctions(Tokens& tokens);

// A literal holding a whole day-month-year date -> the stored form, except a LIKE pattern and a
// literal the function rules keep as written.
void rewriteDateLiterals(Tokens& tokens);

// SELECT [DISTINCT] TOP n ... -> SELECT [DISTINCT] ... LIMIT n; TOP (100) PERCENT is dropped.
void rewriteTop(Tokens& tokens);

// A JOIN whose right side is itself a join (A JOIN B JOIN C ON .. ON ..) gets brackets.
void bracketNestedJoins(Tokens& tokens);

// column LIKE 'text%' (a plain text, then %) -> the same with the range of texts it begins
// under the program's collation, which an index on the column serves.
void addPrefixRanges(Tokens& tokens);

// '+' between texts -> '||'; between numbers it stays.
void rewriteConcatenation(Tokens& tokens);

// zur_to_varchar(day(x), 2) || '.' || zur_to_varchar(month(x), 2) || '.' ||
// zur_to_varchar(year(x), 4) -> zur_day_month_year(x), the same text in one call.
void joinDateParts(Tokens& tokens);

// SET DATEFORMAT dmy -> no-op; EXEC proc args -> procedure call. Returns false for any other
// statement.
bool translateCommand(const Tokens& tokens, Translation& out);

}  // namespace zur::tsql
