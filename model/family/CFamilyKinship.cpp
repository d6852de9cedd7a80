// Kinship queries of the family aggregate. Every walk over ancestors or descendants keeps a
// visited set and runs on its own stack, so cyclic data (possible after an import) ends.

#include "model/base/TextComparison.h"
#include "model/dates/DateChecks.h"
#include "model/events/CEventType.h"
#include "model/family/CFamily.h"
#include "model/family/DescendantWalk.h"
#include "platform/loc/Localization.h"
#include "platform/text/NumberHelpers.h"
#include "resources/texts/TextIds.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

namespace {

// Answers who is related to whom by combining the id-based lookups of m_Relationships with
// GetPersonByID. Partner queries go through GetPersonPartnerships, which filters the stored
// partnerships, SortedPartnerships, which orders them by marriage date, and GetPartnersByDate,
// which turns them into ids. Walks up and down the family ask for parents or children person by
// person; FindAncestorRings instead builds arrays over the whole collection first. Several queries
// rely on id lists carried by the persons, such as m_arrChildLinks, so these must stay in step
// with the records. Some methods clear the caller's list and others append to it.
bool Contains(const std::vector<unsigned>& ids, int id) {
    return std::find(ids.begin(), ids.end(), static_cast<unsigned>(id)) != ids.end();
}

// Compares pointers, so it finds the same object and not another one that happens to carry the
// same id.
bool ContainsPerson(const CFamily::PersonArray& persons, const CPerson* person) {
    return std::find(persons.begin(), persons.end(), person) != persons.end();
}

} // namespace

// Callers pass 1 for the father and 0 for the mother. The result is a single person per side,
// where GetParents can list several.
CPerson* CFamily::GetParent(CPerson* person, int fromSide) {
    if (!person)
        return nullptr;
    return GetPersonByID(m_Relationships.GetParent(person, fromSide, &m_Attributes));
}

// Side 3 asks for both sides and takes the ids as the collection gives them. For a single side the
// ids are also checked against the partner side stored in each person, and those that do not fit
// are taken out again.
int CFamily::GetParents(CPerson* person, IDArray& out, int side, int knownOnly) {
    if (!person)
        return 0;
    if (side == 3) {
        const int from = m_Relationships.GetParents(person->m_nID, out, 1, knownOnly);
        const int to = m_Relationships.GetParents(person->m_nID, out, 0, knownOnly);
        return from || to ? 1 : 0;
    }
    if (!m_Relationships.GetParents(person->m_nID, out, side == 1 ? 1 : 0, knownOnly))
        return 0;
    // Runs from the back so that erasing an entry does not move the ones still to be checked. It
    // covers the whole list, so ids the caller had in it before the call are filtered as well.
    for (std::size_t n = out.size(); n-- > 0;) {
        CPerson* parent = GetPersonByID(static_cast<int>(out[n]));
        if (!parent || parent->m_nPartnerSide != side)
            out.erase(out.begin() + static_cast<std::ptrdiff_t>(n));
    }
    // Whether a parent on that side is left.
    return out.empty() ? 0 : 1;
}

int CFamily::GetChildren(CPerson* person, IDArray& out, int otherParentID) {
    if (!person)
        return 0;
    return m_Relationships.GetChildren(person->m_nID, out, otherParentID);
}

int CFamily::GetSiblings(CPerson* person, IDArray& out, CPerson* father, CPerson* mother) {
    if (!person)
        return 0;
    return m_Relationships.GetSiblings(person, out, &m_Attributes, father, mother);
}

CPerson* CFamily::GetActualOrLastPartner(CPerson* person) {
    return person ? GetPersonByID(m_Relationships.GetActualOrLastPartner(person->m_nID)) : nullptr;
}

CPerson* CFamily::GetActualPartner(CPerson* person) {
    return person ? GetPersonByID(m_Relationships.GetActualPartner(person->m_nID)) : nullptr;
}

