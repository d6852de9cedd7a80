#pragma once
// Helpers of the program's dialogs: the parent of a dialog opened without one, length checks of
// text fields, searches in combo boxes, window icons and telling a single click from a double
// click.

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

// Where a dialog, message box, wait window or picker opened without a parent finds one. The
// application lends the source for as long as it runs (TScopedRegistration<IDialogParentSource>)
// and names its top window; without a source lent such windows open without a parent.
class IDialogParentSource {
public:
    virtual ~IDialogParentSource() = default;
    // The window dialogs without a parent of their own belong to now; null when there is none.
    virtual wxWindow* GetDialogParent() = 0;
};

// The parent of a dialog: the given window, else the window the lent source names (null when
// no source is lent or it names none).
wxWindow* DialogParent(wxWindow* given = nullptr);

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
