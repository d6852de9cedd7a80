/*
 * Drives the options dialog through its pages and checks what reaches the options in memory and
 * the stored copy that ReadBack returns. A test opens the dialog on one page, sets controls by
 * hand, calls the handler or sends the event a user's action would cause, and then applies,
 * confirms or cancels. OptionsFixture supplies the session and options shared by the dialog and
 * the checks. Page changes and focus may arrive late, so some tests run the event loop before they
 * look.
 */
#include <gtest/gtest.h>

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/treebook.h>

#include "dialogs/options/CColourButton.h"
#include "dialogs/options/CFontFaceCombo.h"
#include "dialogs/options/COptionsDlg.h"
#include "dialogs/options/COptionsPage11.h"
#include "dialogs/options/COptionsPage13.h"
#include "dialogs/options/COptionsPage22.h"
#include "dialogs/options/COptionsPage34.h"
#include "dialogs/options/COptionsPage35.h"
#include "platform/core/ProgramFolder.h"
#include "platform/loc/Localization.h"
#include "platform/ui/PictureResources.h"
#include "tests/dialogs/core/options/OptionsTestSupport.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/RecordingUserInterface.h"

namespace {

class OptionsDialogTest : public ::testing::Test, public OptionsFixture {
protected:
    // The caller owns the dialog and it ends with the test; page is the one it opens at.
    std::unique_ptr<COptionsDlg> Open(int page) {
        auto dialog = std::make_unique<COptionsDlg>("Velmora Options", nullptr, session, page);
        dialog->EnablePageHeader(30);
        return dialog;
    }
    // Gives null when the page is of another type, so Page must match the page number; the tests
    // use the result without checking it.
    template <class Page> Page* PageOf(COptionsDlg& dialog, int page) {
        return dynamic_cast<Page*>(dialog.GetOptionsPage(page));
    }
};

TEST_F(OptionsDialogTest, TreeHoldsEightPagesInThreeCategoriesAndOpensAtTheCallersPage) {
    auto dialog = Open(OPTIONS_PAGE_GENERAL);
    wxTreebook* book = dialog->GetTreebook();
    // Eleven entries are the eight pages plus three category headings. A heading counts as an
    // entry but has no window, so GetPage returns null for it, which is how the loop below tells
    // them apart.
    ASSERT_EQ(book->GetPageCount(), 11u);
    int categories = 0;
    for (size_t i = 0; i < book->GetPageCount(); ++i)
        if (!book->GetPage(i))
            ++categories;
    EXPECT_EQ(categories, 3);
    EXPECT_EQ(book->GetPageText(0), wxString(LoadLocalizedString(7050)));
    EXPECT_EQ(book->GetPageText(1), wxString(LoadLocalizedString(910)));
    EXPECT_EQ(book->GetPageText(10), wxString(LoadLocalizedString(7069)));
    EXPECT_EQ(dialog->GetActiveOptionsPage(), OPTIONS_PAGE_GENERAL);
    EXPECT_TRUE(dialog->GetSheetData().WasShown(OPTIONS_PAGE_GENERAL));
    // Opening at one page must not mark the others as shown.
    EXPECT_FALSE(dialog->GetSheetData().WasShown(OPTIONS_PAGE_VIEW));
    auto* general = PageOf<COptionsPage11>(*dialog, OPTIONS_PAGE_GENERAL);
    EXPECT_TRUE(general->GetCheckBox(1531)->GetValue());
    // Index 1 is the second LIVING limit; the first, index 0, is stored as 120.
    EXPECT_EQ(general->GetLimitField(COptionsGeneralPageData::LIVING, 1)->GetValue(), "130");
    EXPECT_TRUE(general->GetHeaderBand()->IsShown());

    // From the preview of an illustrated chart: the chart fonts, "Text" as the third part.
    auto charts = Open(OPTIONS_PAGE_CHART_FONTS);
    EXPECT_EQ(charts->GetActiveOptionsPage(), OPTIONS_PAGE_CHART_FONTS);
    auto* fonts = PageOf<COptionsPage22>(*charts, OPTIONS_PAGE_CHART_FONTS);
    EXPECT_EQ(fonts->GetPartList()->GetSelection(), 2);
    EXPECT_EQ(fonts->GetPartList()->GetString(2), "Text");
}

TEST_F(OptionsDialogTest, PickingACategoryShowsItsFirstPage) {
    auto dialog = Open(OPTIONS_PAGE_GENERAL);
    dialog->GetTreebook()->SetSelection(6); // "Charts"
    // The dialog may move on from the heading only after SetSelection has returned, so events are
    // run until the page arrives. The check after it reports a failure if the wait ends without
    // it.
    RunEventsUntil([&] { return dialog->GetActiveOptionsPage() == OPTIONS_PAGE_CHART; });
    EXPECT_EQ(dialog->GetActiveOptionsPage(), OPTIONS_PAGE_CHART);
    EXPECT_TRUE(dialog->GetSheetData().WasShown(OPTIONS_PAGE_CHART));
    // Up from that first page: past the category to the page before it.
    dialog->GetTreebook()->SetSelection(6);
    RunEventsUntil([&] { return dialog->GetActiveOptionsPage() == OPTIONS_PAGE_REPORT_FONTS; });
    EXPECT_EQ(dialog->GetActiveOptionsPage(), OPTIONS_PAGE_REPORT_FONTS);
}

TEST_F(OptionsDialogTest, ApplyIsEnabledByAChangeAndWritesTheFile) {
    auto dialog = Open(OPTIONS_PAGE_GENERAL);
    wxWindow* apply = dialog->FindWindow(wxID_APPLY);
    ASSERT_TRUE(apply);
    EXPECT_FALSE(apply->IsEnabled());
    auto* general = PageOf<COptionsPage11>(*dialog, OPTIONS_PAGE_GENERAL);
    wxCheckBox* verify = general->GetCheckBox(8703);
    // SetValue changes the box without sending an event, so the click is sent by hand; it is what
    // enables Apply.
    verify->SetValue(false);
    wxCommandEvent click(wxEVT_CHECKBOX, verify->GetId());
    click.SetEventObject(verify);
    verify->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(apply->IsEnabled());
    EXPECT_TRUE(dialog->ApplyChanges());
    EXPECT_FALSE(apply->IsEnabled());
    EXPECT_EQ(ReadBack()->m_bVerifyDates, 0);
}

TEST_F(OptionsDialogTest, ApplyThenCancelKeepsTheAppliedValues) {
    auto dialog = Open(OPTIONS_PAGE_CHART);
    // The steps run while the dialog is modal, which EndModal requires; its argument becomes the
    // result.
    const int result = ShowModalAndDo(*dialog, [&]() {
        dialog->SelectOptionsPage(OPTIONS_PAGE_TREE);
        auto* tree = PageOf<COptionsPage35>(*dialog, OPTIONS_PAGE_TREE);
        tree->GetWidthField()->ChangeValue("5");
        dialog->ApplyChanges();
        // Typed after Apply, so Cancel must drop the 7 and leave the applied 5, both in memory and
        // in the stored copy.
        tree->GetWidthField()->ChangeValue("7");
        dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(options.m_DiagramOptions.m_nConnectionWidth, 5);
    EXPECT_EQ(ReadBack()->m_DiagramOptions.m_nConnectionWidth, 5);
}

TEST_F(OptionsDialogTest, OkWritesEveryShownPageAndCloses) {
    auto dialog = Open(OPTIONS_PAGE_GENERAL);
    const int result = ShowModalAndDo(*dialog, [&]() {
        dialog->SelectOptionsPage(OPTIONS_PAGE_VIEW);
        dialog->SelectOptionsPage(OPTIONS_PAGE_REPORT);
        dialog->SelectOptionsPage(OPTIONS_PAGE_PERSON_CARD);
        auto* card = PageOf<COptionsPage34>(*dialog, OPTIONS_PAGE_PERSON_CARD);
        card->GetBackgroundButton()->ChooseColour(0x00FFFF);
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        dialog->ProcessWindowEvent(ok);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(ReadBack()->m_DiagramOptions.m_crCardBackground, 0x00FFFF);
    // The tree page was not visited, and OK must not count it as shown.
    EXPECT_FALSE(dialog->GetSheetData().WasShown(OPTIONS_PAGE_TREE));
}

TEST_F(OptionsDialogTest, RefusedNumberKeepsTheDialogOnItsField) {
    // Collects the message in ui.messages, where the text can be checked. Declared before the
    // dialog, so it outlives it.
    RecordingUserInterface ui;
    auto dialog = Open(OPTIONS_PAGE_TREE);
    // A window can take the focus only when it is shown, and the end of this test checks the
    // focus.
    dialog->Show();
    dialog->SelectOptionsPage(OPTIONS_PAGE_GENERAL);
    auto* general = PageOf<COptionsPage11>(*dialog, OPTIONS_PAGE_GENERAL);
    general->GetLimitField(COptionsGeneralPageData::LIVING, 0)->ChangeValue("abc");
    EXPECT_FALSE(dialog->ApplyChanges());
    EXPECT_EQ(dialog->GetActiveOptionsPage(), OPTIONS_PAGE_GENERAL);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, L"Please enter a whole number from 1 to 200.");
    // The refused text must not reach the options: the limit keeps its old 120.
    EXPECT_EQ(options.m_DateControlOptions.Living[0], 120);
    wxWindow* field = general->GetLimitField(COptionsGeneralPageData::LIVING, 0);
    // The focus may settle only after some events, so the loop runs until it is on the field or
    // the wait ends.
    RunEventsUntil([field] { return wxWindow::FindFocus() == field; });
    EXPECT_EQ(wxWindow::FindFocus(), field);
    dialog->Hide();
}

TEST_F(OptionsDialogTest, FontPageShowsAlignmentOnlyForPartsThatKeepOne) {
    auto dialog = Open(OPTIONS_PAGE_REPORT_FONTS);
    auto* fonts = PageOf<COptionsPage22>(*dialog, OPTIONS_PAGE_REPORT_FONTS);
    // The text part is preselected and keeps no alignment, so its alignment buttons are hidden.
    EXPECT_EQ(fonts->GetPartList()->GetSelection(), CReportOptions::TEXT);
    EXPECT_FALSE(fonts->GetToggle(COptionsPage22::LEFT)->IsShown());
    EXPECT_GT(fonts->GetFaceList()->GetCount(), 0u); // the system's faces
    // The stored face "Tahoma" shows even where it is not installed; showing is no change.
    EXPECT_EQ(fonts->GetFaceList()->GetFace(), "Tahoma");
    EXPECT_FALSE(dialog->FindWindow(wxID_APPLY)->IsEnabled());
    fonts->GetPartList()->SetSelection(CReportOptions::TITLE);
    // Selecting in code sends no event, so the handler is called by hand here and after the later
    // selections and toggles.
    fonts->OnPartSelected();
    EXPECT_TRUE(fonts->GetToggle(COptionsPage22::CENTRE)->IsShown());
    EXPECT_TRUE(fonts->GetToggle(COptionsPage22::CENTRE)->GetValue());
    fonts->GetToggle(COptionsPage22::RIGHT)->SetValue(true);
    fonts->OnToggleClicked(COptionsPage22::RIGHT);
    // The alignment buttons exclude each other: pressing right releases centre, and the title is
    // saved with nAlign 2.
    EXPECT_FALSE(fonts->GetToggle(COptionsPage22::CENTRE)->GetValue());
    fonts->GetSizeList()->SetSelection(COptionsFontPageData::SizeIndexOf(28));
    fonts->OnSizeSelected();
    fonts->GetPartList()->SetSelection(CReportOptions::COPYRIGHT);
    fonts->OnPartSelected();
    EXPECT_FALSE(fonts->GetToggle(COptionsPage22::LEFT)->IsShown());
    fonts->GetColourButton()->ChooseColour(0x0000FF);
    EXPECT_TRUE(dialog->ApplyChanges());
    const auto saved = ReadBack();
    EXPECT_EQ(saved->m_ReportOptions.m_Styles[CReportOptions::TITLE].nSize, 28);
    EXPECT_EQ(saved->m_ReportOptions.m_Styles[CReportOptions::TITLE].nAlign, 2);
    EXPECT_EQ(saved->m_ReportOptions.m_Styles[CReportOptions::COPYRIGHT].crText, 0x0000FF);
    // A part that was only looked at keeps its stored face.
    EXPECT_EQ(saved->m_ReportOptions.m_Styles[CReportOptions::TEXT].strName, L"Tahoma");
}

TEST_F(OptionsDialogTest, PersonCardOffersTheGenderColoursWithoutACommonBackground) {
    // Set before the dialog is opened, so that the page starts with a common background and the
    // gender colours disabled.
    Change([&](CTriboraOptions& settings) { settings.m_DiagramOptions.m_bNoBackground = 0; });
    auto dialog = Open(OPTIONS_PAGE_PERSON_CARD);
    auto* card = PageOf<COptionsPage34>(*dialog, OPTIONS_PAGE_PERSON_CARD);
    EXPECT_TRUE(card->GetBackgroundButton()->IsEnabled());
    EXPECT_FALSE(card->GetGenderList()->IsEnabled());
    card->GetNoBackgroundBox()->SetValue(true);
    card->OnNoBackgroundClicked();
    EXPECT_FALSE(card->GetBackgroundButton()->IsEnabled());
    EXPECT_TRUE(card->GetGenderList()->IsEnabled());
    EXPECT_TRUE(card->GetGenderColourButton()->IsEnabled());
    card->GetGenderList()->SetSelection(COptionsPersonCardPageData::WOMAN);
    card->OnGenderSelected();
    // Picking a gender loads its stored colour into the button; the colour chosen next belongs to
    // that gender.
    EXPECT_EQ(card->GetGenderColourButton()->GetColour(), options.m_DiagramOptions.m_crWoman);
    card->GetGenderColourButton()->ChooseColour(0x112233);
    EXPECT_TRUE(dialog->ApplyChanges());
    EXPECT_EQ(options.m_DiagramOptions.m_crWoman, 0x112233);
    EXPECT_EQ(options.m_DiagramOptions.m_bNoBackground, 1);
}

TEST_F(OptionsDialogTest, ViewPageSortsTheColumnListWithoutReorderingTheColumns) {
    auto dialog = Open(OPTIONS_PAGE_VIEW);
    auto* view = PageOf<COptionsPage13>(*dialog, OPTIONS_PAGE_VIEW);
    wxListCtrl* list = view->GetColumnList();
    ASSERT_EQ(list->GetItemCount(), 7);
    view->SortByCaption();
    for (long item = 0; item < list->GetItemCount(); ++item) {
        // After sorting, a row number no longer names a column. The item data still holds the
        // column's own index, so the row is found by that.
        if (list->GetItemData(item) == 4) // Alias
            list->CheckItem(item, true);
    }
    EXPECT_TRUE(dialog->FindWindow(wxID_APPLY)->IsEnabled());
    EXPECT_TRUE(dialog->ApplyChanges());
    EXPECT_EQ(options.m_arrColumns[4].m_bVisible, 1);
    // Column 4 is still at position 4: sorting by caption moved only the rows of the list, not the
    // stored columns.
    EXPECT_EQ(options.GetColumnIndex(4), 4);
    EXPECT_EQ(options.m_arrColumns[4].m_strCaption, L"Alias");
}

TEST_F(OptionsDialogTest, TreePagePictureRowStaysGreyedOutAndEmpty) {
    auto dialog = Open(OPTIONS_PAGE_TREE);
    auto* tree = PageOf<COptionsPage35>(*dialog, OPTIONS_PAGE_TREE);
    EXPECT_FALSE(tree->GetPictureField()->IsEnabled());
    EXPECT_TRUE(tree->GetPictureField()->IsEmpty());
    EXPECT_FALSE(tree->GetPictureButton()->IsEnabled());
    EXPECT_EQ(tree->GetWidthField()->GetValue(), "2");
}

TEST_F(OptionsDialogTest, StyleButtonsTakeThePicturesOfTheProgramFolder) {
    ScratchFolder program;
    std::filesystem::create_directories(program / "Loc" / "buttons");
    EnsureImageHandlers();
    // 24 pixels wide, to stand apart from the 16 expected of a button that has no picture in the
    // folder.
    wxImage picture(24, 24);
    ASSERT_TRUE(picture.SaveFile(wxString((program / "Loc" / "buttons" / "button_Bold.png").native()),
                                 wxBITMAP_TYPE_PNG));
    SetExecutableFolderForTesting(program.Path());
    auto dialog = Open(OPTIONS_PAGE_REPORT_FONTS);
    // Reset as soon as the dialog is built, so that later tests do not look in the scratch folder.
    // The bold picture must therefore be loaded while the dialog is opened.
    SetExecutableFolderForTesting({});
    auto* fonts = PageOf<COptionsPage22>(*dialog, OPTIONS_PAGE_REPORT_FONTS);
    EXPECT_EQ(fonts->GetToggle(COptionsPage22::BOLD)->GetBitmapLabel().GetLogicalWidth(), 24);
    // Only button_Bold.png was written, so italic shows the width used without a file.
    EXPECT_EQ(fonts->GetToggle(COptionsPage22::ITALIC)->GetBitmapLabel().GetLogicalWidth(), 16);
}

} // namespace
