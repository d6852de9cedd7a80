/*
 * Runs the window that edits an owner's media: thumbnails above, the form of the current medium
 * below. CMediaDialogData holds the entry and decides what may be added, updated, deleted or
 * closed, while this class moves values between it and the controls. ReadFields carries the form
 * into the data before a handler acts on it, and ShowFields or FillThumbnails bring the result
 * back. m_bFilling marks the program's own filling, so that it isn't taken for the user's edits.
 * SetEdit, if used, comes before SetData, which creates the controls and must precede ShowModal.
 */
#include "dialogs/attachments/CDialogMedias.h"

#include "dialogs/attachments/CAttachmentHeader.h"
#include "dialogs/attachments/CDialogNotes.h"
#include "dialogs/attachments/CDialogSource.h"
#include "dialogs/media/CScrollViewImages.h"
#include "model/attachments/CMedia.h"
#include "model/attachments/MediaKinds.h"
#include "model/dates/ICalendarDialog.h"
#include "platform/files/IDocumentFolders.h"
#include "platform/files/MediaHelpers.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "platform/ui/CMaskedEdit.h"
#include "platform/ui/Pictures.h"
#include "resources/texts/TextIds.h"
#include "session/family/CFamilySession.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The file chooser of the program: one existing file, starting in the album or at the link.
std::wstring ChooseFile(wxWindow* parent, const std::wstring& link) {
    wxString folder;
    wxString name;
    // A web address has no local folder to open, so it is treated like an empty link. Without a
    // folder provider the folder stays empty and the choice of a start folder is left to the
    // toolkit.
    if (link.empty() || IsUrlPath(link)) {
        if (const IDocumentFolders* folders = GetDocumentFolders())
            folder = JoinPath(L"Media", folders->GetFamilyFolder());
    } else {
        std::wstring linkFolder;
        GetFolderOfPath(link, linkFolder, true);
        folder = linkFolder;
        // The name is whatever follows the folder in the link, so linkFolder has to be an exact
        // leading part of link; a folder longer than the link would make substr throw.
        name = link.substr(linkFolder.size());
    }
    wxString filter = AttachmentText(TextId::AllFilesFilter);
    // The toolkit expects description and pattern pairs split by single bars with no end mark, so
    // a text such as "All files|*.*||" becomes "All files|*.*".
    filter.Replace("||", "");
    wxFileDialog dialog(parent, wxString(), folder, name, filter, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return std::wstring();
    return dialog.GetPath().ToStdWstring();
}

} // namespace

CDialogMedias::CDialogMedias(wxWindow* parent, CFamily* family)
    : CAttachmentDialog(parent, AttachmentText(TextId::MediaCaption)), m_pFamily(family), m_data(family) {
    m_data.m_strCaption = LoadLocalizedString(TextId::MediaCaption);
    // The default chooser sits behind a replaceable function, so OnBrowse can run without opening
    // a real file window.
    m_chooser = [this](const std::wstring& link) { return ChooseFile(this, link); };
}

CDialogMedias::CDialogMedias(wxWindow* parent, CFamilySession& session)
    : CDialogMedias(parent, session.FamilyForEdit()) {}

void CDialogMedias::SetData(CPerson* owner, const std::wstring& caption, const std::wstring& name,
                            const std::wstring& object, int objectType, int objectID, AttachmentArray* media,
                            int kind) {
    m_data.SetData(owner, caption, name, object, objectType, objectID, media, kind);
    Build();
    m_data.Init();
    FillThumbnails();
    ShowFields();
}

wxButton* CDialogMedias::GetButton(int id) const {
    switch (id) {
    case IDC_NOTES:
        return m_pNotes;
    case IDC_SOURCES:
        return m_pSources;
    default:
        return CAttachmentDialog::GetButton(id);
    }
}

wxTextCtrl* CDialogMedias::GetField(int id) const {
    switch (id) {
    case IDC_LINK:
        return m_pLink;
    case IDC_TITLE:
        return m_pTitle;
    case IDC_DATE:
        return m_pDate;
    case IDC_PLACE:
        return m_pPlace;
    case IDC_TIME:
        return reinterpret_cast<wxTextCtrl*>(m_pTime);
    default:
        return nullptr;
    }
}

