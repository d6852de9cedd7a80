// What changed in a family since a reader last looked: the persons that the changed, new and
// deleted records concern, those that saves wrote in between, and whether records left the
// collections. Readers that keep results per person (the date check) redo only those.

#include "model/family/CFamily.h"

void CFamily::AddRelationshipPersons(const CRelationship* relationship, std::unordered_set<int>& out) {
    if (!relationship)
        return;
    for (const int id : {int(relationship->m_nIndividualFrom), int(relationship->m_nIndividualTo)})
        if (id != 0)
            out.insert(id);
    if (!relationship->IsChildLink())
        return;
    if (const CRelationship* parents = m_Relationships.GetByID(relationship->m_nRelationshipTo, false))
        for (const int id : {int(parents->m_nIndividualFrom), int(parents->m_nIndividualTo)})
            if (id != 0)
                out.insert(id);
}

void CFamily::CollectChangedPersons(std::unordered_set<int>& out) {
    // The owner of an event or attribute: a person, or the persons of a relationship.
    auto addOwner = [this, &out](int kind, int id) {
        if (kind == OBJECT_PERSON && id != 0)
            out.insert(id);
        else if (kind == OBJECT_RELATIONSHIP)
            AddRelationshipPersons(m_Relationships.GetByID(id, false), out);
    };
    for (IFamilyObject* object : *m_Individuals.GetArray()) {
        auto* person = static_cast<CPerson*>(object);
        if (person->GetState() != STATE_UNCHANGED) {
            out.insert(person->m_nID);
            continue;
        }
        for (int n = 0; n < person->m_Names.GetCount(); ++n)
            if (person->m_Names.Item(static_cast<std::size_t>(n))->GetState() != STATE_UNCHANGED) {
                out.insert(person->m_nID);
                break;
            }
    }
    for (IFamilyObject* object : *m_Names.GetArray()) {
        const auto* name = static_cast<const CPersonNames*>(object);
        if (name->GetState() != STATE_UNCHANGED && name->m_nIndividualID != 0)
            out.insert(name->m_nIndividualID);
    }
    for (IFamilyObject* object : *m_Relationships.GetArray())
        if (object->GetState() != STATE_UNCHANGED)
            AddRelationshipPersons(static_cast<const CRelationship*>(object), out);
    for (IFamilyObject* object : *m_Events.GetArray()) {
        const auto* event = static_cast<const CEventF*>(object);
        if (event->GetState() != STATE_UNCHANGED)
            addOwner(event->GetObjectType(), event->GetObjectID());
    }
    // Of the attributes only those of relationships tell about persons' dates and relatives
    // (which parents a child counts); those of persons and events (kinds, comments) do not.
    for (IFamilyObject* object : *m_Attributes.GetArray()) {
        const auto* attribute = static_cast<const CAttribute*>(object);
        if (attribute->GetState() != STATE_UNCHANGED && attribute->GetObjectType() == OBJECT_RELATIONSHIP)
            addOwner(OBJECT_RELATIONSHIP, attribute->GetObjectID());
    }
}

std::unordered_set<int> CFamily::TakeSavedPersons() {
    std::unordered_set<int> saved(m_savedPersons.begin(), m_savedPersons.end());
    m_savedPersons = std::vector<int>();
    return saved;
}

std::uint64_t CFamily::GetPersonDataRemovals() {
    return m_Individuals.GetRemovalCount() + m_Names.GetRemovalCount() + m_Relationships.GetRemovalCount() +
           m_Events.GetRemovalCount() + m_Attributes.GetRemovalCount() + m_Dates.GetRemovalCount();
}
