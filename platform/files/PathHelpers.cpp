/*
 * Takes apart, joins and compares paths as plain text, and creates, copies and deletes folders.
 * The text may come from another system or be a whole command line, so both separators, drives,
 * double quotes and program arguments are handled before anything reaches the disk. SplitPath and
 * Canonicalize do the basic work; JoinPath and MakeRelativePath build on them and are roughly each
 * other's inverse. ToFileSystemPath is the step from such text to a path the file system
 * understands. Failures are reported through results, with std::error_code used in place of
 * exceptions for the disk queries.
 */
#include "platform/files/PathHelpers.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "platform/core/FileSystemPath.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/Utf8.h"
#include "platform/files/FilesHost.h"
#include "platform/files/IDocumentFolders.h"
#include "platform/text/Collation.h"

namespace fs = std::filesystem;

namespace {

constexpr wchar_t kWhiteSpace[] = L" \t\r\n\v\f";

bool IsSeparator(wchar_t c) {
    return c == L'/' || c == L'\\';
}

// A text made up only of the given characters becomes empty.
std::wstring Trim(const std::wstring& text, const wchar_t* characters = kWhiteSpace) {
    std::size_t first = text.find_first_not_of(characters);
    if (first == std::wstring::npos)
        return std::wstring();
    std::size_t last = text.find_last_not_of(characters);
    return text.substr(first, last - first + 1);
}

// Removes every double quote, not just an outer pair, since quotes may enclose only the program
// part of a command.
std::wstring WithoutQuotes(std::wstring text) {
    std::erase(text, L'"');
    return text;
}

std::wstring Upper(std::wstring text) {
    MakeUpperAll(text);
    return text;
}

// "C:name" has a drive too, although no separator follows, and so counts as absolute.
bool HasDrive(const std::wstring& path) {
    return path.size() >= 2 && path[1] == L':' &&
           ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z'));
}

// A root separator, a drive or a network path.
bool IsAbsolute(const std::wstring& path) {
    return !path.empty() && (IsSeparator(path[0]) || HasDrive(path));
}

std::wstring FromFsPath(const fs::path& path) {
    return TextFromPath(path);
}

// A folder that cannot be examined counts as none.
bool NamesFolder(const std::wstring& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(ToFileSystemPath(path), ec);
}

// The point of the first ".EXE", else ".COM", else ".LNK" that ends a program file: followed by
// the end of the text, a blank or a double quote, so that "photo.community.jpg" is no command.
std::size_t FindProgramExtension(const std::wstring& upper) {
    for (const wchar_t* extension : {L".EXE", L".COM", L".LNK"}) {
        for (std::size_t at = upper.find(extension); at != std::wstring::npos;
             at = upper.find(extension, at + 1)) {
            // All the listed extensions are four characters long; SplitPath adds the same 4 to cut
            // off what follows the program.
            std::size_t end = at + 4;
            if (end == upper.size() || upper[end] == L' ' || upper[end] == L'"')
                return at;
        }
    }
    return std::wstring::npos;
}

// The shell's test for an executable file: by the extension that ends the text.
bool HasExecutableExtension(const std::wstring& upper) {
    // Only the end of the text is looked at, so "RUN.BAT /X" does not match here. A bare ".BAT"
    // without a name does not match either.
    std::wstring text = Trim(WithoutQuotes(upper));
    for (const wchar_t* extension : {L".BAT", L".CMD", L".PIF", L".SCF", L".SCR"}) {
        std::wstring_view e(extension);
        if (text.size() > e.size() && text.compare(text.size() - e.size(), e.size(), e) == 0)
            return true;
    }
    return false;
}

// The root of a path with '/' separators ("/", "//", "X:/", "X:" or empty) and its length.
std::size_t RootLength(const std::wstring& path) {
    // Expects '\' to be replaced already. Of "//server/share" only the "//" is the root, server
    // and share being ordinary steps; three or more separators count as a single "/".
    if (HasDrive(path))
        return path.size() > 2 && path[2] == L'/' ? 3 : 2;
    if (path.compare(0, 2, L"//") == 0 && path.compare(0, 3, L"///") != 0)
        return 2;
    return !path.empty() && path[0] == L'/' ? 1 : 0;
}

// Resolves "." and ".." steps and repeated separators without touching the file system;
// ".." above the root is dropped. '\' counts as a separator.
std::wstring Canonicalize(std::wstring path, std::wstring* rootOut = nullptr,
                          std::vector<std::wstring>* partsOut = nullptr) {
    std::replace(path.begin(), path.end(), L'\\', L'/');
    std::size_t rootLength = RootLength(path);
    std::wstring root = path.substr(0, rootLength);
    std::vector<std::wstring> parts;
    // Remembers whether the text names a folder by its form: "a/b/" and "a/b/.." do, "a/b" does
    // not. Empty parts leave the flag alone, so the separator at the end of "a/b/" is not
    // forgotten.
    bool endsAsFolder = false;
    std::size_t start = rootLength;
    while (start <= path.size()) {
        std::size_t slash = path.find(L'/', start);
        std::wstring part =
            path.substr(start, slash == std::wstring::npos ? std::wstring::npos : slash - start);
        if (!part.empty())
            endsAsFolder = slash != std::wstring::npos || part == L"." || part == L"..";
        // A ".." removes the step before it. With nothing left to remove it is dropped under a
        // root but kept in a relative path: "/a/../../b" gives "/b", while "a/../../b" gives
        // "../b". Kept ".." steps are not removed by later ones, so "../.." stays two levels up.
        if (part == L"..") {
            if (!parts.empty() && parts.back() != L"..")
                parts.pop_back();
            else if (root.empty())
                parts.push_back(part);
        } else if (!part.empty() && part != L".") {
            parts.push_back(part);
        }
        if (slash == std::wstring::npos)
            break;
        start = slash + 1;
    }
    std::wstring result = root;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            result += L'/';
        result += parts[i];
    }
    if (!parts.empty() && endsAsFolder)
        result += L'/';
    // A relative path whose steps cancel out, such as "a/..", means the current folder.
    if (result.empty())
        result = L".";
    if (rootOut)
        *rootOut = root;
    if (partsOut)
        *partsOut = std::move(parts);
    return result;
}

