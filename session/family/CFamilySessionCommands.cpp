// The family commands of the session: the question before a family is given up, open, new
// family, rename, save, Save As, the date check and the first actions of the program.

#include "model/base/TextFormat.h"
#include "platform/core/UserInterface.h"
#include "platform/db/CDatabaseFamily.h"
#include "platform/files/FilesHost.h"
#include "platform/files/MediaHelpers.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "resources/texts/TextIds.h"
#include "session/family/CFamilyNewData.h"
#include "session/family/CFamilySession.h"
#include "session/family/CPersonCommands.h"
#include "session/family/IDocumentWindows.h"
#include "session/family/SessionHelpers.h"

#include <cerrno>
#include <filesystem>
#include <initializer_list>
#include <system_error>

namespace fs = std::filesystem;
using namespace session;

namespace {

std::wstring WithoutTrailingSeparators(std::wstring folder) {
    while (folder.size() > 1 && (folder.back() == L'/' || folder.back() == L'\\'))
        folder.pop_back();
    return folder;
}

// A family copied from a read-only place (a disc, a folder shared for reading) must be
// writable in its new folder: the owner may write every folder and file the copy made.
void MakeCopyWritable(const std::wstring& source, const std::wstring& target) {
    std::error_code ec;
    const fs::path from = ToFileSystemPath(source);
    const fs::path to = ToFileSystemPath(target);
    fs::permissions(to, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto entry = fs::recursive_directory_iterator(from, ec);
         !ec && entry != fs::recursive_directory_iterator(); entry.increment(ec)) {
        const fs::path copy = to / entry->path().lexically_relative(from);
        if (entry->is_symlink(ec))
            continue;
        const fs::perms add = entry->is_directory(ec) ? fs::perms::owner_all : fs::perms::owner_write;
        std::error_code ignored;
        fs::permissions(copy, add, fs::perm_options::add, ignored);
    }
}

} // namespace

// --- The question before a family is given up -------------------------------------------------

bool CFamilySession::SaveModified() {
    if (!m_pFamily)
        return true;
    // An imported family without a folder of its own is lost with its temporary folder, even
    // when nothing was changed after the import.
    const bool unsavedImport = m_bTemporaryFamily != 0;
    if (!m_bModified && !unsavedImport)
        return true;
    const std::wstring name =
        m_strFamilyName.empty() ? LoadLocalizedString(TextId::UnknownFamily) : m_strFamilyName;
    const int answer = ShowMessageBox(
        MB_YESNOCANCEL | MB_ICONQUESTION,
        FormatWithText(LoadLocalizedFormat(unsavedImport ? TextId::UnsavedImport : TextId::UnsavedChanges),
                       name));
    if (answer == IDNO)
        return true;
    if (answer != IDYES)
        return false;
    return FileSave();
}

// --- Open, new family, rename ------------------------------------------------------------------

bool CFamilySession::FileOpen() {
    IDocumentWindows* windows = Windows();
    if (!windows)
        return false;
    // A temporary import family lives in a private folder nobody is to browse from.
    std::wstring start = m_bTemporaryFamily ? std::wstring() : m_strFamilyFolder;
    if (start.empty()) {
        start = GetUserFolderPath();
        CreateFolderTree(start);
    }
    std::wstring chosen;
    if (!windows->BrowseForFolder(LoadLocalizedString(TextId::OpenFamily), WithoutTrailingSeparators(start),
                                  chosen) ||
        chosen.empty())
        return false;
    return OpenFamilyFolder(chosen);
}

bool CFamilySession::FileNewFamily() {
    IDocumentWindows* windows = Windows();
    CFamilyNewData data;
    if (!windows || !windows->EditNewFamily(data) || data.GetFolder().empty())
        return false;
    if (!NewFamily(data.GetFamilyName(), data.GetFolder()))
        return false;
    EnterFirstPerson();
    return true;
}

void CFamilySession::EnterFirstPerson() {
    // The new family's first person, entered in the person editor, becomes its main person.
    CPersonCommands(*this).CreateNewPerson(PERSON_EDITOR_ALL_PAGES, std::wstring(), true, true, true);
}

void CFamilySession::RenameFamily() {
    IDocumentWindows* windows = Windows();
    if (!m_pFamily || IsReadOnly() || !windows)
        return;
    std::wstring name = m_strFamilyName;
    if (!windows->EditFamilyName(name) || name == m_strFamilyName)
        return;
    SetFamilyName(name);
}

void CFamilySession::SetFamilyName(const std::wstring& name) {
    if (!m_pFamily || name == m_strFamilyName)
        return;
    m_strFamilyName = name;
    // The name goes into the family-info file at the next save; until then it is a change.
    Touch();
    Notify(EFamilyChange::FamilyInfo);
}

std::wstring CFamilySession::GetDocumentTitle() const {
    return FormatWithTexts(LoadLocalizedFormat(TextId::DocumentTitle),
                           {m_strFamilyName, std::wstring(), LoadLocalizedString(TextId::AppTitle)});
}

