#include "session/family/CFamilySession.h"

#include "gedcom/format/GedcomFileCheck.h"
#include "gedcom/run/GedcomExportRun.h"
#include "gedcom/run/GedcomImportRun.h"
#include "model/base/TextFormat.h"
#include "model/reference/CDatabaseSystemFamily.h"
#include "model/reference/ReferenceDatabase.h"
#include "platform/core/FreePages.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/UserInterface.h"
#include "platform/core/Utf8.h"
#include "platform/db/CADODatabase.h"
#include "platform/db/CDatabaseFamily.h"
#include "platform/db/CSqliteConnection.h"
#include "platform/files/FilesHost.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/system/SystemHelpers.h"
#include "resources/texts/TextIds.h"
#include "session/family/CFamilyEdit.h"
#include "session/family/IDocumentWindows.h"
#include "session/family/SessionHelpers.h"
#include "session/settings/CFamilyInfo.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

// A step of the work done while the program is idle: short enough that input waits for none.
constexpr std::chrono::milliseconds kIdleStep(8);

// Marks an import under way for its whole length: its family is half made until the run's log
// has been closed and the family set up, and the work done while the program is idle (which the
// log's dialog lets run) must not look at it.
class CImportUnderWay {
public:
    explicit CImportUnderWay(bool& flag) : m_flag(flag), m_previous(flag) { m_flag = true; }
    ~CImportUnderWay() { m_flag = m_previous; }
    CImportUnderWay(const CImportUnderWay&) = delete;
    CImportUnderWay& operator=(const CImportUnderWay&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};

using namespace session;

// One folder name made of a family name: no separators, no control characters, no leading
// point, so that the name can never leave the folder it is put in.
std::wstring SafeFolderName(const std::wstring& name) {
    std::wstring safe;
    for (wchar_t c : name)
        safe += (c == L'/' || c == L'\\' || c < 0x20 || c == 0x7F) ? L'_' : c;
    const std::size_t first = safe.find_first_not_of(L". ");
    safe = first == std::wstring::npos ? std::wstring() : safe.substr(first);
    if (safe.size() > 100)
        safe.resize(100);
    return safe.empty() ? std::wstring(L"Family") : safe;
}

} // namespace

CFamilySession* GetCurrentDocument() {
    return TRegistry<CFamilySession>::Get();
}

const CTriboraOptions* GetCurrentOptions() {
    CFamilySession* document = GetCurrentDocument();
    return document ? &document->GetOptions() : nullptr;
}

CFamilySession::CFamilySession(const std::wstring& settingsFolder) {
    if (settingsFolder.empty())
        m_Options.Load();
    else
        m_Options.Load(settingsFolder);
}

CFamilySession::~CFamilySession() {
    // The windows go before the document: nobody is told about the closing any more.
    m_observers.clear();
    // The family is let go while the settings file waits for the disk: nothing of what the
    // close changes in the settings (the family's own values) is stored in the file.
    m_Options.SaveBeside([this] {
        CloseFamily();
        AwaitFreedFamily();
        m_pSystemDatabase.reset();
        DeleteTemporaryFolder();
    });
}

// --- Reference database -------------------------------------------------------------------------

bool CFamilySession::OpenSystemDatabase() {
    AwaitFreedFamily();
    m_pSystemDatabase.reset();
    const std::wstring path = GetReferenceDatabasePath();
    int failure = 0;
    m_pSystemDatabase = OpenReferenceDatabase(path, failure);
    if (!m_pSystemDatabase) {
        // A database whose lists cannot be read is as unusable as one that cannot be opened.
        ShowMessageBox(MB_OK | MB_ICONERROR, GetReferenceFailureText(failure, path));
        return false;
    }
    m_pSystemDatabase->CloseRecordsets();
    return true;
}

// --- Opening and closing -------------------------------------------------------------------------

bool CFamilySession::OpenFamilyFolder(const std::wstring& folder) {
    if (folder.empty())
        return false;
    // A folder without a family database, or with one that cannot be read whole, must not cost
    // the family that is open: the file is looked at before anything is closed.
    const std::wstring database = JoinPath(kFamilyDatabaseName, folder);
    const DatabaseFileCheck check = CheckFamilyDatabase(database);
    if (check.state == EDatabaseFileState::Missing) {
        ShowFileNotFound(database);
        if (m_Options.m_strLastFamily == folder)
            m_Options.m_strLastFamily.clear();
        return false;
    }
    if (!check.IsHealthy()) {
        ShowFamilyNotOpened(folder, database, check);
        return false;
    }
    if (!SaveModified())
        return false;
    CloseFamily();
    m_bNewFamily = 0;
    m_strFamilyFolder = folder;
    m_Options.m_strLastFamily = folder;
    if (!OpenFamilyDatabase(true, &check)) {
        m_strFamilyFolder.clear();
        m_strFamilyName.clear();
        m_strFamilyDatabase.clear();
        Notify(EFamilyChange::Reload);
        return false;
    }
    m_bTemporaryFamily = 0;
    m_bImportedFamily = 0;
    TakeActualPerson();
    // The slider's range is the family's own count, numbered from its main person at the load.
    m_nMaxGenerations = std::max(1, GetFamilyGenerationCount());
    m_bModified = false;
    AddToRecentFiles(folder);
    Notify(EFamilyChange::Reload);
    return true;
}

