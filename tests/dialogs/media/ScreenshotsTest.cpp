#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

#include "dialogs/media/CDialogShowPortret.h"
#include "dialogs/media/CScrollViewImages.h"
#include "platform/loc/CLocalization.h"
#include "tests/dialogs/media/MediaFixtures.h"
#include "tests/platform/ui/ScreenshotSupport.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ShippedTexts.h"

// Run by docs/screenshots/make-screenshots.sh; skipped in the ordinary test run.
namespace {

// The windows as the program shows them: with the texts of the shipped localisation file.
// The darkest pixel of the label in a window picture saved by SaveScreenArea: pale (above 110)
// while the toolkit draws the window as one in the background.
int DarkestOfLabel(const wxString& name, wxTopLevelWindow* window, wxWindow* label) {
    const char* suffix = std::getenv("VELMORA_SCREENSHOT_SUFFIX");
    wxImage picture;
    if (!picture.LoadFile(ScreenshotFolder() + "/" + name + (suffix ? wxString(suffix) : wxString()) +
                          ".png"))
        return 0;
    const double scale = window->GetContentScaleFactor();
    wxRect area = label->GetScreenRect();
    area.Offset(-window->GetScreenRect().GetTopLeft() + wxPoint(8, 8));
    int darkest = 255;
    for (int y = static_cast<int>(area.y * scale); y < static_cast<int>(area.GetBottom() * scale); ++y)
        for (int x = static_cast<int>(area.x * scale); x < static_cast<int>(area.GetRight() * scale); ++x)
            if (x >= 0 && y >= 0 && x < picture.GetWidth() && y < picture.GetHeight())
                darkest = std::min(darkest, static_cast<int>(picture.GetGreen(x, y)));
    return darkest;
}

// The window manager activates a window in its own time, and the toolkit draws a window that is
// not active with pale texts: the picture is taken again until the label is drawn dark.
bool SaveActivePicture(wxTopLevelWindow* window, wxWindow* label, const wxString& name) {
    for (int attempt = 0; attempt < 6; ++attempt) {
        if (!SaveWindowPicture(window, name))
            return false;
        if (!label || DarkestOfLabel(name, window, label) < 110)
            return true;
    }
    return false;
}

TEST(DISABLED_Screenshots, PictureViewer) {
    ShippedTexts english;
    ScratchFolder folder;
    const auto photo = folder / "portrait.jpg";
    ASSERT_TRUE(WritePicture(photo, 600, 800, wxColour(150, 110, 80)));
    CDialogShowPortret dialog(wxString(photo.wstring()),
                              "Wedding of Anna and Carl, May 1921.\nPhotographed in the garden of the mill.",
                              nullptr);
    dialog.Move(40, 40);
    dialog.Show();
    EXPECT_TRUE(
        SaveActivePicture(&dialog, dialog.FindWindow(CDialogShowPortret::IDC_ZOOM_LABEL), "picture-viewer"));
    dialog.Zoom(2);
    EXPECT_TRUE(SaveActivePicture(&dialog, dialog.FindWindow(CDialogShowPortret::IDC_ZOOM_LABEL),
                                  "picture-viewer-zoom-2"));
    dialog.Hide();
}

TEST(DISABLED_Screenshots, MediaThumbnails) {
    ScratchFolder folder;
    const std::vector<std::wstring> media = MakeSixtyMedia(folder.Path());
    CThumbnailCache cache;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Media", wxPoint(40, 40));
    auto* view = new CScrollViewImages(frame);
    view->SetThumbnailCache(&cache);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(view, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->SetClientSize(frame->FromDIP(wxSize(360, 470)));
    frame->Show();
    view->SetFiles(media);
    view->Select(5, false);
    view->EnsureVisible(0);
    cache.WaitUntilIdle();
    view->Refresh();
    EXPECT_TRUE(SaveActivePicture(frame, nullptr, "media-thumbnails"));
    // Gone before the next window is shown, so that it gets the focus.
    const wxWeakRef<wxFrame> gone(frame);
    frame->Destroy();
    RunEventsUntil([&gone] { return !gone; });
}

} // namespace
