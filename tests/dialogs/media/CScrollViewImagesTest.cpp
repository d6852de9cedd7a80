#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/tooltip.h>

#include "dialogs/media/CScrollViewImages.h"
#include "model/attachments/CMedia.h"
#include "tests/dialogs/media/MediaFixtures.h"
#include "tests/support/ScratchFolder.h"

namespace {

// The owner's messages as "-index" (selection dropped) and "+index" (current), with the links.
class RecordingOwner : public wxEvtHandler {
public:
    RecordingOwner() {
        Bind(WM_MEDIA_SELECTION_CHANGED, [this](wxCommandEvent& e) { Record("-", e); });
        Bind(WM_MEDIA_CURRENT_CHANGED, [this](wxCommandEvent& e) { Record("+", e); });
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
    std::vector<wxString> links;

private:
    void Record(const char* sign, wxCommandEvent& e) {
        log.push_back(sign + std::to_string(e.GetInt()));
        links.push_back(e.GetString());
    }
};

std::vector<std::wstring> g_opened;
bool RecordOpen(const std::wstring& text) {
    g_opened.push_back(text);
    return true;
}

// The sixty media are made once for every test of the view.
class ThumbnailViewWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = new ScratchFolder;
        s_media = new std::vector<std::wstring>(MakeSixtyMedia(s_folder->Path()));
    }
    static void TearDownTestSuite() {
        delete s_media;
        delete s_folder;
    }

    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "thumbnails", wxDefaultPosition, wxSize(400, 420));
        view = new CScrollViewImages(frame);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(view, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->SetClientSize(360, 360);
        frame->Layout();
        cache = std::make_unique<CThumbnailCache>(2);
        view->SetThumbnailCache(cache.get());
        view->SetOwner(&owner);
        view->SetOpener(RecordOpen);
        g_opened.clear();
    }
    void TearDown() override {
        frame->Destroy();
        cache.reset();
    }

    // Whether the whole cell of the thumbnail lies inside the view's client area.
    bool FullyShown(int index) const {
        return wxRect(view->GetClientSize()).Contains(view->GetCellRect(index));
    }

    void Click(int index, bool ctrl = false, bool shift = false) {
        wxMouseEvent event(wxEVT_LEFT_DOWN);
        const wxRect cell = view->GetCellRect(index);
        event.SetPosition(wxPoint(cell.x + cell.width / 2, cell.y + cell.height / 2));
        event.SetControlDown(ctrl);
        event.SetShiftDown(shift);
        view->OnLeftDown(event);
    }
    void Key(int code, bool shift = false) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = code;
        event.m_shiftDown = shift;
        view->OnKeyDown(event);
    }
    // The view drawn into a picture, as the screen shows it.
    wxImage Picture() {
        wxBitmap bitmap(view->GetClientSize());
        {
            wxMemoryDC dc(bitmap);
            view->DrawThumbnails(dc);
        }
        return bitmap.ConvertToImage();
    }
    static wxColour At(const wxImage& image, wxPoint point) {
        return wxColour(image.GetRed(point.x, point.y), image.GetGreen(point.x, point.y),
                        image.GetBlue(point.x, point.y));
    }

    static ScratchFolder* s_folder;
    static std::vector<std::wstring>* s_media;
    wxFrame* frame = nullptr;
    CScrollViewImages* view = nullptr;
    std::unique_ptr<CThumbnailCache> cache;
    RecordingOwner owner;
};

ScratchFolder* ThumbnailViewWindow::s_folder = nullptr;
std::vector<std::wstring>* ThumbnailViewWindow::s_media = nullptr;

TEST_F(ThumbnailViewWindow, SixtyMediaScrollSelectAndKeepTheSelectedThumbnailInView) {
    frame->Show();
    view->SetFiles(*s_media);
    ASSERT_EQ(view->GetCount(), 60);
    ASSERT_EQ(view->GetLayout().GetColumns(), 3);
    // The last one is selected and scrolled to.
    EXPECT_EQ(view->GetCurrent(), 59);
    EXPECT_TRUE(FullyShown(59));
    EXPECT_GT(view->GetScrollPosition(), 1500);
    EXPECT_TRUE(owner.Take().empty());

    Key(WXK_HOME);
    EXPECT_EQ(view->GetCurrent(), 0);
    EXPECT_EQ(view->GetScrollPosition(), 8); // 2 pixels above the first row
    EXPECT_TRUE(FullyShown(0));
    EXPECT_EQ(owner.Take(), (std::vector<std::string>{"-59", "+0"}));
    // Down through every row: the current thumbnail is always wholly shown.
    for (int row = 1; row < 20; ++row) {
        Key(WXK_DOWN);
        ASSERT_EQ(view->GetCurrent(), row * 3);
        EXPECT_TRUE(FullyShown(row * 3)) << row;
    }
    Key(WXK_PAGEUP);
    EXPECT_EQ(view->GetCurrent(), 51);
    EXPECT_TRUE(FullyShown(51));
    Key(WXK_HOME);
    Key(WXK_PAGEDOWN);
    EXPECT_EQ(view->GetCurrent(), 6);
    EXPECT_TRUE(FullyShown(6));
    Key(WXK_END);
    EXPECT_TRUE(FullyShown(59));

    // The mouse: a click selects, Ctrl adds, Shift takes the range.
    view->EnsureVisible(30);
    owner.Take();
    Click(30);
    EXPECT_EQ(owner.Take(), (std::vector<std::string>{"-59", "+30"}));
    EXPECT_EQ(owner.links.back(), wxString((*s_media)[30]));
    Click(33, true);
    Click(28, false, true);
    EXPECT_EQ(view->GetSelection(), (std::vector<int>{30, 33, 28, 29, 31, 32}));
    // A click between cells selects nothing.
    wxMouseEvent gap(wxEVT_LEFT_DOWN);
    gap.SetPosition(wxPoint(view->GetCellRect(30).GetRight() + 4, view->GetCellRect(30).y + 20));
    view->OnLeftDown(gap);
    EXPECT_EQ(view->GetSelection().size(), 6u);

    // Wheel and scroll bar move by rows.
    const int before = view->GetScrollPosition();
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = -120;
    wheel.m_wheelDelta = 120;
    view->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(view->GetScrollPosition(), before + 110);
    wxScrollWinEvent page(wxEVT_SCROLLWIN_PAGEUP, 0, wxVERTICAL);
    view->GetEventHandler()->ProcessEvent(page);
    EXPECT_EQ(view->GetScrollPosition(), before - 110);
    wxScrollWinEvent top(wxEVT_SCROLLWIN_TOP, 0, wxVERTICAL);
    view->GetEventHandler()->ProcessEvent(top);
    EXPECT_EQ(view->GetScrollPosition(), 0);
    // Selecting from the dialog scrolls to the thumbnail too.
    view->Select(57, false);
    EXPECT_TRUE(FullyShown(57));
}

