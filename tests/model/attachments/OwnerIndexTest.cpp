// The owner index of the events and of the attachments against a plain walk over the collection:
// a fixed mix of every way a record joins, leaves or changes its owner (appended, moved by a
// field write or an edited copy, deleted and restored, removed, cleared, saved and read anew,
// working copies edited and thrown away), compared after each step for every owner.

#include "model/attachments/CNotes.h"
#include "model/events/CEvents.h"
#include "tests/model/attachments/ScratchFamily.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kOwnerTypes[] = {OBJECT_PERSON, OBJECT_RELATIONSHIP, OBJECT_EVENT};
// With the three types these make 18 owners, few enough that records often share one or move back
// to one they left. Identifier 0 is what a note without an owner has.
constexpr int kOwnerIDs[] = {0, 1000, 1001, 1002, 1003, 1004};

// What the collections have in common for the test, per record class.
struct EventKind {
    using Group = CEvents;
    using Record = CEventF;
    static Record* Make(int type, int id) {
        auto* event = new CEventF(1);
        event->event_type_id = 20;
        event->referenced_object_type_id = type;
        event->referenced_object_id = id;
        event->ForceState(STATE_NEW);
        return event;
    }
    // The fields are written one after the other, so between the two writes the event has the new
    // type with the old identifier. The index has to follow plain field writes like these as well
    // as calls.
    static void Move(Record& record, int type, int id) {
        record.referenced_object_type_id = type;
        record.referenced_object_id = id;
    }
    static void MoveID(Record& record, int id) { record.referenced_object_id = id; }
    static int TypeOf(const Record& record) { return record.GetObjectType(); }
    static int IDOf(const Record& record) { return record.GetObjectID(); }
};

// Notes change owner through SetObject, which takes both parts in one call, so MoveID has to read
// the type back and pass it on unchanged.
struct NoteKind {
    using Group = CNotes;
    using Record = CNote;
    static Record* Make(int type, int id) {
        auto* note = new CNote(1);
        note->SetText(L"note");
        note->SetObject(type, id);
        note->ForceState(STATE_NEW);
        return note;
    }
    static void Move(Record& record, int type, int id) { record.SetObject(type, id); }
    static void MoveID(Record& record, int id) { record.SetObject(record.GetObjectType(), id); }
    static int TypeOf(const Record& record) { return record.GetObjectType(); }
    static int IDOf(const Record& record) { return record.GetObjectID(); }
};

