// The names and gender page: the names list with its rules, the gender, and the summary of
// birth and death with the person's living flag.

#include "editor/core/NamesPageData.h"
#include "model/attributes/CAttributes.h"
#include "model/dates/CDate.h"
#include "tests/editor/core/PersonEditorFixture.h"

namespace {

// Adds one shortcut to the fixture, so that each test can open a sheet and get its names page in a
// single call.
class NamesPageTest : public PersonEditorFixture {
protected:
    // Opens a fresh sheet, by default with the names page alone, and hands out a page that the
    // sheet owns. The reference is dead after Close or the next Open, so a test that opens twice
    // must take a new one. The list must include the names page, because the lookup by code and
    // the cast are not checked.
    CNamesPageData& Names(CPerson* person, const std::wstring& pages = L"0", bool newPerson = false) {
        Open(person, pages, newPerson);
        return Page<CNamesPageData>(PERSON_PAGE_NAMES);
    }
};

TEST_F(NamesPageTest, ShowsTheNamesAndMakesNoEventWhenShown) {
    CNamesPageData& page = Names(dora);
    ASSERT_EQ(page.GetRowCount(), 1);
    EXPECT_EQ(page.GetSelectedRow(), 0);
    EXPECT_EQ(page.m_fields.givenNames, L"Dora");
    EXPECT_EQ(page.m_fields.surname, L"Stein");
    EXPECT_EQ(page.GetGenderIndex(), 1);
    EXPECT_FALSE(page.IsDeceased());
    // Working is the edit's copy of the person, so an event made merely by showing the page would
    // already be found here, before any Apply.
    EXPECT_EQ(Working().GetEvent(EVENT_TYPE_BIRTH), nullptr) << "no empty birth event from showing the page";
    // Apply succeeds with nothing to do, and the session must still count as unmodified.
    EXPECT_TRUE(sheet->Apply());
    EXPECT_FALSE(session->IsModified());
}

TEST_F(NamesPageTest, OnlyOneBirthNameByAddAndByUpdate) {
    CNamesPageData& page = Names(dora);
    // Dora's birth name is selected and fills the fields, so they are emptied first to describe a
    // separate name.
    page.m_fields = CNamesPageData::NameFields();
    page.m_fields.typeID = NAME_TYPE_BIRTH;
    page.m_fields.surname = L"Klein";
    EXPECT_FALSE(page.AddName());
    EXPECT_EQ(page.GetBadControl(), CNamesPageData::CTRL_NAME_TYPE);
    EXPECT_EQ(Texts().back(), L"Only one name may have this type.");

    page.m_fields.typeID = NAME_TYPE_MARRIED;
    ASSERT_TRUE(page.AddName());
    EXPECT_EQ(page.GetRowCount(), 2);
    // The added name becomes the selected row, so the Update below is aimed at row 1 and not at
    // the birth name.
    EXPECT_EQ(page.GetSelectedRow(), 1);
    // The married name may not become a second birth name by Update either.
    page.m_fields.typeID = NAME_TYPE_BIRTH;
    // The test writes m_fields directly, as typing would, and has to tell the page about it.
    page.OnNameEdited();
    EXPECT_FALSE(page.UpdateName());
    EXPECT_EQ(page.GetRow(1)->m_nNameTypeID, NAME_TYPE_MARRIED);
    // The birth name itself may be updated as a birth name.
    ui.Answer(IDNO);
    // The refused change of type is still pending on row 1, so leaving that row asks a question.
    // The answer No drops the change and lets the selection move.
    ASSERT_TRUE(page.SelectRow(0));
    page.m_fields.nickname = L"Dori";
    page.OnNameEdited();
    EXPECT_TRUE(page.UpdateName());
}

TEST_F(NamesPageTest, DeletingANameKeepsTheOthersAndMovesTheSelection) {
    CNamesPageData& page = Names(dora);
    page.m_fields.typeID = NAME_TYPE_MARRIED;
    page.m_fields.surname = L"Klein";
    ASSERT_TRUE(page.AddName());
    // Kept so that the record can still be looked at after it has left the list: deleting marks it
    // STATE_DELETED and does not free it.
    CPersonNames* married = page.GetRow(1);
    // No keeps the name.
    ui.Answer(IDNO);
    EXPECT_FALSE(page.DeleteName());
    ui.Answer(IDYES);
    ASSERT_TRUE(page.DeleteName());
    EXPECT_EQ(married->GetState(), STATE_DELETED);
    EXPECT_EQ(page.GetRowCount(), 1);
    EXPECT_EQ(page.GetSelectedRow(), 0) << "the new last row";
    // Counts on the family's person, not on the working copy. No Apply has run, so her one
    // original name must still be live.
    EXPECT_EQ(LiveNames(dora), 1);
    ui.Answer(IDYES);
    ASSERT_TRUE(page.DeleteName());
    // With no rows left the selection is -1, and the fields fall back to an empty birth name,
    // ready for the next entry.
    EXPECT_EQ(page.GetSelectedRow(), -1);
    EXPECT_EQ(page.m_fields.typeID, NAME_TYPE_BIRTH);
    EXPECT_TRUE(page.m_fields.surname.empty());
}

TEST_F(NamesPageTest, ANewPersonNeedsANameAndTypingOneIsEnough) {
    // The person must have no live name at all, so whatever name records exist after the creation
    // are marked deleted before the sheet opens.
    CPerson* born = family->CreatePerson(L"", L"", GENDER_UNKNOWN);
    for (IFamilyObject* name : *born->m_Names.GetArray())
        name->ForceState(STATE_DELETED);
    CNamesPageData& page = Names(born, L"0", true);
    EXPECT_FALSE(sheet->OK());
    EXPECT_EQ(page.GetBadControl(), CNamesPageData::CTRL_GIVEN_NAMES);
    EXPECT_EQ(Texts().back(),
              L"Fill in the given names, the surname or the alias and add the name to the list.");
    // AddName is not called on purpose: OK itself has to turn the pending fields into a name.
    page.m_fields.surname = L"Wald";
    page.OnNameEdited();
    EXPECT_TRUE(sheet->OK());
    Close();
    // Read from the family's person after the sheet is gone, which shows that the typed name was
    // merged and not only staged.
    ASSERT_NE(born->GetActualName(), nullptr);
    EXPECT_EQ(born->GetActualName()->GetSurname(), L"Wald");
}

TEST_F(NamesPageTest, PendingNameIsAskedForWhenAnotherRowIsChosen) {
    CNamesPageData& page = Names(dora);
    page.m_fields.typeID = NAME_TYPE_MARRIED;
    page.m_fields.surname = L"Klein";
    ASSERT_TRUE(page.AddName());
    // Row 1 is selected since the Add, so this edit is pending against Klein.
    page.m_fields.surname = L"Kleiner";
    page.OnNameEdited();
    ui.Answer(IDNO);
    ASSERT_TRUE(page.SelectRow(0));
    EXPECT_EQ(page.GetRow(1)->GetSurname(), L"Klein") << "No keeps the record as it was";
    EXPECT_EQ(page.m_fields.surname, L"Stein");
    page.m_fields.surname = L"Steiner";
    page.OnNameEdited();
    // Yes stores the pending text in the row being left: row 0 becomes Steiner before row 1 is
    // selected.
    ui.Answer(IDYES);
    ASSERT_TRUE(page.SelectRow(1));
    EXPECT_EQ(page.GetRow(0)->GetSurname(), L"Steiner");
}

TEST_F(NamesPageTest, SortingOrdersTheRowsNotThePersonsNames) {
    CNamesPageData& page = Names(dora);
    page.m_fields.typeID = NAME_TYPE_MARRIED;
    page.m_fields.surname = L"Albers";
    ASSERT_TRUE(page.AddName());
    // The person's own first record, kept to show that sorting the page leaves the person's
    // collection in its order and its lookup by ID working.
    CPersonNames* first = static_cast<CPersonNames*>(dora->m_Names.GetAt(0));
    // Ascending by surname, Albers moves from row 1 to row 0 ahead of Stein. The selection follows
    // the name and not the row number, so it becomes 0 as well.
    page.SortRows(CNamesPageData::COL_SURNAME, true);
    EXPECT_EQ(page.GetRow(0)->GetSurname(), L"Albers");
    EXPECT_EQ(page.GetSelectedRow(), 0) << "the selected name stays selected";
    EXPECT_EQ(dora->m_Names.GetAt(0), first);
    EXPECT_EQ(dora->m_Names.GetByID(first->m_nID, true), first);
    page.SortRows(CNamesPageData::COL_SURNAME, false);
    EXPECT_EQ(page.GetRow(0)->GetSurname(), L"Stein");
}

TEST_F(NamesPageTest, ValidityDatesAreCheckedAgainstBirthAndDeath) {
    CNamesPageData& page = Names(carl);
    ASSERT_TRUE(page.TakeBirthDate(L"12.03.1900"));
    page.m_fields.typeID = NAME_TYPE_MARRIED;
    page.m_fields.surname = L"Klein";
    page.m_fields.validity = L"1.1.1890";
    // VerifyData returns the control at fault, or 0 when the fields are in order. Here 1890 lies
    // before the birth in 1900.
    EXPECT_EQ(page.VerifyData(true), CNamesPageData::CTRL_VALIDITY_DATE);
    EXPECT_EQ(Texts().back(),
              L"The date of Birth name (12.03.1900) is after the date of Married name (1.1.1890).");
    page.SetDeceased(true);
    ASSERT_TRUE(page.TakeDeathDate(L"1950"));
    // With the death in 1950 the allowed span is 1900 to 1950: 1960 is refused, and 1925 passes.
    // The time is checked too, so 12:60 still fails on its minutes.
    page.m_fields.validity = L"1960";
    EXPECT_EQ(page.VerifyData(true), CNamesPageData::CTRL_VALIDITY_DATE);
    page.m_fields.validity = L"1925";
    page.m_fields.validityTime = L"12:60";
    EXPECT_EQ(page.VerifyData(true), CNamesPageData::CTRL_VALIDITY_TIME);
    page.m_fields.validityTime = L"12:30";
    EXPECT_EQ(page.VerifyData(true), 0);
    ASSERT_TRUE(page.AddName());
    // The new date waits in the edit until the Apply.
    const int fromID = page.GetRow(1)->m_nValidFromID;
    EXPECT_EQ(family->GetDateByID(fromID), nullptr);
    // ReadDate looks through the edit, so it finds the staged date that the family does not have
    // yet. The Apply keeps the ID, which is why the same fromID finds the date in the family
    // afterwards.
    const CDate* from = sheet->ReadDate(fromID);
    ASSERT_NE(from, nullptr);
    EXPECT_EQ(from->GetTimeText(), L"12:30");
    ASSERT_TRUE(sheet->Apply());
    ASSERT_NE(family->GetDateByID(fromID), nullptr);
    EXPECT_EQ(family->GetDateByID(fromID)->GetTimeText(), L"12:30");
}

TEST_F(NamesPageTest, DeceasedBoxMakesAndDropsTheDeathEventAndTheLivingFlagFollowsOnSave) {
    CNamesPageData& page = Names(carl);
    page.SetDeceased(true);
    // The box alone makes the event in the working copy, before a date is known.
    CEventF* death = Working().GetEvent(EVENT_TYPE_DEATH);
    ASSERT_NE(death, nullptr);
    EXPECT_EQ(Working().m_bLiving, 1) << "the living flag changes only with the save";
    page.SetDeceased(false);
    // Unticking marks the event deleted, so the pointer can still be read while GetEvent no longer
    // returns it.
    EXPECT_EQ(death->GetState(), STATE_DELETED);
    EXPECT_EQ(Working().GetEvent(EVENT_TYPE_DEATH), nullptr);
    page.SetDeceased(true);
    ASSERT_TRUE(page.TakeDeathDate(L"1950"));
    EXPECT_TRUE(sheet->Apply());
    EXPECT_EQ(carl->m_bLiving, 0);
    // Looked up in the family by the person's ID, to see the event that the Apply merged.
    CEventF* merged = family->GetPersonEvent(EVENT_TYPE_DEATH, carl->m_nID);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->GetDateText(), L"1950");
}

