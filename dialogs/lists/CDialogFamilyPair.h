#pragma once
// The dialog of family pairs: the couples of a person (or of the whole family) in a list of the
// two partners, one of them chosen, optionally with the kind of a child's relation to it. The
// find dialog searches the list and is closed whenever this dialog ends.

#include <wx/dialog.h>
#include <wx/weakref.h>

#include "session/family/IPairDialog.h"
#include "dialogs/core/lists/CFamilyPairData.h"
#include "views/search/CResFindTextDlg.h"

class CFamily;
class CFamilySession;
class CStaticMY;
class wxBitmapButton;
class wxChoice;
class wxListCtrl;
class wxStaticText;

class CDialogFamilyPair : public wxDialog, public IFindOwner {
public:
    enum : int {
        IDC_FIND = 1470,
        IDC_PAIRS = 1481,
        IDC_PROMPT = 1483,
        IDC_RELATION = 1486,
        IDC_RELATION_LABEL = 1487,
    };

    // Set the prompt and the relation attribute on GetData() before Init.
    CDialogFamilyPair(const CFamily* family, const CPerson* subject, wxWindow* parent);
    ~CDialogFamilyPair() override;

    CFamilyPairData& GetData() { return m_data; }
    // Builds the contents; false when there is no couple to choose (ShowModal then ends at once
    // with Cancel).
    bool Init();
    int ShowModal() override;
    void EndModal(int result) override;

    wxListCtrl* GetList() const { return m_list; }
    wxChoice* GetRelationList() const { return m_relations; }
    CResFindTextDlg* GetFindDialog() const { return m_findDialog.get(); }

    // What the controls do.
    void OnColumnClick(int column);
    void OnRowClicked(int row);
    void OnFind();
    void OnOK();
    int OnFindRequest(const FindRequest& request) override;
    void OnFindClosing() override;

private:
    void ShowRows();

    CFamilyPairData m_data;
    bool m_bHasPairs = false;
    CStaticMY* m_prompt = nullptr;
    wxListCtrl* m_list = nullptr;
    wxStaticText* m_relationLabel = nullptr;
    wxChoice* m_relations = nullptr;
    wxWeakRef<CResFindTextDlg> m_findDialog;
    std::wstring m_strFindText;
};

// The dialog as the child commands reach it: over the main window (DialogParent()), on the
// family of the session that lends it.
class CPairDialogService : public IPairDialog {
public:
    explicit CPairDialogService(CFamilySession& session) : m_session(session) {}
    PairDialogResult ChooseCouple(const PairDialogRequest& request) override;

private:
    CFamilySession& m_session;
};