bool CFamilySession::OpenFamilyDatabase(bool showWait, const DatabaseFileCheck* checked) {
    if (m_strFamilyFolder.empty())
        return false;
    m_strFamilyDatabase = JoinPath(kFamilyDatabaseName, m_strFamilyFolder);
    const DatabaseFileCheck check = CheckFamilyDatabase(m_strFamilyDatabase, checked);
    if (check.state == EDatabaseFileState::Missing) {
        ShowFileNotFound(m_strFamilyDatabase);
        m_strFamilyFolder.clear();
        m_Options.m_strLastFamily.clear();
        m_strFamilyName.clear();
        return false;
    }
    if (!check.IsHealthy()) {
        ShowFamilyNotOpened(m_strFamilyFolder, m_strFamilyDatabase, check);
        return false;
    }
    CWaitCursor cursor;
    CreateFamily();
    ResetPersons();
    LoadFamilyInfo();
    if (showWait) {
        m_pWaitDialog = GetUserInterface().CreateWaitWindow();
        if (m_pWaitDialog) {
            m_pWaitDialog->SetMessage(LoadLocalizedString(TextId::Loading));
            m_pWaitDialog->CreateAndShow();
        }
    }
    m_bOpening = true;
    const int opened = m_pFamily->OpenFamilyDatabase(m_strFamilyDatabase, 0, m_pSystemDatabase.get(), 1, 1,
                                                     m_pWaitDialog.get(), &check);
    m_bOpening = false;
    m_pWaitDialog.reset();
    if (!opened) {
        // The file was looked at a moment ago; what failed now is said all the same.
        ShowFamilyNotOpened(m_strFamilyFolder, m_strFamilyDatabase, m_pFamily->GetOpenProblem());
        // What the family-info file says (its main person above all) is not written back from a
        // family that never loaded.
        ReleaseOpenFamily(false);
        return false;
    }
    return true;
}

DatabaseFileCheck CFamilySession::CheckFamilyDatabase(const std::wstring& database,
                                                      const DatabaseFileCheck* earlier) const {
    // Every table of a family database: a family read without one would lose that table's
    // records at the next save. The pages are read once; the load right after knows them then.
    return CheckDatabaseFile(ToFileSystemPath(database), kFamilyTables, true, earlier);
}

void CFamilySession::ShowFamilyNotOpened(const std::wstring& folder, const std::wstring& database,
                                         const DatabaseFileCheck& problem) const {
    const std::wstring detail = FromUtf8(problem.detail);
    std::wstring reason;
    switch (problem.state) {
    case EDatabaseFileState::NotAFile:
        reason = FormatWithText(LoadLocalizedFormat(TextId::NotAFile), database);
        break;
    case EDatabaseFileState::NotADatabase:
        reason = FormatWithTexts(LoadLocalizedFormat(TextId::NotADatabase), {database, detail});
        break;
    case EDatabaseFileState::Cut:
        reason = FormatWithTexts(LoadLocalizedFormat(TextId::CutDatabase), {database, detail});
        break;
    case EDatabaseFileState::Damaged:
        reason = FormatWithTexts(LoadLocalizedFormat(TextId::DamagedDatabase), {database, detail});
        break;
    case EDatabaseFileState::MissingTable:
        reason = FormatWithTexts(LoadLocalizedFormat(TextId::MissingTable), {database, detail});
        break;
    case EDatabaseFileState::Missing:
    case EDatabaseFileState::Unreadable:
    case EDatabaseFileState::Healthy: {
        // The system's words for its refusal, else the engine's.
        const std::wstring why = problem.error != 0 && (problem.detail.empty() || problem.error != EIO)
                                     ? FromUtf8(std::strerror(problem.error))
                                     : detail;
        reason = FormatWithTexts(LoadLocalizedFormat(TextId::UnreadableDatabase), {database, why});
        break;
    }
    }
    ShowMessageBox(MB_OK | MB_ICONERROR,
                   FormatWithText(LoadLocalizedFormat(TextId::CannotLoadFamily), folder) + L"\n\n" + reason +
                       L"\n\n" + LoadLocalizedString(TextId::FamilyNotOpened));
}

void CFamilySession::CloseFamily() {
    ReleaseOpenFamily(true);
}

void CFamilySession::ReleaseOpenFamily(bool writeInfo) {
    // An edit open on the family's persons ends with it.
    m_pEdit.reset();
    m_dateCheck.Forget();
    if (!m_pFamily)
        return;
    // An import family given up is lost with its folder: the folder goes at once, not only at
    // the end of the program, so that a large import does not hold the disk until then.
    // (A family in the private folder of this run is such a family, also after an import into it.)
    std::wstring temporaryFolder;
    if (!m_strFamilyDatabase.empty() && !m_strTemporaryRoot.empty())
        GetFolderOfPath(m_strFamilyDatabase, temporaryFolder, true);
    // The family goes before its persons are forgotten: the identifier counters, the text pool,
    // the event types and the name parts are handed back clean here, and its records are freed
    // on a thread of their own while the program goes on (a new family may be loaded at once).
    // A temporary import family has no folder of its own to write its info file into; any other
    // family's file is made first and waits for the disk while the family is let go.
    if (writeInfo && !m_bTemporaryFamily) {
        if (!FamilyInfo().SaveFamilyInfoBeside(m_strFamilyFolder, m_Options, [this] { ReleaseFamilyApart(); }))
            ShowMessageBox(MB_OK | MB_ICONERROR,
                           FormatWithText(LoadLocalizedFormat(TextId::InfoFileFailed), m_strFamilyFolder));
    } else {
        ReleaseFamilyApart();
    }
    if (!temporaryFolder.empty()) {
        const fs::path folder = ResolvedFolder(temporaryFolder);
        const fs::path root = ResolvedFolder(m_strTemporaryRoot);
        if (folder != root && IsWithin(folder, root))
            DeleteFolderTree(temporaryFolder);
    }
    m_nMainPersonId = 0;
    ResetPersons();
    ResetFamilyState();
    m_Options.ClearFamilyLists();
    m_bModified = false;
    Notify(EFamilyChange::Reload);
}

