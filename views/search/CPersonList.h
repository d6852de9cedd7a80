#pragma once
// The person picker: a modal dialog in which the user picks one person of the open family, or one
// individual stored as a witness record, for a caller; the caller says which persons are offered.
// The rows are sorted by a clicked column and found by name through the find dialog, which is
// closed and destroyed whenever the picker ends. Without a chosen row the user may type the names
// of a new person for the caller to create.

#include <memory>

#include <wx/dialog.h>
#include <wx/weakref.h>

#include "views/core/search/CPersonPickerModel.h"
#include "views/search/CResFindTextDlg.h"

class CFamilySession;
class wxBitmapButton;
class wxChoice;
class wxImageList;
class wxListCtrl;
class wxPanel;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;

class CPersonList : public wxDialog, public IFindOwner {
public:
    enum : int {
        ID_LIST = 223,
        ID_SEARCH_TYPE = 1482,
        ID_FIND = 1470,
        ID_GIVEN_NAMES = 1363,
        ID_SURNAME = 1149,
    };

    CPersonList(wxWindow* parent, CFamilySession& session, const PersonPickRequest& request);
    ~CPersonList() override;

    CPersonPickerModel& GetModel() { return m_model; }
    // The caller's result after ShowModal (Cancelled unless it ended with OK).
    PersonPickResult GetResult() const { return m_result; }
    wxListCtrl* GetList() const { return m_list; }
    wxChoice* GetSearchTypeList() const { return m_searchType; }
    wxTextCtrl* GetGivenNamesEdit() const { return m_givenNames; }
    wxTextCtrl* GetSurnameEdit() const { return m_surname; }
    wxStaticText* GetHeading() const { return m_heading; }
    CResFindTextDlg* GetFindDialog() const { return m_findDialog.get(); }

    // What the controls do, callable as they call it.
    void OnOK();
    void OnFind();
    void OnColumnClick(int column);
    int OnFindRequest(const FindRequest& request) override;
    void OnFindClosing() override;
    // Every way the picker ends takes its find dialog with it.
    void EndModal(int result) override;

private:
    void CreateControls();
    void ShowRows();

    CPersonPickerModel m_model;
    PersonPickResult m_result;
    wxListCtrl* m_list = nullptr;
    wxChoice* m_searchType = nullptr;
    wxStaticText* m_heading = nullptr;
    wxPanel* m_picture = nullptr;
    wxStaticBoxSizer* m_newEntry = nullptr;
    wxTextCtrl* m_givenNames = nullptr;
    wxTextCtrl* m_surname = nullptr;
    wxWeakRef<CResFindTextDlg> m_findDialog;
};

// The picker as the seam of the person commands: shows CPersonList for the request over the main
// window (DialogParent()), on the session that lends it.
class CPersonPickerService : public IPersonPicker {
public:
    explicit CPersonPickerService(CFamilySession& session) : m_session(session) {}
    PersonPickResult PickPerson(const PersonPickRequest& request) override;

private:
    CFamilySession& m_session;
};
