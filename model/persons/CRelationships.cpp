/*
 * Keeps the relationship records of a family: partnerships, child links and others, loaded from
 * and saved to one table. A child link has the child as its from person and points to the parents'
 * partnership through m_nRelationshipTo. Queries take one of two routes: a walk over the candidate
 * positions of m_index, where each record is tested again, or the identifier arrays held by the
 * persons, resolved through LiveByID. Whatever creates or detaches a link or partnership must
 * therefore keep those person arrays in step with the records. The delete operations set
 * STATE_DELETED and leave the record in the array, which is why the queries test for live records.
 */
#include "model/persons/CRelationships.h"

#include "model/attributes/CAttribute.h"
#include "model/attributes/CAttributeType.h"
#include "model/base/Comparisons.h"
#include "model/base/TypeTables.h"
#include "model/persons/CPerson.h"
#include "platform/db/CADORecordset.h"
#include "platform/db/CDatabaseCommon.h"
#include "platform/db/CRowColumns.h"
#include "platform/loc/Localization.h"
#include "platform/text/NumberHelpers.h"
#include "model/base/FamilyTables.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace {

constexpr std::string_view kRelationshipsTable = "Relationships";
// Texts 1370, 1371 and 1372 name the types 1, 2 and 3.
constexpr int kTypeTextBase = 1369;

// The member pointer selects which of the person's arrays is changed. A null person is skipped, so
// callers can hand over the result of PersonOf untested, for example for a partnership whose
// second person is not known.
void AddID(CPerson* person, std::vector<unsigned> CPerson::*array, int id) {
    if (person)
        AddUniqueUInt(static_cast<unsigned>(id), person->*array);
}

// The counterpart of AddID, with the same tolerance for a null person; RemovePartnership relies on
// it when the other partner cannot be found.
void RemoveID(CPerson* person, std::vector<unsigned> CPerson::*array, int id) {
    if (person)
        RemoveUInt(static_cast<unsigned>(id), person->*array);
}

// Calls visit with every candidate position from start on, in ascending order: those of the
// index's list, or every position of the array when the index gives none. visit returns true to
// stop the walk.
template <class Visit>
void Walk(const CRelationshipIndex::Positions* candidates, int count, int start, Visit&& visit) {
    // FindNextChildLink leaves -1 in the position after a failed search; handed in again, that
    // value starts the walk from the beginning.
    if (start < 0)
        start = 0;
    // A null list means that the index cannot narrow the question, so the whole array is walked.
    // An empty list is different: it means there are no candidates, and the walk ends without a
    // visit.
    if (!candidates) {
        for (int i = start; i < count; ++i)
            if (visit(i))
                return;
        return;
    }
    // The binary search needs the positions in ascending order. With candidates 2, 5 and 9 and
    // start 4, the visits are 5 and 9. The list is iterated in place, so visit must not add or
    // remove relationships or change their persons or partnership.
    for (auto at = std::lower_bound(candidates->begin(), candidates->end(), start); at != candidates->end();
         ++at)
        if (visit(*at))
            return;
}

} // namespace

bool LoadRelationshipTypes(CDatabaseCommon* database, IFamilyGroup::TypeArray& list, int shared) {
    return LoadTypeTable(database, {"Relationship_Types", "relationship_type_id", "relationship_type", ""},
                         list, shared);
}

CRelationships::CRelationships() = default;

// m_arrSecond is freed here and not in RemoveAll, so it survives when the collection is emptied
// for reuse.
CRelationships::~CRelationships() {
    CRelationships::RemoveAll();
    FreeTypeList(m_arrSecond);
}

void CRelationships::RemoveAll() {
    FreeTypeList(m_arrTypes);
    // The set holds bare record pointers; left filled, it would refer to records that are no
    // longer in the collection.
    m_setUnmapped.clear();
    // The index is reset before the base class empties the array, while the positions it holds
    // still refer to existing entries.
    m_index.Reset();
    IFamilyGroup::RemoveAll();
}

// Fills the type list first, then the records. The first callback notes whether the table has the
// "actual" column, the second turns one row into one record. Whether the type list could be loaded
// does not affect the return value.
bool CRelationships::Load(CDatabaseCommon* database, const Progress& progress) {
    if (!database)
        return false;
    LoadRelationshipTypes(database, m_arrTypes, 0);
    bool hasActual = false;
    return LoadRows(
        database, kRelationshipsTable, progress, [&](CADORecordset& cursor) { hasActual = cursor.HasField("actual"); },
        [&](CADORecordset& cursor) {
            int id = 0, type = 0;
            cursor.GetFieldInt("relationship_id", id);
            cursor.GetFieldInt("relationship_type_id", type);
            // Rows without an identifier or a type are skipped. Identifier 0 stands for "no
            // relationship" in m_nRelationshipTo, so a record with that identifier could not be
            // referred to.
            if (id == 0 || type == 0)
                return;
            // The argument is 0 where the identifier comes from elsewhere, here from the row. The
            // code that makes new relationships passes 1 instead and uses m_nID straight away.
            auto* relationship = new CRelationship(0);
            relationship->SetID(id);
            relationship->m_nRelationshipType = type;
            if (!cursor.GetFieldInt("restriction_id", relationship->m_nRestriction))
                relationship->m_nRestriction = 0;
            int from = 0, to = 0, target = 0;
            cursor.GetFieldInt("individual_from_id", from);
            cursor.GetFieldInt("individual_to_id", to);
            cursor.GetFieldInt("relationship_to_id", target);
            // These three fields are the keys of the index. They are filled before Append, so that
            // the record is filed once under its final values.
            relationship->m_nIndividualFrom = from;
            relationship->m_nIndividualTo = to;
            relationship->m_nRelationshipTo = target;
            cursor.GetFieldInt("relationship_attr_id", relationship->m_nAttribute);
            // Without the column the flag keeps the value the constructor gave it.
            if (hasActual)
                cursor.GetFieldInt("actual", relationship->m_bActual);
            // The table has no column for m_bCurrent; it starts out equal to the stored flag. Save
            // writes m_bActual, so what SetCurrentPartnership later does to m_bCurrent does not
            // reach the "actual" column.
            relationship->m_bCurrent = relationship->m_bActual;
            cursor.GetFieldInt("submitter_id", relationship->m_nSubmitter);
            relationship->m_dtChange = CChangeDate::Read(cursor, "change_date");
            Append(relationship);
        });
}

