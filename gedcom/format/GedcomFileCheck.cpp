#include "gedcom/format/GedcomFileCheck.h"

#include "gedcom/format/CharacterSets.h"
#include "gedcom/format/GEDCOMLineReader.h"
#include "model/base/TextFormat.h"
#include "platform/core/UserInterface.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"

#include <cwctype>
#include <fstream>

namespace GEDCOMParser {

namespace {

constexpr int kCannotOpenText = 6108; // "Can't open file to import."
constexpr int kNotGedcomText = 21008; // "%s is not a GEDCOM file."

bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\t';
}

// "0", blanks, then "@" or the first letter of a tag.
bool IsRecordLine(const std::wstring& text) {
    std::size_t at = 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    if (at >= text.size() || text[at] != L'0')
        return false;
    ++at;
    if (at >= text.size() || !IsBlank(text[at]))
        return false;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    if (at >= text.size())
        return false;
    const wchar_t c = text[at];
    return c == L'@' || c == L'_' || (c < 0x80 && std::iswalpha(static_cast<wint_t>(c)));
}

} // namespace

bool LooksLikeGedcomFile(const std::wstring& path) {
    GEDCOMLineReader reader(CP_UTF8);
    if (!reader.Open(path))
        return false;
    std::wstring text;
    bool cut = false;
    // Leading blank lines are tolerated; the first line with anything on it decides.
    for (int lines = 0; lines < 1000 && reader.ReadLine(text, cut); ++lines) {
        bool blank = true;
        for (wchar_t c : text)
            blank = blank && (IsBlank(c) || c == 0xFEFF);
        if (!blank)
            return !cut && IsRecordLine(text);
    }
    return false;
}

bool CheckGedcomFileToImport(const std::wstring& path) {
    std::error_code ec;
    const bool readable = !path.empty() && !std::filesystem::is_directory(ToFileSystemPath(path), ec) &&
                          std::ifstream(ToFileSystemPath(path), std::ios::binary).is_open();
    if (!readable) {
        ShowMessageBoxById(MB_OK | MB_ICONERROR, kCannotOpenText);
        return false;
    }
    if (!LooksLikeGedcomFile(path)) {
        ShowMessageBox(MB_OK | MB_ICONERROR, FormatWithText(LoadLocalizedFormat(kNotGedcomText), path));
        return false;
    }
    return true;
}

} // namespace GEDCOMParser
