/*
 * Stores a small family in a scratch database, opens it and removes persons, partnerships and
 * child links from it. A removal is checked in memory first, where a stored record stays findable
 * as deleted until the save, and in most tests again after saving and reopening, by counting rows
 * in the tables. A scan for dangling identifiers runs along with these checks, because persons and
 * relationships name each other and a removal has to clean both ends. After reopening, records are
 * looked up again by their identifiers.
 */
#include "model/attachments/CNote.h"
#include "model/events/CEventF.h"
#include "tests/model/family/TemplateFamily.h"

#include <sstream>

namespace {

using IDs = std::vector<unsigned>;

// Adam 1000 and Eva 1001 with their child Carl 1002, married (event 4000, note 6000 on the
// partnership); Eva and a placeholder 1004 with their child Dora 1005; Adam has a note 6001.
class RemovalTest : public TemplateFamilyTest {
protected:
    void SetUp() override {
        TemplateFamilyTest::SetUp();
        // The rows go in before the family is opened, so they load as stored records. A
        // relationship of type 1 joins two partners; type 2 joins a child to a partnership. Row
        // 2001, for example, ties Carl 1002 to partnership 2000, and its second person stays 0.
        ASSERT_TRUE(scratch.Execute({
            "INSERT INTO Individuals (individual_id, number, gender_id) VALUES (1000, 1, 1), (1001, 2, 2), "
            "(1002, 3, 1), (1004, 5, 1), (1005, 6, 2)",
            "INSERT INTO INDIVIDUAL_NAMES (name_id, individual_id, name_type_id, given_names, surname) "
            "VALUES "
            "(1000, 1000, 1, 'Adam', 'Berg'), (1001, 1001, 1, 'Eva', 'Tal'), (1002, 1002, 1, 'Carl', "
            "'Berg'), "
            "(1004, 1004, 1, NULL, '? UNKNOWN PERSON'), (1005, 1005, 1, 'Dora', 'Tal')",
            "INSERT INTO Relationships (relationship_id, relationship_type_id, individual_from_id, "
            "individual_to_id, relationship_to_id, actual) VALUES (2000, 1, 1000, 1001, 0, 1), "
            "(2001, 2, 1002, 0, 2000, 0), (2002, 1, 1004, 1001, 0, 0), (2003, 2, 1005, 0, 2002, 0)",
            "INSERT INTO Events (event_id, referenced_object_id, referenced_object_type_id, event_type_id, "
            "date1_id, date2_id, address_id, submitter_id) VALUES (4000, 2000, 2, 29, 0, 0, 0, 0)",
            "INSERT INTO Notes (note_id, note, referenced_object_id, referenced_object_type_id) VALUES "
            "(6000, 'wedding', 2000, 2), (6001, 'Adam', 1000, 1)",
        }));
        ASSERT_EQ(Open(), 1);
    }