// The list is cleared before it is filled, but a null person leaves it as it was. Both ends of
// each partnership must pass the filter, the person's own end included: with knownOnly set, an
// unknown person therefore gets an empty list.
void CFamily::GetPersonPartnerships(CPerson* person, RelationshipArray& out, int knownOnly) {
    if (!person)
        return;
    out.clear();
    m_Relationships.GetPartnerships(person, out);
    auto unsuitable = [this, knownOnly](int id) {
        // An end without a person rules the partnership out even when unknown partners are
        // welcome; knownOnly further rules out ids that lead to no person and persons flagged as
        // unknown.
        if (id == 0)
            return true;
        if (!knownOnly)
            return false;
        CPerson* partner = GetPersonByID(id);
        return !partner || partner->m_bUnknownPerson;
    };
    for (std::size_t n = out.size(); n-- > 0;)
        if (unsuitable(out[n]->m_nIndividualFrom) || unsuitable(out[n]->m_nIndividualTo))
            out.erase(out.begin() + static_cast<std::ptrdiff_t>(n));
}

// Works over the whole family, and keeps a partnership when both ends lead to a person who is not
// flagged as unknown.
void CFamily::GetKnownPartnerships(RelationshipArray& out) {
    out.clear();
    m_Relationships.GetAllPartnerships(out);
    auto known = [this](int id) {
        CPerson* person = id ? GetPersonByID(id) : nullptr;
        return person && !person->m_bUnknownPerson;
    };
    for (std::size_t n = out.size(); n-- > 0;)
        if (!known(out[n]->m_nIndividualFrom) || !known(out[n]->m_nIndividualTo))
            out.erase(out.begin() + static_cast<std::ptrdiff_t>(n));
}

// Null both when the couple has no marriage event and when the event's first date is not live, so
// those who compare the result must reckon with null.
CDate* CFamily::PartnershipDate(CRelationship* partnership) {
    CEventF* marriage = m_Events.FindEvent(EVENT_TYPE_MARRIAGE, OBJECT_RELATIONSHIP, partnership->m_nID);
    return marriage ? m_Dates.GetLiveByID(marriage->date1_id) : nullptr;
}

// Sorts by selection: each round moves one partnership to place i. For marriages in 1950, 1920 and
// 1935 the first round swaps 1920 to the front, giving 1920, 1950, 1935, and the second swaps the
// last two.
void CFamily::SortedPartnerships(CPerson* person, RelationshipArray& out, int knownOnly) {
    GetPersonPartnerships(person, out, knownOnly);
    // The dates are looked up once here, as the nested loops below would otherwise search the
    // events again for every comparison.
    std::vector<CDate*> dates;
    dates.reserve(out.size());
    for (CRelationship* partnership : out)
        dates.push_back(PartnershipDate(partnership));
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        std::size_t candidate = i;
        for (std::size_t j = i; j < out.size(); ++j) {
            const int order = CompareDates(dates[candidate], dates[j]);
            // A partial answer moves the candidate on just as a later date does, so for such pairs
            // the result also depends on the order in which they came in.
            if (order == DATE_CMP_LATER || order == DATE_CMP_PARTIAL)
                candidate = j;
        }
        std::swap(out[i], out[candidate]);
        // The dates move along with the partnerships; otherwise dates[i] would no longer belong to
        // out[i] in the next round.
        std::swap(dates[i], dates[candidate]);
    }
}

// Appends to the list without clearing it, and the result only tells whether the list holds
// anything afterwards. Start with an empty list if the answer is to be about this person.
int CFamily::GetPartnersByDate(CPerson* person, IDArray& out, int knownOnly) {
    if (!person)
        return 0;
    RelationshipArray partnerships;
    SortedPartnerships(person, partnerships, knownOnly);
    for (CRelationship* partnership : partnerships)
        out.push_back(static_cast<unsigned>(partnership->GetOtherPerson(person->m_nID)));
    return out.empty() ? 0 : 1;
}

