// The illustrated graphics without windows: the boxes' fitting, the A4 graphic on the shipped
// background picture, the large graphic with the shipped tile set, their option dialogs' rules and
// golden recordings of both for the Adler family.

#include <cmath>
#include <vector>
#include <cstdio>
#include <array>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "session/settings/CTriboraOptions.h"
#include "charts/core/CDiagramIllustrFullView.h"
#include "charts/core/CDiagramIllustrView.h"
#include "charts/core/ChartOptions.h"
#include "charts/core/IllustratedOptions.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "model/reference/CBgTileInfo.h"
#include "model/reference/CDatabaseSystemFamily.h"
#include "platform/core/Utf8.h"
#include "platform/graphics/CRecordingSurface.h"
#include "reports/core/PageUnits.h"
#include "reports/core/PictureExport.h"
#include "tests/platform/image/TestPng.h"
#include "tests/reports/support/CAdlerFamily.h"
#include "tests/reports/support/ReportTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Lays out the A4 and the large graphic for the Adler family and checks boxes, fonts, scaling,
// export and recorded drawing calls without a window. The chart options live in shared fields
// outside the fixture, so they are reset before and after each test. A4() and Large() write the
// options they need first, then build the view, set its report type and lay it out. Record() then
// prints page 1 of such a view onto a recording surface and returns the calls as text. Some tests
// skip Record() and call the boxes, views or option controllers directly.
class IllustratedTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetChartOptionFields() = ChartOptionFields{};
        GetIllustratedOptionFields() = IllustratedOptionFields{};
        // A failure here is fatal, so the test body does not run. Reference() relies on that,
        // because it dereferences the database pointer without checking it.
        ASSERT_TRUE(adler.Session().OpenSystemDatabase());
        adler.Session().ChangeOptions(
            [&](CTriboraOptions& options) { options.m_DiagramIllustrOptions.m_bFantom = 1; });
    }
    // Resetting again keeps the values written by A4(), Large() and the tests from reaching tests
    // of other fixtures in the same process.
    void TearDown() override {
        GetChartOptionFields() = ChartOptionFields{};
        GetIllustratedOptionFields() = IllustratedOptionFields{};
    }

    CDatabaseSystemFamily& Reference() { return *adler.Session().GetSystemDatabase(); }

    // A recording surface that knows every picture of the reference database (and the extra one).
    std::string Record(CReportViewBase& view, const std::wstring& unreadable = std::wstring()) {
        // Declared before the device, which keeps a pointer to it, so that the surface outlives
        // the device. It measures with the same measurer that laid out the view, so texts fitted
        // there keep their widths when drawn.
        gfx::CRecordingSurface surface(300, 300, measurer);
        for (const auto& image : Reference().GetBgImages())
            Know(surface, image->m_strPicturePath, unreadable);
        for (const auto& [id, tiles] : Reference().GetBgTilesMap())
            Know(surface, tiles->m_strBackgroundPath, unreadable);
        for (const auto& [id, info] : Reference().GetBgTileInfoMap())
            Know(surface, info->m_strPicturePath, unreadable);
        CReportDevice device(A4At300(), measurer, &surface);
        CPrintInfo info;
        // Page 1 is the only page recorded. m_bPreview stays unset, so the view draws as for the
        // printer, and OnPrepareDC has to come before OnPrint, as in the usual print sequence.
        info.m_nCurPage = 1;
        view.OnPrepareDC(device, &info);
        view.OnPrint(device, &info);
        // The shipped pictures lie in the build's folder: the golden files name them by file.
        std::string text = surface.GetRecording();
        // Takes the folder from the first background picture, so the list must not be empty and
        // the path must contain a slash. For "/data/bg/oak.png" the last slash is at 8 and the
        // prefix is the first nine characters, "/data/bg/".
        const std::string folder = ToUtf8(Reference().GetBgImages().front()->m_strPicturePath);
        const std::string prefix = folder.substr(0, folder.rfind('/') + 1);
        // Searches from the start after each replacement and ends when the folder no longer
        // occurs. That works because the replacement text does not itself contain the folder's
        // path. Without this step the recordings would differ from one build folder to the next.
        for (std::size_t at; (at = text.find(prefix)) != std::string::npos;)
            text.replace(at, prefix.size(), "<backgrounds>/");
        return text;
    }
    // Leaves a picture unknown to the surface in two cases: its path is the one named as
    // unreadable, or its size comes back as 0, which is how a file that cannot be read as a
    // picture shows. Drawing an unknown picture then fails, which the failure test uses.
    static void Know(gfx::CRecordingSurface& surface, const std::wstring& path,
                     const std::wstring& unreadable) {
        const gfx::Size size = IllustratedPictureSize(path);
        if (path != unreadable && size.cx > 0)
            surface.AddPictureFile(path, size);
    }

    // The background index goes into the shared options before the view is built, and may
    // deliberately lie outside the list. The view points to the fixture's document, so it must not
    // outlive the test.
    std::unique_ptr<CDiagramIllustrView> A4(int background = 0) {
        GetIllustratedOptionFields().m_nBgImage = background;
        auto view = std::make_unique<CDiagramIllustrView>(&adler.Document());
        view->SetReportType(0, false);
        LayOutForPrint(*view, measurer);
        return view;
    }
    // Overwrites four shared options that stay set until TearDown. A test that also needs the A4
    // graphic with default chart options should therefore build and record that one first.
    std::unique_ptr<CDiagramIllustrFullView> Large(int type) {
        GetIllustratedOptionFields().m_nChartType = type;
        GetIllustratedOptionFields().m_nTileSet = 1;
        GetChartOptionFields().m_bAllGenerations = 1;
        GetChartOptionFields().m_nArrangement = 1;
        auto view = std::make_unique<CDiagramIllustrFullView>(&adler.Document());
        view->SetReportType(type, false);
        LayOutForPrint(*view, measurer);
        return view;
    }
    // Returns the first box of the person, or null if the person has none, so callers check before
    // dereferencing. The cast is unchecked and requires that the view's boxes really are of this
    // type or derived from it. A null person would match the partner placeholder.
    template <class View>
    static const CPersonObjectDiagramIllustr* BoxOf(const View& view, const CPerson* person) {
        for (const auto& b : view.m_arrBoxes)
            if (b->m_pPerson == person)
                return static_cast<const CPersonObjectDiagramIllustr*>(b.get());
        return nullptr;
    }

    CAdlerFamily adler;
    gfx::CFixedTextMeasurer measurer;
};

