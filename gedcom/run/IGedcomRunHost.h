#pragma once
// What an import or export run needs of the family document that starts it: the family to
// import into or a new temporary one, the document's folders, the option dialogs and the log
// dialog. The document implements this and registers itself; tests register their own.

#include "gedcom/format/GedcomExportOptions.h"
#include "gedcom/format/GedcomImportOptions.h"
#include "platform/core/Registry.h"

#include <memory>
#include <string>

class CFamily;

namespace GEDCOMParser {

class GedcomLog;

// The document side of a GEDCOM run.
class IGedcomRunHost {
public:
    virtual ~IGedcomRunHost() = default;

    // Closes the open family, makes a new one from the template database in a fresh private
    // folder under the temporary folder, opens it as the document's family under the given
    // name and returns it; null when that fails.
    virtual CFamily* CreateTemporaryFamily(const std::wstring& familyName) = 0;
    // The document's open family; null when none is open.
    virtual CFamily* GetOpenFamily() = 0;
    // A run that made a new family and fails hands it back here, so the document lets go of it.
    virtual void DiscardTemporaryFamily(CFamily* family) = 0;
    // Whether media files are kept in the family album, and where the album of a new family is.
    virtual bool KeepsMediaInAlbum() const = 0;
    virtual void SetAlbumFolder(const std::wstring& folder) = 0;
    // The folder the import dialog opens in next time.
    virtual void SetLastGedcomFolder(const std::wstring& folder) = 0;

    // The import and export dialogs on a copy of the options; false when cancelled. The export
    // dialog reads and writes back the document's family name and export folder.
    virtual bool EditImportOptions(GedcomImportOptions& options) = 0;
    virtual bool EditExportOptions(GedcomExportOptions& options, std::wstring* familyName,
                                   std::wstring* exportFolder) = 0;
    // The log dialog of a finished run, shown modally.
    virtual void ShowGedcomLog(const std::shared_ptr<GedcomLog>& log) = 0;

    // The wait cursor over the main window while a run works.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
};

// The document lent now (TScopedRegistration<IGedcomRunHost>), or null.
inline IGedcomRunHost* GetGedcomRunHost() {
    return TRegistry<IGedcomRunHost>::Get();
}

} // namespace GEDCOMParser
