// The illustrated graphics on the display: both open into the preview after their options, print
// to PDF and export a picture with the shipped background picture and tile set; the export of a
// graphic too large for one picture, and of an A4 graphic without background, says why; the two
// option dialogs follow their rules.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>

#include "charts/core/CDiagramIllustrFullView.h"
#include "charts/core/CDiagramIllustrView.h"
#include "charts/core/ChartOptions.h"
#include "charts/core/IChartServices.h"
#include "charts/core/IllustratedOptions.h"
#include "charts/illustrated/CDialogDiagramIllustrOptions.h"
#include "charts/illustrated/IllustratedLauncher.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "platform/core/Registry.h"
#include "platform/core/Utf8.h"
#include "platform/loc/Localization.h"
#include "platform/ui/CWxDrawingSurface.h"
#include "reports/CReportServices.h"
#include "reports/CReportViewWindow.h"
#include "reports/CTriboraPreview.h"
#include "reports/IPreviewHost.h"
#include "reports/ReportExports.h"
#include "reports/core/AppPrintSettings.h"
#include "reports/core/PreviewCommands.h"
#include "resources/texts/TextIds.h"
#include "tests/charts/ui/ChartUiSupport.h"
#include "tests/platform/ui/ScreenshotSupport.h"
#include "tests/reports/support/CAdlerFamily.h"
#include "tests/reports/support/RunCommand.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

namespace {

// The option dialogs answer OK at once; pictures are drawn by the program's own services.
class AcceptingIllustrated : public IChartServices {
public:
    // Not counted: runs covers the two illustrated dialogs, so the expected 2 means one dialog for
    // each graphic.
    bool RunDiagramOptions(CDiagramOptionsController&) override { return accept; }
    bool RunIllustratedOptions(CDiagramIllustrOptionsController&) override {
        ++runs;
        return accept;
    }
    bool RunIllustratedFullOptions(CDiagramIllustrFullOptionsController&) override {
        ++runs;
        return accept;
    }

    bool accept = true;
    int runs = 0;
    // Ends the registration with the fixture, so no later test meets these answers.
    TScopedRegistration<IChartServices> lend{this};
};

// An A4 page at 150 dpi without margins: 210 mm are 1240 dots and 297 mm are 1754. Layout and
// export both take their device from here; with different values the exported size would no longer
// match the one the view announced.
DeviceCaps PreviewCaps150() {
    DeviceCaps caps;
    caps.physicalWidth = caps.horzRes = 1240;
    caps.physicalHeight = caps.vertRes = 1754;
    caps.dpiX = caps.dpiY = 150;
    caps.printer = true;
    return caps;
}

class IllustratedUi : public ::testing::Test {
protected:
    // Both option objects are shared state, so each test starts from the defaults plus the few
    // values set here. Tests that need others change them before they create a view.
    void SetUp() override {
        GetChartOptionFields() = ChartOptionFields{};
        GetChartOptionFields().m_nArrangement = 1;
        GetChartOptionFields().m_bAllGenerations = 1;
        GetIllustratedOptionFields() = IllustratedOptionFields{};
        GetIllustratedOptionFields().m_nChartType = 5;
        GetAppPrintSettings() = AppPrintSettings{};
        // A failed ASSERT in SetUp keeps the test body from running, so no test goes on without
        // the database that the option controllers are given.
        ASSERT_TRUE(adler.Session().OpenSystemDatabase());
        adler.Session().ChangeOptions(
            [&](CTriboraOptions& options) { options.m_DiagramIllustrOptions.m_bFantom = 1; });
    }
    // Puts back the two option objects that SetUp and the tests write to, so that their values do
    // not reach other tests.
    void TearDown() override {
        GetChartOptionFields() = ChartOptionFields{};
        GetIllustratedOptionFields() = IllustratedOptionFields{};
    }

    // The view laid out for the preview's device, as before an export from the preview.
    std::unique_ptr<CReportViewBase> Previewed(EIllustratedKind kind) {
        std::unique_ptr<CReportViewBase> view = CreateIllustratedView(kind, &adler.Document());
        // With false the view uses the stored options and asks no dialog, which is why tests set
        // their options before calling Previewed.
        view->SetReportType(0, false);
        CReportDevice device(PreviewCaps150(), GetWxTextMeasurer());
        CPrintInfo info;
        // Has to be set before OnBeginPrinting, which lays the view out and receives this flag
        // with the device.
        info.m_bPreview = true;
        view->OnBeginPrinting(device, &info);
        return view;
    }

