/*
 * Builds a small family in memory and checks what the relationship collection answers about
 * parents, children, siblings and partners, and what its edits leave behind. The same facts are
 * held twice: as records in m_Relationships and as ID arrays in each person, which
 * RegisterRelationshipIDs fills from the records. SetUp therefore adds the persons, then
 * partnerships and child links, and registers them last. The tests of the edits check both sides,
 * because some calls update the arrays while others only mark the records as deleted. Expected
 * positions rest on the order in which SetUp adds the records.
 */
#include "model/attributes/CAttributes.h"
#include "model/family/CFamily.h"
#include "model/family/COpenFamily.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using IDs = std::vector<unsigned>;

// Used for siblings, where the test fixes who is found but not in which order. The other lists are
// compared unsorted, so their order is part of what is expected.
IDs Sorted(IDs ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A small family: Adam and Eva with Carl and Dora; Adam remarried Berta, with Emil; Eva and an
// unknown partner with Fritz; Gustav and Hanna without children.
class RelationshipQueriesTest : public ::testing::Test {
protected:
    // Persons count up from 1000 (HANNA is 1009), partnerships from 2000 and child links from
    // 3000. As the ranges do not overlap, an ID of the wrong kind cannot match by chance.
    enum : int { ADAM = 1000, EVA, CARL, DORA, BERTA, EMIL, UNKNOWN, FRITZ, GUSTAV, HANNA };
    enum : int { ADAM_EVA = 2000, ADAM_BERTA, UNKNOWN_EVA, GUSTAV_HANNA };

    void SetUp() override {
        for (int id = ADAM; id <= HANNA; ++id) {
            auto* person = new CPerson(0);
            person->SetID(id);
            person->m_nGender =
                (id == EVA || id == DORA || id == BERTA || id == HANNA) ? GENDER_FEMALE : GENDER_MALE;
            person->m_bUnknownPerson = id == UNKNOWN;
            family.m_Individuals.Add(person);
        }
        // The order of these calls fixes the indices: the partnerships take 0 to 3 and the child
        // links 4 to 7. Tests that compare positions depend on it, so new records belong at the
        // end or in the test itself.
        Partnership(ADAM_EVA, ADAM, EVA);
        Partnership(ADAM_BERTA, ADAM, BERTA);
        Partnership(UNKNOWN_EVA, UNKNOWN, EVA);
        Partnership(GUSTAV_HANNA, GUSTAV, HANNA);
        Child(3000, CARL, ADAM_EVA);
        Child(3001, DORA, ADAM_EVA);
        Child(3002, EMIL, ADAM_BERTA);
        Child(3003, FRITZ, UNKNOWN_EVA);
        // Comes after all the records are in. A child link names only the child and a partnership,
        // so its ID can reach the arrays of both parents only by way of that partnership.
        for (int i = 0; i < family.m_Relationships.GetCount(); ++i)
            family.RegisterRelationshipIDs(family.m_Relationships.GetAt(i));
    }

    // Adds the record without registering it. A test that expects the persons' arrays to know
    // about it has to call RegisterRelationshipIDs itself.
    CRelationship* Partnership(int id, int from, int to) {
        auto* relationship = new CRelationship(0);
        relationship->SetID(id);
        relationship->m_nRelationshipType = RELATIONSHIP_PARTNERSHIP;
        relationship->m_nIndividualFrom = from;
        relationship->m_nIndividualTo = to;
        family.m_Relationships.Add(relationship);
        return relationship;
    }
    // The parents are not stored in the link; m_nRelationshipTo leads to the partnership that has
    // them.
    CRelationship* Child(int id, int child, int partnership) {
        auto* relationship = new CRelationship(0);
        relationship->SetID(id);
        relationship->m_nRelationshipType = RELATIONSHIP_CHILD;
        relationship->m_nIndividualFrom = child;
        relationship->m_nRelationshipTo = partnership;
        family.m_Relationships.Add(relationship);
        return relationship;
    }
    CPerson* P(int id) { return family.GetPersonByID(id); }
    // Passing false also returns deleted relationships, which lets the tests read their state. A
    // link that has been detached from the map is not found even so and gives null.
    CRelationship* R(int id) { return family.m_Relationships.GetByID(id, false); }

    COpenFamily m_open;
    // Refers to the family that m_open created, and rel refers into that family, so the three
    // members must stay in this order. GoogleTest builds a new fixture for each test, so no change
    // carries over to the next one.
    CFamily& family = *m_open.CreateFamily();
    CRelationships& rel = family.m_Relationships;
};

TEST_F(RelationshipQueriesTest, ArraysAfterRegistration) {
    EXPECT_EQ(P(ADAM)->m_arrPartnerships, (IDs{ADAM_EVA, ADAM_BERTA}));
    EXPECT_EQ(P(EVA)->m_arrPartnerships, (IDs{ADAM_EVA, UNKNOWN_EVA}));
    // Adam's links come from both his partnerships: 3000 and 3001 through ADAM_EVA, 3002 through
    // ADAM_BERTA.
    EXPECT_EQ(P(ADAM)->m_arrChildLinks, (IDs{3000, 3001, 3002}));
    EXPECT_EQ(P(EVA)->m_arrChildLinks, (IDs{3000, 3001, 3003}));
    EXPECT_EQ(P(CARL)->m_arrParentsPartnerships, (IDs{ADAM_EVA}));
    // Registering again adds nothing.
    family.RegisterRelationshipIDs(R(ADAM_EVA));
    EXPECT_EQ(P(ADAM)->m_arrPartnerships.size(), 2u);
}

TEST_F(RelationshipQueriesTest, ParentsChildrenAndSiblings) {
    IDs out;
    // The third argument chooses the father (1) or the mother (0), and a fourth of 1 leaves out
    // unknown persons. Fritz's father is the placeholder, so he is found only with 0 there. The
    // result says whether someone was found.
    EXPECT_EQ(rel.GetParents(FRITZ, out, 1, 1), 0);
    EXPECT_EQ(rel.GetParents(FRITZ, out, 1, 0), 1);
    EXPECT_EQ(out, (IDs{UNKNOWN}));
    out.clear();
    EXPECT_EQ(rel.GetParents(CARL, out, 0, 1), 1);
    EXPECT_EQ(out, (IDs{EVA}));
    EXPECT_EQ(rel.GetParents(4711, out, 0, 1), 0);

    out.clear();
    // The result is a yes or no and not a count: Adam has three children and the call returns 1.
    EXPECT_EQ(rel.GetChildren(ADAM, out, 0), 1);
    EXPECT_EQ(out, (IDs{CARL, DORA, EMIL}));
    out.clear();
    EXPECT_EQ(rel.GetChildren(GUSTAV, out, 0), 0);

    EXPECT_EQ(rel.GetParent(P(CARL), 1, nullptr), ADAM);
    EXPECT_EQ(rel.GetParent(P(CARL), 0, nullptr), EVA);
    EXPECT_EQ(rel.GetParent(P(ADAM), 1, nullptr), 0);

    out.clear();
    EXPECT_EQ(rel.GetSiblings(P(CARL), out, nullptr, nullptr, nullptr), 1);
    // Half-siblings count on both sides: Emil comes in through Adam and Fritz through Eva. Dora
    // shares both parents with Carl but is listed once, and Carl himself is left out.
    EXPECT_EQ(Sorted(out), (IDs{DORA, EMIL, FRITZ}));
    out.clear();
    rel.GetSiblings(P(EMIL), out, nullptr, nullptr, nullptr);
    EXPECT_EQ(Sorted(out), (IDs{CARL, DORA}));

    // A deleted partnership: its children stay children of the person, unless the other
    // parent's partnership is asked for.
    R(UNKNOWN_EVA)->SetState(STATE_DELETED);
    // Only the partnership is marked; link 3003 stays live. That is why Fritz is still listed with
    // 0 and disappears with 1.
    out.clear();
    rel.GetChildren(EVA, out, 0);
    EXPECT_EQ(out, (IDs{CARL, DORA, FRITZ}));
    out.clear();
    rel.GetChildren(EVA, out, 1);
    EXPECT_EQ(out, (IDs{CARL, DORA}));
    // A placeholder child or a deleted person is never listed.
    P(DORA)->ForceState(STATE_DELETED);
    out.clear();
    rel.GetChildren(ADAM, out, 0);
    EXPECT_EQ(out, (IDs{CARL, EMIL}));
}

TEST_F(RelationshipQueriesTest, ParentThroughALegitimateLinkWins) {
    // Emil, a child of Adam and Berta, is also registered as a child of Adam and Eva.
    CRelationship* second = Child(3100, EMIL, ADAM_EVA);
    // Registered after SetUp, so ADAM_EVA stands second in Emil's array. That order decides the
    // mother as long as no link counts as legitimate: Berta, from the first partnership.
    family.RegisterRelationshipIDs(second);
    ASSERT_EQ(P(EMIL)->m_arrParentsPartnerships, (IDs{ADAM_BERTA, ADAM_EVA}));
    CAttributes attributes;
    EXPECT_EQ(rel.GetParent(P(EMIL), 0, &attributes), BERTA); // no attribute: the first one
    // The attribute goes into the local collection that is handed to GetParent, and the link
    // refers to it by ID. As the expectations below show, type 2 with value 1 is what makes a link
    // legitimate.
    auto legitimate = [&](int id, int linkID, int type, int value) {
        auto* attribute = new CAttribute(0);
        attribute->SetID(id);
        attribute->m_nAttributeTypeID = type;
        attribute->m_nValueID = value;
        attributes.Add(attribute);
        R(linkID)->m_nAttribute = id;
    };
    // A half-sibling's legitimate link to Adam and Berta's partnership does not count for Emil.
    CRelationship* halfSibling = Child(3101, CARL, ADAM_BERTA);
    family.RegisterRelationshipIDs(halfSibling);
    legitimate(5000, 3101, 2, 1);
    EXPECT_EQ(rel.GetParent(P(EMIL), 0, &attributes), BERTA);
    legitimate(5001, 3100, 2, 5); // another value: not legitimate
    EXPECT_EQ(rel.GetParent(P(EMIL), 0, &attributes), BERTA);
    // Overwrites the link's reference to 5001, so link 3100 is now legitimate and the second
    // partnership overtakes the first. The father is Adam either way, since he belongs to both.
    legitimate(5002, 3100, 2, 1);
    EXPECT_EQ(rel.GetParent(P(EMIL), 0, &attributes), EVA);
    EXPECT_EQ(rel.GetParent(P(EMIL), 1, &attributes), ADAM);
    // The person's working attributes are asked first.
    P(EMIL)->m_pAttributes = new CAttributes;
    EXPECT_EQ(rel.GetParent(P(EMIL), 0, &attributes), BERTA);
    P(EMIL)->Clear();
}

TEST_F(RelationshipQueriesTest, PartnersOfARemarriedPerson) {
    // With no partnership marked current, the two calls differ: this one takes Adam's first
    // partnership, the next one his last. Once ADAM_EVA is marked, both answer Eva.
    EXPECT_EQ(rel.GetActualPartner(ADAM), EVA);
    EXPECT_EQ(rel.GetActualOrLastPartner(ADAM), BERTA);
    R(ADAM_EVA)->m_bCurrent = 1;
    EXPECT_EQ(rel.GetActualPartner(ADAM), EVA);
    EXPECT_EQ(rel.GetActualOrLastPartner(ADAM), EVA);
    R(ADAM_EVA)->m_bCurrent = 0;
    R(ADAM_BERTA)->SetState(STATE_DELETED);
    EXPECT_EQ(rel.GetActualOrLastPartner(ADAM), EVA);
    EXPECT_EQ(rel.GetActualPartner(BERTA), 0);
    EXPECT_EQ(rel.GetActualPartner(CARL), 0);

    EXPECT_EQ(rel.FindPartnership(EVA, ADAM), R(ADAM_EVA));
    EXPECT_EQ(rel.FindPartnership(4711, ADAM), nullptr);
    // FindRelationship looks for the first person on the from side only, so the swapped call below
    // finds nothing, while FindPartnership above accepts either order. For type 2 the second
    // argument is the partnership's ID.
    EXPECT_EQ(rel.FindRelationship(ADAM, EVA, 1), R(ADAM_EVA));
    EXPECT_EQ(rel.FindRelationship(EVA, ADAM, 1), nullptr);
    EXPECT_EQ(rel.FindRelationship(CARL, ADAM_EVA, 2)->m_nID, 3000);
    EXPECT_EQ(rel.GetPartnershipOfPersons(P(EVA), P(UNKNOWN)), R(UNKNOWN_EVA));
    CRelationships::RelationshipArray links;
    rel.GetChildLinksOfCouple(P(ADAM), P(EVA), links);
    EXPECT_EQ(links.size(), 2u);
    CRelationships::RelationshipArray all;
    rel.GetAllPartnerships(all);
    EXPECT_EQ(all.size(), 3u);
    all.clear();
    rel.CollectPartnerships(EVA, all);
    EXPECT_EQ(all.size(), 2u);

    int position = 0;
    // This search leaves the position one past its hit: ADAM_EVA is at 0, so 1 comes back and the
    // next call can go on from there. The two searches below leave the index of the hit itself, or
    // -1 if there is none.
    EXPECT_EQ(rel.FindNextRelationship(position, 1, EVA, ADAM), R(ADAM_EVA));
    EXPECT_EQ(position, 1);
    position = 0;
    EXPECT_EQ(rel.FindNextParentsPartnership(position, EMIL, ADAM), nullptr); // Adam-Berta is deleted
    EXPECT_EQ(position, -1);
    position = 0;
    EXPECT_EQ(rel.FindNextParentsPartnership(position, DORA, EVA), R(ADAM_EVA));
    EXPECT_EQ(position, 5); // the index of link 3001
    position = 0;
    EXPECT_EQ(rel.FindNextChildLink(position, ADAM, EVA), nullptr);
    EXPECT_EQ(position, -1);
}

// Each relationship between two persons once, in list order, when every call goes on from the
// position the last one left; the position stays where it was after the last.
TEST_F(RelationshipQueriesTest, FindNextRelationshipWalksEveryMatchOnce) {
    Partnership(2004, EVA, ADAM); // married again, on the other sides
    Child(3004, CARL, UNKNOWN_EVA);
    // Goes over the whole list again instead of picking out the two new records; registering the
    // older ones a second time adds nothing.
    for (int i = 0; i < family.m_Relationships.GetCount(); ++i)
        family.RegisterRelationshipIDs(family.m_Relationships.GetAt(i));
    struct Case {
        int type, person, other;
        std::vector<int> found;
        int endPosition; // one past the last relationship found
    };
    // The two added records sit at 8 and 9, after the eight from SetUp. Adam and Eva match at 0
    // and 8, so the walk ends at 9; Carl and Eva match at 4 and 9, so it ends at 10. Without a
    // match the position stays 0.
    const Case cases[] = {
        {RELATIONSHIP_PARTNERSHIP, ADAM, EVA, {ADAM_EVA, 2004}, 9},
        {RELATIONSHIP_PARTNERSHIP, EVA, ADAM, {ADAM_EVA, 2004}, 9},
        {RELATIONSHIP_PARTNERSHIP, GUSTAV, HANNA, {GUSTAV_HANNA}, 4},
        {RELATIONSHIP_PARTNERSHIP, ADAM, HANNA, {}, 0},
        {RELATIONSHIP_CHILD, CARL, ADAM, {3000}, 5},
        {RELATIONSHIP_CHILD, CARL, EVA, {3000, 3004}, 10},
        {RELATIONSHIP_CHILD, FRITZ, UNKNOWN, {3003}, 8},
        {RELATIONSHIP_CHILD, FRITZ, ADAM, {}, 0},
        {RELATIONSHIP_CHILD, ADAM, CARL, {}, 0}, // a parent has no child link to its child
    };
    for (const Case& c : cases) {
        std::vector<int> found;
        int position = 0;
        while (CRelationship* relationship = rel.FindNextRelationship(position, c.type, c.person, c.other)) {
            found.push_back(relationship->m_nID);
            // No case expects more than two matches. The limit ends a walk whose position does not
            // advance, which would otherwise loop forever.
            if (found.size() > 4)
                break;
        }
        EXPECT_EQ(found, c.found) << c.type << ": " << c.person << ", " << c.other;
        EXPECT_EQ(position, c.endPosition) << c.type << ": " << c.person << ", " << c.other;
    }
}

TEST_F(RelationshipQueriesTest, CurrentPartnershipFollowsTheSelection) {
    // Partnerships A-B, C-A (A on the to side) and B-D.
    CRelationship* ab = Partnership(2100, GUSTAV, HANNA);
    CRelationship* ca = Partnership(2101, CARL, GUSTAV);
    CRelationship* bd = Partnership(2102, HANNA, DORA);
    ab->m_bCurrent = 1;
    bd->m_bCurrent = 1;
    // C-A is chosen although Gustav stands on its to side. A-B shares Gustav with it and loses the
    // flag; B-D has neither of the two persons and keeps it.
    rel.SetCurrentPartnership(GUSTAV, CARL, 1);
    EXPECT_EQ(ca->m_bCurrent, 1);
    EXPECT_EQ(ab->m_bCurrent, 0);
    EXPECT_EQ(bd->m_bCurrent, 1);
    // Choosing the current partnership does not count as an edit of the record.
    EXPECT_EQ(ca->GetState(), STATE_UNCHANGED);

    rel.SetCurrentPartnershipOfParents(EVA, FRITZ, 1);
    EXPECT_EQ(R(UNKNOWN_EVA)->m_bCurrent, 1);
    EXPECT_EQ(R(ADAM_EVA)->m_bCurrent, 0);
}

TEST_F(RelationshipQueriesTest, RemovingAFatherKeepsTheMother) {
    // With 1 as the last argument, Carl keeps his mother: link 3000 is moved to a new partnership
    // between a male placeholder and Eva. ADAM_EVA has to stay unchanged, because Dora's link
    // still points to it.
    EXPECT_EQ(rel.RemoveChildFromParent(CARL, ADAM, 1), 1);
    CRelationship* link = R(3000);
    EXPECT_EQ(link->GetState(), STATE_CHANGED);
    CRelationship* moved = R(link->m_nRelationshipTo);
    ASSERT_NE(moved, nullptr);
    EXPECT_NE(moved->m_nID, ADAM_EVA);
    EXPECT_EQ(moved->GetState(), STATE_NEW);
    EXPECT_EQ(moved->m_nIndividualTo, EVA);
    CPerson* placeholder = P(moved->m_nIndividualFrom);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->m_bUnknownPerson);
    EXPECT_EQ(placeholder->m_nGender, GENDER_MALE);
    EXPECT_EQ(placeholder->GetState(), STATE_NEW);
    // The test registers nothing here, so the call itself must have filled the placeholder's
    // arrays and moved 3000 out of Adam's.
    EXPECT_EQ(placeholder->m_arrPartnerships, (IDs{static_cast<unsigned>(moved->m_nID)}));
    EXPECT_EQ(placeholder->m_arrChildLinks, (IDs{3000}));
    EXPECT_EQ(P(CARL)->m_arrParentsPartnerships, (IDs{static_cast<unsigned>(moved->m_nID)}));
    EXPECT_EQ(P(ADAM)->m_arrChildLinks, (IDs{3001, 3002}));
    EXPECT_NE(std::find(P(EVA)->m_arrPartnerships.begin(), P(EVA)->m_arrPartnerships.end(),
                        static_cast<unsigned>(moved->m_nID)),
              P(EVA)->m_arrPartnerships.end());
    EXPECT_EQ(rel.GetByID(3000, true), link); // the link is mapped again
    EXPECT_EQ(R(ADAM_EVA)->GetState(), STATE_UNCHANGED);
    // The placeholder's name joined the family's names.
    EXPECT_EQ(family.GetPersonFullName(placeholder), L" Unknown Person");

    IDs out;
    rel.GetChildren(ADAM, out, 0);
    EXPECT_EQ(out, (IDs{DORA, EMIL}));
}