    // Every identifier a live person holds names a live relationship of the right kind that
    // involves the person: nothing dangles.
    std::string Dangling() {
        // Findings are collected as text, so a failed comparison with the empty string names each
        // person, list and identifier at fault.
        std::ostringstream out;
        for (std::size_t i = 0; i < family->m_pPersonArray->size(); ++i) {
            auto* person = static_cast<CPerson*>((*family->m_pPersonArray)[i]);
            if (!person->IsLive())
                continue;
            // An identifier passes when it finds a relationship of the type its list calls for.
            // The list of parents holds partnerships, not persons, so it expects type 1 like the
            // list of partnerships.
            auto check = [&](const IDs& ids, const char* list, int type) {
                for (unsigned id : ids) {
                    CRelationship* r = family->m_Relationships.GetByID(static_cast<int>(id), true);
                    if (!r || r->m_nRelationshipType != type)
                        out << "P" << person->m_nID << " " << list << " " << id << "\n";
                }
            };
            check(person->m_arrParentsPartnerships, "parents", 1);
            check(person->m_arrPartnerships, "partnerships", 1);
            check(person->m_arrChildLinks, "links", 2);
        }
        // The same question from the other end: a live relationship must not name something that
        // is gone. A partnership needs both persons, a child link needs the child and its
        // partnership.
        for (int i = 0; i < family->m_Relationships.GetCount(); ++i) {
            CRelationship* r = family->m_Relationships.Item(static_cast<std::size_t>(i));
            if (!r->IsLive())
                continue;
            if (!P(r->m_nIndividualFrom) || (r->m_nRelationshipType == 1 && !P(r->m_nIndividualTo)) ||
                (r->m_nRelationshipType == 2 && !family->m_Relationships.GetByID(r->m_nRelationshipTo, true)))
                out << "R" << r->m_nID << "\n";
        }
        return out.str();
    }
    // Loads the family anew from what was written, so later checks see the stored state and not
    // what was left in memory.
    void SaveAndReopen() {
        ASSERT_EQ(family->Save(nullptr), 1);
        ASSERT_EQ(Open(), 1);
    }
    // Asks the database directly, past the family's own objects. The count comes back as text,
    // hence the comparisons with "0".
    std::string Count(const std::string& table, const std::string& where) {
        return scratch.QueryValue("SELECT count(*) FROM " + table + " WHERE " + where);
    }
};

TEST_F(RemovalTest, RemovingAPartnershipTakesItsLinksAndAttachments) {
    CRelationship* partnership = family->m_Relationships.GetByID(2000, true);
    family->SetRelationshipAttributeValue(partnership, 19, 9);
    // The attribute's identifier is kept before the removal, so the attribute can be looked up
    // afterwards whatever the partnership then holds.
    const int attribute = partnership->m_nAttribute;
    ASSERT_NE(attribute, 0);
    EXPECT_EQ(family->RemovePartnershipWithAttachments(1000, 1001), 1);
    EXPECT_TRUE(partnership->IsDeleted());
    // The argument false lets the lookup return deleted records too, which is how the tests tell a
    // record marked as deleted from one that is not there at all.
    EXPECT_TRUE(family->m_Relationships.GetByID(2001, false)->IsDeleted());
    EXPECT_TRUE(family->m_Events.GetByID(4000, false)->IsDeleted());
    EXPECT_TRUE(family->m_Notes.GetByID(6000, false)->IsDeleted());
    EXPECT_TRUE(family->m_Attributes.GetByID(attribute, false)->IsDeleted());
    // Removing the partnership does not touch its people: both partners and the child stay.
    for (int id : {1000, 1001, 1002})
        EXPECT_NE(P(id), nullptr) << id;
    EXPECT_EQ(Dangling(), "");
    // Nothing more to remove the second time.
    EXPECT_EQ(family->RemovePartnershipWithAttachments(1000, 1001), 0);

    SaveAndReopen();
    EXPECT_EQ(Count("Relationships", "relationship_id IN (2000, 2001)"), "0");
    EXPECT_EQ(Count("Events", "event_id=4000"), "0");
    EXPECT_EQ(Count("Notes", "note_id=6000"), "0");
    // The persons' own lists must also be free of the removed partnership once they are loaded
    // from the database again.
    EXPECT_TRUE(P(1002)->m_arrParentsPartnerships.empty());
    EXPECT_EQ(P(1000)->m_arrPartnerships, IDs{});
    EXPECT_EQ(Dangling(), "");
}

// The deletion spreads in two steps. Adam takes his name, his note 6001 and partnership 2000 with
// him; the partnership in turn takes Carl's link 2001 and the wedding note 6000. Eva and Carl
// stay.
TEST_F(RemovalTest, DeletingAPersonTakesItsNamesLinksAndAttachments) {
    family->MarkPersonDeleted(P(1000));
    EXPECT_EQ(P(1000), nullptr);
    EXPECT_TRUE(family->m_Names.GetByID(1000, false)->IsDeleted());
    EXPECT_TRUE(family->m_Notes.GetByID(6001, false)->IsDeleted());
    EXPECT_TRUE(family->m_Relationships.GetByID(2000, false)->IsDeleted());
    EXPECT_TRUE(family->m_Relationships.GetByID(2001, false)->IsDeleted());
    EXPECT_TRUE(family->m_Notes.GetByID(6000, false)->IsDeleted());
    EXPECT_EQ(Dangling(), "");
    SaveAndReopen();
    EXPECT_EQ(Count("Individuals", "individual_id=1000"), "0");
    EXPECT_EQ(Count("INDIVIDUAL_NAMES", "individual_id=1000"), "0");
    EXPECT_EQ(Count("Notes", "referenced_object_id IN (1000, 2000)"), "0");
    ASSERT_NE(P(1001), nullptr);
    ASSERT_NE(P(1002), nullptr);
    EXPECT_EQ(Dangling(), "");
}

TEST_F(RemovalTest, RemovingANeverSavedPersonLeavesNoRow) {
    CPerson* carl = P(1002);
    CPerson* added = family->CreatePerson(L"Nora", L"Neu", GENDER_FEMALE);
    family->AddPartnerToPerson(carl, added, 0);
    // The identifier is copied first, because after the removal the person can no longer be found
    // by any lookup.
    const int id = added->m_nID;
    family->RemovePerson(added);
    // Even the lookup that includes deleted records finds nothing: a person never saved has no row
    // to delete, so no marked record is kept for the save.
    EXPECT_EQ(family->m_Individuals.GetByID(id, false), nullptr);
    EXPECT_EQ(Dangling(), "");
    // Null is accepted and changes nothing.
    family->RemovePerson(nullptr);
    SaveAndReopen();
    EXPECT_EQ(Count("Individuals", "individual_id=" + std::to_string(id)), "0");
    EXPECT_EQ(Count("INDIVIDUAL_NAMES", "individual_id=" + std::to_string(id)), "0");
    EXPECT_EQ(Count("Relationships", "individual_to_id=" + std::to_string(id)), "0");
    // Carl, a stored person, must not keep the partnership with the removed one.
    EXPECT_TRUE(P(1002)->m_arrPartnerships.empty());
    EXPECT_EQ(Dangling(), "");
}

// A stored person given to RemovePerson leaves the database at the next save with its names and
// links, instead of coming back nameless.
TEST_F(RemovalTest, RemovingAStoredPersonDeletesItsRowAtTheSave) {
    family->RemovePerson(P(1002));
    EXPECT_EQ(P(1002), nullptr);
    // Carl's link to his parents has to go along with him, or it would name a child that is no
    // longer there.
    EXPECT_EQ(Dangling(), "");
    SaveAndReopen();
    EXPECT_EQ(P(1002), nullptr);
    EXPECT_EQ(Count("Individuals", "individual_id=1002"), "0");
    EXPECT_EQ(Count("INDIVIDUAL_NAMES", "individual_id=1002"), "0");
    EXPECT_EQ(Count("Relationships", "relationship_id=2001"), "0");
    ASSERT_NE(P(1000), nullptr);
    EXPECT_EQ(Dangling(), "");
}

TEST_F(RemovalTest, UnlinkingAChild) {
    // From a known parent whose partner is a placeholder: link and placeholder go.
    EXPECT_EQ(family->UnlinkChildFromParent(1001, 1005, GENDER_FEMALE), 1);
    // Dora was the only child of Eva and the placeholder, so nothing is left to hold the
    // placeholder in the family.
    EXPECT_EQ(P(1004), nullptr);
    EXPECT_TRUE(P(1005)->m_arrParentsPartnerships.empty());
    // From a parent whose partner is known: the child stays the other's, with a placeholder.
    EXPECT_EQ(family->UnlinkChildFromParent(1001, 1002, GENDER_FEMALE), 1);
    EXPECT_EQ(family->GetParent(P(1002), 1), P(1000));
    CPerson* placeholder = family->GetParent(P(1002), 0);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->m_bUnknownPerson);
    // The second call finds no tie between Eva and Carl any more and answers 0.
    EXPECT_EQ(family->UnlinkChildFromParent(1001, 1002, GENDER_FEMALE), 0);
    SaveAndReopen();
    EXPECT_EQ(Count("Relationships", "relationship_id=2003"), "0");
    EXPECT_EQ(Dangling(), "");
    // Carl's tie to Adam must outlast the save, although the partnership it ran through before
    // included Eva.
    EXPECT_EQ(family->GetParent(P(1002), 1), P(1000));
    EXPECT_EQ(P(1005)->m_arrParentsPartnerships, IDs{});
}

