#pragma once
// The values of the GEDCOM import dialog and what the dialog does with them: the file, the
// family it goes into, the statistics and the character set; the character set named by a
// chosen file; and the checks before the dialog may close. The wx dialog only moves these
// between its controls.

#include "gedcom/format/GedcomImportOptions.h"

#include <string>

namespace GEDCOMParser {

class GedcomImportDialogData {
public:
    // The character sets of the list, in its order.
    static constexpr int kCharacterSetCount = 4;
    static const int kCharacterSetTextIds[kCharacterSetCount];

    // A copy of the options that always starts with "Create new family" and the short
    // statistics. familyOpen: whether the document has a family to import into; lastFolder:
    // where the file picker starts.
    GedcomImportDialogData(const GedcomImportOptions& options, bool familyOpen, std::wstring lastFolder);

    // After every exchange with the controls: without an open family the import can only go
    // into a new family.
    void AfterExchange();
    bool AreFamilyChoicesEnabled() const { return m_bFamilyOpen; }

    // The folder the file picker starts in, and where the next import's picker will.
    const std::wstring& GetLastFolder() const { return m_strLastFolder; }
    // A file chosen in the picker: its folder becomes the last folder, the options take its path
    // and the character set its header names (CHAR "ANSI", "WINDOWS" or "ANSEL" among the
    // unknown ones read as Windows-1252); a set the program does not know or none at all is
    // reported (texts 6287, 6286).
    void OnFileChosen(const std::wstring& path);
    // The import button with the path of the edit: a file that cannot be opened (6108) or is no
    // GEDCOM file (21008) keeps the dialog open; else the options take the path and the chosen
    // character set, and when the file's header names another known set the user chooses
    // (6289). True when the dialog may close.
    bool OnOK(const std::wstring& path);

    GedcomImportOptions& Options() { return m_options; }
    const GedcomImportOptions& Options() const { return m_options; }
    // The selected entry of the character-set list.
    int m_nCharacterSet = 0;

private:
    GedcomImportOptions m_options;
    bool m_bFamilyOpen;
    std::wstring m_strLastFolder;
};

} // namespace GEDCOMParser
