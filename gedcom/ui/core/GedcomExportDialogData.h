#pragma once
// The values of the GEDCOM export dialog and what the dialog does with them: the file, the
// submitter, the header's note, the statistics, the media, the re-import structure and the
// character set; the two texts of the document the dialog reads and writes back (the family
// name, which names the file, and the export folder); and the checks before the dialog may
// close. The wx dialog only moves these between its controls.

#include "gedcom/format/GedcomExportOptions.h"

#include <string>

namespace GEDCOMParser {

class GedcomExportDialogData {
public:
    // The character sets a file can be written in, in the list's order.
    static constexpr int kCharacterSetCount = 3;
    static const int kCharacterSetTextIds[kCharacterSetCount];

    // A copy of the options with the family's name as submitter that always starts with media
    // exported, the re-import structure, the short statistics and an empty file name.
    // familyName and exportFolder are the document's texts (not owned, may be null).
    GedcomExportDialogData(const GedcomExportOptions& options, std::wstring* familyName,
                           std::wstring* exportFolder);

    // What the file picker proposes: the family's name in the export folder.
    std::wstring GetProposedFileName() const;
    std::wstring GetBrowseFolder() const;
    // A file chosen in the picker: the options take its path, the export folder its folder and
    // the family name its base name. replaceConfirmed: the picker has asked about replacing it.
    void OnFileChosen(const std::wstring& path, bool replaceConfirmed = true);
    // The export button with the dialog's texts: the path must not be empty (6105), the
    // submitter's name must hold 1 to 60 characters (6106) and the address at most 60 (6107);
    // a file that is there already is replaced only when the user says so (21020), unless the
    // picker asked about it. True when the dialog may close.
    bool OnOK(const std::wstring& path);

    GedcomExportOptions& Options() { return m_options; }
    const GedcomExportOptions& Options() const { return m_options; }
    int m_nCharacterSet = 0;

private:
    void TakePath(const std::wstring& path);

    GedcomExportOptions m_options;
    std::wstring* m_pFamilyName;
    std::wstring* m_pExportFolder;
    // The file the picker asked about replacing.
    std::wstring m_strConfirmedPath;
};

} // namespace GEDCOMParser
