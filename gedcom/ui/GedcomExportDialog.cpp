/*
 * Builds the export window and moves values between its controls and m_data, which holds the
 * options and decides what is acceptable. The constructor creates the controls, binds the two
 * buttons and fills the fields once from m_data. After that, each action first reads the controls
 * into m_data, lets m_data work on the values, and then either refills the controls or closes the
 * dialog. Browsing ends in TakeChosenFile and the export button in Confirm, so both paths can also
 * be run without a click.
 */
#include "gedcom/ui/GedcomExportDialog.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "gedcom/ui/GedcomDialogParts.h"
#include "platform/ui/RadioGroups.h"
#include "resources/texts/TextIds.h"

namespace GEDCOMParser {

// m_data keeps the two string pointers and writes through them while the dialog is in use, so both
// strings, where given, must outlive the dialog.
GedcomExportDialog::GedcomExportDialog(const GedcomExportOptions& options, std::wstring* familyName,
                                       std::wstring* exportFolder, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      m_data(options, familyName, exportFolder) {
    SetUpGedcomDialog(this, TextId::ExportToGedcom);
    const int gap = FromDIP(6);

    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* instruction = new wxStaticText(this, IDC_INSTRUCTION, GedcomDialogText(TextId::ExportInstruction));
    // The text is wrapped before the sizer measures it; as one long line it would set the width of
    // the whole dialog, which is fitted to its content below.
    instruction->Wrap(FromDIP(620));
    main->Add(instruction, 0, wxLEFT | wxRIGHT | wxTOP, 2 * gap);

    auto* grid = new wxFlexGridSizer(2, gap, 2 * gap);
    // Columns count from 0, so the fields in column 1 take the spare width and the labels keep
    // their natural size.
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, IDC_FILE_LABEL, GedcomDialogText(TextId::ExportFileName)), 0,
              wxALIGN_CENTER_VERTICAL);
    auto* pathRow = new wxBoxSizer(wxHORIZONTAL);
    m_editPath = new wxTextCtrl(this, IDC_PATH, wxString(), wxDefaultPosition, wxSize(FromDIP(420), -1));
    pathRow->Add(m_editPath, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap / 2);
    auto* browse = new wxBitmapButton(this, IDC_BROWSE,
                                      wxArtProvider::GetBitmapBundle(wxART_FILE_SAVE_AS, wxART_BUTTON));
    pathRow->Add(browse, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(pathRow, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, IDC_SUBMITTER_LABEL, GedcomDialogText(TextId::ExportSubmitterName)), 0,
              wxALIGN_CENTER_VERTICAL);
    m_editSubmitter = new wxTextCtrl(this, IDC_SUBMITTER);
    grid->Add(m_editSubmitter, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, IDC_ADDRESS_LABEL, GedcomDialogText(TextId::ExportSubmitterAddress)), 0,
              wxALIGN_CENTER_VERTICAL);
    m_editAddress = new wxTextCtrl(this, IDC_ADDRESS);
    grid->Add(m_editAddress, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, IDC_NOTE_LABEL, GedcomDialogText(TextId::ExportNote)), 0,
              wxALIGN_TOP | wxTOP, gap / 2);
    m_editNote = new wxTextCtrl(this, IDC_NOTE, wxString(), wxDefaultPosition, wxSize(-1, FromDIP(80)),
                                wxTE_MULTILINE);
    grid->Add(m_editNote, 1, wxEXPAND);
    main->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 2 * gap);

    // Receives the second button of each pair in turn and is not read again: a pair is exchanged
    // through its first button, so only that one is kept as a member.
    wxRadioButton* other = nullptr;
    main->Add(MakeRadioPair(this, IDC_STATISTICS_GROUP, TextId::ExportStatistics, IDC_SHORT_STATISTICS,
                            TextId::ExportShortStatistics, IDC_EXTENDED_STATISTICS,
                            TextId::ExportExtendedStatistics, &m_radioShort, &other),
              0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 2 * gap);
    main->Add(MakeRadioPair(this, IDC_MEDIA_GROUP, TextId::ExportMediaGroup, IDC_EXPORT_MEDIA,
                            TextId::ExportMediaFiles, IDC_NO_MEDIA, TextId::NoMediaFiles, &m_radioMedia,
                            &other),
              0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 2 * gap);
    main->Add(MakeRadioPair(this, IDC_STRUCTURE_GROUP, TextId::ExportStructure, IDC_REIMPORT,
                            TextId::ExportForReimport, IDC_NO_REIMPORT, TextId::ExportNotForReimport,
                            &m_radioReimport, &other),
              0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 2 * gap);

    main->Add(MakeCharacterSetRow(this, IDC_CHARACTER_SET_LABEL, IDC_CHARACTER_SET,
                                  GedcomExportDialogData::kCharacterSetTextIds,
                                  GedcomExportDialogData::kCharacterSetCount, &m_choiceCharacterSet),
              0, wxLEFT | wxRIGHT | wxTOP, 2 * gap);
    wxButton* ok = nullptr;
    main->Add(MakeOkCancelButtons(this, TextId::ExportButton, TextId::ExportCancel, &ok), 0,
              wxALIGN_RIGHT | wxALL, 2 * gap);
    // Fitting comes before centring, because the centred position depends on the final size.
    SetSizerAndFit(main);
    CentreOnParent();

    // Neither handler skips its event, so a click on the export button closes the dialog only by
    // way of Confirm, after the checks have passed.
    browse->Bind(wxEVT_BUTTON, &GedcomExportDialog::OnBrowse, this);
    ok->Bind(wxEVT_BUTTON, &GedcomExportDialog::OnOK, this);
    // The controls hold the values from the start, also before the dialog is shown.
    TransferDataToWindow();
}

