#pragma once
// Media links as the family keeps them: a full path in memory, a path relative to the family's
// media folder in the database. A link is always one path: unlike the general path helpers,
// these never take a link for a program with arguments, and both '/' and '\' separate folders
// in a stored link.

#include <filesystem>
#include <string>

// The folder the links are relative to: the album folder while the open document keeps an
// album, else the family folder; empty without a document.
std::wstring GetFamilyMediaFolder();
// The full path of a stored link: a relative text below the folder, an absolute one as it is
// (both trimmed, enclosing quotes removed, "." and ".." resolved in a joined path).
std::wstring MediaLinkFromStored(const std::wstring& stored, const std::wstring& folder);
// The stored text of a link: relative to the folder when both are absolute paths of this
// system ("" for the folder itself), else the link as it is.
std::wstring MediaLinkToStored(const std::wstring& link, const std::wstring& folder);

// MediaLinkToStored for many links and one folder, which is read once.
class CStoredMediaLinks {
public:
    explicit CStoredMediaLinks(const std::wstring& folder);
    std::wstring ToStored(const std::wstring& link) const;

private:
    bool m_bRooted = false;
    std::filesystem::path m_folder; // normal, when rooted
};
