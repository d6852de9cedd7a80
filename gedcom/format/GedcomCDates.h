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
// calendar field, since the family model knows no Julian calendar; a date whose month is a
// number is Gregorian too. A date read as invalid
// stays invalid.
void GedcomDateToCDate(const GedcomDate& source, CDate& date);
// The GEDCOM view of a family-model date, its time text included.
GedcomDate CDateToGedcomDate(const CDate& date);

// One date of prepared tokens (PrepareDateTokens) as a new family-model date, with the next
// date identifier when takeNewId is set; null for an empty token list.
std::unique_ptr<CDate> GEDCOMDateToCDate(const std::vector<std::wstring>& tokens, bool takeNewId);
// The dates an import makes of one DATE value: the first, and the second of a range or period.
// Where the two cannot hold the whole value (a phrase, a dual year, a Julian date, words that are
// no date), the first keeps as its original text the value as the export is to write it again:
// the value itself when it keeps to GEDCOM 5.5.1, else the same value written the way GEDCOM
// says it, else INT with the date that was read and the value as its phrase. A date that does
// not exist keeps its valid part (the date without its day, or its year alone); one that has no
// valid part (a year outside its calendar) makes the whole value a phrase and no date; partial
// tells that part of the value could not be read.
struct ImportedDates {
    std::unique_ptr<CDate> first;
    std::unique_ptr<CDate> second;
    bool partial = false;
};
ImportedDates ReadImportDates(std::wstring_view text);
// Whether ReadImportDates keeps only part of the value (partial), without making the dates.
bool IsDateValueReadInPart(std::wstring_view text);
// The DATE value of a family-model date, or of a range or period: the date's original text while
// it still reads as the date (or the two dates), else the date written from its values.
std::wstring CDateToGEDCOMText(const CDate& date);
std::wstring CDateRangeToGEDCOMText(const CDate& first, const CDate& second);

// One date of a DATE value as a new date of the collection, with the next free identifier and
// the value's original text when the date cannot hold it all; null for an empty value or one
// that leaves no date.
CDate* AddGEDCOMDateTo(CDates& dates, std::wstring_view text);

} // namespace GEDCOMParser
