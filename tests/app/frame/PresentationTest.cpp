// The main window's presentations with a small report view in place of the program's reports:
// the preview takes the centre with the presentation's sliders and gives back the tree's, a
// cancelled options dialog leaves everything as it was, closing the window during a preview
// only ends it, the print commands print the last presentation again, the preview's pages go
// into a PDF file; then the frame's small commands and messages: dropped GEDCOM files, the
// looks, the person panes' command, read-only mode, the calendar without a family, the recent
// families, the extended search and a new individual person.

#include <gtest/gtest.h>

#include <filesystem>

#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/ribbon/art.h>

#include "app/CMainFrame.h"
#include "app/CRibbonBar.h"
#include "app/CRibbonStatusBar.h"
#include "app/FrameEvents.h"
#include "platform/core/Registry.h"
#include "reports/CReportViewWindow.h"
#include "reports/CTriboraPreview.h"
#include "reports/ReportExports.h"
#include "reports/ReportPrinting.h"
#include "reports/core/CReportView.h"
#include "reports/core/PreviewCommands.h"
#include "session/commands/CommandIds.h"
#include "session/commands/IFrameViews.h"
#include "session/family/IPersonCommands.h"
#include "tests/app/frame/FrameTestSupport.h"
#include "tests/reports/support/CFixtureReportView.h"
#include "tests/reports/support/RunCommand.h"
#include "tests/support/wx/AnswerDialogs.h"
#include "views/search/CSearchDlg.h"

namespace {

// A launcher of small fixture reports that writes down what the frame asks of it.
struct FixtureLauncher {
    CFixtureDocument document;
    bool cancelOptions = false;
    std::vector<int> opened;
    std::vector<std::pair<int, ReportPrintRequest::Kind>> printed;

    CMainFrame::PresentationLauncher Make() {
        return {
            [this](wxWindow* parent, IPreviewHost* host, IReportDocument*, int type) -> CReportViewWindow* {
                opened.push_back(type);
                if (cancelOptions)
                    return nullptr;
                auto view =
                    std::make_unique<CFixtureReportView>(&document, CFixtureReportView::SampleLines(80));
                view->SetReportType(type, false);
                auto* window = new CReportViewWindow(parent, 122, std::move(view), host);
                window->Hide();
                window->OnCommand(ID_FILE_PRINT_PREVIEW);
                return window;
            },
            [this](wxWindow*, IReportDocument*, int type, const ReportPrintRequest& request) {
                printed.emplace_back(type, request.kind);
                return true;
            }};
    }
};

class PresentationTest : public FrameTest {
protected:
    CMainFrame* FrameWithFamily() {
        CMainFrame* frame = MakeFrame();
        EXPECT_TRUE(Session().OpenFamilyFolder(MakeFamily(L"Berg")));
        frame->ConnectSession(&Session());
        frame->SetPresentationLauncher(PRESENTATION_TEXT_REPORT, launcher.Make());
        return frame;
    }
    static SliderSnapshot Sliders(CMainFrame* frame) {
        CRibbonStatusBar* status = frame->GetRibbonStatusBar();
        SliderSnapshot sliders;
        sliders.generations = status->GetGenerationsSlider()->GetState();
        sliders.generationsShown = wxAtoi(status->GetPaneText(Cmd::StatusGenerationPane));
        sliders.maxGenerations = wxAtoi(status->GetPaneText(Cmd::StatusMaxGenerationPane));
        sliders.zoom = status->GetZoomSlider()->GetState();
        // The zoom's pane names the slider's position.
        EXPECT_EQ(status->GetPaneText(Cmd::StatusZoomPane),
                  wxString(Sliders::ZoomText(sliders.zoom.position)));
        return sliders;
    }
    static void EndPreview(CMainFrame* frame) {
        SendCommand(frame, Cmd::PreviewClose);
        wxTheApp->ProcessIdle(); // the preview goes once its own command is done
    }

