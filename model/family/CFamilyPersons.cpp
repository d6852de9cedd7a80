// Creating, linking and removing persons in the family aggregate.

#include "model/base/TextComparison.h"
#include "model/family/CFamily.h"
#include "model/persons/NewPerson.h"
#include "platform/loc/Localization.h"
#include "platform/text/NumberHelpers.h"

#include <cstdlib>
#include <unordered_set>

namespace {

// Builds and takes apart the links between persons while keeping records, partner sides and the
// persons' id lists in step. A child hangs on a partnership rather than on a parent, so where one
// parent is not known an unknown person is created to complete the couple. The adding methods
// share LinkChild, and the kinds of partnerships and child links are stored through
// SetRelationshipAttributeValue. Edits set a record's state to changed, and removal mostly sets it
// to deleted instead of destroying it. Once records are marked deleted, their ids must also leave
// the lists that persons hold.
int OtherSide(int side) {
    return side == PARTNER_SIDE_FROM ? PARTNER_SIDE_TO : PARTNER_SIDE_FROM;
}

// A person may have neither side yet, so this is asked before a side is trusted or turned round
// with OtherSide, which would answer FROM for any other value.
bool HasSide(int side) {
    return side == PARTNER_SIDE_FROM || side == PARTNER_SIDE_TO;
}

} // namespace

// --- Creating and adding persons ------------------------------------------------------------

CPerson* CFamily::CreatePerson(const std::wstring& givenNames, const std::wstring& surname, int gender) {
    CPerson* person = MakeNamedPerson(givenNames, surname, gender);
    // The family keeps its own copy of every name.
    auto* copy = new CPersonNames(0);
    // Takes the first name of the new person, which MakeNamedPerson is relied on to have set.
    copy->CopyFrom(person->GetNameAt(0));
    m_Names.Add(copy);
    m_Individuals.Add(person);
    return person;
}

// The surname is only a text for display in the current language. The flag is what the other
// methods test to recognise an unknown person.
CPerson* CFamily::CreateUnknownPerson(int gender) {
    CPerson* person = CreatePerson(std::wstring(), LoadLocalizedString(TEXT_UNKNOWN_PERSON), gender);
    person->m_bUnknownPerson = 1;
    return person;
}

// The id decides whether the person is already in the collection, and TakeOwnNames is called in
// either case.
void CFamily::AddPerson(CPerson* person) {
    if (!person)
        return;
    if (!GetPersonByID(person->m_nID))
        m_Individuals.Add(person);
    TakeOwnNames(person);
}

// --- Attributes of relationships --------------------------------------------------------------

void CFamily::SetRelationshipAttributeText(CRelationship* relationship, int typeID,
                                           const std::wstring& text) {
    if (!relationship)
        return;
    CAttribute* attribute =
        relationship->m_nAttribute ? m_Attributes.GetByID(relationship->m_nAttribute, true) : nullptr;
    // The relationship refers to its attribute by id, so creating one changes the relationship
    // record as well. If none could be made, both stay as they were.
    if (!attribute) {
        if (CAttribute* made = CAttributes::AddAttribute(&m_Attributes, typeID, text, OBJECT_RELATIONSHIP,
                                                         relationship->m_nID, 0)) {
            relationship->m_nAttribute = made->m_nID;
            relationship->SetState(STATE_CHANGED);
        }
        return;
    }
    const wchar_t* current = attribute->GetUserText();
    // Text that differs only in case counts as equal, and a missing text as empty. The record is
    // then not marked as changed.
    if (EqualTextNoCase(std::wstring_view(current ? current : L""), text))
        return;
    // Text that matches a known value of this type is stored as that value's id, with the free
    // text cleared. Other text is kept as free text.
    if (CAttributeValue* value = m_Attributes.FindValueByText(typeID, text)) {
        if (attribute->m_nValueID == value->m_nID && !current)
            return;
        attribute->m_nValueID = value->m_nID;
        attribute->SetUserText(std::wstring_view());
    } else {
        attribute->SetUserText(text);
    }
    attribute->SetState(STATE_CHANGED);
}

