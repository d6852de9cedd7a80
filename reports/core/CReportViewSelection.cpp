// Which persons a text report shows, in which order, under which headings and how far indented.
// Groups are gathered by a map in one pass over the ordered selection, never by a walk over the
// whole selection for each group.

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <unordered_map>

#include "session/settings/CReportOptions.h"
#include "model/checks/CPersonSelection.h"
#include "model/family/CFamily.h"
#include "platform/text/Collation.h"
#include "reports/core/CPersonEntryTexts.h"
#include "reports/core/CReportView.h"
#include "reports/core/ReportKinship.h"

namespace {

constexpr int kGroupHeadingFont = 3;      // GROUP1
constexpr int kGenerationHeadingFont = 4; // GROUP2
// Start value of lastGeneration in the composer. It differs from any ordinary generation number,
// so the first person gets a generation heading.
constexpr int kNoGeneration = -9999;

// The key of a person in a grouping by surname (2) or by given names (4): the name folded to
// lower case, so that spellings that differ only in case fall into one group.
std::wstring NameKey(CPerson* person, int grouping) {
    const CPersonNames* name = person->GetActualName();
    // A person without a name gets the empty key and so shares a group with persons whose name
    // part is empty.
    if (!name)
        return std::wstring();
    // Any grouping other than GROUP_GIVEN_NAMES yields the surname, so callers pass GROUP_SURNAME
    // for the combined surname and generation grouping too.
    return LowerAll(grouping == CReportView::GROUP_GIVEN_NAMES ? name->GetGivenNames() : name->GetSurname());
}

} // namespace

// PrepareReport mostly just installs m_composeNext; draining it here turns the lazy report into a
// complete one. The result is true even when no paragraph came out.
bool CReportView::BuildReport(int type) {
    PrepareReport(type);
    ComposeAllParagraphs();
    return true;
}

void CReportView::PrepareReport(int type) {
    RemoveAllParagraphs();
    m_pEntries.reset();
    if (!m_pFamily || !m_pDoc)
        return;
    // The list of all persons is rooted in the main person, every other type in the selected one.
    // The root matters later because IsPersonIncluded lets it pass all filters.
    m_pRootPerson = type == TYPE_ALL_PERSONS ? m_pDoc->GetMainPerson() : m_pDoc->GetSelectedPerson();
    m_chosenPersons.clear();
    m_descendantDepths.clear();
    // The filter list is copied into a container with lookup by key, because FILTER_CHOSEN asks
    // for membership once per person tested.
    m_chosenPersons.insert(m_arrFilterPersons.begin(), m_arrFilterPersons.end());
    CPersonEntryTexts::Options options;
    options.reportType = type;
    options.display = m_nDisplay;
    options.onlyName = m_pReportOptions ? m_pReportOptions->m_bOnlyName != 0 : true;
    options.allNames = m_pReportOptions ? m_pReportOptions->m_bAllNames != 0 : true;
    // The callback captures this and hands its level straight to IsPersonIncluded, so entry texts
    // and person lists obey the same filters.
    m_pEntries = std::make_unique<CPersonEntryTexts>(
        *m_pFamily, FamilyRecordsOf(m_pFamily), options,
        [this](CPerson* person, int level) { return IsPersonIncluded(person, level); });

    if (type == TYPE_BIOGRAPHY) {
        // A biography is a single paragraph, composed at once and not through m_composeNext.
        m_nGenerationsEachWay = 1;
        if (!m_pRootPerson)
            return;
        const std::wstring entry =
            m_pEntries->FormatPersonEntry(m_pRootPerson, true, 1, 0, nullptr, true, m_nDisplay);
        ++m_nComposedEntries;
        AddPersonParagraph(entry, TextAlignment(), m_pRootPerson->m_nGeneration, 0, m_pRootPerson, true);
        return;
    }
    // Integer division: 5 generations give 2 each way, and 1 gives 0. With 0 the ancestor and
    // descendant lists stay empty, and the hierarchy shows its root alone.
    m_nGenerationsEachWay = m_pDoc->GetGenerations() / 2;
    std::vector<CPerson*> persons;
    switch (type) {
    case TYPE_ANCESTORS:
        if (m_nGenerationsEachWay >= 1)
            m_pFamily->GetAncestors(m_pRootPerson, persons);
        BuildPersonList(persons);
        break;
    case TYPE_DESCENDANTS:
        // Also fills m_descendantDepths, which IsPersonIncluded reads while BuildPersonList
        // selects, so this has to come first.
        if (m_nGenerationsEachWay >= 1)
            CollectDescendants(m_pEntries->Lookup(), m_pRootPerson, persons, &m_descendantDepths);
        BuildPersonList(persons);
        break;
    case TYPE_HIERARCHY:
        if (m_pRootPerson)
            BuildHierarchy(m_pRootPerson, 1, 1);
        break;
    case TYPE_ALL_PERSONS:
        for (IFamilyObject* object : *m_pFamily->m_Individuals.GetArray())
            persons.push_back(static_cast<CPerson*>(object));
        BuildPersonList(persons);
        break;
    case TYPE_COUSINS:
        // IsPersonIncluded makes no distance test for cousins, so this value does not narrow the
        // list.
        m_nGenerationsEachWay = 1;
        m_pFamily->GetCousins(m_pRootPerson, persons);
        BuildPersonList(persons);
        break;
    default:
        break;
    }
}

