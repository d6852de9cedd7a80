#pragma once
// Helpers for the SQL texts of the database layer: the Jet type names of the program's table
// statements, identifier quoting, and the equality filters of the table cursors.

#include "platform/db/CFieldValue.h"

#include <string>
#include <string_view>
#include <vector>

// The SQLite type for a Jet type name ("STRING", "TEXT", "MEMO", "DATETIME" -> "TEXT";
// "INTEGER", "LONG", "COUNTER", "BIT", "YESNO" -> "INTEGER"; "DOUBLE", "SINGLE" -> "REAL"),
// compared without regard to case; empty for any other name.
std::string_view MapJetTypeName(std::string_view jetType);

// Rewrites the column types of a CREATE TABLE or ALTER TABLE ... ADD statement from Jet names
// (with their size, as in "STRING(255)") to SQLite types, so that SQLite gives the columns the
// affinity the program expects: a text column keeps "05.1900" as text. Names, quoted texts and
// every other statement stay as they are.
std::string MapJetTypes(std::string_view sql);

// The identifier in double quotes, inner quotes doubled.
std::string QuoteIdentifier(std::string_view name);

// ASCII letters compared without regard to case.
bool EqualsNoCase(std::string_view a, std::string_view b);

// One equality of a cursor filter: the column as written and the value to compare with.
struct FilterTerm {
    std::string column;
    CFieldValue value;
};

// Parses a filter such as "([individual_id]=1005)" or "([id]=3 AND [type_id]=2)": equalities
// of a column ([name], "name" or a plain name) with a whole number, a real number or a text in
// single quotes, joined by AND, in optional parentheses. An empty text gives no terms. Anything
// else gives false, so that no filter text ever reaches the engine as SQL.
bool ParseFilter(std::string_view filter, std::vector<FilterTerm>& terms);
