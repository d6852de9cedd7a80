#include "model/attachments/MediaLinks.h"

#include "platform/core/FileSystemPath.h"
#include "platform/core/Utf8.h"
#include "platform/files/IDocumentFolders.h"
#include "platform/files/PathHelpers.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::wstring Trim(const std::wstring& text) {
    const std::size_t first = text.find_first_not_of(L" \t\r\n");
    if (first == std::wstring::npos)
        return std::wstring();
    return text.substr(first, text.find_last_not_of(L" \t\r\n") - first + 1);
}

// Trimmed, without enclosing quotes, with '/' as the only separator.
std::wstring Clean(const std::wstring& text) {
    std::wstring clean = Trim(text);
    if (clean.size() >= 2 && clean.front() == L'"' && clean.back() == L'"')
        clean = Trim(clean.substr(1, clean.size() - 2));
    std::replace(clean.begin(), clean.end(), L'\\', L'/');
    return clean;
}

bool HasDrive(const std::wstring& path) {
    return path.size() >= 2 && path[1] == L':' && std::iswalpha(path[0]);
}

// A path of this system that starts at the root.
bool IsRooted(const std::wstring& path) {
    return !path.empty() && path[0] == L'/';
}

fs::path Normal(const std::wstring& path) {
    fs::path normal = PathFromText(path).lexically_normal();
    // "/a/b/" and "/a/b" name the same folder.
    if (!normal.has_filename() && normal.has_relative_path())
        normal = normal.parent_path();
    return normal;
}

} // namespace

std::wstring GetFamilyMediaFolder() {
    const IDocumentFolders* document = GetDocumentFolders();
    if (!document)
        return std::wstring();
    return document->GetSaveInAlbum() ? document->GetAlbumFolder() : GetCurrentFamilyFolder();
}

std::wstring MediaLinkFromStored(const std::wstring& stored, const std::wstring& folder) {
    // An address of the web names no file in a folder: it is kept as it stands.
    if (const std::wstring address = Trim(stored); IsNetworkAddress(address))
        return address;
    const std::wstring link = Clean(stored);
    const std::wstring base = Clean(folder);
    // Paths of other systems (a drive, a network share) are kept as they were written.
    if (link.empty() || base.empty() || IsRooted(link) || HasDrive(link))
        return link;
    return FromUtf8((Normal(base) / ToUtf8(link)).lexically_normal().generic_string());
}

std::wstring MediaLinkToStored(const std::wstring& link, const std::wstring& folder) {
    return CStoredMediaLinks(folder).ToStored(link);
}

CStoredMediaLinks::CStoredMediaLinks(const std::wstring& folder) {
    const std::wstring base = Clean(folder);
    m_bRooted = IsRooted(base);
    if (m_bRooted)
        m_folder = Normal(base);
}

std::wstring CStoredMediaLinks::ToStored(const std::wstring& link) const {
    const std::wstring path = Clean(link);
    if (!IsRooted(path) || !m_bRooted)
        return link;
    const fs::path relative = Normal(path).lexically_relative(m_folder);
    if (relative.empty())
        return link;
    const std::string text = relative.generic_string();
    return text == "." ? std::wstring() : FromUtf8(text);
}