void CDialogMedias::Build() {
    SetTitle(m_data.m_strCaption);
    const int gap = FromDIP(8);
    m_pHeader = new CAttachmentHeader(this, m_data.HeaderPicture(), m_data.m_strName, m_data.m_strObject);

    m_pView = new CScrollViewImages(this, CScrollViewImages::kDefaultId, wxDefaultPosition,
                                    FromDIP(wxSize(480, 250)));
    m_pView->SetSingleSelection(true);
    m_pView->SetOwner(this);
    // A change of selection first brings the form into the data, so that AskSaveEntry judges what
    // the user typed last. The current medium moves only in the other handler, which passes the
    // event's number on and refills the form. Both ignore events raised while the dialog fills
    // itself.
    Bind(WM_MEDIA_SELECTION_CHANGED, [this](wxCommandEvent&) {
        if (m_bFilling)
            return;
        ReadFields();
        m_data.AskSaveEntry();
    });
    Bind(WM_MEDIA_CURRENT_CHANGED, [this](wxCommandEvent& event) {
        if (m_bFilling)
            return;
        m_data.OnCurrentChanged(event.GetInt());
        ShowFields();
    });

    wxSizer* viewRow = MakeListRow(m_pView, 0, 0, 0);

    auto* group = new wxStaticBoxSizer(wxVERTICAL, this);
    wxWindow* box = group->GetStaticBox();
    m_pKind = new wxChoice(box, IDC_KIND);
    for (int entry = 0; entry < CMediaDialogData::KIND_COUNT; ++entry)
        m_pKind->Append(AttachmentText(CMediaDialogData::KindTextId(entry)));
    m_pKind->Enable(m_data.IsKindListEnabled());
    m_pKind->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { Edited(); });
    m_pLink = new wxTextCtrl(box, IDC_LINK, wxString());
    auto* browse = AttachmentButton(box, IDC_BROWSE, 0, 255, 0);
    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });
    m_pTitle = new wxTextCtrl(box, IDC_TITLE, wxString());
    m_pDate = new wxTextCtrl(box, IDC_DATE, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    // The date field is read-only, so a click on it opens the calendar as the button does.
    // CallAfter delays this until the mouse event has been handled to its end; a modal window
    // opened from inside it could disturb the field's own mouse handling.
    m_pDate->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
        event.Skip();
        CallAfter([this]() { OnDateButton(); });
    });
    auto* calendar = AttachmentButton(box, IDC_CALENDAR, 0, 196, 0);
    calendar->SetToolTip(AttachmentText(TextId::CalendarTip));
    // AttachmentButton got no text here, so the label is empty when the picture was found and
    // "..." when it wasn't. Both cases take the date text, and the button is readable with or
    // without its picture.
    if (calendar->GetLabel().empty() || calendar->GetLabel() == "...")
        calendar->SetLabel(AttachmentText(TextId::Date));
    calendar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDateButton(); });
    m_pTime = new CMaskedEdit(box, IDC_TIME, wxString(), wxDefaultPosition, FromDIP(wxSize(70, -1)));
    m_pTime->EnableMask("dd:dd", "__:__", '0');
    m_pTime->SetValidChars("1234567890");
    m_pTime->SetToolTip(AttachmentText(TextId::TimeTip));
    m_pPlace = new wxTextCtrl(box, IDC_PLACE, wxString());
    m_pPlace->SetToolTip(AttachmentText(TextId::PlaceTip));
    m_pActual = new wxCheckBox(box, IDC_ACTUAL, AttachmentText(TextId::Current));
    // The date field has no handler here because the user can't type into it; its changes come
    // through OnDateButton.
    for (wxTextCtrl* edit : {m_pLink, m_pTitle, m_pPlace})
        edit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Edited(); });
    m_pTime->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Edited(); });
    m_pActual->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Edited(); });

    // Three columns: label, field, and the browse button that only the first row has. The zero
    // spacers fill the unused cells; leaving one out would shift all later controls by a cell.
    // Only the middle column grows with the window.
    auto* grid = new wxFlexGridSizer(3, FromDIP(6), gap);
    grid->AddGrowableCol(1, 1);
    auto label = [&](int id) { return new wxStaticText(box, wxID_ANY, AttachmentText(id)); };
    grid->Add(label(TextId::MediumFileLabel), 0, wxALIGN_CENTER_VERTICAL);
    auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
    fileRow->Add(m_pKind, 0, wxRIGHT, FromDIP(6));
    fileRow->Add(m_pLink, 1, wxALIGN_CENTER_VERTICAL);
    grid->Add(fileRow, 1, wxEXPAND);
    grid->Add(browse, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(label(TextId::MediumTitleLabel), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pTitle, 1, wxEXPAND);
    grid->AddSpacer(0);
    grid->Add(label(TextId::Date), 0, wxALIGN_CENTER_VERTICAL);
    auto* dateRow = new wxBoxSizer(wxHORIZONTAL);
    dateRow->Add(m_pDate, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    dateRow->Add(calendar, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    dateRow->Add(m_pTime, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(dateRow, 1, wxEXPAND);
    grid->AddSpacer(0);
    grid->Add(label(TextId::Place), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pPlace, 1, wxEXPAND);
    grid->AddSpacer(0);
    grid->AddSpacer(0);
    grid->Add(m_pActual, 0);
    group->Add(grid, 0, wxEXPAND | wxALL, FromDIP(6));

    m_pSources = AttachmentButton(this, IDC_SOURCES, TextId::SourcesCaption, 236, TextId::ShowSources);
    m_pNotes = AttachmentButton(this, IDC_NOTES, TextId::NotesCaption, 181, TextId::ShowNotesTip);
    m_pSources->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSources(); });
    m_pNotes->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNotes(); });
    // The thumbnail row alone has a proportion, so it takes all the spare height when the dialog
    // grows, and the head, form and buttons keep theirs.
    Arrange({m_pHeader, {viewRow, 1}, group, MakeBottomRow({m_pSources, m_pNotes})});
}

