/*
 * Lists the sources of one owner above an entry form and hands every decision to m_data, so the
 * window only moves text between the controls and that object. SetData stores the input, builds
 * the controls from it and then fills the list. User edits travel from the controls through
 * ReadFields into m_data, which is then told what happened; results come back through ShowFields,
 * FillListRows and UpdateButtons. While m_bFilling is set, the edit and selection handlers do
 * nothing, so that filling the controls from code does not count as user input.
 */
#include "dialogs/attachments/CDialogSource.h"

#include "dialogs/attachments/CAttachmentHeader.h"
#include "dialogs/attachments/CDialogMedias.h"
#include "dialogs/attachments/CDialogNotes.h"
#include "platform/loc/Localization.h"
#include "platform/ui/CRichEditViewDescription.h"
#include "platform/ui/Pictures.h"
#include "resources/texts/TextIds.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

CDialogSource::CDialogSource(wxWindow* parent, CFamily* family)
    : CAttachmentDialog(parent, AttachmentText(TextId::SourceCaption)), m_pFamily(family), m_data(family) {
    m_data.m_strCaption = LoadLocalizedString(TextId::SourceCaption);
    // The lambda looks up m_pFamily when it runs and uses this dialog as the parent window, so a
    // copy of it must not outlive the dialog.
    m_mediaRunner = [this](const AttachmentDialogRequest& request, bool& changed) {
        return RunMediaDialog(this, m_pFamily, request, changed);
    };
}

// The order is fixed: Build takes the caption and the header names from m_data, and FillList
// writes into the list that Build creates. A further call would create a second set of controls,
// so call it once per dialog.
void CDialogSource::SetData(const std::wstring& caption, const std::wstring& name, const std::wstring& object,
                            int objectType, int objectID, AttachmentArray* sources) {
    m_data.SetData(caption, name, object, objectType, objectID, sources);
    Build();
    FillList();
}

// Returns null for an unknown id, and for a known one until Build has run. IDC_TITLE and IDC_TEXT
// also give null, because those controls are not wxTextCtrl members here and have getters of their
// own.
wxTextCtrl* CDialogSource::GetField(int id) const {
    switch (id) {
    case IDC_SHORT_TITLE:
        return m_pShortTitle;
    case IDC_AUTHOR:
        return m_pAuthor;
    case IDC_PUBLISHER:
        return m_pPublisher;
    case IDC_AGENCY:
        return m_pAgency;
    case IDC_NOTED_BY:
        return m_pNotedBy;
    default:
        return nullptr;
    }
}

wxButton* CDialogSource::GetButton(int id) const {
    switch (id) {
    case IDC_NOTES:
        return m_pNotes;
    case IDC_MEDIA:
        return m_pMedia;
    default:
        return CAttachmentDialog::GetButton(id);
    }
}

