// The DATE and TIME values of the object model's and the family model's dates.

#include "gedcom/engine/GedcomDateTexts.h"
#include "gedcom/format/GedcomCDates.h"
#include "gedcom/format/GedcomDates.h"

namespace GEDCOMParser {

std::wstring GedcomDateTexts::DateToGEDCOMText(const GedcomDate& date) {
    return WriteGEDCOMDateValue(date);
}

std::wstring GedcomDateTexts::DateRangeToGEDCOMText(const GedcomDate& first, const GedcomDate& second) {
    return WriteGEDCOMDateRange(first, second);
}

std::wstring GedcomDateTexts::GetDateTimeText(const GedcomDate& date) {
    // Midnight cannot be told from a missing time here: "00:00" gives an empty text, while "00:01"
    // is returned as stored.
    if (date.time.empty() || date.time == L"00:00")
        return {};
    return date.time;
}

std::wstring GedcomDateTexts::DateToGEDCOMText(const CDate& date) {
    return CDateToGEDCOMText(date);
}

std::wstring GedcomDateTexts::DateRangeToGEDCOMText(const CDate& first, const CDate& second) {
    return CDateRangeToGEDCOMText(first, second);
}

std::wstring GedcomDateTexts::GetDateTimeText(const CDate& date) {
    // Converting first puts both date models under the one rule for missing times, so a change to
    // that rule reaches the family model's dates too.
    return GetDateTimeText(CDateToGedcomDate(date));
}

} // namespace GEDCOMParser
