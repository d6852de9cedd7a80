// The look-ups of the relationships go through an index by person and by partnership; they must
// answer exactly what a walk over the whole collection answers, in the same order and at the
// same positions. A fixed mix of every way a relationship joins, leaves or changes (appended,
// persons and partnership written, edited copies merged, deleted and restored, removed, taken
// out of the map and back, saved and read anew) is compared with the walk after each step.

#include "model/persons/CRelationships.h"
#include "tests/model/attachments/ScratchFamily.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using Links = std::vector<const CRelationship*>;
// The range is kept small so that several relationships share the same persons and every look-up
// has duplicates to put in order. 0 is among them because Make leaves it as the other side of a
// child link, so looking up person 0 is compared as well.
constexpr int kPersons[] = {0, 1, 2, 3, 4, 5, 6};
constexpr int kTypes[] = {RELATIONSHIP_PARTNERSHIP, RELATIONSHIP_CHILD, RELATIONSHIP_OTHER};

// The answers of the walk over the whole collection.
class Scan {
public:
    explicit Scan(CRelationships& group) : m_group(group) {}

    CRelationship* At(int i) const { return m_group.GetAt(i); }
    int Count() const { return m_group.GetCount(); }

    // The position is returned with the link because FindNextChildLink reports the index of its
    // hit, and ExpectExact compares both. A look-up that found the right links at shifted places
    // would fail.
    std::vector<std::pair<int, const CRelationship*>> ChildLinks(int childID, int parentID) const {
        std::vector<std::pair<int, const CRelationship*>> out;
        for (int i = 0; i < Count(); ++i) {
            CRelationship* link = At(i);
            if (!link->IsLive() || !link->IsChildLink() || link->m_nIndividualFrom != childID)
                continue;
            // The target can be 0, 999 or the ID of a record that is no partnership, since
            // AnyTarget draws from the whole collection. Null is therefore tolerated, and
            // HasPartner is asked of whatever record the ID names.
            CRelationship* partnership = m_group.GetByID(link->m_nRelationshipTo, true);
            if (partnership && partnership->HasPartner(parentID))
                out.emplace_back(i, link);
        }
        return out;
    }
    Links ChildLinksOf(int partnershipID) const {
        Links out;
        for (int i = 0; i < Count(); ++i)
            if (At(i)->IsLive() && At(i)->IsChildLink() && At(i)->m_nRelationshipTo == partnershipID)
                out.push_back(At(i));
        return out;
    }
    Links Partnerships(int personID) const {
        Links out;
        for (int i = 0; i < Count(); ++i)
            if (At(i)->IsLive() && At(i)->IsPartnership() && At(i)->HasPartner(personID))
                out.push_back(At(i));
        return out;
    }
    // Duplicates are kept, because CollectForObject is compared element by element. If person 1 is
    // a partner in P at index 0 and also the child of link L at index 1 that points to P, the
    // answer is P, L, L, P: the partnership brings its link, then the link brings its partnership.
    Links ForObject(int personID) const {
        Links out;
        for (int i = 0; i < Count(); ++i) {
            CRelationship* relationship = At(i);
            if (!relationship->IsLive())
                continue;
            if (relationship->IsChildLink()) {
                if (relationship->m_nIndividualFrom != personID)
                    continue;
                out.push_back(relationship);
                // Passing false also finds deleted records, and only the type is tested
                // afterwards. A live child link is therefore followed by its partnership even when
                // that one is already deleted.
                if (CRelationship* partnership = m_group.GetByID(relationship->m_nRelationshipTo, false);
                    partnership && partnership->IsPartnership())
                    out.push_back(partnership);
            } else if (relationship->IsPartnership()) {
                if (!relationship->HasPartner(personID))
                    continue;
                out.push_back(relationship);
                const Links links = ChildLinksOf(relationship->m_nID);
                out.insert(out.end(), links.begin(), links.end());
            } else if (relationship->m_nRelationshipType == RELATIONSHIP_OTHER &&
                       relationship->HasPartner(personID)) {
                out.push_back(relationship);
            }
        }
        return out;
    }
    // Only the from side is compared with personID, so swapping the two persons gives another
    // answer. What otherID means depends on the type: a person for a partnership, a relationship's
    // ID for a child link, and either of them for RELATIONSHIP_OTHER.
    const CRelationship* Find(int personID, int otherID, int type) const {
        for (int i = 0; i < Count(); ++i) {
            CRelationship* r = At(i);
            if (!r->IsLive() || r->m_nRelationshipType != type || r->m_nIndividualFrom != personID)
                continue;
            if ((type == RELATIONSHIP_PARTNERSHIP && r->m_nIndividualTo == otherID) ||
                (type == RELATIONSHIP_CHILD && r->m_nRelationshipTo == otherID) ||
                (type == RELATIONSHIP_OTHER &&
                 (r->m_nRelationshipTo == otherID || r->m_nIndividualTo == otherID)))
                return r;
        }
        return nullptr;
    }
    // A flagged relationship wins over an earlier one without the flag; otherwise the first match
    // is the answer. With matches at 2 and 5 and only 5 flagged, the result is the one at 5; with
    // neither flagged, the one at 2. A nonzero anyType makes the type argument irrelevant.
    const CRelationship* Actual(int type, int personID, int anyType) const {
        const CRelationship* first = nullptr;
        for (int i = 0; i < Count(); ++i) {
            CRelationship* r = At(i);
            if (!r->IsLive() || !r->HasPartner(personID) || (!anyType && r->m_nRelationshipType != type))
                continue;
            if (r->m_bActual)
                return r;
            if (!first)
                first = r;
        }
        return first;
    }
    const CRelationship* Partnership(int personID, int otherID) const {
        for (int i = 0; i < Count(); ++i)
            if (At(i)->IsLive() && At(i)->IsPartnership() && At(i)->Joins(personID, otherID))
                return At(i);
        return nullptr;
    }
    // For a child link, personID is the child and otherID one of the parents, and the link is
    // returned, not the partnership it was tested through. For a partnership the two persons must
    // be its two sides. With any other type the partnership stays null and nothing is found.
    const CRelationship* Next(int type, int personID, int otherID) const {
        for (int i = 0; i < Count(); ++i) {
            CRelationship* r = At(i);
            if (!r->IsLive() || r->m_nRelationshipType != type)
                continue;
            CRelationship* partnership = nullptr;
            if (type == RELATIONSHIP_PARTNERSHIP)
                partnership = r;
            else if (type == RELATIONSHIP_CHILD && r->m_nIndividualFrom == personID)
                partnership = m_group.GetByID(r->m_nRelationshipTo, true);
            if (partnership && (type == RELATIONSHIP_CHILD ? partnership->HasPartner(otherID)
                                                           : partnership->Joins(personID, otherID)))
                return r;
        }
        return nullptr;
    }
    // The relationships that SetActual takes the flag from.
    Links LosingActual(const CRelationship& relationship, int anyType) const {
        // This has to be worked out before SetActual runs, since it reads the flags that the call
        // clears. Sharing one person with the given relationship, on either side, is enough to
        // lose the flag; a deleted relationship keeps it.
        Links out;
        for (int i = 0; i < Count(); ++i) {
            CRelationship* other = At(i);
            if (other == &relationship || !other->IsLive() || !other->m_bActual)
                continue;
            if (!other->HasPartner(relationship.m_nIndividualFrom) &&
                !other->HasPartner(relationship.m_nIndividualTo))
                continue;
            if (anyType || other->m_nRelationshipType == relationship.m_nRelationshipType)
                out.push_back(other);
        }
        return out;
    }

private:
    // Held by reference, so a Scan reads the collection as it is at the moment of each call, and
    // its const methods can still call the non-const ones of the group.
    CRelationships& m_group;
};