// Creates the controls and wires their events. The form fields are children of the static box
// rather than of the dialog, and the order in which they are created is also their Tab order,
// which here follows the grid from left to right.
void CDialogSource::Build() {
    SetTitle(m_data.m_strCaption);
    const int gap = FromDIP(8);
    m_pHeader = new CAttachmentHeader(this, 234, m_data.m_strName, m_data.m_strObject);

    m_pList = new wxListCtrl(this, IDC_LIST, wxDefaultPosition, FromDIP(wxSize(440, 130)),
                             wxLC_REPORT | wxLC_SINGLE_SEL);
    // The scroll bar is taken off first so that the two columns fit without horizontal scrolling.
    // With a list 440 wide and a bar of 17, unit is 423 / 8 = 52, and the columns get 52 and 364,
    // together 416.
    const int unit = (FromDIP(440) - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this)) / 8;
    m_pList->AppendColumn(AttachmentText(TextId::ColumnNumber), wxLIST_FORMAT_CENTRE, unit);
    m_pList->AppendColumn(AttachmentText(TextId::SourcesCaption), wxLIST_FORMAT_LEFT, 7 * unit);
    // Inserting or deleting rows from code can raise this event too. Without the test,
    // OnRowClicked would read the form and change the current row in the middle of a rebuild.
    m_pList->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
        if (!m_bFilling)
            OnRowClicked(static_cast<int>(event.GetIndex()));
    });
    m_pList->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& event) { OnListKey(event.GetKeyCode()); });

    wxSizer* listRow =
        MakeListRow(m_pList, TextId::AddSourceTip, TextId::UpdateSourceTip, TextId::DeleteSourceTip);

    auto* group = new wxStaticBoxSizer(wxVERTICAL, this);
    wxWindow* box = group->GetStaticBox();
    wxArrayString kinds;
    // The empty entry lets the user choose a blank title from the drop-down. The kinds after it
    // come from consecutive text ids with both ends included, so a new kind must keep that range
    // unbroken.
    kinds.Add(wxString());
    for (int id = CSourceDialogData::FIRST_KIND_TEXT; id <= CSourceDialogData::LAST_KIND_TEXT; ++id)
        kinds.Add(AttachmentText(id));
    m_pTitle = new wxComboBox(box, IDC_TITLE, wxString(), wxDefaultPosition, wxDefaultSize, kinds,
                              wxCB_DROPDOWN | wxCB_SORT);
    m_pTitle->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Edited(CSourceDialogData::FIELD_TITLE); });
    m_pTitle->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) {
        if (m_bFilling)
            return;
        // The form is read before the pick is reported. Reading it afterwards would overwrite
        // whatever OnTitlePicked had stored in the field strings.
        ReadFields();
        m_data.OnTitlePicked(event.GetString().ToStdWstring());
        UpdateButtons();
    });
    auto field = [&](int id) {
        auto* edit = new wxTextCtrl(box, id, wxString());
        return edit;
    };
    m_pShortTitle = field(IDC_SHORT_TITLE);
    m_pAuthor = field(IDC_AUTHOR);
    m_pNotedBy = field(IDC_NOTED_BY);
    m_pPublisher = field(IDC_PUBLISHER);
    m_pAgency = field(IDC_AGENCY);
    // Limits what the user can type in the two title fields; the other fields get no limit here.
    m_pTitle->SetMaxLength(255);
    m_pShortTitle->SetMaxLength(255);
    const std::pair<wxTextCtrl*, CSourceDialogData::EField> watched[] = {
        {m_pShortTitle, CSourceDialogData::FIELD_SHORT_TITLE},
        {m_pAuthor, CSourceDialogData::FIELD_AUTHOR},
        {m_pNotedBy, CSourceDialogData::FIELD_NOTED_BY},
        {m_pPublisher, CSourceDialogData::FIELD_PUBLISHER},
        {m_pAgency, CSourceDialogData::FIELD_AGENCY},
    };
    // The init capture copies the field code into each handler. The table is local to Build and
    // gone by the time a handler runs, and before C++20 a structured binding cannot be captured by
    // its plain name.
    for (const auto& [edit, which] : watched)
        edit->Bind(wxEVT_TEXT, [this, which = which](wxCommandEvent&) { Edited(which); });
    m_pText =
        new CRichEditViewDescription(box, IDC_TEXT, wxString(), wxDefaultPosition, FromDIP(wxSize(420, 110)));
    m_pText->SetToolTip(AttachmentText(TextId::NoteText));
    m_pText->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Edited(CSourceDialogData::FIELD_TEXT); });

    // Four columns hold two pairs of label and field, so the six pairs below make three rows.
    // Columns 1 and 3, counted from 0, are the fields and share the extra width; the labels keep
    // their size.
    auto* grid = new wxFlexGridSizer(4, FromDIP(6), gap);
    grid->AddGrowableCol(1, 1);
    grid->AddGrowableCol(3, 1);
    auto label = [&](int textId) { return new wxStaticText(box, wxID_ANY, AttachmentText(textId)); };
    grid->Add(label(TextId::SourceTitleLabel), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pTitle, 1, wxEXPAND);
    grid->Add(label(TextId::SourceAbbreviation), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pShortTitle, 1, wxEXPAND);
    grid->Add(label(TextId::SourceAuthor), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pAuthor, 1, wxEXPAND);
    grid->Add(label(TextId::RecordedBy), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pNotedBy, 1, wxEXPAND);
    grid->Add(label(TextId::SourcePublisher), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pPublisher, 1, wxEXPAND);
    grid->Add(label(TextId::SourceAgency), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pAgency, 1, wxEXPAND);
    group->Add(grid, 0, wxEXPAND | wxALL, FromDIP(6));
    group->Add(label(TextId::NotesTextLabel), 0, wxLEFT | wxRIGHT, FromDIP(6));
    group->Add(m_pText, 1, wxEXPAND | wxALL, FromDIP(6));
    // What the owner's citation says of the source: read from a file, shown and not edited.
    auto* cited = new wxBoxSizer(wxHORIZONTAL);
    cited->Add(label(TextId::Citation), 0, wxRIGHT, FromDIP(6));
    // Without auto-resizing, a new label text does not change the size of the control, so a long
    // citation cannot push the form wider. It is cut with an ellipsis, and ShowFields puts the
    // full text in the tooltip.
    m_pCitation = new wxStaticText(box, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                   wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
    cited->Add(m_pCitation, 1, wxEXPAND);
    group->Add(cited, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(6));

    m_pNotes = AttachmentButton(this, IDC_NOTES, TextId::NotesCaption, 181, TextId::ShowNotesTip);
    m_pMedia = AttachmentButton(this, IDC_MEDIA, TextId::MediaCountCaption, 199, TextId::ShowSourceMediaTip);
    m_pNotes->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNotes(); });
    m_pMedia->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnMedia(); });
    Arrange({m_pHeader, listRow, {group, 1}, MakeBottomRow({m_pNotes, m_pMedia})});
    Bind(wxEVT_CHAR_HOOK, &CDialogSource::OnCharHook, this);
}