// A device without a surface: enough for layout and text measuring, while drawing needs the
// surface that Record() passes.
CReportDevice MeasuringDevice(const gfx::ITextMeasurer& measurer) {
    return CReportDevice(A4At300(), measurer);
}

} // namespace

// --- Boxes --------------------------------------------------------------------------------------

TEST_F(IllustratedTest, BoxPicturesFollowTheShapeOfTheBox) {
    CReportDevice dc = MeasuringDevice(measurer);
    CPersonObjectDiagramIllustr box;
    box.m_strFirst = L"Anna";
    box.m_strSecond = L"Berg\n(1)";
    box.m_bShowPicture = 1;
    // A wide box: the square placeholder as high as the box at its right edge.
    box.LayoutTexts(dc, gfx::Rect{0, 0, 300, 100}, L"Tahoma", 1.0, false);
    // The square's side is the smaller of 300 and 100. Placed at the right edge it spans 200 to
    // 300, which leaves the texts the part up to 200.
    EXPECT_EQ(box.m_rcPicture.Width(), 100);
    EXPECT_EQ(box.m_rcPicture.right, 300);
    EXPECT_LE(box.m_rcFirst.right, 200);
    // A photo twice as wide as high is cut to 0.4 of the width; drawn over the box's full height.
    ScratchFolder folder;
    const auto photo =
        folder.WriteFile("wide.png", EncodeTestPng(40, 20, TestPixels(40, 20, 1, false, true)));
    box.m_strPhoto = photo.wstring();
    box.LayoutTexts(dc, gfx::Rect{0, 0, 300, 100}, L"Tahoma", 1.0, false);
    // At full height 100 a 2:1 photo would need a width of 200. The limit is 0.4 * 300 = 120, so
    // the picture starts at 180 and the texts must end there.
    EXPECT_EQ(box.m_rcPicture.Width(), 120);
    EXPECT_EQ(box.m_rcPicture.Height(), 100);
    EXPECT_LE(box.m_rcFirst.right, 180);
    // A tall box: the placeholder at most as wide as the box.
    box.m_strPhoto.clear();
    // The same box is used again, so the photo had to be cleared first to get the placeholder
    // back. Its side is now limited by the width, 100, and not by the height of 300.
    box.LayoutTexts(dc, gfx::Rect{0, 0, 100, 300}, L"Tahoma", 1.0, false);
    EXPECT_EQ(box.m_rcPicture.Width(), 100);
    EXPECT_EQ(box.m_rcPicture.Height(), 100);
    // A file that is no picture, or no regular file, is never opened as one.
    EXPECT_FALSE(IsUsablePictureFile(folder.Path().wstring()));
    // The device exists and can be opened, but reading it never reaches an end, so it has to be
    // refused by its kind and not by its content.
    EXPECT_FALSE(IsUsablePictureFile(L"/dev/zero"));
    // A regular file with unreadable content gives the width 0 and no error. Know() tests for
    // exactly this value.
    EXPECT_EQ(IllustratedPictureSize(folder.WriteFile("x.png", "no picture").wstring()).cx, 0);
}