// Searches from the latest partnership back for an unknown partner. If there is none, the first
// partner by date is returned instead, so a caller that needs an unknown one must test
// m_bUnknownPerson on the result, as AddChildToPerson does.
CPerson* CFamily::GetLastUnknownPartner(CPerson* person) {
    IDArray partners;
    if (!GetPartnersByDate(person, partners, 0))
        return nullptr;
    for (std::size_t n = partners.size(); n-- > 0;) {
        CPerson* partner = GetPersonByID(static_cast<int>(partners[n]));
        if (partner && partner->m_bUnknownPerson)
            return partner;
    }
    return GetPersonByID(static_cast<int>(partners.front()));
}

// Appends the children in the order of the person's own link list. A child whose link id is
// missing from m_arrChildLinks is not found, even if the link record exists.
void CFamily::GetChildrenOfCouple(CPerson* person, CPerson* partner, PersonArray& out) {
    if (!person || !partner)
        return;
    CRelationship* partnership = m_Relationships.GetPartnershipOfPersons(person, partner);
    if (!partnership)
        return;
    // The couple's links are among the person's children's links: no walk over the family.
    for (unsigned id : person->m_arrChildLinks) {
        CRelationship* link = m_Relationships.GetByID(static_cast<int>(id), true);
        if (!link || !link->IsChildLink() || link->m_nRelationshipTo != partnership->m_nID ||
            link->m_nIndividualFrom == 0)
            continue;
        if (CPerson* child = GetPersonByID(link->m_nIndividualFrom))
            out.push_back(child);
    }
}

// Asks for known partners only, so the answer is 0 when either of the two is flagged as an unknown
// person.
int CFamily::IsPartnerOf(CPerson* person, CPerson* other) {
    if (!person || !other)
        return 0;
    IDArray partners;
    GetPartnersByDate(person, partners, 1);
    return Contains(partners, other->m_nID) ? 1 : 0;
}

int CFamily::HasChild(CPerson* parent, CPerson* child) {
    if (!parent || !child)
        return 0;
    IDArray children;
    m_Relationships.GetChildren(parent->m_nID, children, -1);
    return Contains(children, child->m_nID) ? 1 : 0;
}

// One link id that still resolves is enough. Ids left over from removed links are passed over,
// which is why an empty list is not the test.
int CFamily::HasChildren(CPerson* person) {
    if (!person)
        return 0;
    for (unsigned id : person->m_arrChildLinks)
        if (m_Relationships.GetByID(static_cast<int>(id), true))
            return 1;
    return 0;
}

// Walks down from personID, so 1 means that otherID is a descendant of personID, not the reverse.
int CFamily::IsDescendant(int personID, int otherID) {
    std::unordered_set<int> visited{personID};
    std::vector<int> pending{personID};
    while (!pending.empty()) {
        const int id = pending.back();
        pending.pop_back();
        IDArray children;
        m_Relationships.GetChildren(id, children, 0);
        for (unsigned child : children) {
            // Compared before the visited check, so that asking for a person's own id gives 1 when
            // a ring leads back to it; without a ring it gives 0.
            if (static_cast<int>(child) == otherID)
                return 1;
            if (visited.insert(static_cast<int>(child)).second)
                pending.push_back(static_cast<int>(child));
        }
    }
    return 0;
}

// The counterpart of IsDescendant: it walks up from personID, and 1 means that otherID is an
// ancestor of personID.
int CFamily::IsAncestor(int personID, int otherID) {
    std::unordered_set<int> visited{personID};
    std::vector<int> pending{personID};
    while (!pending.empty()) {
        const int id = pending.back();
        pending.pop_back();
        IDArray parents;
        // Both sides are gathered into one list, since the walk does not care through which parent
        // it climbs.
        m_Relationships.GetParents(id, parents, 1, 0);
        m_Relationships.GetParents(id, parents, 0, 0);
        for (unsigned parent : parents) {
            if (static_cast<int>(parent) == otherID)
                return 1;
            if (visited.insert(static_cast<int>(parent)).second)
                pending.push_back(static_cast<int>(parent));
        }
    }
    return 0;
}

