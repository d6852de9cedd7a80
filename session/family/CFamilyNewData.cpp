/*
 * Turns typed names into one family folder path and accepts it only while nothing exists there.
 * The public fields may change at any time, so CheckValues must run again after an edit before
 * GetFolder is used.
 */
#include "session/family/CFamilyNewData.h"

#include "platform/core/UserInterface.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/MessageBoxes.h"
#include "resources/texts/TextIds.h"

#include <filesystem>
#include <system_error>

namespace {

bool IsBlankText(const std::wstring& text) {
    return text.find_first_not_of(L" \t") == std::wstring::npos;
}

} // namespace

CFamilyNewData::CFamilyNewData() : m_strParentFolder(GetUserFolderPath()) {}

bool CFamilyNewData::OnNameFocusLost() {
    // Only an empty folder name is filled: after "Berg" was copied, renaming the family to "Lind"
    // keeps the folder "Berg".
    if (!m_strFolderName.empty() || m_strName.empty())
        return false;
    m_strFolderName = m_strName;
    return true;
}

std::wstring CFamilyNewData::GetBrowseStartFolder() const {
    if (!m_strParentFolder.empty())
        return m_strParentFolder;
    const std::wstring folder = GetUserFolderPath();
    CreateFolderTree(folder);
    return folder;
}

std::wstring CFamilyNewData::GetResultingFolder() const {
    return JoinPath(m_strFolderName, m_strParentFolder);
}

int CFamilyNewData::CheckValues() {
    // Cleared first, so a failed check leaves no folder from an earlier accepted one.
    m_strFolder.clear();
    if (IsBlankText(m_strName)) {
        ShowMessageBoxById(MB_OK, TextId::NameEmpty);
        return IDC_FAMILY_NAME;
    }
    if (IsBlankText(m_strFolderName)) {
        ShowMessageBoxById(MB_OK, TextId::FolderNameEmpty);
        return IDC_FOLDER_NAME;
    }
    const std::wstring folder = GetResultingFolder();
    // With the error code a failed lookup does not throw; any outcome but not_found refuses the
    // folder.
    std::error_code ec;
    // A link, a file or an empty folder of that name counts as well: nothing there is replaced.
    if (std::filesystem::symlink_status(ToFileSystemPath(folder), ec).type() !=
        std::filesystem::file_type::not_found) {
        ShowMessageBoxById(MB_OK, TextId::FolderExists);
        return IDC_FAMILY_NAME;
    }
    m_strFolder = folder;
    return 0;
}