// Works like SetRelationshipAttributeText but with a value known by its id. Any free text is
// cleared, so that it cannot stand beside the new value.
void CFamily::SetRelationshipAttributeValue(CRelationship* relationship, int typeID, int valueID) {
    if (!relationship)
        return;
    CAttribute* attribute =
        relationship->m_nAttribute ? m_Attributes.GetByID(relationship->m_nAttribute, true) : nullptr;
    if (!attribute) {
        if (CAttribute* made = CAttributes::AddAttributeWithValue(
                &m_Attributes, typeID, valueID, OBJECT_RELATIONSHIP, relationship->m_nID, 0)) {
            relationship->m_nAttribute = made->m_nID;
            relationship->SetState(STATE_CHANGED);
        }
        return;
    }
    // The value alone does not settle it: with free text still present, the attribute has to be
    // written again.
    if (attribute->m_nValueID == valueID && !attribute->GetUserText())
        return;
    attribute->m_nValueID = valueID;
    attribute->SetUserText(std::wstring_view());
    attribute->SetState(STATE_CHANGED);
}

// --- Partner sides and gender ----------------------------------------------------------------

void CFamily::AssignPartnerSides(CPerson* person, CPerson* partner) {
    if (!person || !partner)
        return;
    // References, so the assignments below write straight into the two persons.
    int& sideA = person->m_nPartnerSide;
    int& sideB = partner->m_nPartnerSide;
    // Two persons of the same gender, or both of unknown gender, just get opposite sides. The
    // first one's side takes precedence: if it is FROM, the partner becomes TO even if it had a
    // side before.
    if (person->m_nGender == partner->m_nGender) {
        if (HasSide(sideA))
            sideB = OtherSide(sideA);
        else if (HasSide(sideB))
            sideA = OtherSide(sideB);
        else {
            sideA = PARTNER_SIDE_FROM;
            sideB = PARTNER_SIDE_TO;
        }
        return;
    }
    // Without a side of their own, a man takes FROM and a woman TO, and the partner's side is set
    // to match. If the person's gender is unknown, the partner's gender decides the person's side.
    if (!HasSide(sideA)) {
        if (person->m_nGender == GENDER_MALE) {
            sideA = PARTNER_SIDE_FROM;
            sideB = PARTNER_SIDE_TO;
        } else if (person->m_nGender == GENDER_FEMALE) {
            sideA = PARTNER_SIDE_TO;
            sideB = PARTNER_SIDE_FROM;
        } else if (partner->m_nGender == GENDER_FEMALE) {
            sideA = PARTNER_SIDE_FROM;
        } else if (partner->m_nGender == GENDER_MALE) {
            sideA = PARTNER_SIDE_TO;
        }
        return;
    }
    // A side the person already has is kept whatever the gender, and only a missing side of the
    // partner is filled in.
    if (!HasSide(sideB))
        sideB = OtherSide(sideA);
}

// The gender has to be set before the sides are updated, because UpdatePartnerSides reads it from
// the person.
void CFamily::SetPersonGender(CPerson* person, int gender) {
    if (!person || person->m_nGender == gender)
        return;
    person->m_nGender = gender;
    person->SetState(STATE_CHANGED);
    UpdatePartnerSides(person, nullptr);
}

// Brings the stored partnerships back into line after a change of gender, so that a man stands on
// the FROM side and a woman on the TO side. The person given as leftOut is passed over among the
// first person's partners.
void CFamily::UpdatePartnerSides(CPerson* person, CPerson* leftOut) {
    // A worklist in place of the recursion over partners; each person is handled once.
    std::vector<std::pair<CPerson*, CPerson*>> pending{{person, leftOut}};
    std::unordered_set<const CPerson*> handled;
    while (!pending.empty()) {
        auto [current, excluded] = pending.back();
        pending.pop_back();
        if (!current || !handled.insert(current).second)
            continue;
        const int gender = current->m_nGender;
        // Taken once, before the loop changes it. If the side were read afresh after the first
        // swap, the next partnership would be searched at the wrong end and yield the person
        // instead of the partner.
        const int side = current->m_nPartnerSide;
        // There is nothing to swap when the side already fits the gender, or when the gender is
        // unknown.
        if (gender == GENDER_UNKNOWN || (gender == GENDER_MALE && side == PARTNER_SIDE_FROM) ||
            (gender == GENDER_FEMALE && side == PARTNER_SIDE_TO))
            continue;
        RelationshipArray partnerships;
        GetPersonPartnerships(current, partnerships, 0);
        for (CRelationship* partnership : partnerships) {
            CPerson* partner = GetPersonByID(side == PARTNER_SIDE_FROM ? partnership->m_nIndividualTo
                                                                       : partnership->m_nIndividualFrom);
            // Partners of the same gender are left where they are, since swapping them would put
            // neither on a better side. The excluded partner is the one the walk came from, and
            // swapping that couple again would undo the work.
            if (!partner || partner == excluded || partner->m_nGender == gender)
                continue;
            partnership->SwapPartners();
            // The swap is an edit of the stored partnership.
            partnership->SetState(STATE_CHANGED);
            if (side == PARTNER_SIDE_FROM) {
                current->m_nPartnerSide = PARTNER_SIDE_TO;
                partner->m_nPartnerSide = PARTNER_SIDE_FROM;
            } else {
                current->m_nPartnerSide = PARTNER_SIDE_FROM;
                partner->m_nPartnerSide = PARTNER_SIDE_TO;
            }
            if (!partner->m_bUnknownPerson)
                pending.push_back({partner, current});
        }
    }
}