// Rebuilds the whole view from the live media and restores the selection. m_bFilling stays set
// throughout, so selection events sent meanwhile neither ask to save the entry nor replace the
// form.
void CDialogMedias::FillThumbnails() {
    m_bFilling = true;
    m_pView->SetMedia(m_data.LiveMedia(),
                      [this](const CMedia& medium) { return m_data.BuildMediumInfo(medium); });
    // m_nCurrent isn't the view's own position, since the view shows only the live media; it has
    // to be translated first. A negative result means that there is no thumbnail to select.
    const int visible = m_data.GetVisibleIndex(m_data.m_nCurrent);
    if (visible >= 0) {
        m_pView->Select(visible, false);
        m_pView->EnsureVisible(visible);
    }
    m_bFilling = false;
}

// Overwrites every control with the data's entry, so anything typed but not yet read is lost;
// handlers call ReadFields first. ChangeValue sends no text event, and m_bFilling covers the
// controls that are set in other ways.
void CDialogMedias::ShowFields() {
    m_bFilling = true;
    m_pKind->SetSelection(m_data.m_nKind);
    m_pLink->ChangeValue(m_data.m_strLink);
    m_pTitle->ChangeValue(m_data.m_strTitle);
    m_pDate->ChangeValue(m_data.m_strDate);
    m_pTime->SetMaskedValue(m_data.m_strTime);
    m_pPlace->ChangeValue(m_data.m_strPlace);
    m_pActual->SetValue(m_data.m_bActual != 0);
    m_bFilling = false;
    // Runs after the flag is cleared and in every refill, because a new entry can change which
    // buttons apply and the counts on them.
    UpdateButtons();
}

void CDialogMedias::ReadFields() {
    // GetSelection gives wxNOT_FOUND (-1) when no kind is selected, and that value goes into
    // m_nKind as it is.
    m_data.m_nKind = m_pKind->GetSelection();
    m_data.m_strLink = m_pLink->GetValue().ToStdWstring();
    m_data.m_strTitle = m_pTitle->GetValue().ToStdWstring();
    m_data.m_strDate = m_pDate->GetValue().ToStdWstring();
    m_data.m_strTime = m_pTime->GetValue().ToStdWstring();
    m_data.m_strPlace = m_pPlace->GetValue().ToStdWstring();
    m_data.m_bActual = m_pActual->GetValue() ? 1 : 0;
}

// Shared by all the editable controls. The data must have the new values before OnFieldEdited
// runs, and the buttons come last because CanAdd and CanUpdate answer from the data.
void CDialogMedias::Edited() {
    if (m_bFilling)
        return;
    ReadFields();
    m_data.OnFieldEdited();
    UpdateButtons();
}

// Add and Update follow the data's own rules; Delete, notes and sources need only a current
// medium. The labels are written anew each time, so the counts on them follow the current medium.
void CDialogMedias::UpdateButtons() {
    const bool current = m_data.HasCurrent();
    m_pAdd->Enable(m_data.CanAdd());
    m_pUpdate->Enable(m_data.CanUpdate());
    m_pDelete->Enable(current);
    m_pNotes->Enable(current);
    m_pSources->Enable(current);
    m_pNotes->SetLabel(
        FormatTextWithCount(TextId::NotesCaption, m_data.CountOfCurrent(EAttachmentKind::Notes)));
    m_pSources->SetLabel(
        FormatTextWithCount(TextId::SourcesCaption, m_data.CountOfCurrent(EAttachmentKind::Sources)));
}

