/*
 * Checks how pictures are fitted, loaded and drawn, with small one-colour files written to a
 * scratch folder and single pixels read back from the result. The fitting and arrow tests are
 * plain arithmetic, while the loading tests also cover the display scale and the program folder,
 * two shared settings that are put back afterwards. The drawing tests use a fixture that paints
 * into a bitmap in memory; that bitmap has to leave the device context before its pixels are read.
 */
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "platform/core/ProgramFolder.h"
#include "platform/ui/CWxUserInterface.h"
#include "platform/ui/DisplayScale.h"
#include "platform/ui/PictureResources.h"
#include "platform/ui/Pictures.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Writes a w x h picture of one colour in the format of the file's extension.
wxString WritePicture(const ScratchFolder& folder, const std::string& name, int w, int h,
                      const wxColour& colour, wxBitmapType type) {
    // SaveFile can write a format only through a registered handler, so this comes first.
    EnsureImageHandlers();
    wxImage image(w, h);
    image.SetRGB(wxRect(0, 0, w, h), colour.Red(), colour.Green(), colour.Blue());
    wxString path((folder / name).native());
    EXPECT_TRUE(image.SaveFile(path, type));
    return path;
}

// Converts the whole bitmap for each pixel, which is fine for a few samples. The bitmap must not
// be selected into a device context at the time.
wxColour PixelAt(const wxBitmap& bitmap, int x, int y) {
    wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The scale belongs to the current user interface object and would carry over into later tests, so
// the destructor resets it even when an ASSERT leaves the test early. It puts back 1.0, not the
// former factor, so guards must not be nested.
struct ScaleGuard {
    explicit ScaleGuard(double factor) { CUserInterfaceRun::Current()->SetDisplayScale(factor); }
    ~ScaleGuard() { CUserInterfaceRun::Current()->SetDisplayScale(1.0); }
};

TEST(PictureFitting, KeepsTheAspectRatioAndCentres) {
    // The smaller of the two ratios counts: 50/100 = 0.5 against 50/50 = 1 gives 50 x 25.
    EXPECT_EQ(FitPictureSize(100, 50, 50, 50), wxSize(50, 25));
    // Small pictures are enlarged too: the ratios are 10 and 5, so 10 x 10 becomes 50 x 50.
    EXPECT_EQ(FitPictureSize(10, 10, 100, 50), wxSize(50, 50));
    // The fitted height of 25 leaves 25 free; half of that, 12.5, is cut to 12.
    EXPECT_EQ(PlacePicture(wxSize(100, 50), wxRect(0, 0, 50, 50), true, true), wxRect(0, 12, 50, 25));
    EXPECT_EQ(PlacePicture(wxSize(100, 50), wxRect(0, 0, 50, 50), true, false), wxRect(0, 0, 50, 25));
    // Centring needs fitting.
    EXPECT_EQ(PlacePicture(wxSize(10, 10), wxRect(5, 5, 50, 50), false, true), wxRect(5, 5, 10, 10));
}

TEST(ArrowHead, CornersTruncateTowardZero) {
    auto horizontal = ArrowHeadPoints(0, 0, 100, 0, 10);
    // The first point is the tip, at the end of the line; the other two are the corners behind it.
    EXPECT_EQ(horizontal[0], wxPoint(100, 0));
    EXPECT_EQ(horizontal[1], wxPoint(91, -4));
    EXPECT_EQ(horizontal[2], wxPoint(91, 4));
    auto vertical = ArrowHeadPoints(0, 0, 0, 100, 10);
    EXPECT_EQ(vertical[1], wxPoint(5, 91));
    EXPECT_EQ(vertical[2], wxPoint(-4, 90));
}

TEST(PictureFiles, ExtensionCaseDoesNotMatterAndLimitsAreKept) {
    ScratchFolder folder;
    for (const char* name : {"photo.png", "PHOTO2.PNG"}) {
        wxString path = WritePicture(folder, name, 16, 12, *wxRED, wxBITMAP_TYPE_PNG);
        int w = 0, h = 0;
        // A limit of -1 means no limit on the file size. The two size pointers may be null, as the
        // calls below show.
        wxBitmap bitmap = LoadBitmapFile(path, -1, &w, &h);
        ASSERT_TRUE(bitmap.IsOk()) << name;
        EXPECT_EQ(wxSize(w, h), wxSize(16, 12));
    }
    wxString jpeg = WritePicture(folder, "scan.JPG", 20, 10, *wxBLUE, wxBITMAP_TYPE_JPEG);
    EXPECT_TRUE(LoadBitmapFile(jpeg, -1, nullptr, nullptr).IsOk());
    EXPECT_TRUE(LoadImageFileBitmap(jpeg).IsOk());
    EXPECT_FALSE(LoadBitmapFile(jpeg, 10, nullptr, nullptr).IsOk()); // larger than 10 bytes
    EXPECT_FALSE(LoadBitmapFile("", -1, nullptr, nullptr).IsOk());
    EXPECT_FALSE(LoadBitmapFile(wxString((folder / "missing.png").native()), -1, nullptr, nullptr).IsOk());
    // The extension alone is not enough: content that cannot be decoded gives an invalid bitmap.
    wxString text((folder.WriteFile("notes.png", "not a picture")).native());
    EXPECT_FALSE(LoadBitmapFile(text, -1, nullptr, nullptr).IsOk());
}

TEST(PictureFiles, BareNameComesFromTheProgramFolder) {
    ScratchFolder folder;
    WritePicture(folder, "face.png", 8, 8, *wxGREEN, wxBITMAP_TYPE_PNG);
    SetExecutableFolderForTesting(folder.Path());
    EXPECT_TRUE(LoadBitmapFile("face.png", -1, nullptr, nullptr).IsOk());
    // The folder set above outlives this test unless it is reset here.
    SetExecutableFolderForTesting({});
}

TEST(PictureResources, ScaledToTheDisplay) {
    int w = 0, h = 0;
    wxBitmap plain = LoadBitmapResource(IDR_MAINFRAME, &w, &h);
    ASSERT_TRUE(plain.IsOk());
    EXPECT_EQ(wxSize(w, h), wxSize(32, 32));
    {
        ScaleGuard scale(1.5);
        wxBitmap scaled = LoadBitmapResource(IDR_MAINFRAME, &w, &h);
        // A resource reports its scaled size, 32 * 1.5 = 48 pixels, while its logical width stays
        // 48 / 1.5 = 32.
        EXPECT_EQ(wxSize(w, h), wxSize(48, 48));
        EXPECT_DOUBLE_EQ(scaled.GetLogicalWidth(), 32.0);

        ScratchFolder folder;
        wxString path = WritePicture(folder, "face.png", 16, 16, *wxRED, wxBITMAP_TYPE_PNG);
        wxBitmap file = LoadBitmapFile(path, -1, &w, &h);
        EXPECT_EQ(wxSize(w, h), wxSize(16, 16)); // the file's own size
        // The bitmap itself is scaled, 16 * 1.5 = 24, so callers must not take the reported size
        // for its pixel width.
        EXPECT_EQ(file.GetWidth(), 24);
    }
    EXPECT_FALSE(LoadBitmapResource(4711, nullptr, nullptr).IsOk());
    EXPECT_TRUE(LoadImageResource(IDB_MESSAGE_PICTURE).IsOk());
}

// Gives each test a hidden 200 x 100 control and a bitmap of the same size to draw into. The frame
// owns the control. The destructor takes the bitmap out of the device context before the members
// are destroyed.
class PictureArea : public ::testing::Test {
protected:
    PictureArea() : frame(nullptr, wxID_ANY, "pictures"), target(200, 100, 24) {
        control = new wxWindow(&frame, wxID_ANY, wxPoint(0, 0), wxSize(200, 100));
        control->Hide();
        dc.SelectObject(target);
    }
    ~PictureArea() override { dc.SelectObject(wxNullBitmap); }
    wxFrame frame;
    wxWindow* control;
    wxBitmap target;
    wxMemoryDC dc;
    ScratchFolder folder;
};

TEST_F(PictureArea, SquarePictureIsCentredInAWideControl) {
    wxString path = WritePicture(folder, "square.png", 20, 20, *wxRED, wxBITMAP_TYPE_PNG);
    EXPECT_TRUE(DrawPictureInControl(control, 0, 0, path, dc, false, true, *wxWHITE));
    // Frees the bitmap for reading. The picture was enlarged five times to 100 x 100 and centred,
    // so it covers x 50 to 149: the samples at 45 and 155 hit the white background, those at 55
    // and 145 the picture.
    dc.SelectObject(wxNullBitmap);
    EXPECT_EQ(PixelAt(target, 45, 50), *wxWHITE);
    EXPECT_EQ(PixelAt(target, 55, 50), *wxRED);
    EXPECT_EQ(PixelAt(target, 145, 50), *wxRED);
    EXPECT_EQ(PixelAt(target, 155, 50), *wxWHITE);
    EXPECT_EQ(PixelAt(target, 100, 2), *wxRED);
    dc.SelectObject(target);
}

TEST_F(PictureArea, MissingFileDrawsTheFallbackAndNothingDrawsWithoutOne) {
    wxString missing((folder / "gone.png").native());
    // The fallback picture is the third argument; with 0 there and no file, the next call has
    // nothing to draw and returns false.
    EXPECT_TRUE(
        DrawPictureInControl(control, 0, IDB_PERSON_PLACEHOLDER, missing, dc, false, true, wxNullColour));
    EXPECT_FALSE(DrawPictureInControl(control, 0, 0, missing, dc, false, true, wxNullColour));
    // A picture id as the second argument is enough without a file or a fallback.
    EXPECT_TRUE(DrawPictureInControl(control, IDB_MESSAGE_PICTURE, 0, "", dc, true, true, wxNullColour));
}

TEST_F(PictureArea, LoaderKindsOfPictureFiles) {
    wxString path = WritePicture(folder, "p.png", 10, 10, *wxBLUE, wxBITMAP_TYPE_PNG);
    const wxRect rect(0, 0, 100, 50);
    for (int kind : {0, 1, 2})
        EXPECT_TRUE(DrawImageFile(dc, rect, path, kind, true, true, true)) << kind;
    // Kinds 0 to 2 can draw this file; another kind, an empty rectangle or an invalid bitmap
    // returns false.
    EXPECT_FALSE(DrawImageFile(dc, rect, path, 3, true, true, true));
    EXPECT_FALSE(DrawImageFile(dc, wxRect(), path, 2, true, true, true));
    EXPECT_FALSE(DrawBitmapFit(dc, rect, wxBitmap(), true, true, false));
    dc.SelectObject(wxNullBitmap);
    // The 10 x 10 picture becomes 50 x 50 at x 25 to 74, so this point is its centre.
    EXPECT_EQ(PixelAt(target, 50, 25), *wxBLUE);
    dc.SelectObject(target);
}

} // namespace