void CFamilySession::ResetFamilyState() {
    m_nGenerations = 5;
    m_nMaxGenerations = 5;
    m_nZoom = 100;
    m_bTemporaryFamily = 0;
    m_bImportedFamily = 0;
    m_strFamilyFolder.clear();
    m_strFamilyDatabase.clear();
    m_Options.m_strAlbumFolder.clear();
    m_strCommentFile.clear();
    m_strFamilyName.clear();
    m_nMainPersonId = 0;
}

bool CFamilySession::OpenTemplateFamily() {
    const std::wstring path = TemplatePath();
    if (!FileExists(path))
        return false;
    CloseFamily();
    CreateFamily();
    if (!m_pFamily->OpenFamilyDatabase(path, 0, m_pSystemDatabase.get(), 0, 1, nullptr)) {
        CloseFamily();
        return false;
    }
    m_bTemporaryFamily = 0;
    return true;
}

// --- Creating ---------------------------------------------------------------------------------

bool CFamilySession::NewFamily(const std::wstring& familyName, const std::wstring& folder) {
    if (folder.empty())
        return false;
    // Nothing is closed or made for a family that cannot be made.
    if (!FileExists(TemplatePath())) {
        ShowFileNotFound(TemplatePath());
        return false;
    }
    if (!SaveModified())
        return false;
    CloseFamily();
    m_strFamilyFolder = folder;
    m_Options.m_strLastFamily = folder;
    m_strFamilyName = familyName;
    if (!CreateFamilyDirectories(folder)) {
        m_strFamilyFolder.clear();
        m_Options.m_strLastFamily.clear();
        m_strFamilyName.clear();
        return false;
    }
    if (!OpenFamilyDatabase(false)) {
        Notify(EFamilyChange::Reload);
        return false;
    }
    ResetPersons();
    m_nMainPersonId = 0;
    m_nGenerations = 1;
    m_bTemporaryFamily = 0;
    m_bImportedFamily = 0;
    m_Options.m_strLastFamily = folder;
    m_Options.m_bReadOnly = 0;
    m_bNewFamily = 1;
    m_bModified = false;
    AddToRecentFiles(folder);
    Notify(EFamilyChange::Reload);
    return true;
}

bool CFamilySession::CreateFamilyDirectories(const std::wstring& folder) {
    const fs::path path = ToFileSystemPath(folder);
    std::error_code ec;
    const bool existed = fs::exists(path, ec);
    errno = 0;
    if (!CreateFolderTree(folder)) {
        ShowFileError(folder, errno ? errno : EACCES);
        return false;
    }
    const auto undo = [&] {
        if (!existed)
            DeleteFolderTree(folder);
    };
    const std::wstring templatePath = TemplatePath();
    if (!FileExists(templatePath)) {
        ShowFileNotFound(templatePath);
        undo();
        return false;
    }
    m_strFamilyDatabase = JoinPath(kFamilyDatabaseName, folder);
    fs::copy_file(ToFileSystemPath(templatePath), ToFileSystemPath(m_strFamilyDatabase),
                  fs::copy_options::overwrite_existing, ec);
    if (ec) {
        ShowFileError(m_strFamilyDatabase, ec.value());
        undo();
        return false;
    }
    CreateFolderTree(JoinPath(kAlbumFolderName, folder));
    SaveFamilyInfo();
    return true;
}

// --- Saving ---------------------------------------------------------------------------------

CFamilySession::ESaveResult CFamilySession::Save() {
    if (IsReadOnly())
        return ESaveResult::ReadOnly;
    if (!m_pFamily)
        return ESaveResult::Unchanged;
    if (m_strFamilyFolder.empty() || m_bTemporaryFamily || m_bImportedFamily)
        return ESaveResult::NeedsSaveAs;
    if (!m_bModified)
        return ESaveResult::Unchanged;
    if (m_Options.m_bVerifyDates) {
        CWaitCursor cursor;
        VerifyFamilyDates(nullptr, false);
    }
    m_pWaitDialog = GetUserInterface().CreateWaitWindow();
    if (m_pWaitDialog) {
        m_pWaitDialog->SetMessage(LoadLocalizedString(TextId::Saving));
        m_pWaitDialog->CreateAndShow();
    }
    const bool saved = SaveDocument(m_strFamilyFolder);
    m_pWaitDialog.reset();
    return saved ? ESaveResult::Saved : ESaveResult::Failed;
}

