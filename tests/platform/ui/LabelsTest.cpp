/*
 * Checks a caption label and a masked edit field by calling them directly or handing them made-up
 * key events, without showing a window. The controls are children of a dialog held by value, whose
 * destructor deletes them, so the plain new needs no delete. The edit tests share a fixture that
 * builds a fresh "dd:dd" field per test; they set the insertion point and then type through
 * TypeChar.
 */
#include <gtest/gtest.h>
#include <wx/dialog.h>

#include "platform/ui/CMaskedEdit.h"
#include "platform/ui/CStaticMY.h"
#include "platform/ui/Fonts.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace {

// Goes straight to the window's handlers, so neither focus nor a running event loop is needed.
// Both key fields are filled because a handler may read either one.
void TypeChar(wxWindow* window, wxChar c) {
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = c;
    event.m_uniChar = c;
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

TEST(CaptionLabel, TakesTheGlobalFontOfItsStyleOnce) {
    wxDialog dialog(nullptr, wxID_ANY, "labels");
    dialog.SetBackgroundColour(wxColour(240, 240, 240));
    auto* heading = new CStaticMY();
    heading->Create(&dialog, wxID_ANY, "Name");
    heading->SetParams(true, wxNullColour, *wxBLACK, true, false, "Heading & more", 1.0);
    EXPECT_EQ(heading->GetLabelFont(), GetGlobalFont(1));
    EXPECT_EQ(heading->GetLabelText(), "Heading & more");
    EXPECT_TRUE(heading->IsTransparent());
    // With transparency on and no colour given, the label reports the dialog's background set
    // above.
    EXPECT_EQ(heading->GetBackgroundColour(), wxColour(240, 240, 240));
    // The font stays once chosen; only a scale makes a new one.
    heading->SetParams(true, wxNullColour, *wxBLACK, false, true, "Heading", 1.0);
    EXPECT_EQ(heading->GetLabelFont(), GetGlobalFont(1));
    heading->SetParams(true, wxNullColour, *wxBLACK, false, true, "Heading", 2.0);
    ASSERT_NE(heading->GetLabelFont(), nullptr);
    // Scale 2.0 gives the label a font of its own, so the pointer differs from the shared font
    // while the italic style still applies.
    EXPECT_NE(heading->GetLabelFont(), GetGlobalFont(2));
    EXPECT_EQ(heading->GetLabelFont()->GetStyle(), wxFONTSTYLE_ITALIC);

    auto* opaque = new CStaticMY(false, *wxWHITE, *wxBLACK);
    opaque->Create(&dialog, wxID_ANY, "x");
    opaque->SetParams(false, *wxWHITE, *wxRED, false, false, "Opaque", 1.0);
    EXPECT_EQ(opaque->GetBackgroundColour(), *wxWHITE);
    EXPECT_EQ(opaque->GetForegroundColour(), *wxRED);
    EXPECT_EQ(opaque->GetLabelFont(), GetGlobalFont(0));
}

class TimeField : public ::testing::Test {
protected:
    TimeField() : dialog(nullptr, wxID_ANY, "time") {
        edit = new CMaskedEdit(&dialog, wxID_ANY);
        edit->EnableMask("dd:dd", "__:__", '0');
        edit->SetValidChars("1234567890");
    }
    wxDialog dialog;
    CMaskedEdit* edit;
};

TEST_F(TimeField, TypingFillsTheInputPositionsAroundTheColon) {
    EXPECT_EQ(edit->GetValue(), "00:00");
    edit->SetInsertionPoint(0);
    // The 1 and 2 fill positions 0 and 1; the 4 has to pass over the colon at 2 and land at 3.
    for (wxChar c : wxString("1245"))
        TypeChar(edit, c);
    EXPECT_EQ(edit->GetValue(), "12:45");
}

TEST_F(TimeField, RefusesWhatTheMaskOrTheValidCharactersDoNotAllow) {
    edit->SetInsertionPoint(0);
    TypeChar(edit, 'x');
    TypeChar(edit, ' '); // the mask allows a blank, the valid characters do not
    TypeChar(edit, ':');
    EXPECT_EQ(edit->GetValue(), "00:00");
    // The refused keys left the insertion point at 0, so the 7 replaces the first digit.
    TypeChar(edit, '7');
    EXPECT_EQ(edit->GetValue(), "70:00");
    EXPECT_FALSE(CMaskedEdit::IsAllowed('d', 'a'));
    EXPECT_TRUE(CMaskedEdit::IsAllowed('C', 'a'));
    EXPECT_TRUE(CMaskedEdit::IsAllowed('+', '-'));
}

TEST_F(TimeField, BackspaceRestoresTheDefaultCharacter) {
    edit->SetMaskedValue("09:30");
    EXPECT_EQ(edit->GetValue(), "09:30");
    edit->SetInsertionPoint(4);
    // Backspace works on the character before the insertion point: the 3 at index 3 becomes 0
    // again and the point moves from 4 to 3.
    TypeChar(edit, WXK_BACK);
    EXPECT_EQ(edit->GetValue(), "09:00");
    EXPECT_EQ(edit->GetInsertionPoint(), 3);
    // A short value fills from the left and the rest returns to the default; had the old text
    // stayed, this would give "19:00".
    edit->SetMaskedValue("1");
    EXPECT_EQ(edit->GetValue(), "10:00");
}

} // namespace
