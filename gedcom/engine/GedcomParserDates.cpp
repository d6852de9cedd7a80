// The DATE and TIME values that the export writes for the family model's dates.

#include "gedcom/engine/GedcomParser.h"
#include "gedcom/format/GedcomCDates.h"
#include "gedcom/format/GedcomDates.h"

namespace GEDCOMParser {

std::wstring GedcomParser::DateToGEDCOMText(const GedcomDate& date) {
    return WriteGEDCOMDateValue(date);
}

std::wstring GedcomParser::DateRangeToGEDCOMText(const GedcomDate& first, const GedcomDate& second) {
    return WriteGEDCOMDateRange(first, second);
}

std::wstring GedcomParser::GetDateTimeText(const GedcomDate& date) {
    // An empty result stands for both a missing time and midnight, so a date timed "00:00" cannot
    // be told from one without a time. Other text, such as "14:30", is returned unchanged and
    // unchecked.
    if (date.time.empty() || date.time == L"00:00")
        return {};
    return date.time;
}

std::wstring GedcomParser::DateToGEDCOMText(const CDate& date) {
    return CDateToGEDCOMText(date);
}

std::wstring GedcomParser::DateRangeToGEDCOMText(const CDate& first, const CDate& second) {
    return CDateRangeToGEDCOMText(first, second);
}

std::wstring GedcomParser::GetDateTimeText(const CDate& date) {
    // Converting first lets both overloads share the one rule for empty and "00:00" times.
    return GetDateTimeText(CDateToGedcomDate(date));
}

} // namespace GEDCOMParser