// Gives 2 when the other is an ancestor of the person, 1 when a descendant and -1 when neither. In
// a ring both can hold, and the ancestor then wins because it is asked first.
int CFamily::GetKinship(int personID, int otherID) {
    if (IsAncestor(personID, otherID))
        return 2;
    return IsDescendant(personID, otherID) ? 1 : -1;
}

void CFamily::GetLineRelatives(CPerson* person, IDArray& out) {
    if (!person)
        return;
    // Descendants: down through known children. Ancestors: the persons of whom the person is
    // a descendant, i.e. up through parents from known persons only. One walk each.
    std::unordered_set<int> line;
    std::vector<int> pending{person->m_nID};
    std::unordered_set<int> seen{person->m_nID};
    while (!pending.empty()) {
        const int id = pending.back();
        pending.pop_back();
        IDArray children;
        m_Relationships.GetChildren(id, children, 0);
        for (unsigned child : children)
            if (seen.insert(static_cast<int>(child)).second) {
                line.insert(static_cast<int>(child));
                pending.push_back(static_cast<int>(child));
            }
    }
    // The second walk needs a fresh set: in a ring a descendant is an ancestor too, and if it
    // still counted as seen, the walk would not climb on from it.
    seen = {person->m_nID};
    pending = {person->m_nID};
    while (!pending.empty()) {
        const int id = pending.back();
        pending.pop_back();
        CPerson* current = GetPersonByID(id);
        // An unknown parent has already been put into the line but is not climbed past. The
        // starting person is exempt, so the ancestors of an unknown person can still be asked for.
        if (!current || (id != person->m_nID && current->m_bUnknownPerson))
            continue;
        IDArray parents;
        m_Relationships.GetParents(id, parents, 1, 0);
        m_Relationships.GetParents(id, parents, 0, 0);
        for (unsigned parent : parents)
            if (seen.insert(static_cast<int>(parent)).second) {
                line.insert(static_cast<int>(parent));
                pending.push_back(static_cast<int>(parent));
            }
    }
    // The result follows the order of the persons' collection, not the order of the walks. Going
    // through the collection also drops unknown and deleted persons and ids that belong to no
    // record.
    for (std::size_t i = 0; i < m_pPersonArray->size(); ++i) {
        CPerson* candidate = PersonAt(i);
        if (candidate == person || candidate->IsDeleted() || candidate->m_bUnknownPerson)
            continue;
        if (line.count(candidate->m_nID))
            out.push_back(static_cast<unsigned>(candidate->m_nID));
    }
}

// For a father F with parents A and B, and a mother M, the order is F, A, B, M. Persons already in
// the list are neither listed again nor climbed from, so their ancestors are not added through
// them. The starting person is not entered as listed, and a ring can therefore add it.
void CFamily::GetAncestors(CPerson* person, PersonArray& out) {
    if (!person)
        return;
    // Father's line first, each parent appended before its own ancestors.
    struct Frame {
        CPerson* person;
        int side;
    };
    std::vector<Frame> stack{{person, 0}};
    std::unordered_set<const CPerson*> listed(out.begin(), out.end());
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.side > 1) {
            stack.pop_back();
            continue;
        }
        CPerson* parent = GetParent(frame.person, frame.side == 0 ? 1 : 0);
        // Must come before the push below, which can move the stack's storage and leave the
        // reference to this frame dangling. It also makes the frame go on with the mother when the
        // walk returns to it.
        ++frame.side;
        if (parent && listed.insert(parent).second) {
            out.push_back(parent);
            stack.push_back({parent, 0});
        }
    }
}

void CFamily::GetDescendants(CPerson* person, PersonArray& out) {
    // What `out` holds already is not listed again; the person is, when a ring leads back to it.
    WalkDescendants(person, {out.begin(), out.end()}, out, [this](CPerson* parent) {
        // The children come couple by couple, with the known partners taken in order of marriage
        // date.
        PersonArray children;
        IDArray partners;
        GetPartnersByDate(parent, partners, 1);
        for (unsigned id : partners)
            GetChildrenOfCouple(parent, GetPersonByID(static_cast<int>(id)), children);
        return children;
    });
}

