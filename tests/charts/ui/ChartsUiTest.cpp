/*
 * Opens, prints and exports the five chart kinds with the Adler sample family, and works their
 * options dialog. The fixture puts the chart options and print settings, which are shared state,
 * back to their defaults and lends services whose dialogs answer at once. A chart then goes one of
 * two ways: through OpenChart into the preview of a ChartFrame, or without a window into a PDF or
 * picture that is read back from the scratch folder. Two tests use the options controller directly
 * and follow its values to the dialog and to the next chart.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>

#include "charts/CDialogDiagramOptions.h"
#include "charts/ChartLauncher.h"
#include "charts/core/CDiagramView.h"
#include "charts/core/ChartOptions.h"
#include "charts/core/IChartServices.h"
#include "platform/core/Registry.h"
#include "platform/ui/CWxDrawingSurface.h"
#include "reports/CReportViewWindow.h"
#include "reports/CTriboraPreview.h"
#include "reports/IPreviewHost.h"
#include "reports/ReportExports.h"
#include "reports/ReportPrinting.h"
#include "reports/core/AppPrintSettings.h"
#include "reports/core/IReportServices.h"
#include "reports/core/PreviewCommands.h"
#include "tests/charts/ui/ChartUiSupport.h"
#include "tests/platform/ui/ScreenshotSupport.h"
#include "tests/reports/support/CAdlerFamily.h"
#include "tests/reports/support/RunCommand.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

namespace {

// The options dialogs answer OK at once, with the values the test put into the chart options.
class AcceptingServices : public IChartServices, public IReportServices {
public:
    // Counts the call even when the answer is Cancel, so runs tells how often a dialog was asked
    // for, not how often it was accepted.
    bool RunDiagramOptions(CDiagramOptionsController&) override {
        ++runs;
        return accept;
    }
    // Leaves runs alone, unlike its two neighbours, so the count checked below covers the diagram
    // and the short report dialogs.
    bool RunReportOptions(CReportOptionsController&) override { return accept; }
    // Shares the counter with the diagram dialog: whichever of the two a chart asks for, it counts
    // once.
    bool RunShortReportOptions(CShortReportOptionsController&) override {
        ++runs;
        return accept;
    }
    bool DrawPicture(gfx::IDrawingSurface&, const std::wstring&, int, const gfx::Rect&) override {
        return false;
    }
    std::wstring PictureToRtf(const std::wstring&, int, int, int) override { return {}; }

    // Read at each call, so a test can switch from OK to Cancel halfway through.
    bool accept = true;
    int runs = 0;
    // Lends this object for as long as it lives. Declared after accept and runs, so both have
    // their values before the registration starts and outlast it.
    TScopedRegistration<IChartServices> lendCharts{this};
    TScopedRegistration<IReportServices> lendReports{this};
};

class ChartsUi : public ::testing::Test {
protected:
    // The options are one shared object; without the reset, values chosen in an earlier test would
    // decide the layout here.
    void SetUp() override {
        GetChartOptionFields() = ChartOptionFields{};
        GetChartOptionFields().m_nArrangement = 1;
        GetAppPrintSettings() = AppPrintSettings{};
    }
    void TearDown() override { GetChartOptionFields() = ChartOptionFields{}; }

    CAdlerFamily adler;
    AcceptingServices services;
    // Collects the messages, so a test can check that none was raised.
    RecordingUserInterface ui;
    ScratchFolder folder;
};

// The length matters: the first test expects one options run for each entry, five together.
const EChartKind kKinds[] = {EChartKind::Ancestors, EChartKind::Descendants, EChartKind::AncestorsDescendants,
                             EChartKind::Family, EChartKind::PedigreeTable};

} // namespace

TEST_F(ChartsUi, EachChartOpensIntoThePreviewAfterItsOptions) {
    for (EChartKind kind : kKinds) {
        // Destroy deletes a wxWidgets window itself, so the frame has to come from the heap.
        auto* frame = new ChartFrame;
        frame->Show();
        // Passed twice because ChartFrame is both a window and an IPreviewHost. Its preview
        // pointer is set in OpenPreview alone, so a pointer that is not null proves that the host
        // was called.
        CReportViewWindow* window = OpenChart(frame, frame, &adler.Document(), kind);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(frame->preview, nullptr);
        // The cast is unchecked; it relies on each kind in the list opening a view derived from
        // CDiagramView.
        auto& view = static_cast<CDiagramView&>(window->View());
        EXPECT_FALSE(view.m_arrBoxes.empty());
        EXPECT_GE(view.m_nPages, 1);
        // Comes before Destroy: it takes the preview out of the sizer and ends it while the frame
        // still exists.
        frame->ClosePreview();
        frame->Destroy();
    }
    EXPECT_EQ(services.runs, 5);
    // A cancelled options dialog opens nothing.
    services.accept = false;
    auto* frame = new ChartFrame;
    EXPECT_EQ(OpenChart(frame, frame, &adler.Document(), EChartKind::Ancestors), nullptr);
    // Still the null it was initialized with, so a cancelled dialog never reached OpenPreview.
    EXPECT_EQ(frame->preview, nullptr);
    frame->Destroy();
}

TEST_F(ChartsUi, EachChartPrintsToPdfAndExportsPictures) {
    for (EChartKind kind : kKinds) {
        // One name serves all kinds, so each pass removes its file at the end. Otherwise a chart
        // that wrote nothing would be judged by the file of the kind before it.
        const std::string file = (folder.Path() / "chart.pdf").string();
        ReportPrintRequest request;
        request.kind = ReportPrintRequest::Kind::ExportPdf;
        request.pdfPath = wxString::FromUTF8(file);
        ASSERT_TRUE(PrintChartWithoutPreview(nullptr, &adler.Document(), kind, request));
        // PdfPages gives -1 when pdfinfo reports no page count, so an unreadable file fails here
        // as well.
        EXPECT_EQ(PdfPages(file), 1);
        // The dash sends the text to standard output, and 2>&1 adds the tool's error text, which
        // the failure message then shows.
        const std::string text = RunCommandOutput("pdftotext '" + file + "' - 2>&1");
        EXPECT_NE(text.find("Hans"), std::string::npos) << text;
        std::filesystem::remove(file);

        std::unique_ptr<CDiagramView> view = CreateChartView(kind, &adler.Document());
        view->SetReportType(ChartTypeOf(kind), false);
        DeviceCaps caps;
        // An A4 page at 150 dpi: 210 / 25.4 * 150 gives 1240 and 297 / 25.4 * 150 gives 1754.
        // Physical and printable size are equal, so the page has no margins.
        caps.physicalWidth = caps.horzRes = 1240;
        caps.physicalHeight = caps.vertRes = 1754;
        caps.dpiX = caps.dpiY = 150;
        caps.printer = true;
        // Laid out for the device, as the preview has done before its export.
        CReportDevice device(caps, GetWxTextMeasurer());
        CPrintInfo info;
        // Has to be set before OnBeginPrinting, which gets info along with the device. The export
        // further down receives the same caps, so layout and picture agree.
        info.m_bPreview = true;
        view->OnBeginPrinting(device, &info);
        const std::filesystem::path png = folder.Path() / "chart.png";
        ASSERT_TRUE(SavePagesAsPictures(*view, caps, png.wstring()));
        ASSERT_TRUE(std::filesystem::exists(png));
        wxImage image;
        ASSERT_TRUE(image.LoadFile(wxString(png.string())));
        // Just a lower bound, because the width depends on the chart; it catches an empty picture.
        EXPECT_GT(image.GetWidth(), 100);
        std::filesystem::remove(png);
    }
    EXPECT_TRUE(ui.messages.empty());
}

// Printed from its preview, as the print command of the preview does, each chart's PDF holds the
// persons' names as text; also with text styles that have a background colour (every chart style
// has a white one once the settings have been saved and read again).
TEST_F(ChartsUi, EachChartPrintsItsNamesFromThePreview) {
    // -1 stands for no background colour, 0xFFFFFF for white. With five kinds each, ten PDFs are
    // made.
    for (const int background : {-1, 0xFFFFFF}) {
        adler.Session().ChangeOptions([background](CTriboraOptions& options) {
            for (TextStyle& style : options.m_DiagramOptions.m_Styles)
                style.crBack = background;
        });
        for (EChartKind kind : kKinds) {
            // Names the failing pass: a trace of 201 is the kind with value 2 on the white
            // background, 200 the same kind without one.
            SCOPED_TRACE(static_cast<int>(kind) * 100 + (background == -1 ? 0 : 1));
            auto* frame = new ChartFrame;
            frame->Show();
            CReportViewWindow* window = OpenChart(frame, frame, &adler.Document(), kind);
            ASSERT_NE(window, nullptr);
            const std::string file = (folder.Path() / "chart.pdf").string();
            ReportPrintRequest request;
            request.kind = ReportPrintRequest::Kind::ExportPdf;
            request.pdfPath = wxString::FromUTF8(file);
            // An EXPECT, so that after a failure the file is still removed and the frame closed
            // before the next kind.
            EXPECT_TRUE(PrintReport(window->View(), frame, request));
            const std::string text = RunCommandOutput("pdftotext '" + file + "' - 2>&1");
            EXPECT_NE(text.find("Hans"), std::string::npos) << text;
            std::filesystem::remove(file);
            frame->ClosePreview();
            frame->Destroy();
        }
    }
}

// The rules of the options dialog for the ancestors and the descendants chart.
TEST_F(ChartsUi, OptionsDialogShowsTheRowsOfTheChartType) {
    // The dialog itself is never shown. IsShown still works, since it tells a control's own flag
    // and not whether it can be seen on the screen.
    CDiagramOptionsController ancestors(CDiagramView::CHART_ANCESTORS, &adler.Document());
    CDialogDiagramOptions dialog(nullptr, ancestors);
    dialog.TransferDataToWindow();
    EXPECT_FALSE(dialog.PartnersList()->IsShown());
    EXPECT_TRUE(dialog.ThreeGenerationsBox()->IsShown());
    EXPECT_FALSE(dialog.OptionsButton()->IsEnabled());
    // SetValue sends no event, so the handler a click would reach is called by hand. The same goes
    // for SetSelection below.
    dialog.ThreeGenerationsBox()->SetValue(true);
    dialog.OnThreeGenerations();
    // The two boxes exclude each other: ticking one clears the other, checked here in one
    // direction and below in the other.
    EXPECT_FALSE(dialog.AllGenerationsBox()->GetValue());
    // Three generations lock the arrangement at entry 1; ticking all generations frees it again.
    EXPECT_EQ(dialog.ArrangementList()->GetSelection(), 1);
    EXPECT_FALSE(dialog.ArrangementList()->IsEnabled());
    EXPECT_FALSE(dialog.DirectionList()->IsShown()) << "the side of the parents only with columns";
    dialog.AllGenerationsBox()->SetValue(true);
    dialog.OnAllGenerations();
    EXPECT_FALSE(dialog.ThreeGenerationsBox()->GetValue());
    EXPECT_TRUE(dialog.ArrangementList()->IsEnabled());
    dialog.ArrangementList()->SetSelection(0);
    dialog.OnArrangement();
    EXPECT_TRUE(dialog.DirectionList()->IsShown());
    // Hands the state of the controls back to the controller, which is where the next two lines
    // read it.
    dialog.TransferDataFromWindow();
    EXPECT_EQ(ancestors.m_bAllGenerations, 1);
    EXPECT_EQ(ancestors.m_nArrangement, 0);

    CDiagramOptionsController descendants(CDiagramView::CHART_DESCENDANTS, &adler.Document());
    CDialogDiagramOptions second(nullptr, descendants);
    second.TransferDataToWindow();
    EXPECT_TRUE(second.PartnersList()->IsShown());
    EXPECT_FALSE(second.ThreeGenerationsBox()->IsShown());
    // No TransferDataToWindow for this one, so the row must already be hidden when the constructor
    // returns.
    CDiagramOptionsController family(CDiagramView::CHART_FAMILY, &adler.Document());
    CDialogDiagramOptions third(nullptr, family);
    EXPECT_FALSE(third.AllGenerationsBox()->IsShown());
}

// The options chosen in the dialog are those of the next chart and stay while the program runs.
TEST_F(ChartsUi, ChosenOptionsAreKeptForTheNextChart) {
    CDiagramView view(&adler.Document());
    class Choosing : public IChartServices {
    public:
        // Fills in the controller as a user would. On true the view takes the values over and also
        // stores them in the shared chart options.
        bool RunDiagramOptions(CDiagramOptionsController& c) override {
            c.m_nDenseBoxes = 1;
            c.m_nPartners = 1;
            c.m_bOnePage = 1;
            c.m_strTitle = L"Meine Tafel";
            return true;
        }
        // Lent on top of the fixture's services, so the view's request is answered here and not by
        // AcceptingServices.
        TScopedRegistration<IChartServices> lend{this};
    } choosing;
    ASSERT_TRUE(view.SetReportType(CDiagramView::CHART_DESCENDANTS, true));
    EXPECT_EQ(view.m_strTitle, L"Meine Tafel");
    EXPECT_EQ(GetChartOptionFields().m_nDenseBoxes, 1);
    EXPECT_EQ(GetChartOptionFields().m_nPartners, 1);
    EXPECT_EQ(adler.Options().m_DiagramOptions.m_bCompression, 1);
    // Another chart type, and false instead of true for the options dialog: the dense boxes can
    // only come from the stored options.
    CDiagramView next(&adler.Document());
    next.SetReportType(CDiagramView::CHART_ANCESTORS, false);
    EXPECT_EQ(next.m_nDenseBoxes, 1);
    EXPECT_EQ(next.m_nZoom, 100);
}

// Run by docs/screenshots/make-screenshots.sh; skipped in the ordinary test run.
TEST(DISABLED_Screenshots, Charts) {
    // A plain TEST has no fixture, so the family, the services and the options are set up here.
    ShippedTexts texts;
    CAdlerFamily adler;
    AcceptingServices services;
    GetChartOptionFields() = ChartOptionFields{};
    GetChartOptionFields().m_nArrangement = 1;
    GetChartOptionFields().m_bAllGenerations = 1;
    const std::pair<EChartKind, const char*> charts[] = {
        {EChartKind::Ancestors, "chart-ancestors"},
        {EChartKind::Descendants, "chart-descendants"},
        {EChartKind::AncestorsDescendants, "chart-ancestors-descendants"},
        {EChartKind::Family, "chart-family"},
        {EChartKind::PedigreeTable, "chart-pedigree-table"},
    };
    for (const auto& [kind, name] : charts) {
        auto* frame = new ChartFrame;
        frame->Show();
        // An ASSERT, because the next line uses the preview, which exists only once the chart has
        // opened.
        ASSERT_NE(OpenChart(frame, frame, &adler.Document(), kind), nullptr);
        frame->preview->ExecuteCommand(ID_PREVIEW_ZOOM_IN);
        EXPECT_TRUE(SaveWindowPicture(frame, name));
        frame->ClosePreview();
        frame->Destroy();
    }
    const std::pair<int, const char*> dialogs[] = {
        {CDiagramView::CHART_ANCESTORS, "chart-options-ancestors"},
        {CDiagramView::CHART_DESCENDANTS, "chart-options-descendants"},
    };
    for (const auto& [type, name] : dialogs) {
        CDiagramOptionsController controller(type, &adler.Document());
        // Set before TransferDataToWindow, which fills the controls from the controller.
        controller.m_strTitle = L"Ancestors of Hans Adler";
        CDialogDiagramOptions dialog(nullptr, controller);
        dialog.TransferDataToWindow();
        dialog.Move(40, 40);
        // Show returns at once, where ShowModal would block before the picture could be taken.
        dialog.Show();
        EXPECT_TRUE(SaveWindowPicture(&dialog, name));
        dialog.Hide();
    }
}
