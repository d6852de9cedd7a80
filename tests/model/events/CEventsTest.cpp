/*
 * Checks the event collection in memory and against a scratch database file. Events enter through
 * AddEvent in the unchanged state, and tests that save them force another state first, since the
 * state steers what Save does with a row. Look-ups by identifier and by owner have to agree with
 * the collection after events are added, removed, merged or written to directly. An owner is an
 * object number together with an object kind, so person 1000 and relationship 1000 are different
 * owners. Events marked deleted can stay in the collection, where live look-ups pass over them.
 */
#include "model/events/CEvents.h"
#include "platform/db/CDatabaseFamily.h"
#include "platform/text/TextFields.h"
#include "tests/model/events/EventTestFamily.h"
#include "tests/support/ScratchDatabase.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// GoogleTest builds a new fixture for each test, so collection and scratch file start fresh.
// Several tests count on the first event getting identifier 1000 and the next ones counting up; an
// extra CEventF(1) early in such a test shifts the numbers it expects.
class CEventsTest : public EventsTest {
protected:
    // A new event of an owner, unchanged, appended to the collection.
    CEventF* AddEvent(int type, int objectID, int objectType = OBJECT_PERSON, const wchar_t* phrase = nullptr,
                      int actual = 0) {
        // The argument 1 draws the next identifier. The fields are written directly, which leaves
        // the state unchanged.
        auto* event = new CEventF(1);
        event->event_type_id = type;
        event->referenced_object_id = objectID;
        event->referenced_object_type_id = objectType;
        event->m_bActual = actual;
        // Without a phrase the text pointer stays null, which the tests treat as an undated event.
        if (phrase)
            CopyStringField(phrase, &event->m_pszDateText);
        m_events.Add(event);
        return event;
    }
    std::unique_ptr<CDatabaseFamily> Open() {
        auto database = std::make_unique<CDatabaseFamily>();
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(database->Open(m_file.WidePath(), false));
        return database;
    }

    CEvents m_events;
    // The folder must be declared before the file: the file is built from it and, in reverse
    // order, destroyed before it.
    ScratchFolder m_folder;
    ScratchDatabase m_file{m_folder};
};

TEST_F(CEventsTest, RecordBasics) {
    CEventF event(1);
    EXPECT_EQ(event.m_nID, 1000);
    EXPECT_EQ(event.m_nCommentID, -1);
    EXPECT_EQ(event.GetState(), STATE_UNCHANGED);
    // Setting a comment leaves the event's state alone, and an empty comment is held as null, not
    // as an empty string.
    event.SetComment(L"A comment");
    EXPECT_STREQ(event.GetComment(), L"A comment");
    EXPECT_EQ(event.GetState(), STATE_UNCHANGED);
    event.SetComment(L"");
    EXPECT_EQ(event.GetComment(), nullptr);

    CEventF other;
    // An identifier set by hand lifts the counter, and -1 asks for the next free one: after 5000
    // comes 5001.
    other.SetID(5000);
    CEventF next;
    next.SetID(-1);
    EXPECT_EQ(next.m_nID, 5001);

    event.SetComment(L"Shared");
    event.event_type_id = 2;
    CopyStringField(L"1900", &event.m_pszDateText);
    // A state other than the default, so that the copy shows the state travels along with the
    // identifier and the comment's identifier.
    event.ForceState(STATE_NEW);
    CEventF copy;
    copy.CopyFrom(&event);
    EXPECT_EQ(copy.m_nID, 1000);
    EXPECT_EQ(copy.GetDateText(), L"1900");
    EXPECT_EQ(copy.m_nCommentID, event.m_nCommentID);
    EXPECT_EQ(copy.GetState(), STATE_NEW);
    copy.Clear();
    EXPECT_EQ(copy.event_type_id, 0);
    EXPECT_EQ(copy.m_pszDateText, nullptr);
    EXPECT_EQ(copy.GetState(), STATE_CHANGED);
}

