#pragma once
// A witness of an event (or a godparent at it), or a witness that stands alone. It points to a
// name record, dates, an address and a submitter; the texts it carries for display and editing
// are filled from those records after loading and written back before saving.

#include "model/attachments/CAttachment.h"

#include <memory>
#include <string>

// Kind codes of a witness: attached to an owner, or standing alone.
inline constexpr const wchar_t* WITNESS_ATTACHED = L"Z";
inline constexpr const wchar_t* WITNESS_ALONE = L"E";

// What a witness's name record stands for.
enum : int {
    WITNESS_PERSON_PENDING = 0,   // a person object is attached and not yet handed to the family
    WITNESS_PERSON_OF_FAMILY = 1, // the name record belongs to a person of the family
    WITNESS_PERSON_OWN = 2,       // the witness is a record of its own
};

class CWitness : public CAttachment {
public:
    // A non-zero takeNewID draws the next witness identifier; zero leaves it 0. A new witness
    // is unchanged, of unknown gender and attached ("Z").
    explicit CWitness(int takeNewID = 0);
    // Frees the texts and a pending person.
    ~CWitness() override;

    // Every field but the identifier back to a new witness's; the witness is then changed,
    // whatever its state was.
    void Clear() override;
    void SetID(int id) override;
    // Every field; the identifier only when this witness has none. Then the other's state. A
    // pending person stays with the witness that owns it: the copy gets none.
    void CopyFrom(const IFamilyObject* other) override;
    // Frees every text, the kind code included.
    void FreeStrings() override;

    // The texts; empty when the witness has none.
    std::wstring GetGivenNames() const { return Text(m_pszGivenNames); }
    std::wstring GetSurname() const { return Text(m_pszSurname); }
    std::wstring GetSubmitterText() const { return Text(m_pszSubmitterText); }
    std::wstring GetPlaceText() const { return Text(m_pszPlaceText); }
    std::wstring GetAlias() const { return Text(m_pszAlias); }
    std::wstring GetDateText() const { return Text(m_pszDateText); }
    std::wstring GetKindCode() const { return Text(m_pszKindCode); }
    // Each stores a copy (null leaves none).
    void SetGivenNames(const wchar_t* text);
    void SetSurname(const wchar_t* text);
    void SetSubmitterText(const wchar_t* text);
    void SetPlaceText(const wchar_t* text);
    void SetAlias(const wchar_t* text);
    void SetDateText(const wchar_t* text);
    void SetKindCode(const wchar_t* text);

    int m_nNameID = 0;
    int m_nSubmitterID = 0;
    int m_nAddressID = 0;
    int m_nGender = 3;
    int m_nDate1ID = 0;
    int m_nDate2ID = 0;
    int m_nPersonLink = WITNESS_PERSON_PENDING;
    // A person (a CPerson) made for a new witness and not yet in the family
    // (WITNESS_PERSON_PENDING): the witness owns it until the family takes it, and a witness
    // that goes without handing it over takes it along.
    std::unique_ptr<IFamilyObject> m_pPerson;
    int m_bGodparent = 0;

private:
    static std::wstring Text(const wchar_t* text) { return text ? text : L""; }

    wchar_t* m_pszGivenNames = nullptr;
    wchar_t* m_pszSurname = nullptr;
    wchar_t* m_pszSubmitterText = nullptr;
    wchar_t* m_pszPlaceText = nullptr;
    wchar_t* m_pszAlias = nullptr;
    wchar_t* m_pszDateText = nullptr;
    wchar_t* m_pszKindCode = nullptr;
};

// The next witness identifier back to 1000 (a family was closed).
void ResetWitnessIDs();