// Runs the composer only until the paragraph exists. One step may add several paragraphs (headings
// and an entry) or none (a hierarchy entry left out), hence the loop. When the composer reports
// its end it is dropped, which also releases the state it captured.
bool CReportView::HasParagraph(std::size_t index) {
    while (index >= m_arrParagraphs.size() && m_composeNext)
        if (!m_composeNext())
            m_composeNext = nullptr;
    return index < m_arrParagraphs.size();
}

void CReportView::ComposeAllParagraphs() {
    // The largest index there is can never be reached, so the loop in HasParagraph stops only when
    // the composer is finished.
    HasParagraph(static_cast<std::size_t>(-1));
}

// Selects and orders the persons at once but formats none of them: the ordered list moves into the
// state of m_composeNext, so the caller's vector may go out of scope.
void CReportView::BuildPersonList(const std::vector<CPerson*>& persons) {
    if (!m_pEntries)
        return;
    CPersonSelection& selection = m_pEntries->Selection();
    // 1. Selection.
    std::vector<CPerson*> selected;
    selected.reserve(persons.size());
    // Level -1 tells IsPersonIncluded that no level is known, so it works out the distance from
    // the stored depths or the generation numbers.
    for (CPerson* person : persons)
        if (person && !person->IsDeleted() && !person->m_bUnknownPerson && IsPersonIncluded(person, -1))
            selected.push_back(person);

    // 2. Order.
    const int g = m_nGrouping;
    // The combined grouping is built as surname groups first; the generations are split off inside
    // each of them below.
    const int gp = g == GROUP_SURNAME_GENERATION ? GROUP_SURNAME : g;
    const int descending = m_bSortDescending;
    std::vector<CPerson*> order;
    order.reserve(selected.size());
    if (gp == GROUP_NONE) {
        order = selected;
        selection.SortPersons(order, m_nSortKey, descending);
    } else {
        const int criterion = gp == GROUP_GENERATION
                                  ? SORT_BY_GENERATION
                                  : (gp == GROUP_SURNAME ? SORT_BY_NAME : SORT_BY_GIVEN_NAMES);
        // This sort decides the order of the groups, since a group is created when its first
        // member turns up. Sorted generations 2, 2, 1 make group 0 for 2 and group 1 for 1.
        selection.SortPersons(selected, criterion, descending);
        // The groups in the order of their first member.
        std::vector<std::vector<CPerson*>> groups;
        std::unordered_map<int, std::size_t> byGeneration;
        std::map<std::wstring, std::size_t> byName;
        for (CPerson* person : selected) {
            std::size_t index = 0;
            if (gp == GROUP_GENERATION) {
                // emplace keeps an existing index. For a new key it stores groups.size() as it was
                // before the group is added: with 2 groups present the key gets index 2, and
                // emplace_back then creates that slot.
                const auto [at, added] = byGeneration.emplace(person->m_nGeneration, groups.size());
                index = at->second;
                if (added)
                    groups.emplace_back();
            } else {
                const auto [at, added] = byName.emplace(NameKey(person, gp), groups.size());
                index = at->second;
                if (added)
                    groups.emplace_back();
            }
            groups[index].push_back(person);
        }
        for (std::vector<CPerson*>& group : groups) {
            if (g == GROUP_SURNAME_GENERATION) {
                // Same method one level down: sorting by generation fixes the order of the
                // subgroups, then the given names order the persons inside each.
                selection.SortPersons(group, SORT_BY_GENERATION, descending);
                std::vector<std::vector<CPerson*>> subgroups;
                std::unordered_map<int, std::size_t> byGen;
                for (CPerson* person : group) {
                    const auto [at, added] = byGen.emplace(person->m_nGeneration, subgroups.size());
                    if (added)
                        subgroups.emplace_back();
                    subgroups[at->second].push_back(person);
                }
                for (std::vector<CPerson*>& subgroup : subgroups) {
                    selection.SortPersons(subgroup, SORT_BY_GIVEN_NAMES, descending);
                    order.insert(order.end(), subgroup.begin(), subgroup.end());
                }
            } else {
                // Inside a group the grouped criterion no longer separates anyone, so the other
                // part of the name decides. Only generation groups use the chosen sort key.
                const int inner = gp == GROUP_GIVEN_NAMES
                                      ? SORT_BY_NAME
                                      : (gp == GROUP_SURNAME ? SORT_BY_GIVEN_NAMES : m_nSortKey);
                selection.SortPersons(group, inner, descending);
                order.insert(order.end(), group.begin(), group.end());
            }
        }
    }

    // 3. Output, one entry at a time as the pages need it.
    struct Output {
        std::vector<CPerson*> order;
        std::size_t next = 0;
        int lastGeneration = kNoGeneration;
        // Needed beside lastKey because the empty string is a valid key: a first person without a
        // name must still get a heading.
        bool haveKey = false;
        std::wstring lastKey;
    };
    // The state is shared through a pointer, so a copy of the callable continues at the same
    // position.
    auto output = std::make_shared<Output>();
    output->order = std::move(order);
    const int level = g == GROUP_NONE ? 0 : (g == GROUP_SURNAME_GENERATION ? 2 : 1);
    const int align = TextAlignment();
    // Grouping, level and alignment are captured by value, so they stay as they were when the list
    // was ordered; m_nDisplay is read anew at each step.
    m_composeNext = [this, output, g, level, align]() {
        if (output->next >= output->order.size())
            return false;
        CPerson* person = output->order[output->next++];
        if (g == GROUP_GENERATION && person->m_nGeneration != output->lastGeneration) {
            AddGenerationHeading(person->m_nGeneration, 0, true, kGenerationHeadingFont, true);
            output->lastGeneration = person->m_nGeneration;
        }
        if (g == GROUP_SURNAME || g == GROUP_SURNAME_GENERATION || g == GROUP_GIVEN_NAMES) {
            const int keyGrouping = g == GROUP_GIVEN_NAMES ? GROUP_GIVEN_NAMES : GROUP_SURNAME;
            std::wstring key = NameKey(person, keyGrouping);
            // Comparing with the previous key is enough because members of a group stand next to
            // each other. The heading shows the spelling of the group's first member, not the
            // folded key.
            if (!output->haveKey || key != output->lastKey) {
                const CPersonNames* name = person->GetActualName();
                if (g == GROUP_GIVEN_NAMES)
                    AddGivenNameHeading(name ? name->GetGivenNames() : std::wstring(), 0, kGroupHeadingFont);
                else
                    AddSurnameHeading(name ? name->GetSurname() : std::wstring(), 0, kGroupHeadingFont);
                output->lastKey = std::move(key);
                output->haveKey = true;
                // Forces a new generation heading under the new name, even when the last person of
                // the previous group and the first of this one are both of generation 2.
                output->lastGeneration = kNoGeneration;
            }
        }
        if (g == GROUP_SURNAME_GENERATION && person->m_nGeneration != output->lastGeneration) {
            AddGenerationHeading(person->m_nGeneration, 1, false, kGenerationHeadingFont, true);
            output->lastGeneration = person->m_nGeneration;
        }
        const std::wstring entry =
            m_pEntries->FormatPersonEntry(person, true, level, 0, nullptr, true, m_nDisplay);
        ++m_nComposedEntries;
        AddPersonParagraph(entry, align, person->m_nGeneration, level, person, true);
        return true;
    };
}

