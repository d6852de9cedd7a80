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

bool HasValue(const GedcomDate& date) {
    return date.validity != GEDCOM_DATE_EMPTY || !date.phrase.empty();
}

// A DATE value as the import reads it: the dates with what is valid of them, and the dates as
// given where a date that does not exist kept its valid part; whether the value reads whole, with
// dates that exist or keep a valid part; and whether it is kept other than it reads (the log
// names it).
struct ImportRead {
    GedcomDatePair read;
    GedcomDatePair given;
    bool whole = true;
    bool partial = false;
};

ImportRead ReadForImport(std::wstring_view value) {
    ImportRead result;
    GedcomDatePair& read = result.read;
    read = ReadGEDCOMDateValue(value);
    // A value of no date words at all, or of words that give no date ("0", "ABT"), or of words out
    // of their place: kept as a phrase.
    if (read.count == 0 || read.partial ||
        (!HasValue(read.first) && (read.count < 2 || !HasValue(read.second)))) {
        result.whole = false;
        result.partial = true;
        return result;
    }
    for (GedcomDate* date : {&read.first, &read.second}) {
        if (date == &read.second && read.count < 2)
            break;
        if (date->validity != GEDCOM_DATE_INVALID)
            continue;
        if (!result.partial)
            result.given = read;
        result.partial = true;
        // A date that does not exist keeps its valid part; one that has none (a year outside its
        // calendar) leaves nothing of the value to be a date of the family.
        if (!KeepValidPart(*date))
            result.whole = false;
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
    dates.partial = reading.partial;
    if (!reading.whole) {
        // Kept as the file wrote it: INT with the date its date words give by themselves and the
        // value as the phrase, or the value alone as the phrase where they give none.
        GedcomDate kept;
        kept.interpreted = ReadDateOfWords(value, kept);
        kept.phrase.assign(value);
        dates.first = MakeDate(kept);
        dates.first->SetOriginalText(WriteGEDCOMDateValue(kept));
        return dates;
    }
    const GedcomDatePair& read = reading.read;
    dates.first = MakeDate(read.first);
    if (read.count == 2)
        dates.second = MakeDate(read.second);
    // GEDCOM writes a range or period without qualifiers: one that has them keeps its text.
    const bool qualifiedRange = read.count == 2 && (read.first.qualifier != 1 || read.second.qualifier != 1);
    if (!dates.partial && !qualifiedRange && !SaysMore(read.first) &&
        (read.count == 1 || !SaysMore(read.second)))
        return dates;
    // What the export is to write for the value: the value itself where it keeps to GEDCOM 5.5.1
    // or says more than GEDCOM can, else the dates as given, written the way GEDCOM says them.
    std::wstring original;
    if (qualifiedRange || IsGedcomDateValue(value)) {
        original.assign(value);
    } else {
        const GedcomDatePair& given = reading.partial ? reading.given : read;
        original = read.count == 2 ? WriteGEDCOMDateRange(given.first, given.second)
                                   : WriteGEDCOMDateValue(given.first);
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