TEST_F(IllustratedTest, FontFittingShrinksAndStopsAtAFloor) {
    CReportDevice dc = MeasuringDevice(measurer);
    CPersonObjectDiagramIllustr a4;
    a4.m_strFirst = L"Maximilian Alexander";
    a4.m_strSecond = L"von Hohenberg-Adler\n(12)";
    a4.m_strThird = L"* 01.02.1950\n\u2020 03.04.2010";
    a4.m_bShowPicture = 0;
    a4.LayoutTexts(dc, gfx::Rect{0, 0, 600, 300}, L"Tahoma", 1.0, false);
    EXPECT_LT(a4.m_nFirstSize, 20) << "the long first text shrinks";
    // Each text begins its fit at the size the one before it reached, so the sizes can only stay
    // equal or fall from the first to the third.
    EXPECT_LE(a4.m_nSecondSize, a4.m_nFirstSize) << "later texts never start larger";
    // A box a few pixels wide: the fit ends at the floor instead of going on below it.
    a4.LayoutTexts(dc, gfx::Rect{0, 0, 3, 3}, L"Tahoma", 1.0, false);
    EXPECT_GE(a4.m_nFontSize, kIllustratedMinFontSize);
    // Given a size, the fit applies it to the three texts as it is, although the box is still only
    // 3 pixels wide. A view can therefore bring its boxes to one common size after each has been
    // fitted alone.
    a4.FitTexts(dc, L"Tahoma", 12, 1.0);
    EXPECT_EQ(a4.m_nFirstSize, 12);
    EXPECT_EQ(a4.m_nSecondSize, 12);
    EXPECT_EQ(a4.m_nThirdSize, 12);

    CPersonImageObjectDiagram cell;
    cell.m_strFirst = a4.m_strFirst;
    cell.m_strSecond = a4.m_strSecond;
    cell.m_bShowPicture = 0;
    cell.m_bMeasuring = 1;
    // The inner rectangle is 2 x 2 within a 4 x 4 cell, far too small for these texts, so the fit
    // must run down to the floor and stop exactly there. The empty list means no connection
    // points.
    cell.SetCellGeometry(gfx::Rect{0, 0, 2, 2}, 4, 4, {});
    cell.LayoutTexts(dc, cell.m_rcInner, L"Tahoma", 1.0, false);
    EXPECT_EQ(cell.m_nFontSize, kIllustratedMinFontSize);
    EXPECT_EQ(cell.m_nFirstSize, cell.m_nFontSize);
}

