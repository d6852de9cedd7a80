#pragma once
// The witnesses dialog: the witnesses of one event of the edited person as a list, with an
// action to type a new witness or link one picked from the family, and the entry form below.

#include "dialogs/core/attachments/CWitnessesDialogData.h"

#include <wx/dialog.h>

class wxButton;
class wxCheckBox;
class wxChoice;
class wxListCtrl;
class wxMenu;
class wxRadioButton;
class wxTextCtrl;

class CDialogWitnesses : public wxDialog {
public:
    enum {
        IDC_DELETE = 1202,
        IDC_ADD = 1203,
        IDC_UPDATE = 1204,
        IDC_ALIAS = 1063,
        IDC_GIVEN_NAMES = 1089,
        IDC_SURNAME = 1091,
        IDC_AGE = 1093,
        IDC_PLACE = 1097,
        IDC_MALE = 1099,
        IDC_GODPARENT = 1104,
        IDC_ACTION = 1274,
        IDC_LIST = 1276,
        IDC_DATE = 1497,
        IDC_CALENDAR = 1498,
        // The context menu's entries (the toolkit takes menu ids below 32767 only).
        ID_WITNESS_AT = wxID_HIGHEST + 1,
        ID_REMOVE_LINK,
    };

    explicit CDialogWitnesses(wxWindow* parent);

    // Before ShowModal (see CWitnessesDialogData::SetData); builds the window's contents.
    void SetData(const std::wstring& name, const std::wstring& object, int objectType, int objectID,
                 IFamilyGroup::ObjectArray* witnesses, CFamily* family, CPerson* person,
                 const std::wstring& eventDate, bool hideGodparent);

    CWitnessesDialogData& GetData() { return m_data; }
    bool Changed() const { return m_data.m_bChanged != 0; }
    wxListCtrl* GetList() const { return m_pList; }
    wxChoice* GetActions() const { return m_pAction; }
    wxTextCtrl* GetField(int id) const;
    wxButton* GetButton(int id) const;

    void OnAction(int action);
    void OnAdd();
    void OnUpdate();
    void OnDelete();
    void OnRowClicked(int row);
    void OnColumnClicked(int column);
    void OnCalendar();
    // A key pressed in the list (a toolkit key code); true when the dialog took it.
    bool OnListKey(int keyCode);
    // The context menu of the current row: "witness at" with the event line, and "remove this
    // link" (ID_REMOVE_LINK). The caller owns it.
    wxMenu* CreateContextMenu() const;
    void OnRemoveLink();
    void OnOK(wxCommandEvent& event);

private:
    void Build();
    void FillList();
    void FillActions();
    void ShowFields();
    void UpdateButtons();
    void SelectRow(int row);
    void FocusBadField();
    void ShowContextMenu(long row);

    CWitnessesDialogData m_data;
    bool m_bFilling = false;
    int m_nSortColumn = -1;
    bool m_bSortReverse = false;
    wxChoice* m_pAction = nullptr;
    wxListCtrl* m_pList = nullptr;
    wxTextCtrl* m_pFirstNames = nullptr;
    wxTextCtrl* m_pLastNames = nullptr;
    wxTextCtrl* m_pAlias = nullptr;
    wxTextCtrl* m_pDate = nullptr;
    wxTextCtrl* m_pAge = nullptr;
    wxTextCtrl* m_pPlace = nullptr;
    wxButton* m_pCalendar = nullptr;
    wxCheckBox* m_pGodparent = nullptr;
    wxRadioButton* m_pGender[3] = {};
    wxButton* m_pAdd = nullptr;
    wxButton* m_pUpdate = nullptr;
    wxButton* m_pDelete = nullptr;
};
