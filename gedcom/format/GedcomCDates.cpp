#include "gedcom/format/GedcomCDates.h"

#include "gedcom/format/GedcomDates.h"
#include "model/dates/CDate.h"
#include "model/dates/CDates.h"

namespace GEDCOMParser {

void GedcomDateToCDate(const GedcomDate& source, CDate& date) {
    date.m_nDateTypeID = source.qualifier;
    date.m_nDateFormatID = source.relation;
    date.m_nCalendarTypeID =
        source.calendar == GEDCOM_CALENDAR_JULIAN ? GEDCOM_CALENDAR_GREGORIAN : source.calendar;
    date.SetDate(source.year, source.month, source.day);
    if (source.validity == GEDCOM_DATE_INVALID)
        date.m_nValidity = DATE_INVALID;
}

GedcomDate CDateToGedcomDate(const CDate& date) {
    GedcomDate result;
    result.qualifier = date.m_nDateTypeID;
    result.relation = date.m_nDateFormatID;
    result.calendar = date.m_nCalendarTypeID;
    result.day = date.m_nDay;
    result.month = date.m_nMonth;
    result.year = date.m_nYear;
    result.validity = date.m_nValidity;
    result.time = date.GetTimeText();
    return result;
}

std::unique_ptr<CDate> GEDCOMDateToCDate(const std::vector<std::wstring>& tokens, bool takeNewId) {
    GedcomDate read;
    if (!GEDCOMTokensToDate(tokens, read))
        return nullptr;
    auto date = std::make_unique<CDate>(takeNewId ? 1 : 0);
    GedcomDateToCDate(read, *date);
    return date;
}

CDate* AddGEDCOMDateTo(CDates& dates, std::wstring_view text) {
    if (text.empty())
        return nullptr;
    std::unique_ptr<CDate> date = GEDCOMDateToCDate(PrepareDateTokens(text), true);
    if (!date)
        return nullptr;
    // An identifier that is taken already (the counter lags behind the family) moves on to a
    // free one, so that no date is lost and none is filed twice.
    while (dates.GetByID(date->m_nID, false))
        date->SetID(date->m_nID + 1);
    CDate* added = date.get();
    dates.Add(date.release());
    return added;
}

} // namespace GEDCOMParser
