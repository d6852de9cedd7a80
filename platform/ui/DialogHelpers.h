#pragma once
// Helpers of the program's dialogs: the main window, length checks of text fields, searches in
// combo boxes, window icons and telling a single click from a double click.

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxItemContainer;
class wxTopLevelWindow;
class wxWindow;

// The text of the user interface with the identifier (LoadLocalizedString) as a toolkit string.
wxString UiText(int id);

// The face colour of the program's own dialogs (light grey).
wxColour DialogFaceColour();
// A rectangle given in dialog units, in pixels of the window.
wxRect DialogUnitsRect(wxWindow* window, int x, int y, int w, int h);

// The application's main window; null when there is none.
wxWindow* GetAppMainWnd();

// The length check of a text field's exchange. When saving and the text is longer than
// maxLength characters the check fails (false) and the caller keeps the dialog open on the
// control; otherwise a text field or combo box control gets its input limited to maxLength.
bool DDV_MaxLength(wxWindow* control, const wxString& text, int maxLength, bool saving);
// Limits what can be typed into a text control to maxLength characters, for multi-line fields
// too (the toolkit limits single-line fields only).
void LimitTextLength(wxWindow* control, int maxLength);

// The index of the item whose text equals text without regard to case; the search starts after
// the first item and wraps round to it. -1 when there is none.
int ComboFindExactText(const wxItemContainer* combo, const wxString& text);
// The index of the first item whose client data is the value; when none has it, 0 for a filled
// list and -1 for an empty one.
int ComboFindItemData(const wxItemContainer* combo, long value);
// The index of the equal item, or of the item added for the text.
int ComboFindOrAddText(const wxString& text, wxItemContainer* combo);
// The client data of an item as a number (the counterpart of ComboFindItemData).
long ComboGetItemData(const wxItemContainer* combo, int index);
void ComboSetItemData(wxItemContainer* combo, int index, long value);

// The program icon as the window's large icon.
void SetWindowBigIcon(wxTopLevelWindow* window);
// The program icon as the window's large and small icon.
void SetDialogIcon(wxTopLevelWindow* window);

// Called right after a click on a control started a command: waits the double-click time and,
// when a double click on the control arrives meanwhile, swallows it and its button release and
// gives true, so the second click does not start the command again.
bool WaitForDoubleClick(wxWindow* control);
