/*
 * Builds the shared pieces of the GEDCOM dialogs from localised text ids. The row and button
 * builders return a sizer that the caller still has to place in its own layout, and hand the
 * created controls back through pointers that must not be null. Gaps go through FromDIP, so they
 * scale with the display.
 */
#include "gedcom/ui/GedcomDialogParts.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "platform/loc/Localization.h"
#include "platform/ui/Fonts.h"
#include "resources/texts/TextIds.h"

namespace GEDCOMParser {

const wxColour kGedcomDialogBackground(240, 240, 240);

wxString GedcomDialogText(int id) {
    return wxString(LoadLocalizedString(id));
}

void SetUpGedcomDialog(wxDialog* dialog, int titleText) {
    dialog->SetBackgroundColour(kGedcomDialogBackground);
    // Without a global font the dialog keeps the one it has.
    if (wxFont* font = GetGlobalFont(0))
        dialog->SetFont(*font);
    dialog->SetTitle(GedcomDialogText(titleText));
}

wxString GedcomFileFilter() {
    // File names on this system keep their case: ".ged" and ".GED" are both GEDCOM files.
    return GedcomDialogText(TextId::GedcomFiles) + " (*.GED)|*.ged;*.GED;*.Ged|" +
           GedcomDialogText(TextId::AllFiles) + " (*.*)|*";
}

// The buttons are children of the static box, not of parent. wxRB_GROUP on the first starts a new
// group that the second joins, so choosing one clears the other without touching other pairs.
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

wxSizer* MakeCharacterSetRow(wxWindow* parent, int labelId, int listId, const int* textIds, int count,
                             wxChoice** list) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(parent, labelId, GedcomDialogText(TextId::CharacterSet)), 0,
             wxALIGN_CENTER_VERTICAL | wxRIGHT, parent->FromDIP(12));
    *list = new wxChoice(parent, listId);
    // Entries are appended in the order of textIds, so a selection of 2 means textIds[2].
    for (int i = 0; i < count; ++i)
        (*list)->Append(GedcomDialogText(textIds[i]));
    (*list)->SetSelection(0);
    row->Add(*list, 0, wxALIGN_CENTER_VERTICAL);
    return row;
}

// The standard ids wxID_OK and wxID_CANCEL let wxDialog's own handling close the dialog, and
// SetDefault makes Enter press the first button.
wxSizer* MakeOkCancelButtons(wxWindow* parent, int okText, int cancelText, wxButton** ok) {
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    *ok = new wxButton(parent, wxID_OK, GedcomDialogText(okText));
    (*ok)->SetDefault();
    buttons->Add(*ok, 0, wxRIGHT, parent->FromDIP(6));
    buttons->Add(new wxButton(parent, wxID_CANCEL, GedcomDialogText(cancelText)), 0);
    return buttons;
}

} // namespace GEDCOMParser