// --- Save and Save As --------------------------------------------------------------------------

bool CFamilySession::FileSave() {
    if (!m_pFamily)
        return false;
    if (IsReadOnly()) {
        // Nothing is written, and nobody is told that it was.
        if (m_bModified || m_bTemporaryFamily || m_bImportedFamily)
            ShowMessageBoxById(MB_OK | MB_ICONINFORMATION, TextId::ReadOnly);
        return false;
    }
    switch (Save()) {
    case ESaveResult::Saved:
    case ESaveResult::Unchanged:
        return true;
    case ESaveResult::NeedsSaveAs:
        return FileSaveAs();
    default:
        return false;
    }
}

bool CFamilySession::FileSaveAs() {
    if (!m_pFamily)
        return false;
    if (IsReadOnly()) {
        ShowMessageBoxById(MB_OK | MB_ICONINFORMATION, TextId::ReadOnly);
        return false;
    }
    if (m_bModified && m_bTemporaryFamily && m_bImportedFamily && m_Options.m_bVerifyDates) {
        // Found conflicts are shown; they do not stop the save.
        std::unique_ptr<IWaitWindow> wait = GetUserInterface().CreateWaitWindow();
        VerifyFamilyDates(wait.get(), true);
    }
    std::wstring start = m_bTemporaryFamily ? std::wstring() : m_strFamilyFolder;
    if (start.empty()) {
        start = GetUserFolderPath();
        CreateFolderTree(start);
    }
    IDocumentWindows* windows = Windows();
    std::wstring chosen;
    if (!windows ||
        !windows->BrowseForFolder(LoadLocalizedString(TextId::SaveFamily), WithoutTrailingSeparators(start),
                                  chosen) ||
        chosen.empty())
        return false;
    return SaveAs(chosen);
}

bool CFamilySession::SaveAs(const std::wstring& chosen) {
    if (!m_pFamily || chosen.empty() || m_strFamilyFolder.empty())
        return false;
    if (IsReadOnly()) {
        ShowMessageBoxById(MB_OK | MB_ICONINFORMATION, TextId::ReadOnly);
        return false;
    }
    const std::wstring folder = WithoutTrailingSeparators(chosen);
    const bool temporary = m_bTemporaryFamily != 0;
    const bool imported = m_bImportedFamily != 0;
    const fs::path target = ResolvedFolder(folder);
    const fs::path source = ResolvedFolder(m_strFamilyFolder);
    const bool ownFolder = target == source;

    // A copy into a folder of its own would copy itself without end, and the temporary folder
    // is deleted when the program ends.
    const bool insideOwn = !ownFolder && IsWithin(target, source);
    const bool insideTemporary =
        !m_strTemporaryRoot.empty() && IsWithin(target, ResolvedFolder(m_strTemporaryRoot));
    if (insideOwn || insideTemporary) {
        ShowMessageBox(MB_OK | MB_ICONERROR,
                       FormatWithText(LoadLocalizedFormat(TextId::InsideFamilyFolder), folder));
        return false;
    }

    std::error_code ec;
    const bool existed = fs::exists(target, ec);
    if (existed && !IsFolderEmpty(folder)) {
        if (ShowMessageBoxById(MB_YESNO | MB_ICONQUESTION,
                               ownFolder ? TextId::OwnFolderQuestion : TextId::OtherFolderQuestion) != IDYES)
            return false;
        if (ownFolder) {
            // The family's own folder, with the user's consent also for an imported family.
            if (!m_bModified && !imported)
                return true;
            if (!SaveDocument(m_strFamilyFolder))
                return false;
            m_bImportedFamily = 0;
            Notify(EFamilyChange::FamilyInfo);
            return true;
        }
    }

    errno = 0;
    if (!CreateFolderTree(folder)) {
        ShowFileError(folder, errno ? errno : EACCES);
        return false;
    }
    // The folder the family came from is copied as it lies on disk and is never written: the
    // changes go into the copy, so an answer of No or a failure anywhere leaves it as it was.
    const std::wstring oldFolder = m_strFamilyFolder;
    const std::wstring oldDatabase = m_strFamilyDatabase;
    const std::wstring database = JoinPath(kFamilyDatabaseName, folder);
    // A family whose database went from the disk while it was open (its folder removed) is
    // still whole in memory and on its open connection: the copy is made from there.
    const bool databaseGone =
        !FileExists(oldDatabase) && m_pFamily->GetDatabase() && m_pFamily->GetDatabase()->IsOpen();
    const bool copied =
        databaseGone ? m_pFamily->GetDatabase()->CopyTo(database) : CopyFolderTree(oldFolder, folder, true);
    if (!copied) {
        ShowMessageBox(MB_OK | MB_ICONERROR, FormatWithText(LoadLocalizedFormat(TextId::CopyFailed), folder));
        if (!existed)
            DeleteFolderTree(folder);
        return false;
    }
    if (!databaseGone)
        MakeCopyWritable(oldFolder, folder);
    m_pFamily->CloseDatabase();
    if (!m_pFamily->OpenFamilyDatabase(database, 1, m_pSystemDatabase.get(), 0, 0, nullptr)) {
        ReturnToFolder(oldFolder, oldDatabase, folder, !existed);
        ShowMessageBox(MB_OK | MB_ICONERROR,
                       FormatWithText(LoadLocalizedFormat(TextId::CopyNotOpened), folder));
        return false;
    }
    m_strFamilyFolder = folder;
    m_strFamilyDatabase = database;
    const std::wstring oldAlbum = m_Options.m_strAlbumFolder;
    if (m_Options.m_bSaveInAlbum) {
        m_Options.m_strAlbumFolder = CreateFamilyAlbumFolder(folder);
        m_pFamily->RebaseMediaLinks(oldFolder, folder);
    }

    m_pWaitDialog = GetUserInterface().CreateWaitWindow();
    if (m_pWaitDialog) {
        m_pWaitDialog->SetMessage(LoadLocalizedString(TextId::Saving));
        m_pWaitDialog->CreateAndShow();
    }
    const bool saved = SaveDocument(std::wstring());
    m_pWaitDialog.reset();
    if (!saved && databaseGone) {
        // There is no folder to go back to: the family stays with the copy, which holds it as it
        // was last saved, and its changes stay open to be saved there.
        m_bTemporaryFamily = 0;
        m_bImportedFamily = 0;
        m_Options.m_strLastFamily = folder;
        SaveFamilyInfo();
        AddToRecentFiles(folder);
        Notify(EFamilyChange::Reload);
        return false;
    }
    if (!saved) {
        if (m_Options.m_bSaveInAlbum)
            m_pFamily->RebaseMediaLinks(folder, oldFolder);
        m_Options.m_strAlbumFolder = oldAlbum;
        ReturnToFolder(oldFolder, oldDatabase, folder, !existed);
        return false;
    }

    // From here the copy holds the family.
    if (temporary)
        DeleteFolderTree(oldFolder);
    m_bTemporaryFamily = 0;
    m_bImportedFamily = 0;
    m_Options.m_strLastFamily = folder;
    const bool infoWritten = SaveFamilyInfo();
    if (!infoWritten) {
        ShowMessageBox(MB_OK | MB_ICONERROR,
                       FormatWithText(LoadLocalizedFormat(TextId::InfoFileFailed), folder));
        Touch();
    }
    AddToRecentFiles(folder);
    Notify(EFamilyChange::Reload);
    return infoWritten;
}

