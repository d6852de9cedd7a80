#pragma once
// The import run: the import command, the import worker and the import of a given file.

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/import/GedcomImporter.h"
#include "gedcom/reader/GedcomFileReader.h"

#include <exception>
#include <string>

class CFamily;

namespace GEDCOMParser {

// One import: its context, the reading of the file into the context's document and the
// mapping of the document into the family. The family document creates one for each import
// command and deletes it afterwards.
class GedcomImportRun {
public:
    GedcomImportRun();
    GedcomImportRun(const GedcomImportRun&) = delete;
    GedcomImportRun& operator=(const GedcomImportRun&) = delete;

    GedcomRunContext& GetContext() { return m_context; }
    const GedcomRunContext& GetContext() const { return m_context; }
    GedcomFileReader& GetReader() { return m_reader; }
    GedcomImporter& GetImporter() { return m_importer; }

    // The import command: the import dialog, then the import worker with its choices. The
    // family imported into, or null (cancelled, no family, or the run failed).
    CFamily* OnImportGEDCOM();
    // The import worker: into a new temporary family named familyName (newFamily not 0) or
    // into the open family. When the run fails, the open family is left as it was, a new one
    // is given back to the document, and the user is told why and shown the log of what was read.
    CFamily* OnImportGEDCOM(const std::wstring& familyName, int newFamily);
    // The import of a given file (command line, dropped file) into a new family with the short
    // statistics; the family, or null.
    CFamily* ImportGEDCOMFromFile(const std::wstring& folder, const std::wstring& path);
    // The message of a failed import with what failed; the failure's words for the user.
    static void ShowImportFailure(const std::exception_ptr& failure);
    static std::wstring FailureText(const std::exception_ptr& failure);

private:
    // Closes the run's wait window, when it shows one.
    void CloseProgress();

    GedcomRunContext m_context;
    GedcomFileReader m_reader;
    GedcomImporter m_importer;
};

} // namespace GEDCOMParser
