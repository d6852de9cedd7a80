#include <filesystem>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "platform/ui/CWxDrawingSurface.h"
#include "platform/ui/PictureResources.h"
#include "reports/CPrinterDefaults.h"
#include "reports/ReportExports.h"
#include "reports/core/RtfWriter.h"
#include "tests/reports/support/CFixtureReportView.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

namespace {

class PictureExport : public ::testing::Test {
protected:
    PictureExport() {
        view.SetReportType(0, false);
        // A small page keeps the pictures small: A4 at 72 dpi.
        caps = PreviewDeviceCaps(GetAppPrintData(), 1, 72);
        CReportDevice device(caps, GetWxTextMeasurer());
        CPrintInfo info;
        info.m_bPreview = true;
        view.OnBeginPrinting(device, &info);
    }

    ScratchFolder folder;
    RecordingUserInterface ui;
    CFixtureDocument document;
    CFixtureReportView view{&document, CFixtureReportView::SampleLines(100)};
    DeviceCaps caps;
};

} // namespace

TEST_F(PictureExport, WritesEachFormatOneFilePerPageOnWhite) {
    ASSERT_EQ(view.m_nPages, 2);
    view.m_nCurPage = 2;
    const gfx::Rect body = view.m_rcBody;
    for (const char* ext : {"png", "bmp", "jpeg", "gif", "tiff"}) {
        SCOPED_TRACE(ext);
        const std::filesystem::path path = folder.Path() / (std::string("report.") + ext);
        ASSERT_TRUE(SavePagesAsPictures(view, caps, path.wstring()));
        for (const char* page : {"_1_1.", "_2_1."}) {
            const std::filesystem::path file = folder.Path() / (std::string("report") + page + ext);
            ASSERT_TRUE(std::filesystem::exists(file)) << file;
            wxImage image;
            ASSERT_TRUE(image.LoadFile(wxString(file.string())));
            EXPECT_EQ(image.GetWidth(), view.m_rcPage.right);
            EXPECT_EQ(image.GetHeight(), view.m_rcFooter.bottom);
            EXPECT_GT(image.GetRed(1, image.GetHeight() - 2), 240) << "white page";
        }
        EXPECT_FALSE(std::filesystem::exists(path)) << "several pages: no file without a page suffix";
    }
    EXPECT_EQ(view.m_nCurPage, 2) << "the current page is kept";
    EXPECT_EQ(view.m_rcBody, body) << "and the layout";
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PictureExport, RefusesTooLargePicturesAndReportsFilesItCannotWrite) {
    const gfx::Rect huge{0, 0, 40000, 40000};
    EXPECT_FALSE(SavePagesAsPictures(view, caps, (folder.Path() / "big.png").wstring(), &huge));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              L"Cannot create tribora document.\nDocument is very large (40000 x 40000 pixels)");
    ui.messages.clear();
    const std::filesystem::path missing = folder.Path() / "no-such-folder" / "a.png";
    EXPECT_FALSE(SavePagesAsPictures(view, caps, missing.wstring()));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(L"no-such-folder/a_1_1.png"), std::wstring::npos);
    ui.messages.clear();
    EXPECT_FALSE(SavePagesAsPictures(view, caps, (folder.Path() / "a.pdf").wstring()))
        << "an extension without a picture format fails with a message";
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST(ExportsUi, FileChooserFiltersAndPicturesInRtf) {
    EXPECT_EQ(MakeFileChooserFilter("Bilder (*.PNG)|*.PNG|Bilder (*.TIFF)| *.TIFF|"),
              "Bilder (*.PNG)|*.PNG;*.png|Bilder (*.TIFF)|*.TIFF;*.tiff");
    EXPECT_EQ(MakeFileChooserFilter("File (*.RTF)|*.RTF||"), "File (*.RTF)|*.RTF;*.rtf");
    ScratchFolder folder;
    wxImage red(20, 10);
    red.SetRGB(wxRect(0, 0, 20, 10), 255, 0, 0);
    EnsureImageHandlers();
    const std::filesystem::path file = folder.Path() / "red.png";
    ASSERT_TRUE(red.SaveFile(wxString(file.string()), wxBITMAP_TYPE_PNG));
    const std::wstring picture = PictureToRtf(file.wstring(), 0, 40, 40);
    EXPECT_EQ(picture.rfind(L"{{\\pict\\wmetafile8\\picw1058\\pich1058", 0), 0u);
    EXPECT_EQ(PictureToRtf((folder.Path() / "none.png").wstring(), 0, 40, 40), L"") << "no file, no resource";
}
