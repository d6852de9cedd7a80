#pragma once
// Choosing an existing folder with the desktop's folder dialog.

#include <wx/string.h>

class wxDirDialog;
class wxWindow;

// Lets the user choose a folder, starting at startFolder (the user's folder when empty). title is
// shown by the dialog, caption (may be empty) becomes its window title; newStyle offers a button
// for a new folder; its buttons carry the localised texts "OK" and "Cancel". A choice that is no
// existing real folder (a link to a folder does not count) is explained in a message and the
// dialog opens again. The dialog belongs to owner (null: DialogParent()). True with the chosen
// path in *path; false when cancelled.
bool BrowseForFolder(const wxString& startFolder, wxString* path, const wxString& title,
                     const wxString& caption, wxWindow* owner, bool newStyle);
// Whether a chosen path may be taken: it exists, is a folder and is not a symbolic link.
bool IsSelectableFolder(const wxString& path);
// Why a chosen path may not be taken (a link to a folder, or no folder); empty when it may.
wxString FolderRefusal(const wxString& path);
// The localised texts on the folder dialog's OK and Cancel buttons, and the text a button shows
// (wxID_OK or wxID_CANCEL).
void LocalizeFolderDialogButtons(wxDirDialog& dialog);
wxString GetFolderDialogButtonLabel(wxDirDialog& dialog, int which);
