#pragma once
// The modeless find dialog ("Suchen"): the user types a text (with a history of the last 16
// texts), chooses whole words, letter case and the direction, and searches step by step. The
// dialog does not search itself: each step goes to the list that owns it (IFindOwner), which
// answers with the row it found. Options and position are kept in the settings file. The dialog
// deletes itself when it closes; an owner that goes away first detaches itself.

#include <wx/dialog.h>
#include <wx/weakref.h>

#include "views/core/search/CFindDialogLogic.h"

class CFamilySession;
class CMRUComboBox;
class wxButton;
class wxCheckBox;
class wxRadioButton;
class wxStaticText;

// The list that owns a find dialog.
class IFindOwner {
public:
    virtual ~IFindOwner() = default;
    // One search step: the row found, or -1.
    virtual int OnFindRequest(const FindRequest& request) = 0;
    // The dialog closes itself (its settings are written): the owner forgets it.
    virtual void OnFindClosing() = 0;
};

class CResFindTextDlg : public wxDialog {
public:
    // Control ids.
    enum : int {
        ID_FIND_TEXT = 8605,
        ID_WHOLE_WORD = 8603,
        ID_MATCH_CASE = 8604,
        ID_UP = 8611,
        ID_DOWN = 8612,
        ID_SEARCH = 8610,
        ID_EXTENDED_SEARCH = 1711,
    };
    // The history in the settings: the list's name and size.
    static constexpr const wchar_t* kHistoryName = L"Find MRU";
    static constexpr int kHistorySize = 16;

    // Created with the options and position of the settings, and shown. ownerWindow is the
    // owner's window: while it lives the owner is asked; once it is gone, no longer. session is
    // the family session the owner shows, on which "Extended search" runs (null: the dialog
    // offers no extended search).
    CResFindTextDlg(IFindOwner* owner, wxWindow* ownerWindow, CFamilySession* session);
    ~CResFindTextDlg() override;

    // The text becomes the find text; "Extended search" is hidden when asked (and without a
    // session); the dialog is shown
    // and focused, and a text that is not empty is searched at once.
    void SetFindTextAndShow(const wxString& text, bool hideExtended);
    // The text becomes the find text; "Suchen" is enabled exactly when it is not empty.
    void SetFindText(const wxString& text);
    // One search step (the search button, Enter).
    void OnOK();
    // Closing (Cancel, Escape, the close box): the options and position are kept and the dialog
    // goes.
    void OnCancel();
    // Writes the settings, tells the owner and destroys the dialog; also for an owner that
    // learns that the dialog goes.
    void SaveSettingsAndClose();
    // The owner goes away: the dialog closes (its settings written) without asking it again.
    void DetachOwner();
    // The extended search dialog on the session, modal.
    static void OnExtendedSearch(CFamilySession& session);

    const CFindDialogLogic& GetLogic() const { return m_logic; }
    CMRUComboBox* GetFindCombo() const { return m_cbFind; }
    wxButton* GetSearchButton() const { return m_btnSearch; }
    wxButton* GetExtendedButton() const { return m_btnExtended; }
    wxCheckBox* GetWholeWordBox() const { return m_chkWholeWord; }
    wxCheckBox* GetMatchCaseBox() const { return m_chkMatchCase; }
    wxRadioButton* GetUpButton() const { return m_rbUp; }
    wxRadioButton* GetDownButton() const { return m_rbDown; }

private:
    void CreateControls();
    void ReadControls();
    void EnableSearch(bool enable);
    void OnTextChanged();
    IFindOwner* Owner() const;

    CFindDialogLogic m_logic;
    IFindOwner* m_pOwner;
    CFamilySession* m_pSession;
    wxWeakRef<wxWindow> m_ownerWindow;
    bool m_bClosing = false;
    CMRUComboBox* m_cbFind = nullptr;
    wxCheckBox* m_chkWholeWord = nullptr;
    wxCheckBox* m_chkMatchCase = nullptr;
    wxRadioButton* m_rbUp = nullptr;
    wxRadioButton* m_rbDown = nullptr;
    wxButton* m_btnSearch = nullptr;
    wxButton* m_btnExtended = nullptr;
};