// Turns the arrays of the look-ups into vectors of const pointers. The comparison then goes by
// address and order: an equal copy of a record in place of the record itself counts as a
// difference.
template <class T> Links AsLinks(const std::vector<T*>& records) {
    return Links(records.begin(), records.end());
}

class RelationshipIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRelationshipIDs();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so Run can rely on
        // an open family when it saves and loads.
        ASSERT_TRUE(m_family.Open());
    }

    // Nothing is checked here: both sides may be the same person or 0, and the target may not
    // exist. The callers pass the new record straight to m_group.Add and never delete it
    // themselves.
    CRelationship* Make(int type, int from, int to, int target) {
        auto* relationship = new CRelationship(1);
        relationship->m_nRelationshipType = type;
        relationship->m_nIndividualFrom = from;
        relationship->m_nIndividualTo = to;
        relationship->m_nRelationshipTo = target;
        relationship->ForceState(STATE_NEW);
        return relationship;
    }
    // Draws from the whole collection, deleted relationships included, so an operation can hit a
    // record that is already gone. An empty collection gives null, which also avoids a modulo by
    // zero; every caller has to test for it.
    CRelationship* Pick() {
        if (m_group.GetCount() == 0)
            return nullptr;
        return m_group.GetAt(static_cast<int>(m_random() % m_group.GetCount()));
    }
    int AnyPerson() { return kPersons[m_random() % std::size(kPersons)]; }
    // The identifier of some relationship, sometimes 0 or one that is not there.
    int AnyTarget() {
        // Two rolls in ten give a target that leads nowhere, 0 or 999; the other eight take the ID
        // of a random record of any type. A child link can therefore point to another child link.
        const unsigned roll = m_random() % 10;
        if (roll == 0)
            return 0;
        if (roll == 1)
            return 999;
        CRelationship* relationship = Pick();
        return relationship ? relationship->m_nID : 0;
    }
    std::vector<int> Targets() const {
        std::vector<int> ids{0, 999};
        // GetArray is not const, hence the cast; the array is only read. The IDs of deleted
        // relationships come along too, so that the look-ups are also asked about those.
        for (IFamilyObject* record : *const_cast<CRelationships&>(m_group).GetArray())
            ids.push_back(record->m_nID);
        return ids;
    }

    // An ASSERT here returns from this method only, not from its caller. Run therefore asks
    // HasFatalFailure after each operation and after each comparison.
    void ExpectExact(const std::string& step) {
        const Scan scan(m_group);
        const std::vector<int> targets = Targets();
        for (int person : kPersons) {
            for (int parent : kPersons) {
                std::vector<std::pair<int, const CRelationship*>> found;
                int position = 0;
                // The position is both input and output: the search starts there and leaves the
                // index of the hit in it, so the caller has to add one before going on. With links
                // at 3 and 7 it goes 0 to 3, 4 to 7, then 8 to -1.
                while (CRelationship* link = m_group.FindNextChildLink(position, person, parent)) {
                    found.emplace_back(position, link);
                    ++position;
                }
                ASSERT_EQ(found, scan.ChildLinks(person, parent))
                    << step << ", child " << person << " of " << parent;
                ASSERT_EQ(position, -1) << step;
                ASSERT_EQ(m_group.FindPartnership(person, parent), scan.Partnership(person, parent)) << step;
                for (int type : {RELATIONSHIP_PARTNERSHIP, RELATIONSHIP_CHILD}) {
                    int at = 0;
                    ASSERT_EQ(m_group.FindNextRelationship(at, type, person, parent),
                              scan.Next(type, person, parent))
                        << step << ", next of type " << type;
                }
            }
            CRelationships::RelationshipArray partnerships;
            m_group.CollectPartnerships(person, partnerships);
            ASSERT_EQ(AsLinks(partnerships), scan.Partnerships(person)) << step << ", person " << person;
            IFamilyGroup::ObjectArray objects;
            m_group.CollectForObject(person, objects, OBJECT_PERSON);
            Links forObject;
            for (IFamilyObject* object : objects)
                forObject.push_back(static_cast<const CRelationship*>(object));
            ASSERT_EQ(forObject, scan.ForObject(person)) << step << ", person " << person;
            for (int type : kTypes) {
                ASSERT_EQ(m_group.GetActualRelationship(type, person, 0), scan.Actual(type, person, 0))
                    << step;
                // FindRelationship reads its second argument as a person or as a relationship's
                // ID, depending on the type. This loop asks with the persons, the next one with
                // the IDs in the collection and with 0 and 999.
                for (int other : kPersons)
                    ASSERT_EQ(m_group.FindRelationship(person, other, type), scan.Find(person, other, type))
                        << step;
                for (int other : targets)
                    ASSERT_EQ(m_group.FindRelationship(person, other, type), scan.Find(person, other, type))
                        << step;
            }
            ASSERT_EQ(m_group.GetActualRelationship(0, person, 1), scan.Actual(0, person, 1)) << step;
        }
        for (int target : targets) {
            CRelationships::RelationshipArray links;
            m_group.GetChildLinks(target, links);
            ASSERT_EQ(AsLinks(links), scan.ChildLinksOf(target)) << step << ", partnership " << target;
        }
    }

    void Run() {
        struct Operation {
            const char* name;
            std::function<void()> apply;
        };
        // The save must stay the last entry, because the schedule below addresses it as the last
        // index and draws the others from the range before it. New operations go above it.
        const Operation operations[] = {
            {"partnership appended",
             [&] { m_group.Add(Make(RELATIONSHIP_PARTNERSHIP, AnyPerson(), AnyPerson(), 0)); }},
            {"child link appended",
             [&] { m_group.Add(Make(RELATIONSHIP_CHILD, AnyPerson(), 0, AnyTarget())); }},
            {"other relationship appended",
             [&] { m_group.Add(Make(RELATIONSHIP_OTHER, AnyPerson(), AnyPerson(), AnyTarget())); }},
            {"partnership created", [&] { m_group.CreatePartnership(AnyPerson(), AnyPerson()); }},
            {"from written",
             [&] {
                 // The field is assigned directly on the record, with no call to m_group. The
                 // look-ups that follow must still find the relationship under its new person and
                 // no longer under the old one.
                 if (CRelationship* r = Pick())
                     r->m_nIndividualFrom = AnyPerson();
             }},
            {"to written",
             [&] {
                 if (CRelationship* r = Pick())
                     r->m_nIndividualTo = AnyPerson();
             }},
            {"partnership of a link written",
             [&] {
                 if (CRelationship* r = Pick())
                     r->m_nRelationshipTo = AnyTarget();
             }},
            {"type written",
             [&] {
                 if (CRelationship* r = Pick())
                     r->m_nRelationshipType = kTypes[m_random() % std::size(kTypes)];
             }},
            {"partners swapped",
             [&] {
                 if (CRelationship* r = Pick())
                     r->SwapPartners();
             }},
            {"deleted",
             [&] {
                 if (CRelationship* r = Pick())
                     m_group.DeleteRelationship(r);
             }},
            {"restored",
             [&] {
                 if (CRelationship* r = Pick())
                     r->ForceState(STATE_CHANGED);
             }},
            {"actual set",
             [&] {
                 CRelationship* r = Pick();
                 if (!r)
                     return;
                 const int anyType = static_cast<int>(m_random() % 2);
                 const Links losing = Scan(m_group).LosingActual(*r, anyType);
                 Links kept;
                 // Remembers each flagged relationship except r, deleted ones included. After the
                 // call a flag must be gone exactly where LosingActual foretold it, so both a flag
                 // wrongly kept and one wrongly taken are noticed.
                 for (int i = 0; i < m_group.GetCount(); ++i)
                     if (m_group.GetAt(i)->m_bActual && m_group.GetAt(i) != r)
                         kept.push_back(m_group.GetAt(i));
                 m_group.SetActual(r, 1, anyType);
                 for (const CRelationship* other : kept) {
                     const bool lost = std::find(losing.begin(), losing.end(), other) != losing.end();
                     ASSERT_EQ(other->m_bActual == 0, lost) << "relationship " << other->m_nID;
                 }
             }},
            {"person's relationships deleted",
             [&] { m_group.MarkDeletedForObject(AnyPerson(), OBJECT_PERSON); }},
            {"edited copy merged",
             [&] {
                 CRelationship* r = Pick();
                 if (!r)
                     return;
                 CRelationships edited;
                 auto* copy = new CRelationship(0);
                 copy->CopyFrom(r);
                 copy->m_nIndividualFrom = AnyPerson();
                 copy->m_nRelationshipTo = AnyTarget();
                 // Set last, so that neither CopyFrom nor the two writes before it decide the
                 // state in which the merge sees the copy.
                 copy->ForceState(STATE_CHANGED);
                 edited.Add(copy);
                 m_group.SynchronizeFrom(&edited);
             }},
            {"edited array applied",
             [&] {
                 CRelationship* r = Pick();
                 if (!r)
                     return;
                 // Unlike the merged copy above, this one lives on the stack and ends with the
                 // step. m_group may take over its values but must not keep the pointer, or the
                 // next comparison would read a dead object.
                 CRelationship copy(0);
                 copy.CopyFrom(r);
                 copy.m_nIndividualTo = AnyPerson();
                 copy.ForceState(STATE_CHANGED);
                 IFamilyGroup::ObjectArray edited{&copy};
                 m_group.ApplyEditedArray(edited);
             }},
            {"cleared",
             [&] {
                 if (CRelationship* r = Pick())
                     r->Clear();
             }},
            {"removed",
             [&] {
                 // Removing a record moves the later ones up by one: after RemoveAt(2), what was
                 // at 5 is at 4. The positions given by FindNextChildLink have to follow.
                 if (m_group.GetCount() > 0)
                     m_group.RemoveAt(static_cast<int>(m_random() % m_group.GetCount()));
             }},
            {"link taken out of the map and back",
             [&] {
                 CRelationship* link = Pick();
                 CRelationship* partnership = Pick();
                 if (!link || !partnership || link == partnership)
                     return;
                 // Neither record has to be of the type its name suggests. The comparison runs
                 // while the link is detached, and Add then returns the same object, so both
                 // halves of the round trip are covered.
                 m_group.DetachChildLink(link, partnership, 0, 1);
                 ExpectExact("taken out of the map");
                 m_group.Add(link);
             }},
            {"saved and read anew",
             [&] {
                 ASSERT_TRUE(SaveCollection(m_group, m_family.db));
                 // Compared before the collection is emptied, so that an effect of saving is told
                 // apart from one of loading. Loading then brings in new records, and an answer
                 // still holding a pointer from before RemoveAll would fail.
                 ExpectExact("saved");
                 m_group.RemoveAll();
                 ASSERT_TRUE(LoadCollection(m_group, m_family.db));
             }},
        };
        // The schedule first runs each of the 19 operations once in table order, so none depends
        // on luck. Then come 400 draws from the first 18, with the save in every fortieth place (n
        // = 39, 79 up to 399), which makes 419 steps with 11 saves.
        std::vector<std::size_t> steps;
        for (std::size_t n = 0; n < std::size(operations); ++n)
            steps.push_back(n);
        for (int n = 0; n < 400; ++n)
            steps.push_back(n % 40 == 39 ? std::size(operations) - 1
                                         : m_random() % (std::size(operations) - 1));
        // The partnerships go in first so that AnyTarget has IDs to choose from when the child
        // links are made.
        for (int n = 0; n < 6; ++n)
            m_group.Add(Make(RELATIONSHIP_PARTNERSHIP, AnyPerson(), AnyPerson(), 0));
        for (int n = 0; n < 8; ++n)
            m_group.Add(Make(RELATIONSHIP_CHILD, AnyPerson(), 0, AnyTarget()));
        ExpectExact("start");
        for (std::size_t n = 0; n < steps.size(); ++n) {
            operations[steps[n]].apply();
            // An ASSERT inside an operation leaves only its lambda. Stopping here keeps the first
            // failing step as the one reported, instead of burying it under failures that follow
            // from it.
            if (HasFatalFailure())
                return;
            ExpectExact("step " + std::to_string(n) + " (" + operations[steps[n]].name + ")");
            if (HasFatalFailure())
                return;
        }
    }

    ScratchFamily m_family;
    CRelationships m_group;
    // The fixed seed repeats the same sequence of numbers, so the step named in a failure message
    // can be reached again by running the test.
    std::mt19937 m_random{20261215};
};

TEST_F(RelationshipIndexTest, LookUpsAnswerAsTheWalkDoesAfterEveryChange) {
    Run();
}

} // namespace
