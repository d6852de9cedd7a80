/*
 * Drives the preview through its commands in a real frame and checks page numbers, zoom,
 * orientation, drawn pixels and closing. The first test is one long sequence in which each step
 * starts from the state the step before it left, so steps cannot be moved freely. The second test
 * gives the view no host and expects a message in place of the preview.
 */
#include <gtest/gtest.h>

#include <wx/dcmemory.h>

#include "resources/texts/TextIds.h"
#include "tests/reports/ui/PreviewTestFrame.h"
#include "tests/support/RecordingUserInterface.h"

namespace {

// What the preview window shows, drawn into a bitmap as its paint does.
wxImage Snapshot(CTriboraPreview* preview) {
    const wxSize size = preview->GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
        // The inner block ends the DC before the conversion, since a bitmap should not be read
        // while it is still selected into one.
        wxMemoryDC memory(bitmap);
        preview->DrawPages(memory);
    }
    return bitmap.ConvertToImage();
}

} // namespace

TEST(PreviewWindow, OpensFromTheViewPagesThroughZoomsAndCloses) {
    RecordingUserInterface ui;
    // Made with new and ended by Destroy at the close of the test, because wxWidgets deletes its
    // top-level windows itself.
    auto* frame = new CPreviewTestFrame(200);
    frame->Show();
    ASSERT_TRUE(frame->view->OnCommand(ID_FILE_PRINT_PREVIEW));
    ASSERT_EQ(frame->opened, 1);
    CTriboraPreview* preview = frame->preview;
    ASSERT_NE(preview, nullptr);
    // Carries out the pending painting at once, without waiting for an event loop.
    preview->Update();
    const CPreviewController& controller = preview->Controller();
    // The 200 lines make three portrait pages; the return from landscape below is checked against
    // the same number.
    EXPECT_EQ(controller.GetMaxPage(), 3u);
    EXPECT_EQ(controller.GetCurrentPage(), 1u);
    EXPECT_EQ(preview->GetHelpTopic(), L"fixture-help");

    ASSERT_TRUE(preview->ExecuteCommand(ID_PREVIEW_NEXT));
    EXPECT_EQ(controller.GetCurrentPage(), 2u);
    EXPECT_TRUE(preview->ExecuteCommand(ID_PREVIEW_LAST));
    EXPECT_FALSE(preview->IsCommandEnabled(ID_PREVIEW_NEXT));
    // Back to page 1, so that there are further pages to fill the second slot.
    preview->ExecuteCommand(ID_PREVIEW_FIRST);
    // The text names what the command would do next, not what is shown: "two pages" while there is
    // one, "one page" while there are two.
    EXPECT_EQ(preview->GetTwoPageTextId(), TextId::TwoPages);
    preview->ExecuteCommand(ID_PREVIEW_TWO_PAGES);
    EXPECT_EQ(controller.GetPagesShown(), 2);
    EXPECT_EQ(preview->GetTwoPageTextId(), TextId::OnePage);
    EXPECT_GT(frame->commandsChanged, 0);

    // The pages are drawn: white sheets with ink on the grey workspace.
    const wxImage twoPages = Snapshot(preview);
    const gfx::Rect left = controller.Slot(0).screen;
    const gfx::Rect right = controller.Slot(1).screen;
    EXPECT_EQ(twoPages.GetRed(left.left + 4, left.bottom - 4), 255);
    EXPECT_EQ(twoPages.GetRed(right.left + 4, right.bottom - 4), 255);
    // Counts pixels with red below 100 in the upper third of the left sheet, leaving out two
    // columns at each side so that the edge of the sheet does not count.
    int ink = 0;
    for (int y = left.top; y < left.top + left.Height() / 3; ++y)
        for (int x = left.left + 2; x < left.right - 2; ++x)
            ink += twoPages.GetRed(x, y) < 100 ? 1 : 0;
    EXPECT_GT(ink, 100) << "the header and the first lines are drawn";

    // Zoom moves in single steps: two in reach state 2, and two out lead back to 0.
    preview->ExecuteCommand(ID_PREVIEW_ZOOM_IN);
    preview->ExecuteCommand(ID_PREVIEW_ZOOM_IN);
    EXPECT_EQ(controller.GetZoomState(), 2);
    preview->Update();
    EXPECT_GT(preview->GetVirtualSize().y, preview->GetClientSize().y) << "the real size needs scrolling";
    preview->ExecuteCommand(ID_PREVIEW_ZOOM_OUT);
    preview->ExecuteCommand(ID_PREVIEW_ZOOM_OUT);
    EXPECT_EQ(controller.GetZoomState(), 0);

    preview->ExecuteCommand(ID_PREVIEW_OPTIONS);
    EXPECT_EQ(frame->optionsPage, 2);
    // The command writes the orientation into the document's options, and the page size and page
    // count have to follow.
    preview->ExecuteCommand(ID_PREVIEW_LANDSCAPE);
    EXPECT_EQ(frame->document.m_pOptions->m_nPrintOrient, 2);
    EXPECT_GT(preview->PageCaps().physicalWidth, preview->PageCaps().physicalHeight);
    EXPECT_GE(controller.GetMaxPage(), 4u) << "landscape pages hold fewer lines";
    preview->ExecuteCommand(ID_PREVIEW_PORTRAIT);
    EXPECT_EQ(controller.GetMaxPage(), 3u);

    preview->ExecuteCommand(ID_PREVIEW_CLOSE);
    EXPECT_EQ(frame->closed, 1);
    EXPECT_EQ(frame->preview, nullptr);
    EXPECT_TRUE(frame->view->IsShown());
    EXPECT_TRUE(ui.messages.empty());
    frame->Destroy();
}

TEST(PreviewWindow, APreviewThatCannotOpenSaysSo) {
    RecordingUserInterface ui;
    CFixtureDocument document;
    wxFrame frame(nullptr, wxID_ANY, "frame");
    auto report = std::make_unique<CFixtureReportView>(&document, CFixtureReportView::SampleLines(3));
    // A null host leaves nobody to open the preview; the command still counts as handled, unlike
    // the unknown id at the end.
    auto* view = new CReportViewWindow(&frame, 122, std::move(report), nullptr);
    EXPECT_TRUE(view->OnCommand(ID_FILE_PRINT_PREVIEW));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, L"Die Seitenansicht kann nicht geöffnet werden.");
    EXPECT_EQ(ui.messages[0].flags & MB_ICONMASK, MB_ICONINFORMATION);
    EXPECT_FALSE(view->OnCommand(12345));
}
