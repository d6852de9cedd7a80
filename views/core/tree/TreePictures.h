#pragma once
// The small pictures of the family tree, drawn through the drawing surface so that they stay
// sharp at every zoom: the photo placeholder of a box without photo, the couple marker (two
// rings) between partners and the marker under the selected box. A PNG file
// "Pictures/<number>.png" in the program folder takes the place of a drawing, as it does for
// the other pictures of the program.

#include "platform/graphics/IDrawingSurface.h"

// Resource numbers of the pictures.
enum : int { TREE_PICTURE_NO_PHOTO = 231, TREE_PICTURE_COUPLE = 253, TREE_PICTURE_SELECTED = 254 };

// Draws the picture of the number into rect (nothing for an empty rect or another number).
void DrawTreePicture(gfx::IDrawingSurface& surface, int number, const gfx::Rect& rect);