    FixtureLauncher launcher;
};

TEST_F(PresentationTest, AReportsPreviewComesAndGoesWithItsSliders) {
    CMainFrame* frame = FrameWithFamily();
    frame->Controller().SetZoom(150);
    CRibbonStatusBar* status = frame->GetRibbonStatusBar();
    wxWindow* zoomLabel = status->GetElements()[3].window;
    ASSERT_EQ(status->GetElementLabel(status->GetElements()[3]), "Zoom");
    status->ShowElement(zoomLabel, false);
    const SliderSnapshot tree = Sliders(frame);
    wxWindow* centre = frame->GetCentreWindow();
    frame->RefreshCommandStates();
    EXPECT_TRUE(frame->GetCommandState(Cmd::ReportDescendants).enabled.value_or(false));

    SendCommand(frame, Cmd::ReportDescendants);
    ASSERT_TRUE(frame->IsPreviewMode());
    EXPECT_EQ(launcher.opened, std::vector<int>{1});
    EXPECT_EQ(frame->GetCentreWindow(), frame->GetPreview());
    EXPECT_EQ(frame->Controller().GetPreviewKind(), PRESENTATION_TEXT_REPORT);
    EXPECT_EQ(frame->Controller().GetPreviewReportType(), 1);
    // Bob and Ann have one generation of children below them: the slider fits it.
    const SliderSnapshot shown = Sliders(frame);
    EXPECT_EQ(shown.maxGenerations, Session().GetMaxGenerations());
    EXPECT_LE(shown.generations.position, shown.generations.max);
    EXPECT_EQ(shown.zoom, tree.zoom); // a report's zoom is the tree's
    EXPECT_FALSE(frame->GetAuiManager().GetPane(frame->GetPaneNotebook()).IsShown());
    EXPECT_FALSE(frame->GetReportWindow()->IsShown());
    frame->RefreshCommandStates();
    EXPECT_FALSE(frame->GetCommandState(Cmd::ReportAncestors).enabled.value_or(true)); // one at a time
    EXPECT_TRUE(frame->GetCommandState(Cmd::GenerationsSlider).enabled.value_or(false));

    EndPreview(frame);
    EXPECT_FALSE(frame->IsPreviewMode());
    EXPECT_EQ(frame->GetCentreWindow(), centre);
    EXPECT_EQ(frame->Controller().GetPreviewKind(), -1);
    EXPECT_EQ(frame->Controller().GetPreviewReportType(), -1);
    EXPECT_EQ(Sliders(frame), tree);
    EXPECT_EQ(Session().GetZoom(), 150);
    EXPECT_TRUE(status->IsElementShown(zoomLabel)); // the zoom's label is back
    EXPECT_TRUE(frame->GetAuiManager().GetPane(frame->GetPaneNotebook()).IsShown());

    // Printing outside the preview makes the last presentation again, with or without dialog.
    SendCommand(frame, Cmd::FilePrintDirect);
    SendCommand(frame, Cmd::PrintChoose);
    ASSERT_EQ(launcher.printed.size(), 2u);
    EXPECT_EQ(launcher.printed[0], std::make_pair(1, ReportPrintRequest::Kind::Direct));
    EXPECT_EQ(launcher.printed[1], std::make_pair(1, ReportPrintRequest::Kind::Interactive));
    EXPECT_EQ(launcher.opened.size(), 1u); // no options dialog for it
}

TEST_F(PresentationTest, CancelledOptionsChangeNothing) {
    CMainFrame* frame = FrameWithFamily();
    const SliderSnapshot tree = Sliders(frame);
    wxWindow* centre = frame->GetCentreWindow();
    const int generations = Session().GetGenerations();
    launcher.cancelOptions = true;
    SendCommand(frame, Cmd::ReportHierarchical);
    EXPECT_EQ(launcher.opened, std::vector<int>{2});
    EXPECT_FALSE(frame->IsPreviewMode());
    EXPECT_EQ(frame->GetCentreWindow(), centre);
    EXPECT_EQ(Sliders(frame), tree);
    EXPECT_EQ(Session().GetGenerations(), generations);
    EXPECT_EQ(frame->Controller().GetPreviewKind(), -1);
    // Nothing was shown, so nothing is printed.
    SendCommand(frame, Cmd::FilePrintDirect);
    EXPECT_TRUE(launcher.printed.empty());
}

TEST_F(PresentationTest, ChartsOpenThroughTheirLauncherAndTheFamilyChartShowsThreeGenerations) {
    CMainFrame* frame = FrameWithFamily();
    frame->RefreshCommandStates();
    // The illustrated graphics have their launchers: with a family and the shipped background
    // pictures and tile sets their commands are enabled, and the frame opens them through them.
    for (int id : {Cmd::IllustratedA4, Cmd::IllustratedLarge})
        EXPECT_TRUE(frame->GetCommandState(id).enabled.value_or(false)) << id;
    FixtureLauncher illustrated;
    frame->SetPresentationLauncher(PRESENTATION_ILLUSTRATED_A4, illustrated.Make());
    SendCommand(frame, Cmd::IllustratedA4);
    ASSERT_TRUE(frame->IsPreviewMode());
    EXPECT_EQ(illustrated.opened, std::vector<int>{0});
    EXPECT_EQ(frame->Controller().GetPreviewKind(), PRESENTATION_ILLUSTRATED_A4);
    EndPreview(frame);

    // A launcher is one line; the family chart then shows three generations.
    FixtureLauncher charts;
    frame->SetPresentationLauncher(PRESENTATION_CHART, charts.Make());
    const SliderSnapshot tree = Sliders(frame);
    frame->RefreshCommandStates();
    EXPECT_TRUE(ButtonEnabled(frame, Cmd::ChartFamily));
    SendCommand(frame, Cmd::ChartFamily);
    ASSERT_TRUE(frame->IsPreviewMode());
    EXPECT_EQ(charts.opened, std::vector<int>{12});
    CRibbonStatusBar* status = frame->GetRibbonStatusBar();
    EXPECT_EQ(status->GetGenerationsSlider()->GetPosition(), 1);
    EXPECT_EQ(status->GetPaneText(Cmd::StatusGenerationPane), "3");
    EXPECT_EQ(status->GetPaneText(Cmd::StatusMaxGenerationPane), "3");
    EXPECT_EQ(Session().GetGenerations(), 3);
    EXPECT_EQ(status->GetZoomSlider()->GetState().max, 100); // the chart's scale
    frame->RefreshCommandStates();
    EXPECT_FALSE(frame->GetCommandState(Cmd::GenerationsSlider).enabled.value_or(true));

    // The window's close button ends the preview only.
    EXPECT_FALSE(frame->Close());
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(frame->IsPreviewMode());
    EXPECT_FALSE(frame->IsBeingDeleted());
    EXPECT_EQ(Sliders(frame), tree);
}

TEST_F(PresentationTest, DroppedGedcomFileIsImportedTwoFilesAreNot) {
    CMainFrame* frame = MakeFrame();
    frame->ConnectSession(&Session());
    const std::wstring gedcom =
        WriteFile("Smith line.GED", "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Smith/\n0 TRLR\n");
    auto drop = [&](std::vector<wxString> files) { DropFiles(frame, files); };
    drop({wxString(gedcom), wxString(gedcom)});
    EXPECT_EQ(Session().COpenFamily::GetFamily(), nullptr);
    drop({wxString(gedcom)});
    ASSERT_NE(Session().COpenFamily::GetFamily(), nullptr);
    EXPECT_TRUE(Session().IsTemporaryFamily());
    EXPECT_EQ(Session().GetFamilyName(), L"Smith line");
    EXPECT_EQ(frame->GetTitle(), "Smith line - Velmora 8");
}

TEST_F(PresentationTest, LooksPanesReadOnlyAndHelpTopics) {
    CMainFrame* frame = FrameWithFamily();
    wxRibbonArtProvider* art = frame->GetRibbon()->GetArtProvider();
    wxColour builtIn, secondary, tertiary;
    art->GetColourScheme(&builtIn, &secondary, &tertiary);
    SendCommand(frame, Cmd::LookBlack);
    EXPECT_EQ(frame->GetRibbon()->GetApplicationLook(), Cmd::LookBlack);
    wxColour black;
    art->GetColourScheme(&black, nullptr, nullptr);
    EXPECT_NE(black, builtIn);
    frame->RefreshCommandStates();
    EXPECT_TRUE(frame->GetCommandState(Cmd::LookBlack).checked.value_or(false));
    SendCommand(frame, Cmd::LookVelmora);
    wxColour own;
    art->GetColourScheme(&own, nullptr, nullptr);
    EXPECT_EQ(own, builtIn);

    // Command 150 twice: both panes go and come back with the same tab in front.
    frame->ShowIndividualView();
    SendCommand(frame, Cmd::PersonList);
    EXPECT_FALSE(frame->GetAuiManager().GetPane(frame->GetPaneNotebook()).IsShown());
    frame->ShowPersonView(); // would bring the panes back; hide again for the test
    SendCommand(frame, Cmd::PersonList);
    frame->ShowIndividualView();
    SendCommand(frame, Cmd::PersonList);
    SendCommand(frame, Cmd::PersonList);
    EXPECT_TRUE(frame->GetAuiManager().GetPane(frame->GetPaneNotebook()).IsShown());
    EXPECT_EQ(frame->GetPaneNotebook()->GetCurrentPage()->GetId(), CMainFrame::kIndividualPaneId);

    // Read-only mode relabels its button.
    frame->RefreshCommandStates();
    EXPECT_EQ(ButtonLabel(frame, Cmd::ReadOnlyMode), "Lock access (read-only)");
    SendCommand(frame, Cmd::ReadOnlyMode);
    EXPECT_TRUE(Session().IsReadOnly());
    frame->RefreshCommandStates();
    EXPECT_EQ(ButtonLabel(frame, Cmd::ReadOnlyMode), "Unlock access (read-only)");

    // F1's topic: the tree's without a preview (none here: no tree view), the report's in one.
    EXPECT_EQ(frame->GetActiveHelpTopic(), L"");
    SendCommand(frame, Cmd::ReportAncestors);
    ASSERT_TRUE(frame->IsPreviewMode());
    EXPECT_FALSE(frame->GetActiveHelpTopic().empty());
    EndPreview(frame);
}

// A tree view that only keeps its zoom.
class ZoomTree : public IFrameTreeView {
public:
    void UpdateView() override {}
    void ResetView() override {}
    int SetGenerations(int position, bool) override { return 2 * position + 1; }
    void SetZoom(int percent) override { zoom = percent; }
    bool ContainsPerson(const CPerson*) override { return false; }
    void SetStartPerson(CPerson*) override {}
    void SelectPerson(CPerson*, bool) override {}
    CPerson* GetSelectedPerson() override { return nullptr; }
    void RedrawObject(IFamilyObject*) override {}
    void RebasePhotoPaths(const std::wstring&, const std::wstring&) override {}
    bool RunTreeCommand(int) override { return false; }
    int zoom = 100;
};

TEST_F(PresentationTest, CtrlAndTheWheelZoomTheTreeOneStep) {
    CMainFrame* frame = FrameWithFamily();
    ZoomTree tree;
    frame->SetTreeView(&tree);
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = 120;
    EXPECT_FALSE(frame->OnTreeWheel(wheel)); // without Ctrl the tree scrolls itself
    wheel.SetControlDown(true);
    EXPECT_TRUE(frame->OnTreeWheel(wheel));
    EXPECT_EQ(tree.zoom, 105);
    wheel.m_wheelRotation = -120;
    EXPECT_TRUE(frame->OnTreeWheel(wheel));
    EXPECT_EQ(tree.zoom, 100);
    // At the top of the range nothing changes, and the wheel is still taken.
    frame->Controller().SetZoom(200);
    wheel.m_wheelRotation = 120;
    EXPECT_TRUE(frame->OnTreeWheel(wheel));
    EXPECT_EQ(tree.zoom, 200);
    EXPECT_EQ(Session().GetZoom(), 200);
    frame->SetTreeView(nullptr);
}

// Answers every modal dialog with Cancel, noting whether a family was open meanwhile.
class CancelDialogs : public wxModalDialogHook {
public:
    explicit CancelDialogs(CFamilySession& session) : m_session(session) { Register(); }
    ~CancelDialogs() override { Unregister(); }
    std::vector<bool> familyOpen;

protected:
    int Enter(wxDialog*) override {
        familyOpen.push_back(m_session.COpenFamily::GetFamily() != nullptr);
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

private:
    CFamilySession& m_session;
};

TEST_F(PresentationTest, TheProgramsReportsShowTheirOptionsThenTheirPreview) {
    CMainFrame* frame = MakeFrame();
    ASSERT_TRUE(Session().OpenFamilyFolder(MakeFamily(L"Berg")));
    frame->ConnectSession(&Session());
    {
        AnswerDialogs cancel(wxID_CANCEL);
        SendCommand(frame, Cmd::ReportAllPersons);
        EXPECT_EQ(cancel.shown, 1);
    }
    EXPECT_FALSE(frame->IsPreviewMode());
    {
        AnswerDialogs confirm(wxID_OK);
        SendCommand(frame, Cmd::ReportAllPersons);
        EXPECT_EQ(confirm.shown, 1);
    }
    ASSERT_TRUE(frame->IsPreviewMode());
    EXPECT_EQ(frame->Controller().GetPreviewReportType(), 3);
    EXPECT_GT(frame->GetPreview()->Controller().GetMaxPage(), 0u);
    // The list of all persons has no generations to choose.
    frame->RefreshCommandStates();
    EXPECT_FALSE(frame->GetCommandState(Cmd::GenerationsSlider).enabled.value_or(true));
    EndPreview(frame);
    EXPECT_FALSE(frame->IsPreviewMode());
}

// The program's charts, printed into a PDF file from their preview, hold the persons' names as
// text that a reader finds, as the text reports do.
TEST_F(PresentationTest, AChartPrintedFromItsPreviewKeepsItsNamesAsText) {
    CMainFrame* frame = MakeFrame();
    ASSERT_TRUE(Session().OpenFamilyFolder(MakeFamily(L"Berg")));
    frame->ConnectSession(&Session());
    Session().SetMainPerson(PersonNamed(L"Carl")->m_nID);
    for (int command : {Cmd::ReportAncestors, Cmd::ChartAncestors, Cmd::ChartFamily}) {
        SCOPED_TRACE(command);
        {
            AnswerDialogs confirm(wxID_OK);
            SendCommand(frame, command);
        }
        ASSERT_TRUE(frame->IsPreviewMode());
        const std::string pdf = wxString(WriteFile("presentation.pdf", "")).ToStdString();
        ReportPrintRequest request;
        request.kind = ReportPrintRequest::Kind::ExportPdf;
        request.pdfPath = wxString(pdf);
        EXPECT_TRUE(PrintReport(frame->GetReportWindow()->View(), frame, request));
        const std::string text = RunCommandOutput("pdftotext '" + pdf + "' - 2>&1");
        EXPECT_NE(text.find("Carl"), std::string::npos) << text;
        // The pictures of the pages, which the preview exports as well.
        CReportViewWindow* window = frame->GetReportWindow();
        EXPECT_TRUE(
            SavePagesAsPictures(window->View(), window->PreviewCaps(), WriteFile("presentation.png", "")));
        EndPreview(frame);
    }
}

TEST_F(PresentationTest, TheCalendarWithoutAFamilyBorrowsTheTemplate) {
    CMainFrame* frame = MakeFrame();
    frame->ConnectSession(&Session());
    CancelDialogs dialogs(Session());
    SendCommand(frame, Cmd::Calendar);
    EXPECT_EQ(dialogs.familyOpen, std::vector<bool>{true});
    EXPECT_EQ(Session().COpenFamily::GetFamily(), nullptr);
    // With a family the family serves and stays.
    ASSERT_TRUE(Session().OpenFamilyFolder(MakeFamily(L"Berg")));
    SendCommand(frame, Cmd::Calendar);
    EXPECT_EQ(dialogs.familyOpen, (std::vector<bool>{true, true}));
    EXPECT_NE(Session().COpenFamily::GetFamily(), nullptr);
}

TEST_F(PresentationTest, RecentFamiliesOpenAndAreOfferedInTheirMenu) {
    const std::wstring adler = MakeFamily(L"Adler & Co");
    CMainFrame* frame = FrameWithFamily();
    const std::wstring berg = Session().GetFamilyFolder();
    frame->Controller().AddRecentFamily(berg);
    frame->Controller().AddRecentFamily(adler);
    std::unique_ptr<wxMenu> menu(frame->GetRibbon()->CreateDropdownMenu(Cmd::RecentFamilies));
    ASSERT_EQ(menu->GetMenuItemCount(), 2u);
    EXPECT_EQ(menu->FindItemByPosition(0)->GetItemLabelText(), "1 " + wxString(adler));
    EXPECT_EQ(menu->FindItemByPosition(1)->GetId(), Cmd::MenuIdOf(Cmd::RecentFamilyFirst + 1));

    // In a preview the recent families wait.
    SendCommand(frame, Cmd::ReportAncestors);
    ASSERT_TRUE(frame->IsPreviewMode());
    EXPECT_FALSE(frame->Controller().OpenRecentFamily(Cmd::RecentFamilyFirst));
    EndPreview(frame);
    EXPECT_FALSE(frame->Controller().OpenRecentFamily(Cmd::RecentFamilyFirst + 5)); // no such entry
    SendCommand(frame, Cmd::RecentFamilyFirst);
    EXPECT_EQ(Session().GetFamilyName(), L"Adler & Co");
}

} // namespace
namespace {

// The ancestors report reaches as many generations as the status bar's generations slider shows,
// in its preview too.
TEST_F(PresentationTest, TheAncestorsReportReachesTheGenerationsTheSliderShows) {
    CMainFrame* frame = MakeFrame();
    ASSERT_TRUE(Session().OpenFamilyFolder(MakeFamily(L"Berg")));
    frame->ConnectSession(&Session());
    // Three generations above Carl: his parents, Bob's parents and their parents.
    CFamily* family = Session().COpenFamily::GetFamily();
    CPerson* below = PersonNamed(L"Bob");
    for (const wchar_t* father : {L"Emil", L"Fritz"}) {
        CPerson* parent = family->CreatePerson(father, L"Berg", GENDER_MALE);
        family->AddParentToPerson(below, parent, 1);
        below = parent;
    }
    Session().SetMainPerson(PersonNamed(L"Carl")->m_nID);
    Session().CreateSOSA_Generations(true, true);
    frame->Controller().ChangeMaxGenerations(Session().GetFamilyGenerationCount(), false);
    frame->Controller().SetGenerationPosition(3, false); // one generation each way
    {
        AnswerDialogs confirm(wxID_OK);
        SendCommand(frame, Cmd::ReportAncestors);
    }
    ASSERT_TRUE(frame->IsPreviewMode());
    auto listed = [frame] {
        std::vector<std::wstring> names;
        auto& view = static_cast<CReportView&>(frame->GetReportWindow()->View());
        for (const auto& paragraph : view.Paragraphs())
            if (paragraph->person)
                names.push_back(paragraph->person->GetActualName()->GetGivenNames());
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(listed(), (std::vector<std::wstring>{L"Ann", L"Bob"}));
    frame->RefreshCommandStates();
    EXPECT_TRUE(frame->GetCommandState(Cmd::GenerationsSlider).enabled.value_or(false));
    CStatusSlider* slider = frame->GetRibbonStatusBar()->GetGenerationsSlider();
    MoveSlider(slider, slider->GetState().max);
    EXPECT_EQ(listed(), (std::vector<std::wstring>{L"Ann", L"Bob", L"Emil", L"Fritz"}));
    EndPreview(frame);
}

} // namespace

namespace {

// Names the file of every export (or cancels it with no name), and keeps the titles asked with.
class NameFiles : public IExportFileChooser {
public:
    explicit NameFiles(wxString path) : m_path(std::move(path)) {}
    wxString ChooseFile(const wxString& title, const wxString&, const wxString&) override {
        titles.push_back(title);
        return m_path;
    }
    std::vector<wxString> titles;

private:
    wxString m_path;
    TScopedRegistration<IExportFileChooser> m_lent{this};
};

int PdfPages(const std::string& file) {
    const std::string info = RunCommandOutput("pdfinfo '" + file + "' 2>&1");
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// An individual person's editor that writes down that it was asked, and changes nothing.
class CountingWitnessDialog : public IWitnessDialog {
public:
    bool EditWitness(const std::wstring&, CWitness&) override {
        ++shown;
        return false;
    }
    int shown = 0;
};

} // namespace

TEST_F(PresentationTest, SaveAsPdfWritesThePreviewedPagesIntoTheFileTheUserNames) {
    CMainFrame* frame = MakeFrame();
    ASSERT_TRUE(Session().OpenFamilyFolder(MakeFamily(L"Berg")));
    frame->ConnectSession(&Session());
    CFixtureDocument document;
    auto report = std::make_unique<CFixtureReportView>(&document, CFixtureReportView::SampleLines(150));
    report->SetReportType(0, false);
    CFixtureReportView& view = *report;
    ASSERT_TRUE(frame->ShowReportPreview(std::move(report)));
    ASSERT_GT(view.m_nPages, 1);
    EXPECT_TRUE(frame->GetCommandState(Cmd::PreviewPdf).enabled.value_or(false));

    // Cancelled: no file.
    const std::string pdf = wxString(WriteFile("pages.pdf", "")).ToStdString();
    std::filesystem::remove(pdf);
    {
        NameFiles cancel{wxString()};
        SendCommand(frame, Cmd::PreviewPdf);
        EXPECT_EQ(cancel.titles, std::vector<wxString>{"Save as PDF file"});
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));
    {
        NameFiles name{wxString(pdf)};
        SendCommand(frame, Cmd::PreviewPdf);
        EXPECT_EQ(name.titles.size(), 1u);
    }
    EXPECT_EQ(PdfPages(pdf), view.m_nPages);
    EXPECT_EQ(view.m_strPdfPath, wxString(pdf).ToStdWstring()) << "the next chooser starts there";
    EndPreview(frame);
    // Outside the preview the command is not there.
    EXPECT_FALSE(frame->GetCommandState(Cmd::PreviewPdf).enabled.value_or(true));
}

TEST_F(PresentationTest, TheRibbonOpensTheExtendedSearchAndANewIndividualPerson) {
    CMainFrame* frame = MakeFrame();
    frame->ConnectSession(&Session());
    ASSERT_TRUE(Session().OpenFamilyFolder(MakeFamily(L"Berg")));
    {
        AnswerDialogs cancel(wxID_CANCEL);
        SendCommand(frame, Cmd::ExtendedSearch);
        EXPECT_EQ(cancel.kinds, std::vector<std::type_index>{typeid(CSearchDlg)});
    }
    CountingWitnessDialog editor;
    const TScopedRegistration<IWitnessDialog> lent(&editor);
    ASSERT_EQ(frame->Controller().GetFrontPane(), CMainFrame::kPersonPaneId);
    SendCommand(frame, Cmd::PersonNewIndividual);
    EXPECT_EQ(editor.shown, 1);
    EXPECT_EQ(frame->Controller().GetFrontPane(), CMainFrame::kIndividualPaneId);

    // Without a family neither is there.
    Session().CloseFamily();
    AnswerDialogs cancel(wxID_CANCEL);
    SendCommand(frame, Cmd::ExtendedSearch);
    SendCommand(frame, Cmd::PersonNewIndividual);
    EXPECT_EQ(cancel.shown, 0);
    EXPECT_EQ(editor.shown, 1);
}
