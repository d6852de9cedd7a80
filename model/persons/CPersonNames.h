#pragma once
// One name of a person (or of a witness who is no person of the family): its parts, its
// type, whether it is the person's actual name, and the dates of its period of validity.

#include "model/base/IFamilyObject.h"

#include <string>

// Name types with a meaning of their own.
enum : int {
    NAME_TYPE_NONE = 0,
    NAME_TYPE_BIRTH = 1,
    NAME_TYPE_MAIDEN = 2,
    NAME_TYPE_MARRIED = 3,
    NAME_TYPE_IMMIGRATION = 4,
    NAME_TYPE_AKA = 5,
    NAME_TYPE_OTHER = 6,
};

class CPersonNames : public IFamilyObject {
public:
    // A non-zero flag draws the next name identifier; zero leaves it 0.
    explicit CPersonNames(int takeNewID = 0);
    ~CPersonNames() override;

    // Type 0, every text released, no dates, not actual, change date null, and the state set
    // to changed; the individual id stays.
    void Clear() override;
    void SetID(int id) override;
    void CopyFrom(const IFamilyObject* other) override;
    void FreeStrings() override;

    // Copies of the texts; the empty text for none.
    std::wstring GetGivenNames() const { return Text(m_pszGivenNames); }
    std::wstring GetPrefix() const { return Text(m_pszPrefix); }
    std::wstring GetSurname() const { return Text(m_pszSurname); }
    std::wstring GetSurnamePrefix() const { return Text(m_pszSurnamePrefix); }
    std::wstring GetSuffix() const { return Text(m_pszSuffix); }
    std::wstring GetOtherNames() const { return Text(m_pszOtherNames); }
    std::wstring GetNickname() const { return Text(m_pszNickname); }
    std::wstring GetAlias() const { return Text(m_pszAlias); }
    std::wstring GetFatherName() const { return Text(m_pszFatherName); }
    // Setters replace the text (an empty text leaves none) and leave the state alone.
    void SetGivenNames(const std::wstring& text);
    void SetPrefix(const std::wstring& text);
    void SetSurname(const std::wstring& text);
    void SetSurnamePrefix(const std::wstring& text);
    void SetSuffix(const std::wstring& text);
    void SetOtherNames(const std::wstring& text);
    void SetNickname(const std::wstring& text);
    void SetAlias(const std::wstring& text);
    void SetFatherName(const std::wstring& text);

    // "[prefix ]given surname-prefix surname[ suffix]": the given names and the surname always
    // stand with their blanks, the prefix, surname prefix and suffix only when not empty.
    std::wstring GetFullName() const;
    // The same appended to out.
    void AppendFullName(std::wstring& out) const;
    // The given names, after the prefix and a blank when there is a prefix.
    std::wstring GetGivenNamesPart() const;
    // Surname prefix, surname and suffix, joined by single blanks where present.
    std::wstring GetSurnamePart() const;
    // Puts the two parts into the fields given (either may be null); an empty part leaves the
    // field null. The caller releases the texts.
    void GetNameParts(wchar_t** givenNamesPart, wchar_t** surnamePart) const;
    // Any of the nine texts is not empty.
    bool HasAnyText() const;

    int m_nIndividualID = 0;
    int m_nNameTypeID = 0;
    wchar_t* m_pszGivenNames = nullptr;
    wchar_t* m_pszPrefix = nullptr;
    wchar_t* m_pszSurname = nullptr;
    wchar_t* m_pszSurnamePrefix = nullptr;
    wchar_t* m_pszSuffix = nullptr;
    wchar_t* m_pszOtherNames = nullptr;
    wchar_t* m_pszNickname = nullptr;
    wchar_t* m_pszAlias = nullptr;
    wchar_t* m_pszFatherName = nullptr;
    int m_nValidFromID = 0;
    int m_nValidToID = 0;

private:
    static std::wstring Text(const wchar_t* text) { return text ? text : L""; }
};

// Sets the name identifier counter back to 1000.
void ResetNameIDs();
