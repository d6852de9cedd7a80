#pragma once
// The export run: options, family checks, mapping, format checks, the file and the log.

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/export/GedcomExporter.h"

#include <string>

class CFamily;

namespace GEDCOMParser {

// One export of a family: its context and the mapping of the family into the file. The family
// document creates one for each export command and deletes it afterwards.
class GedcomExportRun {
public:
    // The family to export and two texts of the document that the export dialog reads and
    // writes back (not owned).
    GedcomExportRun(CFamily* family, std::wstring* familyName, std::wstring* exportFolder);
    GedcomExportRun(const GedcomExportRun&) = delete;
    GedcomExportRun& operator=(const GedcomExportRun&) = delete;

    GedcomRunContext& GetContext() { return m_context; }
    const GedcomRunContext& GetContext() const { return m_context; }
    GedcomExporter& GetExporter() { return m_exporter; }

    // The export run behind the document's export command: options dialog, family checks,
    // mapping, format checks, the file, the log and its dialog. A file that cannot be written
    // is reported as a failure, never as a completed export.
    void OnExportGEDCOM();

private:
    std::wstring* m_pFamilyName;
    std::wstring* m_pExportFolder;
    GedcomRunContext m_context;
    GedcomExporter m_exporter;
};

} // namespace GEDCOMParser
