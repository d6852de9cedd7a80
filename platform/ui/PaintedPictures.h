#pragma once
// Pictures that the windows draw themselves, at any size: drawn at the display's scale they stay
// sharp on screens with more dots per inch. A PNG file "Pictures/<id>.png" in the program folder
// takes the place of a drawing, as it does for the pictures of the common controls.

#include <wx/bitmap.h>
#include <wx/image.h>

class wxGraphicsContext;

// Draws a picture into a gc over width x height (already multiplied by the scale).
using PicturePainter = void (*)(wxGraphicsContext& gc, double width, double height);

// The picture of a resource number: its file when there is one, else the drawing at width x
// height times scale, transparent where nothing is drawn.
wxImage LoadPaintedPicture(int id, int width, int height, double scale, PicturePainter painter);
// The same for the screen: a bitmap of width x height logical pixels, drawn at the display scale
// factor (a file is enlarged by it).
wxBitmap LoadPaintedBitmap(int id, int width, int height, PicturePainter painter);
