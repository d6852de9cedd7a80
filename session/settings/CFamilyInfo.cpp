/*
 * Keeps what belongs to one family in an XML file in its Info folder: the family's name, the main
 * person, the view values, and the album and comment paths. LoadFamilyInfo fills both this object
 * and the caller's options, and falls back on defaults where the file gives nothing. Saving builds
 * the whole document anew and replaces the file, with the caller's work passed along to run beside
 * the commit. The option m_bSaveFamilyState decides in both directions whether more than the name
 * counts.
 */
#include "session/settings/CFamilyInfo.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/core/FileSystemPath.h"
#include "platform/core/Utf8.h"
#include "platform/files/CAtomicFile.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLNode.h"
#include "resources/texts/TextIds.h"
#include "session/settings/CTriboraOptions.h"

namespace fs = std::filesystem;

namespace {

const wchar_t kInfoFolder[] = L"Info";
const wchar_t kInfoFileName[] = L"Velmora_Familie.xml";
const wchar_t kAlbumFolder[] = L"Media";

} // namespace

std::wstring CFamilyInfo::GetFamilyInfoPath(const std::wstring& familyFolder) {
    // JoinPath takes the name first and the folder second: "D:\Fam" gives
    // "D:\Fam\Info\Velmora_Familie.xml".
    return JoinPath(kInfoFileName, JoinPath(kInfoFolder, familyFolder));
}

// Returns the main person's number, 0 when none is stored or the family state is not kept. A
// missing file is no error.
int CFamilyInfo::LoadFamilyInfo(const std::wstring& familyFolder, CTriboraOptions& options) {
    m_nMainPersonId = 0;
    const std::wstring path = GetFamilyInfoPath(familyFolder);
    bool settingsRead = false;

    std::error_code ec;
    if (!familyFolder.empty() && fs::exists(ToFileSystemPath(path), ec)) {
        XMLDocument document(path);
        if (const XMLNode* root = document.GetRoot()) {
            m_strFamilyName = root->GetAttribute(L"Name", L"");
            if (options.m_bSaveFamilyState) {
                // The main person counts even when the view values are missing.
                m_nMainPersonId = root->GetAttributeInt(L"Initiator", 0);
                if (const XMLNode* settings = root->FindChild(L"Settings")) {
                    settingsRead = true;
                    m_nGenerations = settings->GetAttributeInt(L"Generations", 5);
                    m_nZoom = settings->GetAttributeInt(L"Zoom", 100);
                    // These two are not taken from the file: a family opens writable and with
                    // saving in the album on, just as in the defaults below.
                    options.m_bReadOnly = 0;
                    options.m_bSaveInAlbum = 1;
                    const std::wstring album = settings->GetAttribute(L"AlbumPath", L"");
                    // The stored path is relative to the family folder, so the family can be moved
                    // as a whole: "Media" under "D:\Fam" gives "D:\Fam\Media". A missing path
                    // means the same folder.
                    options.m_strAlbumFolder = JoinPath(album.empty() ? kAlbumFolder : album, familyFolder);
                    const std::wstring comment = settings->GetAttribute(L"Comment", L"");
                    if (!comment.empty())
                        m_strCommentFile = JoinPath(comment, familyFolder);
                }
            }
        }
    }
    // Reached without a file, a root or a Settings element, and also when the family state is not
    // kept. A main person already read stays.
    if (!settingsRead) {
        m_strCommentFile.clear();
        options.m_bReadOnly = 0;
        m_nGenerations = 5;
        m_nZoom = 100;
        options.m_bSaveInAlbum = 1;
        options.m_strAlbumFolder = JoinPath(kAlbumFolder, familyFolder);
    }
    if (m_strFamilyName.empty())
        m_strFamilyName = LoadLocalizedString(TextId::UnknownFamily);
    return m_nMainPersonId;
}

bool CFamilyInfo::SaveFamilyInfo(const std::wstring& familyFolder, const CTriboraOptions& options) const {
    return SaveFamilyInfoBeside(familyFolder, options, nullptr);
}

bool CFamilyInfo::SaveFamilyInfoBeside(const std::wstring& familyFolder, const CTriboraOptions& options,
                                       const std::function<void()>& work) const {
    // Each early exit goes through this, so the caller's work is done even when nothing can be
    // saved.
    const auto workDone = [&work](bool result) {
        if (work)
            work();
        return result;
    };
    // Without a folder there is nothing to save, which counts as success.
    if (familyFolder.empty())
        return workDone(true);
    const std::wstring infoFolder = JoinPath(kInfoFolder, familyFolder);
    std::error_code ec;
    const fs::path infoPath = ToFileSystemPath(infoFolder);
    // Only the Info folder itself is created; the family folder must already exist, or the save
    // fails.
    if (!fs::is_directory(infoPath, ec) && !fs::create_directory(infoPath, ec))
        return workDone(false);

    XMLDocument document;
    document.SetEncoding(XML_ENCODING_UTF16);
    XMLNode* root = document.GetRoot();
    if (!root)
        return workDone(false);
    root->SetName(L"FAMILY");
    root->SetAttributeText(L"Name", m_strFamilyName);
    // Without this option the new file holds the name alone, and a main person or settings from
    // the old file are gone.
    if (options.m_bSaveFamilyState) {
        // 0 means no main person and is left out; Load reads the missing attribute as 0 again.
        if (m_nMainPersonId != 0)
            root->SetAttributeInt(L"Initiator", m_nMainPersonId);
        if (XMLNode* settings = root->AddChild(L"Settings", XML_NODE_ELEMENT)) {
            settings->SetAttributeInt(L"Generations", m_nGenerations);
            settings->SetAttributeInt(L"Zoom", m_nZoom);
            settings->SetAttributeInt(L"SaveInAlbum", options.m_bSaveInAlbum);
            if (options.m_bSaveInAlbum) {
                const std::wstring album = options.m_strAlbumFolder.empty()
                                               ? JoinPath(kAlbumFolder, familyFolder)
                                               : options.m_strAlbumFolder;
                settings->SetAttributeText(L"AlbumPath", MakeRelativePath(album, familyFolder));
            }
            if (!m_strCommentFile.empty())
                settings->SetAttributeText(L"Comment", MakeRelativePath(m_strCommentFile, familyFolder));
        }
    }
    // Written beside the old file and renamed over it: a failed write keeps the old file. The
    // other thread only waits for the disk and renames; everything it needs is made here.
    const std::optional<std::string> bytes = document.IndentedBytes(document.GetEncoding());
    CAtomicFile file;
    // The chain stops at its first failure, so nothing is opened when the document gave no bytes.
    const bool written = bytes && file.Open(PathFromText(GetFamilyInfoPath(familyFolder))) && file.Write(*bytes);
    // CommitBeside must stand first: after a failed write, "written &&" in front would skip the
    // call, and the work would not be handed over.
    return file.CommitBeside(work) && written;
}