TEST_F(IllustratedTest, ScalingAFramedBox) {
    CPersonImageObjectDiagram box;
    box.SetCellGeometry(gfx::Rect{10, 12, 190, 102}, 200, 114, {100, 0, 200, 57, 100, 114, 0, 57});
    box.m_rcBox = gfx::Rect{100, 100, 300, 200};
    // Halves the sizes while the corner (100, 100) stays: 200 x 100 becomes 100 x 50. The inner
    // rectangle is relative to the cell and is halved in every coordinate. The connector rectangle
    // follows the cell's 200 x 114, not the box, so its height is 57 and its bottom 157.
    box.ScaleBy(0.5, 100, 100, false);
    EXPECT_EQ(box.m_rcBox, (gfx::Rect{100, 100, 200, 150}));
    EXPECT_EQ(box.m_rcInner, (gfx::Rect{5, 6, 95, 51}));
    EXPECT_EQ(box.ConnectorRect(), (gfx::Rect{100, 100, 200, 157}));
}

TEST_F(IllustratedTest, NamePartsStayApart) {
    CPersonNames name;
    name.SetPrefix(L"Dr.");
    name.SetGivenNames(L"Anna #2");
    name.SetSurnamePrefix(L"von");
    name.SetSurname(L"Berg");
    // The title goes with the given names and the surname prefix with the surname. The "#2" inside
    // the given names must come through unchanged, and a null name gives empty parts.
    const NameCaptionParts parts = FormatNameCaptionParts(&name);
    EXPECT_EQ(parts.given, L"Dr. Anna #2");
    EXPECT_EQ(parts.surname, L"von Berg");
    EXPECT_TRUE(FormatNameCaptionParts(nullptr).given.empty());
}

TEST_F(IllustratedTest, TileFrameWithoutPictureTakesItsSizeFromTheRecord) {
    CBgTileInfo info;
    info.m_strPicturePath = L"/nonexistent/cell.png";
    info.m_nX = 10;
    info.m_nY = 12;
    info.m_nWidth = 180;
    info.m_nHeight = 90;
    // With no picture to measure, the inner rectangle's offset is repeated on the far side: 10 +
    // 180 + 10 = 200 wide and 12 + 90 + 12 = 114 high. The picture path is emptied so that the
    // missing file is not drawn.
    const auto frame = CDiagramIllustrFullView::MakeTileFrame(&info);
    EXPECT_EQ(frame.size, (gfx::Size{200, 114}));
    EXPECT_EQ(frame.inner, (gfx::Rect{10, 12, 190, 102}));
    EXPECT_TRUE(frame.picture.empty());
}

// --- The A4 graphic -----------------------------------------------------------------------------

TEST_F(IllustratedTest, A4PositionsScaleToTheBody) {
    CBgImagePosition p;
    p.m_nX = 300;
    p.m_nY = 600;
    p.m_nWidth = 240;
    p.m_nHeight = 120;
    // A 2000 x 3000 picture on a 700 x 1000 body: the scale is 1/3.
    const double scale = std::min(700.0 / 2000, 1000.0 / 3000);
    // The ratios are 0.35 and 0.333, and the smaller one keeps the whole picture on the body. The
    // corner becomes (100, 200) and the size 80 x 40, which gives the right edge 180 and the
    // bottom 240.
    EXPECT_EQ(CDiagramIllustrView::ScalePosition(p, scale), (gfx::Rect{100, 200, 180, 240}));
}