// Each ring is returned as person ids from child to parent, the last one having the first as its
// parent. First the parents of all persons are laid out in one array, then a depth-first walk
// follows them. Persons and partnerships are found through the index maps, and each person's
// parents are gone through once.
std::vector<std::vector<int>> CFamily::FindAncestorRings() {
    const CIdIndex& personIndex = m_Individuals.GetIndexMap();
    const CIdIndex& relationshipIndex = m_Relationships.GetIndexMap();
    const auto persons = static_cast<std::size_t>(m_Individuals.GetCount());
    const int relationshipCount = m_Relationships.GetCount();
    // The parents of each person by place in the persons' collection, in one array with offsets.
    auto place = [&](int id) {
        const int at = personIndex.Find(id);
        // Places outside the collection count as not found, because they are used as subscripts
        // without a further check.
        return at >= 0 && static_cast<std::size_t>(at) < persons ? at : -1;
    };
    auto parentsOfLink = [&](const CRelationship& link, auto&& take) {
        const int at = relationshipIndex.Find(link.m_nRelationshipTo);
        if (at < 0 || at >= relationshipCount)
            return;
        const CRelationship* partnership = m_Relationships.Item(static_cast<std::size_t>(at));
        if (!partnership->IsLive() || !partnership->IsPartnership())
            return;
        for (const int partner : partnership->Partners())
            if (const int parent = place(partner); parent >= 0)
                take(parent);
    };
    // Counts are stored one place up so that the running sum turns them into starting points. With
    // 2, 0 and 1 parents for three persons, 0, 2, 0, 1 becomes 0, 2, 2, 3: the parents of person n
    // stand from offsets[n] up to, but not including, offsets[n + 1].
    std::vector<std::uint32_t> offsets(persons + 1, 0);
    for (int i = 0; i < relationshipCount; ++i) {
        const CRelationship& link = *m_Relationships.Item(static_cast<std::size_t>(i));
        if (!link.IsLive() || !link.IsChildLink())
            continue;
        if (const int child = place(link.m_nIndividualFrom); child >= 0)
            parentsOfLink(link, [&](int) { ++offsets[static_cast<std::size_t>(child) + 1]; });
    }
    for (std::size_t n = 1; n <= persons; ++n)
        offsets[n] += offsets[n - 1];
    std::vector<int> parents(offsets[persons]);
    // The next free place for each person. It is a copy, because the walk below still needs the
    // offsets unchanged.
    std::vector<std::uint32_t> fill(offsets.begin(), offsets.end() - 1);
    // Must accept exactly the links that the counting loop accepted. One more would write into the
    // next person's part of the array, and one fewer would leave a 0 that reads as the first
    // person.
    for (int i = 0; i < relationshipCount; ++i) {
        const CRelationship& link = *m_Relationships.Item(static_cast<std::size_t>(i));
        if (!link.IsLive() || !link.IsChildLink())
            continue;
        if (const int child = place(link.m_nIndividualFrom); child >= 0)
            parentsOfLink(link,
                          [&](int parent) { parents[fill[static_cast<std::size_t>(child)]++] = parent; });
    }

    // A walk up the parents from every person not walked yet; a parent still on the path closes
    // a ring. Each ring is found once, at the parent where the walk first comes back to it.
    enum : std::uint8_t { kNew, kOnPath, kDone };
    // A person is new until the walk reaches it, on the path while its parents are being followed,
    // and done once they all have been. Meeting a done person closes no ring, so it is not walked
    // again.
    std::vector<std::uint8_t> state(persons, kNew);
    std::vector<std::vector<int>> rings;
    struct Step {
        int person;
        std::uint32_t next;
    };
    std::vector<Step> path;
    for (std::size_t start = 0; start < persons; ++start) {
        if (state[start] != kNew)
            continue;
        path.push_back({static_cast<int>(start), offsets[start]});
        state[start] = kOnPath;
        while (!path.empty()) {
            Step& step = path.back();
            const auto at = static_cast<std::size_t>(step.person);
            if (step.next == offsets[at + 1]) {
                state[at] = kDone;
                path.pop_back();
                continue;
            }
            // The step is advanced before anything is pushed, as a push can move the path's
            // storage and invalidate the reference.
            const int parent = parents[step.next++];
            const auto parentAt = static_cast<std::size_t>(parent);
            if (state[parentAt] == kNew) {
                state[parentAt] = kOnPath;
                path.push_back({parent, offsets[parentAt]});
            } else if (state[parentAt] == kOnPath) {
                std::vector<int> ring;
                // A parent marked as on the path stands somewhere in it, so this search stops with
                // from at 1 or more. With 4, 7, 9 on the path and 7 as a parent of 9, the ring is
                // 7, 9; someone who is their own parent gives a ring of one.
                std::size_t from = path.size();
                while (from > 0 && path[from - 1].person != parent)
                    --from;
                for (std::size_t i = from - 1; i < path.size(); ++i)
                    ring.push_back(m_Individuals.Item(static_cast<std::size_t>(path[i].person))->m_nID);
                rings.push_back(std::move(ring));
            }
        }
    }
    return rings;
}

