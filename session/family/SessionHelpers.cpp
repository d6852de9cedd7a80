/*
 * Gives the family session its shared services: the windows lent to it, a wait cursor bound to a
 * scope, file checks and messages, the reason for a failed database write, and the comparison of
 * folders. The windows are looked up in the registry at each use, so the wait cursor does nothing
 * while none are lent. IsWithin compares paths by their parts without asking the disk, so both
 * sides should come from ResolvedFolder.
 */
#include "session/family/SessionHelpers.h"

#include "model/base/TextFormat.h"
#include "model/family/CFamily.h"
#include "platform/core/FileSystemPath.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/UserInterface.h"
#include "platform/core/Utf8.h"
#include "platform/db/CADODatabase.h"
#include "platform/db/CDatabaseFamily.h"
#include "platform/db/CSqliteConnection.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "resources/texts/TextIds.h"
#include "session/family/IDocumentWindows.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace session {

IDocumentWindows* Windows() {
    return TRegistry<IDocumentWindows>::Get();
}

CWaitCursor::CWaitCursor() {
    if (IDocumentWindows* windows = Windows())
        windows->BeginWaitCursor();
}

// Asks for the windows again instead of keeping a pointer, so windows withdrawn during the
// object's life are not called.
CWaitCursor::~CWaitCursor() {
    if (IDocumentWindows* windows = Windows())
        windows->EndWaitCursor();
}

std::wstring TemplatePath() {
    return TextFromPath(ExecutableFolder() / "Databases" / "velmora_template.mdb");
}

// True for a folder as well as a file. With the error code, a path that cannot be examined counts
// as missing instead of throwing.
bool FileExists(const std::wstring& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(ToFileSystemPath(path), ec);
}

void ShowFileNotFound(const std::wstring& path) {
    ShowMessageBox(MB_OK | MB_ICONERROR, FormatWithText(LoadLocalizedFormat(TextId::FileNotFound), path));
}

void ShowFileError(const std::wstring& path, int error) {
    // The numbers go in before the system's words, so the inserted words are not scanned for
    // number placeholders.
    const std::wstring detail = FormatWithText(
        FormatTwoNumbers(LoadLocalizedFormat(TextId::SystemError), error, 0), FromUtf8(std::strerror(error)));
    ShowMessageBox(MB_OK, FormatWithText(LoadLocalizedFormat(TextId::FileNotFound), path) + L"\n\n" + detail);
}

std::wstring DatabaseErrorText(const CFamily* family) {
    const CDatabaseFamily* familyDatabase = family ? family->GetDatabase() : nullptr;
    if (!familyDatabase)
        return std::wstring();
    const CADODatabase* database = familyDatabase->GetDatabase();
    std::string reason;
    // The engine's words for the write that failed; else those of the failed transaction.
    if (database && database->GetConnection())
        reason = database->GetConnection()->GetLastFailure();
    if (reason.empty() && database) {
        const std::string& text = database->GetLastErrorString();
        const std::string key = "Code meaning = ";
        // The last key counts, and the reason runs to the end of its line: "Code meaning = disk
        // full\nSource" gives "disk full". Without a line feed the length becomes larger than the
        // text, and substr takes the rest.
        const std::size_t at = text.rfind(key);
        if (at != std::string::npos)
            reason = text.substr(at + key.size(), text.find('\n', at) - at - key.size());
    }
    return familyDatabase->GetPath() + (reason.empty() ? std::wstring() : L"\n" + FromUtf8(reason));
}

// The header repeats the length, so adding a table means changing both.
const char* const kFamilyTables[15] = {
    "Individuals", "INDIVIDUAL_NAMES", "Relationships",      "Dates",   "Events",     "Addresses",
    "Cities",      "Countries",        "Attributes",         "Sources", "Multimedia", "Notes",
    "Submitters",  "Witnesses",        "Names_Prefix_Suffix"};

// The folder as the file system resolves it (links followed as far as it exists), without a
// trailing separator, so that two spellings of one folder compare equal.
std::filesystem::path ResolvedFolder(const std::wstring& folder) {
    std::error_code ec;
    std::filesystem::path path = std::filesystem::weakly_canonical(ToFileSystemPath(folder), ec);
    // When the links cannot be resolved, the absolute path with its dots folded stands in.
    if (ec)
        path = std::filesystem::absolute(ToFileSystemPath(folder), ec).lexically_normal();
    // A path that ends in a separator has no file name: "C:\Data\" becomes "C:\Data", while the
    // root "C:\" stays as it is.
    if (!path.has_filename() && path.has_parent_path() && path != path.root_path())
        path = path.parent_path();
    return path;
}

// inner is outer or lies somewhere below it.
bool IsWithin(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    // For outer "/a/b", inner "/a/b/c" gives "c" and "/a/b" itself gives ".", both within; "/a/bc"
    // gives "../bc" and is not, though it begins with the same letters. Paths on different drives
    // give an empty result.
    const std::filesystem::path relative = inner.lexically_relative(outer);
    return !relative.empty() && *relative.begin() != "..";
}

} // namespace session
