#pragma once
// The GEDCOM export dialog: the file to write, the submitter, the header's note, how detailed
// the log is, whether media files are copied, whether the file is written for a re-import and
// its character set. A thin window over GedcomExportDialogData.

#include <wx/dialog.h>

#include "gedcom/ui/core/GedcomExportDialogData.h"

class wxChoice;
class wxRadioButton;
class wxTextCtrl;

namespace GEDCOMParser {

class GedcomExportDialog : public wxDialog {
public:
    enum : int {
        IDC_INSTRUCTION = 4607,
        IDC_FILE_LABEL = 4608,
        IDC_PATH = 4609,
        IDC_BROWSE = 4611,
        IDC_SUBMITTER_LABEL = 4600,
        IDC_ADDRESS_LABEL = 4601,
        IDC_NOTE_LABEL = 4602,
        IDC_SUBMITTER = 4604,
        IDC_ADDRESS = 4605,
        IDC_NOTE = 4606,
        IDC_STATISTICS_GROUP = 4620,
        IDC_SHORT_STATISTICS = 4623,
        IDC_EXTENDED_STATISTICS = 4624,
        IDC_MEDIA_GROUP = 4625,
        IDC_EXPORT_MEDIA = 4626,
        IDC_NO_MEDIA = 4627,
        IDC_STRUCTURE_GROUP = 4628,
        IDC_REIMPORT = 4629,
        IDC_NO_REIMPORT = 4630,
        IDC_CHARACTER_SET = 4631,
        IDC_CHARACTER_SET_LABEL = 1632,
    };

    // familyName and exportFolder: the document's texts the dialog reads and writes back.
    GedcomExportDialog(const GedcomExportOptions& options, std::wstring* familyName,
                       std::wstring* exportFolder, wxWindow* parent);

    // After wxID_OK.
    const GedcomExportOptions& GetOptions() const { return m_data.Options(); }

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // What the browse button does once the picker gave a file (replaceConfirmed: the picker
    // asked about replacing that very file), and what the export button does.
    void TakeChosenFile(const wxString& path, bool replaceConfirmed = true);
    void Confirm();

    wxTextCtrl* GetPathField() const { return m_editPath; }
    wxTextCtrl* GetSubmitterField() const { return m_editSubmitter; }
    wxTextCtrl* GetAddressField() const { return m_editAddress; }
    wxTextCtrl* GetNoteField() const { return m_editNote; }
    wxRadioButton* GetShortStatisticsButton() const { return m_radioShort; }
    wxRadioButton* GetExportMediaButton() const { return m_radioMedia; }
    wxRadioButton* GetReimportButton() const { return m_radioReimport; }
    wxChoice* GetCharacterSetList() const { return m_choiceCharacterSet; }

private:
    void OnBrowse(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    GedcomExportDialogData m_data;
    wxTextCtrl* m_editPath = nullptr;
    wxTextCtrl* m_editSubmitter = nullptr;
    wxTextCtrl* m_editAddress = nullptr;
    wxTextCtrl* m_editNote = nullptr;
    wxRadioButton* m_radioShort = nullptr;
    wxRadioButton* m_radioMedia = nullptr;
    wxRadioButton* m_radioReimport = nullptr;
    wxChoice* m_choiceCharacterSet = nullptr;
};

} // namespace GEDCOMParser
