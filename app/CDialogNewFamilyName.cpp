/*
 * Asks for one line of text, starting from the name passed in. wxDialog's own handling of the OK
 * and Cancel ids ends it, and the text stays in the edit control, so the caller reads it while the
 * dialog object still exists.
 */
#include "app/CDialogNewFamilyName.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/loc/Localization.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/Fonts.h"
#include "resources/texts/TextIds.h"

CDialogNewFamilyName::CDialogNewFamilyName(const std::wstring& name, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, UiText(TextId::RenameFamily)) {
    if (wxFont* font = GetGlobalFont(0))
        SetFont(*font);
    SetWindowBigIcon(this);
    const int gap = FromDIP(6);
    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(new wxStaticText(this, IDC_LABEL, UiText(TextId::NewFamilyName)), 0, wxLEFT | wxRIGHT | wxTOP,
              2 * gap);
    m_editName = new wxTextCtrl(this, IDC_NAME, name, wxDefaultPosition, wxSize(FromDIP(320), -1));
    main->Add(m_editName, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 2 * gap);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, UiText(TextId::Ok));
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, gap);
    buttons->Add(new wxButton(this, wxID_CANCEL, UiText(TextId::Cancel)), 0);
    main->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 2 * gap);
    SetSizerAndFit(main);
    CentreOnParent();
    // With the whole old name selected, the first key typed replaces it.
    m_editName->SelectAll();
    m_editName->SetFocus();
}

// Returns the field as it stands, also after Cancel, so the caller must check the modal result
// first.
std::wstring CDialogNewFamilyName::GetFamilyName() const {
    return m_editName->GetValue().ToStdWstring();
}
