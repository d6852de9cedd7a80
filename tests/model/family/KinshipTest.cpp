/*
 * Builds small families in memory with the linking operations and checks what the kinship queries
 * answer about them: legitimacy, parents, children, ancestors, partners and the sides of a couple.
 * A child is tied to its parents in two steps: a partnership relationship joins the partners, and
 * a link relationship joins the child to that partnership. Legitimacy hangs on the link, so one
 * child can be legitimate in one partnership and not in another. Where only one parent is given, a
 * placeholder person fills the other place, and several tests fix when such a placeholder counts.
 */
#include "model/attributes/CAttributes.h"
#include "model/dates/CDate.h"
#include "model/dates/DateTexts.h"
#include "model/events/CEventF.h"
#include "platform/core/ProgramFolder.h"
#include "platform/loc/CLocalization.h"
#include "platform/loc/Localization.h"
#include "platform/text/TextFields.h"
#include "tests/model/family/InMemoryFamily.h"
#include "tests/support/ScratchFolder.h"

#include <algorithm>
#include <cwctype>

namespace {

using IDs = std::vector<unsigned>;

class KinshipTest : public InMemoryFamilyTest {
protected:
    // The child's link to the partnership, qualified by a legitimacy attribute of the given type,
    // value and user text (type 0: no attribute at all).
    CRelationship* LinkWith(int type, int value, const std::wstring& text) {
        // Each call makes three new persons, so the rows of a table test do not disturb one
        // another although they share one family.
        CPerson* father = Man(L"F");
        CPerson* mother = Woman(L"M");
        CPerson* child = Man(L"C");
        CRelationship* partnership = family.AddPartnerToPerson(father, mother, 0);
        CRelationship* link = family.AddChildToPartnership(partnership, child, 0);
        // Linking may already have given the link an attribute. Clearing the field makes type 0 a
        // link with none, and leaves the other types to be judged by their own attribute alone.
        link->m_nAttribute = 0;
        if (type != 0) {
            // The tie runs both ways: the attribute is filed under the link's identifier as its
            // owner, and the link gets the attribute's identifier further down.
            CAttribute* attribute = CAttributes::AddAttributeWithValue(&family.m_Attributes, type, value,
                                                                       OBJECT_RELATIONSHIP, link->m_nID, 0);
            if (!text.empty())
                attribute->SetUserText(text);
            link->m_nAttribute = attribute->m_nID;
        }
        return link;
    }
    // A marriage event of the partnership on the given date phrase.
    void Marry(CRelationship* partnership, const wchar_t* phrase) {
        CDate first, second;
        // The parser fills two dates, but a single year such as 1950 needs just the first. A
        // failed assertion here leaves only this helper, not the calling test.
        ASSERT_TRUE(DatePhraseToDates(phrase, &first, &second));
        auto* date = new CDate(1);
        date->Assign(first);
        // The date joins the family before the event takes its identifier. Both objects are handed
        // over to the family and are not deleted here.
        family.AddDate(date);
        auto* marriage = new CEventF(1);
        marriage->event_type_id = 29;
        // The event belongs to the partnership and not to either partner, so the date must be
        // reached through the relationship.
        marriage->referenced_object_type_id = OBJECT_RELATIONSHIP;
        marriage->referenced_object_id = partnership->m_nID;
        marriage->date1_id = date->m_nID;
        family.m_Events.Add(marriage);
    }
};

std::wstring Upper(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return std::towupper(c); });
    return text;
}

