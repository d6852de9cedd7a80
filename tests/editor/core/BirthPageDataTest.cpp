// The birth and baptism page: the event groups (the event made on demand, dates from the
// calendar checked, times), the kind of birth and the parents' ages.

#include "editor/core/BirthPageData.h"
#include "model/attributes/CAttribute.h"
#include "model/attributes/CAttributes.h"
#include "model/dates/CDate.h"
#include "model/places/CAddresses.h"
#include "tests/editor/core/PersonEditorFixture.h"

namespace {

// Opens the birth page for a person and plays the dialog: a test writes a field, calls the
// matching On...Edited() and reads the outcome from the page, the sheet's working person or, after
// a save, the family.
class BirthPageTest : public PersonEditorFixture {
protected:
    CBirthPageData& Birth(CPerson* person) {
        Open(person, L"1");
        return Page<CBirthPageData>(PERSON_PAGE_BIRTH);
    }
};

TEST_F(BirthPageTest, AGroupMakesItsEventOnDemandAndItsAddressOnlyOnSave) {
    CBirthPageData& page = Birth(dora);
    EXPECT_EQ(page.Birth().GetEvent(), nullptr);
    EXPECT_EQ(page.Birth().CountNotes(*dora), 0);
    const int addresses = family->m_Addresses.GetCount();
    // Typing the place letter by letter.
    for (const wchar_t* typed : {L"B", L"Be", L"Ber", L"Berlin"}) {
        page.Birth().m_strPlace = typed;
        page.OnBirthEdited();
    }
    ASSERT_NE(page.Birth().GetEvent(), nullptr);
    // Both sides are pointers: the page's group and the working person must share one event
    // object, not hold two equal ones.
    EXPECT_EQ(Working().GetEvent(EVENT_TYPE_BIRTH), page.Birth().GetEvent());
    EXPECT_EQ(family->m_Addresses.GetCount(), addresses) << "no address from a half-typed place";
    ASSERT_TRUE(sheet->Apply());
    // Four texts went through the field, but the family gains one address, for the text that stood
    // there at the save.
    EXPECT_EQ(family->m_Addresses.GetCount(), addresses + 1);
    EXPECT_EQ(family->GetPersonEvent(EVENT_TYPE_BIRTH, dora->m_nID)->GetPlaceText(), L"Berlin");
}

TEST_F(BirthPageTest, AnInvalidDateMakesNoEvent) {
    CBirthPageData& page = Birth(dora);
    page.Birth().m_strDate = L"32.13.abc";
    page.OnBirthEdited();
    EXPECT_EQ(page.Birth().GetEvent(), nullptr);
    // A date that makes no event still blocks the save, so the typed text is not dropped without a
    // word. The bad control tells which field stopped it.
    EXPECT_EQ(sheet->Apply(), false);
    EXPECT_EQ(page.GetBadControl(), CBirthPageData::CTRL_BIRTH_DATE);
}

TEST_F(BirthPageTest, CalendarDatesAreCheckedBeforeTheyAreTaken) {
    CBirthPageData& page = Birth(carl);
    // Before the father's birth: refused with the father's conflict, the field unchanged.
    EXPECT_FALSE(page.TakeBirthDate(L"1860"));
    EXPECT_TRUE(page.Birth().m_strDate.empty());
    ASSERT_FALSE(Texts().empty());
    EXPECT_NE(Texts().back().find(L"Bob"), std::wstring::npos) << Texts().back();
    EXPECT_FALSE(page.IsChanged());
    ASSERT_TRUE(page.TakeBirthDate(L"1900"));
    EXPECT_TRUE(page.IsChanged());
    // The same date again changes nothing.
    EXPECT_FALSE(page.TakeBirthDate(L"1900"));
    EXPECT_FALSE(page.TakeBaptismDate(L"1899"));
    EXPECT_EQ(Texts().back(), L"The baptism date (1899) is before the birth date (1900).");
    EXPECT_TRUE(page.TakeBaptismDate(L"1901"));
    // 1900 minus Bob's birth year 1870 gives 30.
    EXPECT_EQ(page.GetFatherAgeText(), L"Father: 30 years");
}

TEST_F(BirthPageTest, TimesAreStoredWithTheirDateAndToldWithoutOne) {
    CBirthPageData& page = Birth(dora);
    ASSERT_TRUE(page.TakeBirthDate(L"12.03.1900"));
    page.Birth().m_strTime = L"10:30";
    page.OnBirthEdited();
    // The baptism gets a place and a time but no date. There is then nothing to keep the time
    // with, so the save refuses and names the time field rather than the empty date.
    page.Baptism().m_strPlace = L"Kiel";
    page.Baptism().m_strTime = L"11:00";
    page.OnBaptismEdited();
    EXPECT_FALSE(sheet->Apply());
    EXPECT_EQ(page.GetBadControl(), CBirthPageData::CTRL_BAPTISM_TIME);
    // Midnight is taken as no time given, so the undated baptism can now be saved with its place.
    page.Baptism().m_strTime = L"00:00";
    ASSERT_TRUE(sheet->OK());
    Close();
    CEventF* birth = family->GetPersonEvent(EVENT_TYPE_BIRTH, dora->m_nID);
    ASSERT_NE(birth, nullptr);
    // The time is read from the date record that date1_id points to, which is why a time needs a
    // date to be stored with.
    EXPECT_EQ(family->GetDateByID(birth->date1_id)->GetTimeText(), L"10:30");
    CBirthPageData& again = Birth(dora);
    EXPECT_EQ(again.Birth().m_strTime, L"10:30");
    EXPECT_EQ(again.Baptism().m_strPlace, L"Kiel");
}

TEST_F(BirthPageTest, KindOfBirthIsStoredByItsValueIdentifierOrAsText) {
    CBirthPageData& page = Birth(dora);
    const auto& kinds = page.GetKinds();
    ASSERT_GE(kinds.size(), 2u) << "the reference database lists kinds of birth";
    const int chosen = kinds.back().first;
    page.ChooseKind(chosen);
    ASSERT_TRUE(sheet->Apply());
    auto* attributes = static_cast<CAttributes*>(Working().m_pAttributes);
    // An attribute is found by its type, the kind of its owner and the owner's identifier. The
    // pointer is kept, so the later checks show that the same record is rewritten and at last
    // deleted, not replaced.
    CAttribute* kind = attributes->FindAttribute(1, OBJECT_PERSON, dora->m_nID);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->m_nValueID, chosen);
    page.TypeKind(L"at sea");
    ASSERT_TRUE(sheet->Apply());
    // A free text and a listed value exclude each other here: typing sets the value identifier
    // back to 0.
    EXPECT_EQ(kind->m_nValueID, 0);
    EXPECT_EQ(attributes->GetAttributeText(kind), L"at sea");
    page.ChooseKind(0);
    ASSERT_TRUE(sheet->Apply());
    // Choosing 0 clears the kind. The record is marked as deleted rather than destroyed, so it can
    // still be read through the old pointer.
    EXPECT_EQ(kind->GetState(), STATE_DELETED);
}