TEST_F(IllustratedTest, A4PlacesTheAncestorsByTheirNumbers) {
    auto view = A4();
    ASSERT_FALSE(view->m_strBgPicturePath.empty());
    // Fifteen places are what four generations need: 1 + 2 + 4 + 8. A father has twice his child's
    // number and a mother one more, so Erna, 3, has her mother at 7 even though place 6 stays
    // empty.
    ASSERT_EQ(view->m_arrPositions.size(), 15u);
    // Hans is 1, his parents 2 and 3; Lena, the mother of Erna whose father is not recorded,
    // keeps her place 7.
    const std::pair<const CPerson*, const wchar_t*> expected[] = {
        {adler.hans, L"1"}, {adler.otto, L"2"}, {adler.erna, L"3"}, {adler.lena, L"7"}};
    // 1240 x 1754 is the size of the background picture, in whose pixels the positions are
    // recorded. The expected boxes are computed with the same scale the view has to use.
    const double scale = std::min(static_cast<double>(view->m_rcBody.Width()) / 1240,
                                  static_cast<double>(view->m_rcBody.Height()) / 1754);
    for (const auto& [person, sosa] : expected) {
        const auto* box = BoxOf(*view, person);
        ASSERT_NE(box, nullptr) << ToUtf8(sosa);
        EXPECT_EQ(box->m_strSosa, sosa);
        ASSERT_NE(view->FindPosition(sosa), nullptr);
        EXPECT_EQ(box->m_rcBox, CDiagramIllustrView::ScalePosition(*view->FindPosition(sosa), scale));
        // Every box at one common size, never below 6.
        EXPECT_EQ(box->m_nFontSize, view->m_nMinFontSize);
        EXPECT_GE(box->m_nFontSize, 6);
    }
    // The partner placeholder of the main person gets no place.
    int unknown = 0;
    for (const auto& b : view->m_arrBoxes)
        if (!b->m_pPerson) {
            ++unknown;
            EXPECT_TRUE(b->m_rcBox.IsEmpty());
        }
    EXPECT_EQ(unknown, 1);
    // The picture export is made at the picture's own size.
    gfx::Rect rect;
    std::wstring refusal;
    // The return value alone does not mean that an export is possible: it is also true when the
    // view refuses. The refusal text has to be checked as well.
    ASSERT_TRUE(view->GetExportPicture(&rect, &refusal));
    EXPECT_TRUE(refusal.empty());
    EXPECT_EQ(rect, (gfx::Rect{0, 0, 1240, 1754}));
}

TEST_F(IllustratedTest, A4WithABackgroundIndexOutsideTheListShowsNoBackground) {
    for (int index : {-1, 7, -5}) {
        auto view = A4(index);
        EXPECT_TRUE(view->m_strBgPicturePath.empty()) << index;
        EXPECT_TRUE(view->m_arrPositions.empty()) << index;
        gfx::Rect rect;
        std::wstring refusal;
        ASSERT_TRUE(view->GetExportPicture(&rect, &refusal));
        EXPECT_FALSE(refusal.empty()) << "the export says why it cannot be made";
        // Nothing is compared here. The call only has to get through drawing with no background
        // and no positions.
        Record(*view);
    }
}

TEST_F(IllustratedTest, A4ExportLaysOutAtThePictureSizeAndRestores) {
    auto view = A4();
    const gfx::Rect before = BoxOf(*view, adler.hans)->m_rcBox;
    // PrepareOutput moves the boxes of this same view, so the state must be saved before it. At
    // the picture's own size the scale is 1, and Hans stands at the recorded position unscaled.
    view->SaveLayoutState();
    gfx::Rect rect{0, 0, 1240, 1754};
    CReportDevice dc = MeasuringDevice(measurer);
    view->PrepareOutput(dc, &rect, 0);
    EXPECT_EQ(BoxOf(*view, adler.hans)->m_rcBox, (gfx::Rect{470, 1300, 770, 1540}));
    view->RestoreLayoutState();
    EXPECT_EQ(BoxOf(*view, adler.hans)->m_rcBox, before);
}

// --- The large graphic --------------------------------------------------------------------------

TEST_F(IllustratedTest, LargeGraphicFitsUnderItsTitleAndAboveItsEmblem) {
    auto view = Large(CDiagramView::CHART_BOTH);
    ASSERT_NE(view->m_pTileSet, nullptr);
    EXPECT_EQ(view->m_cell.size, (gfx::Size{260, 170}));
    // The large graphic is shrunk to fit the page but never enlarged, so the scale stays above 0
    // and at most 1.
    EXPECT_LE(view->m_dScale, 1.0);
    EXPECT_GT(view->m_dScale, 0.0);
    EXPECT_EQ(view->m_titleBox.m_rcBox.top, view->m_rcBody.top);
    EXPECT_EQ(view->m_rcFooter.right, view->m_rcBody.right);
    EXPECT_EQ(view->m_rcFooter.bottom, view->m_rcBody.bottom);
    int shown = 0;
    for (std::size_t i = 0; i < view->m_arrBoxes.size(); ++i) {
        const CPersonImageObjectDiagram* box = view->ImageBox(i);
        // Placeholders without a person and hidden boxes take no part in the checks or in the
        // count of seven.
        if (!box->m_pPerson || !box->IsVisible())
            continue;
        ++shown;
        EXPECT_EQ(box->m_nFontSize, view->m_nMinFontSize);
        EXPECT_GE(box->m_rcBox.top, view->m_titleBox.m_rcBox.bottom);
        EXPECT_LE(box->m_rcBox.right, view->m_rcBody.right);
        EXPECT_GE(box->m_rcBox.left, view->m_rcBody.left);
    }
    EXPECT_EQ(shown, 7);
    // Lena, whose husband is not recorded, is there.
    EXPECT_NE(BoxOf(*view, adler.lena), nullptr);
}

