/*
 * Builds the import window and passes values between its controls and m_data, which keeps the
 * options and makes the decisions. The constructor creates the controls, binds the browse and
 * import buttons and fills the controls once. Each exchange, in either direction, also runs
 * m_data.AfterExchange, so that step always sees a complete set of values. Browsing stores the
 * controls, asks for a file and refills the controls; confirming stores them and closes the dialog
 * only if m_data agrees.
 */
#include "gedcom/ui/GedcomImportDialog.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "gedcom/ui/GedcomDialogParts.h"
#include "platform/ui/RadioGroups.h"
#include "resources/texts/TextIds.h"

namespace GEDCOMParser {

GedcomImportDialog::GedcomImportDialog(const GedcomImportOptions& options, bool familyOpen,
                                       const std::wstring& lastFolder, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      m_data(options, familyOpen, lastFolder) {
    SetUpGedcomDialog(this, TextId::ImportFromGedcom);
    const int gap = FromDIP(6);

    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(new wxStaticText(this, IDC_PROMPT, GedcomDialogText(TextId::ImportPrompt)), 0,
              wxLEFT | wxRIGHT | wxTOP, 2 * gap);

    auto* pathRow = new wxBoxSizer(wxHORIZONTAL);
    m_editPath = new wxTextCtrl(this, IDC_PATH, wxString(), wxDefaultPosition, wxSize(FromDIP(440), -1));
    pathRow->Add(m_editPath, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap / 2);
    auto* browse =
        new wxBitmapButton(this, IDC_BROWSE, wxArtProvider::GetBitmapBundle(wxART_FILE_OPEN, wxART_BUTTON));
    pathRow->Add(browse, 0, wxALIGN_CENTER_VERTICAL);
    main->Add(pathRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 2 * gap);

    // Both buttons of this pair are kept, since TransferDataToWindow enables or disables the two
    // together; the statistics pair below needs only its first.
    main->Add(MakeRadioPair(this, IDC_FAMILY_GROUP, TextId::ImportInto, IDC_NEW_FAMILY,
                            TextId::ImportIntoNewFamily, IDC_OPEN_FAMILY, TextId::ImportIntoOpenFamily,
                            &m_radioNewFamily, &m_radioOpenFamily),
              0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 2 * gap);
    wxRadioButton* extended = nullptr;
    main->Add(MakeRadioPair(this, IDC_STATISTICS_GROUP, TextId::ImportStatistics, IDC_SHORT_STATISTICS,
                            TextId::ImportShortStatistics, IDC_EXTENDED_STATISTICS,
                            TextId::ImportExtendedStatistics, &m_radioShort, &extended),
              0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 2 * gap);

    main->Add(MakeCharacterSetRow(this, IDC_CHARACTER_SET_LABEL, IDC_CHARACTER_SET,
                                  GedcomImportDialogData::kCharacterSetTextIds,
                                  GedcomImportDialogData::kCharacterSetCount, &m_choiceCharacterSet),
              0, wxLEFT | wxRIGHT | wxTOP, 2 * gap);
    wxButton* ok = nullptr;
    main->Add(MakeOkCancelButtons(this, TextId::ImportButton, TextId::ImportCancel, &ok), 0,
              wxALIGN_RIGHT | wxALL, 2 * gap);
    // The window is fitted to its content first, as centring needs the final size.
    SetSizerAndFit(main);
    CentreOnParent();

    browse->Bind(wxEVT_BUTTON, &GedcomImportDialog::OnBrowse, this);
    // The handler does not skip the event, so the import button closes the dialog only through
    // Confirm.
    ok->Bind(wxEVT_BUTTON, &GedcomImportDialog::OnOK, this);
    // The controls hold the values from the start, also before the dialog is shown.
    TransferDataToWindow();
}

bool GedcomImportDialog::TransferDataToWindow() {
    // Runs before any value is read out of m_data, so the controls show the options as this call
    // leaves them.
    m_data.AfterExchange();
    m_editPath->ChangeValue(m_data.Options().pathParts.fullPath);
    DDX_RadioGroup(m_radioNewFamily, m_data.Options().currentFamily, false);
    DDX_RadioGroup(m_radioShort, m_data.Options().statisticsMode, false);
    // The family choice is either open as a whole or closed as a whole. The state is asked for on
    // every refill, so it follows changes in m_data.
    m_radioNewFamily->Enable(m_data.AreFamilyChoicesEnabled());
    m_radioOpenFamily->Enable(m_data.AreFamilyChoicesEnabled());
    m_choiceCharacterSet->SetSelection(m_data.m_nCharacterSet);
    return true;
}

// Accepts any input and reports success; whether the values will do is decided in m_data.OnOK.
bool GedcomImportDialog::TransferDataFromWindow() {
    m_data.Options().pathParts.fullPath = m_editPath->GetValue().ToStdWstring();
    DDX_RadioGroup(m_radioNewFamily, m_data.Options().currentFamily, true);
    DDX_RadioGroup(m_radioShort, m_data.Options().statisticsMode, true);
    // With nothing selected the list returns -1; this turns it into 0, the first entry.
    m_data.m_nCharacterSet = std::max(0, m_choiceCharacterSet->GetSelection());
    // Comes last, so that it works on the path, both radio choices and the character set just
    // read, not on a mix of old and new values.
    m_data.AfterExchange();
    return true;
}

void GedcomImportDialog::OnBrowse(wxCommandEvent&) {
    // The controls are stored before the picker opens, because TakeChosenFile refills them all
    // from m_data. Cancelling the picker leaves the fields as they were.
    TransferDataFromWindow();
    wxFileDialog picker(this, GedcomDialogText(TextId::OpenGedcomFile), m_data.GetLastFolder(), wxString(),
                        GedcomFileFilter(), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (picker.ShowModal() == wxID_OK)
        TakeChosenFile(picker.GetPath());
}

// Does not read the controls itself: whatever has not been stored by TransferDataFromWindow is
// replaced by the values in m_data. OnBrowse stores them beforehand, and another caller has to do
// the same to keep edits.
void GedcomImportDialog::TakeChosenFile(const wxString& path) {
    m_data.OnFileChosen(path.ToStdWstring());
    TransferDataToWindow();
}

void GedcomImportDialog::OnOK(wxCommandEvent&) {
    Confirm();
}

void GedcomImportDialog::Confirm() {
    // Stores all the controls before the check, so that GetOptions returns what was on screen when
    // the dialog closed.
    TransferDataFromWindow();
    // A refusal keeps the dialog open for another try. EndModal is valid only while ShowModal is
    // running.
    if (m_data.OnOK(m_editPath->GetValue().ToStdWstring()))
        EndModal(wxID_OK);
}

} // namespace GEDCOMParser