// --- Linking -----------------------------------------------------------------------------------

CRelationship* CFamily::NewPartnership(CPerson* from, CPerson* to) {
    // The order of the arguments fixes who stands on which side. Both persons must exist, as they
    // are used without a check.
    CRelationship* partnership = m_Relationships.CreatePartnership(from->m_nID, to->m_nID);
    SetRelationshipAttributeValue(partnership, ATTRIBUTE_TYPE_PARTNERSHIP_KIND, ATTRIBUTE_VALUE_PARTNERSHIP);
    return partnership;
}

// The first legitimate parentage is kept as such: a child without one gets a legitimate link, and
// a child who already has one gets a link of the other kind.
CRelationship* CFamily::LinkChild(CRelationship* partnership, CPerson* child) {
    // Must be asked before the link is created. The new link has no attribute at first and would
    // itself count as legitimate, so the child's first link could be stored as the other kind.
    const bool hadLegitimate = GetLegitimateParentsPartnership(child) != nullptr;
    CRelationship* link = m_Relationships.CreateChildLink(partnership, child);
    SetRelationshipAttributeValue(link, ATTRIBUTE_TYPE_CHILD_LINK_KIND,
                                  hadLegitimate ? ATTRIBUTE_VALUE_OTHER_CHILD
                                                : ATTRIBUTE_VALUE_LEGITIMATE_CHILD);
    return link;
}

// Every call makes a new partnership and a new unknown person of the opposite gender, even if the
// child already has parents. The father goes on the FROM side and the mother on the TO side.
void CFamily::AddParentToPerson(CPerson* child, CPerson* parent, int isFather) {
    if (!child || !parent)
        return;
    CPerson* placeholder = CreateUnknownPerson(isFather ? GENDER_FEMALE : GENDER_MALE);
    CRelationship* partnership =
        isFather ? NewPartnership(parent, placeholder) : NewPartnership(placeholder, parent);
    LinkChild(partnership, child);
}

CRelationship* CFamily::AddPartnerToPerson(CPerson* person, CPerson* partner, int numbering) {
    if (!person || !partner)
        return nullptr;
    // A partner who has been numbered already keeps that number and generation.
    if (numbering && !partner->m_bSosaAssigned) {
        partner->m_nGeneration = person->m_nGeneration;
        AssignSosaFromRelative(*partner, person->m_nGeneration, partner->m_nPartnerSide, *person, 3);
        partner->m_bSosaAssigned = 1;
    }
    // The sides must be settled first, because the person's side is handed on when the partnership
    // is looked up or created.
    AssignPartnerSides(person, partner);
    CRelationship* partnership =
        m_Relationships.GetOrCreatePartnership(person, person->m_nPartnerSide, partner);
    SetRelationshipAttributeValue(partnership, ATTRIBUTE_TYPE_PARTNERSHIP_KIND, ATTRIBUTE_VALUE_PARTNERSHIP);
    return partnership;
}

