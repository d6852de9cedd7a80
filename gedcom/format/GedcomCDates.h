#pragma once
// The family model's dates (CDate) from GEDCOM DATE values and back.

#include "gedcom/format/GedcomDate.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CDate;
class CDates;

namespace GEDCOMParser {

// Puts a GEDCOM date into a family-model date: qualifier, relation, calendar and the Gregorian
// day, month and year (through the date's set-date operation, which marks it changed and
// rebuilds its text). A Julian date keeps the values it was read with, in the Gregorian
// calendar field, since the family model knows no Julian calendar. A date read as invalid
// stays invalid.
void GedcomDateToCDate(const GedcomDate& source, CDate& date);
// The GEDCOM view of a family-model date, its time text included.
GedcomDate CDateToGedcomDate(const CDate& date);

// One date of prepared tokens (PrepareDateTokens) as a new family-model date, with the next
// date identifier when takeNewId is set; null for an empty token list.
std::unique_ptr<CDate> GEDCOMDateToCDate(const std::vector<std::wstring>& tokens, bool takeNewId);
// One date of a DATE value as a new date of the collection, with the next free identifier;
// null for an empty value or one that leaves no token.
CDate* AddGEDCOMDateTo(CDates& dates, std::wstring_view text);

} // namespace GEDCOMParser
