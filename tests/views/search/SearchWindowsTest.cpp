// The person picker, the person summary and the extended search dialog in their windows on the
// fixture family.

#include "platform/loc/Localization.h"
#include "platform/ui/CMRUComboBox.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/views/PaneWindows.h"
#include "views/search/CPersonList.h"
#include "views/search/CSearchDlg.h"
#include "views/summary/CShowPullTogetherPersonInformation.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

class SearchWindowsTest : public ::testing::Test {
protected:
    PaneFamily f;
    PaneSettings settings;
};

TEST_F(SearchWindowsTest, PickerOffersTheRequestedRowsAndEndsWithItsFindDialog) {
    PersonPickRequest request;
    request.genderFilter = GENDER_FEMALE;
    request.rows = PersonPickRequest::ERows::Persons;
    request.excludeIds = std::vector<int>{f.anna->m_nID};
    CPersonList picker(nullptr, f.session, request);
    // Eva, Grete and Clara; neither Anna (excluded) nor the men nor the individuals.
    EXPECT_EQ(picker.GetList()->GetItemCount(), 3);
    EXPECT_TRUE(picker.GetList()->HasFlag(wxLC_VIRTUAL));

    wxWeakRef<CResFindTextDlg> find;
    const int result = ShowModalAndDo(picker, [&] {
        picker.OnFind();
        find = picker.GetFindDialog();
        ASSERT_TRUE(find);
        find->SetFindText("Roth");
        find->OnOK();
        picker.OnOK();
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(picker.GetResult().outcome, PersonPickResult::EOutcome::Person);
    EXPECT_EQ(picker.GetResult().person, f.grete);
    // The find dialog went with the picker (it must not search a picker that is gone).
    RunEventsUntil([&find] { return !find; });
    EXPECT_FALSE(find);
}

TEST_F(SearchWindowsTest, PickerOkWithoutRowAsksForTheTypedNamesOrSaysTheyAreMissing) {
    RecordingUserInterface ui;
    PersonPickRequest request;
    request.allowNewPerson = true;
    CPersonList picker(nullptr, f.session, request);
    const int result = ShowModalAndDo(picker, [&] {
        picker.GetList()->SetItemState(0, 0, wxLIST_STATE_SELECTED);
        picker.OnOK(); // no row, no names: message 1514, the picker stays
        picker.GetGivenNamesEdit()->ChangeValue("Maria");
        picker.GetSurnameEdit()->ChangeValue("Marten");
        ui.Answer(IDNO);
        picker.OnOK(); // question 1488 answered No: the picker stays
        ui.Answer(IDYES);
        picker.OnOK();
    });
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[0].text, LoadLocalizedString(1514));
    EXPECT_NE(ui.messages[1].text.find(L"'Maria Marten'"), std::wstring::npos);
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(picker.GetResult().outcome, PersonPickResult::EOutcome::NewPerson);
    EXPECT_EQ(picker.GetResult().givenNames, L"Maria");
    EXPECT_EQ(picker.GetResult().surname, L"Marten");
}

TEST_F(SearchWindowsTest, SummaryShowsThePersonsTexts) {
    CShowPullTogetherPersonInformation summary(*f.otto, f.session, nullptr);
    const PersonSummaryTexts& texts = summary.GetTexts();
    EXPECT_EQ(summary.GetTitle().ToStdWstring(), texts.title);
    auto shown = [&](int id) {
        wxWindow* control = summary.GetControl(id);
        return control ? control->GetLabel().ToStdWstring() : std::wstring(L"(none)");
    };
    EXPECT_EQ(shown(IDC_SUMMARY_HEADING), L"Otto Berg");
    EXPECT_NE(shown(IDC_SUMMARY_BIRTH).find(L"12.03.1850"), std::wstring::npos);
    auto* parents = dynamic_cast<wxTextCtrl*>(summary.GetControl(IDC_SUMMARY_PARENTS));
    ASSERT_NE(parents, nullptr);
    EXPECT_NE(parents->GetValue().Find("Hans Berg"), wxNOT_FOUND);
    auto* children = dynamic_cast<wxTextCtrl*>(summary.GetControl(IDC_SUMMARY_CHILDREN));
    ASSERT_NE(children, nullptr);
    EXPECT_NE(children->GetValue().Find("Eva Berg"), wxNOT_FOUND);
    // No death: its line is hidden.
    wxWindow* death = summary.GetControl(IDC_SUMMARY_DEATH);
    EXPECT_TRUE(!death || !death->IsShown());
}

// The summary opens at the place its own session's settings keep and keeps its new place there,
// also while another session is the current one.
TEST_F(SearchWindowsTest, SummaryKeepsItsPlaceInItsOwnSession) {
    ScratchFolder otherSettings;
    CFamilySession other(otherSettings.Path().wstring());
    other.ChangeOptions([&](CTriboraOptions& options) { options.m_rcInfoDlg = RECT{0, 0, 0, 0}; });
    f.session.ChangeOptions([&](CTriboraOptions& options) { options.m_rcInfoDlg = RECT{60, 50, 1000, 800}; });
    struct OptionsHints : IFamilyObserver {
        void OnFamilyChange(const CFamilyChange& change) override {
            count += change.kind == EFamilyChange::WindowSetting;
            others += change.kind != EFamilyChange::WindowSetting;
        }
        int count = 0, others = 0;
    } hints;
    f.session.AddObserver(&hints);
    CShowPullTogetherPersonInformation summary(*f.otto, f.session, nullptr);
    auto* parents = dynamic_cast<wxTextCtrl*>(summary.GetControl(IDC_SUMMARY_PARENTS));
    ASSERT_NE(parents, nullptr);
    EXPECT_NE(parents->GetValue().Find("Hans Berg"), wxNOT_FOUND);
    EXPECT_EQ(summary.GetSize(), wxSize(940, 750));
    ShowModalAndDo(summary, [&] {
        summary.SetSize(80, 70, 900, 700);
        summary.EndModal(wxID_CANCEL);
    });
    const wxRect kept = summary.GetRect();
    const RECT& place = f.session.GetOptions().m_rcInfoDlg;
    EXPECT_EQ(wxRect(place.left, place.top, place.right - place.left, place.bottom - place.top), kept);
    EXPECT_EQ(other.GetOptions().m_rcInfoDlg.right, 0);
    EXPECT_EQ(hints.count, 1) << "the new place is kept as the summary's own setting";
    EXPECT_EQ(hints.others, 0) << "no other window shows it: the panes and the tree are not filled anew";
    f.session.RemoveObserver(&hints);
}

TEST_F(SearchWindowsTest, ExtendedSearchFindsTheUnionOfTwoSetsAndGivesThemBack) {
    CSearchDlg dialog(nullptr, f.session);
    dialog.GetSlotEdit(SEARCH_SLOT_NAME)->SetValue("Berg");
    dialog.GetSlotOperators(SEARCH_SLOT_NAME)->SetSelection(0); // the first text operator
    dialog.OnOr();
    EXPECT_EQ(dialog.GetModel().SetCount(), 2);
    EXPECT_TRUE(dialog.GetSlotEdit(SEARCH_SLOT_NAME)->GetValue().empty());
    dialog.GetGenderBox(SEARCH_GENDER_FEMALE)->SetValue(true);
    dialog.OnSearch();
    // Otto, Karl, Eva and Hans Berg, and the women Anna, Grete and Clara: Eva once.
    EXPECT_EQ(dialog.GetResultList()->GetItemCount(), 7);
    dialog.OnPreviousSet();
    EXPECT_EQ(dialog.GetSlotEdit(SEARCH_SLOT_NAME)->GetValue(), "Berg");
    dialog.OnClose();
    ASSERT_EQ(f.session.GetSearchCriteria().size(), 2u);
    EXPECT_EQ(f.session.GetSearchCriteria()[1].genderMask, SEARCH_GENDER_FEMALE);
    // The next dialog starts with the sets of the document.
    CSearchDlg again(nullptr, f.session);
    EXPECT_EQ(again.GetModel().SetCount(), 2);
    EXPECT_EQ(again.GetSlotEdit(SEARCH_SLOT_NAME)->GetValue(), "Berg");
}

} // namespace