// Changes only the child, and must be given one. Either of the other two may be null and then
// counts as generation 0.
void CFamily::NumberNewChild(CPerson* child, CPerson* parent, CPerson* partner) {
    const int parentGeneration = parent ? parent->m_nGeneration : 0;
    const int partnerGeneration = partner ? partner->m_nGeneration : 0;
    // The child is one below whichever generation lies further from 0, the parent's on a tie.
    // Parent 2 and partner 0 give 1, while parent -3 and partner 0 give -4.
    child->m_nGeneration =
        (std::abs(parentGeneration) >= std::abs(partnerGeneration) ? parentGeneration : partnerGeneration) -
        1;
    // A child of someone with a positive number or marked as a relative becomes a relative. All
    // others, including a child without a parent to go by, become in-laws.
    const auto number = parent ? parent->m_nSosaNumber : std::int64_t{SOSA_IN_LAW};
    child->m_nSosaNumber = number > 0 || number == SOSA_RELATIVE ? SOSA_RELATIVE : SOSA_IN_LAW;
    child->SetSosaTextField(SosaNumberText(child->m_nSosaNumber));
    child->m_bSosaAssigned = 1;
}

CRelationship* CFamily::AddChildToPartnership(CRelationship* partnership, CPerson* child, int numbering) {
    if (!partnership || !child)
        return nullptr;
    CPerson* from = GetPersonByID(partnership->m_nIndividualFrom);
    CPerson* to = GetPersonByID(partnership->m_nIndividualTo);
    // The number is taken from the FROM partner unless that one is missing, unknown or an in-law;
    // then the other partner is used, who may be missing too.
    CPerson* reference = from;
    if (!from || from->m_bUnknownPerson || from->m_nSosaNumber == SOSA_IN_LAW)
        reference = to;
    // The child is numbered here even if it already has a number, whereas AddChildToPerson leaves
    // such a child alone.
    if (numbering)
        NumberNewChild(child, reference, to);
    return LinkChild(partnership, child);
}

// The other parent is not known here, so the child is not put under a known partner. It goes to a
// partnership with an unknown partner, which is created if there is none.
void CFamily::AddChildToPerson(CPerson* parent, CPerson* child, int numbering) {
    if (!parent || !child)
        return;
    CPerson* partner = GetActualOrLastPartner(parent);
    if (partner && !partner->m_bUnknownPerson) {
        CPerson* unknown = GetLastUnknownPartner(parent);
        // GetLastUnknownPartner falls back on a known partner when there is no unknown one, hence
        // the second test.
        partner = unknown && unknown->m_bUnknownPerson ? unknown : nullptr;
    }
    CRelationship* partnership =
        partner ? m_Relationships.FindPartnership(parent->m_nID, partner->m_nID) : nullptr;
    if (!partnership) {
        // A parent who is not recorded as male gets a male unknown partner on the FROM side, so
        // this also covers parents of unknown gender.
        partner = CreateUnknownPerson(parent->m_nGender == GENDER_MALE ? GENDER_FEMALE : GENDER_MALE);
        partnership = parent->m_nGender == GENDER_MALE ? NewPartnership(parent, partner)
                                                       : NewPartnership(partner, parent);
    }
    LinkChild(partnership, child);
    if (numbering && !child->m_bSosaAssigned)
        NumberNewChild(child, parent, partner);
}

// Enters one link in both directions: the partnership in the child's list and the link in each
// partner's list. Ids already present are not added twice, so repeating the call does no harm. The
// partnership is looked up in the collection passed in, but the partners in this family.
void CFamily::RegisterChildLinkIDs(CPerson* child, CRelationship* link, CRelationships* collection) {
    if (!child || !link || !collection)
        return;
    AddUniqueUInt(static_cast<unsigned>(link->m_nRelationshipTo), child->m_arrParentsPartnerships);
    CRelationship* partnership = collection->GetByID(link->m_nRelationshipTo, true);
    if (!partnership)
        return;
    for (int partnerID : partnership->Partners())
        if (CPerson* partner = GetPersonByID(partnerID))
            AddUniqueUInt(static_cast<unsigned>(link->m_nID), partner->m_arrChildLinks);
}

void CFamily::SetCurrentPartnership(CPerson* person, CPerson* partner, int value) {
    if (person && partner)
        m_Relationships.SetCurrentPartnership(person->m_nID, partner->m_nID, value);
}

void CFamily::SetCurrentPartnershipOfParents(CPerson* parent, CPerson* child, int value) {
    if (parent && child)
        m_Relationships.SetCurrentPartnershipOfParents(parent->m_nID, child->m_nID, value);
}