bool CFamilySession::SaveDocument(const std::wstring& path) {
    if (!m_pFamily)
        return false;
    // Read-only mode writes nothing, and says so: the changes are still unsaved.
    if (IsReadOnly())
        return false;
    CWaitCursor cursor;
    if (const CADODatabase* database =
            m_pFamily->GetDatabase() ? m_pFamily->GetDatabase()->GetDatabase() : nullptr)
        if (database->GetConnection())
            database->GetConnection()->ClearLastFailure();
    if (!m_pFamily->Save(m_pWaitDialog.get())) {
        // The save is one transaction: the file holds what it held, the records keep their
        // changes, and the user learns why.
        ShowMessageBox(MB_OK | MB_ICONERROR, FormatWithText(LoadLocalizedFormat(TextId::SaveFailed),
                                                            DatabaseErrorText(m_pFamily.get())));
        return false;
    }
    if (!path.empty() && !SaveFamilyInfo()) {
        ShowMessageBox(MB_OK | MB_ICONERROR,
                       FormatWithText(LoadLocalizedFormat(TextId::InfoFileFailed), m_strFamilyFolder));
        return false;
    }
    m_bModified = false;
    return true;
}

void CFamilySession::LoadFamilyInfo() {
    CFamilyInfo info;
    info.m_strFamilyName = m_strFamilyName;
    m_nMainPersonId = info.LoadFamilyInfo(m_strFamilyFolder, m_Options);
    m_strFamilyName = info.m_strFamilyName;
    m_nGenerations = info.m_nGenerations;
    m_nZoom = info.m_nZoom;
    m_strCommentFile = info.m_strCommentFile;
}

CFamilyInfo CFamilySession::FamilyInfo() const {
    CFamilyInfo info;
    info.m_strFamilyName = m_strFamilyName;
    info.m_nMainPersonId = m_pMainPerson ? m_pMainPerson->m_nID : 0;
    info.m_nGenerations = m_nGenerations;
    info.m_nZoom = m_nZoom;
    info.m_strCommentFile = m_strCommentFile;
    return info;
}

bool CFamilySession::SaveFamilyInfo() {
    return FamilyInfo().SaveFamilyInfo(m_strFamilyFolder, m_Options);
}

// --- Date check ---------------------------------------------------------------------------------

bool CFamilySession::VerifyFamilyDates(IWaitWindow* wait, bool show) {
    if (!m_pFamily)
        return true;
    const FamilyRecords records{m_pFamily.get(), &m_pFamily->m_Events, &m_pFamily->m_Dates,
                                &m_pFamily->m_Addresses, &m_pFamily->m_Witnesses};
    CLineText conflicts;
    {
        CWaitCursor cursor;
        conflicts = m_dateCheck.VerifyDateLines(records, m_Options.m_DateControlOptions, show ? 1 : 0, wait);
    }
    if (conflicts.Empty())
        return true;
    // The conflicts of a large family run to many megabytes: the message shares the persons'
    // lines and never joins them.
    CLineText text = FormatWithLines(LoadLocalizedFormat(TextId::DateConflicts), std::move(conflicts));
    text.Append(L"\n");
    if (m_Options.m_DateControlOptions.ResetError) {
        text.Append(LoadLocalizedString(TextId::DatesReset) + L"\n");
        // The check deleted the dates it found invalid: that change is the family's, to be saved
        // or discarded like any other.
        Touch();
    }
    if (IDocumentWindows* windows = Windows())
        windows->ShowLongMessage(LoadLocalizedString(TextId::VerificationInformation),
                                 FormatWithText(LoadLocalizedFormat(TextId::FamilyHeading), m_strFamilyName),
                                 std::move(text));
    return false;
}

bool CFamilySession::AdvanceIdleWork() {
    if (!m_pFamily || m_pWaitDialog || m_bOpening || m_bImporting)
        return false;
    if (!m_pFamily->PrepareLookupsUntil(std::chrono::steady_clock::now() + kIdleStep))
        return true;
    return AdvanceDateCheck();
}

bool CFamilySession::AdvanceDateCheck() {
    if (!m_pFamily || !m_Options.m_bVerifyDates || IsReadOnly() || m_pWaitDialog || m_bOpening ||
        m_bImporting)
        return false;
    const FamilyRecords records{m_pFamily.get(), &m_pFamily->m_Events, &m_pFamily->m_Dates,
                                &m_pFamily->m_Addresses, &m_pFamily->m_Witnesses};
    return m_dateCheck.Advance(records, m_Options.m_DateControlOptions, kIdleStep);
}

// --- GEDCOM -----------------------------------------------------------------------------------

CFamily* CFamilySession::ImportGEDCOM() {
    const CImportUnderWay importing(m_bImporting);
    GEDCOMParser::GedcomImportRun run;
    CFamily* family = run.OnImportGEDCOM();
    if (family)
        ImportGEDCOMFile(family, run.GetContext());
    m_bNewFamily = 0;
    return family;
}

CFamily* CFamilySession::ImportGEDCOMPath(const std::wstring& path) {
    // A file chosen by mistake is told apart before the open family is given up for it.
    if (!GEDCOMParser::CheckGedcomFileToImport(path))
        return nullptr;
    const CImportUnderWay importing(m_bImporting);
    // The family's set-up after the run reuses the pages the run freed.
    const KeepFreePages keepPages;
    GEDCOMParser::GedcomImportRun run;
    std::wstring folder;
    GetFolderOfPath(path, folder, true);
    CFamily* family = run.ImportGEDCOMFromFile(folder, path);
    if (family)
        ImportGEDCOMFile(family, run.GetContext());
    return family;
}

