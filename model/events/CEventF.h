#pragma once
// One event of a person, a partnership or another event: its type, its owner, one or two date
// records, a place (an address record), a submitter and a comment. For display and editing the
// event also carries its date phrase and place text, which are built from the date records and
// the address and are not stored with the event.

#include "model/base/IFamilyObject.h"
#include "model/base/TKeyField.h"
#include "platform/text/SharedText.h"

#include <cstdint>
#include <string>

class CEventF;
template <class TRecord> class TOwnerIndex;

// One of the two owner fields of an event: a write that changes it moves the event in the owner
// index of the collection that holds it, so that the index never hands out an event under an
// owner it has left, whoever writes the field.
using CEventOwnerField = TKeyField<CEventF>;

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

    // The owner, as the owner index of the collection asks for it.
    int GetObjectType() const { return referenced_object_type_id; }
    int GetObjectID() const { return referenced_object_id; }

    std::wstring GetDateText() const { return m_pszDateText ? m_pszDateText : L""; }
    std::wstring GetPlaceText() const { return m_placeText ? *m_placeText : std::wstring(); }
    // The place text, made from the address. An empty text is none.
    void SetPlaceText(std::wstring text) { m_placeText = SharedText::Make(std::move(text)); }
    // Takes a place text that other events carry too (the text of one address); null is none.
    void SharePlaceText(SharedText text) { m_placeText = std::move(text); }
    // The place text as it is shared; null for none.
    const SharedText& SharedPlaceText() const { return m_placeText; }
    // The place text without a copy; null for none.
    const wchar_t* PlaceTextView() const { return m_placeText.View(); }

    int event_type_id = 0;
    CEventOwnerField referenced_object_id{*this};
    // 1 person, 2 relationship, 3 event.
    CEventOwnerField referenced_object_type_id{*this};
    int date1_id = 0;
    int date2_id = 0;
    int address_id = 0;
    int submitter_id = 0;
    wchar_t* m_pszDateText = nullptr;
    // Handle in the text pool; -1 for none.
    int m_nCommentID = -1;

private:
    friend class TKeyField<CEventF>;
    friend class TOwnerIndex<CEventF>;
    // Before and after a change of an owner field.
    void KeyChanging();
    void KeyChanged();
    TOwnerIndex<CEventF>* m_pOwnerIndex = nullptr;
    // Events of one address share its text: it is made once, not once per event.
    SharedText m_placeText;
    std::uint64_t m_nOwnerSeq = 0;
};

// Sets the next event identifier back to 1000 (a family was closed).
void ResetEventIDs();