TEST_F(RelationshipQueriesTest, RemovingAMotherPutsAFemalePlaceholderOnTheToSide) {
    EXPECT_EQ(rel.RemoveChildFromParent(DORA, EVA, 1), 1);
    CRelationship* moved = R(R(3001)->m_nRelationshipTo);
    // The mirror image of the father's case: the parent who stays keeps his side, and the
    // placeholder takes the place and the gender of the one removed.
    EXPECT_EQ(moved->m_nIndividualFrom, ADAM);
    CPerson* placeholder = P(moved->m_nIndividualTo);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->m_nGender, GENDER_FEMALE);
    EXPECT_EQ(placeholder->m_arrPartnerships.size(), 1u);
    EXPECT_EQ(placeholder->m_arrChildLinks, (IDs{3001}));
}

TEST_F(RelationshipQueriesTest, RemovingAParentWithoutKeepingOrBesideAPlaceholderDeletesTheLink) {
    // The detached link leaves the map but stays in the array, so that the save deletes its row.
    CRelationship* carlsLink = R(3000);
    CRelationship* fritzsLink = R(3003);
    EXPECT_EQ(rel.RemoveChildFromParent(CARL, ADAM, 0), 1);
    EXPECT_EQ(carlsLink->GetState(), STATE_DELETED);
    EXPECT_EQ(R(3000), nullptr);
    EXPECT_TRUE(P(CARL)->m_arrParentsPartnerships.empty());
    IDs out;
    EXPECT_EQ(rel.GetParents(CARL, out, 0, 0), 0);
    // The other partner is an unknown placeholder: nothing to keep.
    EXPECT_EQ(rel.RemoveChildFromParent(FRITZ, EVA, 1), 1);
    EXPECT_EQ(fritzsLink->GetState(), STATE_DELETED);
    // Eva is not a parent of Emil, so nothing is removed and the result is 0.
    EXPECT_EQ(rel.RemoveChildFromParent(EMIL, EVA, 1), 0);
    // Still the ten persons of SetUp: none of the three calls may have created a placeholder.
    EXPECT_EQ(family.m_Individuals.GetCount(), 10);
}