TEST_F(KinshipTest, LegitimacyOfAChildLinkFollowsItsAttribute) {
    // The legitimate text comes from the language file.
    ScratchFolder program;
    program.WriteFile("Loc/Tribora.xml",
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Tribora><Language><Messages>"
                      "<T ID=\"1004\" Caption=\"ehelich\"/></Messages></Language></Tribora>");
    // The order matters: the file is written, the folder is pointed at it, and only then is the
    // localization loaded and the text read. The fourth row is built from that text.
    SetExecutableFolderForTesting(program.Path());
    ASSERT_TRUE(GetLocalization().LoadLocalization());
    const std::wstring legitimate = LoadLocalizedString(1004);
    ASSERT_EQ(legitimate, L"ehelich");
    const struct {
        int type, value;
        std::wstring text;
        int expected;
    } rows[] = {
        {0, 0, L"", 1},               // no attribute
        {2, 1, L"", 1},               // legitimate value
        {2, 5, L"", 0},               // the other value
        {2, 7, Upper(legitimate), 1}, // the legitimate text, whatever its case
        {2, 7, L"adopted", 0},        // another text
        {19, 1, L"", 0},              // an attribute of another type
    };
    for (const auto& row : rows) {
        // The trace number joins type and value: type 19 with value 1 shows as 1901. Both rows
        // with value 7 show as 207 and differ only in their text.
        SCOPED_TRACE(row.type * 100 + row.value);
        CRelationship* link = LinkWith(row.type, row.value, row.text);
        EXPECT_EQ(family.IsLegitimateChildLink(link), row.expected);
        // The way back from the link: its from person is the child, its target is the partnership,
        // and the from person of the partnership is the father, who was passed first when the
        // couple was made.
        CPerson* child = family.GetPersonByID(link->m_nIndividualFrom);
        CRelationship* partnership = family.m_Relationships.GetByID(link->m_nRelationshipTo, true);
        CPerson* father = family.GetPersonByID(partnership->m_nIndividualFrom);
        EXPECT_EQ(family.IsLegitimateChildOf(father, child), row.expected);
        EXPECT_EQ(family.HasLegitimateParents(child), row.expected);
        EXPECT_EQ(family.GetLegitimateParentsPartnership(child), row.expected ? partnership : nullptr);
    }
    // No link at all answers 0, unlike a link without an attribute, which answers 1.
    EXPECT_EQ(family.IsLegitimateChildLink(nullptr), 0);
    // Localization and program folder are shared by the whole process, so both are put back for
    // the tests that follow.
    GetLocalization().FreeLocalization();
    SetExecutableFolderForTesting({});
}

TEST_F(KinshipTest, TheLegitimateOfTwoParentsPartnershipsIsFound) {
    CPerson* child = Man(L"C");
    CPerson* mother = Woman(L"M");
    // Linked first to an unknown father, then to a known one: the second link gets value 5
    // since the child already had legitimate parents.
    family.AddParentToPerson(child, mother, 0);
    CPerson* father = Man(L"F");
    CRelationship* couple = family.AddPartnerToPerson(father, mother, 0);
    CRelationship* second = family.AddChildToPartnership(couple, child, 0);
    EXPECT_EQ(family.IsLegitimateChildLink(second), 0);
    // The legitimate partnership is the one with the placeholder father, not the couple. Hence the
    // mother, who is in both, has the child as legitimate, while the known father does not.
    CRelationship* first = family.GetLegitimateParentsPartnership(child);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, couple);
    EXPECT_EQ(family.IsLegitimateChildOf(father, child), 0);
    EXPECT_EQ(family.IsLegitimateChildOf(mother, child), 1);
    EXPECT_EQ(family.IsLegitimateChildOfEither(father, mother, child), 1);
    // Unlinked from the mother: the placeholder's link goes with the placeholder; the known
    // father keeps the child, with a new placeholder mother and the link still not legitimate.
    CPerson* placeholder = family.GetPersonByID(first->m_nIndividualFrom);
    ASSERT_TRUE(placeholder && placeholder->m_bUnknownPerson);
    EXPECT_EQ(family.UnlinkChildFromParent(mother->m_nID, child->m_nID, GENDER_FEMALE), 1);
    EXPECT_TRUE(placeholder->IsDeleted());
    EXPECT_EQ(family.GetLegitimateParentsPartnership(child), nullptr);
    EXPECT_EQ(family.GetParent(child, 1), father);
    // The second argument picks the parent: 1 gives the father, 0 the mother.
    CPerson* newMother = family.GetParent(child, 0);
    ASSERT_NE(newMother, nullptr);
    EXPECT_TRUE(newMother->m_bUnknownPerson);
    EXPECT_EQ(second->GetState(), STATE_CHANGED);
    // The expected identifier is read from the link after the unlinking, so this checks that child
    // and link agree on one partnership, and that the first one is gone from the child's list.
    EXPECT_EQ(child->m_arrParentsPartnerships, IDs{static_cast<unsigned>(second->m_nRelationshipTo)});
    EXPECT_EQ(mother->m_arrChildLinks, IDs{});
}

