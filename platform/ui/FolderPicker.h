#pragma once
// Choosing an existing folder with the desktop's folder dialog.

#include <wx/string.h>

class wxWindow;

// Lets the user choose a folder, starting at startFolder (the user's folder when empty). title is
// shown by the dialog, caption (may be empty) becomes its window title; newStyle offers a button
// for a new folder. True with the chosen path in *path; false when cancelled or when the choice
// is no existing real folder (a link to a folder does not count).
bool BrowseForFolder(const wxString& startFolder, wxString* path, const wxString& title,
                     const wxString& caption, wxWindow* owner, bool newStyle);
// Whether a chosen path may be taken: it exists, is a folder and is not a symbolic link.
bool IsSelectableFolder(const wxString& path);