void CDialogMedias::FocusBadField() {
    // m_nFocusField is the data's answer to which field holds the entry back. For any other value
    // the focus stays where it is.
    switch (m_data.m_nFocusField) {
    case CMediaDialogData::FIELD_LINK:
        m_pLink->SetFocus();
        break;
    case CMediaDialogData::FIELD_DATE:
        m_pDate->SetFocus();
        break;
    case CMediaDialogData::FIELD_TIME:
        m_pTime->SetFocus();
        break;
    default:
        break;
    }
}

void CDialogMedias::OnAdd() {
    // The form as it stands: the link and the actual box are read like every other field.
    ReadFields();
    // A refused entry leaves the form as typed and puts the focus on the field to correct. After
    // success the thumbnails are rebuilt, but the form isn't rewritten.
    if (!m_data.Add()) {
        FocusBadField();
        return;
    }
    FillThumbnails();
    UpdateButtons();
}

void CDialogMedias::OnUpdate() {
    ReadFields();
    if (!m_data.Update()) {
        FocusBadField();
        return;
    }
    FillThumbnails();
    UpdateButtons();
}

void CDialogMedias::OnDelete() {
    ReadFields();
    // Unlike after Add and Update, the form is refilled too, since it still shows the medium that
    // was just deleted. When DeleteCurrent returns false, nothing on screen changes.
    if (m_data.DeleteCurrent()) {
        FillThumbnails();
        ShowFields();
    }
}

void CDialogMedias::OnBrowse() {
    ReadFields();
    // An empty path stands for a cancelled choice, and a missing chooser is treated the same way:
    // the link and the form stay as they are.
    const std::wstring chosen = m_chooser ? m_chooser(m_data.m_strLink) : std::wstring();
    if (chosen.empty())
        return;
    // The chosen file goes through CopyMediaToAlbum first, and the data gets that function's
    // result, not the path the user picked. ShowFields then puts whatever OnFileChosen altered
    // into the form.
    m_data.OnFileChosen(CopyMediaToAlbum(chosen));
    ShowFields();
}

void CDialogMedias::OnNotes() {
    // EditAttachments prepares the request and calls back to run the window. The callback reports
    // two separate things: its return value says whether OK ended the window, changed whether the
    // list was altered.
    m_data.EditAttachments(EAttachmentKind::Notes,
                           [this](const AttachmentDialogRequest& request, bool& changed) {
                               return RunNotesDialog(this, m_pFamily, request, changed);
                           });
    FillThumbnails();
    UpdateButtons();
}

void CDialogMedias::OnSources() {
    m_data.EditAttachments(EAttachmentKind::Sources,
                           [this](const AttachmentDialogRequest& request, bool& changed) {
                               CDialogSource dialog(this, m_pFamily);
                               // The same edit is handed down before SetData, so that the sources
                               // are staged together with the media and not written apart from
                               // them.
                               dialog.SetEdit(request.edit);
                               dialog.SetData(request.caption, request.name, request.object,
                                              request.objectType, request.objectID, request.list);
                               const bool ok = dialog.ShowModal() == wxID_OK;
                               changed = dialog.Changed();
                               return ok;
                           });
    UpdateButtons();
}

void CDialogMedias::OnDateButton() {
    // The form is read first because ShowFields rewrites all of it, not just the date. When
    // OnDateChosen returns false, the form isn't touched.
    ReadFields();
    if (m_data.OnDateChosen(EditDateWithCalendar(m_data.m_strDate, 0)))
        ShowFields();
}

// The event isn't skipped, so the toolkit doesn't close the dialog by itself; it ends only through
// EndModal, after CanClose has agreed. A refusal keeps it open with the focus on the field at
// fault.
void CDialogMedias::OnOK(wxCommandEvent&) {
    ReadFields();
    if (!m_data.CanClose()) {
        FocusBadField();
        return;
    }
    EndModal(wxID_OK);
}

// Cancel, too, can be refused. Escape and the close box arrive here as well, so CanCancel is asked
// whichever way the user leaves.
void CDialogMedias::OnCancel(wxCommandEvent&) {
    ReadFields();
    if (!m_data.CanCancel()) {
        FocusBadField();
        return;
    }
    EndModal(wxID_CANCEL);
}

bool RunMediaDialog(wxWindow* parent, CFamily* family, const AttachmentDialogRequest& request,
                    bool& changed) {
    CDialogMedias dialog(parent, family);
    dialog.SetEdit(request.edit);
    dialog.SetData(nullptr, request.caption, request.name, request.object, request.objectType,
                   request.objectID, request.list, MEDIA_KIND_ANY);
    const bool ok = dialog.ShowModal() == wxID_OK;
    // Set after Cancel as well as after OK, so a caller can learn of changes even when the result
    // is false. It must be read here, while the dialog still exists.
    changed = dialog.Changed();
    return ok;
}