// --- Removing --------------------------------------------------------------------------------

int CFamily::MarkPersonObjectsDeleted(CPerson* person) {
    if (!person)
        return 1;
    // The person holds names of its own besides the family's copies, and both sets have to be
    // marked.
    for (int n = 0; n < person->m_Names.GetCount(); ++n) {
        CPersonNames* name = person->m_Names.Item(static_cast<std::size_t>(n));
        name->SetState(STATE_DELETED);
        m_Multimedia.MarkDeletedForObject(name->m_nID, OBJECT_NAME);
        m_Notes.MarkDeletedForObject(name->m_nID, OBJECT_NAME);
        m_Sources.MarkDeletedForObject(name->m_nID, OBJECT_NAME);
    }
    m_Names.MarkDeletedForObject(person->m_nID, OBJECT_PERSON);
    MarkAttachmentsDeleted(person->m_nID, OBJECT_PERSON);
    m_Events.MarkDeletedForObject(person->m_nID, OBJECT_PERSON);
    // The clean-up goes through every person of the family, so it is run only if a relationship
    // was really marked.
    if (m_Relationships.MarkDeletedForObject(person->m_nID, OBJECT_PERSON) > 0)
        DropDeletedRelationshipIDs();
    return 1;
}

// Removes ids that no longer resolve from all live persons, not just the former relatives. It must
// run after the records have been marked, since it goes by what the lookup still finds.
void CFamily::DropDeletedRelationshipIDs() {
    auto drop = [this](std::vector<unsigned>& ids) {
        std::erase_if(ids,
                      [this](unsigned id) { return !m_Relationships.GetByID(static_cast<int>(id), true); });
    };
    for (std::size_t i = 0; i < m_pPersonArray->size(); ++i) {
        CPerson* person = PersonAt(i);
        if (!person->IsLive())
            continue;
        drop(person->m_arrParentsPartnerships);
        drop(person->m_arrPartnerships);
        drop(person->m_arrChildLinks);
    }
}

void CFamily::MarkPersonDeleted(CPerson* person) {
    if (!person)
        return;
    MarkPersonObjectsDeleted(person);
    person->SetState(STATE_DELETED);
}

// After the call a new person has left the collection and its pointer must not be used again,
// while any other person stays there, marked as deleted.
void CFamily::RemovePerson(CPerson* person) {
    if (!person)
        return;
    // A person the database may hold stays as a deleted record, so that the next save deletes its
    // row; destroyed now, it would come back, without its names, when the family is opened again.
    if (person->GetState() != STATE_NEW) {
        MarkPersonDeleted(person);
        return;
    }
    // The marking reads the person's id and names and therefore has to come before the removal.
    MarkPersonObjectsDeleted(person);
    m_Individuals.Remove(person);
}

// Events are not covered, so callers that need them gone mark them separately.
void CFamily::MarkAttachmentsDeleted(int objectID, int objectType) {
    m_Multimedia.MarkDeletedForObject(objectID, objectType);
    m_Notes.MarkDeletedForObject(objectID, objectType);
    m_Sources.MarkDeletedForObject(objectID, objectType);
    m_Attributes.MarkDeletedForObject(objectID, objectType);
}

int CFamily::RemoveUnknownParentPartnership(CPerson* child, CPerson* first, CPerson* second) {
    if (!child || !first || !second)
        return 0;
    CRelationship* withFirst = FindParentsPartnershipWith(child->m_nID, first->m_nID);
    CRelationship* withSecond = FindParentsPartnershipWith(child->m_nID, second->m_nID);
    // Acts only if the child has parents' partnerships with exactly one of the two. With both or
    // neither there is no single partnership to replace.
    if ((withFirst != nullptr) == (withSecond != nullptr))
        return 0;
    CRelationship* partnership = withFirst ? withFirst : withSecond;
    CPerson* from = GetPersonByID(partnership->m_nIndividualFrom);
    CPerson* to = GetPersonByID(partnership->m_nIndividualTo);
    // A partnership with a missing person is left to the integrity pass.
    if (!from || !to)
        return 0;
    // Only a partnership with an unknown partner is removed; if both partners are known, the
    // result is 0 and nothing changes.
    if (from->m_bUnknownPerson)
        return m_Relationships.RemovePartnership(from->m_nID, to->m_nID) ? 1 : 0;
    if (to->m_bUnknownPerson)
        return m_Relationships.RemovePartnership(to->m_nID, from->m_nID) ? 1 : 0;
    return 0;
}

