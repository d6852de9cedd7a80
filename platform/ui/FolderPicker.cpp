#include "platform/ui/FolderPicker.h"

#include <filesystem>

#include <wx/dirdlg.h>
#include <wx/filename.h>

#include "platform/core/UserInterface.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/WxPaths.h"
#include "resources/texts/TextIds.h"

// The toolkit's folder dialog is GTK's own; its two buttons are relabelled through GTK, whose few
// entry points are declared here (the project installs no GTK development files; the library
// comes with the toolkit).
extern "C" {
typedef struct _GtkWidget GtkWidget;
typedef struct _GtkDialog GtkDialog;
typedef struct _GtkButton GtkButton;
GtkWidget* gtk_dialog_get_widget_for_response(GtkDialog* dialog, int response);
void gtk_button_set_label(GtkButton* button, const char* label);
const char* gtk_button_get_label(GtkButton* button);
}

namespace {

// GtkResponseType of the dialog's buttons.
enum : int { RESPONSE_ACCEPT = -3, RESPONSE_CANCEL = -6 };

GtkButton* DialogButton(wxDirDialog& dialog, int which) {
    auto* widget = static_cast<GtkWidget*>(dialog.GetHandle());
    if (!widget)
        return nullptr;
    const int response = which == wxID_OK ? RESPONSE_ACCEPT : RESPONSE_CANCEL;
    return reinterpret_cast<GtkButton*>(
        gtk_dialog_get_widget_for_response(reinterpret_cast<GtkDialog*>(widget), response));
}

// The localised text with the folder in place of its "%s".
wxString WithFolder(int textId, const wxString& folder) {
    wxString text(LoadLocalizedFormat(textId));
    text.Replace("%s", folder, false);
    return text;
}

std::filesystem::path NativePath(const wxString& path) {
    return PathFromWx(path);
}

} // namespace

bool IsSelectableFolder(const wxString& path) {
    return FolderRefusal(path).empty();
}

wxString FolderRefusal(const wxString& path) {
    std::error_code error;
    const std::filesystem::path folder = NativePath(path);
    if (!path.empty() && std::filesystem::is_symlink(std::filesystem::symlink_status(folder, error)))
        return WithFolder(TextId::LinkedFolder, path);
    if (path.empty() || !std::filesystem::is_directory(folder, error))
        return WithFolder(TextId::MissingFolder, path);
    return wxString();
}

void LocalizeFolderDialogButtons(wxDirDialog& dialog) {
    for (int which : {wxID_OK, wxID_CANCEL})
        if (GtkButton* button = DialogButton(dialog, which))
            gtk_button_set_label(
                button,
                wxString(LoadLocalizedString(which == wxID_OK ? TextId::Ok : TextId::Cancel)).utf8_str());
}

wxString GetFolderDialogButtonLabel(wxDirDialog& dialog, int which) {
    GtkButton* button = DialogButton(dialog, which);
    const char* label = button ? gtk_button_get_label(button) : nullptr;
    return label ? wxString::FromUTF8(label) : wxString();
}

bool BrowseForFolder(const wxString& startFolder, wxString* path, const wxString& title,
                     const wxString& caption, wxWindow* owner, bool newStyle) {
    if (!path)
        return false;
    wxString start = startFolder.empty() ? wxString(GetUserFolderPath()) : startFolder;
    // The new style is resizable and lets the user make a new folder; the choice is checked
    // afterwards either way.
    long style = newStyle ? wxDD_DEFAULT_STYLE : (wxDEFAULT_DIALOG_STYLE | wxDD_DIR_MUST_EXIST);
    for (;;) {
        // The desktop's dialog shows one text: the caller's caption, else the title.
        wxDirDialog dialog(DialogParent(owner), caption.empty() ? title : caption,
                           IsSelectableFolder(start) ? start : wxString(), style);
        LocalizeFolderDialogButtons(dialog);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        const wxString chosen = dialog.GetPath();
        const wxString refusal = FolderRefusal(chosen);
        if (refusal.empty()) {
            *path = chosen;
            return true;
        }
        // A refused choice is explained and the user chooses again, from the folder that holds it.
        ShowMessageBox(MB_OK | MB_ICONEXCLAMATION, refusal.ToStdWstring());
        start = wxFileName(chosen).GetPath();
    }
}
