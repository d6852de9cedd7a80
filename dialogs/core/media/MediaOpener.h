#pragma once
// Opening a medium with the desktop's default application, safely: the link comes from the user
// or from an imported file, and opening a program or a desktop entry would run it. Only an http
// or https address or an existing regular file is opened, its path handed over as one argument;
// the user is asked first when the file may be run or is of no media kind.

#include <string>

#include "resources/texts/TextIds.h"

enum class MediaOpenResult {
    Opened,
    NotFound, // no such file, or not a regular file (told to the user)
    Refused,  // an address of another kind than http or https (told to the user)
    Declined, // the user chose not to open a program or a file of no media kind
    Failed,   // the opener could not be started
};

// The desktop's opener: true when it was started with the text as its one argument.
using MediaOpenerFunction = bool (*)(const std::wstring& text);

// Opens the link with opener (the desktop's default application unless given).
MediaOpenResult OpenMediaLink(const std::wstring& link, MediaOpenerFunction opener = nullptr);

// The localised text of id (a format with one "%s") with value in its place.
std::wstring FormatMediaText(int id, const std::wstring& value);

// Texts of the opener.
enum : int {
    IDS_MEDIA_OPEN_PROGRAM = TextId::MediaOpenProgram,
    IDS_MEDIA_OPEN_OTHER_KIND = TextId::MediaOpenOtherKind,
    IDS_MEDIA_OPEN_REFUSED = TextId::MediaOpenRefused,
};
