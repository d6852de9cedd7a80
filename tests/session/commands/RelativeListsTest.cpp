// The relatives' lists: their items' command identifiers (the relation's own block first, then
// the shared block, never two alike), the entries' kinds, the unknown persons left out, and the
// lists of a person of a real family.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "session/commands/CommandIds.h"
#include "session/commands/PersonContextMenu.h"
#include "session/commands/RelativeLists.h"
#include "session/family/CFamilySession.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Relatives by relation; persons from 1 on, the unknown ones named.
class FakeSource : public IRelativeEntrySource {
public:
    void Add(ERelation relation, int count) {
        for (int i = 0; i < count; ++i)
            m_entries[relation].push_back(
                RelativeEntry{L"Person " + std::to_wstring(m_next), m_next++, 0, 0});
    }
    void AddUnknown(ERelation relation) {
        m_unknown.insert(m_next);
        Add(relation, 1);
    }
    std::vector<RelativeEntry> GetEntries(ERelation relation) override { return m_entries[relation]; }
    bool IsUnknownPerson(int personId) override { return m_unknown.count(personId) > 0; }

private:
    std::map<ERelation, std::vector<RelativeEntry>> m_entries;
    std::set<int> m_unknown;
    int m_next = 1;
};

std::vector<int> Ids(const std::vector<RelativeEntry>& list) {
    std::vector<int> ids;
    for (const RelativeEntry& entry : list)
        ids.push_back(entry.commandId);
    return ids;
}

TEST(RelativeLists, GoToItemsFirstThenRemoveItemsWithTheirKinds) {
    FakeSource source;
    source.Add(ERelation::Father, 2);
    source.Add(ERelation::Mother, 1);
    CRelativeLists lists;
    lists.Rebuild(source);
    EXPECT_EQ(Ids(lists.GoToList(ERelation::Father)), (std::vector<int>{34000, 34001}));
    EXPECT_EQ(Ids(lists.RemoveList(ERelation::Father)), (std::vector<int>{34002, 34003}));
    EXPECT_EQ(Ids(lists.GoToList(ERelation::Mother)), (std::vector<int>{34100}));
    EXPECT_EQ(Ids(lists.RemoveList(ERelation::Mother)), (std::vector<int>{34101}));
    EXPECT_EQ(lists.GoToList(ERelation::Father)[0].kind, 1);
    EXPECT_EQ(lists.RemoveList(ERelation::Father)[0].kind, 4);
    EXPECT_EQ(lists.RemoveList(ERelation::Mother)[0].kind, 5);
    EXPECT_EQ(lists.CountOfItem(Cmd::FatherGoTo), 2);
    EXPECT_EQ(lists.CountOfItem(Cmd::ChildRemove), 0);
    EXPECT_EQ(lists.CountOfItem(Cmd::FatherMenu), -1);
    const RelativeEntry* entry = lists.FindEntry(34002);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->personId, 1);
    EXPECT_EQ(lists.FindEntry(34004), nullptr);
    EXPECT_EQ(lists.FindEntry(33999), nullptr);
}

