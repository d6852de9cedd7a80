/*
 * Checks the small parts that records and collections rest on: state transitions, identifier
 * counters, copying, ordering, the index from identifier to position, and change dates. Everything
 * happens in memory, mostly by comparing results with values worked out by hand. The identifier
 * index is instead run side by side with a std::unordered_map that receives the same operations,
 * and the two are compared after each stage. Two things outlive a single test: the counter behind
 * CValue, which is therefore read first and not assumed, and the clock, which is put back after
 * use.
 */
#include "model/base/CIdentifierCounter.h"
#include "model/base/CType.h"
#include "model/base/CValue.h"
#include "model/base/Comparisons.h"
#include "model/base/IFamilyObject.h"
#include "model/base/RenumberIndexMap.h"
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

TEST(RecordStateTest, TransitionTable) {
    // One transition: the state forced at the start, the state then asked for, and the one that
    // must result. A request for unchanged clears neither a change nor a deletion, and a changed
    // record does not turn back into a new one; a deleted record can be revived as changed or new.
    struct Case {
        int from;
        int asked;
        int expected;
    };
    const Case cases[] = {
        {STATE_CHANGED, STATE_UNCHANGED, STATE_CHANGED}, {STATE_CHANGED, STATE_NEW, STATE_CHANGED},
        {STATE_NEW, STATE_CHANGED, STATE_CHANGED},       {STATE_DELETED, STATE_CHANGED, STATE_CHANGED},
        {STATE_DELETED, STATE_NEW, STATE_NEW},           {STATE_UNCHANGED, STATE_DELETED, STATE_DELETED},
        {STATE_NEW, STATE_DELETED, STATE_DELETED},       {STATE_UNCHANGED, STATE_NEW, STATE_NEW},
        {STATE_DELETED, STATE_UNCHANGED, STATE_DELETED},
    };
    for (const Case& c : cases) {
        CType record;
        record.ForceState(c.from);
        record.SetState(c.asked);
        EXPECT_EQ(record.GetState(), c.expected) << "from " << c.from << " asked " << c.asked;
    }
}

TEST(IdentifierCounterTest, DrawAndAssignRule) {
    CIdentifierCounter counter;
    // -1 asks for a fresh identifier, and the first one is 1000.
    EXPECT_EQ(counter.Assign(-1), 1000);
    EXPECT_EQ(counter.Assign(-1), 1001);
    EXPECT_EQ(counter.Peek(), 1002);
    // A given identifier is kept as it is, and the counter moves just above it, from 1002 to 5001.
    EXPECT_EQ(counter.Assign(5000), 5000);
    EXPECT_EQ(counter.Peek(), 5001);
    // 1200 lies below the counter, which must not fall back, or identifiers up to 5000 could be
    // handed out twice.
    EXPECT_EQ(counter.Assign(1200), 1200);
    EXPECT_EQ(counter.Peek(), 5001);
    EXPECT_EQ(counter.Draw(), 5001);
    counter.Reset();
    EXPECT_EQ(counter.Draw(), 1000);
    // The largest identifier does not wrap the counter round.
    counter.Assign(std::numeric_limits<int>::max());
    // One more than the largest int would overflow, so the counter stays at the maximum.
    EXPECT_EQ(counter.Peek(), std::numeric_limits<int>::max());
}

TEST(TypeEntryTest, CopyFromTakesStateThroughSetStateAndKeepsActual) {
    CType source(7, L"Birth name", L"birth");
    source.ForceState(STATE_DELETED);
    source.m_bSystemType = 1;
    source.m_bActual = 1;
    source.m_dtChange = CChangeDate(45000.5, CChangeDate::valid);
    CType target;
    target.CopyFrom(&source);
    EXPECT_EQ(target.m_nID, 7);
    EXPECT_EQ(target.GetName(), L"Birth name");
    EXPECT_EQ(target.GetGedcomTag(), L"birth");
    EXPECT_EQ(target.GetState(), STATE_DELETED);
    EXPECT_EQ(target.m_bSystemType, 1);
    // The one field set on the source that the copy does not take over.
    EXPECT_EQ(target.m_bActual, 0);
    EXPECT_EQ(target.m_dtChange, source.m_dtChange);

    // The state is requested through SetState, so copying a new record leaves a changed target
    // changed.
    CType changed;
    changed.ForceState(STATE_CHANGED);
    CType fresh(1, nullptr, nullptr);
    fresh.ForceState(STATE_NEW);
    changed.CopyFrom(&fresh);
    EXPECT_EQ(changed.GetState(), STATE_CHANGED);
    // A null name stays null and does not become an empty string.
    EXPECT_EQ(changed.m_pszName, nullptr);
}

