/*
 * Decides whether a chosen file may be imported, and shows a message box when it may not. The
 * checks run from cheap to costly: empty path, file status, a trial open, then the content through
 * the line reader. Each failing step ends the check with one message, so the user sees a single
 * reason. The content test shows nothing itself and can be called alone.
 */
#include "gedcom/format/GedcomFileCheck.h"

#include "gedcom/format/CharacterSets.h"
#include "gedcom/format/GEDCOMLineReader.h"
#include "model/base/TextFormat.h"
#include "platform/core/UserInterface.h"
#include "platform/core/Utf8.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "resources/texts/TextIds.h"

#include <cerrno>
#include <cstring>
#include <cwctype>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace GEDCOMParser {

namespace {

void ShowCannotRead(const std::wstring& path, int error) {
    ShowMessageBox(MB_OK | MB_ICONERROR, FormatWithTexts(LoadLocalizedFormat(TextId::CannotRead),
                                                         {path, FromUtf8(std::strerror(error))}));
}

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
    // Only a single 0 passes as the level: "0 HEAD" goes on, while "00 HEAD" and "1 NAME" fail
    // here or above.
    ++at;
    if (at >= text.size() || !IsBlank(text[at]))
        return false;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    if (at >= text.size())
        return false;
    const wchar_t c = text[at];
    // The limit to ASCII keeps iswalpha from accepting other letters depending on the locale.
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
        // A line the reader had to cut is refused even if it begins like a record.
        if (!blank)
            return !cut && IsRecordLine(text);
    }
    // Reached by an empty file, or when the first 1000 lines are all blank.
    return false;
}

bool CheckGedcomFileToImport(const std::wstring& path) {
    if (path.empty()) {
        ShowMessageBoxById(MB_OK | MB_ICONERROR, TextId::CannotOpen);
        return false;
    }
    // Looked at before it is opened: a named pipe would keep the reader waiting.
    struct stat st {};
    const std::string name = ToFileSystemPath(path).string();
    // stat follows symbolic links, so a link to a regular file passes the type test below.
    if (::stat(name.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            ShowMessageBox(MB_OK | MB_ICONERROR,
                           FormatWithText(LoadLocalizedFormat(TextId::FileNotFound), path));
        else
            ShowCannotRead(path, errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        ShowMessageBox(MB_OK | MB_ICONERROR, FormatWithText(LoadLocalizedFormat(TextId::NotGedcom), path));
        return false;
    }
    // Opened only to learn the system's error, since LooksLikeGedcomFile returns a bare false.
    // O_NONBLOCK keeps this open from waiting should a pipe have taken the file's place since the
    // stat.
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        ShowCannotRead(path, errno);
        return false;
    }
    ::close(fd);
    if (!LooksLikeGedcomFile(path)) {
        ShowMessageBox(MB_OK | MB_ICONERROR, FormatWithText(LoadLocalizedFormat(TextId::NotGedcom), path));
        return false;
    }
    return true;
}

} // namespace GEDCOMParser