// The result does not tell whether something was removed: it is 0 both when the placeholder stays
// and when it goes, and 1 for a person without partners.
TEST_F(RemovalTest, EmptyPlaceholderPartnerships) {
    // A placeholder partner with a common child stays.
    EXPECT_EQ(family->RemoveEmptyUnknownPartnerships(P(1001)), 0);
    EXPECT_NE(P(1004), nullptr);
    // Without partners: 1.
    EXPECT_EQ(family->RemoveEmptyUnknownPartnerships(P(1005)), 1);
    // A placeholder partner without children goes with its partnership.
    CPerson* carl = P(1002);
    CPerson* placeholder = family->CreateUnknownPerson(GENDER_FEMALE);
    // This pair has no common child, which is what sets it apart from Eva and placeholder 1004
    // above.
    family->AddPartnerToPerson(carl, placeholder, 0);
    EXPECT_EQ(family->RemoveEmptyUnknownPartnerships(carl), 0);
    EXPECT_EQ(P(placeholder->m_nID), nullptr);
    EXPECT_TRUE(carl->m_arrPartnerships.empty());
    EXPECT_EQ(Dangling(), "");
}

// Something is removed only if exactly one of the two given persons is a parent of the child and
// the parent beside that one is a placeholder. The first three calls each miss one of these
// conditions and return 0.
TEST_F(RemovalTest, APlaceholderParentMakesWayForANewPair) {
    CPerson* stranger = family->CreatePerson(L"Otto", L"Ost", GENDER_MALE);
    // Both parents found, or neither: nothing.
    EXPECT_EQ(family->RemoveUnknownParentPartnership(P(1002), P(1000), P(1001)), 0);
    EXPECT_EQ(family->RemoveUnknownParentPartnership(P(1002), stranger, P(1005)), 0);
    // A known parent and no placeholder beside it: nothing.
    EXPECT_EQ(family->RemoveUnknownParentPartnership(P(1002), P(1000), stranger), 0);
    // Eva and a placeholder: their partnership and Dora's link go.
    EXPECT_EQ(family->RemoveUnknownParentPartnership(P(1005), P(1001), stranger), 1);
    // Partnership 2002 and link 2003 go together, since the link would otherwise point to a
    // deleted partnership.
    EXPECT_TRUE(family->m_Relationships.GetByID(2002, false)->IsDeleted());
    EXPECT_TRUE(family->m_Relationships.GetByID(2003, false)->IsDeleted());
    EXPECT_TRUE(P(1005)->m_arrParentsPartnerships.empty());
    EXPECT_EQ(Dangling(), "");
    SaveAndReopen();
    // Both relationships were stored rows, so the deletion has to reach the database as well.
    EXPECT_EQ(Count("Relationships", "relationship_id IN (2002, 2003)"), "0");
    EXPECT_EQ(Dangling(), "");
}

} // namespace
