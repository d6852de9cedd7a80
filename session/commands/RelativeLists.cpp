/*
 * Gives each relative of the selected person a go-to and a remove command and puts both into the
 * person menu. Rebuild asks the source for the entries of each relation, numbers them through
 * CIdAllocator and stores them in two arrays indexed by ERelation. Later lookups go either from a
 * menu item to its list (ListOfItem) or from a chosen command back to its relative (FindEntry).
 * CopyRelativeListsIntoMenu reads the stored lists, so Rebuild has to run before it whenever the
 * person or the relatives change.
 */
#include "session/commands/RelativeLists.h"

#include "session/commands/CommandIds.h"
#include "session/family/CMenuModel.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/statistics/CFamilyStatistics.h"
#include "platform/loc/Localization.h"
#include "resources/texts/TextIds.h"

namespace {

// The rows must stay in the order of ERelation, because GetRelation uses the enumerator as the
// index and the menu's popups are matched to the rows one by one. The bases lie 100 apart, equal
// to kBlockSize; a larger block would make neighbouring relations share identifiers.
constexpr RelationInfo kRelations[] = {
    {ERelation::Father, Cmd::FatherMenu, Cmd::FatherGoTo, Cmd::FatherRemove, 34000, 4, false,
     Cmd::MenuFatherGoTo, Cmd::MenuFatherNew, Cmd::MenuFatherLink},
    {ERelation::Mother, Cmd::MotherMenu, Cmd::MotherGoTo, Cmd::MotherRemove, 34100, 5, false,
     Cmd::MenuMotherGoTo, Cmd::MenuMotherNew, Cmd::MenuMotherLink},
    {ERelation::Children, Cmd::ChildrenMenu, Cmd::ChildGoTo, Cmd::ChildRemove, 34200, 2, false, 0,
     Cmd::MenuChildNew, Cmd::MenuChildLink},
    {ERelation::Partners, Cmd::PartnersMenu, Cmd::PartnerGoTo, Cmd::PartnerRemove, 34300, 3, true, 0,
     Cmd::MenuPartnerNew, Cmd::MenuPartnerLink},
    {ERelation::Siblings, Cmd::SiblingsMenu, Cmd::SiblingGoTo, Cmd::SiblingRemove, 34400, 6, true, 0, 0, 0},
};

// Hands out the identifiers of one rebuild: a relation's own block first, then the shared one.
class CIdAllocator {
public:
    // Leaves m_nextShared alone: the shared block runs on across relations, so one that overflows
    // starts after the numbers an earlier one took.
    void StartRelation(int base) {
        m_next = base;
        m_blockEnd = base + CRelativeLists::kBlockSize;
    }
    // 0 when every identifier is taken.
    int Next() {
        // With 60 children the go-to list takes 34200 to 34259 and the remove list 34260 to 34299;
        // its last 20 entries then get 34500 to 34519, if no earlier relation has used the shared
        // block.
        if (m_next < m_blockEnd)
            return m_next++;
        if (m_nextShared <= CRelativeLists::kLastId)
            return m_nextShared++;
        return 0;
    }

private:
    int m_next = 0;
    int m_blockEnd = 0;
    int m_nextShared = CRelativeLists::kSharedFirstId;
};

} // namespace

std::span<const RelationInfo> GetRelations() {
    return kRelations;
}

const RelationInfo& GetRelation(ERelation relation) {
    // The index is not checked, so the argument must be one of the five enumerators.
    return kRelations[static_cast<int>(relation)];
}

std::vector<RelativeEntry> CFamilyRelativeSource::GetEntries(ERelation relation) {
    std::vector<RelativeEntry> entries;
    // A missing family gives an empty result just as a missing person does.
    if (!m_pFamily || !m_pPerson)
        return entries;
    CRelationships::IDArray ids;
    switch (relation) {
    case ERelation::Father:
        // The third argument selects the parent: 1 for the father, 2 for the mother below.
        m_pFamily->GetParents(m_pPerson, ids, 1, 1);
        break;
    case ERelation::Mother:
        m_pFamily->GetParents(m_pPerson, ids, 2, 1);
        break;
    case ERelation::Children:
        m_pFamily->GetChildren(m_pPerson, ids, 0);
        break;
    case ERelation::Partners:
        m_pFamily->GetPartnersByDate(m_pPerson, ids, 0);
        break;
    case ERelation::Siblings:
        m_pFamily->GetSiblings(m_pPerson, ids, nullptr, nullptr);
        break;
    }
    entries.reserve(ids.size());
    for (unsigned id : ids) {
        // Identifiers whose person is missing are skipped.
        if (const CPerson* person = m_pFamily->GetPersonByID(static_cast<int>(id)))
            entries.push_back(
                RelativeEntry{CFamilyStatistics::GetPersonDisplayName(person), person->m_nID, 0, 0});
    }
    return entries;
}

bool CFamilyRelativeSource::IsUnknownPerson(int personId) {
    // A person that cannot be found counts as not unknown, so the answer is true only for an
    // existing person with the flag set.
    const CPerson* person = m_pFamily ? m_pFamily->GetPersonByID(personId) : nullptr;
    return person && person->m_bUnknownPerson;
}

