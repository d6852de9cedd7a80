#pragma once
// One date of a family: day, month and year (each may be missing), a time of day, the text the
// date was entered as, its qualifier (about, estimated, calculated), its relation (from, to,
// after, before) and the calendar it was entered in.

#include "model/base/IFamilyObject.h"

#include <cstdint>
#include <string>
#include <string_view>

// Qualifiers: identifiers of the DATE_TYPES list.
enum : int { DATE_TYPE_NONE = 1, DATE_TYPE_ABOUT = 2, DATE_TYPE_ESTIMATED = 3, DATE_TYPE_CALCULATED = 4 };
// Relations: identifiers of the DATE_FORMATS list.
enum : int {
    DATE_FORMAT_NONE = 1,
    DATE_FORMAT_FROM = 2,
    DATE_FORMAT_TO = 3,
    DATE_FORMAT_AFTER = 4, // also "between" as the first date of a period
    DATE_FORMAT_BEFORE = 5 // also "and" as the second date of a period
};
// Validity of a date.
enum : int { DATE_VALID = 0, DATE_INVALID = 1, DATE_EMPTY = 2 };

class CDate : public IFamilyObject {
public:
    // takeID non-zero draws the next date identifier; otherwise the identifier stays 0. The date
    // starts empty and unchanged.
    explicit CDate(int takeID = 0);
    ~CDate() override;

    // Everything back to an empty date with qualifier, relation and calendar 1; marks the
    // record changed.
    void Clear() override;
    // -1 takes the counter's value; an identifier at or above the counter raises it.
    void SetID(int id) override;
    // Copies every field and then asks for the other's state. Day, month and year are taken
    // from the copied text when there is one.
    void CopyFrom(const IFamilyObject* other) override;
    void FreeStrings() override;

    // Empties the value (texts, numbers, time) but keeps qualifier, relation, calendar and state.
    void ClearValue();
    // Takes the value of another date; marked changed only when the qualifier, relation or
    // calendar differ.
    void Assign(const CDate& other);
    // Sets the numbers and their numeric text; marked changed when any number differs.
    void SetDate(int year, int month, int day);
    // Sets hour and minute and the time text ("%2i:%2i").
    void SetTime(int hour, int minute);
    // Takes a stored date-and-time value; a value that is not valid empties the date.
    void SetFromDateTime(const CChangeDate& value);

    bool IsTextEmpty() const;
    // The date's value as a file gave it, where the numbers cannot hold it all (a phrase, a dual
    // year, another calendar, words that are no date); empty for none. A change of the numbers
    // or the text drops it.
    std::wstring GetOriginalText() const { return m_pszOriginalText ? m_pszOriginalText : L""; }
    bool HasOriginalText() const { return m_pszOriginalText != nullptr; }
    void SetOriginalText(const std::wstring& text);
    // True for no time, an empty one or "00:00".
    bool IsTimeEmpty() const;
    std::wstring GetDateText() const;
    std::wstring GetTimeText() const { return m_pszTimeText ? m_pszTimeText : L""; }
    // Whether the date has a time text at all (an empty one or "00:00" included).
    bool HasTimeText() const { return m_pszTimeText != nullptr; }
    // Replaces the time text; an empty text leaves the date without one. Hour and minute stay.
    void SetTimeText(std::wstring_view text);

    // Stores the text as the date's text and takes day, month and year from it; an empty text
    // clears the date. False (validity 1) for a full date that lies after today.
    bool ParseDateText(const std::wstring& text);
    bool ParseText(const wchar_t* text);
    // Takes a text typed into a date field: a valid date text becomes the date, anything else
    // empties it.
    void SetText(const std::wstring& text);
    // Relation word, qualifier word and date text, each word followed by a blank.
    std::wstring GetLongText() const;
    // The same with the symbols of qualifier and relation where they have one.
    std::wstring GetShortText() const;

    // 0 when qualifier, relation, calendar, day, month and year are equal, 3 when they are
    // not, 5 when either date is invalid.
    int CompareValues(const CDate& other) const;
    // The time text against text without regard to case: 1 greater, 2 smaller, 0 equal.
    int CompareTimeText(const std::wstring& text) const;

    int m_nDateTypeID = DATE_TYPE_NONE;     // qualifier
    int m_nDateFormatID = DATE_FORMAT_NONE; // relation
    // Before the texts, where it fills the room the two numbers above leave before a pointer.
    int m_nCalendarTypeID = 1;

private:
    // A family holds hundreds of thousands of dates, nearly all with a numeric text and no time
    // but the default, so neither takes a block of its own. The date text is none (0), the
    // numbers of a numeric text in the word itself (lowest bit set: the text is what
    // WriteNumericDate makes of them, kept apart from the public numbers below), or an owned
    // wide text. The time text is none, the one shared default "00:00", or an owned wide text.
    std::uintptr_t m_dateText = 0;
    const wchar_t* m_pszTimeText = nullptr;
    wchar_t* m_pszOriginalText = nullptr;

public:
    int m_nDay = 0;
    int m_nMonth = 0;
    int m_nYear = 0;
    int m_nHour = 0;
    int m_nMinute = 0;
    int m_nValidity = DATE_EMPTY;

private:
    void StoreText(std::wstring_view text);
    void FreeDateText();
    void FreeTimeText();
    // The owned text of the date text; null for none and for numbers kept in the word.
    const wchar_t* OwnedDateText() const;
    // Day, month and year from the date text; the number of numbers the text holds.
    int TakeNumbersFromText();
};

// Sets the next date identifier back to 1000 (a family was closed).
void ResetDateIDs();
