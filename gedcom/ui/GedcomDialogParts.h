#pragma once
// What the three GEDCOM dialogs build alike: their look, the file filter and a group box of two
// radio buttons side by side.

#include <wx/colour.h>
#include <wx/string.h>

class wxButton;
class wxChoice;
class wxDialog;
class wxRadioButton;
class wxSizer;
class wxWindow;

namespace GEDCOMParser {

// The dialogs' background.
extern const wxColour kGedcomDialogBackground;

// The localised text of id.
wxString GedcomDialogText(int id);
// Background, font and title of a GEDCOM dialog.
void SetUpGedcomDialog(wxDialog* dialog, int titleText);
// The file pickers' filter: GEDCOM files whatever the case of their extension, then all files.
wxString GedcomFileFilter();
// A group box with its caption and two radio buttons of one group beside each other; the two
// buttons come back in first and second.
wxSizer* MakeRadioPair(wxWindow* parent, int boxId, int boxText, int firstId, int firstText, int secondId,
                       int secondText, wxRadioButton** first, wxRadioButton** second);

// The label "Select code page" (text 6285) and the list of the character sets named by the
// texts, the first selected.
wxSizer* MakeCharacterSetRow(wxWindow* parent, int labelId, int listId, const int* textIds, int count,
                             wxChoice** list);
// The dialog's default button (wxID_OK, into ok) and its Cancel button, right-aligned.
wxSizer* MakeOkCancelButtons(wxWindow* parent, int okText, int cancelText, wxButton** ok);

} // namespace GEDCOMParser
