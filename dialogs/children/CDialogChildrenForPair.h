#pragma once
// The dialog of a couple's children: the edited person and the partner at the top, the list of
// the couple's children, the names, gender and kind of relation of one child, and Add, Update and
// Delete. A thin window over CChildrenDialogData.

#include "dialogs/core/children/CChildrenDialogData.h"

#include <wx/dialog.h>

class CPartnerHeader;
class wxButton;
class wxChoice;
class wxListCtrl;
class wxRadioButton;
class wxTextCtrl;

// What the caller hands over: the couple and the texts of the two headers.
struct ChildrenDialogRequest {
    int partnershipID = 0;
    std::wstring personCaption, personName, personPicture;
    std::wstring partnerCaption, partnerName, partnerPicture;
};

class CDialogChildrenForPair : public wxDialog {
public:
    enum {
        IDC_LIST = 1473,
        IDC_ADD = 1203,
        IDC_UPDATE = 1204,
        IDC_DELETE = 1202,
        IDC_GIVEN_NAMES = 1363,
        IDC_SURNAME = 1149,
        IDC_PICK = 1474,
        IDC_MALE = 1016,
        IDC_RELATION = 1476,
    };

    // The dialog works on the edit of the person (its working copies).
    CDialogChildrenForPair(wxWindow* parent, CFamilyEdit& edit, const ChildrenDialogRequest& request);

    CChildrenDialogData& Data() { return m_data; }
    wxListCtrl* GetList() const { return m_pList; }
    wxButton* GetButton(int id) const;
    wxTextCtrl* GetGivenNames() const { return m_pGivenNames; }
    wxTextCtrl* GetSurname() const { return m_pSurname; }
    wxChoice* GetRelation() const { return m_pRelation; }
    wxRadioButton* GetGender(int index) const { return m_pGender[index]; }

    // The buttons as the user presses them.
    void OnAdd();
    void OnUpdate();
    void OnDelete();
    void OnPick();
    void OnOK();
    void OnCancel();
    void OnRow(int row);
    void OnColumn(int column);

private:
    void ShowValues();
    void ReadFields();

    CChildrenDialogData m_data;
    CPartnerHeader* m_pPersonHeader = nullptr;
    CPartnerHeader* m_pPartnerHeader = nullptr;
    wxListCtrl* m_pList = nullptr;
    wxButton* m_pAdd = nullptr;
    wxButton* m_pUpdate = nullptr;
    wxButton* m_pDelete = nullptr;
    wxTextCtrl* m_pGivenNames = nullptr;
    wxTextCtrl* m_pSurname = nullptr;
    wxChoice* m_pRelation = nullptr;
    wxRadioButton* m_pGender[3] = {nullptr, nullptr, nullptr};
    bool m_bFilling = false;
};