bool EqualText(const std::wstring& a, const std::wstring& b, bool ignoreCase) {
    return ignoreCase ? Upper(a) == Upper(b) : a == b;
}

// The user's home folder: $HOME, else the password database.
std::wstring HomeFolder() {
    // An empty HOME counts as unset.
    if (const char* home = std::getenv("HOME"); home && *home)
        return FromUtf8(home);
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
        return FromUtf8(pw->pw_dir);
    return std::wstring();
}

// The documents folder named in the user's XDG user-dirs file; empty when it names none.
std::wstring DocumentsFromUserDirs(const std::wstring& home) {
    fs::path config;
    if (const char* xdgConfig = std::getenv("XDG_CONFIG_HOME"); xdgConfig && *xdgConfig)
        config = xdgConfig;
    else if (!home.empty())
        config = ToFileSystemPath(home) / ".config";
    else
        return std::wstring();
    // A missing file needs no check of its own: the first getline fails and the result is empty.
    std::ifstream in(config / "user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        const std::string key = "XDG_DOCUMENTS_DIR=";
        std::size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line.compare(at, key.size(), key) != 0)
            continue;
        std::string value = line.substr(at + key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        std::wstring folder = FromUtf8(value);
        // The file writes folders relative to the home as "$HOME/Documents"; the five characters
        // of "$HOME" give way to the real folder.
        if (folder.compare(0, 5, L"$HOME") == 0)
            folder = home + folder.substr(5);
        // The first matching line decides. A relative folder is refused, and GetMyDocumentsFolder
        // then uses its default.
        return IsAbsolute(folder) ? folder : std::wstring();
    }
    return std::wstring();
}

// Stops at one character, so the root "/" survives.
std::wstring WithoutTrailingSeparator(std::wstring folder) {
    while (folder.size() > 1 && IsSeparator(folder.back()))
        folder.pop_back();
    return folder;
}

bool BeginsWithPoint(const fs::path& name) {
    std::string text = name.string();
    return !text.empty() && text[0] == '.';
}

