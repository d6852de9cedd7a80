#pragma once
// The death, burial and will page of the person editor: the death with its cause and the age at
// death, the burial, and the list of wills; a thin window over CDeathPageData.

#include "editor/CListPersonPage.h"
#include "editor/core/DeathPageData.h"

class wxCheckBox;
class wxComboBox;
class wxStaticText;

class CPageDeath : public CListPersonPage {
public:
    CPageDeath(wxWindow* parent, CPersonSheetData& sheet, CDeathPageData& data);

    CPersonPageData& Data() override { return m_data; }
    const EventControls& GetDeath() const { return m_death; }
    const EventControls& GetBurial() const { return m_burial; }
    wxComboBox* GetCause() const { return m_pCause; }
    wxStaticText* GetAge() const { return m_pAge; }
    wxListCtrl* GetTestamentList() { return Lists(0).list; }

protected:
    void ShowValues() override;
    void BuildControls() override;

private:
    void BindGroup(const EventControls& controls, CEventGroupData& group, bool death);
    void BuildTestaments();
    void ReadTestament();

    CDeathPageData& m_data;
    EventControls m_death;
    EventControls m_burial;
    wxComboBox* m_pCause = nullptr;
    wxStaticText* m_pAge = nullptr;
    wxTextCtrl* m_pDate = nullptr;
    CMaskedEdit* m_pTime = nullptr;
    wxTextCtrl* m_pPlace = nullptr;
    wxComboBox* m_pKind = nullptr;
    wxTextCtrl* m_pNotary = nullptr;
    wxCheckBox* m_pActual = nullptr;
};
