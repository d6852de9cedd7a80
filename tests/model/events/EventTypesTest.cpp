/*
 * Checks the shared list of event types: reading it from a table, merging it with the types of a
 * reference database, searching it by tag, identifier or free text, and saving it. Reference types
 * are loaded into an array owned by the test, and merging puts the same pointers into the shared
 * list, so the list has to be emptied before the array is deleted. Family types belong to the
 * shared list and are the ones written to the family file.
 */
#include "model/events/EventTypes.h"
#include "model/events/CEvents.h"
#include "platform/db/CDatabaseFamily.h"
#include "platform/text/TextFields.h"
#include "tests/model/events/EventTestFamily.h"
#include "tests/support/ScratchDatabase.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The table layout of a family file, with the object sub-kind and the variants that the plain
// layout below lacks.
constexpr const char* kFullTypes =
    "CREATE TABLE Event_Types (event_type_id INTEGER, event_type STRING(255), event_type_ged STRING(10), "
    "referenced_object_type_id INTEGER, attribute_type_id INTEGER, single_type INTEGER, "
    "referenced_object_subtype_id INTEGER, comment_internal STRING(255), change_date DATETIME, variants "
    "MEMO)";
// Loading from this layout has to fill in what it lacks: the sub-kind becomes 0 and the variants a
// null pointer.
constexpr const char* kPlainTypes =
    "CREATE TABLE Event_Types (event_type_id INTEGER, event_type STRING(255), event_type_ged STRING(10), "
    "referenced_object_type_id INTEGER, attribute_type_id INTEGER, single_type INTEGER, "
    "comment_internal STRING(255), change_date DATETIME)";

class EventTypesTest : public EventsTest {
protected:
    // The order matters: after a merge the shared list points at these same objects, so deleting
    // them first would leave it with dangling pointers. The base destructor empties the list once
    // more, which does no harm when it is empty already.
    void TearDown() override {
        FreeEventTypes();
        for (CType* type : m_reference)
            delete type;
    }

    static std::unique_ptr<CDatabaseFamily> Open(const ScratchDatabase& file) {
        auto database = std::make_unique<CDatabaseFamily>();
        EXPECT_TRUE(database->Open(file.WidePath(), false));
        return database;
    }

    // The reference database's types: birth, death, marriage, contact, and two rows that are no
    // types. Its table has neither sub-kinds nor variants.
    void LoadReference() {
        // The rows go in as 29, 2, 13, 55 so that the sorting by identifier can be seen after
        // loading.
        ASSERT_TRUE(m_referenceFile.Execute({
            kPlainTypes,
            "INSERT INTO Event_Types VALUES (29, 'Marriage', 'MARR', 2, 19, 1, '', NULL)",
            "INSERT INTO Event_Types VALUES (2, 'Birth', 'BIRT', 1, 0, 1, NULL, '2000-01-01 00:00:00')",
            "INSERT INTO Event_Types VALUES (13, 'Death', 'DEAT', 1, 0, 1, NULL, NULL)",
            "INSERT INTO Event_Types VALUES (55, 'Contact', NULL, 1, 0, 0, 'internal', NULL)",
            "INSERT INTO Event_Types VALUES (0, 'No identifier', 'X', 1, 0, 0, NULL, NULL)",
            "INSERT INTO Event_Types VALUES (7, 'No kind', 'Y', 0, 0, 0, NULL, NULL)",
        }));
        auto database = Open(m_referenceFile);
        // The 1 marks the loaded types as system types; the family's own types carry 0.
        ASSERT_TRUE(LoadEventTypes(database.get(), m_reference, 1, {}));
    }

    // Declared before the two files because both are made inside it. The reference file gets a
    // name of its own so that they can lie in one folder.
    ScratchFolder m_folder;
    ScratchDatabase m_referenceFile{m_folder, "velmora.mdb"};
    ScratchDatabase m_familyFile{m_folder};
    IFamilyGroup::TypeArray m_reference;
};