TEST_F(CEventsTest, EventsRoundTripThroughTheFamilyFile) {
    // The linked identifiers are four different numbers, so two swapped columns would show after
    // loading.
    CEventF* birth = AddEvent(EVENT_TYPE_BIRTH, 1000, OBJECT_PERSON, nullptr, 1);
    birth->date1_id = 1005;
    birth->date2_id = 1006;
    birth->address_id = 1007;
    birth->submitter_id = 1008;
    birth->ForceState(STATE_NEW);
    // Marked changed although it has no row yet: Save still has to insert it, as the record count
    // of 2 below proves.
    CEventF* marriage = AddEvent(EVENT_TYPE_MARRIAGE, 1001, OBJECT_RELATIONSHIP);
    marriage->ForceState(STATE_CHANGED);
    CEventF* dropped = AddEvent(EVENT_TYPE_DEATH, 1000);
    dropped->ForceState(STATE_DELETED);

    auto database = Open();
    ASSERT_TRUE(m_events.Save(database.get(), {})) << "the table is created";
    EXPECT_EQ(m_events.GetCount(), 2) << "a deleted event without a row is dropped";
    EXPECT_EQ(birth->GetState(), STATE_UNCHANGED);
    // quote() turns an SQL null into the word NULL, which tells it apart from an empty text.
    EXPECT_EQ(m_file.QueryValue("SELECT quote(date) FROM Events WHERE event_id=1000"), "NULL");

    // The three events above used up 1000 to 1002. With the counter reset, the 1002 expected below
    // can come only from loading, whose highest identifier is 1001.
    ResetEventIDs();
    CEvents loaded;
    EXPECT_EQ(loaded.GetRecordCount(database.get()), 2);
    ASSERT_TRUE(loaded.Load(database.get(), {}));
    ASSERT_EQ(loaded.GetCount(), 2);
    const CEventF* back = loaded.GetByID(birth->m_nID, true);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->event_type_id, EVENT_TYPE_BIRTH);
    EXPECT_EQ(back->referenced_object_id, 1000);
    EXPECT_EQ(back->referenced_object_type_id, OBJECT_PERSON);
    EXPECT_EQ(back->date1_id, 1005);
    EXPECT_EQ(back->date2_id, 1006);
    EXPECT_EQ(back->address_id, 1007);
    EXPECT_EQ(back->submitter_id, 1008);
    EXPECT_EQ(back->m_bActual, 1);
    EXPECT_EQ(back->m_pszDateText, nullptr) << "phrases come from the linking pass";
    EXPECT_EQ(back->m_dtChange, birth->m_dtChange);
    EXPECT_EQ(CEventF(1).m_nID, 1002) << "loading raises the counter";

    // A deleted event loses its row.
    loaded.GetByID(marriage->m_nID, true)->SetState(STATE_DELETED);
    ASSERT_TRUE(loaded.Save(database.get(), {}));
    EXPECT_EQ(loaded.GetCount(), 1);
    EXPECT_EQ(m_file.QueryValue("SELECT count(*) FROM Events"), "1");
}

TEST_F(CEventsTest, TableWithoutActualColumn) {
    // Of the four rows, identifier 0 and type 0 are each reason enough to skip one. Row 1202 stays
    // although its first date is null, which reads as 0, and its second date is a text.
    ASSERT_TRUE(m_file.Execute({
        "CREATE TABLE Events (event_id INTEGER PRIMARY KEY, referenced_object_id INTEGER, "
        "referenced_object_type_id INTEGER, event_type_id INTEGER, date1_id INTEGER, date2_id INTEGER, "
        "address_id INTEGER, submitter_id INTEGER, change_date DATETIME)",
        "INSERT INTO Events VALUES (1200, 1000, 1, 2, 0, 0, 0, 0, NULL)",
        "INSERT INTO Events VALUES (0, 1000, 1, 2, 0, 0, 0, 0, NULL)",
        "INSERT INTO Events VALUES (1201, 1000, 1, 0, 0, 0, 0, 0, NULL)",
        "INSERT INTO Events VALUES (1202, 1000, 1, 13, NULL, 'x', 0, 0, NULL)",
    }));
    auto database = Open();
    ASSERT_TRUE(m_events.Load(database.get(), {}));
    ASSERT_EQ(m_events.GetCount(), 2) << "rows without identifier or type are skipped";
    CEventF* death = m_events.GetByID(1202, true);
    ASSERT_NE(death, nullptr);
    EXPECT_EQ(death->date1_id, 0);
    EXPECT_EQ(death->m_bActual, 0);
    // The table as created has no column for this flag, so Save has to succeed and write the other
    // fields all the same.
    death->m_bActual = 1;
    death->date1_id = 1300;
    death->SetState(STATE_CHANGED);
    ASSERT_TRUE(m_events.Save(database.get(), {}));
    EXPECT_EQ(m_file.QueryValue("SELECT date1_id FROM Events WHERE event_id=1202"), "1300");
}

