/*
 * Checks the numbering of a family around one chosen person: ancestors get binary numbers (father
 * 2n, mother 2n + 1), other blood relatives the code -2 and everybody else -1. The family tests
 * build persons and links in memory, call Number and then read back number, text and generation
 * from the persons. Links have to stand before Number runs, and a second call replaces what the
 * first one left. Further tests apply the rule for a single person directly, feed in loops and
 * very long lines, and follow numbers that no longer fit the integer field and live on as text.
 */
#include "tests/model/family/InMemoryFamily.h"
#include "tests/support/ShippedTexts.h"

#include <gtest/gtest.h>

namespace {

using SosaTest = InMemoryFamilyTest;

struct Expected {
    CPerson* person;
    long long number;
    const wchar_t* text;
    // Counted from the person numbered around: 0 for that person, positive towards ancestors,
    // negative towards descendants. Side lines share the level of their blood relatives, so an
    // uncle has 1 and a cousin 0.
    int generation;
};

// Uses EXPECT throughout, so one wrong row does not hide the rows after it; the trace gives the
// identifier of the person concerned.
void ExpectNumbers(const std::vector<Expected>& table) {
    for (const Expected& row : table) {
        SCOPED_TRACE(row.person->m_nID);
        EXPECT_EQ(row.person->m_nSosaNumber, row.number);
        EXPECT_EQ(row.person->GetSosaTextField(), row.text);
        EXPECT_EQ(row.person->m_nGeneration, row.generation);
    }
}

TEST_F(SosaTest, AncestorsRelativesAndInLaws) {
    CPerson* main = Man(L"Main");
    CPerson* loner = Man(L"Loner");
    Number(main);
    ExpectNumbers({{main, 1, L"1", 0}, {loner, -1, L"A", 0}});
    EXPECT_EQ(family.GetNumberGenerations(), 1);

    CPerson* father = Man(L"Father");
    CPerson* mother = Woman(L"Mother");
    CPerson* gf1 = Man(L"GF1");
    CPerson* gm1 = Woman(L"GM1");
    CPerson* gf2 = Man(L"GF2");
    CPerson* gm2 = Woman(L"GM2");
    Parents(main, father, mother);
    Parents(father, gf1, gm1);
    Parents(mother, gf2, gm2);
    CPerson* wife = Woman(L"Wife");
    CRelationship* marriage = family.AddPartnerToPerson(main, wife, 0);
    CPerson* child = Man(L"Child");
    family.AddChildToPartnership(marriage, child, 0);
    CPerson* grandchild = Woman(L"Grandchild");
    // The child has no partner yet, so this call also brings in the placeholder partner looked up
    // further down.
    family.AddChildToPerson(child, grandchild, 0);
    CPerson* uncle = Man(L"Uncle");
    family.AddChildToPartnership(family.m_Relationships.FindPartnership(gf1->m_nID, gm1->m_nID), uncle, 0);
    CPerson* cousin = Woman(L"Cousin");
    family.AddChildToPerson(uncle, cousin, 0);

    Number(main);
    // The numbers follow from the child's: the mother is 3, so her father is 2 * 3 = 6 and her
    // mother 2 * 3 + 1 = 7.
    ExpectNumbers({{main, 1, L"1", 0},
                   {father, 2, L"2", 1},
                   {mother, 3, L"3", 1},
                   {gf1, 4, L"4", 2},
                   {gm1, 5, L"5", 2},
                   {gf2, 6, L"6", 2},
                   {gm2, 7, L"7", 2},
                   {wife, -1, L"A", 0},
                   {child, -2, L"V", -1},
                   {grandchild, -2, L"V", -2},
                   {uncle, -2, L"V", 1},
                   {cousin, -2, L"V", 0}});
    // Two generations of ancestors, two of descendants: the uncle's line does not count.
    EXPECT_EQ(family.GetNumberGenerations(), 5);
    // The placeholder partner of the child is not numbered as a relative.
    CPerson* placeholder = family.GetLastUnknownPartner(child);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->m_bUnknownPerson);
    EXPECT_EQ(placeholder->m_nSosaNumber, -1);

    // Numbering around a person without ancestors measures the generations anew.
    Number(gf2);
    EXPECT_EQ(gf2->m_nSosaNumber, 1);
    EXPECT_EQ(mother->m_nSosaNumber, -2);
    // Four generations descend from gf2 (mother, main, child, grandchild) and none is known above
    // him. The expected 9 is 2 * 4 + 1, twice the longer side plus the person, not 4 + 1. The 5
    // above fits as well, with two generations on either side.
    EXPECT_EQ(family.GetNumberGenerations(), 9);
    Number(loner);
    EXPECT_EQ(family.GetNumberGenerations(), 1);
}

