#pragma once
// The partners page of the person editor: the person's couples in a list, the partner's names,
// the kind of union and the current flag, the couple's notes, sources, media and children; a thin
// window over CPartnersPageData.

#include "editor/CPersonPage.h"
#include "editor/core/PartnersPageData.h"

#include <functional>

class CPartnerHeader;
class wxCheckBox;
class wxComboBox;
class wxListCtrl;

class CPagePartners : public CPersonPage {
public:
    enum {
        IDC_ADD = 1416,
        IDC_UPDATE = 1417,
        IDC_DELETE = 1418,
        IDC_PICK = 1412,
        IDC_CURRENT = 1422,
        IDC_NOTES = 1400,
        IDC_SOURCES = 1637,
        IDC_MEDIA = 1638,
        IDC_CHILDREN = 1471
    };

    CPagePartners(wxWindow* parent, CPersonSheetData& sheet, CPartnersPageData& data);

    CPersonPageData& Data() override { return m_data; }
    CPartnersPageData& Partners() { return m_data; }
    wxListCtrl* GetList() const { return m_pList; }
    wxButton* GetButton(int id) const;
    CPartnerHeader* GetPartnerHeader() const { return m_pPartner; }

    void OnAdd();
    void OnUpdate();
    void OnDelete();
    void OnPick();
    void OnRow(int row);
    void OnColumn(int column);
    void OnChildren();
    // Notes (0), sources (1) or media (2) of the current couple.
    void OnAttachments(int which);

protected:
    void ShowValues() override;
    void BuildControls() override;

private:
    void ReadNames();

    CPartnersPageData& m_data;
    CPartnerHeader* m_pPartner = nullptr;
    wxListCtrl* m_pList = nullptr;
    wxTextCtrl* m_pGivenNames = nullptr;
    wxTextCtrl* m_pSurname = nullptr;
    wxComboBox* m_pKind = nullptr;
    wxCheckBox* m_pCurrent = nullptr;
    wxButton* m_pButtons[3] = {nullptr, nullptr, nullptr};
    wxButton* m_pAttachments[4] = {nullptr, nullptr, nullptr, nullptr};
};

// The couple list of both couple pages (five columns) and its rows.
wxListCtrl* MakeCoupleList(wxWindow* parent, int id);
void ShowCoupleRows(wxListCtrl* list, int rows, const std::function<std::wstring(int, int)>& text,
                    int selected, int sortColumn, bool ascending);