bool CRelationships::Save(CDatabaseCommon* database, const Progress& progress) {
    // "actual" is passed separately from the table definition, matching Load, which accepts tables
    // that do not have this column.
    return SaveRows(database, kRelationshipsTable, family_tables::Relationships, {{"actual", "INTEGER", ""}}, progress, "relationship_id",
                    [](CRowColumns& cursor, IFamilyObject& record) {
                        // The cast is unchecked: it relies on the collection holding nothing but
                        // CRelationship objects, as Add and Item do too.
                        const auto& relationship = static_cast<const CRelationship&>(record);
                        // The chain stops at the first field that cannot be set, and the callback
                        // then returns false for the record. A new persistent field has to be
                        // added here and in Load.
                        return cursor.SetFieldInt("relationship_id", relationship.m_nID) &&
                               cursor.SetFieldInt("relationship_type_id", relationship.m_nRelationshipType) &&
                               cursor.SetFieldInt("restriction_id", relationship.m_nRestriction) &&
                               cursor.SetFieldInt("individual_from_id", relationship.m_nIndividualFrom) &&
                               cursor.SetFieldInt("individual_to_id", relationship.m_nIndividualTo) &&
                               cursor.SetFieldInt("relationship_to_id", relationship.m_nRelationshipTo) &&
                               cursor.SetFieldInt("relationship_attr_id", relationship.m_nAttribute) &&
                               cursor.SetFieldInt("submitter_id", relationship.m_nSubmitter) &&
                               cursor.SetFieldInt("actual", relationship.m_bActual);
                    });
}

void CRelationships::SynchronizeFrom(IFamilyGroup* other) {
    if (!other || other->GetCount() == 0)
        return;
    MergeRecords(other, false);
}

// Returns the position in m_arrTypes, not the type's identifier, and -1 for an unknown type.
// Position 0 is a valid result, so test against -1.
int CRelationships::IndexOfType(int typeID) {
    for (std::size_t i = 0; i < m_arrTypes.size(); ++i)
        if (m_arrTypes[i]->m_nID == typeID)
            return static_cast<int>(i);
    return -1;
}

// The name comes from the localized texts, not from the loaded type list: type 2 gives text 1369 +
// 2 = 1371. The type is not checked, so callers should pass 1 to 3.
std::wstring CRelationships::GetTypeName(int typeID) {
    return LoadLocalizedString(kTypeTextBase + typeID);
}

// Collects what belongs to a person along with the records tied to it: a child link is followed by
// the parents' partnership, a partnership by its child links. For person 7 with child link 12 to
// partnership 5, and further on in the array partnership 9 with links 20 and 21, out receives 12,
// 5, 9, 20, 21. Entries are appended without a check for duplicates.
void CRelationships::CollectForObject(int personID, ObjectArray& out, int /*objectType*/) {
    RelationshipArray links;
    Walk(m_index.OfPerson(personID), GetCount(), 0, [&](int i) {
        CRelationship* relationship = Item(static_cast<std::size_t>(i));
        if (!relationship->IsLive())
            return false;
        if (relationship->IsChildLink()) {
            // The index lists a relationship under both its persons, but a child link concerns the
            // child alone, who stands on the from side.
            if (relationship->m_nIndividualFrom != personID)
                return false;
            out.push_back(relationship);
            if (CRelationship* partnership = GetByID(relationship->m_nRelationshipTo, false);
                partnership && partnership->IsPartnership())
                out.push_back(partnership);
        } else if (relationship->IsPartnership()) {
            if (!relationship->HasPartner(personID))
                return false;
            out.push_back(relationship);
            // GetChildLinks appends to its array, so the links of the previous partnership have to
            // be cleared first.
            links.clear();
            GetChildLinks(relationship->m_nID, links);
            out.insert(out.end(), links.begin(), links.end());
        } else if (relationship->m_nRelationshipType == RELATIONSHIP_OTHER &&
                   relationship->HasPartner(personID)) {
            out.push_back(relationship);
        }
        return false;
    });
}

// Safe to repeat for a record that is already in the collection. A mapped record is left alone,
// one whose identifier DetachChildLink took out of the map is mapped again at its present
// position, and any other is appended. CreatePartnershipForChildLink depends on the second case to
// bring back a detached link.
void CRelationships::Add(IFamilyObject* record) {
    if (!record)
        return;
    const int mapped = m_mapIDs.Find(record->m_nID);
    // Comparing the pointer as well matters when another record is mapped under the same
    // identifier; that one does not count as this record.
    if (mapped != CIdIndex::kNone && GetAt(mapped) == record)
        return;
    if (m_setUnmapped.erase(record)) {
        // Its identifier was taken out of the map while it stayed in the array: map it again.
        const auto found = std::find(m_arrItems.begin(), m_arrItems.end(), record);
        if (found != m_arrItems.end()) {
            m_mapIDs.Set(record->m_nID, static_cast<int>(found - m_arrItems.begin()));
            return;
        }
    }
    Append(static_cast<CRelationship*>(record));
}

