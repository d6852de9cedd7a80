#pragma once
// What the family session needs of the windows above it: the option dialogs and the log of a
// GEDCOM run, the wait cursor, the big message of the date check, the folder picker and the
// dialogs of the family commands. The application lends the wx implementation for its whole
// run (TScopedRegistration<IDocumentWindows>); tests lend recording ones. Without one, dialogs
// count as cancelled and nothing is shown.

#include "gedcom/format/GedcomExportOptions.h"
#include "gedcom/format/GedcomImportOptions.h"
#include "platform/text/CLineText.h"

#include <memory>
#include <string>

class CFamilyNewData;

namespace GEDCOMParser {
class GedcomLog;
}

class IDocumentWindows {
public:
    virtual ~IDocumentWindows() = default;

    // The GEDCOM import and export dialogs on a copy of the options; false when cancelled. The
    // export dialog reads and writes back the family name and the export folder.
    virtual bool EditImportOptions(GEDCOMParser::GedcomImportOptions& options) = 0;
    virtual bool EditExportOptions(GEDCOMParser::GedcomExportOptions& options, std::wstring* familyName,
                                   std::wstring* exportFolder) = 0;
    // The log dialog of a finished run, shown modally.
    virtual void ShowGedcomLog(const std::shared_ptr<GEDCOMParser::GedcomLog>& log) = 0;
    // The wait cursor over the main window while the session works.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    // A long text in the big message dialog (which can save it into a file). The text is taken
    // by value: a report of many megabytes is moved in, not copied.
    virtual void ShowBigMessage(const std::wstring& title, const std::wstring& heading,
                                std::wstring text) = 0;
    // The same for a report of many lines whose pieces are shared (the date check's): a window
    // that shows lines on demand takes it over as it is; by default it is joined.
    virtual void ShowLongMessage(const std::wstring& title, const std::wstring& heading, CLineText text) {
        ShowBigMessage(title, heading, text.Text());
    }

    // The folder picker with its title, starting in startFolder; true with an existing folder
    // in chosen, false when cancelled.
    virtual bool BrowseForFolder(const std::wstring& title, const std::wstring& startFolder,
                                 std::wstring& chosen) {
        (void)title, (void)startFolder, (void)chosen;
        return false;
    }
    // The new-family dialog on its values; true when the user confirmed checked values.
    virtual bool EditNewFamily(CFamilyNewData& data) {
        (void)data;
        return false;
    }
    // The rename dialog on the family's name; true with the new name (which may be empty).
    virtual bool EditFamilyName(std::wstring& name) {
        (void)name;
        return false;
    }
    // A family folder that was opened, created or saved under a new folder, for the list of
    // recent families.
    virtual void AddToRecentFiles(const std::wstring& folder) { (void)folder; }
};
