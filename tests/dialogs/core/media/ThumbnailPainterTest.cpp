#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dialogs/core/media/ThumbnailLayout.h"
#include "dialogs/core/media/ThumbnailPainter.h"
#include "dialogs/core/media/ThumbnailViewLogic.h"
#include "platform/graphics/CRecordingSurface.h"

namespace {

// Pictures for the painter: a made thumbnail for some indices, icons at the size asked for.
class FakePictures : public IThumbnailPictures {
public:
    const CPixelBuffer* GetThumbnail(int index, gfx::Size place) override {
        asked.push_back("thumbnail " + std::to_string(index) + " " + std::to_string(place.cx) + "x" +
                        std::to_string(place.cy));
        auto found = thumbnails.find(index);
        return found == thumbnails.end() ? nullptr : &found->second;
    }
    const CPixelBuffer* GetIcon(int icon, gfx::Size place) override {
        CPixelBuffer& pixels = icons[icon];
        pixels.Create(place.cx, place.cy);
        return &pixels;
    }
    std::map<int, CPixelBuffer> thumbnails;
    std::map<int, CPixelBuffer> icons;
    std::vector<std::string> asked;
};

CPixelBuffer Pixels(int width, int height) {
    CPixelBuffer pixels;
    pixels.Create(width, height);
    return pixels;
}

std::vector<std::string> Drawn(const gfx::CRecordingSurface& surface) {
    std::vector<std::string> lines;
    for (const std::string& line : surface.GetLines())
        if (line.starts_with("rectangle") || line.starts_with("brush") || line.starts_with("pixels") ||
            line.starts_with("clip"))
            lines.push_back(line);
    return lines;
}

TEST(ThumbnailPainter, FramesPicturesAndIconsOfTheVisibleCells) {
    CThumbnailLayout layout;
    layout.SetClientSize(340, 200);
    CThumbnailViewLogic logic;
    logic.SetItems({{L"/album/a.png", L"", L"", L"", IDB_MEDIA_PICTURE},
                    {L"/album/b.avi", L"", L"", L"", IDB_MEDIA_VIDEO},
                    {L"/album/c.pdf", L"", L"", L"", IDB_MEDIA_DOCUMENT},
                    {L"/album/d.jpg", L"", L"", L"", IDB_MEDIA_PICTURE},
                    {L"/album/e.jpg", L"", L"", L"", IDB_MEDIA_PICTURE},
                    {L"/album/f.jpg", L"", L"", L"", IDB_MEDIA_PICTURE},
                    {L"/album/g.jpg", L"", L"", L"", IDB_MEDIA_PICTURE}});
    logic.Select(1, false);
    FakePictures pictures;
    pictures.thumbnails[0] = Pixels(96, 60); // a wide picture reduced into the cell
    pictures.thumbnails[1] = Pixels(40, 30); // a small frame keeps its size
    gfx::CFixedTextMeasurer measurer;
    gfx::CRecordingSurface surface(96, 96, measurer);
    DrawThumbnails(surface, layout, logic, 0, 1.0, gfx::Colour{255, 255, 255}, pictures);
    const std::vector<std::string> expected = {
        "brush #ffffff", "rectangle 0,0,340,200",
        // the picture: grey frame, face, the thumbnail at the top-left corner
        "brush #c0c0c0", "rectangle 10,10,110,110", "brush #f0f0f0", "rectangle 12,12,108,108",
        "clip 12,12,108,108", "pixels 96x60 12,12,108,72",
        // the selected video: red frame, its first frame at its own size
        "brush #c00000", "rectangle 120,10,220,110", "brush #f0f0f0", "rectangle 122,12,218,108",
        "clip 122,12,218,108", "pixels 40x30 122,12,162,42",
        // the document: its icon over the whole cell
        "brush #c0c0c0", "rectangle 230,10,330,110", "brush #f0f0f0", "rectangle 232,12,328,108",
        "clip 232,12,328,108", "pixels 96x96 232,12,328,108"};
    std::vector<std::string> drawn = Drawn(surface);
    ASSERT_GE(drawn.size(), expected.size());
    drawn.resize(expected.size());
    EXPECT_EQ(drawn, expected);
    // The second row is partly in view, the third not: six cells drawn, the document never asked
    // for a picture.
    EXPECT_EQ(pictures.asked,
              (std::vector<std::string>{"thumbnail 0 96x96", "thumbnail 1 96x96", "thumbnail 3 96x96",
                                        "thumbnail 4 96x96", "thumbnail 5 96x96"}));
    EXPECT_EQ(pictures.icons.count(IDB_MEDIA_PICTURE), 1u); // the pictures not made yet

    // Scrolled down by a row and at twice the pixels: places in device pixels, the scroll taken off.
    surface.Clear();
    pictures.asked.clear();
    DrawThumbnails(surface, layout, logic, 110, 2.0, gfx::Colour{255, 255, 255}, pictures);
    drawn = Drawn(surface);
    EXPECT_EQ(drawn[2], "brush #c0c0c0");
    EXPECT_EQ(drawn[3], "rectangle 10,10,110,110"); // thumbnail 3 at the top now
    EXPECT_EQ(pictures.asked.front(), "thumbnail 3 192x192");
    // A thumbnail of 40 x 30 device pixels is 20 x 15 units.
    surface.Clear();
    DrawThumbnails(surface, layout, logic, 0, 2.0, gfx::Colour{255, 255, 255}, pictures);
    EXPECT_NE(std::find(surface.GetLines().begin(), surface.GetLines().end(), "pixels 40x30 122,12,142,27"),
              surface.GetLines().end());
}

} // namespace