void CFamilySession::ImportGEDCOMFile(CFamily* family, const GEDCOMParser::GedcomRunContext& run) {
    CWaitCursor cursor;
    m_bImportedFamily = 1;
    const bool intoCurrent = run.GetImportOptions().currentFamily != 0;
    const std::wstring baseName = run.GetImportOptions().pathParts.baseName;
    if (!family || family != m_pFamily.get())
        return;
    m_pWaitDialog = GetUserInterface().CreateWaitWindow();
    if (m_pWaitDialog) {
        m_pWaitDialog->HideDetailText();
        m_pWaitDialog->SetMessage(LoadLocalizedString(TextId::ImportStarting) +
                                  LoadLocalizedString(TextId::CreateObjects));
        m_pWaitDialog->CreateAndShow();
    }
    IWaitWindow* wait = m_pWaitDialog.get();
    m_dateCheck.Forget();
    if (intoCurrent) {
        m_bTemporaryFamily = 0;
        // The main person stays the one of m_nMainPersonId; the numbers are renewed.
        m_pFamily->InitializeFamily(1, wait);
        Touch();
    } else {
        ResetPersons();
        m_nMainPersonId = 0;
        m_strFamilyName = baseName;
        m_pFamily->InitializeFamily(0, wait);
        CPerson* main = m_pFamily->GetActualPerson();
        m_pTreePerson = main;
        m_pMainPerson = main;
        if (m_Options.m_bVerifyDates)
            VerifyFamilyDates(wait, false);
        GetFolderOfPath(m_pFamily->m_strDatabasePath, m_strFamilyFolder, true);
        m_bTemporaryFamily = 1;
        if (main) {
            m_nMainPersonId = main->m_nID;
            m_pFamily->m_Individuals.SetActualPerson(main, 1);
            m_pFamily->CreateSOSA(main, nullptr, 0, wait);
            m_nMaxGenerations = m_pFamily->GetNumberGenerations();
        }
        // A family nobody saved yet: the save goes through Save As, which asks for a folder.
        m_bModified = false;
    }
    ProgressComplete(wait);
    m_pSelectedPerson = m_pTreePerson;
    ApplyFamilyGenerations();
    m_pWaitDialog.reset();
    Notify(EFamilyChange::Reload);
}

void CFamilySession::ExportGEDCOM() {
    if (IsReadOnly() || !m_pFamily)
        return;
    if (m_Options.m_bVerifyDates) {
        m_pWaitDialog = GetUserInterface().CreateWaitWindow();
        VerifyFamilyDates(m_pWaitDialog.get(), true);
        m_pWaitDialog.reset();
    }
    // The export dialog writes back the name and its own folder; the family keeps its name and
    // never takes the export folder for its own.
    std::wstring familyName = m_strFamilyName;
    std::wstring exportFolder = m_strExportFolder;
    GEDCOMParser::GedcomExportRun run(m_pFamily.get(), &familyName, &exportFolder);
    run.OnExportGEDCOM();
    SetExportFolder(exportFolder);
}

void CFamilySession::DeleteTemporaryFolder() {
    if (m_strTemporaryRoot.empty())
        return;
    DeleteFolderTree(m_strTemporaryRoot);
    m_strTemporaryRoot.clear();
}