// The person context menu gets the lists with their counts in its relation popups; an empty
// father's list greys the father's go-to item, the new and link items take their words, and
// each list item carries its state.
TEST(RelativeLists, CopiedIntoThePersonContextMenu) {
    FakeSource source;
    source.Add(ERelation::Father, 1);
    source.Add(ERelation::Children, 2);
    source.Add(ERelation::Siblings, 1);
    CRelativeLists lists;
    lists.Rebuild(source);
    CommandContext context;
    context.document = context.family = context.knownPerson = true;
    CMenuModel menu = MakePersonContextMenu(context);
    CopyRelativeListsIntoMenu(lists, menu, 0, [](int id) { return id != 34201; });

    const CMenuItem* father = menu.ItemAt(5);
    ASSERT_TRUE(father && father->IsPopup());
    ASSERT_EQ(father->items.size(), 4u);
    EXPECT_TRUE(father->items[0].IsPopup());
    EXPECT_EQ(father->items[0].text, L"Gehe zu (1)");
    EXPECT_EQ(father->items[0].items.at(0).id, 34000);
    EXPECT_EQ(father->items[0].items.at(0).text, L"Person 1");
    EXPECT_EQ(father->items[3].text, L"Verkn\u00fcpfung entfernen (1)");
    EXPECT_EQ(father->items[3].items.at(0).id, 34001);
    // No mother: her go-to command stays, greyed; the remove item stays as it was.
    const CMenuItem* mother = menu.ItemAt(6);
    EXPECT_EQ(mother->items[0].id, Cmd::MenuMotherGoTo);
    EXPECT_FALSE(mother->items[0].enabled);
    EXPECT_EQ(mother->items[3].id, Cmd::MenuMotherRemove);
    EXPECT_EQ(mother->items[1].text, L"Neu anlegen");
    const CMenuItem* children = menu.ItemAt(7);
    EXPECT_EQ(children->items[0].text, L"Gehe zu (2)");
    EXPECT_TRUE(children->items[0].items.at(0).enabled);
    EXPECT_FALSE(children->items[0].items.at(1).enabled);
    // No partner: the children's and partners' go-to commands are never greyed here.
    EXPECT_TRUE(menu.ItemAt(8)->items[0].enabled);
    EXPECT_EQ(menu.ItemAt(8)->items[0].id, Cmd::MenuPartnerGoTo);
    // The siblings' remove list stands at position 1.
    const CMenuItem* siblings = menu.ItemAt(9);
    ASSERT_EQ(siblings->items.size(), 2u);
    EXPECT_EQ(siblings->items[1].text, L"Verkn\u00fcpfung entfernen (1)");
    EXPECT_EQ(siblings->items[1].items.at(0).id, 34401);

    // A menu without the popups (an unknown person's) is left alone.
    CMenuModel small({CMenuItem::Command(Cmd::MenuPersonData, L"data"), CMenuItem::Separator()});
    CopyRelativeListsIntoMenu(lists, small, 0, {});
    EXPECT_EQ(small.GetCount(), 2u);
}

TEST(RelativeLists, UnknownPartnersAndSiblingsGetNoItem) {
    FakeSource source;
    source.Add(ERelation::Partners, 1);
    source.AddUnknown(ERelation::Partners);
    source.Add(ERelation::Partners, 1);
    source.AddUnknown(ERelation::Siblings);
    source.Add(ERelation::Siblings, 1);
    CRelativeLists lists;
    lists.Rebuild(source);
    EXPECT_EQ(Ids(lists.GoToList(ERelation::Partners)), (std::vector<int>{34300, 34301}));
    EXPECT_EQ(Ids(lists.RemoveList(ERelation::Partners)), (std::vector<int>{34302, 34303}));
    EXPECT_EQ(lists.RemoveList(ERelation::Partners)[0].kind, 3);
    EXPECT_EQ(Ids(lists.GoToList(ERelation::Siblings)), (std::vector<int>{34400}));
    EXPECT_EQ(lists.RemoveList(ERelation::Siblings)[0].kind, 6);
}

TEST(RelativeLists, MoreThanFiftyRelativesNeverCollideWithTheNextBlock) {
    FakeSource source;
    source.Add(ERelation::Children, 60);
    source.Add(ERelation::Partners, 3);
    source.Add(ERelation::Siblings, 70);
    CRelativeLists lists;
    lists.Rebuild(source);
    const std::vector<int> ids = lists.AllCommandIds();
    EXPECT_EQ(ids.size(), 2u * (60 + 3 + 70));
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
    for (int id : ids) {
        EXPECT_GE(id, Cmd::RelativeListFirst);
        EXPECT_LE(id, Cmd::RelativeListLast);
    }
    // The partners keep their own block; the children's 101st item goes to the shared one.
    EXPECT_EQ(Ids(lists.GoToList(ERelation::Partners)), (std::vector<int>{34300, 34301, 34302}));
    EXPECT_EQ(lists.RemoveList(ERelation::Children)[39].commandId, 34299);
    EXPECT_EQ(lists.RemoveList(ERelation::Children)[40].commandId, 34500);
    EXPECT_EQ(lists.FindEntry(34500)->kind, 2);
}

