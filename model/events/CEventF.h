#pragma once
// One event of a person, a partnership or another event: its type, its owner, one or two date
// records, a place (an address record), a submitter and a comment. For display and editing the
// event also carries its date phrase and place text, which are built from the date records and
// the address and are not stored with the event.

#include "model/base/IFamilyObject.h"

#include <string>

class CEventF : public IFamilyObject {
public:
    // takeID non-zero draws the next event identifier; otherwise the identifier stays 0.
    explicit CEventF(int takeID = 0);
    ~CEventF() override;

    // Every field empty, no comment; marks the record changed.
    void Clear() override;
    // -1 takes the counter's value; an identifier at or above the counter raises it.
    void SetID(int id) override;
    // Copies every field (the comment handle as it is) and asks for the other's state.
    void CopyFrom(const IFamilyObject* other) override;
    void FreeStrings() override;

    // Keeps the comment in the text pool; an empty text is no comment. The state stays.
    void SetComment(const wchar_t* text);
    // The comment; null for none.
    const wchar_t* GetComment() const;

    std::wstring GetDateText() const { return m_pszDateText ? m_pszDateText : L""; }
    std::wstring GetPlaceText() const { return m_pszPlaceText ? m_pszPlaceText : L""; }

    int event_type_id = 0;
    int referenced_object_id = 0;
    // 1 person, 2 relationship, 3 event.
    int referenced_object_type_id = 0;
    int date1_id = 0;
    int date2_id = 0;
    int address_id = 0;
    int submitter_id = 0;
    wchar_t* m_pszDateText = nullptr;
    wchar_t* m_pszPlaceText = nullptr;
    // Handle in the text pool; -1 for none.
    int m_nCommentID = -1;
};

// Sets the next event identifier back to 1000 (a family was closed).
void ResetEventIDs();
