// The DATE and TIME values that the export writes for the family model's dates.

#include "gedcom/format/GedcomCDates.h"
#include "gedcom/format/GedcomDates.h"
#include "gedcom/engine/GedcomParser.h"

namespace GEDCOMParser {

std::wstring GedcomParser::DateToGEDCOMText(const GedcomDate& date) {
    const std::wstring core = FormatGEDCOMDate(date, date.calendar);
    if (core.empty())
        return date.phrase.empty() ? std::wstring() : L"(" + date.phrase + L")";
    if (date.interpreted)
        return L"INT " + core + (date.phrase.empty() ? std::wstring() : L" (" + date.phrase + L")");
    std::wstring text;
    const std::wstring relation = DateRelationToGEDCOM(date, false);
    if (!relation.empty())
        text += relation + L" ";
    const std::wstring qualifier = DateQualifierToGEDCOM(date);
    if (!qualifier.empty())
        text += qualifier + L" ";
    return text + core;
}

std::wstring GedcomParser::DateRangeToGEDCOMText(const GedcomDate& first, const GedcomDate& second) {
    const std::wstring from = FormatGEDCOMDate(first, first.calendar);
    const std::wstring to = FormatGEDCOMDate(second, second.calendar);
    // With one half empty the other is a single date: AFT, BEF, FROM or TO alone.
    if (from.empty())
        return DateToGEDCOMText(second);
    if (to.empty())
        return DateToGEDCOMText(first);
    std::wstring text;
    const std::wstring firstWord = DateRelationToGEDCOM(first, true);
    if (!firstWord.empty())
        text += firstWord + L" ";
    text += from + L" ";
    const std::wstring secondWord = DateRelationToGEDCOM(second, true);
    if (!secondWord.empty())
        text += secondWord + L" ";
    return text + to;
}

std::wstring GedcomParser::GetDateTimeText(const GedcomDate& date) {
    if (date.time.empty() || date.time == L"00:00")
        return {};
    return date.time;
}

std::wstring GedcomParser::DateToGEDCOMText(const CDate& date) {
    return DateToGEDCOMText(CDateToGedcomDate(date));
}

std::wstring GedcomParser::DateRangeToGEDCOMText(const CDate& first, const CDate& second) {
    return DateRangeToGEDCOMText(CDateToGedcomDate(first), CDateToGedcomDate(second));
}

std::wstring GedcomParser::GetDateTimeText(const CDate& date) {
    return GetDateTimeText(CDateToGedcomDate(date));
}

} // namespace GEDCOMParser
