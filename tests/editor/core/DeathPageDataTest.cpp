// The death, burial and will page: who becomes deceased, the checks of the three blocks, the age
// at death, the cause of death and the list of wills.

#include "editor/core/DeathPageData.h"
#include "editor/core/NamesPageData.h"
#include "model/attributes/CAttribute.h"
#include "model/attributes/CAttributes.h"
#include "model/dates/CDate.h"
#include "model/events/CEvents.h"
#include "model/events/EventTypes.h"
#include "tests/editor/core/PersonEditorFixture.h"

namespace {

// Tests the death page of the person editor through an open sheet: a test fills the entry fields
// as a user would, calls the page's edit or take methods, then saves and looks at what was kept.
// Input passes from the page into the sheet's working data, and OK carries it on to the family.
// That is why some checks read working attributes while the sheet is open and others read the
// family after Close. Refusals are checked by the control the page names as bad and by the last
// message shown.
class DeathPageTest : public PersonEditorFixture {
protected:
    CDeathPageData& Death(CPerson* person) {
        Open(person, L"7");
        return Page<CDeathPageData>(PERSON_PAGE_DEATH);
    }
    // Looks in the family, not in the sheet's working events, so a change made on the page is
    // expected here only after the sheet was saved. The result is null when the person has no
    // event of that type.
    CEventF* Event(const wchar_t* tag, CPerson* person) {
        return family->GetPersonEvent(FindEventTypeByTag(tag, OBJECT_PERSON), person->m_nID);
    }
    // Fills the entry only; the caller still has to call Add or Update to get a row. Time and
    // place are not touched, so a value already in those fields stays. OnEdited comes last, once
    // the fields hold their new values, and marks the entry as pending.
    static void EnterWill(CDeathPageData& page, const wchar_t* kind, const wchar_t* date,
                          const wchar_t* notary = L"", bool actual = false) {
        auto& wills = page.Testaments();
        wills.m_strKind = kind;
        wills.m_strDate = date;
        wills.m_strNotary = notary;
        wills.m_bActual = actual;
        wills.OnEdited();
    }
    CAttributes& WorkingAttributes() { return *static_cast<CAttributes*>(Working().m_pAttributes); }
};

// A burial or a will entered for a living person leaves the person living; a death entered
// makes the person deceased.
TEST_F(DeathPageTest, OnlyAnEnteredDeathMakesThePersonDeceased) {
    CDeathPageData& page = Death(dora);
    // Setting the field does not tell the page anything by itself; the edit call that follows
    // reports the change.
    page.Burial().m_strPlace = L"Kiel";
    page.OnBurialEdited();
    EnterWill(page, L"holograph", L"1950");
    ASSERT_TRUE(page.Testaments().Add());
    ASSERT_TRUE(sheet->OK());
    Close();
    EXPECT_EQ(dora->m_bLiving, 1);
    EXPECT_EQ(Event(L"DEAT", dora), nullptr);
    ASSERT_NE(Event(L"BURI", dora), nullptr);
    EXPECT_EQ(Event(L"BURI", dora)->GetPlaceText(), L"Kiel");

    // The second opening reads the burial and the will back from the family, then adds a death to
    // them.
    CDeathPageData& again = Death(dora);
    EXPECT_EQ(again.Burial().m_strPlace, L"Kiel");
    ASSERT_EQ(again.Testaments().GetRowCount(), 1);
    EXPECT_EQ(again.Testaments().CellText(0, CDeathPageData::COL_KIND), L"holograph");
    again.Death().m_strPlace = L"Hamburg";
    again.OnDeathEdited();
    ASSERT_TRUE(sheet->OK());
    Close();
    EXPECT_EQ(dora->m_bLiving, 0);
    ASSERT_NE(Event(L"DEAT", dora), nullptr);
    EXPECT_EQ(Event(L"DEAT", dora)->GetPlaceText(), L"Hamburg");
}

TEST_F(DeathPageTest, TheBlocksAreCheckedAgainstBirthAndDeath) {
    Born(dora, L"01.03.1900");
    CDeathPageData& page = Death(dora);
    // The birth is known but no death date is entered yet, so no age can be worked out.
    EXPECT_EQ(page.GetAgeText(), L"??");
    EXPECT_FALSE(page.TakeDeathDate(L"1899"));
    EXPECT_EQ(Texts().back(), L"The birth date (01.03.1900) is after the death date (1899).");
    EXPECT_EQ(page.GetBadControl(), CDeathPageData::CTRL_DEATH_DATE) << "the refused field takes the focus";
    ASSERT_TRUE(page.TakeDeathDate(L"28.02.1950"));
    // The fiftieth birthday would be 01.03.1950, one day after this death, so the age is still 49.
    EXPECT_EQ(page.GetAgeText(), L"49");
    EXPECT_FALSE(page.TakeBurialDate(L"20.02.1950"));
    EXPECT_EQ(Texts().back(), L"The date of death (28.02.1950) is after the date of burial (20.02.1950).");
    EXPECT_EQ(page.GetBadControl(), CDeathPageData::CTRL_BURIAL_DATE);
    EXPECT_TRUE(page.TakeBurialDate(L"03.03.1950"));
    // The year 1951 lies wholly after the death in February 1950, so the date refuses this will
    // although its kind is filled in.
    EnterWill(page, L"public", L"1951");
    EXPECT_FALSE(page.Testaments().Add());
    EXPECT_EQ(Texts().back(), L"The date of death (28.02.1950) is before the date of the will (1951).");
    EXPECT_EQ(page.GetBadControl(), CDeathPageData::CTRL_TESTAMENT_DATE);
    // 1940 lies between birth and death, so the date passes and the missing kind is what refuses.
    EnterWill(page, L"", L"1940");
    EXPECT_FALSE(page.Testaments().Add());
    EXPECT_EQ(page.GetBadControl(), CDeathPageData::CTRL_TESTAMENT_KIND);
    // A cause without date and place is refused on Apply.
    page.Death().m_strDate.clear();
    page.TypeCause(L"fever");
    // The will refused above is still in the entry without a kind. Clearing the selection takes it
    // out of the way, so that the refusal below comes from the death block.
    page.Testaments().SelectRow(-1);
    EXPECT_FALSE(sheet->Apply());
    EXPECT_EQ(page.GetBadControl(), CDeathPageData::CTRL_DEATH_DATE);
    EXPECT_EQ(Texts().back(), L"Fill in the date or the place.");
    // A time is checked whenever the block holds something.
    page.Death().m_strDate = L"28.02.1950";
    page.Burial().m_strTime = L"25:00";
    EXPECT_FALSE(sheet->Apply());
    EXPECT_EQ(page.GetBadControl(), CDeathPageData::CTRL_BURIAL_TIME);
}

TEST_F(DeathPageTest, TheCauseIsAListedValueOrATypedText) {
    CDeathPageData& page = Death(dora);
    ASSERT_TRUE(page.TakeDeathDate(L"1950"));
    const auto& causes = page.GetCauses();
    ASSERT_GE(causes.size(), 2u) << "the reference database lists causes of death";
    // A copy of the id and text, so both can still be compared after the page has been applied.
    const auto chosen = causes.back();
    page.ChooseCause(chosen.first);
    ASSERT_TRUE(sheet->Apply());
    CEventF* death = page.Death().GetEvent();
    ASSERT_NE(death, nullptr);
    // The cause is not a field of the event but an attribute attached to it, found by the object
    // type and the event's id.
    CAttribute* cause = WorkingAttributes().FindAttribute(29, OBJECT_EVENT, death->m_nID);
    ASSERT_NE(cause, nullptr);
    EXPECT_EQ(cause->m_nValueID, chosen.first);
    page.TypeCause(L"shipwreck");
    ASSERT_TRUE(sheet->Apply());
    // The same attribute record is changed in place: the pointer fetched before this Apply now
    // shows value id 0, which marks free text instead of a listed value.
    EXPECT_EQ(cause->m_nValueID, 0);
    EXPECT_EQ(WorkingAttributes().GetAttributeText(cause), L"shipwreck");
    // Typing a listed value's text chooses that value.
    page.TypeCause(chosen.second);
    // No Apply comes between, so the match with the list is made while typing, not on saving.
    EXPECT_EQ(page.GetCauseValue(), chosen.first);
}

TEST_F(DeathPageTest, WillsAreAddedUpdatedAndDeleted) {
    CDeathPageData& page = Death(dora);
    auto& wills = page.Testaments();
    // Add applies the entry's current flag, and a notary only when one is named.
    EnterWill(page, L"holograph", L"12.05.1940", L"", true);
    // Set after EnterWill has reported the edit; Add reads the fields as they stand when it is
    // called.
    wills.m_strTime = L"10:15";
    ASSERT_TRUE(wills.Add());
    CEventF* will = wills.GetRowEvent(0);
    ASSERT_NE(will, nullptr);
    EXPECT_EQ(will->m_bActual, 1);
    EXPECT_EQ(WorkingAttributes().FindAttribute(28, OBJECT_EVENT, will->m_nID), nullptr);
    // The time belongs to the date record that the event points to, so it is read through the
    // sheet by that id.
    EXPECT_EQ(sheet->ReadDate(will->date1_id)->GetTimeText(), L"10:15");
    // An Update that changes the time alone writes it.
    wills.m_strTime = L"11:45";
    wills.OnEdited();
    ASSERT_TRUE(wills.Update());
    EXPECT_EQ(sheet->ReadDate(will->date1_id)->GetTimeText(), L"11:45");
    wills.m_strNotary = L"Dr. Kramer";
    wills.OnEdited();
    ASSERT_TRUE(wills.Update());
    EXPECT_EQ(WorkingAttributes().GetAttributeText(
                  WorkingAttributes().FindAttribute(28, OBJECT_EVENT, will->m_nID)),
              L"Dr. Kramer");
    ASSERT_TRUE(sheet->Apply());
    Close();

    CDeathPageData& again = Death(dora);
    auto& reopened = again.Testaments();
    ASSERT_EQ(reopened.GetRowCount(), 1);
    EXPECT_EQ(reopened.GetSelectedRow(), 0) << "the current will is selected";
    EXPECT_EQ(reopened.m_strTime, L"11:45");
    EXPECT_EQ(reopened.m_strNotary, L"Dr. Kramer");
    // No to the question keeps the row and the pending input.
    reopened.m_strPlace = L"Lübeck";
    reopened.OnEdited();
    // The reply has to be set before Delete, which asks its question during the call.
    ui.Answer(IDNO);
    EXPECT_FALSE(reopened.Delete());
    EXPECT_TRUE(reopened.IsPending());
    EXPECT_EQ(reopened.m_strPlace, L"Lübeck");
    ui.Answer(IDYES);
    ASSERT_TRUE(reopened.Delete());
    EXPECT_EQ(ui.messages.back().text, L"Do you really want to delete the event number 1?");
    EXPECT_EQ(reopened.GetRowCount(), 0);
    EXPECT_EQ(reopened.GetSelectedRow(), -1);
    EXPECT_TRUE(reopened.m_strKind.empty()) << "the deleted will is not left in the entry";
    EXPECT_FALSE(reopened.IsPending());
    ASSERT_TRUE(sheet->OK());
    Close();
    // The Apply before the first Close had already stored the will, so this shows that the
    // deletion reaches the family as well.
    EXPECT_EQ(Event(L"WILL", dora), nullptr);
}

// The names page is applied first; a death entered on this page survives its save.
TEST_F(DeathPageTest, ADeathEnteredHereSurvivesTheNamesPage) {
    Open(dora);
    auto& names = Page<CNamesPageData>(PERSON_PAGE_NAMES);
    auto& death = Page<CDeathPageData>(PERSON_PAGE_DEATH);
    // The gender change gives the names page something of its own to save in the same OK as the
    // death.
    names.SetGenderIndex(2);
    ASSERT_TRUE(death.TakeDeathDate(L"1950"));
    ASSERT_TRUE(sheet->OK());
    Close();
    EXPECT_EQ(dora->m_bLiving, 0);
    ASSERT_NE(Event(L"DEAT", dora), nullptr);
    EXPECT_EQ(Event(L"DEAT", dora)->GetDateText(), L"1950");
}

// Leaving the page with a pending will asks; Yes with an entry that refuses keeps the page.
TEST_F(DeathPageTest, APendingWillIsAskedForWhenThePageIsLeft) {
    CDeathPageData& page = Death(dora);
    EnterWill(page, L"", L"1940");
    // Yes asks for the pending will to be stored. The entry has no kind, so storing fails and the
    // page may not be left.
    ui.Answer(IDYES);
    EXPECT_FALSE(page.OnKillActive());
    EXPECT_EQ(page.GetBadControl(), CDeathPageData::CTRL_TESTAMENT_KIND);
    EnterWill(page, L"public", L"1940");
    ui.Answer(IDYES);
    EXPECT_TRUE(page.OnKillActive());
    EXPECT_EQ(page.Testaments().GetRowCount(), 1);
    // Storing the will on leaving the page does not touch the person, who stays living.
    EXPECT_EQ(dora->m_bLiving, 1);
}

} // namespace