TEST_F(IllustratedTest, LargeGraphicPreviewPageIsTheGraphicWithItsMargins) {
    GetIllustratedOptionFields().m_nChartType = CDiagramView::CHART_BOTH;
    auto view = std::make_unique<CDiagramIllustrFullView>(&adler.Document());
    view->SetReportType(0, false);
    CReportDevice dc = MeasuringDevice(measurer);
    CPrintInfo info;
    info.m_bPreview = true;
    view->OnBeginPrinting(dc, &info);
    const int w = view->m_nGraphicWidth, h = view->m_nGraphicHeight;
    ASSERT_GT(w, 0);
    // The preview page adds a tenth to the width and a twentieth to the height: a graphic of 1000
    // x 2000 would get a page of 1100 x 2100.
    EXPECT_EQ(view->GetPrintableSize(dc), (gfx::Size{w + static_cast<int>(std::lround(w * 0.1)),
                                                     h + static_cast<int>(std::lround(h * 0.05))}));
    EXPECT_DOUBLE_EQ(view->m_dScale, 1.0) << "the preview shows the graphic at its own size";
    // Printing lays it out again for the printer's page, fitted.
    CPrintInfo print;
    view->OnBeginPrinting(dc, &print);
    EXPECT_EQ(view->GetPrintableSize(dc), (gfx::Size{2480, 3508}));
    // The page is now fixed at A4 with 300 dots per inch, so the smaller of the two ratios decides
    // and is capped at 1. The margins follow from the page: 2480 * 0.1 = 248 and 3508 * 0.05 =
    // 175.4, rounded to 175.
    const double fit = std::min(static_cast<double>(view->m_rcBody.Height()) / view->m_nGraphicHeight,
                                static_cast<double>(view->m_rcBody.Width()) / view->m_nGraphicWidth);
    EXPECT_DOUBLE_EQ(view->m_dScale, std::min(1.0, fit));
    EXPECT_EQ(view->m_nPageMarginX, 248);
    EXPECT_EQ(view->m_nPageMarginY, 175);
}

TEST_F(IllustratedTest, ChartTypeFollowsTheRootPersonsRelatives) {
    struct Case {
        CPerson* person;
        int stored;
        int expected;
    };
    const Case cases[] = {
        {adler.jan, CDiagramView::CHART_BOTH, CDiagramView::CHART_ANCESTORS},           // parents only
        {adler.lena, CDiagramView::CHART_BOTH, CDiagramView::CHART_DESCENDANTS},        // children only
        {adler.hans, CDiagramView::CHART_DESCENDANTS, CDiagramView::CHART_DESCENDANTS}, // both
    };
    for (const Case& c : cases) {
        // The selected person becomes the root, so the selection and the stored type must be set
        // before the view gets its report type. A stored type survives only if the root has the
        // relatives for it; otherwise it is narrowed to the side that exists.
        adler.Session().SetSelectedPerson(c.person);
        GetIllustratedOptionFields().m_nChartType = c.stored;
        CDiagramIllustrFullView view(&adler.Document());
        view.SetReportType(0, false);
        EXPECT_EQ(view.m_nReportType, c.expected);
    }
    // Neither parents nor children: the graphic is refused, with no dialog.
    CPerson* alone = adler.AddPerson(L"Karl", L"Einsam", GENDER_MALE);
    adler.Session().SetSelectedPerson(alone);
    CDiagramIllustrFullView view(&adler.Document());
    EXPECT_FALSE(view.SetReportType(0, true));
}

