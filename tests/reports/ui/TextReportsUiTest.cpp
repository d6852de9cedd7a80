// The reports of the family Adler on the screen and on paper: every report type opens through
// its options dialog into the preview, draws its pages and prints into a PDF file whose text
// pdftotext reads back; the option dialogs validate, say what is wrong and close only when it
// is mended; and the pictures of the documentation.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "platform/core/Utf8.h"
#include "tests/support/ShippedTexts.h"
#include "platform/loc/CLocalization.h"
#include "reports/ReportPrinting.h"
#include "reports/core/CReportView.h"
#include "reports/core/PreviewCommands.h"
#include "tests/platform/ui/ScreenshotSupport.h"
#include "tests/reports/support/RunCommand.h"
#include "tests/reports/ui/AdlerReportFrame.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Destroy only queues a top-level window for deletion. The idle run carries the deletion out, so
// the frame and the family it holds are gone when this returns.
void DestroyNow(wxWindow* window) {
    window->Destroy();
    wxTheApp->ProcessIdle();
}

// The frame of a test, destroyed when the test ends however it ends: one family lives at a time.
struct FrameOfTest {
    explicit FrameOfTest(wxSize size = wxSize(900, 700)) : frame(new CAdlerReportFrame(size)) {}
    ~FrameOfTest() { DestroyNow(frame); }
    CAdlerReportFrame* operator->() const { return frame; }
    CAdlerReportFrame* frame;
};

// A brother of Hans's mother with a son: a first cousin, so that the cousins' dialog has a person.
void AddCousin(CAdlerFamily& adler) {
    CPerson* uncle = adler.AddPerson(L"Paul", L"Kurz", GENDER_MALE);
    CPerson* aunt = adler.AddPerson(L"Rita", L"Kurz", GENDER_FEMALE);
    CPerson* cousin = adler.AddPerson(L"Tom", L"Kurz", GENDER_MALE);
    adler.Family().AddParentToPerson(uncle, adler.lena, 0);
    // The partner is added first, because the son belongs to the partnership which that call
    // returns.
    adler.Family().AddChildToPartnership(adler.Family().AddPartnerToPerson(uncle, aunt, 0), cousin, 0);
    adler.Renumber();
}

// The ink of the preview's first page: dark pixels in the upper third of the sheet.
int InkOnFirstPage(CTriboraPreview* preview) {
    const wxSize size = preview->GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
        // The inner block releases the bitmap from the DC before its pixels are read.
        wxMemoryDC memory(bitmap);
        preview->DrawPages(memory);
    }
    const wxImage image = bitmap.ConvertToImage();
    const gfx::Rect page = preview->Controller().Slot(0).screen;
    int ink = 0;
    // The sheet can reach past the window, so both ranges are cut to the bitmap; a pixel outside
    // the image must not be asked for. Two columns at each side are left out, which keeps the edge
    // of the sheet from counting as ink.
    for (int y = std::max(0, page.top); y < std::min(size.y, page.top + page.Height() / 3); ++y)
        for (int x = std::max(0, page.left + 2); x < std::min(size.x, page.right - 2); ++x)
            ink += image.GetRed(x, y) < 100 ? 1 : 0;
    return ink;
}

// A kind of report and the texts its PDF must contain, each looked for anywhere in the output and
// in no fixed order.
struct Expected {
    EReportKind kind;
    std::vector<std::string> texts;
};

} // namespace