TEST_F(RelationshipQueriesTest, RemovePartnershipClearsTheArrays) {
    CAttribute* attribute =
        CAttributes::AddAttributeWithValue(&family.m_Attributes, 19, 9, OBJECT_RELATIONSHIP, ADAM_BERTA, 0);
    // The child link that hangs on the partnership goes with it, and the arrays of both partners
    // and of Emil are brought up to date. MarkDeletedForObject, tested below, does the reverse: it
    // deletes the attributes and leaves the arrays alone.
    EXPECT_EQ(rel.RemovePartnership(ADAM, BERTA), 1);
    EXPECT_FALSE(attribute->IsDeleted()); // the attachments are left to the caller
    EXPECT_EQ(R(ADAM_BERTA)->GetState(), STATE_DELETED);
    EXPECT_EQ(R(3002)->GetState(), STATE_DELETED);
    EXPECT_EQ(P(ADAM)->m_arrPartnerships, (IDs{ADAM_EVA}));
    EXPECT_TRUE(P(BERTA)->m_arrPartnerships.empty());
    EXPECT_EQ(P(ADAM)->m_arrChildLinks, (IDs{3000, 3001}));
    EXPECT_TRUE(P(EMIL)->m_arrParentsPartnerships.empty());
    EXPECT_EQ(rel.FindPartnership(ADAM, BERTA), nullptr);
    // The partnership's record still exists but is deleted, so a second removal finds nothing to
    // do. Carl and Berta never had one.
    EXPECT_EQ(rel.RemovePartnership(ADAM, BERTA), 0);
    EXPECT_EQ(rel.RemovePartnership(CARL, BERTA), 0);
}

