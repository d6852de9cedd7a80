// The import run: the import command, the import worker and the import of a given file.

#include "gedcom/run/GedcomImportRun.h"

#include "gedcom/format/CharacterSets.h"
#include "gedcom/format/TagLines.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/log/EGedcomWarning.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/log/GedcomTexts.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/run/IGedcomRunHost.h"
#include "gedcom/run/ImportRunSnapshot.h"
#include "gedcom/validator/GedcomValidator.h"
#include "model/base/TextComparison.h"
#include "model/base/TextFormat.h"
#include "model/family/CFamily.h"
#include "platform/core/FreePages.h"
#include "platform/core/UserInterface.h"
#include "platform/core/Utf8.h"
#include "platform/files/MediaHelpers.h"
#include "platform/files/PathHelpers.h"
#include "resources/texts/TextIds.h"

#include <exception>
#include <new>
#include <optional>

namespace GEDCOMParser {

namespace {

constexpr int kWarningUnknownError = 0;

} // namespace

GedcomImportRun::GedcomImportRun() : m_reader(m_context), m_importer(m_context) {}

void GedcomImportRun::CloseProgress() {
    if (m_context.GetProgressWindow()) {
        CloseWaitDialog();
        m_context.SetProgressWindow(nullptr);
    }
}

CFamily* GedcomImportRun::OnImportGEDCOM() {
    IGedcomRunHost* host = GetGedcomRunHost();
    if (!host)
        return nullptr;
    try {
        GedcomImportOptions options = m_context.GetImportOptions();
        if (!host->EditImportOptions(options))
            return nullptr;
        m_context.ResetRun();
        m_context.SetImportOptions(options);
        return OnImportGEDCOM(m_context.GetImportOptions().pathParts.baseName,
                              m_context.GetImportOptions().currentFamily == 0 ? 1 : 0);
    } catch (...) {
        // Before the run had a family (the worker handles its own failures): nothing to undo.
        ShowImportFailure(std::current_exception());
        return nullptr;
    }
}

void GedcomImportRun::ShowImportFailure(const std::exception_ptr& failure) {
    GetUserInterface().ShowMessageBoxEx(
        MB_OK | MB_ICONERROR, FormatWithText(LoadGedcomText(TextId::ImportFailed), FailureText(failure)),
        std::wstring());
}

std::wstring GedcomImportRun::FailureText(const std::exception_ptr& failure) {
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return LoadGedcomText(TextId::NoMemory);
    } catch (const std::exception& error) {
        return FromUtf8(error.what());
    } catch (...) {
    }
    return LoadGedcomText(TextId::UnknownError);
}

CFamily* GedcomImportRun::OnImportGEDCOM(const std::wstring& familyName, int newFamily) {
    IGedcomRunHost* host = GetGedcomRunHost();
    if (!host)
        return nullptr;
    CFamily* family = newFamily ? host->CreateTemporaryFamily(familyName) : host->GetOpenFamily();
    if (!family)
        return nullptr;
    m_context.SetFamily(family);
    host->BeginWaitCursor();
    // The run frees the file's lines and records while it builds the family: their pages serve the
    // family's objects.
    const KeepFreePages keepPages;
    // An import into the open family that fails takes back what it added.
    std::optional<ImportRunSnapshot> snapshot;
    if (!newFamily)
        snapshot.emplace(*family);
    // The run lets go of its family: a new one goes back to the document, the open one stays.
    auto fail = [&]() -> CFamily* {
        CloseProgress();
        if (newFamily)
            host->DiscardTemporaryFamily(family);
        else if (snapshot)
            snapshot->Restore();
        m_context.SetFamily(nullptr);
        host->EndWaitCursor();
        return nullptr;
    };
    try {
        // The log first: whatever fails after it is shown in it.
        m_context.CreateLog(m_context.GetImportOptions().statisticsMode);
        if (newFamily && host->KeepsMediaInAlbum()) {
            std::wstring folder;
            GetFolderOfPath(family->m_strDatabasePath, folder, false);
            host->SetAlbumFolder(CreateFamilyAlbumFolder(folder));
        }
        const bool read = m_reader.ImportGEDCOM();
        // A file that holds no GEDCOM data (empty, or lines of another kind) is said to be one,
        // never imported as an empty family.
        if (!read || m_context.GetDocument()->IsEmpty()) {
            fail();
            GetUserInterface().ShowMessageBoxEx(
                MB_OK | MB_ICONERROR, LoadGedcomText(read ? TextId::NoGedcomData : TextId::CannotOpen),
                std::wstring());
            return nullptr;
        }
        GedcomValidator validator(m_context.GetDocument(), m_context.GetLog(), m_context.GetFamily());
        validator.SetFileFolder(m_context.GetImportOptions().pathParts.folder);
        validator.CheckGEDCOMFormat(m_context.GetProgressWindow());
        m_importer.GEDCOMToTribora();
        m_context.GEDCOMStatisticToLog();
        m_context.GEDCOMHeaderToLog();
    } catch (...) {
        // No half-made family stays, and the user learns of the failure and sees what was read.
        const std::exception_ptr failure = std::current_exception();
        fail();
        ShowImportFailure(failure);
        if (m_context.GetLog()) {
            m_context.GetLog()->AddMessageWarning(kWarningUnknownError);
            m_context.GetLog()->AddMessageImportFailed(FailureText(failure));
            m_context.GetLog()->MakeLogMessages();
            host->ShowGedcomLog(m_context.GetLog());
            m_context.GetLog()->Clear();
        }
        return nullptr;
    }
    CloseProgress();
    m_context.GetLog()->AddMessageImportEnd();
    m_context.GetLog()->MakeLogMessages();
    host->EndWaitCursor();
    host->ShowGedcomLog(m_context.GetLog());
    m_context.GetLog()->Clear();
    return m_context.GetFamily();
}

CFamily* GedcomImportRun::ImportGEDCOMFromFile(const std::wstring& folder, const std::wstring& path) {
    IGedcomRunHost* host = GetGedcomRunHost();
    if (!host)
        return nullptr;
    try {
        m_context.ResetRun();
        m_context.ResetImportOptions();
        m_context.ChangeImportOptions().reimport = 0;
        host->SetLastGedcomFolder(folder);
        m_context.ChangeImportOptions().pathParts = SplitFilePath(path);
        // A file without a known character set is read as UTF-8 when it is valid UTF-8, else as
        // Windows-1252 (ImportGEDCOM decides), never with a code page that drops every line.
        m_context.ChangeImportOptions().codePage = ImportCodePageOfCharSet(ReadGEDCOMCharSet(path));
        return OnImportGEDCOM(m_context.GetImportOptions().pathParts.baseName, 1);
    } catch (...) {
        ShowImportFailure(std::current_exception());
        return nullptr;
    }
}

} // namespace GEDCOMParser
