#pragma once
// What the family session needs of the windows above it: the option dialogs and the log of a
// GEDCOM run, the wait cursor and the big message of the date check. The application lends
// the wx implementation for its whole run (TScopedRegistration<IDocumentWindows>); tests lend
// recording ones. Without one, dialogs count as cancelled and nothing is shown.

#include "gedcom/format/GedcomExportOptions.h"
#include "gedcom/format/GedcomImportOptions.h"

#include <memory>
#include <string>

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
    // A long text in the big message dialog (which can save it into a file).
    virtual void ShowBigMessage(const std::wstring& title, const std::wstring& heading,
                                const std::wstring& text) = 0;
};