// FillSourceList has to come first, because the rows are copied from what m_data holds at that
// moment.
void CDialogSource::FillList() {
    m_data.FillSourceList();
    FillListRows();
}

// Copies m_data into the form. ChangeValue, unlike SetValue, sends no text event; m_bFilling
// covers any event the text view may send. The buttons are refreshed last, once the form and
// m_data agree.
void CDialogSource::ShowFields() {
    m_bFilling = true;
    m_pTitle->ChangeValue(m_data.m_strTitle);
    m_pShortTitle->ChangeValue(m_data.m_strShortTitle);
    m_pAuthor->ChangeValue(m_data.m_strAuthor);
    m_pNotedBy->ChangeValue(m_data.m_strNotedBy);
    m_pPublisher->ChangeValue(m_data.m_strPublisher);
    m_pAgency->ChangeValue(m_data.m_strAgency);
    m_pText->SetPlainText(m_data.m_strText);
    m_pCitation->SetLabel(m_data.m_strCitation);
    m_pCitation->SetToolTip(m_data.m_strCitation);
    m_bFilling = false;
    UpdateButtons();
}

// The reverse of ShowFields, except for the citation, which is a label and has no input to read.
// Handlers call it before asking m_data to act, since m_data cannot see the controls.
void CDialogSource::ReadFields() {
    m_data.m_strTitle = m_pTitle->GetValue().ToStdWstring();
    m_data.m_strShortTitle = m_pShortTitle->GetValue().ToStdWstring();
    m_data.m_strAuthor = m_pAuthor->GetValue().ToStdWstring();
    m_data.m_strNotedBy = m_pNotedBy->GetValue().ToStdWstring();
    m_data.m_strPublisher = m_pPublisher->GetValue().ToStdWstring();
    m_data.m_strAgency = m_pAgency->GetValue().ToStdWstring();
    m_data.m_strText = m_pText->GetPlainText().ToStdWstring();
}

// Reads the whole form at each change, while the field code tells m_data which control was
// touched.
void CDialogSource::Edited(CSourceDialogData::EField field) {
    if (m_bFilling)
        return;
    ReadFields();
    m_data.OnFieldEdited(field);
    UpdateButtons();
}

void CDialogSource::UpdateButtons() {
    m_pAdd->Enable(m_data.CanAdd());
    m_pUpdate->Enable(m_data.CanUpdate());
    m_pDelete->Enable(m_data.CanDelete());
    const bool current = m_data.CanEditAttachments();
    m_pNotes->Enable(current);
    // Media needs both a current source and a runner. The counts in the two labels are set here as
    // well, so this must run after anything that can change the attachments.
    m_pMedia->Enable(current && static_cast<bool>(m_mediaRunner));
    m_pNotes->SetLabel(
        FormatTextWithCount(TextId::NotesCaption, m_data.CountOfCurrent(EAttachmentKind::Notes)));
    m_pMedia->SetLabel(
        FormatTextWithCount(TextId::MediaCountCaption, m_data.CountOfCurrent(EAttachmentKind::Media)));
}

void CDialogSource::FocusBadField() {
    if (m_data.m_nFocusField == CSourceDialogData::FIELD_TITLE)
        m_pTitle->SetFocus();
}