TEST(ValueEntryTest, OwnCounterDrawsAndIsRaisedAboveStoredIdentifiers) {
    // The counter is shared by all CValue objects in the process, so earlier tests may have moved
    // it; the expectations are relative to this value.
    const int next = CValue::PeekNextID();
    CValue drawn(-1, 2, L"von");
    EXPECT_EQ(drawn.m_nID, next);
    EXPECT_EQ(drawn.m_nValue, 2);
    EXPECT_EQ(drawn.GetName(), L"von");
    CValue given(4, 1, L"Dr.");
    EXPECT_EQ(given.m_nID, 4);
    // Only the first value drew from the counter; the given 4 took nothing from it.
    EXPECT_EQ(CValue::PeekNextID(), next + 1);
    CValue::RaiseCounterAbove(next + 50);
    // Raised above next + 50, the counter hands out next + 51.
    EXPECT_EQ(CValue(-1, 1, L"x").m_nID, next + 51);

    CValue copy;
    copy.CopyFrom(&drawn);
    EXPECT_EQ(copy.m_nValue, 2);
    EXPECT_EQ(copy.GetName(), L"von");
}

TEST(ComparisonsTest, ByIDIsAStrictWeakOrdering) {
    CType a(5), b(5), c(9);
    EXPECT_EQ(CompareByID(&a, &b), 0);
    EXPECT_EQ(CompareByID(&b, &a), 0);
    EXPECT_EQ(CompareByID(&a, &c), -1);
    EXPECT_EQ(CompareByID(&c, &a), 1);
    EXPECT_FALSE(LessByID(&a, &b));
    EXPECT_FALSE(LessByID(&b, &a));

    std::vector<CType*> list;
    std::vector<std::unique_ptr<CType>> owned;
    for (int id : {30, 5, 30, 1, 17, 5, 5, 2}) {
        // The name records the place in the input, which later shows whether equal identifiers
        // were reordered. owned keeps the objects alive while list holds plain pointers to them.
        owned.push_back(std::make_unique<CType>(id, std::to_wstring(owned.size()).c_str()));
        list.push_back(owned.back().get());
    }
    // The sorted identifiers are 1, 2, 5, 5, 5, 17, 30, 30. The three fives stood at places 1, 5
    // and 6 and must end up at 2, 3 and 4 in that order.
    SortByID(list);
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), LessByID));
    // Equal identifiers keep their order.
    EXPECT_EQ(list[2]->GetName(), L"1");
    EXPECT_EQ(list[3]->GetName(), L"5");
    EXPECT_EQ(list[4]->GetName(), L"6");
}

TEST(ComparisonsTest, ByNameEmptyFirstAndEqualIsZero) {
    CType empty1(1), empty2(2, L""), anna(3, L"anna"), berta(4, L"Berta"), anna2(5, L"anna");
    // A null name and an empty one count as equal.
    EXPECT_EQ(CompareByName(&empty1, &empty2), 0);
    EXPECT_EQ(CompareByName(&empty1, &anna), -1);
    EXPECT_EQ(CompareByName(&anna, &empty2), 1);
    // Case is ignored here: by plain character codes the capital B would come before the small a.
    EXPECT_EQ(CompareByName(&anna, &berta), -1);
    EXPECT_EQ(CompareByName(&berta, &anna), 1);
    EXPECT_EQ(CompareByName(&anna, &anna2), 0);
    std::vector<CType*> list{&berta, &anna, &empty1, &anna2, &empty2};
    std::sort(list.begin(), list.end(), LessByName);
    // std::sort does not keep the order of equal elements, so only the names of the two empty
    // entries and the single last place are checked.
    EXPECT_EQ(list[0]->GetName(), L"");
    EXPECT_EQ(list[1]->GetName(), L"");
    EXPECT_EQ(list[4], &berta);
}

TEST(RenumberIndexMapTest, LaterEntriesMoveDown) {
    CIdIndex map;
    for (auto [id, index] : {std::pair{1000, 0}, {1001, 1}, {1003, 3}, {1004, 4}, {1 << 30, 5}})
        map.Set(id, index);
    // Position 2 has no entry, as after its record was taken out. Entries above it drop by one, so
    // 1003 goes from 3 to 2 and 1 << 30 from 5 to 4, and none is lost.
    RenumberIndexMap(map, 2);
    EXPECT_EQ(map.Find(1000), 0);
    EXPECT_EQ(map.Find(1001), 1);
    EXPECT_EQ(map.Find(1003), 2);
    EXPECT_EQ(map.Find(1004), 3);
    EXPECT_EQ(map.Find(1 << 30), 4);
    EXPECT_EQ(map.Size(), 5u);
}

