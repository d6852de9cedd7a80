/*
 * Holds the choices of a GEDCOM import from the opening of the dialog to its closing. Choosing a
 * file reads the character set named in its header and selects an entry of the list; confirming
 * reads the header again and settles the final code page. The result gathers in m_options, which
 * callers reach through Options(), while m_nCharacterSet carries the list selection into OnOK.
 */
#include "gedcom/ui/core/GedcomImportDialogData.h"

#include "gedcom/format/CharacterSets.h"
#include "gedcom/format/GedcomFileCheck.h"
#include "gedcom/format/ValueConversions.h"
#include "model/base/TextFormat.h"
#include "platform/core/UserInterface.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "resources/texts/TextIds.h"

namespace GEDCOMParser {

namespace {

// Fills the format's "%s" places in turn.
std::wstring FormatTwoTexts(const std::wstring& format, const std::wstring& first,
                            const std::wstring& second) {
    const std::size_t at = format.find(L"%s");
    if (at == std::wstring::npos)
        return format;
    // Only the rest of the format is searched for the second text, so a "%s" inside the first
    // stays as it is: "%s, %s" with "a%s" and "b" gives "a%s, b".
    return format.substr(0, at) + first + FormatWithText(format.substr(at + 2), second);
}

} // namespace

const int GedcomImportDialogData::kCharacterSetTextIds[kCharacterSetCount] = {
    TextId::CharacterSetUtf8, TextId::CharacterSetAnsel, TextId::CharacterSetAscii,
    TextId::CharacterSetWindows1252};

GedcomImportDialogData::GedcomImportDialogData(const GedcomImportOptions& options, bool familyOpen,
                                               std::wstring lastFolder)
    : m_options(options), m_bFamilyOpen(familyOpen), m_strLastFolder(std::move(lastFolder)) {
    m_options.currentFamily = 0;
    m_options.statisticsMode = 0;
}

void GedcomImportDialogData::AfterExchange() {
    if (!m_bFamilyOpen)
        m_options.currentFamily = 0;
}

void GedcomImportDialogData::OnFileChosen(const std::wstring& path) {
    GetFolderOfPath(path, m_strLastFolder, false);
    m_options.pathParts = SplitFilePath(path);
    const GEDCOMCharSetInfo charSet = ReadGEDCOMCharSet(path);
    const int codePage = ImportCodePageOfCharSet(charSet);
    // This may be -1 (unknown set) or 0 (none named) for now; OnOK replaces it with the code page
    // of the list entry.
    m_options.codePage = codePage;
    m_nCharacterSet = ComboIndexOfCodePage(codePage);
    const std::wstring used = CharSetNameOfComboIndex(m_nCharacterSet);
    if (codePage == -1)
        ShowMessageBox(MB_OK | MB_ICONINFORMATION,
                       FormatTwoTexts(LoadLocalizedFormat(TextId::UnknownSet), charSet.name, used));
    else if (codePage == 0)
        ShowMessageBox(MB_OK | MB_ICONINFORMATION,
                       FormatWithText(LoadLocalizedFormat(TextId::NoCharacterSet), used));
}

bool GedcomImportDialogData::OnOK(const std::wstring& path) {
    // Tested before anything is stored, so a refused file leaves the options as they were.
    if (!CheckGedcomFileToImport(path))
        return false;
    m_options.pathParts = SplitFilePath(path);
    m_options.codePage = CodePageOfComboIndex(m_nCharacterSet);
    const GEDCOMCharSetInfo charSet = ReadGEDCOMCharSet(path);
    // With 0 or -1 from the header there is nothing to compare, so the user's entry stands without
    // a question. Answering yes changes the code page only, not m_nCharacterSet.
    if (charSet.codePage != 0 && charSet.codePage != -1 && charSet.codePage != m_options.codePage &&
        ShowMessageBoxById(MB_YESNO | MB_ICONINFORMATION, TextId::OtherSetQuestion) == IDYES)
        m_options.codePage = charSet.codePage;
    return true;
}

} // namespace GEDCOMParser