// Takes each kind through the whole path: open, preview, print to PDF, read back, close. No
// message may appear on the way.
TEST(TextReportsUi, EveryReportTypePreviewsAndPrintsToPdf) {
    RecordingUserInterface ui;
    ScratchFolder folder;
    const Expected reports[] = {
        {EReportKind::Ancestors, {"Vorfahren für: Hans Adler", "Otto", "Lena", "Kurz"}},
        {EReportKind::Descendants, {"Nachkommen für: Hans Adler", "Jan", "Eva"}},
        {EReportKind::DescendantsHierarchy, {"Nachkommen für: Hans Adler", "Hans", "Jan", "Eva"}},
        {EReportKind::AllPersons, {"Alle Personen", "Maria", "Otto", "Lena"}},
        {EReportKind::Biography, {"Biography of Hans Adler", "Schlosser", "Kassel"}},
        {EReportKind::Cousins, {"Cousins & Cousinen 1. Grades of Hans Adler", "Tom"}},
        {EReportKind::Statistics, {"Family statistic Adler", "11 Total", "Erna Adler", "Seite 2 von 2"}},
    };
    for (const Expected& report : reports) {
        // Made anew in each round and destroyed at its end, so no report sees a family or preview
        // left by the one before.
        FrameOfTest frame;
        // The cousin joins the family before the report is opened, so that the report and its
        // options dialog find him.
        AddCousin(frame->adler);
        frame->Show();
        CReportViewWindow* view = frame->Open(report.kind);
        ASSERT_NE(view, nullptr) << static_cast<int>(report.kind);
        ASSERT_NE(frame->preview, nullptr);
        frame->preview->Update();
        // Open has already laid out the remaining pages, so this is the final count, and the
        // preview's last page must agree with it.
        const int pages = view->View().m_nPages;
        EXPECT_GE(pages, 1);
        EXPECT_EQ(frame->preview->Controller().GetMaxPage(), static_cast<unsigned>(pages));
        EXPECT_GT(InkOnFirstPage(frame->preview), 50) << static_cast<int>(report.kind);

        ReportPrintRequest request;
        request.kind = ReportPrintRequest::Kind::ExportPdf;
        // The number of the kind in the name keeps the files of the rounds apart in the shared
        // folder.
        const std::string file =
            (folder.Path() / ("report" + std::to_string(static_cast<int>(report.kind)) + ".pdf")).string();
        request.pdfPath = wxString::FromUTF8(file);
        // Prints the same view that the preview is showing, while the preview is still open.
        EXPECT_TRUE(PrintReport(view->View(), nullptr, request));
        const std::string text = RunCommandOutput("pdftotext -layout '" + file + "' - 2>&1");
        EXPECT_NE(text.find(ToUtf8(view->View().m_strTitle)), std::string::npos) << text;
        for (const std::string& expected : report.texts)
            EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
        // The total in the footer is compared with the count taken from the preview, so printing
        // must break the report into as many pages.
        EXPECT_NE(text.find("Seite 1 von " + std::to_string(pages)), std::string::npos) << text;

        // Stands last in the round, because closing the preview destroys the view as well and
        // neither pointer may be used after it.
        frame->preview->ExecuteCommand(ID_PREVIEW_CLOSE);
        EXPECT_EQ(frame->closed, 1);
    }
    EXPECT_TRUE(ui.messages.empty());
}

// The note mixes braces, a backslash and a tag in angle brackets with Greek, Cyrillic and the euro
// sign; all of it has to reach the paper as plain text and not as formatting.
TEST(TextReportsUi, TheNotesOfTheFamilyPrintAsTheyWereTyped) {
    RecordingUserInterface ui;
    ScratchFolder folder;
    FrameOfTest frame;
    // Set before the report is opened, so that the display mode is already in force when the
    // options dialog and the content are made.
    frame->adler.Session().ChangeOptions(
        [&](CTriboraOptions& options) { options.m_ReportOptions.m_nReportDisplay = 2; });
    // Does what the services do without an action: it confirms the dialog as it stands.
    frame->services.options = [](CDialogReportOptions& dialog) { dialog.OnOK(); };
    frame->Show();
    CReportViewWindow* view = frame->Open(EReportKind::Descendants);
    ASSERT_NE(view, nullptr);
    ReportPrintRequest request;
    request.kind = ReportPrintRequest::Kind::ExportPdf;
    const std::string file = (folder.Path() / "notes.pdf").string();
    request.pdfPath = wxString::FromUTF8(file);
    ASSERT_TRUE(PrintReport(view->View(), nullptr, request));
    const std::string text = RunCommandOutput("pdftotext -layout '" + file + "' - 2>&1");
    // The doubled backslash is C++ spelling; the printed text has a single one between a and b.
    EXPECT_NE(text.find("Grab {Nord} <f12> a\\b Ω Б €"), std::string::npos) << text;
}

