// The person editor's sheet: which pages a request shows, Apply stopping at the first page that
// refuses, OK, and Cancel with its question; what a cancelled sheet leaves behind.

#include "editor/core/BirthPageData.h"
#include "editor/core/NamesPageData.h"
#include "model/dates/CDate.h"
#include "tests/editor/core/PersonEditorFixture.h"

namespace {

using Codes = std::vector<int>;

TEST(PersonSheetPages, ParsesPageListsAndShowsThePagesThatExist) {
    struct Case {
        const wchar_t* list;
        Codes parsed;
        Codes shown;
    };
    const Case cases[] = {
        {L"0", {0}, {0}},      {L"0;1;4", {0, 1, 4}, {0, 1, 4}}, {L"99", {99}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {L"0;9", {0, 9}, {0}}, {L"1;0", {1, 0}, {1, 0}},         {L"x;1", {0, 1}, {0, 1}},
        {L"12;1", {1}, {1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CPersonSheetData::ParsePageList(c.list), c.parsed) << c.list;
        PersonEditorRequest request;
        request.pageList = c.list;
        EXPECT_EQ(CPersonSheetData::PagesOf(request), c.shown) << c.list;
    }
    EXPECT_TRUE(CPersonSheetData::ParsePageList(L"").empty());
    // No list: every page, the names page first.
    EXPECT_EQ(CPersonSheetData::PagesOf(PersonEditorRequest()), (Codes{0, 1, 2, 3, 4, 5, 6, 7}));
}

using PersonSheetTest = PersonEditorFixture;

TEST_F(PersonSheetTest, OpensAtTheStartPageAskedFor) {
    PersonEditorRequest request;
    request.startPage = PERSON_PAGE_BIRTH;
    CPersonSheetData birthFirst(*session, *carl, request);
    EXPECT_EQ(birthFirst.GetStartPage(), 1);
    request.startPage = PERSON_PAGE_CONTACTS;
    CPersonSheetData contacts(*session, *carl, request);
    EXPECT_EQ(contacts.GetStartPage(), 6);
    // A page this program does not have opens the sheet at its first page.
    request.startPage = 12;
    CPersonSheetData unknown(*session, *carl, request);
    EXPECT_EQ(unknown.GetStartPage(), 0);
    request.startPage = PERSON_EDITOR_ALL_PAGES;
    CPersonSheetData all(*session, *carl, request);
    EXPECT_EQ(all.GetStartPage(), 0);
    EXPECT_EQ(all.GetPageCount(), 8);
}

TEST_F(PersonSheetTest, ApplyStopsAtTheFirstPageThatRefusesAndShowsIt) {
    Open(carl);
    auto& names = Page<CNamesPageData>(PERSON_PAGE_NAMES);
    auto& birth = Page<CBirthPageData>(PERSON_PAGE_BIRTH);
    // The names page refuses (an invalid birth time), so the birth page is not applied.
    names.Birth().m_strTime = L"25:70";
    names.OnSummaryEdited();
    birth.Baptism().m_strPlace = L"Hamburg";
    birth.OnBaptismEdited();
    EXPECT_FALSE(sheet->Apply());
    EXPECT_EQ(names.GetBadControl(), CNamesPageData::CTRL_BIRTH_TIME);
    EXPECT_TRUE(birth.IsChanged()) << "a page after the refusing one is not applied";
    EXPECT_EQ(sheet->GetApplyCount(), 0);
    EXPECT_FALSE(session->IsModified());

    // The birth page refuses while the names page is in front: the sheet shows it, focused.
    names.Birth().m_strTime = L"00:00";
    birth.Baptism().m_strTime = L"24:00";
    host.active = 0;
    EXPECT_FALSE(sheet->Apply());
    EXPECT_EQ(host.activated, Codes{1});
    ASSERT_FALSE(host.focused.empty());
    EXPECT_EQ(host.focused.back(), std::make_pair(1, static_cast<int>(CBirthPageData::CTRL_BAPTISM_TIME)));
    EXPECT_FALSE(session->IsModified());

    birth.Baptism().m_strTime = L"00:00";
    EXPECT_TRUE(sheet->Apply());
    EXPECT_EQ(sheet->GetApplyCount(), 1);
    EXPECT_TRUE(session->IsModified());
    EXPECT_FALSE(sheet->IsAnyPageModified());
    ASSERT_NE(family->GetPersonEvent(birth.Baptism().GetTypeID(), carl->m_nID), nullptr);
    EXPECT_EQ(family->GetPersonEvent(birth.Baptism().GetTypeID(), carl->m_nID)->GetPlaceText(), L"Hamburg");
}

TEST_F(PersonSheetTest, ApplyWithoutChangesMergesNothing) {
    Open(carl);
    EXPECT_TRUE(sheet->Apply());
    EXPECT_EQ(sheet->GetApplyCount(), 0);
    EXPECT_FALSE(session->IsModified());
    EXPECT_TRUE(sheet->OK());
    EXPECT_FALSE(session->IsModified());
}

TEST_F(PersonSheetTest, CancelAsksForChangesAndFollowsTheAnswer) {
    // Yes: the changes are applied and the sheet closes.
    Open(carl);
    Page<CNamesPageData>(PERSON_PAGE_NAMES).SetGenderIndex(1);
    ui.Answer(IDYES);
    EXPECT_TRUE(sheet->Cancel());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, L"The person's information was changed.\nSave the changes?");
    Close();
    EXPECT_EQ(carl->m_nGender, GENDER_FEMALE);
    EXPECT_TRUE(session->IsModified());

    // The question closed without an answer keeps the sheet open with its changes.
    const unsigned long long revision = session->GetRevision();
    Open(carl);
    Page<CNamesPageData>(PERSON_PAGE_NAMES).SetGenderIndex(0);
    ui.Answer(IDCANCEL);
    EXPECT_FALSE(sheet->Cancel());
    EXPECT_TRUE(Page<CNamesPageData>(PERSON_PAGE_NAMES).IsChanged());

    // No: nothing is applied and the person is as it was.
    ui.Answer(IDNO);
    EXPECT_TRUE(sheet->Cancel());
    Close();
    EXPECT_EQ(carl->m_nGender, GENDER_FEMALE);
    EXPECT_EQ(session->GetRevision(), revision);
}

TEST_F(PersonSheetTest, CancelAfterApplyClosesWithoutAQuestion) {
    Open(carl);
    Page<CNamesPageData>(PERSON_PAGE_NAMES).SetGenderIndex(1);
    EXPECT_TRUE(sheet->Apply());
    EXPECT_TRUE(sheet->Cancel());
    EXPECT_TRUE(ui.messages.empty());
    Close();
    EXPECT_EQ(carl->m_nGender, GENDER_FEMALE);
    EXPECT_TRUE(session->IsModified());
}

// What a page wrote when it was left (a name, a gender, a time in the family's date record) is
// put back by Cancel and No: nothing the user did not confirm stays behind.
TEST_F(PersonSheetTest, CancelLeavesNoUnconfirmedWriteBehind) {
    Open(ann);
    auto& names = Page<CNamesPageData>(PERSON_PAGE_NAMES);
    names.m_fields.givenNames = L"Anna";
    names.OnNameEdited();
    ASSERT_TRUE(names.UpdateName());
    names.SetGenderIndex(2);
    names.Birth().m_strTime = L"10:30";
    names.OnSummaryEdited();
    ASSERT_TRUE(names.OnKillActive());
    CEventF* birth = Working().GetEvent(EVENT_TYPE_BIRTH);
    ASSERT_NE(birth, nullptr);
    CDate* date = family->GetDateByID(birth->date1_id);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(sheet->ReadDate(birth->date1_id)->GetTimeText(), L"10:30");
    EXPECT_NE(date->GetTimeText(), L"10:30") << "the family's date waits for the Apply";
    ui.Answer(IDNO);
    EXPECT_TRUE(sheet->Cancel());
    Close();
    EXPECT_EQ(ann->GetActualName()->GetGivenNames(), L"Ann");
    EXPECT_EQ(ann->m_nGender, GENDER_FEMALE);
    EXPECT_NE(date->GetTimeText(), L"10:30");
    EXPECT_FALSE(session->IsModified());
}

TEST_F(PersonSheetTest, AppliedEditsAreThereWhenThePersonIsOpenedAgain) {
    Open(carl);
    auto& names = Page<CNamesPageData>(PERSON_PAGE_NAMES);
    names.m_fields.nickname = L"Charly";
    names.OnNameEdited();
    ASSERT_TRUE(names.TakeBirthDate(L"12.03.1900"));
    names.Birth().m_strTime = L"10:30";
    names.Birth().m_strPlace = L"Berlin";
    names.OnSummaryEdited();
    ASSERT_TRUE(sheet->OK());
    Close();

    Open(carl);
    auto& again = Page<CNamesPageData>(PERSON_PAGE_NAMES);
    EXPECT_EQ(again.m_fields.nickname, L"Charly");
    EXPECT_EQ(again.Birth().m_strDate, L"12.03.1900");
    EXPECT_EQ(again.Birth().m_strTime, L"10:30");
    EXPECT_EQ(again.Birth().m_strPlace, L"Berlin");
    auto& birth = Page<CBirthPageData>(PERSON_PAGE_BIRTH);
    EXPECT_EQ(birth.Birth().m_strDate, L"12.03.1900");
    EXPECT_EQ(birth.GetFatherAgeText(), L"Father: 30 years");
    EXPECT_EQ(birth.GetMotherAgeText(), L"Mother: 25 years");
}

} // namespace