// The base class has to append first, because Attach takes the record to stand at the last
// position.
void CRelationships::Append(CRelationship* relationship) {
    IFamilyGroup::Add(relationship);
    m_index.Attach(relationship);
}

int CRelationships::RemoveAt(int index) {
    // The record can be looked up by its position only before the removal; afterwards the index
    // would name its successor.
    if (IFamilyObject* record = GetAt(index))
        m_setUnmapped.erase(record);
    return IFamilyGroup::RemoveAt(index);
}

// Writes edited copies back to the collection's own records, matched by identifier. Copies without
// a counterpart are skipped but still counted: three entries of which one is unknown return 3. The
// entries must not be null.
int CRelationships::ApplyEditedArray(ObjectArray& edited) {
    for (IFamilyObject* record : edited) {
        CRelationship* target = GetByID(record->m_nID, true);
        if (!target)
            continue;
        target->CopyFrom(record);
        // The state is forced after the copying, so that the target ends up with exactly the state
        // of the edited record.
        target->ForceState(record->GetState());
    }
    return static_cast<int>(edited.size());
}

// Returns the number of relationships matched directly, without the child links that
// DeleteRelationship marks along with a partnership. A person with a link to the parents and one
// partnership with three children yields 2, although five records are marked.
int CRelationships::MarkDeletedForObject(int personID, int /*objectType*/) {
    RelationshipArray doomed;
    Walk(m_index.OfPerson(personID), GetCount(), 0, [&](int i) {
        CRelationship* relationship = Item(static_cast<std::size_t>(i));
        if (!relationship->IsLive())
            return false;
        switch (relationship->m_nRelationshipType) {
        case RELATIONSHIP_CHILD:
        case RELATIONSHIP_OTHER:
            // The person has to be on the from side. Child links of the person's own children are
            // reached through the partnership below, and a relationship of type OTHER that merely
            // points to the person stays.
            if (relationship->m_nIndividualFrom == personID)
                doomed.push_back(relationship);
            break;
        case RELATIONSHIP_PARTNERSHIP:
            if (relationship->HasPartner(personID))
                doomed.push_back(relationship);
            break;
        default:
            break;
        }
        return false;
    });
    // Deletion follows the walk because DeleteRelationship starts a walk of its own and marks
    // further records.
    for (CRelationship* relationship : doomed)
        DeleteRelationship(relationship);
    return static_cast<int>(doomed.size());
}

// The index has no key for submitters or attributes, so this and FindByAttribute scan the whole
// array and return the first live match, or null.
IFamilyObject* CRelationships::FindBySubmitter(int submitterID) {
    for (std::size_t i = 0; i < m_arrItems.size(); ++i)
        if (Item(i)->IsLive() && Item(i)->m_nSubmitter == submitterID)
            return Item(i);
    return nullptr;
}

IFamilyObject* CRelationships::FindByAttribute(int attributeID) {
    for (std::size_t i = 0; i < m_arrItems.size(); ++i)
        if (Item(i)->IsLive() && Item(i)->m_nAttribute == attributeID)
            return Item(i);
    return nullptr;
}

int CRelationships::GetRecordCount(CDatabaseCommon* database) {
    return CountRows(database, kRelationshipsTable);
}

// Includes the entries of both type lists and the records marked as deleted, since these still
// stand in the array.
int CRelationships::GetTotalCount() {
    return GetCount() + static_cast<int>(m_arrTypes.size()) + static_cast<int>(m_arrSecond.size());
}

// The copies belong to destination and are not part of the collection; DeleteArrayItems frees
// them. Whatever destination held before is deleted, so it must not contain pointers into the
// collection, such as those GetChildLinks delivers, and it must not be the same array as source.
int CRelationships::CopyArrayFrom(const RelationshipArray& source, RelationshipArray& destination) {
    DeleteArrayItems(destination);
    for (const CRelationship* relationship : source) {
        auto* copy = new CRelationship(0);
        copy->CopyFrom(relationship);
        destination.push_back(copy);
    }
    return static_cast<int>(source.size());
}

// For arrays that own their records, as filled by CopyArrayFrom. Query results point to the
// collection's own records and must not be passed in.
void CRelationships::DeleteArrayItems(RelationshipArray& array) {
    for (CRelationship* relationship : array)
        delete relationship;
    array.clear();
}

// Makes the relationship the actual one among those sharing a person with it. If it joins 7 and 8,
// an actual partnership of 8 and 9 loses its flag, while one of 10 and 11 keeps it. Without
// anyType, relationships of another type are spared. The others are cleared even when value is 0,
// and the state of the relationship itself is left to the caller.
void CRelationships::SetActual(CRelationship* relationship, int value, int anyType) {
    if (!relationship)
        return;
    // The candidates are the relationships of either person, in array order.
    const CRelationshipIndex::Positions* ofFrom = m_index.OfPerson(relationship->m_nIndividualFrom);
    const CRelationshipIndex::Positions* ofTo = m_index.OfPerson(relationship->m_nIndividualTo);
    CRelationshipIndex::Positions either;
    // If either list is null, as for person 0 in a child link, the whole array has to be walked.
    // Otherwise the union keeps the ascending order Walk needs and names a relationship found
    // under both persons once: 2, 5 and 5, 9 become 2, 5, 9.
    if (ofFrom && ofTo)
        std::set_union(ofFrom->begin(), ofFrom->end(), ofTo->begin(), ofTo->end(),
                       std::back_inserter(either));
    Walk(ofFrom && ofTo ? &either : nullptr, GetCount(), 0, [&](int i) {
        CRelationship* other = Item(static_cast<std::size_t>(i));
        if (other == relationship || !other->IsLive() || !other->m_bActual)
            return false;
        const bool sharesPerson = other->HasPartner(relationship->m_nIndividualFrom) ||
                                  other->HasPartner(relationship->m_nIndividualTo);
        if (!sharesPerson || (!anyType && other->m_nRelationshipType != relationship->m_nRelationshipType))
            return false;
        other->m_bActual = 0;
        other->SetState(STATE_CHANGED);
        return false;
    });
    relationship->m_bActual = value;
}