// The dialog is never shown. Its handlers are called directly, so one dialog can go through
// several failed attempts while its controls and the messages are looked at in between.
TEST(TextReportsUi, TheReportOptionsDialogValidatesAndSaysWhatIsWrong) {
    RecordingUserInterface ui;
    CAdlerFamily adler;
    CReportOptionsController controller(CReportView::TYPE_ALL_PERSONS, &adler.Document());
    // A filter by dates: the date field is open for input, while ticking persons is not offered.
    controller.m_nFilter = 3;
    CDialogReportOptions dialog(nullptr, controller);
    // Running the dialog modally would fill the controls; here the test has to do it.
    dialog.TransferDataToWindow();
    EXPECT_TRUE(dialog.DateField()->IsEnabled());
    EXPECT_EQ(dialog.PersonList()->GetItemCount(), 7);
    EXPECT_FALSE(dialog.SelectAllButton()->IsEnabled());

    // A filter by dates without a period: the message, the dialog stays open.
    dialog.OnOK();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages.back().text, L"Date is not correct");

    // The chosen persons: nothing ticked.
    dialog.FilterList()->SetSelection(5);
    dialog.OnFilterChanged();
    EXPECT_FALSE(dialog.DateField()->IsEnabled());
    EXPECT_TRUE(dialog.SelectAllButton()->IsEnabled());
    EXPECT_FALSE(dialog.PersonList()->IsItemChecked(0));
    dialog.OnOK();
    EXPECT_EQ(ui.messages.back().text, L"No person select");
    // A tick in the list counts; then OK passes (and ends the dialog when it runs modally).
    dialog.OnItemChecked(2, true);
    EXPECT_TRUE(dialog.PersonList()->IsItemChecked(2));
    CReportOptionsController::EFocus focus;
    // Asks the controller itself, since this dialog has no modal run that a successful OK could
    // end.
    EXPECT_TRUE(controller.OnOK(&focus));
    ASSERT_EQ(controller.m_arrSelected.size(), 1u);
    EXPECT_EQ(controller.m_arrSelected[0], adler.hans);

    // The list of the other filters only shows who is in the report: ticks do not change it.
    dialog.FilterList()->SetSelection(1);
    dialog.OnFilterChanged();
    dialog.OnItemChecked(0, false);
    EXPECT_TRUE(dialog.PersonList()->IsItemChecked(0));
    // Still the two messages from above, for the missing date and the missing person; neither the
    // accepted choice nor the ignored tick adds one.
    EXPECT_EQ(ui.messages.size(), 2u);
}

TEST(TextReportsUi, TheDialogsTakeTheValuesBackAndTheHierarchysDialogIsShorter) {
    RecordingUserInterface ui;
    CAdlerFamily adler;
    CReportOptionsController list(CReportView::TYPE_ALL_PERSONS, &adler.Document());
    list.m_nDisplay = 2; // no entry in the list for it
    list.m_strTitle = L"Alt";
    CDialogReportOptions full(nullptr, list);
    full.TransferDataToWindow();
    EXPECT_EQ(full.DisplayList()->GetSelection(), wxNOT_FOUND);
    EXPECT_TRUE(full.SortingBandShown());
    // With nothing selected the list would give wxNOT_FOUND, which is -1. The transfer must leave
    // the controller's 2 alone, so that opening and confirming the dialog does not lose a value it
    // cannot show.
    full.TransferDataFromWindow();
    EXPECT_EQ(list.m_nDisplay, 2);

    CReportOptionsController hierarchy(CReportView::TYPE_HIERARCHY, &adler.Document());
    CDialogReportOptions shorter(nullptr, hierarchy);
    EXPECT_FALSE(shorter.SortingBandShown());
    // The hidden sorting band takes up no room, so the dialog has to be lower than the full one.
    EXPECT_LT(shorter.GetSize().y, full.GetSize().y);

    CShortReportOptionsController statistics(&adler.Document());
    statistics.m_strTitle = L"Zahlen";
    // Reduces the dialog to its title row: subtitle and display list disappear, while the options
    // button stays visible but disabled. The groups are set before the dialog is built, and the
    // checks on its rows hold before any data is transferred.
    statistics.SetOptionGroups(1, 1, 0);
    CDialogReportShortOptions titleOnly(nullptr, statistics);
    // No groups are set here, which leaves every row in place and gives the height to compare
    // with.
    CShortReportOptionsController biography(&adler.Document());
    CDialogReportShortOptions allRows(nullptr, biography);
    EXPECT_FALSE(titleOnly.SubtitleField()->IsShown());
    EXPECT_FALSE(titleOnly.DisplayList()->IsShown());
    EXPECT_TRUE(titleOnly.OptionsButton()->IsShown());
    EXPECT_FALSE(titleOnly.OptionsButton()->IsEnabled());
    EXPECT_LT(titleOnly.GetSize().y, allRows.GetSize().y);
    titleOnly.TransferDataToWindow();
    EXPECT_EQ(titleOnly.TitleField()->GetValue(), "Zahlen");
    // ChangeValue, unlike SetValue, sends no text event, so the new title can reach the controller
    // only through the transfer below.
    titleOnly.TitleField()->ChangeValue("Neue Zahlen");
    titleOnly.TransferDataFromWindow();
    EXPECT_EQ(statistics.m_strTitle, L"Neue Zahlen");
}