TEST_F(RelationshipQueriesTest, DeletingAPersonsRelationshipsLeavesTheArrays) {
    CAttribute* ofPartnership =
        CAttributes::AddAttributeWithValue(&family.m_Attributes, 19, 9, OBJECT_RELATIONSHIP, ADAM_EVA, 0);
    CAttribute* ofLink =
        CAttributes::AddAttributeWithValue(&family.m_Attributes, 2, 1, OBJECT_RELATIONSHIP, 3003, 0);
    CAttribute* ofOther =
        CAttributes::AddAttributeWithValue(&family.m_Attributes, 2, 1, OBJECT_RELATIONSHIP, 3002, 0);
    // The result matches Eva's two partnerships, although the child links that hang on them are
    // deleted as well. Link 3002 belongs to Adam and Berta, so it and its attribute stay.
    EXPECT_EQ(rel.MarkDeletedForObject(EVA, 1), 2);
    EXPECT_TRUE(ofPartnership->IsDeleted());
    EXPECT_TRUE(ofLink->IsDeleted());
    EXPECT_FALSE(ofOther->IsDeleted());
    EXPECT_TRUE(R(ADAM_EVA)->IsDeleted());
    EXPECT_TRUE(R(UNKNOWN_EVA)->IsDeleted());
    EXPECT_TRUE(R(3000)->IsDeleted());
    EXPECT_TRUE(R(3003)->IsDeleted());
    EXPECT_FALSE(R(3002)->IsDeleted());
    // Adam's array still names the deleted ADAM_EVA. Code that reads the arrays must therefore
    // check the state of the records, as GetChildren does when it lists only Emil.
    EXPECT_EQ(P(ADAM)->m_arrPartnerships.size(), 2u);
    IDs out;
    rel.GetChildren(ADAM, out, 0);
    EXPECT_EQ(out, (IDs{EMIL}));
}

