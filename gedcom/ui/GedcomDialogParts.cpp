#include "gedcom/ui/GedcomDialogParts.h"

#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "platform/loc/Localization.h"
#include "platform/ui/Fonts.h"

namespace GEDCOMParser {

namespace {

constexpr int kGedcomFilesText = 6211; // "GEDCOM files"
constexpr int kAllFilesText = 6223;    // "All Files"

} // namespace

const wxColour kGedcomDialogBackground(240, 240, 240);

wxString GedcomDialogText(int id) {
    return wxString(LoadLocalizedString(id));
}

void SetUpGedcomDialog(wxDialog* dialog, int titleText) {
    dialog->SetBackgroundColour(kGedcomDialogBackground);
    if (wxFont* font = GetGlobalFont(0))
        dialog->SetFont(*font);
    dialog->SetTitle(GedcomDialogText(titleText));
}

wxString GedcomFileFilter() {
    // File names on this system keep their case: ".ged" and ".GED" are both GEDCOM files.
    return GedcomDialogText(kGedcomFilesText) + " (*.GED)|*.ged;*.GED;*.Ged|" +
           GedcomDialogText(kAllFilesText) + " (*.*)|*";
}

wxSizer* MakeRadioPair(wxWindow* parent, int boxId, int boxText, int firstId, int firstText, int secondId,
                       int secondText, wxRadioButton** first, wxRadioButton** second) {
    auto* box = new wxStaticBoxSizer(new wxStaticBox(parent, boxId, GedcomDialogText(boxText)), wxHORIZONTAL);
    wxWindow* boxWindow = box->GetStaticBox();
    *first = new wxRadioButton(boxWindow, firstId, GedcomDialogText(firstText), wxDefaultPosition,
                               wxDefaultSize, wxRB_GROUP);
    *second = new wxRadioButton(boxWindow, secondId, GedcomDialogText(secondText));
    const int gap = parent->FromDIP(4);
    box->Add(*first, 1, wxALL | wxALIGN_CENTER_VERTICAL, gap);
    box->Add(*second, 1, wxALL | wxALIGN_CENTER_VERTICAL, gap);
    return box;
}

} // namespace GEDCOMParser