// Goes on after a failed entry and reports the failure at the end, so one unreadable file does not
// keep the others from being copied. Folders whose name begins with a point are skipped, but files
// with such names are copied.
bool CopyTree(const fs::path& source, const fs::path& destination, bool createDestination) {
    std::error_code ec;
    if (createDestination && !fs::is_directory(destination, ec)) {
        // create_directory also returns false when the folder is already there, so a second look
        // decides whether it failed.
        if (!fs::create_directory(destination, ec) && !fs::is_directory(destination, ec))
            return false;
    }
    // Copying a folder onto itself has nothing to do and must not try to overwrite files with
    // themselves.
    if (fs::equivalent(source, destination, ec))
        return true;
    fs::directory_iterator it(source, ec);
    if (ec)
        return false;
    bool copiedAll = true;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        // Errors of a single entry are kept apart from ec, which tells at the end whether the
        // listing itself broke off.
        std::error_code entryError;
        fs::path name = it->path().filename();
        // symlink_status does not follow links, so a link to a folder is not descended into.
        fs::file_status status = it->symlink_status(entryError);
        if (fs::is_directory(status)) {
            // A destination inside the source is not copied into itself again.
            if (BeginsWithPoint(name) || fs::equivalent(it->path(), destination, entryError))
                continue;
            if (!CopyTree(it->path(), destination / name, true))
                copiedAll = false;
            continue;
        }
        // A linked file is copied by its content; linked folders are not followed, and
        // pipes, sockets and devices are no files to copy.
        if (fs::is_symlink(status))
            status = it->status(entryError);
        if (!fs::is_regular_file(status))
            continue;
        if (!fs::copy_file(it->path(), destination / name, fs::copy_options::overwrite_existing, entryError))
            copiedAll = false;
    }
    return copiedAll && !ec;
}

// Entries whose name begins with a point are left in place. The folder that holds them is then not
// empty, so its own removal fails and the result is false.
bool DeleteTree(const fs::path& folder) {
    std::error_code ec;
    // Of a link only the link is removed; the folder it leads to keeps its content.
    if (fs::is_symlink(fs::symlink_status(folder, ec)))
        return fs::remove(folder, ec);
    for (fs::directory_iterator it(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (BeginsWithPoint(it->path().filename()))
            continue;
        // The results for single entries are ignored, because whatever remains makes the final
        // removal of the folder fail.
        std::error_code entryError;
        if (fs::is_directory(it->symlink_status(entryError)))
            DeleteTree(it->path());
        else
            fs::remove(it->path(), entryError);
    }
    ec.clear();
    return fs::remove(folder, ec) && !ec;
}

} // namespace

std::filesystem::path ToFileSystemPath(std::wstring path) {
    std::replace(path.begin(), path.end(), L'\\', L'/');
    return PathFromText(path);
}

// An empty text stays empty; with a separator added it would name the root.
void TerminatePath(std::wstring& path) {
    if (path.empty())
        return;
    path = WithoutQuotes(path);
    if (path.empty() || !IsSeparator(path.back()))
        path += L'/';
}

// Returns the length without the closing separator, or -1 when the folder is unknown: "/opt/app"
// is stored as "/opt/app/" and gives 8.
int GetProgramFolder(std::wstring& folder) {
    folder = FromFsPath(ExecutableFolder());
    if (folder.empty())
        return -1;
    if (!IsSeparator(folder.back()))
        folder += L'/';
    return static_cast<int>(folder.size()) - 1;
}

// Asks the disk first: an existing folder is its own answer, while anything else is cut after the
// last separator. "/a/b" therefore gives "/a/b" if it is a folder and "/a" if it is a file or
// missing.
void GetFolderOfPath(const std::wstring& path, std::wstring& folder, bool withSeparator) {
    folder.clear();
    if (path.empty())
        return;
    if (NamesFolder(path)) {
        folder = path;
    } else {
        std::wstring drive, directory;
        SplitPath(path, &drive, &directory, nullptr, nullptr);
        folder = drive + directory;
    }
    if (withSeparator) {
        TerminatePath(folder);
    } else if (!folder.empty() && IsSeparator(folder.back())) {
        // The root keeps its separator.
        bool isRoot = folder.size() == 1 || (folder.size() == 3 && HasDrive(folder));
        if (!isRoot)
            folder.pop_back();
    }
}

