#pragma once
// The lists of the selected person's relatives below the go-to and remove items of the five
// relative menus (father, mother, children, partners, siblings), one item per relative, so that
// the user jumps to a relative or removes the relation in one choice; the person context menu
// shows the same lists. Each item has a command identifier from 34000 to 35000.
//
// Identifiers: a relation first uses its own block of 100 (father 34000, mother 34100, children
// 34200, partners 34300, siblings 34400): the go-to items in entry order, the remove items right
// after them. A relation with more than 50 relatives goes on in the shared block 34500 to 35000,
// taken in the order the relations are built, so no two items ever share an identifier; when
// even that is used up the remaining relatives get no item.

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

class CFamily;
class CMenuModel;
class CPerson;

// One line of a relatives' list.
struct RelativeEntry {
    std::wstring text; // the relative's display name
    int personId = 0;
    int kind = 0;      // 1 go to, 2 remove a child, 3 a partner, 4 the father, 5 the mother, 6 a sibling
    int commandId = 0; // the item's command
};

enum class ERelation : int { Father, Mother, Children, Partners, Siblings };
inline constexpr int kRelationCount = 5;

struct RelationInfo {
    ERelation relation;
    int menuId;        // the ribbon's menu button
    int goToId;        // the go-to item that carries the go-to list
    int removeId;      // the remove item that carries the remove list
    int base;          // first identifier of the relation's own block
    int removeKind;    // the kind of its remove entries
    bool skipUnknown;  // unknown persons get no item (the entries of parents leave them out already)
    int contextGoToId; // the person context menu's go-to command, greyed without relatives; 0: none
    int contextNewId;  // the person context menu's new and link commands; 0: none
    int contextLinkId;
};

// The five relations in building order.
std::span<const RelationInfo> GetRelations();
const RelationInfo& GetRelation(ERelation relation);

// Where the relatives come from: the entries of the document's selected person (kind 0).
class IRelativeEntrySource {
public:
    virtual ~IRelativeEntrySource() = default;
    virtual std::vector<RelativeEntry> GetEntries(ERelation relation) = 0;
    virtual bool IsUnknownPerson(int personId) = 0;
};

// The entries of a person of a family, as the document gives them: fathers and mothers without
// unknown persons, children, partners ordered by the date of their partnership, siblings; each
// with the person's display name. A null person has no relatives.
class CFamilyRelativeSource : public IRelativeEntrySource {
public:
    CFamilyRelativeSource(const CFamily* family, const CPerson* person) : m_pFamily(family), m_pPerson(person) {}
    std::vector<RelativeEntry> GetEntries(ERelation relation) override;
    bool IsUnknownPerson(int personId) override;

private:
    const CFamily* m_pFamily;
    const CPerson* m_pPerson;
};

class CRelativeLists {
public:
    inline static constexpr int kFirstId = 34000;
    inline static constexpr int kLastId = 35000;
    inline static constexpr int kBlockSize = 100;
    inline static constexpr int kSharedFirstId = 34500;

    // Builds the lists of all five relations anew from the source.
    void Rebuild(IRelativeEntrySource& source);
    // Empties every list.
    void Clear();

    const std::vector<RelativeEntry>& GoToList(ERelation relation) const;
    const std::vector<RelativeEntry>& RemoveList(ERelation relation) const;
    // The list below a go-to or remove item (32891, 32894, ...); null for any other identifier.
    const std::vector<RelativeEntry>* ListOfItem(int itemId) const;
    // The number of entries below the item; -1 when it carries no list.
    int CountOfItem(int itemId) const;
    // The entry of an item's command identifier; null when no item has it.
    const RelativeEntry* FindEntry(int commandId) const;
    // Every identifier handed out, for checks.
    std::vector<int> AllCommandIds() const;

private:
    std::array<std::vector<RelativeEntry>, kRelationCount> m_goTo;
    std::array<std::vector<RelativeEntry>, kRelationCount> m_remove;
};

// Copies the lists into the person context menu, whose five relation popups stand at the
// positions first + 5 (father) to first + 9 (siblings). In each popup the go-to item (position
// 0) and the remove item (position 3; 1 for the siblings) become a sub-menu of their list,
// labelled with the localised word and the count ("Go to (2)"); a list without entries leaves
// its item as it is, except that the father's and the mother's go-to items are greyed. The new
// and link items take their localised words. isEnabled gives the state of each list item.
void CopyRelativeListsIntoMenu(const CRelativeLists& lists, CMenuModel& menu, std::size_t first,
                               const std::function<bool(int commandId)>& isEnabled);
