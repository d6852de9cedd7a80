#pragma once
// The contacts page of the person editor: the person's addresses with phone, fax, e-mail and web
// address in one list and its entry; a thin window over CContactsPageData.

#include "editor/CListPersonPage.h"
#include "editor/core/ContactsPageData.h"

class wxCheckBox;

class CPageContacts : public CListPersonPage {
public:
    CPageContacts(wxWindow* parent, CPersonSheetData& sheet, CContactsPageData& data);

    CPersonPageData& Data() override { return m_data; }
    wxListCtrl* GetList() { return Lists(0).list; }
    wxWindow* GetField(int field) const { return m_fields[field]; }

protected:
    void ShowValues() override;
    void BuildControls() override;

private:
    void Read();

    CContactsPageData& m_data;
    wxWindow* m_fields[CContactsPageData::FIELDS] = {};
    wxTextCtrl* m_pDate = nullptr;
    CMaskedEdit* m_pTime = nullptr;
    wxCheckBox* m_pActual = nullptr;
};