TEST_F(RelationshipQueriesTest, CreatingPartnershipsAndChildLinks) {
    CRelationship* created = rel.CreatePartnership(CARL, HANNA);
    EXPECT_EQ(created->GetState(), STATE_NEW);
    EXPECT_EQ(created->m_nRestriction, 1);
    // CreatePartnership registers the new ID with the persons itself, unlike the fixture's helper
    // that only adds the record.
    EXPECT_EQ(P(CARL)->m_arrPartnerships, (IDs{static_cast<unsigned>(created->m_nID)}));
    // The existing partnership is returned although the persons are given the other way round, so
    // no second one is made for the same couple.
    EXPECT_EQ(rel.GetOrCreatePartnership(P(HANNA), 2, P(CARL)), created);
    CRelationship* other = rel.GetOrCreatePartnership(P(DORA), 2, P(EMIL));
    // Dora is the first argument and still ends up on the to side; the order of the arguments does
    // not decide the sides.
    EXPECT_EQ(other->m_nIndividualFrom, EMIL);
    EXPECT_EQ(other->m_nIndividualTo, DORA);
    CRelationship* link = rel.CreateChildLink(created, P(FRITZ));
    EXPECT_EQ(link->m_nRelationshipTo, created->m_nID);
    // Fritz already has UNKNOWN_EVA in this array, so the new partnership is appended behind it
    // and does not replace it.
    EXPECT_EQ(P(FRITZ)->m_arrParentsPartnerships.back(), static_cast<unsigned>(created->m_nID));
    EXPECT_EQ(P(HANNA)->m_arrChildLinks, (IDs{static_cast<unsigned>(link->m_nID)}));
    IDs out;
    rel.GetChildren(CARL, out, 0);
    EXPECT_EQ(out, (IDs{FRITZ}));
}

} // namespace