void CRelativeLists::Rebuild(IRelativeEntrySource& source) {
    Clear();
    // The allocator lives for one rebuild, so numbering starts afresh each time; a command
    // identifier kept from before may then name another relative.
    CIdAllocator ids;
    for (const RelationInfo& relation : kRelations) {
        const int index = static_cast<int>(relation.relation);
        ids.StartRelation(relation.base);
        // The go-to and the remove list each take their own set of entries.
        for (int list = 0; list < 2; ++list) {
            std::vector<RelativeEntry>& items = list == 0 ? m_goTo[index] : m_remove[index];
            for (RelativeEntry& entry : source.GetEntries(relation.relation)) {
                // Skipped before Next is called, so an unknown person uses up no identifier.
                if (relation.skipUnknown && source.IsUnknownPerson(entry.personId))
                    continue;
                const int id = ids.Next();
                // Ends only this list. The next relation still has its own block, so its first 100
                // items get identifiers even when the shared block is used up.
                if (id == 0)
                    break;
                entry.kind = list == 0 ? 1 : relation.removeKind;
                entry.commandId = id;
                items.push_back(std::move(entry));
            }
        }
    }
}

// Pointers obtained from FindEntry become invalid here, and so also at each Rebuild.
void CRelativeLists::Clear() {
    for (auto& list : m_goTo)
        list.clear();
    for (auto& list : m_remove)
        list.clear();
}

const std::vector<RelativeEntry>& CRelativeLists::GoToList(ERelation relation) const {
    return m_goTo[static_cast<int>(relation)];
}

const std::vector<RelativeEntry>& CRelativeLists::RemoveList(ERelation relation) const {
    return m_remove[static_cast<int>(relation)];
}

// Matches the ribbon's go-to and remove items, not the person menu's own go-to commands in
// contextGoToId.
const std::vector<RelativeEntry>* CRelativeLists::ListOfItem(int itemId) const {
    for (const RelationInfo& relation : kRelations) {
        if (relation.goToId == itemId)
            return &GoToList(relation.relation);
        if (relation.removeId == itemId)
            return &RemoveList(relation.relation);
    }
    return nullptr;
}

int CRelativeLists::CountOfItem(int itemId) const {
    const std::vector<RelativeEntry>* list = ListOfItem(itemId);
    // Keeps 0, a list without relatives, distinct from -1, an item that has no list.
    return list ? static_cast<int>(list->size()) : -1;
}

const RelativeEntry* CRelativeLists::FindEntry(int commandId) const {
    if (commandId < kFirstId || commandId > kLastId)
        return nullptr;
    for (const auto* lists : {&m_goTo, &m_remove})
        for (const auto& list : *lists)
            for (const RelativeEntry& entry : list)
                if (entry.commandId == commandId)
                    return &entry;
    return nullptr;
}

// Go-to lists of all relations come before the remove lists, so the result is not sorted: a
// father's 34001 follows a sibling's 34400.
std::vector<int> CRelativeLists::AllCommandIds() const {
    std::vector<int> ids;
    for (const auto* lists : {&m_goTo, &m_remove})
        for (const auto& list : *lists)
            for (const RelativeEntry& entry : list)
                ids.push_back(entry.commandId);
    return ids;
}

// Expects a freshly built menu: an empty list leaves its item alone, so a sub-menu from an earlier
// copy would stay.
void CopyRelativeListsIntoMenu(const CRelativeLists& lists, CMenuModel& menu, std::size_t first,
                               const std::function<bool(int commandId)>& isEnabled) {
    const std::wstring goTo = LoadLocalizedString(TextId::RelativeGoTo);
    const std::wstring remove = LoadLocalizedString(TextId::RelativeRemove);
    const std::wstring create = LoadLocalizedString(TextId::RelativeNew);
    const std::wstring link = LoadLocalizedString(TextId::RelativeLink);
    std::size_t position = first + 5;
    for (const RelationInfo& relation : kRelations) {
        // The position advances even when the item is missing or no popup, so the later relations
        // still meet their own popups.
        CMenuItem* popup = menu.ItemAt(position++);
        if (!popup || !popup->IsPopup())
            continue;
        const bool siblings = relation.relation == ERelation::Siblings;
        const struct {
            int itemId;
            std::size_t at;
            const std::wstring& word;
        } targets[] = {{relation.goToId, 0, goTo}, {relation.removeId, siblings ? 1u : 3u, remove}};
        // Each replacement swaps one item for one popup, so the remove position holds after the
        // go-to item has changed.
        for (const auto& target : targets) {
            if (target.at >= popup->items.size())
                continue;
            const std::vector<RelativeEntry>* list = lists.ListOfItem(target.itemId);
            if (!list || list->empty()) {
                // Only the father's and the mother's rows have a contextGoToId; for the other
                // relations an empty go-to list changes nothing.
                if (target.itemId == relation.goToId && relation.contextGoToId)
                    for (CMenuItem& item : popup->items)
                        if (item.id == relation.contextGoToId)
                            item.enabled = false;
                continue;
            }
            std::vector<CMenuItem> items;
            items.reserve(list->size());
            for (const RelativeEntry& entry : *list) {
                items.push_back(CMenuItem::Command(entry.commandId, entry.text));
                // Without a callback every list item is enabled.
                items.back().enabled = !isEnabled || isEnabled(entry.commandId);
            }
            // The count is read from the stored list because items is moved away in the same call.
            popup->items[target.at] = CMenuItem::Popup(
                target.word + L" (" + std::to_wstring(list->size()) + L")", std::move(items));
        }
        if (!siblings)
            for (CMenuItem& item : popup->items) {
                if (relation.contextNewId && item.id == relation.contextNewId)
                    item.text = create;
                else if (relation.contextLinkId && item.id == relation.contextLinkId)
                    item.text = link;
            }
    }
}
