#pragma once
// A city of the family's places: its name and the country it lies in. Addresses refer to it
// by identifier.

#include "model/base/IFamilyObject.h"

#include <string>

class CPlaceIndex;

class CCity : public IFamilyObject {
public:
    // A non-zero newID draws the next city identifier.
    explicit CCity(int newID = 0);
    ~CCity() override;

    // Frees the name; country 0, unchanged, no change date.
    void Clear() override;
    void SetID(int id) override;
    // Identifier, name, country, change date, then the other's state.
    void CopyFrom(const IFamilyObject* other) override;
    void FreeStrings() override;

    // The name; null when there is none.
    const wchar_t* GetName() const { return m_pszName; }
    std::wstring GetNameText() const { return m_pszName ? m_pszName : L""; }
    // Takes a copy of name (an empty text stays an empty text); returns -1.
    int SetName(const wchar_t* name);
    int GetCountryID() const { return m_nCountryID; }
    void SetCountryID(int countryID);

    // The next city identifier back to 1000 (a family was closed).
    static void ResetIDs();

private:
    friend class CAddresses;
    // Tells the look-ups of the collection that holds the city that it changed.
    void Changed();

    int m_nCountryID = 0;
    wchar_t* m_pszName = nullptr;
    CPlaceIndex* m_pPlaceIndex = nullptr;
};