TEST_F(CEventsTest, FindingEventsOfAnOwner) {
    CEventF* first = AddEvent(20, 1000);
    CEventF* second = AddEvent(20, 1000);
    CEventF* other = AddEvent(21, 1000);
    // The same number 1000 but another kind of owner, so none of the person look-ups below may
    // return or count it.
    AddEvent(20, 1000, OBJECT_RELATIONSHIP);
    CEventF* deleted = AddEvent(22, 1000);
    deleted->ForceState(STATE_DELETED);

    EXPECT_EQ(m_events.FindEvent(20, OBJECT_PERSON, 1000), first);
    EXPECT_EQ(m_events.FindPersonEvent(21, 1000), other);
    EXPECT_EQ(m_events.FindPersonEvent(22, 1000), nullptr);
    // Type -1 accepts every type. Without an actual event the last live one wins, so the deleted
    // event added after it is passed over.
    EXPECT_EQ(m_events.FindEvent(-1, OBJECT_PERSON, 1000), other) << "the last live event of the owner";
    second->m_bActual = 1;
    // The actual flag beats position: second is returned although other stands behind it.
    EXPECT_EQ(m_events.FindEvent(-1, OBJECT_PERSON, 1000), second);
    EXPECT_EQ(m_events.GetFirstActualItem(), second);

    IFamilyGroup::ObjectArray owned;
    m_events.CollectForObject(1000, owned, OBJECT_PERSON);
    EXPECT_EQ(owned.size(), 3u);
    CEvents::EventArray ofType;
    m_events.CollectByTypeAndObject(20, OBJECT_PERSON, 1000, ofType);
    EXPECT_EQ(ofType.size(), 2u);
    // The array already holds the two events of type 20, so just the one of type 21 joins them.
    m_events.CollectEventsOfObject(OBJECT_PERSON, 1000, ofType);
    EXPECT_EQ(ofType.size(), 3u) << "only the events not held yet are added";
    // Positions count from 0 over the whole collection. The deleted event still occupies position
    // 4 but is reported as -1.
    EXPECT_EQ(m_events.IndexOfID(other->m_nID), 2);
    EXPECT_EQ(m_events.IndexOfID(deleted->m_nID), -1);
}

TEST_F(CEventsTest, ActualOrLatestEvent) {
    CEventF* early = AddEvent(20, 1000, OBJECT_PERSON, L"1900");
    CEventF* undated = AddEvent(20, 1000, OBJECT_PERSON, nullptr);
    CEventF* late = AddEvent(20, 1000, OBJECT_PERSON, L"after 1900");
    // "after 1900" ranks later than "1900", and the undated event loses to both. The owner's
    // number comes before its kind here, the other way round than in FindEvent.
    EXPECT_EQ(m_events.FindActualOrLatestEvent(20, 1000, OBJECT_PERSON, false), late);
    undated->m_bActual = 1;
    EXPECT_EQ(m_events.FindActualOrLatestEvent(20, 1000, OBJECT_PERSON, false), undated);
    EXPECT_EQ(m_events.FindActualOrLatestEvent(21, 1000, OBJECT_PERSON, false), nullptr);
    // With true as the last argument, a type the owner lacks falls back to the owner's actual
    // event, here one of type 20, instead of null.
    EXPECT_EQ(m_events.FindActualOrLatestEvent(21, 1000, OBJECT_PERSON, true), undated);
    (void)early;
}

