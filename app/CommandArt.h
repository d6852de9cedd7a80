#pragma once
// The pictures of the commands, drawn as vector shapes at the size asked for, so that they stay
// sharp at any display scale.

#include <wx/bitmap.h>

#include "session/commands/CommandPictures.h"

// The picture at size x size logical pixels for a display of the scale (a bitmap of size x scale
// pixels that keeps its logical size). Not valid for EPicture::None.
wxBitmap GetCommandBitmap(EPicture picture, int size, double scale);
