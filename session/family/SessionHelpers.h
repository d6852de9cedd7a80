#pragma once
// Small helpers of the family session's source files: the windows lent to it, the wait cursor,
// the template database and the messages about files.

#include "model/base/TextFormat.h"
#include "platform/core/Registry.h"

#include <filesystem>
#include <initializer_list>
#include <string>

class CFamily;
class IDocumentWindows;

namespace session {

inline const wchar_t kFamilyDatabaseName[] = L"Triborie.mdb";
inline const wchar_t kAlbumFolderName[] = L"Media";

// The windows lent to the session; null when none are.
IDocumentWindows* Windows();

// The wait cursor of the windows for the lifetime of the object.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

// Databases/velmora_template.mdb of the program folder.
std::wstring TemplatePath();
bool FileExists(const std::wstring& path);
// Text 1180 with the path.
void ShowFileNotFound(const std::wstring& path);
// Text 1180 with the path, two line feeds and text 1666 with the system's error (errno value).
void ShowFileError(const std::wstring& path, int error);
// Why the family's database refused a write, as the engine says it ("database or disk is
// full", "attempt to write a readonly database"), after the database's path.
std::wstring DatabaseErrorText(const CFamily* family);

// Every "%s" of the format takes the next text in turn (model/base/TextFormat.h).
using ::FormatWithTexts;

// The folder as the file system resolves it (links followed as far as it exists), without a
// trailing separator, so that two spellings of one folder compare equal.
std::filesystem::path ResolvedFolder(const std::wstring& folder);
// inner is outer or lies somewhere below it.
bool IsWithin(const std::filesystem::path& inner, const std::filesystem::path& outer);

// The tables every family database has; a database without one of them is damaged.
extern const char* const kFamilyTables[15];

} // namespace session