TEST_F(BirthPageTest, ParentsAgesAreUnknownWithoutParentsOrDate) {
    CBirthPageData& page = Birth(dora);
    ASSERT_TRUE(page.TakeBirthDate(L"1900"));
    EXPECT_EQ(page.GetFatherAgeText(), L"Father: ?? years");
    EXPECT_EQ(page.GetMotherAgeText(), L"Mother: ?? years");
    Close();
    CBirthPageData& carls = Birth(carl);
    EXPECT_EQ(carls.GetFatherAgeText(), L"Father: ?? years") << "no birth date yet";
    // A birth before the mother's is refused from the calendar; a stored one shows a negative age.
    EXPECT_FALSE(carls.TakeBirthDate(L"1872"));
    // Writing the field directly goes past the check in TakeBirthDate(). Ann was born in 1875, so
    // the age is 1872 - 1875 = -3; it is not cut off at zero.
    carls.Birth().m_strDate = L"1872";
    EXPECT_EQ(carls.GetMotherAgeText(), L"Mother: -3 years");
}

} // namespace

namespace {

// Plays the identity list of the birth page: Enter() fills the one entry line, and an add, an
// update or the page's save turns it into a row. The selected row decides whether a save adds or
// updates.
class IdentityTest : public PersonEditorFixture {
protected:
    CBirthPageData& Page(CPerson* person) {
        Open(person, L"1");
        // The helper's own name hides the fixture's Page(), hence the qualified call.
        return PersonEditorFixture::Page<CBirthPageData>(PERSON_PAGE_BIRTH);
    }
    static void Enter(CBirthPageData& page, int kind, const wchar_t* value, const wchar_t* date) {
        page.m_entry.kind = kind;
        page.m_entry.value = value;
        page.m_entry.date = date;
        page.OnIdentityEdited();
    }
};

TEST_F(IdentityTest, EntriesAreAddedUpdatedAndDeleted) {
    CBirthPageData& page = Page(carl);
    ASSERT_TRUE(page.TakeBirthDate(L"1900"));
    EXPECT_EQ(page.GetIdentityRowCount(), 0);
    // A date alone does not make an entry: the value is required, and the refusal points at its
    // field.
    Enter(page, CBirthPageData::IDENTITY_RELIGION, L"", L"1910");
    EXPECT_FALSE(page.AddIdentity());
    EXPECT_EQ(page.GetBadControl(), CBirthPageData::CTRL_IDENTITY_VALUE);
    EXPECT_EQ(Texts().back(), L"Fill in the religion.");
    Enter(page, CBirthPageData::IDENTITY_RELIGION, L"Lutheran", L"1890");
    EXPECT_FALSE(page.AddIdentity());
    EXPECT_EQ(Texts().back(), L"The birth date (1900) is after the date (1890).");
    Enter(page, CBirthPageData::IDENTITY_RELIGION, L"Lutheran", L"1910");
    ASSERT_TRUE(page.AddIdentity());
    Enter(page, CBirthPageData::IDENTITY_NATIONALITY, L"German", L"");
    // Selecting no row while an entry is pending drops it here, which is why the same entry is
    // typed once more before it is added.
    page.SelectIdentityRow(-1);
    EXPECT_EQ(page.GetIdentityRowCount(), 1) << "No drops the pending entry";
    Enter(page, CBirthPageData::IDENTITY_NATIONALITY, L"German", L"");
    ASSERT_TRUE(page.AddIdentity());
    ASSERT_EQ(page.GetIdentityRowCount(), 2);
    EXPECT_EQ(page.IdentityRowText(1, 1), L"Nationality");
    EXPECT_EQ(page.IdentityRowText(1, 2), L"German");
    // Update of the selected row: a changed kind becomes the event's kind.
    ASSERT_TRUE(page.SelectIdentityRow(0));
    EXPECT_EQ(page.m_entry.value, L"Lutheran");
    Enter(page, CBirthPageData::IDENTITY_CITIZENSHIP, L"Danish", L"1911");
    ASSERT_TRUE(page.UpdateIdentity());
    EXPECT_EQ(page.IdentityRowText(0, 1), page.IdentityKindText(CBirthPageData::IDENTITY_CITIZENSHIP));
    EXPECT_EQ(page.IdentityRowText(0, 2), L"Danish");
    EXPECT_EQ(page.IdentityRowText(0, 3), L"1911");
    // A citizenship also puts its country into the family's list, and does so at the update,
    // before the save.
    EXPECT_NE(family->FindCountry(L"Danish"), nullptr);
    ASSERT_TRUE(sheet->Apply());
    Close();

    CBirthPageData& again = Page(carl);
    ASSERT_EQ(again.GetIdentityRowCount(), 2);
    ASSERT_TRUE(again.SelectIdentityRow(1));
    // Answers are queued before the call that asks. The number in the question counts from 1, so
    // row 1 is entry 2.
    ui.Answer(IDYES);
    ASSERT_TRUE(again.DeleteIdentity());
    EXPECT_EQ(ui.messages.back().text, L"Do you really want to delete the identity entry number 2?");
    EXPECT_EQ(again.GetIdentityRowCount(), 1);
    EXPECT_EQ(again.GetIdentityRow(), 0) << "the new last row";
}

// A header click sorts by that column, ascending first and then descending; every row keeps its
// number, the selected entry stays selected, and a deletion takes its number out.
TEST_F(IdentityTest, AHeaderClickSortsTheEntriesAndTheSelectionFollows) {
    CBirthPageData& page = Page(carl);
    const struct {
        int kind;
        const wchar_t* value;
        const wchar_t* date;
    } entries[] = {{CBirthPageData::IDENTITY_RELIGION, L"lutheran", L"1930"},
                   {CBirthPageData::IDENTITY_NATIONALITY, L"German", L""},
                   {CBirthPageData::IDENTITY_CITIZENSHIP, L"Austrian", L"1910"}};
    for (const auto& entry : entries) {
        // With a row still selected the next entry could be taken as a change to it, so the
        // selection is cleared first.
        page.SelectIdentityRow(-1);
        Enter(page, entry.kind, entry.value, entry.date);
        ASSERT_TRUE(page.AddIdentity());
    }
    ASSERT_TRUE(page.SelectIdentityRow(0)); // lutheran
    auto column = [&page](int index) {
        std::vector<std::wstring> texts;
        for (int row = 0; row < page.GetIdentityRowCount(); ++row)
            texts.push_back(page.IdentityRowText(row, index));
        return texts;
    };
    using Texts = std::vector<std::wstring>;
    page.SortIdentity(2);
    EXPECT_TRUE(page.IsIdentitySortAscending());
    EXPECT_EQ(column(2), (Texts{L"Austrian", L"German", L"lutheran"})) << "letter case aside";
    // The entries were added as lutheran 1, German 2 and Austrian 3, and the numbers travel with
    // their rows.
    EXPECT_EQ(column(0), (Texts{L"3", L"2", L"1"}));
    EXPECT_EQ(page.GetIdentityRow(), 2);
    EXPECT_EQ(page.m_entry.value, L"lutheran");
    page.SortIdentity(2);
    EXPECT_EQ(column(2), (Texts{L"lutheran", L"German", L"Austrian"}));
    EXPECT_EQ(page.GetIdentityRow(), 0);
    page.SortIdentity(3);
    EXPECT_EQ(column(3), (Texts{L"1910", L"1930", L""})) << "the undated last";
    page.SortIdentity(0);
    EXPECT_EQ(column(0), (Texts{L"1", L"2", L"3"}));

    ASSERT_TRUE(page.SelectIdentityRow(0));
    ui.Answer(IDYES);
    ASSERT_TRUE(page.DeleteIdentity());
    // Number 1 is gone and the rest close up: German goes from 2 to 1 and Austrian from 3 to 2.
    EXPECT_EQ(column(0), (Texts{L"1", L"2"}));
    EXPECT_EQ(column(2), (Texts{L"German", L"Austrian"}));
}

// A country that a citizenship entry made leaves the family's list again with a Cancel; one that
// was there before stays.
TEST_F(IdentityTest, ACancelTakesBackTheCountryACitizenshipMade) {
    // This country is in the list before the editor opens, so the Cancel must leave it there even
    // though an entry uses it below.
    ASSERT_EQ(family->AddCountry(L"Freeland"), 1);
    CBirthPageData& page = Page(carl);
    Enter(page, CBirthPageData::IDENTITY_CITIZENSHIP, L"Danish", L"1911");
    ASSERT_TRUE(page.AddIdentity());
    Enter(page, CBirthPageData::IDENTITY_CITIZENSHIP, L"Freeland", L"1920");
    ASSERT_TRUE(page.AddIdentity());
    EXPECT_NE(family->FindCountry(L"Danish"), nullptr);
    ui.Answer(IDNO);
    ASSERT_TRUE(sheet->Cancel());
    Close();
    EXPECT_EQ(family->FindCountry(L"Danish"), nullptr);
    EXPECT_NE(family->FindCountry(L"Freeland"), nullptr);
}

// A pending entry is stored by the page's save; one that refuses keeps the page instead of being
// reported stored, and an entry from the selected row updates it rather than adding another.
TEST_F(IdentityTest, APendingEntryIsStoredOrKeepsThePage) {
    CBirthPageData& page = Page(carl);
    Enter(page, CBirthPageData::IDENTITY_NATIONALITY, L"German", L"");
    // No AddIdentity() was called; the save adds the pending entry itself.
    ASSERT_TRUE(sheet->Apply());
    EXPECT_EQ(page.GetIdentityRowCount(), 1);
    ASSERT_TRUE(page.SelectIdentityRow(0));
    Enter(page, CBirthPageData::IDENTITY_NATIONALITY, L"Prussian", L"");
    ASSERT_TRUE(sheet->Apply());
    EXPECT_EQ(page.GetIdentityRowCount(), 1);
    EXPECT_EQ(page.IdentityRowText(0, 2), L"Prussian");
    // The value is emptied but a date remains, so this is an incomplete entry and not simply
    // nothing to store.
    Enter(page, CBirthPageData::IDENTITY_NATIONALITY, L"", L"1950");
    EXPECT_FALSE(sheet->Apply());
    EXPECT_TRUE(page.IsIdentityPending());
    // Leaving the page asks; No drops the entry and the page may be left.
    ui.Answer(IDNO);
    EXPECT_TRUE(page.OnKillActive());
    EXPECT_FALSE(page.IsIdentityPending());
}

} // namespace