// level is the indentation and depth counts generations from the root; they advance separately.
// The steps wait on a stack, so no recursion is needed and the walk can pause after any entry.
void CReportView::BuildHierarchy(CPerson* person, int level, int depth) {
    if (!person || !m_pEntries)
        return;
    // A walk in the order of a recursion (the person, then the descendants of each partnership
    // below it), one entry at a time as the pages need it.
    struct Step {
        CPerson* person;
        int level;
        int depth;
    };
    auto pending = std::make_shared<std::vector<Step>>(1, Step{person, level, depth});
    m_composeNext = [this, pending]() {
        if (pending->empty())
            return false;
        // The step is copied out, not bound by reference, because pop_back destroys the element.
        auto [current, at, depthNow] = pending->back();
        pending->pop_back();
        std::wstring entry =
            m_pEntries->FormatPersonEntry(current, true, at, depthNow, nullptr, true, m_nDisplay);
        ++m_nComposedEntries;
        if (!entry.empty()) {
            entry_markup::EndEmptyLine(entry);
            AddPersonParagraph(entry, TextAlignment(), depthNow, at, current, false);
        } else {
            // A person at level 3 who is left out puts the children at 4 instead of 5.
            at -= 1; // an entry left out: its descendants move one level less far in
        }
        // The root has depth 1, so with 2 generations each way depths 1 to 3 are shown. The result
        // is true because other steps may still be waiting.
        if (depthNow >= m_nGenerationsEachWay + 1)
            return true;
        const CFamilyLookup& lookup = m_pEntries->Lookup();
        std::vector<Step> children;
        for (unsigned partnerID : lookup.PartnersByDate(current, false)) {
            CPerson* partner = lookup.Person(static_cast<int>(partnerID));
            if (!partner)
                continue;
            for (CPerson* child : lookup.ChildrenOfCouple(current, partner))
                if (!child->m_bUnknownPerson) // placeholders are never listed
                    children.push_back(Step{child, at + 2, depthNow + 1});
        }
        // Added in reverse because the stack is read from its end: children A, B, C are stored as
        // C, B, A, and A is finished with all descendants before B starts.
        pending->insert(pending->end(), children.rbegin(), children.rend());
        return true;
    };
}

