#pragma once
// Media kinds of files by their extension, the icons that stand for them, and the family's
// album folder into which media files are copied.

#include <string>

enum : int {
    MEDIA_KIND_OTHER = 0,
    MEDIA_KIND_PICTURE = 1,
    MEDIA_KIND_VIDEO = 2,
    MEDIA_KIND_AUDIO = 3,
    MEDIA_KIND_DOCUMENT = 4,
};

// The icons of the media kinds (picture resources).
enum : int {
    IDB_MEDIA_PICTURE = 252,
    IDB_MEDIA_VIDEO = 243,
    IDB_MEDIA_AUDIO = 244,
    IDB_MEDIA_DOCUMENT = 245,
};

// The family folder's "Media", created when missing (its parent must exist; a failure is not
// reported).
std::wstring CreateFamilyAlbumFolder(const std::wstring& familyFolder);

// Copies a media file into the open family's album when the family keeps one, and returns
// the path under which the family keeps the file: the album copy, or the path as given when
// nothing is copied or the copy failed. A file of the same name in the album is replaced only
// when the user agrees; otherwise the result is empty.
std::wstring CopyMediaToAlbum(const std::wstring& path);

// The media kind of an extension (capitals, without the point), as the localised file-filter
// texts of the media dialogs list it.
int GetMediaKindOfExtension(const std::wstring& extension);
// The media kind of a file path by the extension of its file name.
int GetMediaKind(const std::wstring& path);
// The PNG resource id of the icon for the file's media kind.
int GetMediaIconId(const std::wstring& path);
