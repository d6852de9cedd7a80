#pragma once
// One person of a family: visible number, gender, its place in the Sosa numbering, its own
// name records, the working collections of its linked records while it is edited, and the
// identifiers of the relationships that tie it to its parents, partners and children.

#include "model/base/IFamilyObject.h"
#include "model/persons/CNames.h"

#include <cstdint>
#include <string>
#include <vector>

class CEventF;
class CEvents;
class IFamilyGroup;

// Genders (gender_id).
enum : int { GENDER_MALE = 1, GENDER_FEMALE = 2, GENDER_UNKNOWN = 3 };
// Sosa numbers of persons outside the line of ancestors.
enum : int { SOSA_IN_LAW = -1, SOSA_RELATIVE = -2 };
// The Sosa number of an ancestor so far back (about 62 generations and more) that the number field
// cannot hold it: the person's Sosa text holds the number's digits.
inline constexpr std::int64_t SOSA_BEYOND_FIELD = INT64_MAX;
// Partner sides: the individual_from side, the individual_to side, none.
enum : int { PARTNER_SIDE_FROM = 1, PARTNER_SIDE_TO = 2, PARTNER_SIDE_NONE = 3 };

// The word shown for a stored one-letter kind code of a person ("A" in-law, "V" relative) or of a
// witness record ("Z" attached, "E" alone); any other text (a number) as it stands.
std::wstring SosaCodeLabel(const std::wstring& code);

class CPerson : public IFamilyObject {
public:
    // A non-zero flag draws the next person identifier; zero leaves it 0.
    explicit CPerson(int takeNewID = 0);
    ~CPerson() override;

    // Releases the working collections (the names and the other fields stay).
    void Clear() override;
    void SetID(int id) override;
    // Copies everything but the actual flag, the pending attribute value, the generation, the
    // names and the working collections; the three identifier arrays are replaced.
    void CopyFrom(const IFamilyObject* other) override;
    void FreeStrings() override;
    // MarkDeletedForObject on the names and the working media, notes, sources, events,
    // attributes and witnesses that exist; the result of the last call.
    virtual int MarkDeletedLinkedObjects(int objectID, int objectType);
    // DeleteForObject on the names and every working collection that exists; the result of
    // the last call.
    virtual int DeleteLinkedObjects(int objectID, int objectType);

    // The first live name with the actual flag, else the first live name, else null.
    CPersonNames* GetActualName();
    CPersonNames* GetNameAt(int index);
    CPersonNames* GetNameOfType(int typeID, bool skipDeleted);
    // The same to read: a const person hands out its own names as const records.
    const CPersonNames* GetActualName() const { return const_cast<CPerson*>(this)->GetActualName(); }
    const CPersonNames* GetNameAt(int index) const { return const_cast<CPerson*>(this)->GetNameAt(index); }
    const CPersonNames* GetNameOfType(int typeID, bool skipDeleted) const {
        return const_cast<CPerson*>(this)->GetNameOfType(typeID, skipDeleted);
    }
    // The first live event of the type that belongs to this person among its working events;
    // null without working events.
    CEventF* GetEvent(int eventType);
    // A new event of the person (of another owner when objectType and objectID are given) in
    // its working events, with the date records of the phrase and the address of the place in
    // the open family; null when the phrase does not parse or there is no open family for it.
    CEventF* AddEvent(int eventType, const std::wstring& datePhrase, const std::wstring& placeText,
                      int objectType = 0, int objectID = 0);
    // The person's event of that type among its working events, updated from the texts, or a
    // new one; null when the texts cannot be taken.
    CEventF* SetEvent(int eventType, const std::wstring& datePhrase, const std::wstring& placeText);
    // The stored number, or identifier - 999 for a person without one.
    int GetVisibleNumber() const { return m_nNumber != 0 ? m_nNumber : m_nID - 999; }
    std::wstring GetNumberText() const;
    // "Sosa-Nr. <text>" (text 1691), or the text of relatives (1519) or in-laws (1520).
    std::wstring GetSosaText() const;
    // "Sosa-Nr. <text> | ID <number>".
    std::wstring GetCaption() const;
    // The Sosa column's text: the number, or a word for a relative or an in-law.
    std::wstring GetSosaLabel() const;
    std::wstring GetSosaTextField() const { return m_pszSosaText ? m_pszSosaText : L""; }
    void SetSosaTextField(const std::wstring& text);

    int m_nNumber = 0;
    // An attribute value that the linking pass turns into an attribute of the person.
    int m_nPendingAttributeValue = 0;
    int m_nRestriction = 0;
    int m_nGender = GENDER_UNKNOWN;
    int m_nSubmitter = 0;
    wchar_t* m_pszSosaText = nullptr;
    // 64-bit: ancestors beyond the 31st generation still get their number.
    std::int64_t m_nSosaNumber = SOSA_IN_LAW;
    // Set once the person was numbered in the current numbering walk.
    int m_bSosaAssigned = 0;
    CNames m_Names;
    // Working collections: copies of the person's linked records while it is edited; owned.
    IFamilyGroup* m_pRelationships = nullptr;
    IFamilyGroup* m_pEvents = nullptr; // a CEvents
    IFamilyGroup* m_pSources = nullptr;
    IFamilyGroup* m_pNotes = nullptr;
    IFamilyGroup* m_pMedia = nullptr;
    IFamilyGroup* m_pAttributes = nullptr;
    IFamilyGroup* m_pWitnesses = nullptr;
    int m_bLiving = 1;
    // A placeholder standing for a missing parent or partner.
    int m_bUnknownPerson = 0;
    int m_nGeneration = 0;
    // Left out of person lists, pickers and searches.
    int m_bHidden = 0;
    int m_nPartnerSide = PARTNER_SIDE_NONE;
    // Relationship identifiers, never stored: the partnerships of its parents, its own
    // partnerships, and the child links of its children. Each identifier stands once.
    std::vector<unsigned> m_arrParentsPartnerships;
    std::vector<unsigned> m_arrPartnerships;
    std::vector<unsigned> m_arrChildLinks;

private:
    // The working events, made when missing.
    CEvents& WorkingEvents();
};

// Sets the person identifier counter back to 1000.
void ResetPersonIDs();