// The test framework builds a fresh fixture for each test and kind, so each run starts with an
// empty collection and the generator at its first number.
template <class Kind> class OwnerIndexTest : public ::testing::Test {
protected:
    using Group = typename Kind::Group;
    using Record = typename Kind::Record;

    void SetUp() override { ASSERT_TRUE(m_family.Open()); }

    // The live records of the owner in collection order, walked without the index.
    static IFamilyGroup::ObjectArray Scan(Group& group, int type, int id) {
        IFamilyGroup::ObjectArray out;
        for (IFamilyObject* object : *group.GetArray()) {
            auto* record = static_cast<Record*>(object);
            // Deleted records stay in the collection until a save or a removal, so they have to be
            // left out here just as the index leaves them out.
            if (record->IsLive() && Kind::TypeOf(*record) == type && Kind::IDOf(*record) == id)
                out.push_back(record);
        }
        return out;
    }
    static void ExpectExact(Group& group, const std::string& step) {
        for (int type : kOwnerTypes) {
            for (int id : kOwnerIDs) {
                IFamilyGroup::ObjectArray indexed;
                group.CollectForObject(id, indexed, type);
                // Compares pointers in their order, not just as a set, so an index that files a
                // moved record at the end instead of at its place fails. A fatal failure leaves
                // only this function, which is why the callers ask HasFatalFailure afterwards.
                ASSERT_EQ(indexed, Scan(group, type, id)) << step << ", owner " << type << "/" << id;
            }
        }
    }

    // May return a deleted record too, so changes to records that the index must not show are also
    // tried. The result is null on an empty collection, where the remainder below would divide by
    // zero.
    Record* Pick() {
        if (m_group.GetCount() == 0)
            return nullptr;
        return static_cast<Record*>(m_group.GetAt(static_cast<int>(m_random() % m_group.GetCount())));
    }
    int AnyType() { return kOwnerTypes[m_random() % std::size(kOwnerTypes)]; }
    int AnyID() { return kOwnerIDs[m_random() % std::size(kOwnerIDs)]; }

    // The index built a stretch at a time while the collection changes under it: whenever a build
    // has ended it answers as the plain walk does. Each round starts from records read anew, so
    // that nothing was looked up before the stretches.
    void RunInStretches() {
        // A deadline that has passed before the call is made, so that each call does as little as
        // it can and the build is interrupted as often as possible.
        const auto past = std::chrono::steady_clock::time_point::min();
        // One entry is drawn between two stretches. Adding and removing are equally likely, one in
        // six each, so the collection roughly keeps its size.
        const std::function<void()> changes[] = {
            [&] { m_group.Add(Kind::Make(AnyType(), AnyID())); },
            [&] {
                if (Record* record = Pick())
                    Kind::Move(*record, AnyType(), AnyID());
            },
            [&] {
                if (Record* record = Pick())
                    record->SetState(STATE_DELETED);
            },
            [&] {
                if (Record* record = Pick())
                    m_group.Remove(record);
            },
            [] {}, // a stretch without a change
            [] {},
        };
        for (int n = 0; n < 300; ++n)
            m_group.Add(Kind::Make(AnyType(), AnyID()));
        for (int round = 0; round < 12; ++round) {
            // Saving first keeps the records for the next round. Emptying and loading are needed
            // because the check at the end of the previous round has already used the index.
            ASSERT_TRUE(SaveCollection(m_group, m_family.db));
            m_group.RemoveAll();
            ASSERT_TRUE(LoadCollection(m_group, m_family.db));
            int stretches = 0;
            // False means that the build has not ended, so a change is made before the next call
            // goes on with it.
            while (!m_group.PrepareLookupsUntil(past)) {
                changes[m_random() % std::size(changes)]();
                // The limit turns a build that the changes keep restarting into a failure instead
                // of an endless loop.
                ASSERT_LT(++stretches, 1000) << "the build ends";
            }
            // At least two draws must have come between the calls; a build done in one go would
            // leave nothing to test here.
            ASSERT_GT(stretches, 1) << "built in more than one stretch";
            ExpectExact(m_group, "round " + std::to_string(round));
            if (HasFatalFailure())
                return;
        }
    }

    void Run() {
        struct Operation {
            const char* name;
            std::function<void()> apply;
        };
        const Operation operations[] = {
            {"append", [&] { m_group.Add(Kind::Make(AnyType(), AnyID())); }},
            {"owner written",
             [&] {
                 if (Record* record = Pick())
                     Kind::Move(*record, AnyType(), AnyID());
             }},
            {"owner identifier written",
             [&] {
                 if (Record* record = Pick())
                     Kind::MoveID(*record, AnyID());
             }},
            {"deleted",
             [&] {
                 if (Record* record = Pick())
                     record->SetState(STATE_DELETED);
             }},
            {"restored",
             [&] {
                 // A deleted record comes back at its old place, between neighbours that may have
                 // been indexed all along. On a live record only the state is written.
                 if (Record* record = Pick())
                     record->ForceState(STATE_CHANGED);
             }},
            {"edited copy merged",
             [&] {
                 Record* record = Pick();
                 if (!record)
                     return;
                 Group edited;
                 // The owner 0/0 does not last: CopyFrom replaces it, then the copy is moved and
                 // marked changed, as a merge takes nothing from unchanged copies. The new owner
                 // thus reaches the real record through SynchronizeFrom and not through a write
                 // made here.
                 Record* copy = Kind::Make(0, 0);
                 copy->CopyFrom(record);
                 Kind::Move(*copy, AnyType(), AnyID());
                 copy->ForceState(STATE_CHANGED);
                 edited.Add(copy);
                 m_group.SynchronizeFrom(&edited);
             }},
            {"removed",
             [&] {
                 if (Record* record = Pick())
                     m_group.Remove(record);
             }},
            {"owner's records removed", [&] { m_group.DeleteForObject(AnyID(), AnyType()); }},
            {"owner's records deleted", [&] { m_group.MarkDeletedForObject(AnyID(), AnyType()); }},
            {"cleared",
             [&] {
                 // For a note, clearing sets the owner identifier to 0 without removing the
                 // record, so it has to leave its old owner's list.
                 if (Record* record = Pick())
                     record->Clear();
             }},
            {"working copies edited and thrown away",
             [&] {
                 const int type = AnyType(), id = AnyID();
                 IFamilyGroup::ObjectArray of;
                 m_group.CollectForObject(id, of, type);
                 Group working;
                 for (IFamilyObject* object : of) {
                     Record* copy = Kind::Make(0, 0);
                     copy->CopyFrom(object);
                     working.Add(copy);
                 }
                 // Only the copies are moved. The check after the step shows that the real
                 // collection has not followed them.
                 for (IFamilyObject* object : *working.GetArray())
                     Kind::MoveID(*static_cast<Record*>(object), AnyID());
                 ExpectExact(working, "working copies");
                 working.RemoveAll();
             }},
            {"saved and read anew",
             [&] {
                 // Inside a lambda a failed ASSERT_TRUE leaves only the lambda; the
                 // HasFatalFailure check in the step loop then ends the run.
                 ASSERT_TRUE(SaveCollection(m_group, m_family.db));
                 // Checked before the collection is emptied, because the save itself drops deleted
                 // records and so shifts the positions of those after them.
                 ExpectExact(m_group, "saved");
                 m_group.RemoveAll();
                 ASSERT_TRUE(LoadCollection(m_group, m_family.db));
             }},
        };
        // Every operation once, then a fixed mix of them.
        std::vector<std::size_t> steps;
        for (std::size_t n = 0; n < std::size(operations); ++n)
            steps.push_back(n);
        // The last operation, save and reload, is taken at n = 49, 99 and so on, 12 times in 600,
        // and the other draws leave it out. It therefore has to stay last in the table.
        for (int n = 0; n < 600; ++n)
            steps.push_back(n % 50 == 49 ? std::size(operations) - 1
                                         : m_random() % (std::size(operations) - 1));
        for (int n = 0; n < 12; ++n)
            m_group.Add(Kind::Make(AnyType(), AnyID()));
        // This first check already looks owners up, so the steps below change a collection whose
        // index is in use.
        ExpectExact(m_group, "start");
        for (std::size_t n = 0; n < steps.size(); ++n) {
            operations[steps[n]].apply();
            ExpectExact(m_group, "step " + std::to_string(n) + " (" + operations[steps[n]].name + ")");
            if (HasFatalFailure())
                return;
        }
    }

    ScratchFamily m_family;
    Group m_group;
    // The seed is fixed, so that a failing step number leads to the same state again in each run
    // of the same build.
    std::mt19937 m_random{20261215};
};

using Kinds = ::testing::Types<EventKind, NoteKind>;
// Has to stand after the fixture and before the first TYPED_TEST, which takes its list of kinds
// from here.
TYPED_TEST_SUITE(OwnerIndexTest, Kinds);

// The members come from a base class that depends on the type parameter, so they are found only
// through this->.
TYPED_TEST(OwnerIndexTest, FollowsEveryChangeOfTheCollection) {
    this->Run();
}

TYPED_TEST(OwnerIndexTest, BuiltInStretchesWhileTheCollectionChanges) {
    this->RunInStretches();
}

} // namespace
