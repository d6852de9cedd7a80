#pragma once
// The pictures of the person panes, the find and search dialogs and the person picker, drawn at
// the display's scale (a file "Pictures/<id>.png" of the program folder takes a drawing's place).

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>

class wxImageList;

// Resource numbers.
enum : int {
    IDB_PANE_TOOLS = 193,      // the pane toolbar's pictures: edit, search, extended search
    IDB_GENDER_PICTURES = 195, // the row pictures: male, female, unknown
    IDB_DATE_BUTTON = 196,
    IDB_FIND_BUTTON = 242,
    IDB_SEARCH_PICTURE = 257,
};
// The pane toolbar's pictures by position.
enum : int { PANE_TOOL_EDIT = 0, PANE_TOOL_SEARCH = 1, PANE_TOOL_EXTENDED_SEARCH = 2 };

// The row pictures of the person lists, 16 x 16: picture gender - 1. The caller owns the list.
wxImageList* CreateGenderImageList();
// A pane tool's picture, 16 x 16.
wxBitmapBundle PaneToolPicture(int tool);
// The picture of the picker's find button (16 x 15) and of the search dialog's date buttons.
wxBitmap FindButtonPicture();
wxBitmap DateButtonPicture();
// The heading picture of the extended search dialog, size x size.
wxBitmap SearchDialogPicture(int size);