std::wstring CFamilySession::TemporaryRoot() {
    std::error_code ec;
    if (!m_strTemporaryRoot.empty() && fs::is_directory(ToFileSystemPath(m_strTemporaryRoot), ec))
        return m_strTemporaryRoot;
    m_strTemporaryRoot.clear();
    const fs::path temp = fs::temp_directory_path(ec);
    if (ec)
        return std::wstring();
    // A folder of this run alone, readable by the user alone, whose name nobody can foresee.
    std::string pattern = (temp / (ToUtf8(GetFilesApplicationName()) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        return std::wstring();
    m_strTemporaryRoot = FromUtf8(pattern);
    TerminatePath(m_strTemporaryRoot);
    return m_strTemporaryRoot;
}

// --- The document side of a GEDCOM run ---------------------------------------------------------

CFamily* CFamilySession::CreateTemporaryFamily(const std::wstring& familyName) {
    // Everything that can fail comes before the open family is closed.
    const std::wstring templatePath = TemplatePath();
    if (!FileExists(templatePath))
        return nullptr;
    const std::wstring root = TemporaryRoot();
    if (root.empty())
        return nullptr;
    if (!SaveModified())
        return nullptr;
    // Each import gets a folder of its own, also a second one of a file of the same name: the
    // family imported before may still be open there.
    const std::wstring baseName = SafeFolderName(familyName);
    std::wstring folder;
    std::error_code ec;
    for (int number = 1;; ++number) {
        folder = JoinPath(number == 1 ? baseName : baseName + L" (" + std::to_wstring(number) + L")", root);
        if (!fs::exists(ToFileSystemPath(folder), ec))
            break;
    }
    TerminatePath(folder);
    std::wstring database = JoinPath(kFamilyDatabaseName, folder);
    if (!CreateFolderTree(folder))
        return nullptr;
    fs::copy_file(ToFileSystemPath(templatePath), ToFileSystemPath(database), fs::copy_options::none, ec);
    if (ec) {
        DeleteFolderTree(folder);
        return nullptr;
    }
    CloseFamily();
    // The import family given up for this one took its folder along: the new one takes the
    // plain name when it is free now.
    std::wstring plain = JoinPath(baseName, root);
    TerminatePath(plain);
    if (plain != folder && !fs::exists(ToFileSystemPath(plain), ec)) {
        fs::rename(ToFileSystemPath(folder), ToFileSystemPath(plain), ec);
        if (!ec) {
            folder = plain;
            database = JoinPath(kFamilyDatabaseName, folder);
        }
    }
    CreateFamily();
    if (!m_pFamily->OpenFamilyDatabase(database, 1, m_pSystemDatabase.get(), 0, 1, nullptr)) {
        CloseFamily();
        DeleteFolderTree(folder);
        return nullptr;
    }
    // The temporary folder is deleted when the family closes and never becomes the family's home
    // (Save As copies it elsewhere and writes the copy with the usual care), so its database need
    // not wait for the disk at each save: that wait was most of a small import's time. A
    // transaction is still rolled back in full on an error.
    m_pFamily->GetDatabase()->Execute("PRAGMA synchronous = OFF");
    m_strFamilyDatabase = database;
    m_strFamilyName = familyName;
    m_bTemporaryFamily = 1;
    return m_pFamily.get();
}

void CFamilySession::DiscardTemporaryFamily(CFamily* family) {
    // A temporary family's folder goes with it (ReleaseOpenFamily).
    if (family && family == m_pFamily.get())
        CloseFamily();
}

bool CFamilySession::EditImportOptions(GEDCOMParser::GedcomImportOptions& options) {
    IDocumentWindows* windows = Windows();
    return windows && windows->EditImportOptions(options) &&
           GEDCOMParser::CheckGedcomFileToImport(options.pathParts.fullPath);
}

bool CFamilySession::EditExportOptions(GEDCOMParser::GedcomExportOptions& options, std::wstring* familyName,
                                       std::wstring* exportFolder) {
    IDocumentWindows* windows = Windows();
    return windows && windows->EditExportOptions(options, familyName, exportFolder);
}

void CFamilySession::ShowGedcomLog(const std::shared_ptr<GEDCOMParser::GedcomLog>& log) {
    if (IDocumentWindows* windows = Windows())
        windows->ShowGedcomLog(log);
}

void CFamilySession::BeginWaitCursor() {
    if (IDocumentWindows* windows = Windows())
        windows->BeginWaitCursor();
}

void CFamilySession::EndWaitCursor() {
    if (IDocumentWindows* windows = Windows())
        windows->EndWaitCursor();
}

// --- Person roles and document operations ------------------------------------------------------

void CFamilySession::ResetPersons() {
    m_pMainPerson = nullptr;
    m_pTreePerson = nullptr;
    m_pSelectedPerson = nullptr;
}

void CFamilySession::TakeActualPerson() {
    CPerson* main = m_pFamily ? m_pFamily->GetActualPerson() : nullptr;
    m_pMainPerson = main;
    m_pTreePerson = main;
    m_pSelectedPerson = main;
    m_nMainPersonId = main ? main->m_nID : 0;
}

void CFamilySession::SetMainPerson(int id) {
    if (!m_pFamily || (m_pMainPerson && m_pMainPerson->m_nID == id))
        return;
    // An identifier that names no person leaves the main person as it is.
    CPerson* person = m_pFamily->GetPersonByID(id);
    if (!person)
        return;
    m_pFamily->m_Individuals.SetActualPerson(person, 1);
    m_pMainPerson = person;
    m_nMainPersonId = id;
    CreateSOSA_Generations(true, true);
    Touch();
    Notify(EFamilyChange::MainPerson, person);
    SetTreePerson(id);
}

void CFamilySession::SetTreePerson(int id) {
    if (!m_pFamily || (m_pTreePerson && m_pTreePerson->m_nID == id))
        return;
    CPerson* person = m_pFamily->GetPersonByID(id);
    if (!person)
        return;
    m_pTreePerson = person;
    m_pSelectedPerson = person;
    Touch();
    Notify(EFamilyChange::TreePerson, person);
}

void CFamilySession::SetSelectedPerson(const CPerson* shown) {
    CPerson* person = Held(shown);
    if (person == m_pSelectedPerson || person != shown)
        return;
    m_pSelectedPerson = person;
    Notify(EFamilyChange::SelectedPerson, person);
}

void CFamilySession::AddPerson(CPerson* person) {
    if (!person || !m_pFamily)
        return;
    m_pFamily->AddPerson(person);
    Touch();
    Notify(EFamilyChange::PersonAdded, person);
}

void CFamilySession::DeletePerson(CPerson* person) {
    if (!person || !m_pFamily)
        return;
    m_pFamily->MarkPersonDeleted(person);
    Touch();
    if (m_pTreePerson == person)
        m_pTreePerson = nullptr;
    if (m_pSelectedPerson == person)
        m_pSelectedPerson = nullptr;
    if (m_pMainPerson == person) {
        m_pMainPerson = nullptr;
        m_nMainPersonId = 0;
    }
    if (!m_pMainPerson) {
        if (CPerson* first = m_pFamily->GetFirstKnownPerson()) {
            m_pFamily->m_Individuals.SetActualPerson(first, 1);
            m_pMainPerson = first;
            m_nMainPersonId = first->m_nID;
            m_pSelectedPerson = first;
        }
    }
    if (!m_pTreePerson) {
        m_pTreePerson = m_pMainPerson;
        if (m_pMainPerson)
            m_pSelectedPerson = m_pMainPerson;
    }
    if (!m_pSelectedPerson)
        m_pSelectedPerson = m_pTreePerson;
    CreateSOSA_Generations(true, true);
    Notify(EFamilyChange::PersonRemoved, person);
}

int CFamilySession::UpdateLinkedObjectsForPerson(CPerson* person) {
    if (m_pFamily && m_pFamily->UpdateLinkedObjectsForPerson(person)) {
        CreateSOSA_Generations(false, false);
        Touch();
        Notify(EFamilyChange::PersonChanged, person);
    }
    return 1;
}

CFamilyEdit* CFamilySession::BeginEdit(CPerson& person) {
    if (m_pEdit || !m_pFamily)
        return nullptr;
    m_pEdit = std::make_unique<CFamilyEdit>(*this, person);
    return m_pEdit.get();
}

CFamilyEdit* CFamilySession::BeginEdit() {
    if (m_pEdit || !m_pFamily)
        return nullptr;
    m_pEdit = std::make_unique<CFamilyEdit>(*this);
    return m_pEdit.get();
}

void CFamilySession::EndEdit() {
    m_pEdit.reset();
}

void CFamilySession::ApplyEdit(const std::function<void()>& write, EFamilyChange kind, CPerson* person) {
    if (!m_pFamily)
        return;
    m_bHoldingHints = true;
    m_bHeldPersonAdded = false;
    write();
    m_bHoldingHints = false;
    if (m_bHeldPersonAdded)
        kind = EFamilyChange::PersonAdded;
    CreateSOSA_Generations(false, false);
    ++m_nRevision;
    m_bModified = true;
    Notify(kind, person);
}

void CFamilySession::CreateSOSA_Generations(bool renumber, bool recount) {
    if (!m_pFamily || !m_pMainPerson)
        return;
    CWaitCursor cursor;
    const int previous = m_nMaxGenerations;
    if (renumber) {
        m_pFamily->CreateSOSA(m_pMainPerson, nullptr, 0, nullptr);
        m_nMaxGenerations = m_pFamily->GetNumberGenerations();
    }
    if (recount || m_bNewFamily) {
        const int count = CalculateNumberGenerations(m_pTreePerson, 3);
        m_nMaxGenerations = count;
        if (count != previous)
            m_pFamily->m_nNumberGenerations = count;
        if (m_bNewFamily)
            m_nGenerations = count;
    }
}

int CFamilySession::CalculateNumberGenerations(CPerson* person, int kind) {
    if (!m_pFamily)
        return 0;
    switch (kind) {
    case 0:
        return m_pFamily->CalculateNumberGenerations(person, 1, 1, 1, 0, nullptr);
    case 1:
        return m_pFamily->CalculateNumberGenerations(person, 0, 0, 0, 1, nullptr);
    case 2:
        return m_pFamily->CalculateNumberGenerations(person, 0, 1, 0, 1, nullptr);
    default:
        return m_pFamily->CalculateNumberGenerations(person, 1, 0, 0, 0, nullptr);
    }
}

void CFamilySession::ApplyFamilyGenerations() {
    const int count = m_pFamily ? m_pFamily->GetNumberGenerations() : 0;
    m_nMaxGenerations = count;
    m_nGenerations = std::min(5, count);
}

void CFamilySession::FamilyChanged(EFamilyChange kind, CPerson* person, IFamilyObject* object) {
    if (!m_pFamily)
        return;
    Touch();
    Notify(kind, person, object);
}

void CFamilySession::AddedPersonSelected(CPerson* person) {
    if (!m_pFamily || !person)
        return;
    m_pSelectedPerson = person;
    Touch();
    Notify(EFamilyChange::PersonAdded, person);
}

void CFamilySession::AddCentralPerson(CPerson* person) {
    if (!m_pFamily || !person)
        return;
    m_pTreePerson = person;
    if (!m_pMainPerson) {
        m_pFamily->m_Individuals.SetActualPerson(person, 1);
        m_pMainPerson = person;
        m_nMainPersonId = person->m_nID;
    } else if (m_pMainPerson != person) {
        // Only the main person carries the actual flag.
        person->m_bActual = 0;
    }
    m_pSelectedPerson = person;
    CreateSOSA_Generations(true, true);
    Touch();
    Notify(EFamilyChange::PersonAdded, person);
    Notify(EFamilyChange::TreePerson, person);
}

void CFamilySession::StartTreeFrom(CPerson* person) {
    if (!m_pFamily || !person)
        return;
    m_pTreePerson = person;
    Notify(EFamilyChange::TreePerson, person);
}

bool CFamilySession::ShowPartnershipBetween(CPerson* selected, CPerson* person) {
    if (!m_pFamily || !selected || !person)
        return false;
    CFamily& family = *m_pFamily;
    if (family.IsPartnerOf(selected, person))
        family.SetCurrentPartnership(selected, person, 1);
    else if (family.HasChild(selected, person))
        family.SetCurrentPartnershipOfParents(selected, person, 1);
    else if (family.HasChild(person, selected))
        family.SetCurrentPartnershipOfParents(person, selected, 1);
    else
        return false;
    Notify(EFamilyChange::CurrentPartnership, person);
    return true;
}

void CFamilySession::Touch() {
    // An edit being applied counts once, when it is done.
    if (m_bHoldingHints)
        return;
    ++m_nRevision;
    m_bModified = true;
}

// --- The document's values ---------------------------------------------------------------------

void CFamilySession::SetGenerations(int shown, int maxGenerations) {
    if (shown == m_nGenerations && maxGenerations == m_nMaxGenerations)
        return;
    m_nGenerations = shown;
    m_nMaxGenerations = maxGenerations;
    Notify(EFamilyChange::Generations);
}

void CFamilySession::SetZoom(int percent) {
    if (percent == m_nZoom)
        return;
    m_nZoom = percent;
    Notify(EFamilyChange::Zoom);
}

void CFamilySession::SetSearchCriteria(std::vector<SearchCriteriaSet> sets) {
    m_searchCriteria = std::move(sets);
    Notify(EFamilyChange::SearchCriteria);
}

void CFamilySession::SetLastGedcomFolder(const std::wstring& folder) {
    if (folder == m_strGedcomFolder)
        return;
    m_strGedcomFolder = folder;
    Notify(EFamilyChange::LastFolders);
}

void CFamilySession::SetExportFolder(const std::wstring& folder) {
    if (folder == m_strExportFolder)
        return;
    m_strExportFolder = folder;
    Notify(EFamilyChange::LastFolders);
}

bool CFamilySession::ChangeOptions(const std::function<void(CTriboraOptions&)>& change, EOptionsSave save,
                                   EOptionsScope scope) {
    change(m_Options);
    const bool saved = save == EOptionsSave::Now ? m_Options.Save() : true;
    Notify(scope == EOptionsScope::TreeLayout  ? EFamilyChange::TreeLayout
           : scope == EOptionsScope::OwnWindow ? EFamilyChange::WindowSetting
                                               : EFamilyChange::Options);
    return saved;
}

void CFamilySession::ToggleReadOnly() {
    m_Options.m_bReadOnly = m_Options.m_bReadOnly ? 0 : 1;
    // The rename command and the caption of the read-only command follow.
    Notify(EFamilyChange::FamilyInfo);
}

// --- Observers ---------------------------------------------------------------------------------

void CFamilySession::AddObserver(IFamilyObserver* observer) {
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void CFamilySession::RemoveObserver(IFamilyObserver* observer) {
    std::erase(m_observers, observer);
}

void CFamilySession::Notify(EFamilyChange kind, CPerson* person, IFamilyObject* object) {
    if (m_bHoldingHints) {
        m_bHeldPersonAdded = m_bHeldPersonAdded || kind == EFamilyChange::PersonAdded;
        return;
    }
    // An observer may remove itself (or another) while it is told: work on a copy and skip
    // those gone meanwhile.
    const std::vector<IFamilyObserver*> observers = m_observers;
    const CFamilyChange change{kind, person, object};
    // While a reload is told, each observer can see which one it is (ReloadBeingTold).
    const unsigned long long toldBefore = m_nReloadTold;
    if (kind == EFamilyChange::Reload)
        m_nReloadTold = ++m_nReloads;
    for (IFamilyObserver* observer : observers)
        if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end())
            observer->OnFamilyChange(change);
    m_nReloadTold = toldBefore;
}

// --- State -----------------------------------------------------------------------------------------

int CFamilySession::GetKnownPersonCount() const {
    return m_pFamily ? m_pFamily->GetKnownPersonCount() : 0;
}

bool CFamilySession::HasKnownPersons() const {
    return m_pFamily && m_pFamily->GetFirstKnownPerson() != nullptr;
}

int CFamilySession::GetWitnessCount() const {
    return m_pFamily ? m_pFamily->GetWitnessCount() : 0;
}

int CFamilySession::GetFamilyGenerationCount() const {
    return m_pFamily ? m_pFamily->GetNumberGenerations() : -1;
}

std::wstring CFamilySession::GetFamilyInfoText() const {
    if (!m_pFamily)
        return std::wstring();
    // The number first, the name last: a name is never read as a format.
    const int persons = GetKnownPersonCount();
    if (persons == 1)
        return FormatWithText(LoadLocalizedFormat(TextId::FamilyInfoOnePerson), m_strFamilyName);
    return FormatWithText(FormatTwoNumbers(LoadLocalizedFormat(TextId::FamilyPersons), persons, 0),
                          m_strFamilyName);
}

std::wstring CFamilySession::GetCaptionText() const {
    const std::wstring caption = LoadLocalizedString(TextId::AppTitle);
    if (m_strFamilyName.empty())
        return caption;
    if (m_strFamilyName.find(caption) != std::wstring::npos)
        return m_strFamilyName;
    return m_strFamilyName + L" - " + caption;
}

const CPerson* CFamilySession::GetPersonByID(int id) const {
    return m_pFamily ? std::as_const(*m_pFamily).GetPersonByID(id) : nullptr;
}

CPerson* CFamilySession::Held(const CPerson* person) const {
    return m_pFamily ? m_pFamily->m_Individuals.Held(person) : nullptr;
}