TEST_F(NamesPageTest, BirthAndDeathChecks) {
    CNamesPageData& page = Names(carl);
    // A death before the birth counts only for a deceased person.
    ASSERT_TRUE(page.TakeBirthDate(L"1900"));
    // 1890 is before the birth in 1900, yet the result is 0 because the person is not marked
    // deceased. The same date is refused once the box is set.
    EXPECT_EQ(page.CheckDeathDate(L"1890", false), 0);
    page.SetDeceased(true);
    EXPECT_EQ(page.CheckDeathDate(L"1890", true), CNamesPageData::CTRL_DEATH_DATE);
    EXPECT_EQ(Texts().back(), L"The birth date (1900) is after the death date (1890).");
    EXPECT_FALSE(page.TakeDeathDate(L"1890"));
    EXPECT_TRUE(page.Death().m_strDate.empty()) << "a refused date is not taken";
    // A birth name without a validity date: an invalid birth time is still reported.
    page.Birth().m_strTime = L"25:00";
    // The hour 25 is out of range, and the time is reported although the date itself is good.
    EXPECT_EQ(page.CheckBirthDate(L"1900", false), CNamesPageData::CTRL_BIRTH_TIME);
    // A time without a date is told, not dropped.
    page.Birth().m_strTime = L"10:00";
    EXPECT_EQ(page.CheckBirthDate(L"", true), CNamesPageData::CTRL_BIRTH_TIME);
    EXPECT_EQ(Texts().back(),
              L"A time needs the date of the event. Enter the date or set the time back to 00:00.");
}