// The first match with the actual flag wins; without one the first match at all is returned, and
// null if there is none. With matches at positions 3 and 8 of which only 8 is actual, the result
// is 8.
CRelationship* CRelationships::GetActualRelationship(int type, int personID, int anyType) {
    CRelationship* first = nullptr;
    CRelationship* actual = nullptr;
    Walk(m_index.OfPerson(personID), GetCount(), 0, [&](int i) {
        CRelationship* relationship = Item(static_cast<std::size_t>(i));
        if (!relationship->IsLive() || !relationship->HasPartner(personID) ||
            (!anyType && relationship->m_nRelationshipType != type))
            return false;
        if (relationship->m_bActual) {
            actual = relationship;
            return true;
        }
        if (!first)
            first = relationship;
        return false;
    });
    return actual ? actual : first;
}

// Appends to out without clearing it. Positions come from the index by target, and links marked as
// deleted are left out.
void CRelationships::GetChildLinks(int partnershipID, RelationshipArray& out) {
    Walk(m_index.OfTarget(partnershipID), GetCount(), 0, [&](int i) {
        CRelationship* relationship = Item(static_cast<std::size_t>(i));
        if (relationship->IsLive() && relationship->IsChildLink() &&
            relationship->m_nRelationshipTo == partnershipID)
            out.push_back(relationship);
        return false;
    });
}

// Marks a relationship and its attachments as deleted, and for a partnership its live child links
// with theirs. The identifier arrays of the persons are not touched here; RemovePartnership and
// DetachChildLink are the ones that update them.
void CRelationships::DeleteRelationship(CRelationship* relationship) {
    if (!relationship)
        return;
    relationship->SetState(STATE_DELETED);
    // Without a family only the states are set, because the attachments are reached through it.
    if (m_pFamily)
        m_pFamily->MarkAttachmentsDeleted(relationship->m_nID, OBJECT_RELATIONSHIP);
    if (!relationship->IsPartnership())
        return;
    RelationshipArray links;
    GetChildLinks(relationship->m_nID, links);
    for (CRelationship* link : links) {
        if (m_pFamily)
            m_pFamily->MarkAttachmentsDeleted(link->m_nID, OBJECT_RELATIONSHIP);
        link->SetState(STATE_DELETED);
    }
}

// Queries for persons.

int CRelationships::GetParents(int personID, IDArray& out, int fromSide, int skipUnknown) {
    CPerson* person = PersonOf(personID);
    if (!person)
        return 0;
    // The child holds the identifiers of the parents' partnerships, not those of its child links,
    // so one look-up leads straight to the parents.
    for (unsigned id : person->m_arrParentsPartnerships) {
        CRelationship* partnership = LiveByID(id);
        if (!partnership)
            continue;
        CPerson* parent = PersonOf(fromSide ? partnership->m_nIndividualFrom : partnership->m_nIndividualTo);
        if (parent && !(skipUnknown && parent->m_bUnknownPerson))
            AddUniqueUInt(static_cast<unsigned>(parent->m_nID), out);
    }
    // The result tells whether out holds anything, including entries the caller left in it; pass
    // an empty array to learn about this person alone.
    return out.empty() ? 0 : 1;
}

// Goes through the child links stored with the parent and takes the from person of each, leaving
// out unknown persons. A nonzero otherParentID excludes the children had with that person: if
// person 1 has child 3 with 2 and child 5 with 4, passing 2 yields only 5. As in GetParents, the
// result depends on out as a whole.
int CRelationships::GetChildren(int personID, IDArray& out, int otherParentID) {
    CPerson* person = PersonOf(personID);
    if (!person)
        return 0;
    for (unsigned id : person->m_arrChildLinks) {
        CRelationship* link = LiveByID(id);
        if (!link)
            continue;
        CPerson* child = PersonOf(link->m_nIndividualFrom);
        if (!child || child->m_bUnknownPerson)
            continue;
        if (otherParentID != 0) {
            CRelationship* partnership = GetByID(link->m_nRelationshipTo, true);
            if (!partnership || !partnership->HasPartner(personID) ||
                partnership->GetOtherPerson(personID) == otherParentID)
                continue;
        }
        AddUniqueUInt(static_cast<unsigned>(child->m_nID), out);
    }
    return out.empty() ? 0 : 1;
}

CRelationship* CRelationships::FindOwnChildLink(int childID, const CRelationship& partnership) {
    // The link stands in the children's links of the partners; only without them the whole
    // collection is searched.
    bool partnerKnown = false;
    // One partner who can be found is enough, since CreateChildLink enters the link with both.
    for (int partnerID : partnership.Partners()) {
        if (CPerson* partner = PersonOf(partnerID)) {
            partnerKnown = true;
            if (CRelationship* link = FindChildLinkOfParent(partner, childID, partnership.m_nID))
                return link;
        }
    }
    if (partnerKnown)
        return nullptr;
    CRelationship* found = nullptr;
    Walk(m_index.OfPerson(childID), GetCount(), 0, [&](int i) {
        CRelationship* link = Item(static_cast<std::size_t>(i));
        if (link->IsLive() && link->IsChildLink() && link->m_nIndividualFrom == childID &&
            link->m_nRelationshipTo == partnership.m_nID)
            found = link;
        return found != nullptr;
    });
    return found;
}

