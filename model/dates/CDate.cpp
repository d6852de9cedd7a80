#include "model/dates/CDate.h"

#include "model/base/CIdentifierCounter.h"
#include "model/dates/DateChecks.h"
#include "model/dates/DateTexts.h"
#include "model/dates/IDateContext.h"
#include "platform/db/DateTimeText.h"
#include "platform/text/TextFields.h"

#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <cwctype>

namespace {

CIdentifierCounter g_dateIDs;

// The default time, shared by every date that has it (its address tells it apart from an owned
// text).
constexpr wchar_t kNoTime[] = L"00:00";

// A date text kept as its numbers: the lowest bit set, the day in the next five bits, the month
// in the four after them and the year in the upper half.
constexpr std::uintptr_t kNumbersTag = 1;
static_assert(sizeof(std::uintptr_t) >= 8, "the numbers of a date text need a word of 64 bits");

bool IsNumbers(std::uintptr_t word) {
    return (word & kNumbersTag) != 0;
}

// The word of the numbers of text, when text is exactly what WriteNumericDate makes of them.
bool NumbersOfText(std::wstring_view text, std::uintptr_t& word) {
    int day = 0, month = 0, year = 0;
    SplitDateText(text, day, month, year);
    if (day < 0 || day > 31 || month < 0 || month > 15)
        return false;
    wchar_t again[kNumericDateSize];
    if (std::wstring_view(again, WriteNumericDate(again, day, month, year)) != text)
        return false;
    word = kNumbersTag | static_cast<std::uintptr_t>(day) << 1 | static_cast<std::uintptr_t>(month) << 6 |
           static_cast<std::uintptr_t>(static_cast<std::uint32_t>(year)) << 32;
    return true;
}

void NumbersOfWord(std::uintptr_t word, int& day, int& month, int& year) {
    day = static_cast<int>(word >> 1 & 31);
    month = static_cast<int>(word >> 6 & 15);
    year = static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(word >> 32)));
}

wchar_t* NewText(std::wstring_view text) {
    auto* copy = new wchar_t[text.size() + 1];
    std::wmemcpy(copy, text.data(), text.size());
    copy[text.size()] = L'\0';
    return copy;
}

// Case-insensitive comparison of two ASCII-ish texts (times and numeric dates).
int CompareNoCase(const wchar_t* a, const wchar_t* b) {
    for (;; ++a, ++b) {
        const wint_t ca = std::towupper(static_cast<wint_t>(*a));
        const wint_t cb = std::towupper(static_cast<wint_t>(*b));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (!ca)
            return 0;
    }
}

} // namespace

void ResetDateIDs() {
    g_dateIDs.Reset();
}

CDate::CDate(int takeID) {
    if (takeID)
        m_nID = g_dateIDs.Draw();
    Clear();
    ForceState(STATE_UNCHANGED);
}

CDate::~CDate() {
    FreeStrings();
}

void CDate::Clear() {
    m_dtChange = CChangeDate();
    m_nDateTypeID = DATE_TYPE_NONE;
    m_nDateFormatID = DATE_FORMAT_NONE;
    m_nCalendarTypeID = 1;
    ClearValue();
    SetState(STATE_CHANGED);
}

void CDate::ClearValue() {
    FreeDateText();
    FreeStringField(&m_pszOriginalText);
    m_nDay = m_nMonth = m_nYear = m_nHour = m_nMinute = 0;
    FreeTimeText();
    m_pszTimeText = kNoTime;
    m_nValidity = DATE_EMPTY;
}

void CDate::SetID(int id) {
    m_nID = g_dateIDs.Assign(id);
}

void CDate::FreeStrings() {
    FreeDateText();
    FreeTimeText();
    FreeStringField(&m_pszOriginalText);
}

void CDate::FreeDateText() {
    if (!IsNumbers(m_dateText))
        delete[] reinterpret_cast<wchar_t*>(m_dateText);
    m_dateText = 0;
}

void CDate::FreeTimeText() {
    if (m_pszTimeText != kNoTime)
        delete[] m_pszTimeText;
    m_pszTimeText = nullptr;
}

const wchar_t* CDate::OwnedDateText() const {
    return IsNumbers(m_dateText) ? nullptr : reinterpret_cast<const wchar_t*>(m_dateText);
}

bool CDate::IsTextEmpty() const {
    if (IsNumbers(m_dateText))
        return false;
    const wchar_t* text = OwnedDateText();
    return !text || !*text;
}