TEST(RelativeLists, WhenEveryIdentifierIsTakenTheRestGetsNoItem) {
    FakeSource source;
    source.Add(ERelation::Children, 600);
    CRelativeLists lists;
    lists.Rebuild(source);
    const std::vector<int> ids = lists.AllCommandIds();
    // 100 of the children's own block and 501 of the shared block.
    EXPECT_EQ(ids.size(), 601u);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
    EXPECT_EQ(lists.GoToList(ERelation::Children).size(), 600u);
    EXPECT_EQ(*std::max_element(ids.begin(), ids.end()), Cmd::RelativeListLast);
    // A rebuild starts again from the blocks' beginnings.
    FakeSource fewer;
    fewer.Add(ERelation::Children, 1);
    lists.Rebuild(fewer);
    EXPECT_EQ(lists.AllCommandIds(), (std::vector<int>{34200, 34201}));
}

// The lists of a person of a real family: Ann and Bob with their children Carl and Dora; Bob
// has a second partner who is unknown.
TEST(RelativeLists, ThePersonsOfAFamily) {
    ScratchFolder folder;
    RecordingUserInterface ui;
    CFamilySession session((folder / "settings").wstring());
    ASSERT_TRUE(session.OpenSystemDatabase());
    ASSERT_TRUE(session.NewFamily(L"Berg", (folder / "Berg").wstring()));
    CFamily* family = session.COpenFamily::GetFamily();
    CPerson* bob = family->CreatePerson(L"Bob", L"Berg", GENDER_MALE);
    CPerson* ann = family->CreatePerson(L"Ann", L"Berg", GENDER_FEMALE);
    CPerson* carl = family->CreatePerson(L"Carl", L"Berg", GENDER_MALE);
    CPerson* dora = family->CreatePerson(L"Dora", L"Berg", GENDER_FEMALE);
    CRelationship* couple = family->AddPartnerToPerson(bob, ann, 0);
    family->AddChildToPartnership(couple, carl, 0);
    family->AddChildToPartnership(couple, dora, 0);
    CPerson* unknown = family->CreatePerson(L"", L"", GENDER_FEMALE);
    unknown->m_bUnknownPerson = 1;
    family->AddPartnerToPerson(bob, unknown, 0);

    CRelativeLists lists;
    CFamilyRelativeSource ofCarl(family, carl);
    lists.Rebuild(ofCarl);
    ASSERT_EQ(lists.GoToList(ERelation::Father).size(), 1u);
    EXPECT_EQ(lists.GoToList(ERelation::Father)[0].personId, bob->m_nID);
    EXPECT_EQ(lists.GoToList(ERelation::Father)[0].text, L"Bob Berg");
    ASSERT_EQ(lists.GoToList(ERelation::Mother).size(), 1u);
    EXPECT_EQ(lists.GoToList(ERelation::Mother)[0].personId, ann->m_nID);
    ASSERT_EQ(lists.GoToList(ERelation::Siblings).size(), 1u);
    EXPECT_EQ(lists.GoToList(ERelation::Siblings)[0].personId, dora->m_nID);
    EXPECT_TRUE(lists.GoToList(ERelation::Children).empty());

    CFamilyRelativeSource ofBob(family, bob);
    lists.Rebuild(ofBob);
    EXPECT_EQ(lists.GoToList(ERelation::Children).size(), 2u);
    ASSERT_EQ(lists.GoToList(ERelation::Partners).size(), 1u);
    EXPECT_EQ(lists.GoToList(ERelation::Partners)[0].personId, ann->m_nID);
    EXPECT_TRUE(lists.GoToList(ERelation::Father).empty());

    CFamilyRelativeSource nobody(family, nullptr);
    lists.Rebuild(nobody);
    EXPECT_TRUE(lists.AllCommandIds().empty());
}

} // namespace
