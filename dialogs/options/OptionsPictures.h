#pragma once
// The pictures of the options dialog: the icons of its tree, the pictures of the font page's
// style and alignment buttons and of the tree page's picture button.

#include <wx/vector.h>

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/string.h>

// Resource numbers.
enum : int {
    IDB_OPTIONS_ICONS = 194,  // the tree's icons side by side
    IDB_PICTURE_BUTTON = 255, // "choose a picture"
    IDB_FONT_BOLD = 260,
    IDB_FONT_ITALIC = 261,
    IDB_FONT_UNDERLINE = 262,
    IDB_ALIGN_LEFT = 264,
    IDB_ALIGN_CENTRE = 265,
    IDB_ALIGN_RIGHT = 266,
};

// The tree's icons, in strip order, each sharp at the display's scale.
wxVector<wxBitmapBundle> LoadOptionsIcons();
// The picture of a button by resource number.
wxBitmap LoadOptionsButtonPicture(int id);
// A style button's picture: the file of the program folder's Loc/buttons (fileName such as
// "button_Bold.png") when it is there, else the built-in picture id.
wxBitmap LoadFontButtonPicture(const wxString& fileName, int id);
