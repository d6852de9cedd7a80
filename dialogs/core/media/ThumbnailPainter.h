#pragma once
// How the media thumbnail view draws itself through the drawing surface: per visible thumbnail a
// frame of two pixels (dark red around a selected thumbnail, grey around the others) on the
// cell's face, and inside it the picture (or first frame) at the cell's top-left corner, or, while
// that is not made or when there is none, the icon of the medium's kind fitted into the cell.

#include "platform/graphics/IDrawingSurface.h"
#include "platform/image/CPixelBuffer.h"

class CThumbnailLayout;
class CThumbnailViewLogic;

// The pictures drawn into the cells; the window makes them (off its thread) and keeps them at
// least until the drawing is done.
class IThumbnailPictures {
public:
    virtual ~IThumbnailPictures() = default;
    // The picture of the thumbnail at index for a place of that many device pixels, when it is
    // made; null while it is not, or when none can be made.
    virtual const CPixelBuffer* GetThumbnail(int index, gfx::Size place) = 0;
    // The icon at that many device pixels; null when there is no such icon.
    virtual const CPixelBuffer* GetIcon(int icon, gfx::Size place) = 0;
};

inline constexpr gfx::Colour kThumbnailFace{240, 240, 240};
inline constexpr gfx::Colour kThumbnailFrame{192, 192, 192};
inline constexpr gfx::Colour kThumbnailSelectedFrame{192, 0, 0};

// Draws the view scrolled to scroll onto the surface, whose units are the view's client
// coordinates; pixelScale is the number of device pixels a unit has (2 at 200 %).
void DrawThumbnails(gfx::IDrawingSurface& surface, const CThumbnailLayout& layout,
                    const CThumbnailViewLogic& logic, int scroll, double pixelScale, gfx::Colour background,
                    IThumbnailPictures& pictures);