TEST_F(CEventsTest, OneActualEventPerOwner) {
    CEventF* a = AddEvent(20, 1000, OBJECT_PERSON, nullptr, 1);
    CEventF* b = AddEvent(20, 1000);
    CEventF* c = AddEvent(21, 1000, OBJECT_PERSON, nullptr, 1);

    // The last argument sets the reach: false clears the flag among the owner's events of the same
    // type, true among those of every type. An event that loses its flag is marked changed, so
    // that the loss can be saved.
    m_events.SetActualEvent(b, 1, false);
    EXPECT_EQ(a->m_bActual, 0);
    EXPECT_EQ(a->GetState(), STATE_CHANGED);
    EXPECT_EQ(b->m_bActual, 1);
    EXPECT_EQ(c->m_bActual, 1) << "another type keeps its flag";

    c->ForceState(STATE_UNCHANGED);
    // Since c is already actual, the call stops short of clearing the others, and b and c both
    // stay actual despite the wider reach.
    m_events.SetActualEvent(c, 1, true);
    EXPECT_EQ(c->GetState(), STATE_UNCHANGED) << "the value it already has changes nothing";
    EXPECT_EQ(b->m_bActual, 1);

    // Here the value does change from 0 to 1, so b and c lose their flags and the sum drops to 1.
    m_events.SetActualEvent(a, 1, true);
    EXPECT_EQ(a->m_bActual + b->m_bActual + c->m_bActual, 1);
}

TEST_F(CEventsTest, DatesOfEvents) {
    CEventF* first = AddEvent(20, 1000);
    first->date1_id = 1500;
    CEventF* second = AddEvent(21, 1000);
    second->date1_id = 1500;
    CEventF* secondDate = AddEvent(22, 1000);
    secondDate->date2_id = 1500;
    std::vector<unsigned> ids;
    // Only the first date of an event counts: the third event holds 1500 as its second date and is
    // left out.
    EXPECT_EQ(m_events.CountEventsWithDate(1500, &ids), 2);
    EXPECT_EQ(ids, (std::vector<unsigned>{static_cast<unsigned>(first->m_nID),
                                          static_cast<unsigned>(second->m_nID)}));
    EXPECT_EQ(m_events.FindByDate(1500), first);
    secondDate->address_id = 77;
    secondDate->submitter_id = 88;
    EXPECT_EQ(m_events.FindByAddress(77), secondDate);
    EXPECT_EQ(m_events.FindBySubmitter(88), secondDate);
    EXPECT_EQ(m_events.FindByAttribute(1), nullptr);
}

TEST_F(CEventsTest, RemovalsKeepTheIdentifierMapRight) {
    CEventF* a = AddEvent(20, 1000);
    AddEvent(20, 2000);
    CEventF* c = AddEvent(20, 1000);
    c->ForceState(STATE_DELETED);
    CEventF* d = AddEvent(20, 3000);
    CEventF* e = AddEvent(20, 2000);
    // The identifiers are kept apart because d is used as a key for removal below and its pointer
    // should not be needed afterwards.
    const int dID = d->m_nID;
    const int eID = e->m_nID;
    (void)a;

    // Positions 0 and 2 go, so d moves from 3 to 1 and e from 4 to 2. A map still holding the old
    // positions would miss them.
    EXPECT_EQ(m_events.DeleteForObject(1000, OBJECT_PERSON), 2) << "deleted events go too";
    ASSERT_EQ(m_events.GetCount(), 3);
    EXPECT_EQ(m_events.GetByID(dID, true), d);
    EXPECT_EQ(m_events.GetByID(eID, true), e);

    // Marking leaves the events in place: e can no longer be found as a live event, but still with
    // false as the second argument. RemoveByID takes d out, and its result agrees with the two
    // events left.
    EXPECT_EQ(m_events.MarkDeletedForObject(2000, OBJECT_PERSON), 2);
    EXPECT_EQ(m_events.GetByID(eID, true), nullptr);
    EXPECT_EQ(m_events.RemoveByID(dID), 2);
    EXPECT_EQ(m_events.GetByID(eID, false), e);
}