void CFamilySession::ReturnToFolder(const std::wstring& folder, const std::wstring& database,
                                    const std::wstring& failedCopy, bool removeCopy) {
    m_pFamily->CloseDatabase();
    m_pFamily->OpenFamilyDatabase(database, 1, m_pSystemDatabase.get(), 0, 0, nullptr);
    m_strFamilyFolder = folder;
    m_strFamilyDatabase = database;
    if (removeCopy)
        DeleteFolderTree(failedCopy);
}

void CFamilySession::AddToRecentFiles(const std::wstring& folder) {
    if (IDocumentWindows* windows = Windows())
        windows->AddToRecentFiles(folder);
}

// --- Date check --------------------------------------------------------------------------------

void CFamilySession::FamilyDateCheck() {
    if (!m_pFamily)
        return;
    std::unique_ptr<IWaitWindow> wait = GetUserInterface().CreateWaitWindow();
    const bool clean = VerifyFamilyDates(wait.get(), true);
    wait.reset();
    if (clean)
        ShowMessageBoxById(MB_OK, TextId::NoConflict);
}

// --- The first actions -------------------------------------------------------------------------

CFamilySession::EStartAction CFamilySession::PrepareNewDocument(const std::wstring& gedcomFile) {
    // A file named at start is what the user asked for, whatever the start assistant's setting;
    // without one, the assistant decides once the window is up when it is on.
    if (!gedcomFile.empty()) {
        CloseFamily();
        return EStartAction::ImportGedcomFile;
    }
    if (m_Options.m_bOptionShowStartAssistent)
        return EStartAction::None;
    CloseFamily();
    const std::wstring& last = m_Options.m_strLastFamily;
    std::error_code ec;
    if (m_Options.m_bLoadLastFamily && !last.empty() && fs::is_directory(ToFileSystemPath(last), ec))
        return EStartAction::OpenLastFamily;
    return EStartAction::None;
}

void CFamilySession::DoStartAction(int action) {
    switch (action) {
    case 0: {
        const std::wstring last = m_Options.m_strLastFamily;
        std::error_code ec;
        if (!last.empty() && fs::is_directory(ToFileSystemPath(last), ec))
            OpenFamilyFolder(last);
        break;
    }
    case 1:
        FileOpen();
        break;
    case 2:
        ImportGEDCOM();
        break;
    case 3:
        FileNewFamily();
        break;
    default:
        break;
    }
}
