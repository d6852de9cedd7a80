#pragma once
// The texts of the GEDCOM run log, validator and reader by their localised-text identifiers.

#include <string>

namespace GEDCOMParser {

// "The file holds no GEDCOM data."
// "Age", "Husband's age", "Wife's age": the labels of the notes an import makes of ages.

// The localised text of id, or the program's built-in text where the localisation file has
// none; empty for an identifier the program does not know.
std::wstring LoadGedcomText(int id);
// The program's built-in (English) text of id, whatever the localisation; empty when it has none.
std::wstring BuiltInGedcomText(int id);

} // namespace GEDCOMParser