TEST_F(IllustratedTest, AFailedCellDrawIsReportedAndStopsTheDrawing) {
    auto view = Large(CDiagramView::CHART_BOTH);
    // A first recording with readable pictures shows that the flag stays 0. The same view is then
    // drawn again with only the cell's picture withheld, so the change of the flag comes from that
    // picture.
    Record(*view);
    EXPECT_EQ(view->m_bDrawFailed, 0);
    const std::wstring cell = view->m_cell.picture;
    ASSERT_FALSE(cell.empty());
    const std::string text = Record(*view, cell);
    EXPECT_EQ(view->m_bDrawFailed, 1);
    EXPECT_EQ(text.find("Hans"), std::string::npos) << "no box is drawn after the failure";
}

TEST_F(IllustratedTest, TwelveGenerationsExceedThePictureLimit) {
    // Hans with eleven generations of ancestors above him.
    std::vector<CPerson*> row{adler.hans};
    CFamily& family = adler.Family();
    // Eleven passes, each replacing the row of children by their parents. Every child contributes
    // two entries, so the row grows from 1 to 2, 4 and finally 2048. Parents already recorded are
    // reused.
    for (int g = 1; g < 12; ++g) {
        std::vector<CPerson*> next;
        for (CPerson* child : row) {
            if (family.GetParent(child, 1) && family.GetParent(child, 0)) {
                next.push_back(family.GetParent(child, 1));
                next.push_back(family.GetParent(child, 0));
                continue;
            }
            CPerson* father = family.GetParent(child, 1);
            CPerson* mother = family.GetParent(child, 0);
            if (!father)
                father = adler.AddPerson(L"F" + std::to_wstring(g), L"Adler", GENDER_MALE);
            if (!mother)
                mother = adler.AddPerson(L"M" + std::to_wstring(g), L"Kurz", GENDER_FEMALE);
            // A new partnership is made only for a child with no recorded parent at all. A child
            // with one parent, such as Erna with her mother Lena, keeps the family already
            // recorded.
            if (!family.GetParent(child, 1) && !family.GetParent(child, 0))
                family.AddChildToPartnership(family.AddPartnerToPerson(father, mother, 0), child, 0);
            next.push_back(father);
            next.push_back(mother);
        }
        row = std::move(next);
    }
    adler.Renumber();
    auto view = Large(CDiagramView::CHART_ANCESTORS);
    // Counts the generations above Hans without his own, hence 11 for twelve generations.
    EXPECT_EQ(view->m_nGenerationsEachWay, 11);
    gfx::Rect rect;
    std::wstring refusal;
    ASSERT_TRUE(view->GetExportPicture(&rect, &refusal));
    // On paper it still fits the page; as one picture at the graphic's own size it is beyond the
    // limit, which the export reports with message 3175.
    EXPECT_LE(view->m_dScale, 1.0);
    CReportDevice dc = MeasuringDevice(measurer);
    CPrintInfo preview;
    preview.m_bPreview = true;
    // Lays the graphic out again at its own size instead of fitted to the page. The rectangle
    // asked for next therefore shows the full size, which is then held against the picture limit.
    view->OnBeginPrinting(dc, &preview);
    ASSERT_TRUE(view->GetExportPicture(&rect, &refusal));
    EXPECT_FALSE(IsPictureSizeAllowed(rect.Width(), rect.Height())) << rect.Width() << " x " << rect.Height();
}

// --- Option dialogs -----------------------------------------------------------------------------

TEST_F(IllustratedTest, OptionDialogsChooseFromTheReferenceDatabase) {
    CDiagramIllustrOptionsController a4(&adler.Document(), &Reference());
    a4.m_strBackground = L"FAMILY";
    // The match also writes the full title back into the field, which the next check reads.
    EXPECT_EQ(a4.InitSelection(), 0) << "a remembered title is found by its start, ignoring case";
    EXPECT_EQ(a4.m_strBackground, L"Family oak");
    EXPECT_FALSE(a4.PreviewPicture().empty());
    a4.m_strBackground.clear();
    a4.m_nBackground = 9;
    // With no title the stored index decides, and 9 lies outside the list, so the first background
    // is taken.
    EXPECT_EQ(a4.InitSelection(), 0);

    CDiagramIllustrFullOptionsController large(0, &adler.Document(), &Reference());
    large.m_nTileSet = 42;
    large.m_nTypeChoices = 2;
    large.InitSelection();
    EXPECT_EQ(large.m_nTileSet, 1) << "a tile set that no longer exists: the first one";
    EXPECT_EQ(large.m_nChartType, 1) << "children only: the descendants";
    ASSERT_EQ(large.ChartTypes().size(), 1u);
    large.m_nTypeChoices = 3;
    EXPECT_EQ(large.ChartTypes().size(), 3u);
    large.OnChartTypeChanged(2);
    // The choice 2 is stored as type 5: the number of a choice in the list and the stored chart
    // type are different numberings.
    EXPECT_EQ(large.m_nChartType, 5);
}