// Without any parents the queries answer 0 or null instead of failing, and the passed list may
// stay empty.
TEST_F(KinshipTest, APersonWithoutParents) {
    CPerson* alone = Man(L"A");
    IDs parents;
    EXPECT_EQ(family.GetParents(alone, parents, 3, 0), 0);
    EXPECT_EQ(family.GetParent(alone, 1), nullptr);
    EXPECT_EQ(family.GetParent(alone, 0), nullptr);
    EXPECT_EQ(family.IsAncestor(alone->m_nID, Man(L"B")->m_nID), 0);
    EXPECT_EQ(family.GetLegitimateParentsPartnership(alone), nullptr);
    EXPECT_EQ(family.HasOtherParents(alone, Man(L"X"), Woman(L"Y")), 0);
}

TEST_F(KinshipTest, OtherParentsAreAnyPairButTheOwnInEitherOrder) {
    CPerson* child = Man(L"C");
    CPerson* father = Man(L"F");
    CPerson* mother = Woman(L"M");
    Parents(child, father, mother);
    CPerson* stranger = Woman(L"S");
    EXPECT_EQ(family.HasOtherParents(child, father, mother), 0);
    EXPECT_EQ(family.HasOtherParents(child, mother, father), 0);
    EXPECT_EQ(family.HasOtherParents(child, father, stranger), 1);
    // A missing parent is no contradiction: null beside the real mother still counts as the
    // child's own pair.
    EXPECT_EQ(family.HasOtherParents(child, nullptr, mother), 0);
}

TEST_F(KinshipTest, AParentOnTheWrongSideIsNotTakenForThatSide) {
    CPerson* child = Man(L"C");
    CPerson* father = Man(L"F");
    CPerson* mother = Woman(L"M");
    Parents(child, father, mother);
    // The side is changed after the linking, so the father still stands first in the partnership
    // but carries the other side. He then drops out of both answers: side 1 finds nobody, side 2
    // finds the mother alone.
    father->m_nPartnerSide = PARTNER_SIDE_TO;
    IDs parents;
    // No parent is left on that side, and the answer says so.
    EXPECT_EQ(family.GetParents(child, parents, 1, 0), 0);
    EXPECT_TRUE(parents.empty());
    EXPECT_EQ(family.GetParents(child, parents, 2, 0), 1);
    EXPECT_EQ(parents, IDs{static_cast<unsigned>(mother->m_nID)});
}

TEST_F(KinshipTest, PlaceholdersCountAsParentsButNotAsChildren) {
    CPerson* mother = Woman(L"M");
    CPerson* known = Man(L"K");
    // Adding a child to a single person also makes a partnership with a placeholder, which is
    // therefore the mother's first and only one below.
    family.AddChildToPerson(mother, known, 0);
    CPerson* placeholder = family.CreateUnknownPerson(GENDER_MALE);
    CRelationship* partnership =
        family.m_Relationships.GetByID(static_cast<int>(mother->m_arrPartnerships[0]), true);
    ASSERT_NE(partnership, nullptr);
    CPerson* partner = family.GetPersonByID(partnership->GetOtherPerson(mother->m_nID));
    ASSERT_TRUE(partner && partner->m_bUnknownPerson);
    family.AddChildToPartnership(partnership, placeholder, 0);

    CFamily::PersonArray couple;
    family.GetChildrenOfCouple(mother, partner, couple);
    // The query for a couple returns both children, the known one and the placeholder, whereas the
    // query for one person leaves the placeholder out.
    EXPECT_EQ(couple.size(), 2u);
    IDs children;
    family.GetChildren(mother, children, 0);
    EXPECT_EQ(children, IDs{static_cast<unsigned>(known->m_nID)});
    EXPECT_EQ(family.IsDescendant(mother->m_nID, placeholder->m_nID), 0);
    EXPECT_EQ(family.IsDescendant(mother->m_nID, known->m_nID), 1);
    // Upwards the rule is the opposite: the placeholder father counts as an ancestor of the known
    // child.
    EXPECT_EQ(family.IsAncestor(known->m_nID, partner->m_nID), 1);
    CFamily::PersonArray ancestors;
    family.GetAncestors(known, ancestors);
    EXPECT_NE(std::find(ancestors.begin(), ancestors.end(), partner), ancestors.end());
}

