#pragma once
// The DATE and TIME values that the export writes for the dates of the GEDCOM object model and
// of the family model.

#include "gedcom/format/GedcomDate.h"

#include <string>

class CDate;

namespace GEDCOMParser {

// The date texts of a run; methods without state.
class GedcomDateTexts {
public:
    GedcomDateTexts() = delete;

    // The DATE value of one date: relation and qualifier words and the date, or INT with the
    // phrase, or the phrase alone.
    static std::wstring DateToGEDCOMText(const GedcomDate& date);
    // The DATE value of a range or period: BET ... AND ..., FROM ... TO ...
    static std::wstring DateRangeToGEDCOMText(const GedcomDate& first, const GedcomDate& second);
    // The TIME value: empty when the date has no time ("" or "00:00").
    static std::wstring GetDateTimeText(const GedcomDate& date);
    // The same for the family model's dates.
    static std::wstring DateToGEDCOMText(const CDate& date);
    static std::wstring DateRangeToGEDCOMText(const CDate& first, const CDate& second);
    static std::wstring GetDateTimeText(const CDate& date);
};

} // namespace GEDCOMParser