// Returns the identifier of the from or to partner of one parents' partnership, or 0 without one.
// The first live partnership counts unless a later one carries the legitimate-child attribute:
// with 5 unmarked and 9 marked, 9 is used. The first marked one ends the search.
int CRelationships::GetParent(CPerson* person, int fromSide, IFamilyGroup* attributes) {
    if (!person || person->m_arrParentsPartnerships.empty())
        return 0;
    // The person's own attributes take precedence over the group passed in. With neither, no link
    // is looked up and the first live partnership wins.
    IFamilyGroup* lookup = person->m_pAttributes ? person->m_pAttributes : attributes;
    CRelationship* winner = nullptr;
    for (unsigned id : person->m_arrParentsPartnerships) {
        CRelationship* partnership = LiveByID(id);
        if (!partnership)
            continue;
        if (!winner)
            winner = partnership;
        // A partnership through which the person is a legitimate child takes precedence.
        const CRelationship* link = lookup ? FindOwnChildLink(person->m_nID, *partnership) : nullptr;
        // The link is null whenever lookup is null, so testing the link also guards the use of
        // lookup.
        const auto* attribute = link && link->m_nAttribute
                                    ? static_cast<CAttribute*>(lookup->GetByID(link->m_nAttribute, true))
                                    : nullptr;
        if (attribute && attribute->m_nAttributeTypeID == ATTRIBUTE_TYPE_CHILD_LINK_KIND &&
            attribute->m_nValueID == ATTRIBUTE_VALUE_LEGITIMATE_CHILD) {
            winner = partnership;
            break;
        }
    }
    if (!winner)
        return 0;
    return fromSide ? winner->m_nIndividualFrom : winner->m_nIndividualTo;
}

// Joins the children of both parents, so half-siblings are included. A father or mother passed in
// replaces the look-up through GetParent. The return value is 1 in every case, even for a null
// person, so callers have to inspect out.
int CRelationships::GetSiblings(CPerson* person, IDArray& out, IFamilyGroup* attributes, CPerson* father,
                                CPerson* mother) {
    if (!person)
        return 1;
    const int fatherID = father ? father->m_nID : GetParent(person, 1, attributes);
    if (fatherID)
        GetChildren(fatherID, out, 0);
    const int motherID = mother ? mother->m_nID : GetParent(person, 0, attributes);
    if (motherID)
        GetChildren(motherID, out, 0);
    // The person is among the children of the parents and has to be taken out at the end, after
    // both lists were added.
    RemoveUInt(static_cast<unsigned>(person->m_nID), out);
    return 1;
}

// Queries for partners.

int CRelationships::GetActualPartner(int personID) {
    CPerson* person = PersonOf(personID);
    if (!person)
        return 0;
    CRelationship* first = nullptr;
    for (unsigned id : person->m_arrPartnerships) {
        CRelationship* partnership = LiveByID(id);
        if (!partnership)
            continue;
        // The current partnership wins over the order of the array; without one the first live
        // partnership is used. GetActualOrLastPartner falls back to the last instead.
        if (partnership->m_bCurrent) {
            first = partnership;
            break;
        }
        if (!first)
            first = partnership;
    }
    if (!first)
        return 0;
    return first->m_nIndividualFrom == personID ? first->m_nIndividualTo : first->m_nIndividualFrom;
}

// With live partnerships 5 and 9, neither of them current, this gives the partner in 9, where
// GetActualPartner gives the one in 5. It also checks that the person really is a partner before
// naming the other, and returns 0 if not.
int CRelationships::GetActualOrLastPartner(int personID) {
    CPerson* person = PersonOf(personID);
    if (!person)
        return 0;
    CRelationship* last = nullptr;
    for (unsigned id : person->m_arrPartnerships) {
        CRelationship* partnership = LiveByID(id);
        if (!partnership)
            continue;
        if (partnership->m_bCurrent && partnership->HasPartner(personID))
            return partnership->GetOtherPerson(personID);
        last = partnership;
    }
    if (!last || !last->HasPartner(personID))
        return 0;
    return last->GetOtherPerson(personID);
}

// Queries for relationships.

CRelationship* CRelationships::FindRelationship(int personID, int otherID, int type) {
    CRelationship* found = nullptr;
    Walk(m_index.OfPerson(personID), GetCount(), 0, [&](int i) {
        CRelationship* relationship = Item(static_cast<std::size_t>(i));
        if (!relationship->IsLive() || relationship->m_nRelationshipType != type ||
            relationship->m_nIndividualFrom != personID)
            return false;
        // What otherID means depends on the type: the second person for a partnership, the
        // parents' partnership for a child link, and either of the two for OTHER. The person must
        // be on the from side, so a partnership stored the other way round is not found;
        // FindPartnership accepts both orders.
        const bool matches = (type == RELATIONSHIP_PARTNERSHIP && relationship->m_nIndividualTo == otherID) ||
                             (type == RELATIONSHIP_CHILD && relationship->m_nRelationshipTo == otherID) ||
                             (type == RELATIONSHIP_OTHER && (relationship->m_nRelationshipTo == otherID ||
                                                             relationship->m_nIndividualTo == otherID));
        if (matches)
            found = relationship;
        return matches;
    });
    return found;
}

