#pragma once
// The texts of the GEDCOM run log, validator and reader by their localised-text identifiers.

#include <string>

namespace GEDCOMParser {

// The localised text of id; where the localisation file and the program's string table have
// none, the GEDCOM layer's own English text; empty for an identifier it does not know.
std::wstring LoadGedcomText(int id);
// The GEDCOM layer's own English text of id; empty when it has none.
std::wstring BuiltInGedcomText(int id);

} // namespace GEDCOMParser