// Splits "C:\Prog\app.exe" /x, with its quotes, into "C:", "\Prog\", "app" and ".exe"; the
// arguments are dropped. The folder keeps its last separator and the extension its point, so the
// four parts put together give the file again. Null may be passed for parts that are not wanted,
// and the result is true in every case.
bool SplitPath(const std::wstring& path, std::wstring* drive, std::wstring* folder, std::wstring* name,
               std::wstring* extension) {
    std::wstring rest = path;
    // The position is found in the upper-case copy but used on the original, which relies on both
    // having the same length.
    std::size_t program = FindProgramExtension(Upper(path));
    if (program != std::wstring::npos)
        rest.resize(program + 4);
    rest = WithoutQuotes(rest);

    std::wstring driveText;
    if (HasDrive(rest)) {
        driveText = rest.substr(0, 2);
        rest.erase(0, 2);
    }
    std::size_t lastSeparator = rest.find_last_of(L"/\\");
    std::wstring folderText =
        lastSeparator == std::wstring::npos ? std::wstring() : rest.substr(0, lastSeparator + 1);
    std::wstring file = lastSeparator == std::wstring::npos ? rest : rest.substr(lastSeparator + 1);
    // Only the last point counts: "a.tar.gz" has the extension ".gz", and ".profile" has an empty
    // name.
    std::size_t point = file.rfind(L'.');
    std::wstring extensionText = point == std::wstring::npos ? std::wstring() : file.substr(point);
    std::wstring nameText = point == std::wstring::npos ? file : file.substr(0, point);
    if (std::size_t blank = extensionText.find(L' '); blank != std::wstring::npos)
        extensionText.resize(blank);

    if (drive)
        *drive = driveText;
    if (folder)
        *folder = folderText;
    if (name)
        *name = nameText;
    if (extension)
        *extension = extensionText;
    return true;
}

// Purely textual: unlike SplitPath it keeps quotes and arguments, and a path that ends in a
// separator gives an empty name.
void GetFileNameOfPath(const std::wstring& path, std::wstring& name) {
    std::size_t lastSeparator = path.find_last_of(L"/\\");
    name = lastSeparator == std::wstring::npos ? path : path.substr(lastSeparator + 1);
}

// A text already in quotes stays as it is, so calling this twice adds nothing.
void QuotePathSpaces(std::wstring& path) {
    bool quoted = path.size() >= 2 && path.front() == L'"' && path.back() == L'"';
    if (!quoted && path.find(L' ') != std::wstring::npos)
        path = L"\"" + path + L"\"";
}