// Goes through the siblings of the father and then of the mother, and collects their children.
void CFamily::GetCousins(CPerson* person, PersonArray& out) {
    if (!person)
        return;
    for (int side : {1, 0}) {
        CPerson* parent = GetParent(person, side);
        if (!parent)
            continue;
        IDArray siblings;
        m_Relationships.GetSiblings(parent, siblings, &m_Attributes, nullptr, nullptr);
        for (unsigned siblingID : siblings) {
            if (!GetPersonByID(static_cast<int>(siblingID)))
                continue;
            IDArray children;
            m_Relationships.GetChildren(static_cast<int>(siblingID), children, 0);
            // Somebody can be a cousin through both parents, as when two brothers married two
            // sisters, and is still listed once.
            for (unsigned childID : children)
                if (CPerson* child = GetPersonByID(static_cast<int>(childID)))
                    if (!ContainsPerson(out, child))
                        out.push_back(child);
        }
    }
}

// Only persons numbered as in-laws can be unrelated. Without a partner such a person counts as
// unrelated at once; with one, the partner must be an in-law too, and neither may the person be in
// the main person's direct line nor the partner in that of the main person's partner.
int CFamily::IsUnrelatedPerson(CPerson* person, CPerson* mainPerson) {
    if (!person || !mainPerson || person->m_nSosaNumber != SOSA_IN_LAW)
        return 0;
    CPerson* mainPartner = GetActualOrLastPartner(mainPerson);
    CPerson* partner = GetActualOrLastPartner(person);
    if (!partner)
        return 1;
    if (partner->m_nSosaNumber != SOSA_IN_LAW)
        return 0;
    if (IsAncestor(person->m_nID, mainPerson->m_nID) || IsDescendant(person->m_nID, mainPerson->m_nID))
        return 0;
    if (mainPartner &&
        (IsAncestor(partner->m_nID, mainPartner->m_nID) || IsDescendant(partner->m_nID, mainPartner->m_nID)))
        return 0;
    return 1;
}

// The two may be given in either order. A person without parents has no other parents, but one
// with a single recorded parent does, since neither pairing can then match.
int CFamily::HasOtherParents(CPerson* person, CPerson* first, CPerson* second) {
    if (!person || !first || !second)
        return 0;
    CPerson* father = GetParent(person, 1);
    CPerson* mother = GetParent(person, 0);
    if (!father && !mother)
        return 0;
    if ((father == first && mother == second) || (father == second && mother == first))
        return 0;
    return 1;
}

