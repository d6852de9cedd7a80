#pragma once
// The witnesses dialog: the witnesses of one event of the edited person as a list, with an
// action to type a new witness or link one picked from the family, and the entry form below.

#include "dialogs/attachments/CAttachmentDialog.h"
#include "dialogs/attachments/WitnessForm.h"
#include "dialogs/core/attachments/CWitnessesDialogData.h"

#include <memory>

class wxButton;
class wxCheckBox;
class wxChoice;
class wxListCtrl;
class wxMenu;
class wxRadioButton;
class wxTextCtrl;

class CDialogWitnesses : public CAttachmentDialog {
public:
    enum {
        IDC_ALIAS = WitnessForm::IDC_ALIAS,
        IDC_GIVEN_NAMES = WitnessForm::IDC_GIVEN_NAMES,
        IDC_SURNAME = WitnessForm::IDC_SURNAME,
        IDC_AGE = 1093,
        IDC_PLACE = WitnessForm::IDC_PLACE,
        IDC_MALE = WitnessForm::IDC_MALE,
        IDC_GODPARENT = 1104,
        IDC_ACTION = 1274,
        IDC_LIST = 1276,
        IDC_DATE = WitnessForm::IDC_DATE,
        IDC_CALENDAR = WitnessForm::IDC_CALENDAR,
        // The context menu's entries (the toolkit takes menu ids below 32767 only).
        ID_WITNESS_AT = wxID_HIGHEST + 1,
        ID_REMOVE_LINK,
    };

    explicit CDialogWitnesses(wxWindow* parent);
    ~CDialogWitnesses() override;

    // Before ShowModal (see CWitnessesDialogData::SetData); builds the window's contents.
    void SetData(const std::wstring& name, const std::wstring& object, int objectType, int objectID,
                 IFamilyGroup::ObjectArray* witnesses, CFamily* family, CPerson* person,
                 const std::wstring& eventDate, bool hideGodparent);

    CWitnessesDialogData& GetData() { return m_data; }
    bool Changed() const { return m_data.m_bChanged != 0; }
    wxListCtrl* GetList() const { return m_pList; }
    wxChoice* GetActions() const { return m_pAction; }
    wxTextCtrl* GetField(int id) const;

    void OnAction(int action);
    void OnAdd() override;
    void OnUpdate() override;
    void OnDelete() override;
    void OnRowClicked(int row);
    void OnColumnClicked(int column);
    void OnCalendar();
    // A key pressed in the list (a toolkit key code); true when the dialog took it.
    bool OnListKey(int keyCode);
    // The context menu of the current row: "witness at" with the event line, and "remove this
    // link" (ID_REMOVE_LINK). The caller owns it.
    wxMenu* CreateContextMenu() const;
    void OnRemoveLink();
    void OnOK(wxCommandEvent& event) override;

private:
    void Build();
    void FillList();
    void FillActions();
    void ShowFields() override;
    void UpdateButtons();
    void FocusBadField() override;
    void ShowContextMenu(long row);

    CWitnessesDialogData m_data;
    int m_nSortColumn = -1;
    bool m_bSortReverse = false;
    wxChoice* m_pAction = nullptr;
    wxListCtrl* m_pList = nullptr;
    std::unique_ptr<WitnessForm> m_pForm;
    wxTextCtrl* m_pAge = nullptr;
    wxCheckBox* m_pGodparent = nullptr;
};