bool IsUrlPath(const std::wstring& text) {
    if (text.empty())
        return false;
    std::wstring upper = Upper(text);
    // "WWW." counts only where an address would begin, not inside a local path.
    if (upper.starts_with(L"FTP://") || upper.starts_with(L"GOPHER://") || upper.starts_with(L"WWW."))
        return true;
    if (upper.starts_with(L"MAILTO:"))
        return true;
    // A scheme of two characters or more (one is a drive) followed by "://".
    std::size_t colon = upper.find(L"://");
    if (colon == std::wstring::npos || colon < 2 || !(upper[0] >= L'A' && upper[0] <= L'Z'))
        return false;
    for (std::size_t i = 1; i < colon; ++i) {
        wchar_t c = upper[i];
        bool allowed =
            (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'+' || c == L'-' || c == L'.';
        if (!allowed)
            return false;
    }
    return true;
}

bool IsProgramPath(const std::wstring& text) {
    // Addresses must be ruled out first, since one that ends in ".com" would otherwise pass for a
    // program file.
    if (text.empty() || IsUrlPath(text))
        return false;
    std::wstring upper = Upper(text);
    return FindProgramExtension(upper) != std::wstring::npos || HasExecutableExtension(upper);
}

// The file comes without quotes; any text that is no program gives an empty one.
void GetProgramFile(const std::wstring& text, std::wstring& file) {
    file.clear();
    if (!IsProgramPath(text))
        return;
    std::wstring drive, folder, name, extension;
    SplitPath(text, &drive, &folder, &name, &extension);
    file = drive + folder + name + extension;
}

// Works by taking the program file out of the text. From "C:\P\app.exe" /x, written with its
// quotes, that leaves an empty pair of quotes and the argument; the pair is removed next, then the
// blanks, and /x remains.
void GetProgramArguments(const std::wstring& text, std::wstring& arguments) {
    arguments.clear();
    if (!IsProgramPath(text))
        return;
    std::wstring file;
    GetProgramFile(text, file);
    arguments = text;
    if (!file.empty()) {
        // Both sides are put in capitals only to find the place; the erasing is done in the text
        // as written.
        std::size_t at = Upper(text).find(Upper(file));
        if (at != std::wstring::npos)
            arguments.erase(at, file.size());
    }
    for (std::size_t at = arguments.find(L"\"\""); at != std::wstring::npos; at = arguments.find(L"\"\"", at))
        arguments.erase(at, 2);
    arguments = Trim(arguments, L" ");
}

namespace {

// The part of a name that is a path (the program file of a command), without double quotes,
// and the command's arguments.
void SplitProgramCommand(const std::wstring& text, std::wstring& part, std::wstring& arguments) {
    part = text;
    arguments.clear();
    // A text that is no command is taken whole, blanks included, and has no arguments.
    if (IsProgramPath(text)) {
        GetProgramFile(text, part);
        GetProgramArguments(text, arguments);
    }
    part = WithoutQuotes(part);
}

} // namespace

// "../b.txt" joined to "/a/c" gives "/a/b.txt". An absolute name wins over the folder and is
// returned as written, apart from outer blanks. The inputs are copied before out is set, so out
// may be the same string as either of them.
void JoinPath(const std::wstring& name, const std::wstring& folder, std::wstring& out) {
    std::wstring trimmedName = Trim(name);
    std::wstring trimmedFolder = Trim(folder);
    out = trimmedName;
    if (trimmedFolder.empty())
        return;
    if (trimmedName.empty()) {
        out = trimmedFolder;
        return;
    }
    std::wstring part, arguments;
    SplitProgramCommand(trimmedName, part, arguments);
    if (IsAbsolute(part))
        return;
    std::wstring joined = trimmedFolder;
    TerminatePath(joined);
    out = Canonicalize(joined + part);
    // Quotes are needed only when arguments follow, to show where the file ends: "tool.exe /x" in
    // "/my apps" becomes the quoted path "/my apps/tool.exe" followed by /x. A path on its own
    // stays unquoted.
    if (!arguments.empty()) {
        QuotePathSpaces(out);
        out += L' ';
        out += arguments;
    }
}

std::wstring JoinPath(const std::wstring& name, const std::wstring& folder) {
    std::wstring out;
    JoinPath(name, folder, out);
    return out;
}

// Judges only the form of what stands before the first colon and, unlike IsUrlPath, asks for no
// "//" behind it: "mailto:x" and "note:1.txt" both pass, "C:\x" does not.
bool IsNetworkAddress(std::wstring_view file) {
    const std::size_t colon = file.find(L':');
    // One letter before the colon is a drive of another system.
    if (colon == std::wstring_view::npos || colon < 2)
        return false;
    auto letter = [](wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); };
    if (!letter(file[0]))
        return false;
    for (std::size_t i = 1; i < colon; ++i)
        if (!letter(file[i]) && !(file[i] >= L'0' && file[i] <= L'9') && file[i] != L'+' && file[i] != L'-' &&
            file[i] != L'.')
            return false;
    return true;
}

// For "/a/x/f.txt" and the base "/a/b/c" only "a" is shared; b and c each give a "..", and the
// result is "../../x/f.txt". Where no relative form exists, out keeps the path as given. The path
// is copied to out before base is read, so out must not be the same string as base.
void MakeRelativePath(const std::wstring& path, const std::wstring& base, std::wstring& out) {
    out = path;
    if (base.empty())
        return;
    std::wstring part, arguments;
    SplitProgramCommand(Trim(path), part, arguments);
    std::wstring baseFolder = WithoutQuotes(Trim(base));
    // A relative path has no known place to measure from.
    if (!IsAbsolute(part) || !IsAbsolute(baseFolder))
        return;

    std::wstring partRoot, baseRoot;
    std::vector<std::wstring> partSteps, baseSteps;
    Canonicalize(part, &partRoot, &partSteps);
    Canonicalize(baseFolder, &baseRoot, &baseSteps);
    // Paths from other systems (drives, network shares) compare without regard to case.
    bool ignoreCase = partRoot != L"/";
    // No number of ".." steps leads from one drive or root to another.
    if (!EqualText(partRoot, baseRoot, ignoreCase))
        return;

    // A file's own name is never a folder that the base shares.
    // The base itself is a folder, whether or not it exists yet.
    bool sameAsBase =
        partSteps.size() == baseSteps.size() &&
        std::equal(partSteps.begin(), partSteps.end(), baseSteps.begin(),
                   [&](const std::wstring& a, const std::wstring& b) { return EqualText(a, b, ignoreCase); });
    // A path equal to the base gives an empty text, which JoinPath turns back into the base
    // folder.
    bool partIsFolder = sameAsBase || IsSeparator(part.back()) || NamesFolder(part);
    // Leaves a file's last step out of the comparison. The file "/a/b" against the base "/a/b/c"
    // thus becomes "../../b", where comparing every step would give "..", the name of a folder.
    std::size_t comparable = partIsFolder ? partSteps.size() : partSteps.size() - (partSteps.empty() ? 0 : 1);
    std::size_t common = 0;
    while (common < comparable && common < baseSteps.size() &&
           EqualText(partSteps[common], baseSteps[common], ignoreCase))
        ++common;

    std::wstring relative;
    for (std::size_t i = common; i < baseSteps.size(); ++i)
        relative += relative.empty() ? L".." : L"/..";
    for (std::size_t i = common; i < partSteps.size(); ++i) {
        if (!relative.empty())
            relative += L'/';
        relative += partSteps[i];
    }
    out = relative;
    if (!arguments.empty()) {
        out += L' ';
        out += arguments;
    }
}