TEST_F(CEventsTest, MergingEditedCopies) {
    CEventF* kept = AddEvent(20, 1000);
    CEventF* gone = AddEvent(21, 1000);

    CEvents edited;
    auto* copy = new CEventF();
    // The copy takes over the identifier, and by that the merge finds the event it belongs to.
    copy->CopyFrom(kept);
    copy->date1_id = 1234;
    copy->ForceState(STATE_CHANGED);
    edited.Add(copy);
    auto* added = new CEventF(1);
    added->event_type_id = 22;
    added->ForceState(STATE_NEW);
    edited.Add(added);
    auto* deletedCopy = new CEventF();
    deletedCopy->CopyFrom(gone);
    deletedCopy->ForceState(STATE_DELETED);
    edited.Add(deletedCopy);

    // The merge writes values and state into the existing objects, so kept and gone remain valid
    // pointers. The deleted one is marked, not taken out, which makes the count 3.
    m_events.SynchronizeFrom(&edited);
    ASSERT_EQ(m_events.GetCount(), 3);
    EXPECT_EQ(kept->date1_id, 1234);
    EXPECT_EQ(kept->GetState(), STATE_CHANGED);
    EXPECT_EQ(gone->GetState(), STATE_DELETED);
    EXPECT_EQ(m_events.GetByID(added->m_nID, true)->event_type_id, 22);

    // The edited array of a dialog: events not in it are deleted, unknown ones are not added.
    IFamilyGroup::ObjectArray array{copy};
    // The state is taken over with the values, so kept goes from changed back to unchanged
    // although its date becomes 99.
    copy->ForceState(STATE_UNCHANGED);
    copy->date1_id = 99;
    EXPECT_EQ(m_events.ApplyEditedArray(array), 2);
    EXPECT_EQ(kept->date1_id, 99);
    EXPECT_EQ(kept->GetState(), STATE_UNCHANGED);
    EXPECT_EQ(m_events.GetByID(added->m_nID, false)->GetState(), STATE_DELETED);

    CEvents::EventArray source{kept}, target;
    // An event already in the target shows that the old content does not remain beside the copy.
    // The vector holds plain pointers, so the items have to be deleted explicitly at the end.
    target.push_back(new CEventF());
    CEvents::CopyArrayFrom(source, target);
    ASSERT_EQ(target.size(), 1u);
    EXPECT_NE(target[0], kept);
    EXPECT_EQ(target[0]->m_nID, kept->m_nID);
    CEvents::DeleteArrayItems(target);
}

