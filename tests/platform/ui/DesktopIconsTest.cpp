// The icons of the desktop's menu entry (resources/desktop/icons, installed into the hicolor
// theme) are the program's own icon, drawn at each size a desktop asks for. After a change of the
// drawing they are made anew by the disabled test below (see resources/desktop/icons/README.md).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <wx/image.h>

#include "platform/ui/PictureResources.h"
#include "tests/support/TestData.h"

namespace {

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};

std::filesystem::path IconFile(int size) {
    return std::filesystem::path(TestSourceDir()) / "resources" / "desktop" / "icons" /
           ("velmora-" + std::to_string(size) + ".png");
}

// The program's icon as the program draws it, size by size pixels.
wxImage DrawnIcon(int size) {
    wxImage image;
    EXPECT_TRUE(LoadPictureResource(IDR_MAINFRAME, image, size / 32.0));
    return image;
}

// The largest difference of one channel (alpha included) between two pictures of one size.
int LargestDifference(const wxImage& a, const wxImage& b) {
    int largest = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x) {
            largest = std::max({largest, std::abs(a.GetRed(x, y) - b.GetRed(x, y)),
                                std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)),
                                std::abs(a.GetBlue(x, y) - b.GetBlue(x, y)),
                                std::abs(a.GetAlpha(x, y) - b.GetAlpha(x, y))});
        }
    return largest;
}

} // namespace

TEST(DesktopIcons, AreTheProgramsIconAtEachSize) {
    EnsureImageHandlers();
    for (int size : kSizes) {
        SCOPED_TRACE(size);
        const std::filesystem::path file = IconFile(size);
        wxImage icon;
        ASSERT_TRUE(icon.LoadFile(wxString(file.native()), wxBITMAP_TYPE_PNG))
            << "missing or unreadable " << file;
        ASSERT_EQ(icon.GetSize(), wxSize(size, size));
        ASSERT_TRUE(icon.HasAlpha()) << "the corners around the rounded tile are transparent";
        EXPECT_LT(icon.GetAlpha(0, 0), 16);
        const wxImage drawn = DrawnIcon(size);
        ASSERT_EQ(drawn.GetSize(), icon.GetSize());
        // Edges may be smoothed a little differently by another version of the drawing library.
        EXPECT_LE(LargestDifference(icon, drawn), 8)
            << "the icon no longer matches the drawing: make it anew";
    }
}

TEST(DISABLED_DesktopIcons, Draw) {
    EnsureImageHandlers();
    for (int size : kSizes)
        EXPECT_TRUE(DrawnIcon(size).SaveFile(wxString(IconFile(size).native()), wxBITMAP_TYPE_PNG)) << size;
}
