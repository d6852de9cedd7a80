#include "platform/files/MediaHelpers.h"

#include "platform/core/TextLookup.h"

#include <filesystem>
#include <system_error>

#include "platform/core/UserInterface.h"
#include "platform/files/FilesHost.h"
#include "platform/files/IDocumentFolders.h"
#include "platform/files/PathHelpers.h"
#include "platform/text/Collation.h"
#include "platform/text/TextHelpers.h"
#include "resources/texts/TextIds.h"

namespace fs = std::filesystem;

namespace {

// The extensions listed in a file-filter text ("Description|*.A;*.B|"): every "*.X" entry.
bool FilterListsExtension(std::wstring filter, const std::wstring& extension) {
    MakeUpperAll(filter);
    std::size_t at = 0;
    while ((at = filter.find(L"*.", at)) != std::wstring::npos) {
        at += 2;
        std::size_t end = filter.find_first_of(L";|) ", at);
        std::wstring listed = filter.substr(at, end == std::wstring::npos ? std::wstring::npos : end - at);
        // A shortened form of a listed extension counts too (JPE, TIF, HTM, MID), but no
        // single letters.
        if (listed == extension || (extension.size() >= 3 && listed.starts_with(extension)))
            return true;
    }
    return false;
}

// The localised question whether to replace the album's file of that name.
std::wstring OverwriteQuestion(const std::wstring& fileName) {
    std::wstring text;
    if (!FormatOneString(LoadFilesText(TextId::OverwriteFile), fileName, text))
        FormatOneString(LoadBuiltInString(TextId::OverwriteFile), fileName, text);
    return text;
}

// Whether folder, with its links resolved, is inside (or is) parent.
bool IsInsideFolder(const std::wstring& folder, const std::wstring& parent) {
    std::error_code ec;
    const fs::path inner = fs::weakly_canonical(ToFileSystemPath(folder), ec);
    if (ec)
        return false;
    const fs::path outer = fs::weakly_canonical(ToFileSystemPath(parent), ec);
    if (ec)
        return false;
    auto a = inner.begin();
    for (auto b = outer.begin(); b != outer.end(); ++b, ++a) {
        if (b->empty() && std::next(b) == outer.end())
            break; // a trailing separator
        if (a == inner.end() || *a != *b)
            return false;
    }
    return true;
}

} // namespace

std::wstring CreateFamilyAlbumFolder(const std::wstring& familyFolder) {
    std::wstring album = JoinPath(L"Media", familyFolder);
    std::error_code ec;
    fs::create_directory(ToFileSystemPath(album), ec);
    return album;
}

std::wstring CopyMediaToAlbum(const std::wstring& path) {
    const IDocumentFolders* document = GetDocumentFolders();
    if (!IsFilePresent(path) || !document || !document->GetSaveInAlbum())
        return path;
    std::wstring album = document->GetAlbumFolder();
    // The album lies inside the family folder: a family folder received from elsewhere must not
    // send copies (and overwrites) into any other folder.
    const std::wstring family = document->GetFamilyFolder();
    if (!family.empty() && (album.empty() || !IsInsideFolder(album, family)))
        album = JoinPath(L"Media", family);
    if (album.empty())
        return path;

    std::wstring programFolder;
    GetProgramFolder(programFolder);
    fs::path source = ToFileSystemPath(JoinPath(path, programFolder));
    std::wstring fileName;
    GetFileNameOfPath(path, fileName);
    // Only a plain file name may be joined to the album: never a step out of it.
    if (fileName.empty() || fileName == L"." || fileName == L".." ||
        fileName.find(L'"') != std::wstring::npos)
        return path;

    std::error_code ec;
    if (!fs::is_directory(ToFileSystemPath(album), ec))
        CreateFolderTree(album);
    std::wstring target = JoinPath(fileName, album);
    fs::path targetPath = ToFileSystemPath(target);
    // Never written through a link that stands in the album under the file's name.
    if (fs::is_symlink(fs::symlink_status(targetPath, ec)))
        return path;
    if (fs::exists(targetPath, ec)) {
        // The file lies in the album already.
        if (fs::equivalent(source, targetPath, ec))
            return path;
        std::wstring question = OverwriteQuestion(fileName);
        if (GetUserInterface().ShowMessageBoxEx(MB_YESNO, question, GetFilesApplicationName()) != IDYES)
            return std::wstring();
    }
    // A failed copy keeps the family pointing at the file that exists.
    if (!fs::copy_file(source, targetPath, fs::copy_options::overwrite_existing, ec))
        return path;
    return target;
}

int GetMediaKindOfExtension(const std::wstring& extension) {
    // A file without an extension is of no known kind.
    if (extension.empty())
        return MEDIA_KIND_OTHER;
    const unsigned filterTexts[] = {TextId::MediaFilterPictures, TextId::MediaFilterVideo,
                                    TextId::MediaFilterAudio, TextId::MediaFilterDocuments};
    for (int kind = 0; kind < 4; ++kind)
        if (FilterListsExtension(LoadFilesText(filterTexts[kind]), extension))
            return kind + 1;
    return MEDIA_KIND_OTHER;
}

int GetMediaKind(const std::wstring& path) {
    std::wstring fileName;
    GetFileNameOfPath(path, fileName);
    std::size_t point = fileName.rfind(L'.');
    std::wstring extension = point == std::wstring::npos ? std::wstring() : fileName.substr(point + 1);
    MakeUpperAll(extension);
    return GetMediaKindOfExtension(extension);
}

int GetMediaIconId(const std::wstring& path) {
    switch (GetMediaKind(path)) {
    case MEDIA_KIND_PICTURE:
        return IDB_MEDIA_PICTURE;
    case MEDIA_KIND_VIDEO:
        return IDB_MEDIA_VIDEO;
    case MEDIA_KIND_AUDIO:
        return IDB_MEDIA_AUDIO;
    default:
        return IDB_MEDIA_DOCUMENT;
    }
}