std::wstring CDate::GetDateText() const {
    if (IsNumbers(m_dateText)) {
        int day = 0, month = 0, year = 0;
        NumbersOfWord(m_dateText, day, month, year);
        return FormatNumericDate(day, month, year);
    }
    const wchar_t* text = OwnedDateText();
    return text ? text : L"";
}

void CDate::SetTimeText(std::wstring_view text) {
    // The text may be the date's own: it is copied before the old one goes.
    const wchar_t* next = text == kNoTime ? kNoTime : text.empty() ? nullptr : NewText(text);
    FreeTimeText();
    m_pszTimeText = next;
}

void CDate::SetOriginalText(const std::wstring& text) {
    SetStringField(text, &m_pszOriginalText);
}

void CDate::CopyFrom(const IFamilyObject* other) {
    const auto* date = static_cast<const CDate*>(other);
    if (!date || date == this)
        return;
    m_nID = date->m_nID;
    m_nDateTypeID = date->m_nDateTypeID;
    m_nDateFormatID = date->m_nDateFormatID;
    m_nDay = date->m_nDay;
    m_nMonth = date->m_nMonth;
    m_nYear = date->m_nYear;
    m_nHour = date->m_nHour;
    m_nMinute = date->m_nMinute;
    m_nCalendarTypeID = date->m_nCalendarTypeID;
    if (IsNumbers(date->m_dateText)) {
        FreeDateText();
        m_dateText = date->m_dateText;
    } else if (const wchar_t* text = date->OwnedDateText()) {
        StoreText(text);
    } else {
        FreeDateText();
    }
    // The numbers follow the text; a date without text keeps qualifier, relation and calendar
    // as they are, so that a phrase of a qualifier alone survives every copy.
    if (!IsTextEmpty()) {
        TakeNumbersFromText();
        m_nHour = m_nMinute = 0;
    }
    if (date->m_pszTimeText == kNoTime)
        SetTimeText(kNoTime);
    else if (date->m_pszTimeText)
        SetTimeText(date->m_pszTimeText);
    else
        FreeTimeText();
    CopyStringField(date->m_pszOriginalText, &m_pszOriginalText);
    m_nValidity = date->m_nValidity;
    m_dtChange = date->m_dtChange;
    SetState(date->GetState());
}

void CDate::Assign(const CDate& other) {
    if (&other == this)
        return;
    const bool wordsDiffer = m_nDateTypeID != other.m_nDateTypeID || m_nDateFormatID != other.m_nDateFormatID;
    m_nDateTypeID = other.m_nDateTypeID;
    m_nDateFormatID = other.m_nDateFormatID;
    // An empty text clears the date, which also resets qualifier and relation.
    ParseDateText(other.GetDateText());
    if (other.m_pszTimeText)
        SetTimeText(other.m_pszTimeText);
    else
        FreeTimeText();
    CopyStringField(other.m_pszOriginalText, &m_pszOriginalText);
    if (m_nCalendarTypeID != other.m_nCalendarTypeID) {
        m_nCalendarTypeID = other.m_nCalendarTypeID;
        SetState(STATE_CHANGED);
    } else if (wordsDiffer) {
        SetState(STATE_CHANGED);
    }
}

void CDate::SetDate(int year, int month, int day) {
    if (year == m_nYear && month == m_nMonth && day == m_nDay)
        return;
    SetState(STATE_CHANGED);
    FreeStringField(&m_pszOriginalText);
    m_nYear = year;
    m_nMonth = month;
    m_nDay = day;
    wchar_t text[kNumericDateSize];
    StoreText(std::wstring_view(text, WriteNumericDate(text, day, month, year)));
    m_nValidity = IsDateNotInFuture(year, month, day) ? DATE_VALID : DATE_INVALID;
}

void CDate::SetTime(int hour, int minute) {
    m_nHour = hour;
    m_nMinute = minute;
    wchar_t text[32];
    std::swprintf(text, 32, L"%2i:%2i", hour, minute);
    SetTimeText(text);
}

void CDate::SetFromDateTime(const CChangeDate& value) {
    std::string text;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // A value that cannot be read as a calendar date counts like one that is not valid.
    if (value.m_status != CChangeDate::valid || !DayCountToDateTimeText(value.m_dt, text) ||
        std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second) != 6) {
        m_nDay = m_nMonth = m_nYear = 0;
        FreeDateText();
        FreeStringField(&m_pszOriginalText);
        SetTimeText(kNoTime);
        m_nValidity = DATE_EMPTY;
        return;
    }
    SetDate(year, month, day);
    SetTime(hour, minute);
    m_nValidity = DATE_VALID;
}

bool CDate::IsTimeEmpty() const {
    return !m_pszTimeText || !*m_pszTimeText || std::wcscmp(m_pszTimeText, kNoTime) == 0;
}

