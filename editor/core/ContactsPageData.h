#pragma once
// The contacts page without its window: the person's contacts (events of the type "Contact"
// whose address record holds the street, postal code, district, phone, fax, e-mail and web
// address) as a list with one entry below it.

#include "editor/core/EventListData.h"
#include "editor/core/ListPageData.h"

#include <string>
#include <vector>

class CAddress;

class CContactsPageData : public CListPageData {
public:
    enum Control : int {
        CTRL_CITY = 1345,
        CTRL_DATE = 1350,
        CTRL_TIME = 1790,
    };
    enum { COL_NUMBER, COL_ADDRESS, COL_CITY, COL_STATE, COL_POSTAL_CODE, COL_COUNTRY, COLUMNS };
    // The contact texts of an entry.
    enum Field : int {
        FIELD_ADDRESS,
        FIELD_CITY,
        FIELD_DISTRICT,
        FIELD_STATE,
        FIELD_POSTAL_CODE,
        FIELD_COUNTRY,
        FIELD_EMAIL,
        FIELD_PHONE,
        FIELD_FAX,
        FIELD_WEB,
        FIELDS
    };

    class CContacts : public CEventListData {
    public:
        explicit CContacts(CContactsPageData& page);
        std::wstring CellText(int row, int column) const override;
        bool IsEntryEmpty() const override;
        int CheckEntry(bool report) override;
        int CheckDate(const std::wstring& phrase, bool report) const override;

        std::wstring m_fields[FIELDS];

    protected:
        void Collect(std::vector<CEventF*>& out) override;
        void LoadEntry(CEventF* event) override;
        CEventF* CreateEvent() override;
        void WriteEntry(CEventF& event, bool created) override;

    private:
        const CAddress* AddressOf(const CEventF& event) const;
        std::wstring PlaceText() const;
    };

    explicit CContactsPageData(CPersonSheetData& sheet);

    int GetCode() const override;
    bool Save() override;

    CContacts& Contacts() { return m_contacts; }
    // The names offered in the city and the country lists (the empty entry first).
    std::vector<std::wstring> GetCityNames() const;
    std::vector<std::wstring> GetCountryNames() const;
    void OnAttachmentsChanged() { MarkChanged(); }

private:
    CContacts m_contacts;
};