// The identifier index answers like a plain hash map, whatever the identifiers: in order,
// in falling order, with gaps, huge and negative ones, and ones that first lie far away and
// later inside the span of the others.
TEST(IdIndexTest, AnswersLikeAHashMap) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        const char* name;
        std::vector<int> ids;
    };
    std::vector<Case> cases = {{"in order", {}},      {"falling", {}},
                               {"gaps", {}},          {"scattered", {}},
                               {"far then near", {}}, {"edges", {0, kMax, kMin, -1, 1, kMax - 1}}};
    for (int id = 1000; id < 3000; ++id)
        cases[0].ids.push_back(id);
    for (int id = 5000; id > 1000; --id)
        cases[1].ids.push_back(id);
    for (int id = 1000; id < 9000; id += 3)
        cases[2].ids.push_back(id);
    // A fixed seed gives the same identifiers on every run, so a failure can be repeated. The cast
    // spreads them over negative and positive values.
    std::mt19937 random(7);
    for (int i = 0; i < 2000; ++i)
        cases[3].ids.push_back(static_cast<int>(random()));
    // Identifiers far above the first ones, reached later by the ones in order.
    cases[4].ids = {1000, 1400, 1800, 5000};
    for (int id = 1001; id < 6000; ++id)
        cases[4].ids.push_back(id);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CIdIndex index;
        std::unordered_map<int, int> expected;
        // Compares both ways: equal sizes and a matching position for each expected entry, then a
        // few probes that must be absent unless the case really holds them.
        const auto agree = [&](const CIdIndex& checked) {
            ASSERT_EQ(checked.Size(), expected.size());
            for (const auto& [id, at] : expected)
                ASSERT_EQ(checked.Find(id), at) << id;
            for (int id : {0, 999, 1000, 7777, kMax, kMin, -5})
                ASSERT_TRUE(expected.count(id) || !checked.Contains(id)) << id;
        };
        // An identifier met again (the random ones) takes its new index.
        for (std::size_t i = 0; i < test.ids.size(); ++i) {
            index.Set(test.ids[i], static_cast<int>(i));
            expected[test.ids[i]] = static_cast<int>(i);
        }
        agree(index);
        // Every third identifier out, the rest renumbered, a few erased twice.
        for (std::size_t i = 0; i < test.ids.size(); i += 3) {
            // A repeated identifier may already be gone, so the result of Erase is compared with
            // what the plain map reports and not with a fixed true.
            const bool had = expected.erase(test.ids[i]) > 0;
            EXPECT_EQ(index.Erase(test.ids[i]), had);
        }
        EXPECT_FALSE(index.Erase(test.ids[0]));
        // A negative result drops the entry: position 10 disappears, while 7 becomes 3. Positions
        // may coincide afterwards, as 6 also becomes 3.
        const auto change = [](int at) { return at % 5 == 0 ? -1 : at / 2; };
        index.Remap(change);
        for (auto entry = expected.begin(); entry != expected.end();) {
            entry->second = change(entry->second);
            entry = entry->second < 0 ? expected.erase(entry) : std::next(entry);
        }
        agree(index);
        // Copies answer alike and stay apart from what they were made from.
        CIdIndex assigned;
        // Gives the target an entry of its own, so that assignment has something to replace; a
        // leftover would make the sizes differ.
        assigned.Set(kMin + 1, 0);
        assigned = index;
        agree(assigned);
        const CIdIndex copied(assigned);
        // Clearing one copy must leave both the copy made from it and the original untouched.
        assigned.Clear();
        agree(copied);
        agree(index);
        index.Clear();
        expected.clear();
        agree(index);
        // Made at once from a list, each identifier takes the first place it has there (some of
        // the far-then-near ones come twice), and the index then goes on like one made entry by
        // entry.
        index.AssignFirstPlaces(test.ids);
        // Walking backwards writes the earliest place last, so it wins. In the far-then-near case
        // 1400 stands at places 1 and 403 and must answer 1, whereas the Set loop above left 403.
        for (std::size_t i = test.ids.size(); i-- > 0;)
            expected[test.ids[i]] = static_cast<int>(i);
        agree(index);
        // In the gaps case 7777 is already present (1000 + 3 * 2259) and only changes its
        // position; in the in-order case it is a new entry beyond the end.
        index.Set(7777, 3);
        expected[7777] = 3;
        EXPECT_EQ(index.Erase(test.ids.back()), true);
        expected.erase(test.ids.back());
        agree(index);
    }
}

TEST(ChangeDateTest, NowFollowsTheClock) {
    SetLocalNowForTesting({2000, 1, 1, 12, 0, 0});
    CChangeDate now = CChangeDate::Now();
    // The date has already been taken, so the clock can be put back before the checks.
    SetClockForTesting({});
    EXPECT_EQ(now.m_status, CChangeDate::valid);
    // Days are counted from 30 December 1899, which makes 1 January 2000 day 36526; noon adds the
    // half.
    EXPECT_DOUBLE_EQ(now.m_dt, 36526.5);
}

} // namespace