bool CReportView::IsPersonIncluded(CPerson* person, int level) const {
    if (!person)
        return false;
    // The root skips the distance, name and filter tests, as does everyone in a biography.
    if (person == m_pRootPerson || m_nReportType == TYPE_BIOGRAPHY)
        return true;
    if (m_nReportType != TYPE_ALL_PERSONS && m_nReportType != TYPE_COUSINS) {
        int distance = 0;
        const auto depth = level == -1 ? m_descendantDepths.find(person) : m_descendantDepths.end();
        if (depth != m_descendantDepths.end()) {
            // A descendant counts the generations of its line, whatever the numbering from the
            // main person gave it (which may not reach it at all).
            distance = depth->second;
        } else if (level == -1) {
            // Generations 3 and 1 give distance 2; if one of them is 0, the other counts in full.
            // Both being 0 is not taken as distance 0 but excludes the person.
            const int own = person->m_nGeneration;
            const int root = m_pRootPerson ? m_pRootPerson->m_nGeneration : 0;
            if (own == 0 && root == 0)
                return false;
            distance = own != 0 && root != 0 ? std::abs(own - root) : std::abs(own != 0 ? own : root);
        } else {
            // Levels start at 1 for the root, so level 3, or -3, means distance 2.
            distance = std::abs(level) - 1;
        }
        if (distance > m_nGenerationsEachWay)
            return false;
    }
    // Unless unknown persons are wanted, a person needs a non-empty given name to be listed.
    if (!m_bShowUnknown) {
        const CPersonNames* name = person->GetActualName();
        if (!name || name->GetGivenNamesPart().empty())
            return false;
    }
    switch (m_nFilter) {
    case FILTER_ALL:
        return true;
    case FILTER_LIVING:
        return person->m_bLiving != 0;
    case FILTER_DEAD:
        return person->m_bLiving == 0;
    case FILTER_BORN_IN_RANGE:
    case FILTER_DIED_IN_RANGE:
        // Without m_pEntries there is no selection to ask, and the date filters then include
        // nobody.
        return m_pEntries && m_pEntries->Selection().IsPersonEventInDateRange(
                                 m_nFilter == FILTER_BORN_IN_RANGE ? L"BIRT" : L"DEAT", person,
                                 &m_dateFilterFrom, &m_dateFilterTo, m_bShowUnknown ? 0 : 1) != 0;
    case FILTER_CHOSEN:
        return m_chosenPersons.count(person) != 0;
    // A filter value not handled above hides everyone but the root.
    default:
        return false;
    }
}
