#include "reports/core/ReportKinship.h"

#include "model/checks/CFamilyLookup.h"
#include "model/family/CFamily.h"
#include "model/family/DescendantWalk.h"

FamilyRecords FamilyRecordsOf(CFamily* family) {
    FamilyRecords records;
    if (!family)
        return records;
    records.family = family;
    records.events = &family->m_Events;
    records.dates = &family->m_Dates;
    records.addresses = &family->m_Addresses;
    records.witnesses = &family->m_Witnesses;
    return records;
}

void CollectDescendants(const CFamilyLookup& lookup, CPerson* person, std::vector<CPerson*>& out,
                        std::unordered_map<const CPerson*, int>* depths) {
    auto childrenOf = [&lookup](CPerson* parent) {
        std::vector<CPerson*> children;
        for (unsigned partnerID : lookup.PartnersByDate(parent, false))
            if (CPerson* partner = lookup.Person(static_cast<int>(partnerID))) {
                const std::vector<CPerson*> couple = lookup.ChildrenOfCouple(parent, partner);
                children.insert(children.end(), couple.begin(), couple.end());
            }
        return children;
    };
    WalkDescendants(person, {person}, out, childrenOf);
    if (!depths || !person)
        return;
    // Generation by generation, so that a descendant on two lines counts on the shorter one.
    depths->clear();
    (*depths)[person] = 0;
    VisitDescendants(
        person, DescendantOrder::ByGeneration, childrenOf,
        [depths](CPerson* child) { return !depths->contains(child); },
        [depths](CPerson* child, CPerson* parent) { (*depths)[child] = depths->at(parent) + 1; });
}