TEST_F(EventTypesTest, ReadingATypeTable) {
    LoadReference();
    ASSERT_EQ(m_reference.size(), 4u) << "rows without identifier or object kind are skipped";
    // Six rows less the two skipped ones leave four, in ascending order of identifier and not of
    // insertion.
    const int ids[] = {2, 13, 29, 55};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(m_reference[i]->m_nID, ids[i]);
    const auto* marriage = static_cast<const CEventType*>(m_reference[2]);
    EXPECT_EQ(marriage->GetName(), L"Marriage");
    EXPECT_EQ(marriage->GetGedcomTag(), L"MARR");
    EXPECT_EQ(marriage->referenced_object_type_id, 2);
    EXPECT_EQ(marriage->attribute_type_id, 19);
    EXPECT_EQ(marriage->single_type, 1);
    EXPECT_EQ(marriage->referenced_object_subtype_id, 0);
    EXPECT_EQ(marriage->variants, nullptr);
    EXPECT_EQ(marriage->m_bSystemType, 1);
    EXPECT_EQ(marriage->GetState(), STATE_UNCHANGED);
    // Birth is the one row inserted with a change date.
    EXPECT_FALSE(m_reference[0]->m_dtChange.IsNull());
    EXPECT_EQ(static_cast<const CEventType*>(m_reference[3])->comment_internal, L"internal");

    // An empty table is a failure and leaves the list alone.
    ASSERT_TRUE(m_familyFile.Execute(kFullTypes));
    auto family = Open(m_familyFile);
    EXPECT_FALSE(LoadEventTypes(family.get(), m_reference, 0, {}));
    EXPECT_EQ(m_reference.size(), 4u);
    EXPECT_FALSE(LoadEventTypes(nullptr, m_reference, 0, {}));
}

TEST_F(EventTypesTest, FamilyTypesMergeWithTheReferenceTypes) {
    LoadReference();
    ASSERT_TRUE(m_familyFile.Execute({
        kFullTypes,
        "INSERT INTO Event_Types VALUES (13, 'Old death', 'DEAT', 1, 0, 0, 0, NULL, NULL, NULL)",
        "INSERT INTO Event_Types VALUES (1000, 'Party', 'PRTY', 1, 4, 2, 6, NULL, NULL, 'fete | feast')",
    }));
    auto family = Open(m_familyFile);
    CEvents events;
    ASSERT_TRUE(events.Load(family.get(), {}));
    // Loading an event list fills the shared type list, and GetTypeArray hands out that list
    // itself, not a copy.
    ASSERT_EQ(EventTypeList().size(), 2u);
    EXPECT_EQ(events.GetTypeArray(), &EventTypeList());

    // The family brings 13 and 1000, the reference 2, 13, 29 and 55; as 13 occurs in both, five
    // types remain, still sorted by identifier.
    CEvents::MergeEventTypes(m_reference);
    CEvents::MergeEventTypes(m_reference); // a second merge adds and frees nothing
    ASSERT_EQ(EventTypeList().size(), 5u);
    const int ids[] = {2, 13, 29, 55, 1000};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(EventTypeList()[i]->m_nID, ids[i]);
    EXPECT_EQ(EventTypeList()[1], m_reference[1]) << "the reference type replaces the family's row";
    const auto* party = static_cast<const CEventType*>(EventTypeList()[4]);
    EXPECT_EQ(party->GetVariants(), L"fete | feast");
    EXPECT_EQ(party->referenced_object_subtype_id, 6);
    EXPECT_EQ(party->m_bSystemType, 0);
    EXPECT_EQ(events.IndexOfType(1000), 4);
    EXPECT_EQ(events.GetTypeName(29), L"Marriage");
    // An unknown identifier gives an empty name instead of failing.
    EXPECT_EQ(events.GetTypeName(30), L"");
    EXPECT_EQ(events.GetTotalCount(), 5);

    // Removing a reference type from the list leaves it with the reference database.
    RemoveEventType(2);
    EXPECT_EQ(GetEventTypeByID(2), nullptr);
    FreeEventTypes();
    EXPECT_TRUE(EventTypeList().empty());
    EXPECT_EQ(m_reference[0]->GetName(), L"Birth");
    EXPECT_EQ(m_reference[1]->GetName(), L"Death");
}

