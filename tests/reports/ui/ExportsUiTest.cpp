/*
 * Exports a fixture report as pictures, RTF and PDF and checks the files, the messages and that
 * the view keeps its page and layout. The test fixture lays the report out once, in its
 * constructor, for a 72 dpi preview page, and the picture exports get the same device
 * capabilities. Files go into a scratch folder, and the recording user interface collects the
 * messages, so expected failures are read from there. The last test needs no view and checks the
 * file filter and the RTF picture on their own.
 */
#include <clocale>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "platform/core/FileSystemPath.h"
#include "platform/ui/CWxDrawingSurface.h"
#include "platform/ui/PictureResources.h"
#include "reports/CPrinterDefaults.h"
#include "reports/ReportExports.h"
#include "reports/ReportPrinting.h"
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
    // Declared after the document, whose address it takes, so that the document is built before
    // the view and destroyed after it.
    CFixtureReportView view{&document, CFixtureReportView::SampleLines(100)};
    DeviceCaps caps;
};

} // namespace

TEST_F(PictureExport, WritesEachFormatOneFilePerPageOnWhite) {
    // The file names checked below, report_1_1.png and report_2_1.png for the first format, rely
    // on the 100 lines filling two pages.
    ASSERT_EQ(view.m_nPages, 2);
    // Standing on a page other than the first shows whether the export puts the current page back.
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
            // The limit is below 255 because JPEG is lossy and may shift a white pixel slightly.
            EXPECT_GT(image.GetRed(1, image.GetHeight() - 2), 240) << "white page";
        }
        EXPECT_FALSE(std::filesystem::exists(path)) << "several pages: no file without a page suffix";
    }
    EXPECT_EQ(view.m_nCurPage, 2) << "the current page is kept";
    EXPECT_EQ(view.m_rcBody, body) << "and the layout";
    EXPECT_TRUE(ui.messages.empty());
}

// Runs each of the three writers under two locales, with a folder and file names that plain ASCII
// cannot hold.
TEST_F(PictureExport, PicturesRtfAndPdfGoIntoFoldersAndNamesOutsideAsciiInEveryLocale) {
    const std::filesystem::path target = folder / PathFromText(L"Müller Sørensen 日本");
    std::filesystem::create_directories(target);
    const auto file = [&](const wchar_t* suffix) {
        return target / PathFromText(std::wstring(L"Förster ß Ørsted 日本 (2)") + suffix);
    };
    // Each entry pairs a writer with the path it should produce, because the names differ:
    // pictures get a page suffix, so "x.png" becomes "x_1_1.png", while RTF and PDF files keep the
    // name given.
    const struct {
        const char* place;
        std::function<bool(const std::wstring& locale)> write;
        std::function<std::filesystem::path(const std::wstring& locale)> written;
    } places[] = {
        {"pages as pictures",
         [&](const std::wstring& locale) { return SavePagesAsPictures(view, caps, TextFromPath(file((locale + L".png").c_str()))); },
         [&](const std::wstring& locale) { return file((locale + L"_1_1.png").c_str()); }},
        {"RTF",
         [&](const std::wstring& locale) {
             return view.ExportRtfToFile(TextFromPath(file((locale + L".rtf").c_str())), GetWxTextMeasurer(), 96, 96);
         },
         [&](const std::wstring& locale) { return file((locale + L".rtf").c_str()); }},
        {"PDF",
         [&](const std::wstring& locale) {
             ReportPrintRequest request;
             request.kind = ReportPrintRequest::Kind::ExportPdf;
             request.pdfPath = wxString(TextFromPath(file((locale + L".pdf").c_str())));
             return PrintReport(view, nullptr, request);
         },
         [&](const std::wstring& locale) { return file((locale + L".pdf").c_str()); }},
    };
    // Copied into a string at once, since a later setlocale call may overwrite the text the
    // returned pointer refers to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"C", "C.UTF-8"}) {
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr);
        // The second character is the closing null for "C" and a dot for "C.UTF-8", so the names
        // end in " c" or " utf8" and the second round cannot pass on files left by the first.
        const std::wstring suffix = std::wstring(L" ") + (locale[1] ? L"utf8" : L"c");
        for (const auto& place : places) {
            SCOPED_TRACE(std::string(place.place) + " in " + locale);
            bool written = false;
            // An exception counts as a failure of this one case, and the loop goes on with the
            // next writer.
            EXPECT_NO_THROW(written = place.write(suffix));
            EXPECT_TRUE(written);
            std::error_code error;
            EXPECT_TRUE(std::filesystem::is_regular_file(place.written(suffix), error));
        }
    }
    // The locale belongs to the whole process, so later tests would otherwise run under the last
    // one set here.
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PictureExport, RefusesTooLargePicturesAndReportsFilesItCannotWrite) {
    // 40000 x 40000 is 1.6 billion pixels; the message has to name the size of this rectangle, not
    // that of the page.
    const gfx::Rect huge{0, 0, 40000, 40000};
    EXPECT_FALSE(SavePagesAsPictures(view, caps, (folder.Path() / "big.png").wstring(), &huge));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              L"Cannot create tribora document.\nDocument is very large (40000 x 40000 pixels)");
    // Emptied after each failure, so that the next size check counts the messages of one call
    // only.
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
    // Each pattern loses its blanks and gains a lower-case twin, since "*.PNG" alone would miss
    // report.png where case counts; separators at the end are dropped.
    EXPECT_EQ(MakeFileChooserFilter("Bilder (*.PNG)|*.PNG|Bilder (*.TIFF)| *.TIFF|"),
              "Bilder (*.PNG)|*.PNG;*.png|Bilder (*.TIFF)|*.TIFF;*.tiff");
    EXPECT_EQ(MakeFileChooserFilter("File (*.RTF)|*.RTF||"), "File (*.RTF)|*.RTF;*.rtf");
    ScratchFolder folder;
    wxImage red(20, 10);
    red.SetRGB(wxRect(0, 0, 20, 10), 255, 0, 0);
    // wxWidgets starts with the BMP handler only, so saving a PNG needs the others registered
    // first.
    EnsureImageHandlers();
    const std::filesystem::path file = folder.Path() / "red.png";
    ASSERT_TRUE(red.SaveFile(wxString(file.string()), wxBITMAP_TYPE_PNG));
    const std::wstring picture = PictureToRtf(file.wstring(), 0, 40, 40);
    // Width and height are equal because they follow the 40 x 40 asked for, not the picture's 20 x
    // 10 pixels: 40 * 2540 / 96 is 1058 in whole hundredths of a millimetre.
    EXPECT_EQ(picture.rfind(L"{{\\pict\\wmetafile8\\picw1058\\pich1058", 0), 0u);
    EXPECT_EQ(PictureToRtf((folder.Path() / "none.png").wstring(), 0, 40, 40), L"") << "no file, no resource";
}
