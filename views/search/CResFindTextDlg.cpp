/*
 * Searches an owner's list one step at a time from a window that knows nothing of the list's
 * contents. m_logic is the state between settings and controls: the constructor fills it before
 * building the controls, ReadControls refreshes it, and SaveSettingsAndClose writes it out. OnOK
 * turns it into a request for the owner and hands the returned row back to it. The owner is
 * reached through Owner(), which gives null once its window is gone. Closing runs once, guarded by
 * m_bClosing, and ends in Destroy.
 */
#include "views/search/CResFindTextDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/ui/CMRUComboBox.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/SettingsDocument.h"
#include "resources/texts/TextIds.h"
#include "session/family/CFamilySession.h"
#include "views/search/CSearchDlg.h"

namespace {

enum : int {
    kTitle = TextId::FindTextTitle,
    kFindWhatLabel = TextId::FindWhatLabel,
    kWholeWordLabel = TextId::FindWholeWordLabel,
    kMatchCaseLabel = TextId::FindMatchCaseLabel,
    kDirectionLabel = TextId::FindDirectionLabel,
    kUpLabel = TextId::FindUpLabel,
    kDownLabel = TextId::FindDownLabel,
    kFindSearchLabel = TextId::FindSearchLabel,
    kCancelLabel = TextId::FindCancelLabel,
    kExtendedLabel = TextId::FindExtendedLabel,
    kSearchFinished = 1627,
};

} // namespace

CResFindTextDlg::CResFindTextDlg(IFindOwner* owner, wxWindow* ownerWindow, CFamilySession* session)
    : m_pOwner(owner), m_pSession(session), m_ownerWindow(ownerWindow) {
    // Comes first because CreateControls, the find text and the placement below take their values
    // from m_logic.
    m_logic.ReadSettings(GetSettingsDocument());
    // wxDIALOG_NO_PARENT keeps wx from adopting the main window as parent, so no parent deletes
    // this dialog and it has to destroy itself.
    Create(nullptr, wxID_ANY, UiText(kTitle), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE | wxDIALOG_NO_PARENT);
    SetDialogIcon(this);
    SetBackgroundColour(wxColour(240, 240, 240));
    CreateControls();
    m_cbFind->InitMRU(kHistoryName, kHistorySize, "MRU %d");
    // ChangeValue sends no text event, so OnTextChanged does not run and the search button has to
    // be set by hand.
    m_cbFind->ChangeValue(m_logic.m_strFindWhat);
    EnableSearch(!m_logic.m_strFindWhat.empty());
    // Position 0, 0 counts as none stored. With a main window at x 100, 1000 wide, and a dialog
    // 400 wide, x becomes 100 + (1000 - 400) / 2 = 400.
    if (m_logic.m_nLeft == 0 && m_logic.m_nTop == 0) {
        // Centred over the main window the first time.
        if (wxWindow* main = DialogParent()) {
            const wxRect frame = main->GetScreenRect();
            const wxSize size = GetSize();
            Move(frame.x + (frame.width - size.x) / 2, frame.y + (frame.height - size.y) / 2);
        } else {
            Centre();
        }
    } else {
        Move(m_logic.m_nLeft, m_logic.m_nTop);
    }
    Show();
}

CResFindTextDlg::~CResFindTextDlg() {
    // From here on the dialog asks no owner: its window is going.
    m_pOwner = nullptr;
}

void CResFindTextDlg::CreateControls() {
    const int gap = FromDIP(7);
    auto* label = new wxStaticText(this, 8700, UiText(kFindWhatLabel));
    m_cbFind =
        new CMRUComboBox(this, ID_FIND_TEXT, wxDefaultPosition, FromDIP(wxSize(260, -1)), wxTE_PROCESS_ENTER);
    m_chkWholeWord = new wxCheckBox(this, ID_WHOLE_WORD, UiText(kWholeWordLabel));
    m_chkMatchCase = new wxCheckBox(this, ID_MATCH_CASE, UiText(kMatchCaseLabel));
    m_chkWholeWord->SetValue(m_logic.m_bWholeWord);
    m_chkMatchCase->SetValue(m_logic.m_bMatchCase);
    auto* direction = new wxStaticBoxSizer(wxHORIZONTAL, this, UiText(kDirectionLabel));
    direction->GetStaticBox()->SetId(8701);
    // wxRB_GROUP opens the group and Down joins it, so choosing one clears the other. Direction 1
    // selects Down, any other stored value Up.
    m_rbUp = new wxRadioButton(direction->GetStaticBox(), ID_UP, UiText(kUpLabel), wxDefaultPosition,
                               wxDefaultSize, wxRB_GROUP);
    m_rbDown = new wxRadioButton(direction->GetStaticBox(), ID_DOWN, UiText(kDownLabel));
    (m_logic.m_nDirection == 1 ? m_rbDown : m_rbUp)->SetValue(true);
    direction->Add(m_rbUp, 0, wxALL, gap / 2);
    direction->Add(m_rbDown, 0, wxALL, gap / 2);
    m_btnSearch = new wxButton(this, ID_SEARCH, UiText(kFindSearchLabel));
    m_btnSearch->SetDefault();
    auto* cancel = new wxButton(this, wxID_CANCEL, UiText(kCancelLabel));
    m_btnExtended = new wxButton(this, ID_EXTENDED_SEARCH, UiText(kExtendedLabel));

    auto* findRow = new wxBoxSizer(wxHORIZONTAL);
    findRow->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    findRow->Add(m_cbFind, 1, wxALIGN_CENTER_VERTICAL);
    auto* options = new wxBoxSizer(wxHORIZONTAL);
    auto* boxes = new wxBoxSizer(wxVERTICAL);
    boxes->Add(m_chkWholeWord, 0, wxBOTTOM, gap / 2);
    boxes->Add(m_chkMatchCase);
    options->Add(boxes, 1, wxALIGN_BOTTOM | wxRIGHT, gap);
    options->Add(direction, 0);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(findRow, 0, wxEXPAND | wxBOTTOM, gap);
    left->Add(options, 0, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(m_btnSearch, 0, wxEXPAND | wxBOTTOM, gap / 2);
    buttons->Add(cancel, 0, wxEXPAND | wxBOTTOM, gap / 2);
    buttons->Add(m_btnExtended, 0, wxEXPAND);
    auto* main = new wxBoxSizer(wxHORIZONTAL);
    main->Add(left, 1, wxALL, gap);
    main->Add(buttons, 0, wxTOP | wxRIGHT | wxBOTTOM, gap);
    SetSizerAndFit(main);

    m_btnSearch->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    m_btnExtended->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_pSession)
            OnExtendedSearch(*m_pSession);
    });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
    m_cbFind->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnTextChanged(); });
    m_cbFind->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
        if (m_btnSearch->IsEnabled())
            OnOK();
    });
    m_cbFind->Bind(wxEVT_COMBOBOX,
                   [this](wxCommandEvent& event) { EnableSearch(!event.GetString().empty()); });
}