TEST_F(EventTypesTest, LookUps) {
    LoadReference();
    CEvents::MergeEventTypes(m_reference);
    CEventType* fete = CEvents::AddEventType(-1, L"Fête", L"", 1);
    CEventType* party = CEvents::AddEventType(-1, L"Party", L"", 1);
    // Variants are separated by bars, and the blanks around each are ignored: "a family GATHERING"
    // ends without a blank, so " gathering " matches only when trimmed.
    CopyStringField(L"celebration| gathering |", &party->variants);
    CEventType* empty = CEvents::AddEventType(-1, L"", L"", 1);
    // The part between the two bars is empty. An empty text is contained in any other, so without
    // a special rule this type would match "zzz".
    CopyStringField(L"xq||yq", &empty->variants);
    party->attribute_type_id = 8;

    // Tags are compared without regard to capitals but only within one object kind, so DEAT is
    // found for kind 1 and gives 0 for kind 2.
    EXPECT_EQ(FindEventTypeByTag(L"deat", 1), 13);
    EXPECT_EQ(FindEventTypeByTag(L"DEAT", 2), 0);
    EXPECT_EQ(FindEventTypeByTag(L"MARR", 2), 29);
    EXPECT_EQ(GetEventTypeByID(29), m_reference[2]);
    EXPECT_EQ(GetEventTypeByID(30), nullptr);
    EXPECT_EQ(GetEventTypeAttributeTypeID(party->m_nID), 8);
    EXPECT_EQ(GetEventTypeAttributeTypeID(30), 0);

    struct Case {
        const wchar_t* text;
        int id;
    };
    // A type matches when its name or one of its variants occurs anywhere in the text, whatever
    // the capitals.
    const Case cases[] = {
        {L"birth of a son", 2},
        {L"Contact", 0},               // an internal remark keeps a type out of free texts
        {L"GRANDE FÊTE", fete->m_nID}, // accented letters are put in capitals too
        {L"a family GATHERING", party->m_nID},
        {L"zzz", 0}, // empty names and empty variant parts match nothing
        {L"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CEvents::FindEventTypeByText(c.text), c.id) << std::wstring(c.text).size();
    EXPECT_EQ(CEvents::FindEventTypeByText(nullptr), 0);
}

TEST_F(EventTypesTest, UserTypesAreSavedWithEveryColumn) {
    LoadReference();
    ASSERT_TRUE(m_familyFile.Execute(kFullTypes));
    CEvents::MergeEventTypes(m_reference);
    CEventType* type = CEvents::AddEventType(-1, L"Graduation", L"GRAD", 1);
    // Kept as a number because the type object is freed before the reloaded one is looked up.
    const int id = type->m_nID;
    EXPECT_GE(id, FIRST_FAMILY_ID);
    type->attribute_type_id = 5;
    type->single_type = 1;
    type->referenced_object_subtype_id = 3;
    type->comment_internal = L"remark";
    CopyStringField(L"degree|diploma", &type->variants);
    m_reference[0]->SetState(STATE_CHANGED); // reference types are never written

    auto family = Open(m_familyFile);
    CEvents events;
    // Saving the events saves the types too. The written type becomes unchanged and receives a
    // change date, while the marked reference type adds no row, so the table holds one.
    ASSERT_TRUE(events.Save(family.get(), {}));
    EXPECT_EQ(type->GetState(), STATE_UNCHANGED);
    EXPECT_FALSE(type->m_dtChange.IsNull());
    EXPECT_EQ(m_familyFile.QueryValue("SELECT count(*) FROM Event_Types"), "1");

    FreeEventTypes();
    CEvents loaded;
    ASSERT_TRUE(loaded.Load(family.get(), {}));
    const CEventType* back = GetEventTypeByID(id);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetName(), L"Graduation");
    EXPECT_EQ(back->GetGedcomTag(), L"GRAD");
    EXPECT_EQ(back->attribute_type_id, 5);
    EXPECT_EQ(back->single_type, 1);
    EXPECT_EQ(back->referenced_object_subtype_id, 3);
    EXPECT_EQ(back->comment_internal, L"remark");
    EXPECT_EQ(back->GetVariants(), L"degree|diploma");

    // Reference identifiers cannot be deleted; a user type goes with the next save.
    CEvents::DeleteUserEventType(13);
    // Deleting only marks the type, which stays in the list until a save removes both its row and
    // the object.
    CEvents::DeleteUserEventType(id);
    EXPECT_EQ(GetEventTypeByID(id)->GetState(), STATE_DELETED);
    ASSERT_TRUE(SaveEventTypes(family.get()));
    EXPECT_EQ(GetEventTypeByID(id), nullptr);
    EXPECT_EQ(m_familyFile.QueryValue("SELECT count(*) FROM Event_Types"), "0");
    // The deleted identifier is free again in the table, yet it is not handed out a second time.
    EXPECT_EQ(CEvents::AddEventType(-1, L"Next", L"", 1)->m_nID, id + 1) << "the counter is never set back";
}

// No type table is created in the family file here. Saving fails only while there is a user type
// to write; once the list is emptied, the same file accepts the save.
TEST_F(EventTypesTest, SavingWithoutATypeTable) {
    CEvents::AddEventType(-1, L"Lonely", L"", 1);
    auto family = Open(m_familyFile);
    EXPECT_FALSE(SaveEventTypes(family.get()));
    EXPECT_FALSE(SaveEventTypes(nullptr));
    CEvents events;
    EXPECT_FALSE(events.Save(family.get(), {})) << "the user type could not be kept";
    FreeEventTypes();
    EXPECT_TRUE(events.Save(family.get(), {}));
}

} // namespace
