/*
 * Builds the picture viewer on a scratch photo, an empty path or an unreadable file and reads its
 * state back through getters. The dialogs have no parent and are not shown; the slider move, click
 * and keys reach the controls as hand-made events. Where a ScratchFolder is used it is declared
 * first, so it outlives the dialogs.
 */
#include <gtest/gtest.h>

#include <wx/slider.h>
#include <wx/textctrl.h>

#include "dialogs/media/CDialogShowPortret.h"
#include "platform/ui/PictureResources.h"
#include "tests/dialogs/media/MediaFixtures.h"
#include "tests/support/ScratchFolder.h"

namespace {

TEST(PictureViewer, ZoomGrowsTheDialogAndComesBackToTheOpeningLayout) {
    ScratchFolder folder;
    const auto photo = folder / "portrait.jpg";
    ASSERT_TRUE(WritePicture(photo, 600, 800, wxColour(120, 90, 60)));
    CDialogShowPortret dialog(wxString(photo.wstring()), "Taken in 1921\nat the wedding", nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Personenbild anzeigen");
    EXPECT_EQ(dialog.GetShownResource(), 0);
    EXPECT_EQ(dialog.GetZoom(), 1);
    EXPECT_EQ(dialog.GetCommentControl()->GetValue(), "Taken in 1921\nat the wedding");
    const PictureViewerLayout opening = dialog.GetOpeningLayout();
    EXPECT_EQ(dialog.GetCurrentLayout(), opening);
    const wxSize picture = dialog.GetPictureWindow()->GetSize();

    // The slider as the user moves it.
    dialog.GetSlider()->SetValue(5);
    // SetValue moves the thumb without sending an event, so the event is sent by hand; without it
    // the dialog would not hear of the 5.
    wxCommandEvent moved(wxEVT_SLIDER, CDialogShowPortret::IDC_ZOOM);
    moved.SetInt(5);
    dialog.GetSlider()->GetEventHandler()->ProcessEvent(moved);
    EXPECT_EQ(dialog.GetPictureWindow()->GetSize(), picture * 5);
    const PictureViewerLayout five = dialog.GetCurrentLayout();
    EXPECT_EQ(five, ZoomPictureViewer(opening, 5));
    // The opening layout already holds the picture once, so zoom 5 adds four more: a picture 150
    // pixels wide would widen the client area by 600.
    EXPECT_EQ(five.client.Width(), opening.client.Width() + 4 * picture.x);
    EXPECT_EQ(five.client.Height(), opening.client.Height() + 4 * picture.y);

    dialog.Zoom(3);
    EXPECT_EQ(dialog.GetCurrentLayout(), ZoomPictureViewer(opening, 3));
    dialog.Zoom(1);
    EXPECT_EQ(dialog.GetCurrentLayout(), opening);
    EXPECT_EQ(dialog.GetSlider()->GetValue(), 1);
}

TEST(PictureViewer, WithoutAPictureOrWithABrokenOneShowsAPlaceholder) {
    ScratchFolder folder;
    CDialogShowPortret none("", "", nullptr);
    EXPECT_EQ(none.GetShownResource(), IDB_NO_PICTURE);
    // The PNG signature with no valid data behind it: the file exists and starts like a picture
    // but cannot be decoded.
    const auto broken = folder.WriteFile("broken.png", "\x89PNG\r\n\x1a\nnot really");
    CDialogShowPortret bad(wxString(broken.wstring()), "", nullptr);
    EXPECT_EQ(bad.GetShownResource(), IDB_BROKEN_PICTURE);
    CDialogShowPortret missing(wxString((folder / "gone.png").wstring()), "", nullptr);
    EXPECT_EQ(missing.GetShownResource(), IDB_BROKEN_PICTURE);
}

TEST(PictureViewer, TheCommentTakesNeitherClicksNorKeys) {
    CDialogShowPortret dialog("", "line one\nline two", nullptr);
    wxTextCtrl* comment = dialog.GetCommentControl();
    // From 0, an End key that got through would move the caret to 8, the end of the first line.
    comment->SetInsertionPoint(0);
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetEventObject(comment);
    EXPECT_TRUE(comment->GetEventHandler()->ProcessEvent(click));
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_END;
    key.SetEventObject(comment);
    // Handled (swallowed) rather than passed on; Tab is passed on.
    EXPECT_TRUE(comment->GetEventHandler()->ProcessEvent(key));
    EXPECT_EQ(comment->GetInsertionPoint(), 0);
    key.m_keyCode = WXK_TAB;
    // The event object is used twice, so its skipped flag is cleared first; true afterwards comes
    // from the handler.
    key.Skip(false);
    comment->GetEventHandler()->ProcessEvent(key);
    EXPECT_TRUE(key.GetSkipped());
}

} // namespace
