#include "gedcom/import/ImportRecordsAlbum.h"

#include "gedcom/format/ValueConversions.h"

#include "platform/core/FileSystemPath.h"
#include "platform/core/UserInterface.h"
#include "platform/core/Utf8.h"
#include "platform/files/FilesHost.h"
#include "platform/files/IDocumentFolders.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "resources/texts/TextIds.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace GEDCOMParser {

namespace {

// The last part of a path, split at '/' and '\'; empty when that part is no plain file name.
std::wstring PlainFileName(const std::wstring& path) {
    const std::size_t separator = path.find_last_of(L"/\\");
    std::wstring name = separator == std::wstring::npos ? path : path.substr(separator + 1);
    if (name == L"." || name == L".." || name.find(L'\0') != std::wstring::npos)
        return std::wstring();
    return name;
}

std::wstring OverwriteQuestion(const std::wstring& fileName) {
    std::wstring text = LoadLocalizedFormat(TextId::OverwriteFile);
    if (const std::size_t at = text.find(L"%s"); at != std::wstring::npos)
        text.replace(at, 2, fileName);
    return text;
}

// The path inside the folder: no step of it leads out.
bool LiesInside(const fs::path& target, const fs::path& folder) {
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(folder, ec);
    if (ec)
        return false;
    const fs::path full = fs::weakly_canonical(target, ec);
    return !ec && full.parent_path() == base;
}

} // namespace

std::wstring ResolveImportMediaPath(const std::wstring& file, const std::wstring& gedcomFolder) {
    // An address stays an address; only a file on a disk lies in a folder.
    if (file.empty() || IsNetworkAddress(file))
        return file;
    return JoinPath(file, gedcomFolder);
}

ImportAlbumCopy CopyImportedMediaToAlbum(const std::wstring& path) {
    const IDocumentFolders* document = GetDocumentFolders();
    if (path.empty() || !document || !document->GetSaveInAlbum() || document->GetAlbumFolder().empty())
        return {path, false};
    const fs::path source = ToFileSystemPath(path);
    // A drive or network path of another system is no file here.
    if (!source.is_absolute())
        return {path, false};
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(source, ec);
    if (ec || !fs::exists(status))
        return {path, false};
    const std::wstring fileName = PlainFileName(path);
    if (!fs::is_regular_file(status) || fileName.empty())
        return {path, true};

    const fs::path album = ToFileSystemPath(document->GetAlbumFolder());
    fs::create_directories(album, ec);
    const fs::path target = album / ToFileSystemPath(fileName);
    if (!LiesInside(target, album))
        return {path, true};
    const std::wstring targetText = TextFromPath(target);
    const fs::file_status existing = fs::symlink_status(target, ec);
    if (fs::exists(existing)) {
        // The file lies in the album already.
        if (fs::is_regular_file(existing) && fs::equivalent(source, target, ec))
            return {targetText, false};
        if (!fs::is_regular_file(existing))
            return {path, true};
        if (GetUserInterface().ShowMessageBoxEx(MB_YESNO, OverwriteQuestion(fileName),
                                                GetFilesApplicationName()) != IDYES)
            return {std::wstring(), false};
    }
    if (!fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec) || ec)
        return {path, true};
    return {targetText, false};
}

} // namespace GEDCOMParser