// When Add refuses, the list stays untouched and the focus goes to the field it named. On success
// m_nCurrent is the new row, and just that row is inserted; the form already shows its values.
void CDialogSource::OnAdd() {
    ReadFields();
    if (!m_data.Add()) {
        FocusBadField();
        return;
    }
    const int row = m_data.m_nCurrent;
    m_bFilling = true;
    m_pList->InsertItem(row, m_data.GetRowNumber(row));
    m_pList->SetItem(row, 1, m_data.GetRowTitle(row));
    m_bFilling = false;
    SelectRow(m_pList, row);
    UpdateButtons();
}

void CDialogSource::OnUpdate() {
    ReadFields();
    if (!m_data.Update()) {
        FocusBadField();
        return;
    }
    // An update rewrites the title column alone; the number in column 0 stays as it was.
    m_pList->SetItem(m_data.m_nCurrent, 1, m_data.GetRowTitle(m_data.m_nCurrent));
    SelectRow(m_pList, m_data.m_nCurrent);
    UpdateButtons();
}

void CDialogSource::OnDelete() {
    ReadFields();
    // After a deletion all rows are written again, which renews the numbers in column 0 and
    // reloads the form from the row that is now current.
    if (m_data.DeleteSelected())
        FillListRows();
    UpdateButtons();
}

void CDialogSource::OnNotes() {
    // The notes dialog is passed as a callback, so m_data prepares the request and decides whether
    // to open it, while the window supplies the parent and the family.
    m_data.EditAttachments(EAttachmentKind::Notes,
                           [this](const AttachmentDialogRequest& request, bool& changed) {
                               return RunNotesDialog(this, m_pFamily, request, changed);
                           });
    UpdateButtons();
}

void CDialogSource::OnMedia() {
    // OnMedia is public and can be called while its button is disabled. Calling an empty
    // std::function would throw, hence the test.
    if (m_mediaRunner)
        m_data.EditAttachments(EAttachmentKind::Media, m_mediaRunner);
    UpdateButtons();
}

// Pending form text must reach m_data before the row changes. The list then follows m_nCurrent and
// not the clicked row, so it shows the row m_data settled on.
void CDialogSource::OnRowClicked(int row) {
    ReadFields();
    const bool moved = m_data.ClickRow(row);
    FollowCurrentRow(m_pList, m_data.m_nCurrent, moved);
}

void CDialogSource::OnListKey(int keyCode) {
    const EListKey key = ListKeyOf(keyCode);
    if (key == EListKey::Other)
        return;
    ReadFields();
    const int rowsBefore = m_data.GetRowCount();
    // A page counts as at least one row, so that a very low list, which may report 0, still moves
    // on Page Up and Page Down.
    const bool moved = m_data.KeyDown(key, std::max(1, m_pList->GetCountPerPage()));
    // A key can change the number of rows. If there were 5 before and 4 after, the control is
    // rebuilt before the current row is followed, as its indexes would no longer match m_data.
    if (m_data.GetRowCount() != rowsBefore)
        FillListRows();
    FollowCurrentRow(m_pList, m_data.m_nCurrent, moved);
    UpdateButtons();
}

// Rebuilds the control from m_data. Each row is inserted with its number first, because SetItem
// needs an existing row. With no rows the list is simply emptied and the form is still refreshed.
void CDialogSource::FillListRows() {
    m_bFilling = true;
    m_pList->DeleteAllItems();
    for (int row = 0; row < m_data.GetRowCount(); ++row) {
        m_pList->InsertItem(row, m_data.GetRowNumber(row));
        m_pList->SetItem(row, 1, m_data.GetRowTitle(row));
    }
    m_bFilling = false;
    SelectRow(m_pList, m_data.m_nCurrent);
    ShowFields();
}

void CDialogSource::OnOK(wxCommandEvent&) {
    ReadFields();
    // CanClose judges the text just read from the form; if it refuses, the dialog stays open.
    if (!m_data.CanClose()) {
        FocusBadField();
        return;
    }
    EndModal(wxID_OK);
}

void CDialogSource::OnCharHook(wxKeyEvent& event) {
    // Enter never presses the default button from a field; in the text it makes a new line.
    const int key = event.GetKeyCode();
    // A key event that is not skipped ends here. Enter in the author field is swallowed, in the
    // text or the list it passes on, and on the OK button this test is false, so the last Skip
    // lets it press the button.
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && FindFocus() != m_pOk) {
        if (FindFocus() == m_pText || FindFocus() == m_pList)
            event.Skip();
        return;
    }
    event.Skip();
}
