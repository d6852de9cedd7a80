/*
 * Shows the note of one owner with its submitter and writes both back on OK. SetData loads the
 * note into CNotesDialogData and then creates the controls from it, so it must run once, after any
 * SetEdit and before ShowModal. The text stays in the controls while the user types; only OnOK
 * hands it to the data's Store. RunNotesDialog wraps the whole sequence for other attachment
 * dialogs.
 */
#include "dialogs/attachments/CDialogNotes.h"

#include "dialogs/attachments/CAttachmentHeader.h"
#include "dialogs/core/attachments/AttachmentDialogRun.h"
#include "platform/loc/Localization.h"
#include "platform/ui/CRichEditViewDescription.h"
#include "resources/texts/TextIds.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CDialogNotes::CDialogNotes(wxWindow* parent, CFamily* family)
    : wxDialog(parent, wxID_ANY, AttachmentText(TextId::Notes), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_pFamily(family) {
    m_data.m_strCaption = LoadLocalizedString(TextId::Notes);
    SetBackgroundColour(AttachmentDialogColour());
}

void CDialogNotes::SetData(const std::wstring& caption, const std::wstring& name, const std::wstring& object,
                           int objectType, int objectID, AttachmentArray* notes) {
    m_data.SetData(caption, name, object, objectType, objectID, notes);
    // Load has to come before Build, which copies the loaded text and submitter into the new
    // controls and doesn't refresh them later.
    m_data.Load(m_pFamily);
    Build();
}

void CDialogNotes::Build() {
    SetTitle(m_data.m_strCaption);
    m_pHeader = new CAttachmentHeader(this, 235, m_data.m_strName, m_data.m_strObject);

    auto* textLabel = new wxStaticText(this, 1248, AttachmentText(TextId::NotesTextLabel));
    m_pText = new CRichEditViewDescription(this, IDC_TEXT, wxString(), wxDefaultPosition,
                                           FromDIP(wxSize(420, 220)));
    m_pText->SetPlainText(m_data.m_strText);
    m_pText->SetToolTip(AttachmentText(TextId::NoteText));

    auto* submitterLabel = new wxStaticText(this, 1250, AttachmentText(TextId::RecordedBy));
    m_pSubmitter = new wxTextCtrl(this, IDC_SUBMITTER, m_data.m_strSubmitter);
    // Bound after the field was created with its first value, so OnChangeSubmitter hears of later
    // changes only, not of this filling.
    m_pSubmitter->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_data.OnChangeSubmitter(); });

    m_pOk = new wxButton(this, wxID_OK, AttachmentText(TextId::Ok));
    auto* cancel = new wxButton(this, wxID_CANCEL, AttachmentText(TextId::Cancel));
    m_pOk->SetDefault();
    // Cancel gets no handler of its own: the toolkit ends the dialog with wxID_CANCEL, and Store
    // is never reached.
    m_pOk->Bind(wxEVT_BUTTON, &CDialogNotes::OnOK, this);

    const int gap = FromDIP(8);
    auto* submitterRow = new wxBoxSizer(wxHORIZONTAL);
    submitterRow->Add(submitterLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    submitterRow->Add(m_pSubmitter, 1, wxALIGN_CENTER_VERTICAL);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(m_pOk, 0, wxRIGHT, gap);
    buttons->Add(cancel);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_pHeader, 0, wxEXPAND);
    column->Add(textLabel, 0, wxLEFT | wxRIGHT | wxTOP, gap);
    column->Add(m_pText, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, gap);
    column->Add(submitterRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, gap);
    column->Add(buttons, 0, wxEXPAND | wxALL, gap);
    SetSizerAndFit(column);
    // Never smaller than at opening.
    SetMinSize(GetSize());
    Bind(wxEVT_CHAR_HOOK, &CDialogNotes::OnCharHook, this);
    m_pText->SetFocus();
}

void CDialogNotes::OnCharHook(wxKeyEvent& event) {
    // Enter closes the dialog only from the OK button; in the text it makes a new line, in the
    // submitter field it does nothing.
    const int key = event.GetKeyCode();
    // The hook sees keys before the focused control does, and an event that isn't skipped ends
    // here. This also keeps Enter from reaching OK as the default button, which would otherwise
    // close the dialog from the submitter field. With the focus on Cancel, Enter is swallowed too.
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && FindFocus() != m_pOk) {
        if (FindFocus() == m_pText)
            event.Skip();
        return;
    }
    event.Skip();
}

void CDialogNotes::OnOK(wxCommandEvent&) {
    // Both fields are read while the window is still up, and the note is stored before EndModal
    // lets the caller go on, so NotesChanged is settled by the time RunNotesDialog asks.
    m_data.Store(m_pFamily, m_pText->GetPlainText().ToStdWstring(), m_pSubmitter->GetValue().ToStdWstring());
    m_pText->DiscardEdits();
    EndModal(wxID_OK);
}

// The result and changed are separate answers: OK on an untouched note still returns true, and
// changed comes from the data's own flag. It is read before the local dialog is destroyed.
bool RunNotesDialog(wxWindow* parent, CFamily* family, const AttachmentDialogRequest& request,
                    bool& changed) {
    CDialogNotes dialog(parent, family);
    dialog.SetEdit(request.edit);
    dialog.SetData(request.caption, request.name, request.object, request.objectType, request.objectID,
                   request.list);
    const bool ok = dialog.ShowModal() == wxID_OK;
    changed = dialog.NotesChanged();
    return ok;
}
