#pragma once
// What the text and statistics reports need of the windows: their option dialogs, and the
// portraits (a picture file, or the program's placeholder picture) drawn on a page and written
// into an RTF file. The reports library lends the wx implementation (CReportServices); tests lend
// their own. Without one, an option dialog counts as cancelled and only picture files are drawn,
// stretched.

#include <string>

#include "platform/graphics/Geometry.h"

namespace gfx {
class IDrawingSurface;
}
class CReportOptionsController;
class CShortReportOptionsController;

class IReportServices {
public:
    virtual ~IReportServices() = default;
    // The report options dialog over the controller; true when it closed with OK.
    virtual bool RunReportOptions(CReportOptionsController& controller) = 0;
    // The short report options dialog; true when it closed with OK.
    virtual bool RunShortReportOptions(CShortReportOptionsController& controller) = 0;
    // Draws the picture file fitted into rect with its proportions kept, or, when it cannot be
    // read (or path is empty), the program's picture resourceId (0: none); false when nothing was
    // drawn.
    virtual bool DrawPicture(gfx::IDrawingSurface& surface, const std::wstring& path, int resourceId,
                             const gfx::Rect& rect) = 0;
    // The same picture fitted into w x h pixels as an RTF picture group; empty when there is none.
    virtual std::wstring PictureToRtf(const std::wstring& path, int resourceId, int w, int h) = 0;
};
