#include "gedcom/format/GedcomCDates.h"

#include "gedcom/format/GedcomDates.h"
#include "gedcom/format/ValueConversions.h"
#include "model/dates/CDate.h"
#include "model/dates/CDates.h"

namespace GEDCOMParser {

void GedcomDateToCDate(const GedcomDate& source, CDate& date) {
    date.m_nDateTypeID = source.qualifier;
    date.m_nDateFormatID = source.relation;
    // A date with its month as a number was read as Gregorian, and a Julian one is kept as read:
    // the family writes both as Gregorian dates.
    date.m_nCalendarTypeID =
        source.calendar == GEDCOM_CALENDAR_JULIAN || source.calendar == GEDCOM_CALENDAR_NONE
            ? GEDCOM_CALENDAR_GREGORIAN
            : source.calendar;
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

namespace {

// The values that a date's original text must give again to still be the date's text.
bool SameValues(const CDate& read, const CDate& held) {
    return read.m_nDateTypeID == held.m_nDateTypeID && read.m_nDateFormatID == held.m_nDateFormatID &&
           read.m_nCalendarTypeID == held.m_nCalendarTypeID && read.m_nDay == held.m_nDay &&
           read.m_nMonth == held.m_nMonth && read.m_nYear == held.m_nYear;
}

// The original text of a date when the text still reads as the dates held.
std::wstring OriginalTextInForce(const CDate& first, const CDate* second) {
    const std::wstring original = first.GetOriginalText();
    if (original.empty())
        return {};
    const ImportedDates again = ReadImportDates(original);
    const bool same = again.first && SameValues(*again.first, first) &&
                      (second ? again.second && SameValues(*again.second, *second) : !again.second);
    return same ? original : std::wstring();
}

// A date an import makes: a new record of the family, also where the value gave it no numbers.
std::unique_ptr<CDate> MakeDate(const GedcomDate& read) {
    auto date = std::make_unique<CDate>(0);
    GedcomDateToCDate(read, *date);
    date->SetState(STATE_NEW);
    return date;
}

// The date says more than the family's values can: a phrase, a dual year, the Julian calendar, or a
// Hebrew or French Republican date without its day, whose Gregorian values begin another month
// or year than the date.
bool SaysMore(const GedcomDate& date) {
    const bool otherCalendar =
        date.calendar == GEDCOM_CALENDAR_HEBREW || date.calendar == GEDCOM_CALENDAR_FRENCH;
    return date.interpreted || !date.phrase.empty() || !date.dualYear.empty() ||
           date.calendar == GEDCOM_CALENDAR_JULIAN || (otherCalendar && date.calendarDay == 0);
}

// A DATE value as the import reads it: the dates with what is valid of them, whether a part of
// the value was not read, and whether a date of it holds nothing that can be kept at all (a date
// that does not exist, such as a year outside its calendar).
struct ImportRead {
    GedcomDatePair read;
    bool partial = false;
    bool unreadable = false;
};

ImportRead ReadForImport(std::wstring_view value) {
    ImportRead result;
    GedcomDatePair& read = result.read;
    read = ReadGEDCOMDateValue(value);
    if (read.count == 0)
        return result;
    result.partial = read.partial;
    for (GedcomDate* date : {&read.first, &read.second}) {
        if (date == &read.second && read.count < 2)
            break;
        if (KeepValidPart(*date))
            result.partial = true;
        else if (date->validity == GEDCOM_DATE_INVALID)
            result.unreadable = result.partial = true;
    }
    return result;
}

} // namespace

bool IsDateValueReadInPart(std::wstring_view text) {
    const std::wstring_view value = TrimTextView(text);
    return !value.empty() && ReadForImport(value).partial;
}

ImportedDates ReadImportDates(std::wstring_view text) {
    ImportedDates dates;
    const std::wstring_view value = TrimTextView(text);
    if (value.empty())
        return dates;
    ImportRead reading = ReadForImport(value);
    GedcomDatePair& read = reading.read;
    if (read.count == 0)
        return dates;
    dates.partial = reading.partial;
    if (reading.unreadable) {
        // Nothing of it can be a date of the family: the value stays whole, as a phrase.
        GedcomDate phrase;
        phrase.phrase.assign(value);
        dates.first = MakeDate(phrase);
        dates.first->SetOriginalText(L"(" + std::wstring(value) + L")");
        return dates;
    }
    dates.first = MakeDate(read.first);
    if (read.count == 2)
        dates.second = MakeDate(read.second);
    if (!dates.partial && !SaysMore(read.first) && (read.count == 1 || !SaysMore(read.second)))
        return dates;
    // What the export is to write for the value.
    std::wstring original;
    if (IsGedcomDateValue(value)) {
        original.assign(value);
    } else if (!dates.partial || read.count == 2) {
        original = read.count == 2 ? WriteGEDCOMDateRange(read.first, read.second)
                                   : WriteGEDCOMDateValue(read.first);
    } else {
        GedcomDate interpreted = read.first;
        interpreted.qualifier = interpreted.relation = 1;
        interpreted.phrase.clear();
        const std::wstring date = FormatGEDCOMDate(interpreted, interpreted.calendar);
        original = (date.empty() ? L"(" : L"INT " + date + L" (");
        original.append(value) += L')';
    }
    // Kept only when it says more than the values do.
    const std::wstring plain =
        dates.second ? WriteGEDCOMDateRange(CDateToGedcomDate(*dates.first), CDateToGedcomDate(*dates.second))
                     : WriteGEDCOMDateValue(CDateToGedcomDate(*dates.first));
    if (original != plain)
        dates.first->SetOriginalText(original);
    return dates;
}

std::wstring CDateToGEDCOMText(const CDate& date) {
    const std::wstring original = OriginalTextInForce(date, nullptr);
    return original.empty() ? WriteGEDCOMDateValue(CDateToGedcomDate(date)) : original;
}

std::wstring CDateRangeToGEDCOMText(const CDate& first, const CDate& second) {
    const std::wstring original = OriginalTextInForce(first, &second);
    return original.empty() ? WriteGEDCOMDateRange(CDateToGedcomDate(first), CDateToGedcomDate(second))
                            : original;
}

CDate* AddGEDCOMDateTo(CDates& dates, std::wstring_view text) {
    if (text.empty())
        return nullptr;
    std::unique_ptr<CDate> date = std::move(ReadImportDates(text).first);
    if (!date)
        return nullptr;
    date->SetID(-1);
    // An identifier that is taken already (the counter lags behind the family) moves on to a
    // free one, so that no date is lost and none is filed twice.
    while (dates.GetByID(date->m_nID, false))
        date->SetID(date->m_nID + 1);
    CDate* added = date.get();
    dates.Add(date.release());
    return added;
}

} // namespace GEDCOMParser
