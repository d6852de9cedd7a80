#pragma once
// What both person panes share: the pane window with its small toolbar (edit, the search type,
// the search text, search and, in the person list, the extended search), the virtual list of its
// rows, the row pictures, the pane's find dialog, the layout, and the hand-over of clicks, keys,
// context menus, row tooltips, sorting and find requests to the pane that derives from it.
//
// The main frame creates each pane as the content of its docking pane (parent window, the family
// session) and drives it: UpdateDocument after every change of the family, ResetList while a
// family is opened, SelectPerson when another person becomes the selected one.

#include <memory>
#include <vector>

#include <wx/panel.h>
#include <wx/weakref.h>

#include "platform/ui/CListNotifyEvent.h"
#include "views/core/panes/CPaneModel.h"
#include "views/search/CResFindTextDlg.h"

class CFamilySession;
class CListGetPictureEvent;
class CPerson;
class CPersonListCtrl;
class wxChoice;
class wxMenu;
class wxImageList;
class wxTextCtrl;
class wxAuiToolBar;

class CPersonViewBase : public wxPanel, public IFindOwner {
public:
    // The pane kinds, also the window ids of their lists.
    enum : int { PANE_PERSONS = 4, PANE_INDIVIDUALS = 5 };
    // Window ids of the toolbars. Their tools carry the commands of the command table
    // (Cmd::PaneEdit, Cmd::PaneSearch, Cmd::ExtendedSearch), which go on to the main window: it
    // checks their states and carries them out on the pane they came from.
    enum : int {
        ID_TOOLBAR_PERSONS = 193,
        ID_TOOLBAR_INDIVIDUALS = 194,
    };

    CPersonViewBase(wxWindow* parent, wxWindowID id, CFamilySession& session, int paneKind,
                    std::unique_ptr<CPaneModel> model);
    ~CPersonViewBase() override;

    // --- What the main frame calls ---
    // Fills the list anew from the family (with its columns anew when asked).
    void UpdateDocument(bool createColumns);
    // Empties the list: no rows, the sort back to the first column, the find dialog forgotten (it
    // stays open and still searches this pane).
    virtual void ResetList();
    // Makes the person's row the selected one (the person list pane makes the person the
    // document's selected person when it was not); nothing for a person without a row.
    virtual void SelectPerson(const CPerson* person, bool show) = 0;

    // --- The pane's parts, for the frame and for tests ---
    int GetPaneKind() const { return m_nPaneKind; }
    CFamilySession& GetSession() const { return m_session; }
    CPaneModel& GetModel() const { return *m_model; }
    CPersonListCtrl* GetList() const { return m_list; }
    wxAuiToolBar* GetToolBar() const { return m_toolBar; }
    wxChoice* GetSearchTypeList() const { return m_searchType; }
    wxTextCtrl* GetSearchEdit() const { return m_searchText; }
    CResFindTextDlg* GetFindDialog() const { return m_findDialog.get(); }
    // The family is open and has at least one known person.
    bool HasKnownPersons() const;

    // --- The handlers, callable as the controls call them ---
    // The search command and Return in the search edit: the find dialog with the search text.
    void OnSearch();
    int OnFindRequest(const FindRequest& request) override;
    void OnFindClosing() override;
    // After a click on a column header: the rows in the order of the list's sorted columns.
    void SortRows();
    // The toolbar across the top, the list below; the columns keep their shares of the width.
    void AdjustLayout();
    // The context menu as the pane prepares it for the selected row (or without one); the caller
    // owns it.
    virtual wxMenu* CreateContextMenu() = 0;

protected:
    virtual void FillPersonView(bool createColumns) = 0;
    virtual void OnListNotify(const LIST_NOTIFY& notify) = 0;
    // The pane's context menu at the screen point (without a selected row the pane takes the
    // focus first).
    void ShowContextMenu(const wxPoint& screenPoint);
    // The tooltip text of the row of the item data (and the tooltip's picture set on the list).
    virtual wxString GetRowPicture(long itemData) = 0;
    // Called when the pane made a row the selected one.
    virtual void OnRowSelected(int /*id*/) {}
    // The individual-persons pane opens the find dialog without "Extended search".
    bool HidesExtendedSearch() const { return m_nPaneKind == PANE_INDIVIDUALS; }
    // The columns of the model in the list, sized to the list's width.
    void CreateColumns();
    // The list's sort marks as the model sorts.
    void ShowSortMarks();

    CFamilySession& m_session;
    std::unique_ptr<CPaneModel> m_model;
    CPersonListCtrl* m_list = nullptr;

private:
    void CreateToolBar();
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnShow(wxShowEvent& event);
    void OnSearchTextChanged();
    void DetachFindDialogs();

    int m_nPaneKind;
    wxAuiToolBar* m_toolBar = nullptr;
    wxChoice* m_searchType = nullptr;
    wxTextCtrl* m_searchText = nullptr;
    std::unique_ptr<wxImageList> m_images;
    wxWeakRef<CResFindTextDlg> m_findDialog;
    // Every find dialog this pane made that may still be open (one that ResetList forgot too):
    // each is detached when the pane goes.
    std::vector<wxWeakRef<CResFindTextDlg>> m_findDialogs;
    int m_nListWidth = 0;
};