std::wstring MakeRelativePath(const std::wstring& path, const std::wstring& base) {
    std::wstring out;
    MakeRelativePath(path, base, out);
    return out;
}

bool IsFilePresent(const std::wstring& path) {
    // The empty text names no file (joined, it would name the program folder).
    if (Trim(path).empty())
        return false;
    // A relative path is looked up from the program's folder, not from the current directory.
    // Folders count as present as well.
    std::wstring programFolder;
    GetProgramFolder(programFolder);
    std::wstring full = WithoutQuotes(JoinPath(path, programFolder));
    std::error_code ec;
    return fs::exists(ToFileSystemPath(full), ec);
}

// Tries the environment variable, then the user-dirs file, then "Documents" in the home folder;
// the result is empty when no home is known either.
void GetMyDocumentsFolder(std::wstring& folder) {
    if (const char* documents = std::getenv("XDG_DOCUMENTS_DIR"); documents && *documents) {
        folder = WithoutTrailingSeparator(FromUtf8(documents));
        return;
    }
    std::wstring home = HomeFolder();
    folder = DocumentsFromUserDirs(home);
    if (folder.empty() && !home.empty())
        folder = JoinPath(L"Documents", home);
    folder = WithoutTrailingSeparator(folder);
}

std::wstring GetUserFolderPath() {
    std::wstring documents;
    GetMyDocumentsFolder(documents);
    return JoinPath(GetFilesApplicationName(), documents);
}

std::wstring GetCurrentFamilyFolder() {
    const IDocumentFolders* document = GetDocumentFolders();
    // The document is only borrowed and may be absent, for which the empty text stands.
    return document ? document->GetFamilyFolder() : std::wstring();
}

// An empty path needs no folder and counts as success.
bool CreateFolderTree(const std::wstring& path) {
    std::wstring text = WithoutQuotes(Trim(path));
    if (text.empty())
        return true;
    fs::path folder = ToFileSystemPath(text);
    std::error_code ec;
    if (fs::is_directory(folder, ec))
        return true;
    // create_directories returns false when there was nothing to create, so its result is ignored
    // and the disk is asked again.
    fs::create_directories(folder, ec);
    return fs::is_directory(folder, ec);
}

// Empty names are refused before they are turned into paths. With createDestination false the
// destination must already exist, though missing subfolders are still created.
bool CopyFolderTree(const std::wstring& source, const std::wstring& destination, bool createDestination) {
    std::wstring from = WithoutQuotes(Trim(source));
    std::wstring to = WithoutQuotes(Trim(destination));
    if (from.empty() || to.empty())
        return false;
    return CopyTree(ToFileSystemPath(from), ToFileSystemPath(to), createDestination);
}

// Unlike the copy, this does not trim blanks, so the name must be exact.
bool DeleteFolderTree(const std::wstring& folder) {
    std::wstring text = WithoutQuotes(folder);
    if (text.empty())
        return false;
    return DeleteTree(ToFileSystemPath(text));
}

// A folder that is missing or cannot be read counts as empty.
bool IsFolderEmpty(const std::wstring& folder) {
    std::wstring text = WithoutQuotes(folder);
    std::error_code ec;
    fs::directory_iterator it(ToFileSystemPath(text), ec);
    if (ec || text.empty())
        return true;
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code entryError;
        // Only folders whose name begins with a point are overlooked; a file with such a name
        // makes the folder non-empty.
        if (!fs::is_directory(it->symlink_status(entryError)) || !BeginsWithPoint(it->path().filename()))
            return false;
    }
    return true;
}