// Finds the partnerships through the records themselves and so needs no CPerson, unlike
// GetPartnerships, which follows the identifiers stored with the person. Both append to out.
void CRelationships::CollectPartnerships(int personID, RelationshipArray& out) {
    Walk(m_index.OfPerson(personID), GetCount(), 0, [&](int i) {
        CRelationship* relationship = Item(static_cast<std::size_t>(i));
        if (relationship->IsLive() && relationship->IsPartnership() && relationship->HasPartner(personID))
            out.push_back(relationship);
        return false;
    });
}

void CRelationships::GetPartnerships(CPerson* person, RelationshipArray& out) {
    if (!person)
        return;
    for (unsigned id : person->m_arrPartnerships)
        if (CRelationship* relationship = LiveByID(id))
            out.push_back(relationship);
}

void CRelationships::GetAllPartnerships(RelationshipArray& out) {
    for (std::size_t i = 0; i < m_arrItems.size(); ++i)
        if (Item(i)->IsLive() && Item(i)->IsPartnership())
            out.push_back(Item(i));
}

// Works from the person's own array and adds nothing if the person cannot be found; there is no
// walk over the records as in FindPartnership.
void CRelationships::GetRelationshipsBetween(int personID, int otherID, RelationshipArray& out) {
    CPerson* person = PersonOf(personID);
    if (!person)
        return;
    for (unsigned id : person->m_arrPartnerships) {
        CRelationship* relationship = LiveByID(id);
        if (relationship && relationship->Joins(personID, otherID))
            out.push_back(relationship);
    }
}

CRelationship* CRelationships::FindPartnership(int personID, int otherID) {
    if (CPerson* person = PersonOf(personID)) {
        for (unsigned id : person->m_arrPartnerships) {
            CRelationship* relationship = LiveByID(id);
            if (relationship && relationship->Joins(personID, otherID))
                return relationship;
        }
        // For a person who was found the stored array is decisive; the walk below serves
        // identifiers without a person object.
        return nullptr;
    }
    CRelationship* found = nullptr;
    Walk(m_index.OfPerson(personID), GetCount(), 0, [&](int i) {
        CRelationship* relationship = Item(static_cast<std::size_t>(i));
        if (relationship->IsLive() && relationship->IsPartnership() && relationship->Joins(personID, otherID))
            found = relationship;
        return found != nullptr;
    });
    return found;
}

CRelationship* CRelationships::GetPartnershipOfPersons(CPerson* person, CPerson* other) {
    if (!person || !other)
        return nullptr;
    for (unsigned id : person->m_arrPartnerships) {
        CRelationship* relationship = LiveByID(id);
        if (relationship && relationship->Joins(person->m_nID, other->m_nID))
            return relationship;
    }
    return nullptr;
}

void CRelationships::GetChildLinksOfCouple(CPerson* person, CPerson* other, RelationshipArray& out) {
    if (CRelationship* partnership = GetPartnershipOfPersons(person, other))
        GetChildLinks(partnership->m_nID, out);
}

// The position is both start and result: it receives the place of the match itself, or -1 without
// one. After a match at 4 the caller has to pass 5 to go on, since passing 4 finds the same link
// again.
CRelationship* CRelationships::FindNextChildLink(int& position, int childID, int parentID) {
    CRelationship* found = nullptr;
    int at = -1;
    Walk(m_index.OfPerson(childID), GetCount(), position, [&](int i) {
        CRelationship* link = Item(static_cast<std::size_t>(i));
        if (!link->IsLive() || !link->IsChildLink() || link->m_nIndividualFrom != childID)
            return false;
        CRelationship* partnership = GetByID(link->m_nRelationshipTo, true);
        if (!partnership || !partnership->HasPartner(parentID))
            return false;
        found = link;
        at = i;
        return true;
    });
    position = at;
    return found;
}

// The position behaves as in FindNextChildLink, because it refers to the child link and not to the
// partnership returned.
CRelationship* CRelationships::FindNextParentsPartnership(int& position, int childID, int parentID) {
    CRelationship* link = FindNextChildLink(position, childID, parentID);
    return link ? GetByID(link->m_nRelationshipTo, true) : nullptr;
}

CRelationship* CRelationships::FindNextRelationship(int& position, int type, int personID, int otherID) {
    // A match is the person's partnership with the other person (either side), or the person's
    // child link to a partnership of the other person. The position moves one past the match, so
    // that the next call goes on from there; without a match it stays.
    int at = position < 0 ? 0 : position;
    CRelationship* found = nullptr;
    if (type == RELATIONSHIP_CHILD) {
        // A failed search writes -1 to its position argument. It gets the local copy, which is
        // what leaves the caller's position unchanged.
        found = FindNextChildLink(at, personID, otherID);
    } else if (type == RELATIONSHIP_PARTNERSHIP) {
        Walk(m_index.OfPerson(personID), GetCount(), at, [&](int i) {
            CRelationship* relationship = Item(static_cast<std::size_t>(i));
            if (!relationship->IsLive() || !relationship->IsPartnership() ||
                !relationship->Joins(personID, otherID))
                return false;
            found = relationship;
            at = i;
            return true;
        });
    }
    // A match at 4 leaves 5. This differs from FindNextChildLink, which reports the place of the
    // match itself.
    if (found)
        position = at + 1;
    return found;
}

// Edits of the current flag.

void CRelationships::SetCurrentPartnership(int personID, int otherID, int value) {
    Walk(m_index.OfPerson(personID), GetCount(), 0, [&](int i) {
        CRelationship* relationship = Item(static_cast<std::size_t>(i));
        // Rewrites the flag of all live partnerships of personID: those with otherID get value,
        // the rest 0. If person 1 has partnerships with 2 and 3, the call (1, 3, 1) clears the
        // first and sets the second. Other partnerships of person 3 are not visited, so the order
        // of the two persons matters.
        if (relationship->IsLive() && relationship->IsPartnership() && relationship->HasPartner(personID))
            relationship->m_bCurrent = relationship->HasPartner(otherID) ? value : 0;
        return false;
    });
}