int CFamily::RemovePartnershipWithAttachments(int personID, int otherID) {
    RelationshipArray partnerships;
    m_Relationships.GetRelationshipsBetween(otherID, personID, partnerships);
    // The child links are collected while the partnerships are still intact, as the removal may
    // leave them impossible to find. links[n] belongs to partnerships[n].
    std::vector<RelationshipArray> links(partnerships.size());
    for (std::size_t n = 0; n < partnerships.size(); ++n)
        m_Relationships.GetChildLinks(partnerships[n]->m_nID, links[n]);
    // If the removal fails, no events or attachments have been touched yet.
    if (!m_Relationships.RemovePartnership(personID, otherID))
        return 0;
    for (std::size_t n = 0; n < partnerships.size(); ++n) {
        m_Events.MarkDeletedForObject(partnerships[n]->m_nID, OBJECT_RELATIONSHIP);
        MarkAttachmentsDeleted(partnerships[n]->m_nID, OBJECT_RELATIONSHIP);
        for (CRelationship* link : links[n])
            MarkAttachmentsDeleted(link->m_nID, OBJECT_RELATIONSHIP);
    }
    return 1;
}

// A child can be linked to the same parent through several partnerships, and each such link is
// handled. The result is 1 as soon as one link was found, even if its partnership could not be.
int CFamily::UnlinkChildFromParent(int parentID, int childID, int parentGender) {
    int found = 0;
    int position = 0;
    while (CRelationship* link = m_Relationships.FindNextChildLink(position, childID, parentID)) {
        found = 1;
        // Moves the search past this link, which may still be found under the same parent when its
        // partnership is missing.
        ++position;
        CRelationship* partnership = m_Relationships.GetByID(link->m_nRelationshipTo, true);
        if (!partnership)
            continue;
        CPerson* other = GetPersonByID(partnership->GetOtherPerson(parentID));
        m_Relationships.DetachChildLink(link, partnership, 0, 1);
        // With an unknown person as the other parent, no known parent remains on this link, so it
        // is deleted rather than moved.
        if (other && other->m_bUnknownPerson) {
            link->SetState(STATE_DELETED);
            other->SetState(STATE_DELETED);
            continue;
        }
        // The other parent is known and keeps the child through a partnership created for the
        // link. The side follows from the gender given by the caller; anything but male counts as
        // TO.
        const int side = parentGender == GENDER_MALE ? PARTNER_SIDE_FROM : PARTNER_SIDE_TO;
        if (CRelationship* moved =
                m_Relationships.CreatePartnershipForChildLink(side, parentGender, partnership, link))
            SetRelationshipAttributeValue(moved, ATTRIBUTE_TYPE_PARTNERSHIP_KIND,
                                          ATTRIBUTE_VALUE_PARTNERSHIP);
        link->SetState(STATE_CHANGED);
    }
    return found;
}

// The result is 1 when the person has no partners at all, which includes a null person, and 0
// otherwise, whether or not anything was removed.
int CFamily::RemoveEmptyUnknownPartnerships(CPerson* person) {
    IDArray partners;
    if (!GetPartnersByDate(person, partners, 0))
        return 1;
    for (std::size_t n = partners.size(); n-- > 0;) {
        CPerson* partner = GetPersonByID(static_cast<int>(partners[n]));
        if (!partner || !partner->m_bUnknownPerson)
            continue;
        PersonArray children;
        GetChildrenOfCouple(person, partner, children);
        // An unknown partner with children is still needed to hold them. This has to be asked
        // while the partnership is live, because the children are found through it.
        if (!children.empty())
            continue;
        // The record is only marked as deleted, so its id is taken out of the person's list by
        // hand.
        if (CRelationship* partnership = m_Relationships.FindPartnership(person->m_nID, partner->m_nID)) {
            partnership->SetState(STATE_DELETED);
            RemoveUInt(static_cast<unsigned>(partnership->m_nID), person->m_arrPartnerships);
        }
        partner->SetState(STATE_DELETED);
        partner->m_arrPartnerships.clear();
    }
    return 0;
}