    CAdlerFamily adler;
    AcceptingIllustrated services;
    // Not named in the tests; it is here for its lifetime alone, since AcceptingIllustrated
    // provides dialogs but no pictures.
    CReportServices pictures;
    RecordingUserInterface ui;
    ScratchFolder folder;
};

// Two entries, which is the number of dialog runs the first test expects.
const EIllustratedKind kIllustratedKinds[] = {EIllustratedKind::A4, EIllustratedKind::Large};

} // namespace

TEST_F(IllustratedUi, BothGraphicsOpenIntoThePreviewAfterTheirOptions) {
    for (EIllustratedKind kind : kIllustratedKinds) {
        auto* frame = new ChartFrame;
        frame->Show();
        CReportViewWindow* window = OpenIllustrated(frame, frame, &adler.Document(), kind);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(frame->preview, nullptr);
        EXPECT_EQ(window->View().m_nPages, 1);
        // Update paints at once and not when the event loop gets to it, so the graphic is really
        // drawn before the preview is closed.
        frame->preview->Update();
        frame->ClosePreview();
        frame->Destroy();
    }
    EXPECT_EQ(services.runs, 2);
    // From here on the dialogs answer Cancel: OpenIllustrated must return null and leave the host
    // without a preview.
    services.accept = false;
    auto* frame = new ChartFrame;
    EXPECT_EQ(OpenIllustrated(frame, frame, &adler.Document(), EIllustratedKind::Large), nullptr);
    EXPECT_EQ(frame->preview, nullptr);
    frame->Destroy();
}

// The large graphic's page is the graphic itself: when the generations shown change, the preview
// shows the page at the graphic's new size.
TEST_F(IllustratedUi, TheLargeGraphicsPreviewFollowsItsNewSize) {
    // SetUp had switched this on. With it off, the number given to SetGenerations decides how much
    // the graphic shows.
    GetChartOptionFields().m_bAllGenerations = 0;
    // The second limit is passed back as it was read, so just the first one changes: 5 here, 1
    // further down.
    adler.Session().SetGenerations(5, adler.Session().GetMaxGenerations());
    auto* frame = new ChartFrame;
    frame->SetClientSize(900, 700);
    frame->Show();
    CReportViewWindow* window = OpenIllustrated(frame, frame, &adler.Document(), EIllustratedKind::Large);
    ASSERT_NE(window, nullptr);
    // Belongs to the preview, so the reference is good only until ClosePreview.
    CPreviewController& controller = frame->preview->Controller();
    // The page on the screen at its real size, against the graphic on the preview's device.
    const auto shown = [&] {
        // Laid out again on each call; otherwise the slot could still hold the size from before
        // the change.
        controller.LayOutPages();
        return controller.Slot(0).unscaled;
    };
    // Asks the view for its size on a fresh device each time, so the result follows the options of
    // that moment and not the zoom of the preview.
    const auto graphic = [&] {
        return window->View().GetPrintableSize(CReportDevice(PreviewCaps150(), GetWxTextMeasurer()));
    };
    const gfx::Size before = shown();
    const gfx::Size large = graphic();
    adler.Session().SetGenerations(1, adler.Session().GetMaxGenerations());
    // Has to stand between the change and the second measurement: the refresh is what brings the
    // new generations into the preview.
    controller.OnPreviewRefresh(RECALC_REBUILD);
    const gfx::Size after = shown();
    const gfx::Size small = graphic();
    // Guards the test itself: had the graphic kept its size, an unchanged preview would prove
    // nothing.
    ASSERT_NE(small, large);
    EXPECT_NE(after, before);
    // The same proportions as the graphic, within a pixel of rounding.
    EXPECT_NEAR(static_cast<double>(after.cx) / after.cy, static_cast<double>(small.cx) / small.cy, 0.02);
    frame->ClosePreview();
    frame->Destroy();
}

