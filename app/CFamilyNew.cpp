/*
 * Moves text between three fields and the caller's CFamilyNewData, which makes the decisions.
 * Leaving the name field lets the data react and may rewrite the fields; browsing replaces the
 * parent folder; OK ends the dialog once the data's check returns 0. The data is written during
 * editing, so changes are in it even after Cancel.
 */
#include "app/CFamilyNew.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/loc/Localization.h"
#include "platform/system/SystemHelpers.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/FolderPicker.h"
#include "platform/ui/Fonts.h"
#include "resources/texts/TextIds.h"
#include "session/family/CFamilyNewData.h"

CFamilyNew::CFamilyNew(CFamilyNewData& data, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, UiText(TextId::NewFamilyCaption)), m_data(data) {
    SetBackgroundColour(wxColour(240, 240, 240));
    if (wxFont* font = GetGlobalFont(0))
        SetFont(*font);
    SetWindowBigIcon(this);
    const int gap = FromDIP(6);

    auto* grid = new wxFlexGridSizer(2, gap, 2 * gap);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, IDC_NAME_LABEL, UiText(TextId::FamilyName)), 0, wxALIGN_CENTER_VERTICAL);
    m_editName = new wxTextCtrl(this, IDC_NAME, wxString(), wxDefaultPosition, wxSize(FromDIP(320), -1));
    grid->Add(m_editName, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, IDC_FOLDER_NAME_LABEL, UiText(TextId::FolderName)), 0,
              wxALIGN_CENTER_VERTICAL);
    m_editFolderName = new wxTextCtrl(this, IDC_FOLDER_NAME);
    grid->Add(m_editFolderName, 1, wxEXPAND);
    // Fills the fifth cell of the two-column grid, so that the parent folder row lands under the
    // edit fields instead of the labels.
    grid->AddSpacer(0);
    auto* parentRow = new wxBoxSizer(wxHORIZONTAL);
    m_editParent =
        new wxTextCtrl(this, IDC_PARENT_FOLDER, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    parentRow->Add(m_editParent, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap / 2);
    auto* browse =
        new wxBitmapButton(this, IDC_BROWSE, wxArtProvider::GetBitmapBundle(wxART_FOLDER_OPEN, wxART_BUTTON));
    parentRow->Add(browse, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(parentRow, 1, wxEXPAND);

    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(grid, 0, wxEXPAND | wxALL, 2 * gap);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, UiText(TextId::CreateFamily));
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, gap);
    buttons->Add(new wxButton(this, wxID_CANCEL, UiText(TextId::Cancel)), 0);
    main->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 2 * gap);
    SetSizerAndFit(main);
    CentreOnParent();

    m_editName->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { TransferDataFromWindow(); });
    m_editName->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        // Skipping lets the text control do its own focus handling as well.
        event.Skip();
        NameFocusLost();
    });
    browse->Bind(wxEVT_BUTTON, &CFamilyNew::OnBrowse, this);
    ok->Bind(wxEVT_BUTTON, &CFamilyNew::OnOK, this);
    TransferDataToWindow();
}

bool CFamilyNew::TransferDataToWindow() {
    // ChangeValue sends no text event. SetValue would run TransferDataFromWindow here and
    // overwrite the data's new folder name with the old text still in the second field.
    m_editName->ChangeValue(m_data.m_strName);
    m_editFolderName->ChangeValue(m_data.m_strFolderName);
    m_editParent->ChangeValue(m_data.m_strParentFolder);
    return true;
}

// The parent folder is not read back: its field is read-only, and TakeParentFolder writes the data
// directly.
bool CFamilyNew::TransferDataFromWindow() {
    m_data.m_strName = m_editName->GetValue().ToStdWstring();
    m_data.m_strFolderName = m_editFolderName->GetValue().ToStdWstring();
    return true;
}

void CFamilyNew::NameFocusLost() {
    TransferDataFromWindow();
    if (m_data.OnNameFocusLost())
        TransferDataToWindow();
}

void CFamilyNew::TakeParentFolder(const wxString& folder) {
    // Reads the fields first, because the transfer back rewrites all three and would lose a folder
    // name typed but not yet stored.
    TransferDataFromWindow();
    m_data.m_strParentFolder = folder.ToStdWstring();
    TransferDataToWindow();
}

void CFamilyNew::OnBrowse(wxCommandEvent&) {
    TransferDataFromWindow();
    wxString chosen;
    if (::BrowseForFolder(m_data.GetBrowseStartFolder(), &chosen, UiText(TextId::SetPath), GetApplicationName(),
                          this, true) &&
        !chosen.empty())
        TakeParentFolder(chosen);
}

// The event is not skipped, so wxDialog's default OK handling does not close the dialog behind the
// check.
void CFamilyNew::OnOK(wxCommandEvent&) {
    Confirm();
}

void CFamilyNew::Confirm() {
    TransferDataFromWindow();
    // A non-zero result is the id of the control to correct: 1122, for example, would focus the
    // folder name field. The dialog then stays open.
    const int focus = m_data.CheckValues();
    if (focus == 0) {
        EndModal(wxID_OK);
        return;
    }
    if (wxWindow* control = FindWindow(focus))
        control->SetFocus();
}
