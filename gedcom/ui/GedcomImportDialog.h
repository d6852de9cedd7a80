#pragma once
// The GEDCOM import dialog: which file to import, into a new family or the open one, how
// detailed the log is and with which character set the file is read. A thin window over
// GedcomImportDialogData.

#include <wx/dialog.h>

#include "gedcom/ui/core/GedcomImportDialogData.h"

class wxChoice;
class wxRadioButton;
class wxTextCtrl;

namespace GEDCOMParser {

class GedcomImportDialog : public wxDialog {
public:
    // Control identifiers.
    enum : int {
        IDC_PROMPT = 4608,
        IDC_PATH = 4609,
        IDC_BROWSE = 4612,
        IDC_FAMILY_GROUP = 4619,
        IDC_STATISTICS_GROUP = 4620,
        IDC_NEW_FAMILY = 4621,
        IDC_OPEN_FAMILY = 4622,
        IDC_SHORT_STATISTICS = 4623,
        IDC_EXTENDED_STATISTICS = 4624,
        IDC_CHARACTER_SET = 4631,
        IDC_CHARACTER_SET_LABEL = 1632,
    };

    // familyOpen: whether there is a family to import into; lastFolder: where the file picker
    // starts.
    GedcomImportDialog(const GedcomImportOptions& options, bool familyOpen, const std::wstring& lastFolder,
                       wxWindow* parent);

    // After wxID_OK.
    const GedcomImportOptions& GetOptions() const { return m_data.Options(); }
    // The folder of the file chosen last, for the next import.
    const std::wstring& GetLastFolder() const { return m_data.GetLastFolder(); }

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // What the browse button does once the picker gave a file, and what the import button does;
    // callable as the controls call them.
    void TakeChosenFile(const wxString& path);
    void Confirm();

    wxTextCtrl* GetPathField() const { return m_editPath; }
    wxRadioButton* GetNewFamilyButton() const { return m_radioNewFamily; }
    wxRadioButton* GetOpenFamilyButton() const { return m_radioOpenFamily; }
    wxRadioButton* GetShortStatisticsButton() const { return m_radioShort; }
    wxChoice* GetCharacterSetList() const { return m_choiceCharacterSet; }

private:
    void OnBrowse(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    GedcomImportDialogData m_data;
    wxTextCtrl* m_editPath = nullptr;
    wxRadioButton* m_radioNewFamily = nullptr;
    wxRadioButton* m_radioOpenFamily = nullptr;
    wxRadioButton* m_radioShort = nullptr;
    wxChoice* m_choiceCharacterSet = nullptr;
};

} // namespace GEDCOMParser
