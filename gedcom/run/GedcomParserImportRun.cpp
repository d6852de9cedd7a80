// The import run: the import command, the import worker, the import of a given file and the
// driver of the mapping into the family.

#include "gedcom/engine/GedcomParser.h"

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

CFamily* GedcomParser::OnImportGEDCOM() {
    IGedcomRunHost* host = GetGedcomRunHost();
    if (!host)
        return nullptr;
    try {
        GedcomImportOptions options = m_importOptions;
        if (!host->EditImportOptions(options))
            return nullptr;
        ResetRun();
        SetImportOptions(options);
        return OnImportGEDCOM(m_importOptions.pathParts.baseName, m_importOptions.currentFamily == 0 ? 1 : 0);
    } catch (...) {
        // Before the run had a family (the worker handles its own failures): nothing to undo.
        ShowImportFailure(std::current_exception());
        return nullptr;
    }
}

void GedcomParser::ShowImportFailure(const std::exception_ptr& failure) {
    GetUserInterface().ShowMessageBoxEx(
        MB_OK | MB_ICONERROR, FormatWithText(LoadGedcomText(TextId::ImportFailed), FailureText(failure)),
        std::wstring());
}

std::wstring GedcomParser::FailureText(const std::exception_ptr& failure) {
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

CFamily* GedcomParser::OnImportGEDCOM(const std::wstring& familyName, int newFamily) {
    IGedcomRunHost* host = GetGedcomRunHost();
    if (!host)
        return nullptr;
    CFamily* family = newFamily ? host->CreateTemporaryFamily(familyName) : host->GetOpenFamily();
    if (!family)
        return nullptr;
    m_pFamily = family;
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
        if (m_pProgress) {
            CloseWaitDialog();
            m_pProgress = nullptr;
        }
        if (newFamily)
            host->DiscardTemporaryFamily(family);
        else if (snapshot)
            snapshot->Restore();
        m_pFamily = nullptr;
        host->EndWaitCursor();
        return nullptr;
    };
    try {
        // The log first: whatever fails after it is shown in it.
        CreateLog(m_importOptions.statisticsMode);
        if (newFamily && host->KeepsMediaInAlbum()) {
            std::wstring folder;
            GetFolderOfPath(family->m_strDatabasePath, folder, false);
            host->SetAlbumFolder(CreateFamilyAlbumFolder(folder));
        }
        const bool read = ImportGEDCOM();
        // A file that holds no GEDCOM data (empty, or lines of another kind) is said to be one,
        // never imported as an empty family.
        if (!read || m_pDocument->IsEmpty()) {
            fail();
            GetUserInterface().ShowMessageBoxEx(
                MB_OK | MB_ICONERROR, LoadGedcomText(read ? TextId::NoGedcomData : TextId::CannotOpen),
                std::wstring());
            return nullptr;
        }
        GedcomValidator validator(m_pDocument, m_pLog, m_pFamily);
        validator.SetFileFolder(m_importOptions.pathParts.folder);
        validator.CheckGEDCOMFormat(m_pProgress);
        GEDCOMToTribora();
        GEDCOMStatisticToLog();
        GEDCOMHeaderToLog();
    } catch (...) {
        // No half-made family stays, and the user learns of the failure and sees what was read.
        const std::exception_ptr failure = std::current_exception();
        fail();
        ShowImportFailure(failure);
        if (m_pLog) {
            m_pLog->AddMessageWarning(kWarningUnknownError);
            m_pLog->AddMessageImportFailed(FailureText(failure));
            m_pLog->MakeLogMessages();
            host->ShowGedcomLog(m_pLog);
            m_pLog->Clear();
        }
        return nullptr;
    }
    if (m_pProgress) {
        CloseWaitDialog();
        m_pProgress = nullptr;
    }
    m_pLog->AddMessageImportEnd();
    m_pLog->MakeLogMessages();
    host->EndWaitCursor();
    host->ShowGedcomLog(m_pLog);
    m_pLog->Clear();
    return m_pFamily;
}

CFamily* GedcomParser::ImportGEDCOMFromFile(const std::wstring& folder, const std::wstring& path) {
    IGedcomRunHost* host = GetGedcomRunHost();
    if (!host)
        return nullptr;
    try {
        ResetRun();
        ResetImportOptions();
        m_importOptions.reimport = 0;
        host->SetLastGedcomFolder(folder);
        m_importOptions.pathParts = SplitFilePath(path);
        // A file without a known character set is read as UTF-8 when it is valid UTF-8, else as
        // Windows-1252 (ImportGEDCOM decides), never with a code page that drops every line.
        m_importOptions.codePage = ImportCodePageOfCharSet(ReadGEDCOMCharSet(path));
        return OnImportGEDCOM(m_importOptions.pathParts.baseName, 1);
    } catch (...) {
        ShowImportFailure(std::current_exception());
        return nullptr;
    }
}

void GedcomParser::GEDCOMToTribora() {
    if (m_importOptions.reimport == 0 || m_importOptions.currentFamily == 1)
        GetGEDCOMImportData();
    AddStaticObjects();
    SetLinkObjects();
}

} // namespace GEDCOMParser
