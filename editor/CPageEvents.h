#pragma once
// The events page of the person editor: every event of the person in one list, with an entry of
// type, date, time, place and description (or a listed value); a thin window over
// CEventsPageData.

#include "editor/CListPersonPage.h"
#include "editor/core/EventsPageData.h"

class wxCheckBox;
class wxComboBox;
class wxStaticBitmap;

class CPageEvents : public CListPersonPage {
public:
    CPageEvents(wxWindow* parent, CPersonSheetData& sheet, CEventsPageData& data);

    CPersonPageData& Data() override { return m_data; }
    wxListCtrl* GetList() { return Lists(0).list; }
    wxComboBox* GetType() const { return m_pType; }
    wxComboBox* GetValue() const { return m_pValue; }

protected:
    void ShowValues() override;
    void BuildControls() override;

private:
    void Read();
    void EditDescription();
    void ShowDescription();

    CEventsPageData& m_data;
    wxComboBox* m_pType = nullptr;
    wxTextCtrl* m_pDate = nullptr;
    CMaskedEdit* m_pTime = nullptr;
    wxTextCtrl* m_pPlace = nullptr;
    wxTextCtrl* m_pDescription = nullptr;
    wxComboBox* m_pValue = nullptr;
    wxStaticBitmap* m_pMultiline = nullptr;
    wxCheckBox* m_pActual = nullptr;
    int m_nShownValuesOf = -1;
};
