// The texts by which a person or a couple is shown: the display name, the hover texts of a
// person and of a couple, the rows of the couple's event list, and the person context menu.

#include "session/family/PersonTexts.h"
#include "platform/core/Registry.h"
#include "tests/session/family/PersonFamily.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PersonTextsTest : public ::testing::Test {
protected:
    // A name record of the person with the given parts, as its actual name.
    CPersonNames* Name(CPerson* person, const std::wstring& given, const std::wstring& surname) {
        auto* name = new CPersonNames(1);
        name->m_nIndividualID = person->m_nID;
        name->SetGivenNames(given);
        name->SetSurname(surname);
        person->m_Names.Add(name);
        return name;
    }
    static std::wstring Info(CPerson* person, bool detailed = false) {
        std::wstring text;
        GetPersonInfoText(person, &text, nullptr, detailed);
        return text;
    }

    PersonFamily f;
};

TEST_F(PersonTextsTest, DisplayNameTable) {
    struct Case {
        const wchar_t *prefix, *given, *surnamePrefix, *surname, *suffix, *alias;
        bool parts, twoLines;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"", L"Anna", L"", L"Berg", L"", L"", true, false, L"Anna Berg"},
        {L"Dr.", L"Anna", L"von", L"Berg", L"Jr.", L"", true, false, L"Dr. Anna von Berg Jr."},
        {L"Dr.", L"Anna", L"von", L"Berg", L"Jr.", L"", false, false, L"Anna Berg"},
        {L"Dr.", L"Anna", L"von", L"Berg", L"Jr.", L"", true, true, L"Dr. Anna\nvon Berg Jr."},
        {L"", L"Anna", L"", L"Berg", L"", L"Nana", true, false, L"Anna Berg [Nana]"},
        {L"", L"", L"", L"", L"", L"Nana", true, false, L"[Nana]"},
        {L"", L"", L"", L"Berg", L"", L"", true, false, L"Berg"},
        {L"", L"Anna", L"", L"", L"", L"", true, true, L"Anna"},
        {L"", L"  Anna", L"", L"Berg  ", L"", L"", true, false, L"Anna Berg"},
        // A name record without any text gives the empty text, not the number.
        {L"", L"", L"", L"", L"", L"", true, false, L""},
    };
    for (const Case& c : cases) {
        CPerson* person = f.Nameless(3);
        CPersonNames* name = Name(person, c.given, c.surname);
        name->SetPrefix(c.prefix);
        name->SetSurnamePrefix(c.surnamePrefix);
        name->SetSuffix(c.suffix);
        name->SetAlias(c.alias);
        EXPECT_EQ(GetPersonDisplayName(person, c.parts, c.twoLines), c.expected)
            << c.given << "|" << c.surname;
    }
    EXPECT_EQ(GetPersonDisplayName(nullptr), L"");
}

TEST_F(PersonTextsTest, DisplayNameWithoutNameRecordShowsTheStoredNumberEvenZero) {
    EXPECT_EQ(GetPersonDisplayName(f.Nameless(42)), L"Person 42");
    EXPECT_EQ(GetPersonDisplayName(f.Nameless(0)), L"Person 0");
}

TEST_F(PersonTextsTest, HoverTextOfAPersonHasNamesBirthAndDeathAndItsHeading) {
    CPerson* anna = f.Woman(L"Anna", L"Berg");
    // A birth at 10:30 shows its time; a death at midnight does not.
    f.Born(anna, L"01.02.1900", L"10:30");
    f.Died(anna, L"03.04.1980", L"00:00");
    EXPECT_EQ(Info(anna), L"Given names:  Anna\nSurname:      Berg\nBirth:        01.02.1900 10:30\n"
                          L"Death:        03.04.1980##Person information");
    const HoverText split = SplitHoverText(Info(anna));
    EXPECT_EQ(split.heading, L"Person information");
    EXPECT_EQ(split.body.substr(0, 18), L"Given names:  Anna");

    // Without events the line feed after the surname goes.
    EXPECT_EQ(Info(f.Man(L"Carl")), L"Given names:  Carl\nSurname:      Berg##Person information");
    // A birth event without a date record gives no line.
    CPerson* dora = f.Woman(L"Dora");
    f.Event(OBJECT_PERSON, dora->m_nID, EVENT_TYPE_BIRTH, L"", L"Rome");
    EXPECT_EQ(Info(dora), L"Given names:  Dora\nSurname:      Tal##Person information");
}

TEST_F(PersonTextsTest, DetailedHoverTextListsPartnersOnlyFromTwoOn) {
    CPerson* bob = f.Man(L"Bob");
    CPerson* ann = f.Woman(L"Ann");
    CPerson* eve = f.Woman(L"Eve");
    bob->SetSosaTextField(L"1");
    bob->m_nSosaNumber = 1;
    CRelationship* first = f.Marry(bob, ann);
    // One partner: no marriage line.
    EXPECT_EQ(Info(bob, true), L"Given names:  Bob\nSurname:      Berg\n      (Sosa no. 1)\n"
                               L"Gender:       male##Person information");
    CRelationship* second = f.Marry(bob, eve);
    f.Married(second, L"1930", L"Rome");
    f.Married(first, L"", L"Paris");
    // Ordered by marriage date (undated first); the place alone has no date part.
    EXPECT_EQ(Info(bob, true), L"Given names:  Bob\nSurname:      Berg\n      (Sosa no. 1)\n"
                               L"Gender:       male\nMarriage with Ann Tal( in Paris)\n"
                               L"Marriage with Eve Tal( at 1930 in Rome)##Person information");
    // Not detailed: no partners, no Sosa line.
    EXPECT_EQ(Info(bob), L"Given names:  Bob\nSurname:      Berg##Person information");
    // The settings' "Info" 1 makes every hover text the detailed one.
    f.session.ChangeOptions([&](CTriboraOptions& options) { options.m_nInfo = 1; });
    EXPECT_EQ(Info(bob), Info(bob, true));
}