// The events of an owner come from an index; it has to follow every way an event can join,
// leave or change its owner, and keep the collection's order within an owner.
TEST_F(CEventsTest, OwnerIndexFollowsAddDeleteAndOwnerChanges) {
    CEventF* a = AddEvent(20, 1000);
    CEventF* b = AddEvent(20, 2000);
    EXPECT_EQ(m_events.FindPersonEvent(20, 1000), a) << "the index is built at the first look-up";
    EXPECT_EQ(m_events.FindPersonEvent(20, 2000), b);

    // Added after the index was built.
    CEventF* c = AddEvent(21, 1000);
    EXPECT_EQ(m_events.FindPersonEvent(21, 1000), c);
    EXPECT_EQ(m_events.EventsOf(OBJECT_PERSON, 1000), (std::vector<CEventF*>{a, c}));

    // An owner written directly, as the import's linking does.
    a->referenced_object_id = 2000;
    EXPECT_EQ(m_events.FindPersonEvent(20, 1000), nullptr);
    EXPECT_EQ(m_events.FindPersonEvent(20, 2000), a) << "collection order: a stands before b";
    a->referenced_object_type_id = OBJECT_RELATIONSHIP;
    EXPECT_EQ(m_events.FindPersonEvent(20, 2000), b);
    EXPECT_EQ(m_events.FindEvent(20, OBJECT_RELATIONSHIP, 2000), a);

    // An owner changed by an edit.
    ASSERT_TRUE(CEvents::UpdateEvent(c, L"", L"", OBJECT_PERSON, 3000));
    EXPECT_EQ(m_events.FindPersonEvent(21, 3000), c);
    EXPECT_EQ(m_events.FindPersonEvent(21, 1000), nullptr);

    // An edited copy that moves the event back.
    CEventF copy;
    copy.CopyFrom(c);
    copy.referenced_object_id = 1000;
    copy.ForceState(STATE_CHANGED);
    // The copy carries c's identifier, so c itself gets the owner 1000 back; the stack object does
    // not join the collection.
    m_events.SynchronizeObject(&copy);
    EXPECT_EQ(m_events.FindPersonEvent(21, 1000), c);
    EXPECT_TRUE(m_events.EventsOf(OBJECT_PERSON, 3000).empty());

    // Cleared, removed, deleted with the owner.
    c->Clear();
    // Clearing leaves c in the collection without its owner. That is why removing b next still
    // reports 2 events, a and c.
    EXPECT_EQ(m_events.FindPersonEvent(21, 1000), nullptr);
    EXPECT_EQ(m_events.RemoveByID(b->m_nID), 2);
    // The event a still refers to number 2000, but as a relationship, so the person of that number
    // has no event left.
    EXPECT_EQ(m_events.FindPersonEvent(20, 2000), nullptr);
    CEventF* d = AddEvent(22, 4000);
    AddEvent(22, 4000);
    EXPECT_EQ(m_events.DeleteForObject(4000, OBJECT_PERSON), 2);
    EXPECT_TRUE(m_events.EventsOf(OBJECT_PERSON, 4000).empty());
    (void)d;
    CEventF* e = AddEvent(22, 4000);
    EXPECT_EQ(m_events.FindPersonEvent(22, 4000), e) << "a new event of an owner whose events were removed";
    m_events.RemoveAll();
    EXPECT_TRUE(m_events.EventsOf(OBJECT_PERSON, 4000).empty());
}

TEST_F(CEventsTest, OwnerIndexAfterReopen) {
    CEventF* birth = AddEvent(EVENT_TYPE_BIRTH, 1000);
    CEventF* marriage = AddEvent(EVENT_TYPE_MARRIAGE, 1000, OBJECT_RELATIONSHIP);
    CEventF* death = AddEvent(EVENT_TYPE_DEATH, 1000);
    for (CEventF* event : {birth, marriage, death})
        event->ForceState(STATE_NEW);
    // This look-up builds the index before the death changes its owner below. Save must write the
    // field's current value, 1001, and not the owner the index was built with.
    EXPECT_EQ(m_events.EventsOf(OBJECT_PERSON, 1000).size(), 2u);
    death->referenced_object_id = 1001;
    auto database = Open();
    ASSERT_TRUE(m_events.Save(database.get(), {}));

    CEvents loaded;
    ASSERT_TRUE(loaded.Load(database.get(), {}));
    ASSERT_EQ(loaded.GetCount(), 3);
    // The new collection builds its index from the rows alone. Person 1000 keeps just the birth,
    // since the marriage belongs to relationship 1000 and the death to person 1001.
    ASSERT_EQ(loaded.EventsOf(OBJECT_PERSON, 1000).size(), 1u);
    EXPECT_EQ(loaded.EventsOf(OBJECT_PERSON, 1000)[0]->m_nID, birth->m_nID);
    ASSERT_NE(loaded.FindPersonEvent(EVENT_TYPE_DEATH, 1001), nullptr);
    EXPECT_EQ(loaded.FindPersonEvent(EVENT_TYPE_DEATH, 1001)->m_nID, death->m_nID);
    EXPECT_EQ(loaded.FindEvent(EVENT_TYPE_MARRIAGE, OBJECT_RELATIONSHIP, 1000)->m_nID, marriage->m_nID);
    EXPECT_EQ(loaded.FindPersonEvent(EVENT_TYPE_DEATH, 1000), nullptr);
}

} // namespace