// Acts on the first matching parents' partnership. Its from partner is passed as the person, so it
// is that partner's other partnerships that lose the flag, whichever parent was named.
void CRelationships::SetCurrentPartnershipOfParents(int parentID, int childID, int value) {
    int position = 0;
    if (CRelationship* partnership = FindNextParentsPartnership(position, childID, parentID))
        SetCurrentPartnership(partnership->m_nIndividualFrom, partnership->m_nIndividualTo, value);
}

// Creating relationships.

CRelationship* CRelationships::NewRelationship(int type, int from, int to, int relationshipTo) {
    // Creates only the record. Entering its identifier in the arrays of the persons is up to the
    // caller, as CreatePartnership and CreateChildLink do; without that, queries that follow those
    // arrays miss it.
    auto* relationship = new CRelationship(1);
    relationship->m_nRelationshipType = type;
    relationship->m_nIndividualFrom = from;
    relationship->m_nIndividualTo = to;
    relationship->m_nRelationshipTo = relationshipTo;
    relationship->ForceState(STATE_NEW);
    Append(relationship);
    return relationship;
}

// Does not look for an existing partnership, so a second call with the same persons makes a second
// record. GetOrCreatePartnership does look first.
CRelationship* CRelationships::CreatePartnership(int personID, int otherID) {
    CRelationship* partnership = NewRelationship(RELATIONSHIP_PARTNERSHIP, personID, otherID, 0);
    AddID(PersonOf(personID), &CPerson::m_arrPartnerships, partnership->m_nID);
    AddID(PersonOf(otherID), &CPerson::m_arrPartnerships, partnership->m_nID);
    return partnership;
}

// The side decides which place the person takes in a new partnership, and any value but
// PARTNER_SIDE_FROM means the to side. An existing partnership is returned whatever the side.
CRelationship* CRelationships::GetOrCreatePartnership(CPerson* person, int side, CPerson* other) {
    if (CRelationship* existing = GetPartnershipOfPersons(person, other))
        return existing;
    // Null persons get this far because the look-up above answers them with null, just like a
    // couple without a partnership.
    if (!person || !other)
        return nullptr;
    CRelationship* partnership =
        side == PARTNER_SIDE_FROM ? NewRelationship(RELATIONSHIP_PARTNERSHIP, person->m_nID, other->m_nID, 0)
                                  : NewRelationship(RELATIONSHIP_PARTNERSHIP, other->m_nID, person->m_nID, 0);
    AddID(person, &CPerson::m_arrPartnerships, partnership->m_nID);
    AddID(other, &CPerson::m_arrPartnerships, partnership->m_nID);
    return partnership;
}

// The parents store the identifier of the link, the child that of the partnership. For partnership
// 5 of persons 1 and 2 and child 3, a new link 9 has from 3, to 0 and target 5; 9 goes into the
// child links of 1 and 2, and 5 into the parents' partnerships of 3. DetachChildLink undoes
// exactly these entries.
CRelationship* CRelationships::CreateChildLink(CRelationship* partnership, CPerson* child) {
    if (!partnership || !child)
        return nullptr;
    CRelationship* link = NewRelationship(RELATIONSHIP_CHILD, child->m_nID, 0, partnership->m_nID);
    AddID(PersonOf(partnership->m_nIndividualFrom), &CPerson::m_arrChildLinks, link->m_nID);
    AddID(PersonOf(partnership->m_nIndividualTo), &CPerson::m_arrChildLinks, link->m_nID);
    AddID(child, &CPerson::m_arrParentsPartnerships, partnership->m_nID);
    return link;
}

// Moves a child link to a new partnership in which an unknown person takes the given side and the
// old partner keeps the other. The link should have been detached from the old partnership before,
// since the entries the old partners and the child hold for it are not removed here.
CRelationship* CRelationships::CreatePartnershipForChildLink(int side, int gender,
                                                             CRelationship* oldPartnership,
                                                             CRelationship* link) {
    if (!m_pFamily || !oldPartnership || !link)
        return nullptr;
    auto* partnership = new CRelationship(1);
    partnership->m_nRelationshipType = RELATIONSHIP_PARTNERSHIP;
    partnership->ForceState(STATE_NEW);
    CPerson* placeholder = m_pFamily->CreateUnknownPerson(gender);
    if (side == PARTNER_SIDE_FROM) {
        partnership->m_nIndividualFrom = placeholder->m_nID;
        partnership->m_nIndividualTo = oldPartnership->m_nIndividualTo;
    } else {
        partnership->m_nIndividualTo = placeholder->m_nID;
        partnership->m_nIndividualFrom = oldPartnership->m_nIndividualFrom;
    }
    partnership->m_nRestriction = oldPartnership->m_nRestriction;
    partnership->m_nSubmitter = oldPartnership->m_nSubmitter;
    link->m_nRelationshipTo = partnership->m_nID;
    link->SetState(STATE_CHANGED);
    Add(partnership);
    // The link is still in the array. If DetachChildLink took its identifier out of the map, this
    // restores it; otherwise the call changes nothing.
    Add(link);
    CPerson* from = PersonOf(partnership->m_nIndividualFrom);
    CPerson* to = PersonOf(partnership->m_nIndividualTo);
    // The same division as in CreateChildLink: the child gets the partnership, both partners get
    // the link. The partners additionally need the partnership itself, because it is new.
    AddID(PersonOf(link->m_nIndividualFrom), &CPerson::m_arrParentsPartnerships, partnership->m_nID);
    AddID(from, &CPerson::m_arrPartnerships, partnership->m_nID);
    AddID(to, &CPerson::m_arrPartnerships, partnership->m_nID);
    AddID(from, &CPerson::m_arrChildLinks, link->m_nID);
    AddID(to, &CPerson::m_arrChildLinks, link->m_nID);
    return partnership;
}