TEST_F(NamesPageTest, ADeathEnteredElsewhereSurvivesTheNamesPagesSave) {
    // The page is made while Carl has no death event, so at first it shows him as living.
    CNamesPageData& page = Names(carl, L"");
    // Another page gives the person a death date (without a place).
    ASSERT_NE(Working().SetEvent(EVENT_TYPE_DEATH, L"1950", L""), nullptr);
    // Coming back to the page reads the summary again from the working copy, which picks up the
    // death entered meanwhile. The Apply below must then keep the event.
    page.OnSetActive();
    EXPECT_TRUE(page.IsDeceased());
    EXPECT_EQ(page.Death().m_strDate, L"1950");
    EXPECT_TRUE(sheet->Apply());
    ASSERT_NE(family->GetPersonEvent(EVENT_TYPE_DEATH, carl->m_nID), nullptr);
    EXPECT_EQ(carl->m_bLiving, 0);
}

TEST_F(NamesPageTest, GenderChangeAndLivingFlagOnCancel) {
    CNamesPageData& page = Names(bob);
    page.SetDeceased(true);
    // Leaving the page writes its summary into the working copy only, so the two living flags
    // differ until an Apply or a Cancel.
    ASSERT_TRUE(page.OnKillActive());
    EXPECT_EQ(Working().m_bLiving, 0) << "leaving the page saves the summary";
    EXPECT_EQ(bob->m_bLiving, 1) << "the family's person waits for the Apply";
    ui.Answer(IDNO);
    EXPECT_TRUE(sheet->Cancel());
    Close();
    EXPECT_EQ(bob->m_bLiving, 1) << "Cancel leaves the living flag";

    // The first page went away with its sheet, so a new sheet and a new reference are needed.
    CNamesPageData& again = Names(bob);
    // Index 1 is female, as the first test shows for Dora.
    again.SetGenderIndex(1);
    ASSERT_TRUE(sheet->OK());
    Close();
    EXPECT_EQ(bob->m_nGender, GENDER_FEMALE);
    // Never saved yet: the person stays new, so that the save inserts it.
    EXPECT_EQ(bob->GetState(), STATE_NEW);
}

} // namespace