// --- Connector lines ------------------------------------------------------------------------------

TEST_F(IllustratedTest, ConnectorLinesMeetTheFramesAtTheirConnectionPoints) {
    // The oak-leaves cell has its points at the middle of each side of its picture: top (130, 0),
    // right (259, 85), bottom (130, 169), left (0, 85). A line that ends on a frame ends on one of
    // them, never on the inner rectangle's edge or beside the photo.
    auto large = Large(CDiagramView::CHART_BOTH);
    std::istringstream recording(Record(*large));
    struct Cell {
        int left, top, right, bottom;
    };
    std::vector<Cell> cells;
    std::vector<std::array<int, 2>> ends;
    for (std::string line; std::getline(recording, line);) {
        Cell c{};
        int x1, y1, x2, y2;
        // The pattern relies on Record() having replaced the folder by its marker. Only a line
        // that yields all four numbers counts as a cell; other lines are tried as connector lines
        // or skipped.
        if (std::sscanf(line.c_str(), "picture \"<backgrounds>/oak_leaves_cell.png\" %d,%d,%d,%d", &c.left, &c.top,
                        &c.right, &c.bottom) == 4)
            cells.push_back(c);
        else if (std::sscanf(line.c_str(), "line %d,%d %d,%d", &x1, &y1, &x2, &y2) == 4) {
            ends.push_back({x1, y1});
            ends.push_back({x2, y2});
        }
    }
    ASSERT_FALSE(cells.empty());
    int onFrames = 0;
    // Compares every line end with every cell, after both lists are complete, so the order of
    // drawing does not matter. Ends outside a cell, such as those at branches between generations,
    // are passed over; the cell's borders count as inside.
    for (const auto& end : ends)
        for (const Cell& c : cells) {
            if (end[0] < c.left || end[0] > c.right || end[1] < c.top || end[1] > c.bottom)
                continue;
            ++onFrames;
            // Offsets in the cell picture's own pixels, added without scaling, so they hold only
            // while the cells are drawn at 260 x 170. For a cell at (500, 300) the top point is
            // (630, 300) and the left one (500, 385).
            const int points[4][2] = {{130, 0}, {259, 85}, {130, 169}, {0, 85}};
            bool atPoint = false;
            // One pixel of tolerance in each direction allows for rounding and for the right and
            // bottom edges being counted as the last pixel or the one after it.
            for (const auto& p : points)
                atPoint |= std::abs(end[0] - (c.left + p[0])) <= 1 && std::abs(end[1] - (c.top + p[1])) <= 1;
            EXPECT_TRUE(atPoint) << "line end " << end[0] << "," << end[1] << " in the frame at " << c.left << ","
                                 << c.top;
        }
    // Without a minimum the test would also pass if no line touched a frame at all.
    EXPECT_GE(onFrames, 6);
}

// --- Golden recordings ----------------------------------------------------------------------------

TEST_F(IllustratedTest, AdlerGraphicsDrawAsTheGoldenFilesSay) {
    auto a4 = A4();
    // An empty result means that the recording matches; otherwise the returned text appears in the
    // failure message. The draw flag is checked separately, because a golden file made from a
    // failed drawing would still match.
    EXPECT_EQ(CompareWithGolden("../../../charts/core/golden/adler-illustrated-a4.txt", Record(*a4)), "");
    EXPECT_EQ(a4->m_bDrawFailed, 0);
    auto large = Large(CDiagramView::CHART_BOTH);
    EXPECT_EQ(CompareWithGolden("../../../charts/core/golden/adler-illustrated-large.txt", Record(*large)),
              "");
    EXPECT_EQ(large->m_bDrawFailed, 0);
}
