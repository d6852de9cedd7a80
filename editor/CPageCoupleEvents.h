#pragma once
// The couple events page of the person editor: the person's couples, the events of the chosen
// couple and the entry of one event with its ceremony, contract, notary, the spouses' ages and
// choices, and its witnesses, notes, sources and media; a thin window over CCoupleEventsPageData.

#include "editor/CPersonPage.h"
#include "editor/core/CoupleEventsPageData.h"

class CPartnerHeader;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxListCtrl;
class wxStaticText;

class CPageCoupleEvents : public CPersonPage {
public:
    enum {
        IDC_ADD = 1388,
        IDC_UPDATE = 1389,
        IDC_DELETE = 1390,
        IDC_CIVIL = 1404,
        IDC_CHURCH = 1420,
        IDC_CONTRACT = 1128,
        IDC_NOTARY = 1131,
        IDC_CURRENT = 1643,
        IDC_CALENDAR = 1268,
    };
    static constexpr int kSpouseIDs[CCoupleEventsPageData::SPOUSE_LISTS] = {1138, 1140, 1139, 1141};

    CPageCoupleEvents(wxWindow* parent, CPersonSheetData& sheet, CCoupleEventsPageData& data);

    CPersonPageData& Data() override { return m_data; }
    CCoupleEventsPageData& Events() { return m_data; }
    wxListCtrl* GetCoupleList() const { return m_pCouples; }
    wxListCtrl* GetEventList() const { return m_pEvents; }
    wxComboBox* GetType() const { return m_pType; }
    wxTextCtrl* GetPlace() const { return m_pPlace; }
    wxComboBox* GetDescription() const { return m_pDescription; }
    wxChoice* GetSpouseList(int list) const { return m_pSpouse[list]; }
    wxCheckBox* GetCeremony(bool church) const { return church ? m_pChurch : m_pCivil; }
    wxButton* GetButton(int id) const;
    wxStaticText* GetAge(bool wife) const { return wife ? m_pWifeAge : m_pHusbandAge; }

    void OnAdd();
    void OnUpdate();
    void OnDelete();
    void OnCouple(int row);
    void OnEvent(int row);
    void OnCalendar();
    // Witnesses (0), notes (1), sources (2), media (3) of the selected event.
    void OnAttachments(int which);
    // The description in the text dialog (a double click in the field).
    void OnDescriptionDialog();

protected:
    void ShowValues() override;
    void BuildControls() override;

private:
    void Edited();

    CCoupleEventsPageData& m_data;
    CPartnerHeader* m_pPartner = nullptr;
    wxListCtrl* m_pCouples = nullptr;
    wxListCtrl* m_pEvents = nullptr;
    wxButton* m_pButtons[3] = {nullptr, nullptr, nullptr};
    wxComboBox* m_pType = nullptr;
    wxCheckBox* m_pCivil = nullptr;
    wxCheckBox* m_pChurch = nullptr;
    wxTextCtrl* m_pDate = nullptr;
    CMaskedEdit* m_pTime = nullptr;
    wxTextCtrl* m_pPlace = nullptr;
    // The description: a free text, or one of the values the event type offers.
    wxComboBox* m_pDescription = nullptr;
    wxButton* m_pMultiline = nullptr;
    int m_nShownDescriptionType = -1;
    wxStaticText* m_pHusbandAge = nullptr;
    wxStaticText* m_pWifeAge = nullptr;
    wxChoice* m_pSpouse[CCoupleEventsPageData::SPOUSE_LISTS] = {nullptr, nullptr, nullptr, nullptr};
    wxComboBox* m_pContract = nullptr;
    wxTextCtrl* m_pNotary = nullptr;
    wxCheckBox* m_pCurrent = nullptr;
    wxButton* m_pAttachments[4] = {nullptr, nullptr, nullptr, nullptr};
};