int CFamily::HasParentsOutsidePartnership(CPerson* person, CRelationship* partnership) {
    if (!person || !partnership)
        return 0;
    return HasOtherParents(person, GetPersonByID(partnership->m_nIndividualFrom),
                           GetPersonByID(partnership->m_nIndividualTo));
}

// Returns the first match in the order of the child's own list and passes over ids that no longer
// resolve.
CRelationship* CFamily::FindParentsPartnershipWith(int childID, int parentID) {
    CPerson* child = GetPersonByID(childID);
    if (!child)
        return nullptr;
    for (unsigned id : child->m_arrParentsPartnerships) {
        CRelationship* partnership = m_Relationships.GetByID(static_cast<int>(id), true);
        if (partnership && partnership->HasPartner(parentID))
            return partnership;
    }
    return nullptr;
}

// A link without an attribute counts as legitimate, while an attribute of another type does not.
// LinkChild has to allow for this default when it adds a link.
int CFamily::IsLegitimateChildLink(CRelationship* link) {
    if (!link)
        return 0;
    CAttribute* attribute = link->m_nAttribute ? m_Attributes.GetByID(link->m_nAttribute, true) : nullptr;
    if (!attribute)
        return 1;
    if (attribute->m_nAttributeTypeID != ATTRIBUTE_TYPE_CHILD_LINK_KIND)
        return 0;
    if (attribute->m_nValueID == ATTRIBUTE_VALUE_LEGITIMATE_CHILD)
        return 1;
    // The kind may also have been entered as text, so it is compared, ignoring case, with the
    // wording in the current language.
    const wchar_t* text = attribute->GetUserText();
    return text && EqualTextNoCase(std::wstring_view(text), LoadLocalizedString(TextId::LegitimateChild)) ? 1
                                                                                                          : 0;
}

int CFamily::IsLegitimateChildOf(CPerson* parent, CPerson* child) {
    if (!parent || !child)
        return 0;
    int position = 0;
    while (CRelationship* link = m_Relationships.FindNextChildLink(position, child->m_nID, parent->m_nID)) {
        if (IsLegitimateChildLink(link))
            return 1;
        // Steps past the link just examined; otherwise the next search would find the same one
        // again and the loop would not end.
        ++position;
    }
    return 0;
}

int CFamily::IsLegitimateChildOfEither(CPerson* first, CPerson* second, CPerson* child) {
    if (!child)
        return 0;
    return IsLegitimateChildOf(first, child) || IsLegitimateChildOf(second, child) ? 1 : 0;
}

// Takes the first partnership in the person's list whose link to the person is legitimate. The
// link is sought in the partners' lists first, and in the whole collection only if it is not
// there.
CRelationship* CFamily::GetLegitimateParentsPartnership(CPerson* person) {
    if (!person || person->m_arrParentsPartnerships.empty())
        return nullptr;
    for (unsigned id : person->m_arrParentsPartnerships) {
        CRelationship* partnership = m_Relationships.GetByID(static_cast<int>(id), true);
        if (!partnership)
            continue;
        // The person's link to this partnership stands among the partners' children's links.
        CRelationship* link = nullptr;
        for (int partnerID : partnership->Partners()) {
            CPerson* partner = GetPersonByID(partnerID);
            // Once the link is found the second partner is skipped, as the break below leaves only
            // the inner loop.
            if (!partner || link)
                continue;
            for (unsigned linkID : partner->m_arrChildLinks) {
                CRelationship* candidate = m_Relationships.GetByID(static_cast<int>(linkID), true);
                if (candidate && candidate->m_nIndividualFrom == person->m_nID &&
                    candidate->m_nRelationshipTo == partnership->m_nID) {
                    link = candidate;
                    break;
                }
            }
        }
        if (!link)
            link = m_Relationships.FindRelationship(person->m_nID, partnership->m_nID, RELATIONSHIP_CHILD);
        if (link && IsLegitimateChildLink(link))
            return partnership;
    }
    return nullptr;
}
