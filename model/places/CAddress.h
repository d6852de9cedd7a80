#pragma once
// An address: a place of the family (city and country by identifier, district and state) and,
// for a contact, its street, postal code, telephone, fax, e-mail and web address. Events name
// their place by an address identifier.

#include "model/base/IFamilyObject.h"

#include <string>

class CPlaceIndex;

class CAddress : public IFamilyObject {
public:
    // A non-zero newID draws the next address identifier.
    explicit CAddress(int newID = 0);
    ~CAddress() override;

    // No city or country, no texts, unchanged; identifier and change date kept.
    void Clear() override;
    void SetID(int id) override;
    // Identifier, city, country, the eight texts, then the other's state; the change date is
    // not copied.
    void CopyFrom(const IFamilyObject* other) override;
    void FreeStrings() override;

    // Copies the contact data (address text, postal code, phone, fax, e-mail, web address) of
    // another address; city, country, district and state stay.
    void CopyContactFields(const CAddress* other);
    // The address carries street or contact data besides its place.
    bool HasContactData() const;

    int GetCityID() const { return m_nCityID; }
    void SetCityID(int cityID);
    int GetCountryID() const { return m_nCountryID; }
    void SetCountryID(int countryID);

    // Texts read as empty when absent; setting an empty text leaves none.
    std::wstring GetAddressText() const { return Text(m_pszAddress); }
    void SetAddressText(const std::wstring& text) { SetText(text, &m_pszAddress); }
    std::wstring GetDistrict() const { return Text(m_pszDistrict); }
    void SetDistrict(const std::wstring& text) { SetText(text, &m_pszDistrict); }
    // The state (region) of the place, not the change state of the record.
    std::wstring GetStateName() const { return Text(m_pszState); }
    void SetStateName(const std::wstring& text) { SetText(text, &m_pszState); }
    std::wstring GetPostalCode() const { return Text(m_pszPostalCode); }
    void SetPostalCode(const std::wstring& text) { SetText(text, &m_pszPostalCode); }
    std::wstring GetPhone() const { return Text(m_pszPhone); }
    void SetPhone(const std::wstring& text) { SetText(text, &m_pszPhone); }
    std::wstring GetFax() const { return Text(m_pszFax); }
    void SetFax(const std::wstring& text) { SetText(text, &m_pszFax); }
    std::wstring GetEmail() const { return Text(m_pszEmail); }
    void SetEmail(const std::wstring& text) { SetText(text, &m_pszEmail); }
    std::wstring GetWww() const { return Text(m_pszWww); }
    void SetWww(const std::wstring& text) { SetText(text, &m_pszWww); }

    static void ResetIDs();

private:
    friend class CAddresses;
    friend class CPlaceIndex;
    static std::wstring Text(const wchar_t* field) { return field ? field : L""; }
    void SetText(const std::wstring& text, wchar_t** field);
    // Tells the look-ups of the collection that holds the address that it changed.
    void Changed();

    int m_nCityID = 0;
    int m_nCountryID = 0;
    wchar_t* m_pszAddress = nullptr;
    wchar_t* m_pszDistrict = nullptr;
    wchar_t* m_pszState = nullptr;
    wchar_t* m_pszPostalCode = nullptr;
    wchar_t* m_pszPhone = nullptr;
    wchar_t* m_pszFax = nullptr;
    wchar_t* m_pszEmail = nullptr;
    wchar_t* m_pszWww = nullptr;
    CPlaceIndex* m_pPlaceIndex = nullptr;
};