TEST_F(ThumbnailViewWindow, ThumbnailsArriveFromTheWorkersWhileTheViewAnswers) {
    frame->Show();
    cache->SetPaused(true);
    view->SetFiles(*s_media);
    view->EnsureVisible(0);
    view->Select(0, false);
    // Nothing is made yet: every cell shows its kind's icon, and the view works as usual.
    const wxImage waiting = Picture();
    const wxRect first = view->GetCellRect(0);
    const wxPoint inside(first.x + 80, first.y + 20);
    const wxColour iconPixel = At(waiting, inside);
    Key(WXK_RIGHT);
    EXPECT_EQ(view->GetCurrent(), 1);

    cache->SetPaused(false);
    cache->WaitUntilIdle();
    const wxImage ready = Picture();
    // photo-0.png: red shading, 320 x 200 reduced to 96 x 60 at the cell's top-left corner.
    const wxColour shown = At(ready, inside);
    EXPECT_NE(shown, iconPixel);
    EXPECT_GT(shown.Red(), 120);
    EXPECT_LT(shown.Green(), 80);
    // Below the reduced picture the cell's face.
    EXPECT_EQ(At(ready, wxPoint(first.x + 50, first.y + 90)), wxColour(240, 240, 240));
    // The video shows its first frame (blue), the document and the missing file their icons.
    const wxRect video = view->GetCellRect(4);
    const wxColour frameColour = At(ready, wxPoint(video.x + 40, video.y + 30));
    EXPECT_GT(frameColour.Blue(), 180);
    EXPECT_LT(frameColour.Red(), 70);
    const wxRect document = view->GetCellRect(7);
    EXPECT_EQ(At(ready, wxPoint(document.x + 50, document.y + 50)),
              At(waiting, wxPoint(document.x + 50, document.y + 50)));
    // The frame of the selected thumbnail is red, the others grey.
    EXPECT_EQ(At(ready, view->GetCellRect(1).GetTopLeft()), wxColour(192, 0, 0));
    EXPECT_EQ(At(ready, first.GetTopLeft()), wxColour(192, 192, 192));
    // Kept for the next painting.
    EXPECT_GT(cache->GetByteCount(), 0u);
}

TEST_F(ThumbnailViewWindow, FilledFromMediaRecordsWithToolTipsAndOpenedByDoubleClick) {
    frame->Show();
    std::vector<std::unique_ptr<CMedia>> records;
    std::vector<CMedia*> list;
    for (int i : {0, 4, 7, 12, 5}) {
        auto media = std::make_unique<CMedia>();
        media->SetLink((*s_media)[i]);
        media->SetTitle(L"Medium " + std::to_wstring(i));
        media->SetFormat(i == 7 ? L"doc" : L"pic");
        if (i == 5)
            media->ForceState(STATE_DELETED);
        list.push_back(media.get());
        records.push_back(std::move(media));
    }
    view->SetMedia(list, [](const CMedia& m) { return m.GetTitle(); });
    ASSERT_EQ(view->GetCount(), 4);
    EXPECT_EQ(view->GetItem(1).title, L"Medium 4");

    wxMouseEvent move(wxEVT_MOTION);
    const wxRect lost = view->GetCellRect(3);
    move.SetPosition(wxPoint(lost.x + 5, lost.y + 5));
    view->OnMotion(move);
    ASSERT_NE(view->GetToolTip(), nullptr);
    EXPECT_EQ(view->GetToolTip()->GetTip(), "Medium 12\nFile " + wxString((*s_media)[12]) + " is not found");

    wxMouseEvent twice(wxEVT_LEFT_DCLICK);
    const wxRect photo = view->GetCellRect(0);
    twice.SetPosition(wxPoint(photo.x + 30, photo.y + 30));
    owner.Take();
    view->OnLeftDoubleClick(twice);
    EXPECT_EQ(owner.Take(), (std::vector<std::string>{"-3", "+0"}));
    EXPECT_EQ(g_opened, std::vector<std::wstring>{(*s_media)[0]});

    // Removing the selected one keeps thumbnails and media in step.
    view->RemoveSelectedItems();
    EXPECT_EQ(view->GetCount(), 3);
    EXPECT_EQ(view->GetItem(0).title, L"Medium 4");
    EXPECT_EQ(view->GetCurrent(), 0);
}

} // namespace