TEST(TextReportsUi, ACancelledOptionsDialogOpensNoReport) {
    RecordingUserInterface ui;
    FrameOfTest frame;
    // The action runs inside the modal dialog and ends it with Cancel, so the services report
    // false. Open then has to give null without having asked the frame for a preview.
    frame->services.options = [](CDialogReportOptions& dialog) { dialog.EndModal(wxID_CANCEL); };
    frame->Show();
    EXPECT_EQ(frame->Open(EReportKind::AllPersons), nullptr);
    EXPECT_EQ(frame->preview, nullptr);
}

// Run by docs/screenshots/make-screenshots.sh; skipped in the ordinary test run.
TEST(DISABLED_Screenshots, TextReportPreviewAndOptionDialogs) {
    ShippedTexts texts;
    {
        // The block destroys this frame, and the family inside it, before the next family is
        // created below.
        FrameOfTest frame(wxSize(1000, 760));
        frame->adler.Session().ChangeOptions(
            [&](CTriboraOptions& options) { options.m_ReportOptions.m_nReportDisplay = 1; });
        frame->Show();
        ASSERT_NE(frame->Open(EReportKind::AllPersons), nullptr);
        frame->preview->ExecuteCommand(ID_PREVIEW_ZOOM_IN);
        EXPECT_TRUE(SaveWindowPicture(frame.frame, "text-report-preview"));
        frame->preview->ExecuteCommand(ID_PREVIEW_CLOSE);
    }

    CAdlerFamily adler;
    CReportOptionsController options(CReportView::TYPE_ALL_PERSONS, &adler.Document());
    options.m_strTitle = L"Family Adler";
    options.m_strSubtitle = L"All persons";
    // The filter for chosen persons, the one that works with the ticks; the two persons set below
    // are the ones chosen.
    options.m_nFilter = 5;
    options.m_arrSelected = {adler.hans, adler.maria};
    CDialogReportOptions dialog(nullptr, options);
    dialog.TransferDataToWindow();
    dialog.Move(40, 40);
    // Shown without a modal loop, so that the picture can be taken from here; Hide puts the dialog
    // away before the next one is pictured.
    dialog.Show();
    EXPECT_TRUE(SaveWindowPicture(&dialog, "report-options"));
    dialog.Hide();

    // Without a call to SetOptionGroups the short dialog keeps all its rows, so this picture shows
    // title, subtitle and display list.
    CShortReportOptionsController biography(&adler.Document());
    biography.m_strTitle = L"Family Adler";
    biography.m_strSubtitle = L"Biography of Hans Adler";
    CDialogReportShortOptions shortDialog(nullptr, biography);
    shortDialog.TransferDataToWindow();
    shortDialog.Move(40, 40);
    shortDialog.Show();
    EXPECT_TRUE(SaveWindowPicture(&shortDialog, "report-options-short"));
    shortDialog.Hide();

    CShortReportOptionsController statistics(&adler.Document());
    statistics.m_strTitle = L"Statistics of the family Adler";
    // The same dialog class cut down to the title, set up before the dialog is built as in the
    // test above.
    statistics.SetOptionGroups(1, 1, 0);
    CDialogReportShortOptions titleOnly(nullptr, statistics);
    titleOnly.TransferDataToWindow();
    titleOnly.Move(40, 40);
    titleOnly.Show();
    EXPECT_TRUE(SaveWindowPicture(&titleOnly, "report-options-title"));
    titleOnly.Hide();
}