TEST_F(SosaTest, PedigreeCollapseKeepsTheFatherLineNumber) {
    CPerson* main = Man(L"Main");
    CPerson* father = Man(L"Father");
    CPerson* mother = Woman(L"Mother");
    CPerson* shared = Man(L"Shared");
    CPerson* gm1 = Woman(L"GM1");
    CPerson* gm2 = Woman(L"GM2");
    Parents(main, father, mother);
    Parents(father, shared, gm1);
    Parents(mother, shared, gm2);
    Number(main);
    // Shared is reached as 2 * 2 = 4 through the father and as 2 * 3 = 6 through the mother. The 4
    // stays and nobody carries 6, while gm2 still gets 2 * 3 + 1 = 7.
    ExpectNumbers({{shared, 4, L"4", 2}, {gm1, 5, L"5", 2}, {gm2, 7, L"7", 2}});
    CFamily::PersonArray ancestors;
    family.GetAncestors(main, ancestors);
    // Father, mother, shared, gm1 and gm2: the ancestor reached on two paths is listed once.
    EXPECT_EQ(ancestors.size(), 5u);
}

TEST_F(SosaTest, APersonThatIsItsOwnAncestorEndsEveryWalk) {
    CPerson* a = Man(L"A");
    CPerson* b = Man(L"B");
    CPerson* c = Woman(L"C");
    Parents(b, a, c);
    Parents(a, b, c); // a is b's father and b is a's father
    Number(a);
    EXPECT_EQ(a->m_nSosaNumber, 1);
    EXPECT_EQ(b->m_nSosaNumber, 2);
    // In both calls the first identifier is the person asked about and the second the ancestor or
    // descendant looked for. The loop makes b both to a.
    EXPECT_TRUE(family.IsAncestor(a->m_nID, b->m_nID));
    EXPECT_TRUE(family.IsDescendant(a->m_nID, b->m_nID));
    // A search without a match is the hard case in a loop, since only remembering visited persons
    // can end it.
    EXPECT_FALSE(family.IsAncestor(a->m_nID, 99999));
    EXPECT_GT(family.CalculateNumberGenerations(a, 0, 1, 0, 0, nullptr), 1);
    CFamily::PersonArray list;
    family.GetAncestors(a, list);
    family.GetDescendants(a, list);
    EXPECT_FALSE(list.empty());
    CFamily::IDArray line;
    family.GetLineRelatives(a, line);
    EXPECT_FALSE(line.empty());
}

TEST_F(SosaTest, DeepLinesDoNotOverflowNumbersOrTheStack) {
    // Forty thousand generations of fathers: numbers beyond the field are kept as text and the
    // walks run on their own stacks.
    CPerson* main = Man(L"Main");
    CPerson* child = main;
    std::vector<CPerson*> line{main};
    for (int g = 1; g <= 40000; ++g) {
        CPerson* father = Man(L"F");
        family.AddParentToPerson(child, father, 1);
        // The FROM side makes him a father, with twice the child's number; the TO side would add
        // one. So line[g] has the number 2^g.
        father->m_nPartnerSide = PARTNER_SIDE_FROM;
        line.push_back(father);
        child = father;
    }
    Number(main);
    EXPECT_EQ(line[30]->m_nSosaNumber, 1LL << 30);
    EXPECT_EQ(line[30]->m_nGeneration, 30);
    // 2^31 is the first power of two beyond a signed 32-bit integer, so this fails if the number
    // is narrowed on its way.
    EXPECT_EQ(line[31]->m_nSosaNumber, 1LL << 31);
    EXPECT_EQ(line[62]->m_nSosaNumber, 1LL << 62);
    EXPECT_EQ(line[62]->GetSosaTextField(), L"4611686018427387904");
    // 2^63 does not fit the field: the ancestor keeps its number in its text, never an in-law's.
    EXPECT_EQ(line[63]->m_nSosaNumber, SOSA_BEYOND_FIELD);
    EXPECT_EQ(line[63]->GetSosaTextField(), L"9223372036854775808");
    // Past the field the digits are still exact, here for 2^70 and 2^200.
    EXPECT_EQ(line[70]->GetSosaTextField(), L"1180591620717411303424");
    EXPECT_EQ(line[200]->GetSosaTextField(), L"1606938044258990275541962092341162602522202993782792835301376");
    // Thousands of generations back the number is kept approximately: 2^40000 is about
    // 1.5843 x 10^12041.
    EXPECT_EQ(line.back()->m_nSosaNumber, SOSA_BEYOND_FIELD);
    EXPECT_EQ(line.back()->GetSosaTextField().substr(0, 6), L"1.5842");
    // Positions 6 and 7, the last two digits before the exponent, are left unchecked because the
    // value is approximate.
    EXPECT_EQ(line.back()->GetSosaTextField().substr(8), L"e+12041");
    EXPECT_EQ(line.back()->m_nGeneration, 40000);
    // 40000 generations up and none down: 2 * 40000 + 1.
    EXPECT_EQ(family.GetNumberGenerations(), 80001);
    EXPECT_EQ(family.CalculateNumberGenerations(main, 1, 0, 1, 0, nullptr), 80001);
    EXPECT_TRUE(family.IsAncestor(main->m_nID, line.back()->m_nID));
}