TEST_F(IllustratedUi, BothGraphicsPrintToPdfAndExportOnePicture) {
    for (EIllustratedKind kind : kIllustratedKinds) {
        // The name is the same for both graphics, so the file is removed before the next pass and
        // cannot be mistaken for its result.
        const std::string file = (folder.Path() / "graphic.pdf").string();
        ReportPrintRequest request;
        request.kind = ReportPrintRequest::Kind::ExportPdf;
        request.pdfPath = wxString::FromUTF8(file);
        ASSERT_TRUE(PrintIllustratedWithoutPreview(nullptr, &adler.Document(), kind, request));
        EXPECT_EQ(PdfPages(file), 1);
        const std::string text = RunCommandOutput("pdftotext '" + file + "' - 2>&1");
        EXPECT_NE(text.find("Hans"), std::string::npos) << text;
        std::filesystem::remove(file);

        std::unique_ptr<CReportViewBase> view = Previewed(kind);
        gfx::Rect expected;
        std::wstring refusal;
        // The view announces the size of its picture first; the saved file is then measured
        // against it. The refusal text matters only when the call returns false.
        ASSERT_TRUE(view->GetExportPicture(&expected, &refusal));
        const std::filesystem::path png = folder.Path() / "graphic.png";
        ASSERT_TRUE(SavePagesAsPictures(*view, PreviewCaps150(), png.wstring()));
        wxImage image;
        ASSERT_TRUE(image.LoadFile(wxString(png.string())));
        EXPECT_EQ(image.GetWidth(), expected.Width());
        EXPECT_EQ(image.GetHeight(), expected.Height());
        // Checked against fixed numbers too, since a wrong size announced by the view would agree
        // with an equally wrong file.
        if (kind == EIllustratedKind::A4) {
            EXPECT_EQ(image.GetWidth(), 1240) << "at the background picture's own size";
            EXPECT_EQ(image.GetHeight(), 1754);
        }
        // A finished export must leave no partial file with this suffix beside the picture.
        EXPECT_FALSE(std::filesystem::exists(png.string() + ".part"));
        std::filesystem::remove(png);
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(IllustratedUi, ExportsThatCannotBeMadeSayWhyAndLeaveTheFileAlone) {
    // Known content is placed at the target path, so the end of the test can tell whether either
    // refused export touched it.
    const std::filesystem::path png = folder.WriteFile("kept.png", "the user's older file");
    // No background picture: the A4 export cannot be sized.
    GetIllustratedOptionFields().m_nBgImage = 5;
    std::unique_ptr<CReportViewBase> a4 = Previewed(EIllustratedKind::A4);
    // Refused with false and a message; the size of the list is asserted next because the text is
    // then read by index.
    EXPECT_FALSE(SavePagesAsPictures(*a4, PreviewCaps150(), png.wstring()));
    ASSERT_EQ(ui.messages.size(), 1u);
    // Compared through the text id, so the check does not depend on the wording.
    EXPECT_EQ(ui.messages[0].text, LoadLocalizedString(TextId::IllustratedNoBackground));

    // Twelve generations of ancestors: far wider than any picture may be.
    std::vector<CPerson*> row{adler.hans};
    CFamily& family = adler.Family();
    // Hans is the first generation and each of the eleven passes adds one more, doubling the row:
    // 2 persons after the first pass, 4 after the second, 2048 after the last.
    for (int g = 1; g < 12; ++g) {
        std::vector<CPerson*> next;
        for (CPerson* child : row) {
            // The second argument picks the parent: 1 is the father, 0 the mother. Parents the
            // sample family already has are used as they are.
            CPerson* father = family.GetParent(child, 1);
            CPerson* mother = family.GetParent(child, 0);
            // Has to be worked out before the gaps are filled, because afterwards both pointers
            // are set and it would always be true.
            const bool linked = father || mother;
            if (!father)
                father = adler.AddPerson(L"F" + std::to_wstring(g), L"Adler", GENDER_MALE);
            if (!mother)
                mother = adler.AddPerson(L"M" + std::to_wstring(g), L"Kurz", GENDER_FEMALE);
            // A child that had a parent before this pass keeps the partnership it belongs to; a
            // new one is made just for a child that had neither.
            if (!linked)
                family.AddChildToPartnership(family.AddPartnerToPerson(father, mother, 0), child, 0);
            next.push_back(father);
            next.push_back(mother);
        }
        row = std::move(next);
    }
    // Called once the whole tree stands and before the view reads it.
    adler.Renumber();
    // Type 0 shows the ancestors, and all generations are on from SetUp, so the row of 2048
    // persons goes into the width.
    GetIllustratedOptionFields().m_nChartType = 0;
    std::unique_ptr<CReportViewBase> large = Previewed(EIllustratedKind::Large);
    EXPECT_FALSE(SavePagesAsPictures(*large, PreviewCaps150(), png.wstring()));
    ASSERT_EQ(ui.messages.size(), 2u);
    // Looks for one word, since the rest of the message may carry numbers that depend on the
    // layout.
    EXPECT_NE(ui.messages[1].text.find(L"pixels"), std::wstring::npos) << ToUtf8(ui.messages[1].text);
    std::string kept;
    // One line is enough: the text written at the start has no line break, and a picture in its
    // place would differ from the first byte.
    std::getline(std::ifstream(png), kept);
    EXPECT_EQ(kept, "the user's older file");
}

TEST_F(IllustratedUi, OptionDialogsFollowTheirRules) {
    // The dialogs are filled and read without being shown; controllers and dialogs are built in
    // pairs, as each dialog works on the controller it is given.
    CDiagramIllustrFullOptionsController large(5, &adler.Document(), adler.Session().GetSystemDatabase());
    // Set before the dialog is filled, because the type list is built from it. With one entry
    // left, the chart type ends at 0 although the stored options say 5.
    large.m_nTypeChoices = 1;
    CDialogDiagramIllustrFullOptions dialog(nullptr, large);
    dialog.TransferDataToWindow();
    EXPECT_EQ(dialog.TypeList()->GetCount(), 1u) << "parents only: just the ancestors";
    EXPECT_EQ(large.m_nChartType, 0);
    EXPECT_TRUE(dialog.Preview()->HasPicture());
    // SetSelection sends no event, so the handler is called by hand. Entry 1 comes first and then
    // 0, so the side of the parents is seen both to go and to come back.
    dialog.ArrangementList()->SetSelection(1);
    dialog.OnArrangement();
    EXPECT_FALSE(dialog.DirectionList()->IsShown());
    dialog.ArrangementList()->SetSelection(0);
    dialog.OnArrangement();
    EXPECT_TRUE(dialog.DirectionList()->IsShown());
    dialog.TransferDataFromWindow();
    // The test never touches the tile set, so 1 is what the dialog itself arrived at.
    EXPECT_EQ(large.m_nTileSet, 1);

    CDiagramIllustrOptionsController a4(&adler.Document(), adler.Session().GetSystemDatabase());
    // Not the full name of a background: the list still comes up with entry 0, and after the way
    // back the controller holds "Family oak".
    a4.m_strBackground = L"family";
    CDialogDiagramIllustrOptions second(nullptr, a4);
    second.TransferDataToWindow();
    EXPECT_EQ(second.BackgroundList()->GetSelection(), 0);
    EXPECT_TRUE(second.Preview()->HasPicture());
    second.TransferDataFromWindow();
    EXPECT_EQ(a4.m_strBackground, L"Family oak");
}

// Run by docs/screenshots/make-screenshots.sh; skipped in the ordinary test run.
TEST(DISABLED_Screenshots, IllustratedGraphics) {
    // Without a fixture, the test has to repeat the setup: database, services and both option
    // objects.
    ShippedTexts texts;
    CAdlerFamily adler;
    ASSERT_TRUE(adler.Session().OpenSystemDatabase());
    adler.Session().ChangeOptions(
        [&](CTriboraOptions& options) { options.m_DiagramIllustrOptions.m_bFantom = 1; });
    AcceptingIllustrated services;
    CReportServices pictures;
    GetChartOptionFields() = ChartOptionFields{};
    GetChartOptionFields().m_nArrangement = 1;
    GetChartOptionFields().m_bAllGenerations = 1;
    GetIllustratedOptionFields() = IllustratedOptionFields{};
    GetIllustratedOptionFields().m_nChartType = 5;
    const std::pair<EIllustratedKind, const char*> graphics[] = {
        {EIllustratedKind::A4, "illustrated-a4"},
        {EIllustratedKind::Large, "illustrated-large"},
    };
    for (const auto& [kind, name] : graphics) {
        auto* frame = new ChartFrame;
        frame->Show();
        // An ASSERT, because the zoom command below needs the preview that a successful opening
        // creates.
        ASSERT_NE(OpenIllustrated(frame, frame, &adler.Document(), kind), nullptr);
        EXPECT_TRUE(SaveWindowPicture(frame, name));
        // Each graphic is pictured twice, as it opens and one zoom step closer, so four files come
        // from this loop.
        frame->preview->ExecuteCommand(ID_PREVIEW_ZOOM_IN);
        EXPECT_TRUE(SaveWindowPicture(frame, wxString(name) + "-zoomed"));
        frame->ClosePreview();
        frame->Destroy();
    }
    CDiagramIllustrOptionsController a4(&adler.Document(), adler.Session().GetSystemDatabase());
    CDialogDiagramIllustrOptions first(nullptr, a4);
    first.TransferDataToWindow();
    first.Move(40, 40);
    // Shown without a modal loop, so the code goes on to take the picture while the window is up.
    first.Show();
    EXPECT_TRUE(SaveWindowPicture(&first, "illustrated-options-a4"));
    first.Hide();
    CDiagramIllustrFullOptionsController large(5, &adler.Document(), adler.Session().GetSystemDatabase());
    large.m_strTitle = L"Ancestors and descendants of Hans Adler";
    CDialogDiagramIllustrFullOptions second(nullptr, large);
    second.TransferDataToWindow();
    second.Move(40, 40);
    second.Show();
    EXPECT_TRUE(SaveWindowPicture(&second, "illustrated-options-large"));
    second.Hide();
    // There is no TearDown here, so the shared options are put back by hand.
    GetChartOptionFields() = ChartOptionFields{};
    GetIllustratedOptionFields() = IllustratedOptionFields{};
}