// Removing and detaching.

void CRelationships::DetachChildLink(CRelationship* link, CRelationship* partnership, int dropPartnershipKey,
                                     int dropLinkKey) {
    if (!link || !partnership)
        return;
    // Only the entries held by the three persons go; the link's fields and state stay as they are,
    // so the caller can still mark it deleted or point it to another partnership.
    RemoveID(PersonOf(link->m_nIndividualFrom), &CPerson::m_arrParentsPartnerships, partnership->m_nID);
    RemoveID(PersonOf(partnership->m_nIndividualFrom), &CPerson::m_arrChildLinks, link->m_nID);
    RemoveID(PersonOf(partnership->m_nIndividualTo), &CPerson::m_arrChildLinks, link->m_nID);
    for (CRelationship* record : {dropLinkKey ? link : nullptr, dropPartnershipKey ? partnership : nullptr}) {
        if (!record)
            continue;
        const int mapped = m_mapIDs.Find(record->m_nID);
        // Another record mapped under the same identifier keeps its entry. The detached record
        // remains in the array and is noted in m_setUnmapped, by which Add recognizes it and
        // avoids appending it twice.
        if (mapped != CIdIndex::kNone && GetAt(mapped) == record) {
            m_mapIDs.Erase(record->m_nID);
            m_setUnmapped.insert(record);
        }
    }
}

// The parent must not be null; both callers check this first.
CRelationship* CRelationships::FindChildLinkOfParent(CPerson* parent, int childID, int partnershipID) {
    for (unsigned id : parent->m_arrChildLinks) {
        CRelationship* link = LiveByID(id);
        if (link && link->m_nIndividualFrom == childID && link->m_nRelationshipTo == partnershipID)
            return link;
    }
    return nullptr;
}

// Takes the child away from one parent in every partnership of that parent it belongs to. If the
// other parent is known and to be kept, the link moves to a new partnership with an unknown person
// in place of the removed parent; otherwise it is marked deleted. Returns 1 if at least one link
// was affected, else 0.
int CRelationships::RemoveChildFromParent(int childID, int parentID, int keepOtherParent) {
    CPerson* child = PersonOf(childID);
    CPerson* parent = PersonOf(parentID);
    if (!child || !parent)
        return 0;
    int removed = 0;
    // The edits change the child's array: walk a copy.
    const IDArray partnerships = child->m_arrParentsPartnerships;
    for (unsigned id : partnerships) {
        CRelationship* partnership = LiveByID(id);
        if (!partnership || !partnership->HasPartner(parentID))
            continue;
        CRelationship* link = FindChildLinkOfParent(parent, childID, partnership->m_nID);
        if (!link)
            continue;
        ++removed;
        const bool parentIsFrom = partnership->m_nIndividualFrom == parentID;
        const int otherID = parentIsFrom ? partnership->m_nIndividualTo : partnership->m_nIndividualFrom;
        // Only the link loses its place in the identifier map; the old partnership stays mapped,
        // as it may have further children.
        DetachChildLink(link, partnership, 0, 1);
        CPerson* other = otherID ? PersonOf(otherID) : nullptr;
        if (!other || other->m_bUnknownPerson || !keepOtherParent) {
            link->SetState(STATE_DELETED);
            continue;
        }
        // The placeholder takes the side of the removed parent, and its gender follows the side:
        // male for from, female for to.
        if (parentIsFrom)
            CreatePartnershipForChildLink(PARTNER_SIDE_FROM, GENDER_MALE, partnership, link);
        else
            CreatePartnershipForChildLink(PARTNER_SIDE_TO, GENDER_FEMALE, partnership, link);
    }
    return removed ? 1 : 0;
}

int CRelationships::RemovePartnership(int personID, int otherID) {
    CPerson* person = PersonOf(personID);
    if (!person)
        return 0;
    CPerson* other = PersonOf(otherID);
    int removed = 0;
    // A copy, because the loop removes identifiers from the person's own array.
    const IDArray partnerships = person->m_arrPartnerships;
    for (unsigned id : partnerships) {
        CRelationship* partnership = LiveByID(id);
        if (!partnership || !partnership->Joins(personID, otherID))
            continue;
        ++removed;
        RemoveID(person, &CPerson::m_arrPartnerships, partnership->m_nID);
        RemoveID(other, &CPerson::m_arrPartnerships, partnership->m_nID);
        partnership->SetState(STATE_DELETED);
        RelationshipArray links;
        // The look-up tests the state of the links and not that of the partnership, so they are
        // still found after the partnership was marked deleted.
        GetChildLinks(partnership->m_nID, links);
        for (CRelationship* link : links) {
            link->SetState(STATE_DELETED);
            RemoveID(person, &CPerson::m_arrChildLinks, link->m_nID);
            RemoveID(other, &CPerson::m_arrChildLinks, link->m_nID);
            // The child's array holds the partnership's identifier, not the link's, unlike the two
            // arrays of the parents above.
            RemoveID(PersonOf(link->m_nIndividualFrom), &CPerson::m_arrParentsPartnerships,
                     partnership->m_nID);
        }
    }
    return removed ? 1 : 0;
}