TEST(SosaNumberTest, SinglePersonRules) {
    struct Row {
        int generation, side;
        long long relative;
        // How the person stands to the relative: 1 is a parent, 2 a child, 3 a partner. A parent
        // of 1 on side 2 gets 2 * 1 + 1 = 3, a partner of 5 on side 1 gets 4, and a child of
        // ancestor 3 gets -2. The parent of a mere relative (-2) is an in-law, -1.
        int relation;
        long long result;
    } rows[] = {
        {1, 1, 1, 1, 2}, {1, 2, 2, 3, 3},   {0, 3, 1, 3, -1}, {-1, 3, -2, 2, -2}, {-1, 3, -1, 2, -1},
        {1, 2, 1, 1, 3}, {1, 1, -2, 1, -1}, {2, 1, 5, 3, 4},  {0, 1, 7, 4, -1},   {-1, 3, 3, 2, -2},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ComputeSosaNumber(row.generation, row.side, row.relative, row.relation), row.result)
            << row.generation << " " << row.side << " " << row.relative << " " << row.relation;
    EXPECT_EQ(SosaNumberText(-1), L"A");
    EXPECT_EQ(SosaNumberText(-2), L"V");
    EXPECT_EQ(SosaNumberText(12), L"12");
}

TEST_F(SosaTest, NumbersBeyondTheFieldFollowTheRulesOnTheirDigits) {
    // A father and mother 63 generations up, a new parent and a new partner of them, numbered
    // one at a time as the person commands do.
    CPerson* main = Man(L"Main");
    CPerson* child = main;
    for (int g = 1; g <= 63; ++g) {
        CPerson* father = Man(L"F");
        family.AddParentToPerson(child, father, 1);
        father->m_nPartnerSide = PARTNER_SIDE_FROM;
        child = father;
    }
    Number(main);
    ASSERT_EQ(child->GetSosaTextField(), L"9223372036854775808");
    CPerson* wife = Woman(L"W");
    wife->m_nPartnerSide = PARTNER_SIDE_TO;
    // CreateSOSA receives only the two persons, so side and generation are set on her first;
    // AssignSosaFromRelative below takes both as arguments.
    wife->m_nGeneration = child->m_nGeneration;
    family.CreateSOSA(wife, child, 3, nullptr);
    EXPECT_EQ(wife->m_nSosaNumber, SOSA_BEYOND_FIELD);
    EXPECT_EQ(wife->GetSosaTextField(), L"9223372036854775809");
    CPerson* mother = Woman(L"M");
    AssignSosaFromRelative(*mother, wife->m_nGeneration + 1, PARTNER_SIDE_TO, *wife, 1);
    // Twice the wife's number plus one: 2 * (2^63 + 1) + 1 = 2^64 + 3, beyond even an unsigned
    // 64-bit integer.
    EXPECT_EQ(mother->GetSosaTextField(), L"18446744073709551619");
    CPerson* grandchild = Man(L"C");
    AssignSosaFromRelative(*grandchild, wife->m_nGeneration - 1, PARTNER_SIDE_NONE, *wife, 2);
    EXPECT_EQ(grandchild->m_nSosaNumber, SOSA_RELATIVE);
    // In the shipped English the codes of relatives, in-laws and witness records read as words,
    // numbers as they are; the editor's caption names the kind without "Sosa no.".
    ShippedTexts english;
    EXPECT_EQ(SosaCodeLabel(mother->GetSosaTextField()), L"18446744073709551619");
    EXPECT_EQ(grandchild->GetSosaLabel(), L"Relative");
    const struct {
        const wchar_t* code;
        const wchar_t* label;
    } labels[] = {{L"A", L"In-law"}, {L"V", L"Relative"}, {L"E", L"Individual"}, {L"Z", L"Witness"}, {L"12", L"12"}};
    for (const auto& row : labels)
        EXPECT_EQ(SosaCodeLabel(row.code), row.label) << row.code;
    // With position 0, rfind can match only at the very start, so this tests the prefix and leaves
    // the identifier after it open.
    EXPECT_EQ(main->GetCaption().rfind(L"Sosa no. 1 | ID ", 0), 0u) << main->GetCaption();
    EXPECT_EQ(grandchild->GetCaption().rfind(L"Relative | ID ", 0), 0u) << grandchild->GetCaption();
}

} // namespace