TEST_F(KinshipTest, PartnersByMarriageDateUndatedFirst) {
    CPerson* person = Man(L"P");
    CPerson* married = Woman(L"A");
    CPerson* undated = Woman(L"B");
    // The dated partner is linked first, so plain order of linking would give A, B. The expected
    // B, A shows that the date decides and that a missing date sorts before 1950.
    Marry(family.AddPartnerToPerson(person, married, 0), L"1950");
    family.AddPartnerToPerson(person, undated, 0);
    IDs partners;
    EXPECT_EQ(family.GetPartnersByDate(person, partners, 1), 1);
    EXPECT_EQ(partners, (IDs{static_cast<unsigned>(undated->m_nID), static_cast<unsigned>(married->m_nID)}));
}

TEST_F(KinshipTest, LastUnknownPartner) {
    CPerson* single = Man(L"S");
    EXPECT_EQ(family.GetLastUnknownPartner(single), nullptr);
    CPerson* wife = Woman(L"W");
    family.AddPartnerToPerson(single, wife, 0);
    // With no placeholder among the partners the query falls back on a known one, here the wife.
    // It gives null only when there is no partner at all.
    EXPECT_EQ(family.GetLastUnknownPartner(single), wife);

    // A placeholder partner (from an unknown-parent link) and a later known one.
    CPerson* mother = Woman(L"M");
    family.AddChildToPerson(mother, Man(L"C"), 0);
    CPerson* placeholder = family.GetPersonByID(
        family.m_Relationships.GetByID(static_cast<int>(mother->m_arrPartnerships[0]), true)
            ->GetOtherPerson(mother->m_nID));
    ASSERT_TRUE(placeholder && placeholder->m_bUnknownPerson);
    CPerson* later = Man(L"L");
    Marry(family.AddPartnerToPerson(later, mother, 0), L"1960");
    // The placeholder wins over the known partner, although that one was linked later and has a
    // dated marriage.
    EXPECT_EQ(family.GetLastUnknownPartner(mother), placeholder);
}

TEST_F(KinshipTest, UnrelatedPersons) {
    CPerson* main = Man(L"Main");
    CPerson* stranger = Man(L"S");
    CPerson* father = Man(L"F");
    CPerson* mother = Woman(L"M");
    Parents(main, father, mother);
    // The numbering has to run first, since the next check reads the number it gives to a person
    // without a tie to the main person.
    Number(main);
    EXPECT_EQ(stranger->m_nSosaNumber, SOSA_IN_LAW);
    EXPECT_EQ(family.IsUnrelatedPerson(stranger, main), 1);
    EXPECT_EQ(family.IsUnrelatedPerson(main, main), 0);
    EXPECT_EQ(family.IsUnrelatedPerson(nullptr, main), 0);
}

// Sides of two partners by their genders and the sides they had before.
TEST_F(KinshipTest, AssignPartnerSidesByGenderAndSide) {
    // In the rows each person has a gender and a former side, followed by the two sides expected.
    // With two men both on S2, the first keeps it and the second moves to S1. A man already on S2
    // keeps it too, and the woman without a side gets S1. Not every row ends with opposite sides:
    // a man and a woman both on S1 stay so.
    constexpr int M = GENDER_MALE, F = GENDER_FEMALE, U = GENDER_UNKNOWN;
    constexpr int S1 = PARTNER_SIDE_FROM, S2 = PARTNER_SIDE_TO, N = PARTNER_SIDE_NONE;
    const struct {
        int gA, sA, gB, sB;
        int expectA, expectB;
    } rows[] = {
        {M, S1, M, N, S1, S2}, {M, S2, M, S2, S2, S1}, {F, N, F, S1, S2, S1}, {U, N, U, N, S1, S2},
        {M, N, F, S1, S1, S2}, {F, N, M, N, S2, S1},   {U, N, F, S1, S1, S1}, {U, N, M, N, S2, N},
        {M, S2, F, N, S2, S1}, {M, S1, F, S1, S1, S1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.gA << row.sA << row.gB << row.sB);
        CPerson* a = family.CreatePerson(L"A", L"X", row.gA);
        CPerson* b = family.CreatePerson(L"B", L"X", row.gB);
        // The sides are set after creation, so each row starts from its own values and not from
        // what creating the person chose.
        a->m_nPartnerSide = row.sA;
        b->m_nPartnerSide = row.sB;
        family.AssignPartnerSides(a, b);
        EXPECT_EQ(a->m_nPartnerSide, row.expectA);
        EXPECT_EQ(b->m_nPartnerSide, row.expectB);
    }
}

} // namespace