void CDate::StoreText(std::wstring_view text) {
    if (std::uintptr_t numbers = 0; NumbersOfText(text, numbers)) {
        FreeDateText();
        m_dateText = numbers;
        return;
    }
    // Dates are parsed and cleared by the thousand: an owned text that is long enough is reused.
    if (auto* owned = const_cast<wchar_t*>(OwnedDateText()); owned && std::wcslen(owned) >= text.size()) {
        std::wmemmove(owned, text.data(), text.size());
        owned[text.size()] = L'\0';
        return;
    }
    wchar_t* copy = NewText(text);
    FreeDateText();
    m_dateText = reinterpret_cast<std::uintptr_t>(copy);
}

int CDate::TakeNumbersFromText() {
    if (IsNumbers(m_dateText)) {
        // What SplitDateText reads from the text these numbers make.
        NumbersOfWord(m_dateText, m_nDay, m_nMonth, m_nYear);
        return m_nDay != 0 ? 3 : m_nMonth != 0 ? 2 : 1;
    }
    const wchar_t* text = OwnedDateText();
    return SplitDateText(text ? std::wstring_view(text) : std::wstring_view(), m_nDay, m_nMonth, m_nYear);
}

bool CDate::ParseDateText(const std::wstring& text) {
    return ParseText(text.c_str());
}

bool CDate::ParseText(const wchar_t* text) {
    if (!text || !*text) {
        Clear();
        return true;
    }
    StoreText(text);
    FreeStringField(&m_pszOriginalText);
    m_nHour = m_nMinute = 0;
    // Only a full date is checked here; a year or a month alone passes.
    if (TakeNumbersFromText() >= 3 && !IsDateNotInFuture(m_nYear, m_nMonth, m_nDay)) {
        m_nValidity = DATE_INVALID;
        return false;
    }
    return true;
}

void CDate::SetText(const std::wstring& text) {
    // A change of letter case is a change too.
    if (text == GetDateText())
        return;
    if (IsValidDateText(text.c_str())) {
        ParseDateText(text);
        SetState(STATE_CHANGED);
        m_nValidity = text.empty() ? DATE_EMPTY : DATE_VALID;
        return;
    }
    ClearValue();
}

namespace {

// One word of a keyword list followed by a blank; nothing for an identifier without entry.
void AppendWord(std::wstring& out, const IFamilyGroup::TypeArray* list, int id, const std::wstring& symbol) {
    if (!symbol.empty()) {
        out += symbol;
        out += L' ';
        return;
    }
    if (const wchar_t* word = FindDateWord(list, id)) {
        out += word;
        out += L' ';
    }
}

} // namespace

std::wstring CDate::GetLongText() const {
    std::wstring text;
    if (m_nDateFormatID != DATE_FORMAT_NONE)
        AppendWord(text, GetCurrentDateFormats(), m_nDateFormatID, std::wstring());
    if (m_nDateTypeID != DATE_TYPE_NONE)
        AppendWord(text, GetCurrentDateTypes(), m_nDateTypeID, std::wstring());
    text += GetDateText();
    return text;
}

std::wstring CDate::GetShortText() const {
    std::wstring text;
    if (m_nDateFormatID != DATE_FORMAT_NONE)
        AppendWord(text, GetCurrentDateFormats(), m_nDateFormatID, RelationSymbol(m_nDateFormatID));
    if (m_nDateTypeID != DATE_TYPE_NONE)
        AppendWord(text, GetCurrentDateTypes(), m_nDateTypeID, QualifierSymbol(m_nDateTypeID));
    text += GetDateText();
    return text;
}

int CDate::CompareValues(const CDate& other) const {
    if (m_nValidity == DATE_INVALID || other.m_nValidity == DATE_INVALID)
        return DATE_CMP_INVALID;
    const bool equal = m_nDateTypeID == other.m_nDateTypeID && m_nDateFormatID == other.m_nDateFormatID &&
                       m_nCalendarTypeID == other.m_nCalendarTypeID && m_nDay == other.m_nDay &&
                       m_nMonth == other.m_nMonth && m_nYear == other.m_nYear;
    return equal ? DATE_CMP_EQUAL : DATE_CMP_DIFFERENT;
}

int CDate::CompareTimeText(const std::wstring& text) const {
    const int order = CompareNoCase(m_pszTimeText ? m_pszTimeText : L"", text.c_str());
    return order > 0 ? DATE_CMP_LATER : order < 0 ? DATE_CMP_EARLIER : DATE_CMP_EQUAL;
}
