#pragma once
// The program's own pictures by resource number: a PNG file "Pictures/<id>.png" in the program
// folder when there is one, else the built-in drawing of that number (the program icon and the
// pictures of the common dialogs), drawn at the size asked for so it stays sharp when scaled.

#include <wx/gdicmn.h>
#include <wx/image.h>

// Resource numbers of the built-in pictures.
enum : int {
    IDR_MAINFRAME = 128, // the program icon
    IDB_PERSON_PLACEHOLDER = 239,
    IDB_MESSAGE_PICTURE = 235,  // heading picture of the text dialogs
    IDB_CALENDAR_PICTURE = 246, // heading picture of the calendar dialog
    IDB_SOURCE_PICTURE = 234,   // heading picture of the source dialog
    IDB_MEDIA_HEADING = 237,    // heading picture of the media dialog over media of any kind
    IDB_PERSON_PLACEHOLDER_2 = 280,
    IDB_NO_PICTURE = 231,     // the picture viewer without a picture
    IDB_BROKEN_PICTURE = 131, // a picture file that cannot be shown
};
// The icons of the kinds of media are numbered in platform/files/MediaHelpers.h.

// The picture's own size in pixels at scale 1; (0, 0) for a number that has no picture.
wxSize GetPictureResourceSize(int id);
// Loads the picture of the number; scale enlarges a built-in drawing (a file keeps its size).
// False, with image left alone, when the number has no picture.
bool LoadPictureResource(int id, wxImage& image, double scale = 1.0);
// Makes sure the image handlers of PNG, JPEG, GIF, TIFF and BMP are registered.
void EnsureImageHandlers();