// wxDialog calls this again when it initialises itself for showing. A value put straight into a
// control before that is lost unless TransferDataFromWindow has stored it in m_data.
bool GedcomExportDialog::TransferDataToWindow() {
    GedcomExportOptions& options = m_data.Options();
    // ChangeValue sends no text event, unlike SetValue, so filling the fields does not look like
    // typing.
    m_editPath->ChangeValue(options.pathParts.fullPath);
    m_editSubmitter->ChangeValue(options.submitterName);
    m_editAddress->ChangeValue(options.submitterAddress);
    m_editNote->ChangeValue(options.note);
    // The last argument gives the direction: false sets the buttons from the option, true reads
    // them back. Option value 0 stands for the first button of a pair, here the short statistics.
    DDX_RadioGroup(m_radioShort, options.statisticsMode, false);
    DDX_RadioGroup(m_radioMedia, options.mediaFlag, false);
    DDX_RadioGroup(m_radioReimport, options.reimport, false);
    m_choiceCharacterSet->SetSelection(m_data.m_nCharacterSet);
    return true;
}

// Only copies and checks nothing; the checks are made in GedcomExportDialogData::OnOK.
bool GedcomExportDialog::TransferDataFromWindow() {
    GedcomExportOptions& options = m_data.Options();
    // Only the full path is replaced here. The folder and base name in pathParts still belong to
    // the path split last, until OnOK or OnFileChosen splits the new one.
    options.pathParts.fullPath = m_editPath->GetValue().ToStdWstring();
    options.submitterName = m_editSubmitter->GetValue().ToStdWstring();
    options.submitterAddress = m_editAddress->GetValue().ToStdWstring();
    options.note = m_editNote->GetValue().ToStdWstring();
    DDX_RadioGroup(m_radioShort, options.statisticsMode, true);
    DDX_RadioGroup(m_radioMedia, options.mediaFlag, true);
    DDX_RadioGroup(m_radioReimport, options.reimport, true);
    // A list without a selection returns -1, which becomes 0, the first character set, so the
    // index stays usable for the list of text identifiers.
    m_data.m_nCharacterSet = std::max(0, m_choiceCharacterSet->GetSelection());
    return true;
}

void GedcomExportDialog::OnBrowse(wxCommandEvent&) {
    TransferDataFromWindow();
    // The starting folder and the proposed name come from the document's two strings, not from
    // what is typed in the path field.
    wxFileDialog picker(this, GedcomDialogText(TextId::SaveGedcomFileAs), m_data.GetBrowseFolder(),
                        m_data.GetProposedFileName(), GedcomFileFilter(), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (picker.ShowModal() != wxID_OK)
        return;
    wxFileName chosen(picker.GetPath());
    // The picker asked about the name as typed; a name that gets its extension here is asked
    // about again when it is there already.
    const bool typedExtension = chosen.HasExt();
    // A picked "tree" becomes "tree.GED" and counts as not confirmed, while "tree.ged" or
    // "tree.txt" is kept as it is and counts as confirmed.
    if (!typedExtension)
        chosen.SetExt("GED");
    TakeChosenFile(chosen.GetFullPath(), typedExtension);
}

void GedcomExportDialog::TakeChosenFile(const wxString& path, bool replaceConfirmed) {
    // Stores what has been typed first, because the refill at the end sets every field from m_data
    // and would otherwise put the old submitter, address and note back.
    TransferDataFromWindow();
    m_data.OnFileChosen(path.ToStdWstring(), replaceConfirmed);
    TransferDataToWindow();
}

void GedcomExportDialog::OnOK(wxCommandEvent&) {
    Confirm();
}

void GedcomExportDialog::Confirm() {
    TransferDataFromWindow();
    // When a check fails the dialog stays open with its fields untouched, so the user can correct
    // them. EndModal needs the dialog to be running through ShowModal.
    if (m_data.OnOK(m_editPath->GetValue().ToStdWstring()))
        EndModal(wxID_OK);
}

} // namespace GEDCOMParser