TEST_F(PersonTextsTest, DetailedHoverTextEndsWithTheContactAddress) {
    CPerson* ann = f.Woman(L"Ann");
    f.ContactAddress(ann, L"Main Street 1", L"Paris");
    const std::wstring text = Info(ann, true);
    EXPECT_NE(text.find(L"\nAddress:      Main Street 1;Paris"), std::wstring::npos) << text;
    EXPECT_EQ(Info(ann).find(L"Address"), std::wstring::npos);
}

TEST_F(PersonTextsTest, HoverTextLeavesTheOutputsAloneWhereThePartSaysSo) {
    // Without an actual name the text stays as it was.
    std::wstring text = L"kept";
    GetPersonInfoText(f.Nameless(5), &text, nullptr, true);
    EXPECT_EQ(text, L"kept");
    GetPersonInfoText(nullptr, &text, nullptr, true);
    EXPECT_EQ(text, L"kept");

    // The picture link is written only for a detailed text: the actual picture, else empty.
    CPerson* ann = f.Woman(L"Ann");
    std::wstring link = L"kept";
    GetPersonInfoText(ann, nullptr, &link, false);
    EXPECT_EQ(link, L"kept");
    GetPersonInfoText(ann, nullptr, &link, true);
    EXPECT_EQ(link, L"");
    f.Picture(ann, L"/photos/ann.png");
    GetPersonInfoText(ann, nullptr, &link, true);
    EXPECT_EQ(link, L"/photos/ann.png");
}

TEST_F(PersonTextsTest, CoupleHoverTextAndEventRows) {
    CPerson* bob = f.Man(L"Bob");
    CPerson* ann = f.Woman(L"Ann");
    CRelationship* couple = f.Marry(bob, ann);
    f.UnionKind(couple, L"Civil union");

    // Without events: text 1631 as the body, and only the three heading rows.
    EXPECT_EQ(GetCoupleInfoText(bob, ann),
              L"Event: none##Husband: Bob Berg\r\nWife:    Ann Tal\r\nKind of union: Civil union");
    std::vector<std::wstring> rows{L"before"};
    GetCoupleEventRows(bob, ann, rows);
    EXPECT_EQ(rows, (std::vector<std::wstring>{L"before", L"Husband: Bob Berg", L"Wife:    Ann Tal",
                                               L"Kind of union: Civil union"}));

    f.Married(couple, L"1920", L"Paris");
    f.Event(OBJECT_RELATIONSHIP, couple->m_nID, 30, L"05.06.1919", L"", L"14:05");
    f.Event(OBJECT_RELATIONSHIP, couple->m_nID, 30, L"", L"Rome");
    // In the given order of the persons: the wife's line first.
    EXPECT_EQ(GetCoupleInfoText(ann, bob),
              L"Event: Marriage\n        Date:  1920\n        Place: Paris\r\n"
              L"Event: Engagement\n        Date:  05.06.1919\n        Place: \r\n"
              L"Event: Engagement\n        Date:  unknown\n        Place: Rome"
              L"##Wife:    Ann Tal\r\nHusband: Bob Berg\r\nKind of union: Civil union");
    rows.clear();
    GetCoupleEventRows(bob, ann, rows);
    EXPECT_EQ(rows, (std::vector<std::wstring>{L"Husband: Bob Berg", L"Wife:    Ann Tal",
                                               L"Kind of union: Civil union", L"Marriage", L"1920", L"Paris",
                                               L"Engagement", L"05.06.1919 14:05", L"", L"Engagement",
                                               L"unknown", L"Rome"}));
}

TEST_F(PersonTextsTest, CoupleTextsNeedACoupleAndBothNames) {
    CPerson* bob = f.Man(L"Bob");
    CPerson* ann = f.Woman(L"Ann");
    CPerson* nameless = f.Nameless(9, GENDER_FEMALE);
    f.Marry(bob, nameless);
    std::vector<std::wstring> rows;
    // Not a couple; a partner without a name; a missing person.
    for (CPerson* other : {ann, nameless, static_cast<CPerson*>(nullptr)}) {
        EXPECT_EQ(GetCoupleInfoText(bob, other), L"");
        GetCoupleEventRows(bob, other, rows);
    }
    EXPECT_TRUE(rows.empty());

    // Without a kind of union the third row is text 1635.
    CPerson* eve = f.Woman(L"Eve");
    CRelationship* couple = f.Marry(bob, eve);
    couple->m_nAttribute = 0;
    GetCoupleEventRows(bob, eve, rows);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2], L"Kind of union: ");
}

TEST(HoverText, SplitsAtTheFirstMarker) {
    EXPECT_EQ(SplitHoverText(L"body##head##more").heading, L"head##more");
    EXPECT_EQ(SplitHoverText(L"body##head##more").body, L"body");
    EXPECT_EQ(SplitHoverText(L"no marker").heading, L"");
    EXPECT_EQ(SplitHoverText(L"no marker").body, L"no marker");
}

} // namespace
