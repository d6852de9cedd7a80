/*
 * Paints the tree's small pictures at whatever size the caller's rectangle has. DrawTreePicture
 * first tries a picture file for the number and otherwise calls one of the drawing functions,
 * which place their shapes as fractions of the rectangle.
 */
#include "views/core/tree/TreePictures.h"

#include "platform/core/FileSystemPath.h"
#include "platform/core/ProgramFolder.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <string>

namespace {

// The file that replaces the drawing of a number; empty when there is none. Looked up once a
// number, as every paint draws the pictures of every box.
const std::wstring& PictureFile(int number) {
    // A number without file is remembered as an empty string, so a file added while the program
    // runs is not noticed. Returning references is fine, as a std::map does not move its elements
    // when it grows.
    static std::map<int, std::wstring> files;
    const auto found = files.find(number);
    if (found != files.end())
        return found->second;
    std::error_code error;
    const std::filesystem::path path = ExecutableFolder() / "Pictures" / (std::to_string(number) + ".png");
    // With the error code an unreadable path counts as no file instead of throwing in the middle
    // of a paint.
    return files[number] = std::filesystem::is_regular_file(path, error) ? TextFromPath(path) : std::wstring();
}

// A head and shoulders in grey on a light square.
void DrawNoPhoto(gfx::IDrawingSurface& s, const gfx::Rect& r) {
    const int w = r.Width();
    const int h = r.Height();
    s.SetPen(gfx::Pen::Solid(gfx::Colour{176, 176, 176}));
    s.SetBrush(gfx::Brush::Solid(gfx::Colour{236, 236, 236}));
    s.DrawRectangle(r);
    s.SetPen(gfx::Pen::None());
    s.SetBrush(gfx::Brush::Solid(gfx::Colour{170, 170, 170}));
    s.DrawEllipse(gfx::Rect{r.left + w * 3 / 10, r.top + h / 8, r.left + w * 7 / 10, r.top + h * 9 / 16});
    // The shoulders reach below the square and rely on the caller's clip to end flat at its edge:
    // in a square of 48 they run from 30 to 56.
    s.DrawRoundedRectangle(gfx::Rect{r.left + w / 6, r.top + h * 5 / 8, r.right - w / 6, r.bottom + h / 6},
                           std::max(1, w / 5));
}

// Two interlaced golden rings.
void DrawCouple(gfx::IDrawingSurface& s, const gfx::Rect& r) {
    // Two thirds of the width make the rings overlap: in a square of 32 the diameter is 21, and
    // the rings span 1 to 22 and 10 to 31.
    const int d = std::min(r.Height(), r.Width() * 2 / 3);
    const int top = r.top + (r.Height() - d) / 2;
    s.SetBrush(gfx::Brush::None());
    s.SetPen(gfx::Pen::Solid(gfx::Colour{201, 160, 40}, std::max(1, d / 5)));
    s.DrawEllipse(gfx::Rect{r.left + 1, top, r.left + 1 + d, top + d});
    s.DrawEllipse(gfx::Rect{r.right - 1 - d, top, r.right - 1, top + d});
}

// A round orange badge with a white arrow pointing up at the box.
void DrawSelected(gfx::IDrawingSurface& s, const gfx::Rect& r) {
    s.SetPen(gfx::Pen::Solid(gfx::Colour{196, 98, 0}));
    s.SetBrush(gfx::Brush::Solid(gfx::Colour{255, 153, 0}));
    s.DrawEllipse(r);
    const int w = r.Width();
    const int h = r.Height();
    const std::array<gfx::Point, 3> arrow = {gfx::Point{r.left + w / 2, r.top + h / 5},
                                             gfx::Point{r.left + w * 4 / 5, r.top + h * 7 / 10},
                                             gfx::Point{r.left + w / 5, r.top + h * 7 / 10}};
    s.SetPen(gfx::Pen::None());
    s.SetBrush(gfx::Brush::Solid(gfx::kWhite));
    s.DrawPolygon(arrow);
}

} // namespace

void DrawTreePicture(gfx::IDrawingSurface& surface, int number, const gfx::Rect& rect) {
    if (rect.IsEmpty())
        return;
    const std::wstring& file = PictureFile(number);
    // A file that exists but cannot be drawn falls through to the drawing.
    if (!file.empty() && surface.DrawPictureFile(file, rect))
        return;
    // The drawings change pen and brush, and the placeholder sets a clip. Without Restore that
    // clip would also cut off the name and line that CPersonObject::Draw paints next.
    surface.Save();
    switch (number) {
    case TREE_PICTURE_NO_PHOTO:
        surface.SetClipRect(rect);
        DrawNoPhoto(surface, rect);
        break;
    case TREE_PICTURE_COUPLE:
        DrawCouple(surface, rect);
        break;
    case TREE_PICTURE_SELECTED:
        DrawSelected(surface, rect);
        break;
    default:
        break;
    }
    surface.Restore();
}
