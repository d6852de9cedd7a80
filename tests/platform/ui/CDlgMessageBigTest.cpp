/*
 * Checks how a large message dialog lays out, shows and saves its text, together with the list
 * view, text conversions and description view it is tested beside. The dialog gets its texts
 * first; where it is shown, ShowModalAndDo runs a lambda inside the modal loop and returns the
 * code that the lambda passes to EndModal. Saved files are read back from a scratch folder and
 * compared byte by byte. The remaining tests need no dialog: they call the conversion functions
 * directly, or put a single view into a plain frame.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "platform/ui/CDlgMessageBig.h"
#include "platform/ui/CLineListView.h"
#include "platform/ui/CRichEditViewDescription.h"
#include "platform/ui/TextConversions.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Puts a zero byte after each character, which is its UTF-16 little-endian form only for ASCII:
// "a" becomes 61 00. Other characters have to be written out as bytes by the caller.
std::string Utf16Le(const std::string& ascii) {
    std::string out;
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

TEST(LargeMessage, TextFileHasTheMarkAndCarriageReturnLineFeeds) {
    EXPECT_EQ(CDlgMessageBig::TextFileBytes("a\nb"), "\xFF\xFE" + Utf16Le("a\r\nb"));
    // A line feed that already follows a carriage return is left alone and only the bare one gains
    // its return, so no line ending is doubled.
    EXPECT_EQ(CDlgMessageBig::TextFileBytes("a\r\nb\n"), "\xFF\xFE" + Utf16Le("a\r\nb\r\n"));
    EXPECT_EQ(CDlgMessageBig::TextFileBytes(""), "\xFF\xFE");
    // The filter ends at the double bar; the bar, the bracket and the blank after it are dropped,
    // while the single bars between names and patterns stay.
    EXPECT_EQ(CDlgMessageBig::FileFilter("Files (*.txt)|*.txt|Rich Text-Format (*.rtf)|*.rtf||) "),
              "Files (*.txt)|*.txt|Rich Text-Format (*.rtf)|*.rtf");
}

class LargeMessageDialog : public ::testing::Test {
protected:
    LargeMessageDialog() : dialog(nullptr) {
        // The last line holds two characters outside ASCII, so each save format has to show how it
        // encodes them.
        dialog.SetTexts("Verification information", "3 problems found", L"Line one\nLine two\n\u00e4\u20ac");
    }
    CDlgMessageBig dialog;
    ScratchFolder folder;
};

TEST_F(LargeMessageDialog, SavesTextAndRtfIntoNewFiles) {
    // A failing ASSERT inside the lambda leaves only the lambda and so skips EndModal; the code
    // after this call still runs.
    int result = ShowModalAndDo(dialog, [&]() {
        EXPECT_EQ(dialog.GetTitle(), "Verification information");
        const wxString text((folder / "check.txt").native());
        // The second argument picks the format: 0 writes plain text, 1 writes RTF.
        ASSERT_TRUE(dialog.SaveIntoFile(text, 0));
        // U+00E4 is stored as E4 00 and U+20AC as AC 20, low byte first. The length 4 is given
        // because the zero byte would otherwise end the string after E4.
        EXPECT_EQ(ReadFileBytes(folder / "check.txt"),
                  "\xFF\xFE" + Utf16Le("Line one\r\nLine two\r\n") + std::string("\xE4\0\xAC\x20", 4));
        const wxString rtf((folder / "check.rtf").native());
        ASSERT_TRUE(dialog.SaveIntoFile(rtf, 1));
        std::string bytes = ReadFileBytes(folder / "check.rtf");
        EXPECT_EQ(bytes.rfind("{\\rtf1", 0), 0u);
        EXPECT_NE(bytes.find("Line one\\par"), std::string::npos);
        // RTF names a character by its decimal code, followed by a one-byte substitute for readers
        // without Unicode: 0xE4 is 228, and 0x20AC is 8364 with the Windows-1252 byte 80.
        EXPECT_NE(bytes.find("\\u228\\'e4"), std::string::npos);
        EXPECT_NE(bytes.find("\\u8364\\'80"), std::string::npos);
        dialog.EndModal(wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
}

TEST_F(LargeMessageDialog, EmptyBodySavedAsRtfGivesAnEmptyFile) {
    // Replaces the fixture's texts before the dialog is shown. The heading "h" is not part of the
    // saved body, so the file is created but has no bytes, not even an RTF header.
    dialog.SetTexts("t", "h", "");
    ShowModalAndDo(dialog, [&]() {
        ASSERT_TRUE(dialog.SaveIntoFile(wxString((folder / "empty.rtf").native()), 1));
        EXPECT_EQ(ReadFileBytes(folder / "empty.rtf"), "");
        dialog.EndModal(wxID_OK);
    });
}

TEST_F(LargeMessageDialog, AFileThatCannotBeWrittenIsReported) {
    RecordingUserInterface ui;
    ShowModalAndDo(dialog, [&]() {
        // The folders "no" and "such" are never created, so opening the file fails. The dialog
        // reports this itself, and the report lands in ui.messages although ui is not passed to
        // it.
        EXPECT_FALSE(dialog.SaveIntoFile(wxString((folder / "no" / "such" / "x.txt").native()), 0));
        dialog.EndModal(wxID_OK);
    });
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(L"x.txt"), std::wstring::npos);
    EXPECT_EQ(ui.messages[0].caption, L"Save into file");
}

TEST_F(LargeMessageDialog, GrowingTheDialogGrowsTheViewAndMovesTheButtons) {
    ShowModalAndDo(dialog, [&]() {
        // Lets outstanding layout events finish first, so that the positions noted below are
        // settled ones and the differences come from the resize alone.
        HandlePendingEvents();
        const wxRect frame = dialog.GetFrame()->GetRect();
        const wxPoint ok = dialog.GetOkButton()->GetPosition();
        const wxPoint save = dialog.GetSaveButton()->GetPosition();
        dialog.SetClientSize(dialog.GetClientSize() + wxSize(100, 50));
        // The new layout may arrive with a later event, so wait for it. The OK button keeps its
        // distance to the right and bottom edges, the save button only that to the bottom edge.
        RunEventsUntil([&] { return dialog.GetOkButton()->GetPosition() == ok + wxPoint(100, 50); });
        EXPECT_EQ(dialog.GetFrame()->GetRect(),
                  wxRect(frame.x, frame.y, frame.width + 100, frame.height + 50));
        EXPECT_EQ(dialog.GetOkButton()->GetPosition(), ok + wxPoint(100, 50));
        EXPECT_EQ(dialog.GetSaveButton()->GetPosition(), save + wxPoint(0, 50));
        dialog.EndModal(wxID_OK);
    });
}

TEST_F(LargeMessageDialog, EnterInTheViewStaysButTabMovesOn) {
    int result = ShowModalAndDo(dialog, [&]() {
        RunEventsUntil([&] { return wxWindow::FindFocus() == dialog.GetOkButton(); });
        EXPECT_EQ(wxWindow::FindFocus(), dialog.GetOkButton());
        // Keys are sent as the dialog's char hook, which sees them before the focused control. The
        // focus goes from the OK button to the view and then to the save button.
        SendKey(&dialog, wxEVT_CHAR_HOOK, WXK_TAB);
        EXPECT_EQ(wxWindow::FindFocus(), dialog.GetView());
        const int length = dialog.GetView()->GetValue().length();
        SendKey(&dialog, wxEVT_CHAR_HOOK, WXK_RETURN);
        EXPECT_TRUE(dialog.IsModal());
        // Enter has put one character, the line break, into the text instead of pressing the OK
        // button.
        EXPECT_EQ(dialog.GetView()->GetValue().length(), static_cast<size_t>(length + 1));
        SendKey(&dialog, wxEVT_CHAR_HOOK, WXK_TAB);
        EXPECT_EQ(wxWindow::FindFocus(), dialog.GetSaveButton());
        // Ends with a code other than wxID_OK, so the check below would notice if Enter had closed
        // the dialog through the OK button.
        dialog.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

// A body of many lines is a list: the lines are those of the body, rows wrap at the view's
// width, the selected lines are copied as the stretches of the body they are, and the saved
// files hold the body as the text view would save it.
TEST(LargeMessageList, ShowsCopiesAndSavesTheLinesOfALongBody) {
    CLineText body(L"Date check:\n\n");
    std::wstring joined = body.Text();
    for (int n = 0; n < 20000; ++n) {
        const std::wstring line =
            n == 7 ? L"Long" + std::wstring(400, L'x') : L"Person " + std::to_wstring(n);
        body.Append(line + L"\n");
        joined += line + L"\n";
    }
    ScratchFolder folder;
    CDlgMessageBig dialog(nullptr);
    dialog.SetLongTexts("Verification information", "Family: Berg", body);
    ASSERT_NE(dialog.GetLineList(), nullptr);
    EXPECT_FALSE(dialog.GetView()->IsShown());
    ShowModalAndDo(dialog, [&]() {
        CLineListView& list = *dialog.GetLineList();
        EXPECT_EQ(list.GetItemCount(), 20003u);
        EXPECT_EQ(list.GetLines().Line(2), L"Person 0");
        EXPECT_EQ(list.RowsOfLine(2).size(), 1u);
        EXPECT_GT(list.RowsOfLine(9).size(), 1u) << "a line wider than the view wraps";
        std::wstring rows;
        // The long line has no blanks, so its rows joined together must give back exactly the
        // line.
        for (const std::wstring& row : list.RowsOfLine(9))
            rows += row;
        EXPECT_EQ(rows, L"Long" + std::wstring(400, L'x'))
            << "a word wider than the view is broken, nothing lost";

        EXPECT_EQ(list.GetSelectedText(), L"");
        list.DeselectAll();
        list.Select(2);
        list.Select(3);
        list.Select(5);
        EXPECT_EQ(list.GetSelectedText(), L"Person 0\nPerson 1\nPerson 3");
        list.SelectAll();
        // The final empty line is selected too, which is why the copy ends with the body's last
        // line break.
        EXPECT_EQ(list.GetSelectedText(), joined);

        ASSERT_TRUE(dialog.SaveIntoFile(wxString((folder / "list.txt").native()), 0));
        EXPECT_EQ(ReadFileBytes(folder / "list.txt"), CDlgMessageBig::TextFileBytes(joined));
        ASSERT_TRUE(dialog.SaveIntoFile(wxString((folder / "list.rtf").native()), 1));
        EXPECT_EQ(ReadFileBytes(folder / "list.rtf"), PlainTextToRtf(joined));
        dialog.EndModal(wxID_OK);
    });

    // A short body stays text; a body of many short lines (the date check of a small family) is
    // a list however few its characters.
    CDlgMessageBig shorter(nullptr);
    shorter.SetLongTexts("t", "h", CLineText(L"one\ntwo"));
    EXPECT_EQ(shorter.GetLineList(), nullptr);
    CLineText manyLines;
    for (std::size_t n = 0; n < CDlgMessageBig::kLineListFromLines; ++n)
        manyLines.Append(L"P" + std::to_wstring(n) + L"\n");
    CDlgMessageBig many(nullptr);
    many.SetLongTexts("t", "h", manyLines);
    EXPECT_NE(many.GetLineList(), nullptr);
    EXPECT_FALSE(many.GetView()->IsShown());
}

// The list's measure of a line, as the scrolling asks for it.
class MeasuredLineList : public CLineListView {
public:
    using CLineListView::CLineListView;
    // Makes the measure callable from the test, which compares it with the number of rows.
    int Height(size_t n) const { return OnMeasureItem(n); }
};

TEST(LargeMessageList, RowHeightsFollowTheWidth) {
    wxFrame frame(nullptr, wxID_ANY, "list", wxDefaultPosition, wxSize(640, 400));
    auto* list = new MeasuredLineList(&frame, wxID_ANY);
    list->SetSize(0, 0, 600, 300);
    frame.Show();
    list->SetLines(CLineText(L"short\nLong " + std::wstring(300, L'x') + L" end"));
    const int single = list->Height(0);
    const int wide = list->Height(1);
    // A line's height is its number of rows times the height of one row, with nothing added per
    // line.
    EXPECT_EQ(wide, single * static_cast<int>(list->RowsOfLine(1).size()));
    EXPECT_GT(wide, single);
    // Measured again at another width, never taken from the earlier one.
    list->SetSize(0, 0, 300, 300);
    // Half the width needs more rows for the long line, while the short one still fits in one row.
    EXPECT_EQ(list->Height(1), single * static_cast<int>(list->RowsOfLine(1).size()));
    EXPECT_GT(list->Height(1), wide);
    EXPECT_EQ(list->Height(0), single);
}

TEST(TextConversion, ByteOrderMarkCountsOnlyBeforeMoreText) {
    std::wstring out;
    // The third argument is the number of bytes, and 0 means up to the closing zero. Three bytes
    // that are only the mark are read as Windows-1252 characters; with a fourth byte the same
    // start selects UTF-8, and the mark stays in the result as U+FEFF.
    EXPECT_TRUE(MultiByteToString("\xEF\xBB\xBF", out, 3));
    EXPECT_EQ(out, L"\u00EF\u00BB\u00BF");
    EXPECT_TRUE(MultiByteToString("\xEF\xBB\xBF\x41", out, 4));
    EXPECT_EQ(out, L"\uFEFFA");
    EXPECT_TRUE(MultiByteToString("", out, 0));
    EXPECT_EQ(out, L"");
    EXPECT_TRUE(MultiByteToString("\x80 M\xFC", out, 0));
    EXPECT_EQ(out, L"\u20AC M\u00FC");
}

TEST(TextConversion, AnsiBufferEndsWithZero) {
    std::unique_ptr<char[]> buffer;
    // The returned size counts the closing zero, so even an empty text needs a buffer of 1.
    EXPECT_EQ(StringToAnsiBuffer(L"abc", buffer), 4);
    EXPECT_EQ(std::string(buffer.get(), 4), std::string("abc\0", 4));
    EXPECT_EQ(StringToAnsiBuffer(L"", buffer), 1);
    EXPECT_EQ(buffer[0], '\0');
    // The euro sign has the byte 80 in Windows-1252; the Chinese character has none and becomes a
    // question mark.
    StringToAnsiBuffer(L"\u20AC\u4E2D", buffer);
    EXPECT_EQ(std::string(buffer.get()), "\x80?");
    EXPECT_EQ(PlainTextToRtf(L""), "");
    // Braces and backslashes are RTF syntax, so each gets a backslash in front to be read as text.
    EXPECT_NE(PlainTextToRtf(L"a{b}\\").find("a\\{b\\}\\\\"), std::string::npos);
}

TEST(DescriptionView, RightClickIsSwallowed) {
    wxFrame frame(nullptr, wxID_ANY, "view");
    auto* view = new CRichEditViewDescription(&frame, wxID_ANY);
    wxMouseEvent click(wxEVT_RIGHT_DOWN);
    click.SetEventObject(view);
    // ProcessEvent returns true only if a handler took the event without skipping it, so nothing
    // further is done with the click.
    EXPECT_TRUE(view->GetEventHandler()->ProcessEvent(click));
}

TEST(DescriptionView, PlainTextInAndOutInOneRegularFormat) {
    wxFrame frame(nullptr, wxID_ANY, "view");
    wxFont bold = frame.GetFont();
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    bold.SetStyle(wxFONTSTYLE_ITALIC);
    // The frame must have its bold italic font before the view is created, since the view takes
    // face and size from its parent then.
    frame.SetFont(bold);
    auto* view = new CRichEditViewDescription(&frame, wxID_ANY);
    const wxString text = wxString::FromUTF8("First line\tTab \u00fc\u20ac\n\nThird {braces} \\");
    view->SetPlainText(text);
    EXPECT_EQ(view->GetPlainText(), text);
    EXPECT_FALSE(view->IsModified());
    // The parent's face and size, but regular.
    for (long at : {0L, 5L, view->GetLastPosition() - 1}) {
        wxRichTextAttr format;
        ASSERT_TRUE(view->GetStyle(at, format));
        EXPECT_EQ(format.GetFontWeight(), wxFONTWEIGHT_NORMAL) << at;
        EXPECT_EQ(format.GetFontStyle(), wxFONTSTYLE_NORMAL) << at;
        EXPECT_FALSE(format.GetFontUnderlined()) << at;
        EXPECT_EQ(format.GetFontFaceName(), bold.GetFaceName()) << at;
        EXPECT_EQ(format.GetFontSize(), bold.GetPointSize()) << at;
    }
    // A break inside a paragraph (Shift+Enter) is stored as a line break too.
    view->SetInsertionPointEnd();
    // The rich text control keeps such a break as a special character within the paragraph;
    // GetPlainText has to turn it into a line feed like a paragraph end.
    view->LineBreak();
    view->WriteText("end");
    EXPECT_EQ(view->GetPlainText(), text + "\nend");
    EXPECT_TRUE(view->IsModified());
}

} // namespace
