/*
 * Sorts a link into a web address, a refused text or a local file, and hands it to the opener once
 * the checks for its sort are passed. Web addresses go straight on; a file must exist, and one
 * that may be run or is of no media kind first needs the user's consent. Refusals and questions
 * appear in message boxes whose texts come from FormatMediaText.
 */
#include "dialogs/core/media/MediaOpener.h"

#include <sys/stat.h>

#include <cwctype>

#include "platform/core/FileSystemPath.h"
#include "platform/core/UserInterface.h"
#include "platform/core/Utf8.h"
#include "platform/files/MediaHelpers.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "platform/system/SystemHelpers.h"
#include "platform/text/TextHelpers.h"
#include "resources/texts/TextIds.h"

namespace {

// Only text is lowered, so start must be given in lower case.
bool StartsWithNoCase(const std::wstring& text, const std::wstring& start) {
    if (text.size() < start.size())
        return false;
    for (std::size_t i = 0; i < start.size(); ++i)
        if (static_cast<wchar_t>(std::towlower(static_cast<wint_t>(text[i]))) != start[i])
            return false;
    return true;
}

int Tell(unsigned flags, const std::wstring& text) {
    return GetUserInterface().ShowMessageBoxEx(flags, text, GetAppName());
}

// No is the default button, so pressing Enter at once declines.
bool Ask(int id, const std::wstring& path) {
    return Tell(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, FormatMediaText(id, path)) == IDYES;
}

MediaOpenResult Open(MediaOpenerFunction opener, const std::wstring& text) {
    return opener(text) ? MediaOpenResult::Opened : MediaOpenResult::Failed;
}

} // namespace

std::wstring FormatMediaText(int id, const std::wstring& value) {
    std::wstring text;
    // When the localised format cannot be filled in, the built-in text takes its place.
    if (!FormatOneString(LoadLocalizedFormat(id), value, text))
        FormatOneString(LoadBuiltInString(id), value, text);
    return text;
}

MediaOpenResult OpenMediaLink(const std::wstring& link, MediaOpenerFunction opener) {
    if (!opener)
        opener = ShellOpenAsync;
    const std::wstring text = TrimWhiteSpace(link);
    if (StartsWithNoCase(text, L"http://") || StartsWithNoCase(text, L"https://"))
        return Open(opener, text);
    if (StartsWithNoCase(text, L"www."))
        return Open(opener, L"http://" + text);
    // Turned away here, before the text could be joined to the program folder as if it were a file
    // name.
    if (text.empty() || IsUrlPath(text)) {
        Tell(MB_OK | MB_ICONEXCLAMATION, FormatMediaText(IDS_MEDIA_OPEN_REFUSED, text));
        return MediaOpenResult::Refused;
    }

    // A relative link is taken from the program folder, as everywhere in the program.
    std::wstring programFolder;
    GetProgramFolder(programFolder);
    const std::wstring path = JoinPath(text, programFolder);
    struct stat info {};
    // stat follows symbolic links: a link to a regular file passes, a folder counts as not found.
    if (::stat(ToFileSystemPath(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        Tell(MB_OK | MB_ICONEXCLAMATION, FormatMediaText(TextId::FileNotFound, path));
        return MediaOpenResult::NotFound;
    }
    // One execute bit, whoever it is for, is enough to ask. The kind matters only without such a
    // bit, so there is one question at most.
    if ((info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0) {
        if (!Ask(IDS_MEDIA_OPEN_PROGRAM, path))
            return MediaOpenResult::Declined;
    } else if (GetMediaKind(path) == MEDIA_KIND_OTHER) {
        if (!Ask(IDS_MEDIA_OPEN_OTHER_KIND, path))
            return MediaOpenResult::Declined;
    }
    return Open(opener, TextFromPath(ToFileSystemPath(path)));
}
