#pragma once
// Media files named by an imported GEDCOM file: where they are, and their copies in the
// family's album.

#include <string>

namespace GEDCOMParser {

// The file a FILE value names: a relative path lies in the GEDCOM file's folder ('\' counts as
// a separator); an absolute path, a drive or a network path stays as written.
std::wstring ResolveImportMediaPath(const std::wstring& file, const std::wstring& gedcomFolder);

// The outcome of an album copy: the link the medium keeps, and whether a file that exists was
// not copied (the caller reports it).
struct ImportAlbumCopy {
    std::wstring link;
    bool failed = false;
};

// When the open family keeps its media in an album, copies the file into it and gives the
// copy's path. Only a regular file (not a link, folder, pipe or device) is copied, under its
// own file name, which must stay inside the album. A different file of that name in the album
// is replaced only when the user agrees; otherwise the link is empty. A file that is missing,
// or any file without an album, keeps its path; a copy that fails keeps it too and is marked.
ImportAlbumCopy CopyImportedMediaToAlbum(const std::wstring& path);

} // namespace GEDCOMParser
