#include "platform/ui/FolderPicker.h"

#include <filesystem>

#include <wx/dirdlg.h>

#include "platform/files/PathHelpers.h"
#include "platform/ui/DialogHelpers.h"

bool IsSelectableFolder(const wxString& path) {
    if (path.empty())
        return false;
    std::error_code error;
    const std::filesystem::path folder(path.ToStdString(wxConvUTF8));
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(folder, error)))
        return false;
    return std::filesystem::is_directory(folder, error);
}

bool BrowseForFolder(const wxString& startFolder, wxString* path, const wxString& title,
                     const wxString& caption, wxWindow* owner, bool newStyle) {
    if (!path)
        return false;
    const wxString start = startFolder.empty() ? wxString(GetUserFolderPath()) : startFolder;
    // The new style is resizable and lets the user make a new folder; the choice is checked
    // afterwards either way.
    long style = newStyle ? wxDD_DEFAULT_STYLE : (wxDEFAULT_DIALOG_STYLE | wxDD_DIR_MUST_EXIST);
    // The desktop's dialog shows one text: the caller's caption, else the title.
    wxDirDialog dialog(owner ? owner : GetAppMainWnd(), caption.empty() ? title : caption,
                       IsSelectableFolder(start) ? start : wxString(), style);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    *path = dialog.GetPath();
    return IsSelectableFolder(*path);
}
