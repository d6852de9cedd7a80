/*
 * Holds the export options behind the dialog and decides whether it may close. Each path, picked
 * or typed, goes through TakePath, which splits it and writes its folder and base name to the
 * document's strings. OnFileChosen also remembers which path the picker has confirmed, and OnOK
 * uses that to avoid asking twice.
 */
#include "gedcom/ui/core/GedcomExportDialogData.h"

#include "gedcom/format/CharacterSets.h"
#include "gedcom/format/ValueConversions.h"
#include "model/base/TextFormat.h"
#include "platform/core/UserInterface.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "resources/texts/TextIds.h"

#include <filesystem>
#include <system_error>

namespace GEDCOMParser {

// The position in this table is the value of m_nCharacterSet, which OnOK also hands to
// CodePageOfComboIndex, so a new order has to suit both.
const int GedcomExportDialogData::kCharacterSetTextIds[kCharacterSetCount] = {
    TextId::CharacterSetUtf8, TextId::CharacterSetAnsel, TextId::CharacterSetAscii};

GedcomExportDialogData::GedcomExportDialogData(const GedcomExportOptions& options, std::wstring* familyName,
                                               std::wstring* exportFolder)
    : m_options(options), m_pFamilyName(familyName), m_pExportFolder(exportFolder) {
    m_options.submitterName = familyName ? *familyName : std::wstring();
    // These three start at 0 whatever the caller's options say.
    m_options.mediaFlag = 0;
    m_options.reimport = 0;
    m_options.statisticsMode = 0;
}

std::wstring GedcomExportDialogData::GetProposedFileName() const {
    return m_pFamilyName ? *m_pFamilyName : std::wstring();
}

std::wstring GedcomExportDialogData::GetBrowseFolder() const {
    return m_pExportFolder ? *m_pExportFolder : std::wstring();
}

// The document's strings change at once, and OnOK calls this before its checks, so they are
// updated even when it returns false.
void GedcomExportDialogData::TakePath(const std::wstring& path) {
    m_options.pathParts = SplitFilePath(path);
    if (m_pExportFolder)
        *m_pExportFolder = m_options.pathParts.folder;
    if (m_pFamilyName)
        *m_pFamilyName = m_options.pathParts.baseName;
}

void GedcomExportDialogData::OnFileChosen(const std::wstring& path, bool replaceConfirmed) {
    TakePath(path);
    // An unconfirmed choice also clears an earlier confirmation.
    m_strConfirmedPath = replaceConfirmed ? path : std::wstring();
}

bool GedcomExportDialogData::OnOK(const std::wstring& path) {
    TakePath(path);
    m_options.codePage = CodePageOfComboIndex(m_nCharacterSet);
    if (path.empty()) {
        ShowMessageBoxById(MB_OK | MB_ICONERROR, TextId::EmptyFileName);
        return false;
    }
    if (!IsValidFieldLength(m_options.submitterName, true, 1, 60)) {
        ShowMessageBoxById(MB_OK | MB_ICONERROR, TextId::InvalidSubmitterName);
        return false;
    }
    if (!IsValidFieldLength(m_options.submitterAddress, false, 1, 60)) {
        ShowMessageBoxById(MB_OK | MB_ICONERROR, TextId::InvalidSubmitterAddress);
        return false;
    }
    // An existing file is never replaced without the user's word.
    std::error_code ec;
    // The confirmation holds only for exactly the same text: if "a.ged" was confirmed and the
    // field was then changed to "b.ged", the user is asked about an existing "b.ged". With the
    // error code, a failed lookup does not throw.
    if (path != m_strConfirmedPath && std::filesystem::exists(ToFileSystemPath(path), ec) &&
        ShowMessageBox(MB_YESNO | MB_ICONQUESTION,
                       FormatWithText(LoadLocalizedFormat(TextId::ReplaceQuestion), path)) != IDYES)
        return false;
    return true;
}

} // namespace GEDCOMParser
