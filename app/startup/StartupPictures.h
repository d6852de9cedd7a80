#pragma once
// The pictures of the start windows: the splash picture, the start assistant's picture and the
// two pictures of its option buttons.

#include <wx/bitmap.h>
#include <wx/image.h>

// Resource numbers.
enum : int {
    IDB_START_ASSISTANT = 107, // the start assistant's picture
    IDB_SPLASH = 108,          // the splash picture, with transparent corners
    IDB_OPTION_OFF = 258,      // an option button that is not checked
    IDB_OPTION_ON = 259,       // a checked option button
};

// The splash picture at the scale (its file in Pictures/ when there is one, at its own size).
wxImage LoadSplashPicture(double scale);
// The other pictures for the screen.
wxBitmap LoadStartPicture(int id);