// The weak reference turns null when the owner's window is destroyed, which keeps the raw m_pOwner
// from being used after that.
IFindOwner* CResFindTextDlg::Owner() const {
    return m_ownerWindow ? m_pOwner : nullptr;
}

void CResFindTextDlg::EnableSearch(bool enable) {
    m_btnSearch->Enable(enable);
}

void CResFindTextDlg::OnTextChanged() {
    EnableSearch(!m_cbFind->GetValue().empty());
}

void CResFindTextDlg::ReadControls() {
    m_logic.m_bWholeWord = m_chkWholeWord->GetValue();
    m_logic.m_bMatchCase = m_chkMatchCase->GetValue();
    m_logic.m_nDirection = m_rbDown->GetValue() ? 1 : 0;
    m_logic.m_strFindWhat = m_cbFind->GetValue().ToStdWstring();
}

void CResFindTextDlg::SetFindText(const wxString& text) {
    m_logic.m_strFindWhat = text.ToStdWstring();
    m_cbFind->ChangeValue(text);
    EnableSearch(!text.empty());
}

// Does nothing once the owner is gone. Layout follows Show so that the buttons are arranged again
// after the extended one appears or vanishes.
void CResFindTextDlg::SetFindTextAndShow(const wxString& text, bool hideExtended) {
    if (!Owner())
        return;
    SetFindText(text);
    m_btnExtended->Show(!hideExtended && m_pSession);
    Layout();
    Show();
    Raise();
    m_cbFind->SetFocus();
    if (!text.empty())
        OnOK();
}

void CResFindTextDlg::OnOK() {
    IFindOwner* owner = Owner();
    if (!owner || m_bClosing)
        return;
    ReadControls();
    const std::wstring text = m_logic.m_strFindWhat;
    const int row = owner->OnFindRequest(m_logic.MakeRequest(text));
    // Only a step that TakeAnswer accepts puts its text into the history. The dialog is disabled
    // while the message shows, so no second step can start from it, and enabled before SetFocus,
    // as a disabled window cannot take the focus.
    if (!m_logic.TakeAnswer(row)) {
        // Nothing more found: said once, and the next search starts at the first row again.
        Disable();
        ShowMessageBox(MB_OK | MB_ICONEXCLAMATION, LoadLocalizedString(kSearchFinished));
        Enable();
        m_cbFind->SetFocus();
        return;
    }
    m_cbFind->AddToMRU(text);
}

// SaveSettingsAndClose does not read the controls itself; reading them here keeps options changed
// since the last search.
void CResFindTextDlg::OnCancel() {
    ReadControls();
    SaveSettingsAndClose();
}

void CResFindTextDlg::SaveSettingsAndClose() {
    if (m_bClosing)
        return;
    // Set before the owner is told, so a call back into this method from OnFindClosing returns at
    // once.
    m_bClosing = true;
    const wxPoint position = GetScreenPosition();
    m_logic.m_nLeft = position.x;
    m_logic.m_nTop = position.y;
    m_logic.WriteSettings(GetSettingsDocument());
    if (IFindOwner* owner = Owner())
        owner->OnFindClosing();
    Hide();
    // wx deletes a top-level window later, from the idle loop, so the event handler that led here
    // can still return through this object.
    Destroy();
}

// The pointers are cleared before closing so that Owner() gives null and OnFindClosing is not
// called on an owner that is already going. The options are written as m_logic last held them, the
// position as it is now.
void CResFindTextDlg::DetachOwner() {
    m_pOwner = nullptr;
    m_ownerWindow = nullptr;
    m_pSession = nullptr;
    SaveSettingsAndClose();
}

void CResFindTextDlg::OnExtendedSearch(CFamilySession& session) {
    CSearchDlg dialog(nullptr, session);
    dialog.ShowModal();
}
